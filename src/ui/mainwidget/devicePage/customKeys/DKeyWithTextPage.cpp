/*
 * Binds a key to typing a text. Every edit is held within the character and UTF-8 byte limits by
 * removing text before the cursor. OK stores the text and Cancel only signals. The theme update
 * styles the page, then applies the scroll bar sheet to the editor 200 ms later from
 * m_scrollSheet.
 */
#include "DKeyWithTextPage.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "ui_DKeyWithTextPage.h"

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    ui = setUpForm<Ui::DKeyWithTextPage>();
    updateLanguage();
}

void DKeyWithTextPage::updateLanguage()
{
    ui->label_8->setText(QObject::tr("Text"));
    ui->textEdit_keyText->setPlaceholderText(QObject::tr("Enter text ..."));
    ui->pushButton_OK->setText(QObject::tr("OK"));
    ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
}

void DKeyWithTextPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    setStyleSheet(editSheet(t, QStringLiteral("QTextEdit")));
    const QFont f = pageFont(12);
    ui->label_8->setStyleSheet(QStringLiteral("QLabel{ color: %1; }").arg(themeColorSet::css(t.TextDefaultColor)));
    ui->label_8->setFont(f);
    ui->pushButton_OK->setStyleSheet(pushButtonSheet(t));
    ui->pushButton_Cancel->setStyleSheet(pushButtonSheet(t));
    ui->pushButton_OK->setFont(f);
    ui->pushButton_Cancel->setFont(f);
    m_scrollSheet = scrollSheet(t, false);
    // The slot reads m_scrollSheet when it fires, so the latest theme's sheet is the one applied.
    // The timer is tied to this page.
    QTimer::singleShot(200, this, &DKeyWithTextPage::onScrollSheetSet);
}

void DKeyWithTextPage::onScrollSheetSet()
{
    ui->textEdit_keyText->setStyleSheet(m_scrollSheet);
}

void DKeyWithTextPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    ui->textEdit_keyText->clear();
    ui->textEdit_keyText->setFocus();
    keyOperateInfo info;
    if (DKeyFunctionStore::read(m_target, &info)
        && DKeyFunctionStore::entryType(info) == KeyFunctionType::Text) {
        // Plain text: a stored text that looks like markup is shown and kept as typed.
        ui->textEdit_keyText->setPlainText(QString::fromUtf8(info.value));
        ui->textEdit_keyText->moveCursor(QTextCursor::End);
    }
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    // setPlainText below emits textChanged again; the flag stops that call from trimming a second
    // time.
    if (m_trimming)
        return;
    QString text = ui->textEdit_keyText->toPlainText();
    int over = text.size() - kMaxChars;
    const int overBytes = text.toUtf8().size() - kMaxBytes;
    if (over <= 0 && overBytes <= 0) {
        m_text = text;
        return;
    }
    // Remove what was just typed or pasted (the characters before the cursor)
    // until both limits hold.
    const int pos = ui->textEdit_keyText->textCursor().position();
    int start = pos;
    QString cut = text;
    // For example, 4998 characters with 5 pasted at the end puts the cursor at 5003. Removal steps
    // back to 5000, keeping 3 of the pasted ones. A surrogate pair goes in one step, so no half
    // character is left.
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
    ui->textEdit_keyText->setPlainText(cut);
    QTextCursor c = ui->textEdit_keyText->textCursor();
    // The cursor returns to where removal stopped, clamped to the new length.
    c.setPosition(qMin(start, cut.size()));
    ui->textEdit_keyText->setTextCursor(c);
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
    m_text = ui->textEdit_keyText->toPlainText();
    if (m_text.isEmpty()) {
        // Empty text is refused with error index 0, unlike the 1 of a refused write, and nothing
        // is stored.
        emit sigCustomKeyInfoSaveFailed(KeyFunctionType::Text, 0);
        return;
    }
    // Bounded again, so the stored value always fits the value field with its terminator.
    storeEntry(KeyFunctionType::Text, 1, 1, DKeyFunctionStore::utf8Bounded(m_text, kMaxBytes));
}
