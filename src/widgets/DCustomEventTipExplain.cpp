#include "DCustomEventTipExplain.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char *const kTipFamily = "Microsoft YaHei";

QFont tipFont()
{
    QFont f(QString::fromLatin1(kTipFamily));
    f.setPointSize(12);
    return f;
}

QString tipStyle(int r, int g, int b)
{
    const QString rgb = QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b);
    // The two-argument arg fills %1 with the family and %2 with the colour, so the placeholders
    // may appear in any order in the string.
    return QStringLiteral("color: rgb(%2); font: 75 12pt \"%1\";").arg(QString::fromLatin1(kTipFamily), rgb);
}
} // namespace

DCustomEventTipExplain::DCustomEventTipExplain(QWidget *parent)
    : QWidget(parent)
{
    m_keyNameLabel = new QLabel(QStringLiteral("A"), this);
    m_keyNameLabel->setObjectName(QStringLiteral("keyNameLabel"));
    // These fixed styles and placeholder texts are replaced by the first setTipInfo call.
    m_keyNameLabel->setStyleSheet(QStringLiteral("color: rgb(245, 245, 245); font: 75 14pt \"Microsoft YaHei\";"));

    m_functionLabel = new QLabel(tr("Default"), this);
    m_functionLabel->setObjectName(QStringLiteral("functionLabel"));
    m_functionLabel->setStyleSheet(QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"Microsoft YaHei\";"));

    m_detailLabel = new QLabel(QStringLiteral("ABC666666CFK"), this);
    m_detailLabel->setObjectName(QStringLiteral("detailLabel"));
    m_detailLabel->setStyleSheet(QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"Microsoft YaHei\";"));

    auto *box = new QVBoxLayout(this);
    // Only the bottom edge has a margin; the labels are 230 wide, which leaves room beyond the 215
    // px detail limit.
    box->setContentsMargins(0, 0, 0, 12);
    for (QLabel *label : {m_keyNameLabel, m_functionLabel, m_detailLabel}) {
        label->setFixedSize(230, 30);
        box->addWidget(label);
    }
}

void DCustomEventTipExplain::setNormalColor(int r, int g, int b)
{
    m_normalR = r;
    m_normalG = g;
    m_normalB = b;
}

void DCustomEventTipExplain::setAlternateColor(int r, int g, int b)
{
    m_alternateR = r;
    m_alternateG = g;
    m_alternateB = b;
}

void DCustomEventTipExplain::setTipInfo(QString keyName, QString functionName, QString detail, bool normal)
{
    // Fn keys, in any of three spellings, or any call with normal false use the alternate colour
    // for the key name and the detail.
    const bool alternate = keyName == QLatin1String("fn") || keyName == QLatin1String("Fn")
                           || keyName == QLatin1String("FN") || !normal;
    const QString chosen = alternate ? tipStyle(m_alternateR, m_alternateG, m_alternateB)
                                     : tipStyle(m_normalR, m_normalG, m_normalB);
    m_keyNameLabel->setStyleSheet(chosen);
    m_detailLabel->setStyleSheet(chosen);
    // The function name always takes the normal colour.
    m_functionLabel->setStyleSheet(tipStyle(m_normalR, m_normalG, m_normalB));

    m_keyNameLabel->setText(keyName);
    m_functionLabel->setText(functionName);

    const QFontMetrics fm(tipFont());
    // A detail measuring 250 px is cut down and ends in an ellipsis so that it fits within 215 px;
    // one exactly 215 px wide is also passed through elidedText.
    if (fm.horizontalAdvance(detail) >= kDetailWidth)
        detail = fm.elidedText(detail, Qt::ElideRight, kDetailWidth);
    m_detailLabel->setText(detail);
}

int DCustomEventTipExplain::textWidth(QString text) const
{
    // Measures in the same font that setTipInfo uses for eliding, so a caller can size a tip
    // consistently with the elision.
    return QFontMetrics(tipFont()).horizontalAdvance(text);
}
