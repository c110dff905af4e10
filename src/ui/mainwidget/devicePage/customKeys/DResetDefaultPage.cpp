/*
 * Default page. Loading shows the selected key's name and points the target at the light-press
 * file and profile. The press selector switches the target's profile and path; it is shown only on
 * magnetic keyboards while it has not been disabled. OK removes the key's stored entry, deletes
 * the macro copy that entry played once no key uses it, and asks the keyboard view to refresh that
 * key.
 */
#include "DResetDefaultPage.h"

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "DPressSelector.h"
#include "ui_DResetDefaultPage.h"

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    ui = setUpForm<Ui::DResetDefaultPage>();
    updateLanguage();
    ui->pushButton_Cancel->hide();
    connect(ui->frame_Top2, &DPressSelector::sigModeClicked, this, &DResetDefaultPage::onCurIndexChanged_ModeSel);
}

DPressSelector *DResetDefaultPage::pressSelector() const
{
    return ui->frame_Top2;
}

void DResetDefaultPage::updateLanguage()
{
    ui->label_3->setText(QObject::tr("Default"));
    ui->pushButton_OK->setText(QObject::tr("OK"));
    ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
    ui->frame_Top2->updateLanguage();
}

void DResetDefaultPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    const QFont f = pageFont(12);
    ui->label_3->setStyleSheet(QStringLiteral(" QLabel{ color: %1; }\t").arg(themeColorSet::css(t.TextDefaultColor)));
    ui->label_KeyChar->setStyleSheet(QStringLiteral("QLabel{ color: %1; border: 3px solid %2; border-radius: 8px; }")
                                 .arg(themeColorSet::css(t.TextCheckedColor), themeColorSet::css(t.DeviceBorderColor)));
    ui->pushButton_OK->setStyleSheet(pushButtonSheet(t));
    ui->label_3->setFont(f);
    ui->label_KeyChar->setFont(f);
    ui->pushButton_OK->setFont(f);
    ui->frame_Top2->updateThemeStyle(t);
}

void DResetDefaultPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    // Key code -1 means no key is selected, and "NULL" is shown in its place.
    if (m_target.keyCode == -1)
        m_target.keyName = QStringLiteral("NULL");
    ui->label_KeyChar->setText(m_target.keyName);
    // Once setPressSelectVisible has cleared m_selectorAllowed, the selector stays hidden on every
    // later load.
    ui->frame_Top2->setVisible(DDataManager::instance()->isMagneticKeyboard() && m_selectorAllowed);
    ui->frame_Top2->select(DPressSelector::Light);
    // select does not emit a click, so the slot is called directly to point the target back at the
    // light press on each load.
    onCurIndexChanged_ModeSel(DPressSelector::Light);
}

void DResetDefaultPage::clearCurrentKey()
{
    m_target.keyCode = -1;
    m_target.keyName = QStringLiteral("NULL");
    ui->label_KeyChar->setText(m_target.keyName);
}

void DResetDefaultPage::setPressSelectVisible(bool)
{
    ui->frame_Top2->hide();
    m_selectorAllowed = false;
}

void DResetDefaultPage::onCurIndexChanged_ModeSel(int selIndex)
{
    // Only the file and profile change; the key code and name stay as loaded.
    const DKeyFunctionTarget t = DPressSelector::targetFor(selIndex);
    m_target.profile = t.profile;
    m_target.path = t.path;
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    // With no key selected, OK reports failure with code 0 and touches nothing.
    if (m_target.keyCode == -1) {
        emit sigCustomKeyInfoSaveFailed(KeyFunctionType::Unknown, 0);
        return;
    }
    keyOperateInfo info;
    // When the key has no entry, nothing is removed, yet the refresh and success signals still go
    // out.
    const bool had = DKeyFunctionStore::read(m_target, &info);
    int macro = 0;
    // A macro entry whose value is not a number is removed, but no copy is deleted.
    const bool wasMacro = had && DKeyFunctionStore::entryType(info) == KeyFunctionType::Macro
                          && DKeyFunctionStore::parseInt(info.value, &macro);
    // The entry goes first; the macro copy only once no key plays it any more,
    // so that a failed delete never leaves a key playing a missing copy.
    if (had && !DKeyFunctionStore::remove(m_target)) {
        emit sigCustomKeyInfoSaveFailed(KeyFunctionType::Unknown, 1);
        return;
    }
    // The use count is read after the removal, so it no longer counts this key.
    if (wasMacro && DKeyFunctionStore::macroUseCount(m_target, macro) == 0)
        DKeyFunctionStore::deleteMacroCopy(m_target, macro);
    emit sigShoudUpdateKeyboard(m_target.keyCode);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DResetDefaultPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
