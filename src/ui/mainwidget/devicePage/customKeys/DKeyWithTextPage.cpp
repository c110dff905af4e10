#include "DKeyWithTextPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "DDataManager.h"
#include "DKeyFunctionType.h"

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName(QStringLiteral("DKeyWithTextPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(655, 174);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(3);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->addStretch(1);
    auto *f10 = new QFrame(this);
    f10->setObjectName(QStringLiteral("frame_10"));
    auto *l10 = new QVBoxLayout(f10);
    l10->setSpacing(3);
    l10->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(f10);
    m_title->setObjectName(QStringLiteral("label_8"));
    m_edit = new QTextEdit(f10);
    m_edit->setObjectName(QStringLiteral("textEdit_keyText"));
    // Only plain text is ever stored; pasted formatting would be dropped anyway.
    m_edit->setAcceptRichText(false);
    l10->addWidget(m_title);
    l10->addWidget(m_edit);
    outer->addWidget(f10);
    auto *f = new QFrame(this);
    f->setObjectName(QStringLiteral("frame"));
    auto *lf = new QHBoxLayout(f);
    lf->setSpacing(15);
    lf->setContentsMargins(0, -1, 0, 0);
    lf->addStretch(1);
    m_ok = new QPushButton(f);
    m_ok->setObjectName(QStringLiteral("pushButton_OK"));
    m_ok->setFixedSize(120, 30);
    m_cancel = new QPushButton(f);
    m_cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
    m_cancel->setFixedSize(120, 30);
    lf->addWidget(m_ok);
    lf->addWidget(m_cancel);
    lf->addStretch(1);
    outer->addWidget(f);
    outer->addStretch(1);
    updateLanguage();
    QMetaObject::connectSlotsByName(this);
}

void DKeyWithTextPage::updateLanguage()
{
    m_title->setText(QObject::tr("Text"));
    m_edit->setPlaceholderText(QObject::tr("Enter text ..."));
    m_ok->setText(QObject::tr("OK"));
    m_cancel->setText(QObject::tr("Cancel"));
}

void DKeyWithTextPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    setStyleSheet(editSheet(t, QStringLiteral("QTextEdit")));
    const QFont f = pageFont(12);
    m_title->setStyleSheet(QStringLiteral("QLabel{ color: %1; }").arg(themeColorSet::css(t.TextDefaultColor)));
    m_title->setFont(f);
    m_ok->setStyleSheet(pushButtonSheet(t));
    m_cancel->setStyleSheet(pushButtonSheet(t));
    m_ok->setFont(f);
    m_cancel->setFont(f);
    m_scrollSheet = scrollSheet(t, false);
    QTimer::singleShot(200, this, &DKeyWithTextPage::onScrollSheetSet);
}

void DKeyWithTextPage::onScrollSheetSet()
{
    m_edit->setStyleSheet(m_scrollSheet);
}

void DKeyWithTextPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    m_edit->clear();
    m_edit->setFocus();
    keyOperateInfo info;
    if (DKeyFunctionStore::read(m_target, &info)
        && DKeyFunctionStore::entryType(info) == KeyFunctionType::Text) {
        // Plain text: a stored text that looks like markup is shown and kept as typed.
        m_edit->setPlainText(QString::fromUtf8(info.value));
        m_edit->moveCursor(QTextCursor::End);
    }
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    if (m_trimming)
        return;
    QString text = m_edit->toPlainText();
    int over = text.size() - kMaxChars;
    const int overBytes = text.toUtf8().size() - kMaxBytes;
    if (over <= 0 && overBytes <= 0) {
        m_text = text;
        return;
    }
    // Remove what was just typed or pasted (the characters before the cursor)
    // until both limits hold.
    const int pos = m_edit->textCursor().position();
    int start = pos;
    QString cut = text;
    while (start > 0 && (cut.size() > kMaxChars || cut.toUtf8().size() > kMaxBytes)) {
        int step = 1;
        if (start >= 2 && cut.at(start - 1).isLowSurrogate() && cut.at(start - 2).isHighSurrogate())
            step = 2;
        start -= step;
        cut = text.left(start) + text.mid(pos);
    }
    if (cut.size() > kMaxChars || cut.toUtf8().size() > kMaxBytes) {
        // Nothing before the cursor to take: keep the head of the text.
        cut = QString::fromUtf8(DKeyFunctionStore::utf8Bounded(cut.left(kMaxChars), kMaxBytes));
        start = cut.size();
    }
    m_trimming = true;
    m_edit->setPlainText(cut);
    QTextCursor c = m_edit->textCursor();
    c.setPosition(qMin(start, cut.size()));
    m_edit->setTextCursor(c);
    m_trimming = false;
    m_text = cut;
}

void DKeyWithTextPage::on_pushButton_OK_clicked()
{
    saveKeyFunction();
}

void DKeyWithTextPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

void DKeyWithTextPage::saveKeyFunction()
{
    m_text = m_edit->toPlainText();
    if (m_text.isEmpty()) {
        emit sigCustomKeyInfoSaveFailed(KeyFunctionType::Text, 0);
        return;
    }
    storeEntry(KeyFunctionType::Text, 1, 1, DKeyFunctionStore::utf8Bounded(m_text, kMaxBytes));
}
