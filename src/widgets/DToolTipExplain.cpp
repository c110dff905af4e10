#include "DToolTipExplain.h"

#include "DDataManager.h"

#include <QLabel>
#include <QVBoxLayout>

// Wraps one centred label whose text colour comes from the current theme's default text colour
// when the widget is built. Later colour changes go through setTextColor.
DToolTipExplain::DToolTipExplain(QWidget *parent)
    : QWidget(parent)
{
    m_label = new QLabel(QStringLiteral("ABC66666666666"), this);
    m_label->setObjectName(QStringLiteral("explainLabel"));
    m_label->setMinimumHeight(40);
    m_label->setStyleSheet(QStringLiteral(
        "border: 0px solid rgb(46, 47, 80); color: rgb(245, 245, 245); font: 75 12pt \"Microsoft YaHei\";"));
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The bubble is filled with the theme's background: its text takes the
    // theme's text colour, not the near-white made for a dark fill only.
    const QColor text = themeColorSet::colour(DDataManager::instance()->getThemeColorSet().TextDefaultColor);
    setTextColor(text.red(), text.green(), text.blue());

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_label);
}

void DToolTipExplain::setText(QString text)
{
    m_label->setText(text);
}

QString DToolTipExplain::text() const
{
    return m_label->text();
}

void DToolTipExplain::setTextColor(int r, int g, int b)
{
    const QString rgb = QStringLiteral("%1, %2, %3").arg(r).arg(g).arg(b);
    // A style sheet is replaced as a whole, so the border and font are repeated along with the new
    // colour.
    m_label->setStyleSheet(
        QStringLiteral("border: 0px solid rgb(46, 47, 80); color: rgb(%1); font: 75 12pt \"Microsoft YaHei\";")
            .arg(rgb));
}
