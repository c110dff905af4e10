/*
 * Turns the selected key off. Loading takes the light-press target and shows the key's name. OK
 * writes a Disable entry through the shared save path, and Cancel only emits the cancel signal.
 * Theme and language updates restyle and relabel the same four widgets.
 */
#include "DKeyDisablePage.h"

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "ui_DKeyDisablePage.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    ui = setUpForm<Ui::DKeyDisablePage>();
    updateLanguage();
}

void DKeyDisablePage::updateLanguage()
{
    ui->label_3->setText(QObject::tr("Disable"));
    ui->pushButton_OK->setText(QObject::tr("OK"));
    ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
    ui->label_KeyChar->setText(m_target.keyName);
}

void DKeyDisablePage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    const QFont f = pageFont(12);
    ui->label_3->setStyleSheet(QStringLiteral("QLabel#label_3{ color: %1; }").arg(themeColorSet::css(t.TextDefaultColor)));
    ui->label_KeyChar->setStyleSheet(QStringLiteral("QLabel#label_KeyChar{ color: %1; border: 3px solid %2;"
                                                    " border-radius: 8px; }")
                                         .arg(themeColorSet::css(t.TextCheckedColor), themeColorSet::css(t.DeviceBorderColor)));
    // One sheet is built once and shared by both buttons.
    const QString buttons = pushButtonSheet(t);
    ui->pushButton_OK->setStyleSheet(buttons);
    ui->pushButton_Cancel->setStyleSheet(buttons);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_3), static_cast<QWidget *>(ui->label_KeyChar),
                       static_cast<QWidget *>(ui->pushButton_OK), static_cast<QWidget *>(ui->pushButton_Cancel)})
        w->setFont(f);
}

void DKeyDisablePage::loadCurrentKeyFunction()
{
    // The target must be taken before the label is set, since the name comes from it. No stored
    // entry is read, so the page looks the same whatever the key did before.
    takeLightPressTarget();
    ui->label_KeyChar->setText(m_target.keyName);
}

void DKeyDisablePage::on_pushButton_OK_clicked()
{
    // Count and mode 1 and value "-1" are this function's fixed arguments. The outcome reaches the
    // tab only through the base class's signals, so the returned flag is not needed here.
    storeEntry(KeyFunctionType::Disable, 1, 1, QByteArrayLiteral("-1"));
}

void DKeyDisablePage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
