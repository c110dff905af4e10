// Device page: the slots that turn settings into commands, the magnetic
// settings and calibration, and the onboard download hooks.
#include "DDevicePage.h"
#include "ui_DDevicePage.h"
#include "DDevicePageText.h"

#include "DPhaseLog.h"
#include "DVirtualKeyboardTool.h"
#include "DDataManager.h"
#include "DDeviceDiscovery.h"
#include "DDeviceHidCmdSend.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DMagneticReports.h"
#include "DMagneticSdkTriggerStore.h"
#include "DMagneticSettings.h"
#include "DOnboardDownloader.h"
#include "DOnboardSdkSource.h"
#include "DProfileMenuToolWidget.h"
#include "DProfileNameValidator.h"
#include "MainHidInterFace.h"

#include "ArrowWidget.h"
#include "BatteryItem.h"
#include "CbNotice.h"
#include "CustomButton.h"
#include "DToolTipExplain.h"
#include "TextMoveWidget.h"
#include "customButtonColorInfo.h"

#include "dragShowArea.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include "customKeys/DCustomKeysPage.h"
#include "lightDeal/lightDealMain.h"
#include "lights/DLightsConfigPage.h"
#include "trigger/DPerformancePage.h"
#include "trigger/DTriggerSettingPage.h"

#include <QButtonGroup>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <list>
#include <memory>

using namespace DDevicePageText;

// --- settings to commands ------------------------------------------------------------------------------------------

namespace {
// Only these six ledType values count as interactive; any other value, negative ones included,
// gives false, and the result goes to the custom keys page's interactive light hook.
bool isInteractiveMode(int ledType)
{
    return ledType == 6 || ledType == 7 || ledType == 8 || ledType == 11 || ledType == 12 || ledType == 16;
}
} // namespace

// Two values steer this: lightIndex picks the keyboard light type in the UI, while
// colorInfoDataStu.ledType decides the interactive hook and light sync; both are checked
// separately.
void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu)
{
    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    // The drag selection is cleared only on the change away from index 10, read from
    // m_lastKeyboardLightType before it is overwritten below, so choosing 10 again keeps the keys
    // already picked.
    if (m_lastKeyboardLightType == 10 && lightIndex != 10 && m_picture)
        m_picture->selectKeysInDragArea(0, 0, 0, 0);
    customKeysPage()->setInteractLightsHookStatus(isInteractiveMode(colorInfoDataStu.ledType), colorInfoDataStu.ledType);
    // Dragging over key caps and highlighting all keys are on only for index 10; every other index
    // turns both off.
    const bool custom = lightIndex == 10;
    if (m_dragArea)
        m_dragArea->setDragEnabled(custom);
    if (keys)
        keys->setAllKeysHighlightStatus(custom);
    // Must follow the check above, which compares against the index chosen before this call.
    m_lastKeyboardLightType = lightIndex;
    m_lightDeal->setKeyboardColorInfoData(colorInfoDataStu);
    // Sync is on only for ledType 10 or 100, so a choice such as ledType 3 turns it off.
    m_lightDeal->setLightSynchronizeStatus(colorInfoDataStu.ledType == 10 || colorInfoDataStu.ledType == 100);
}

void DDevicePage::onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightIndex);
    // Only the side light data is passed on: lightIndex plays no part and no key cap or drag state
    // changes.
    m_lightDeal->setSideColorInfoData(colorInfoDataStu);
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu)
{
    // A mode the keyboard reports is a new mode for the engine too: light sync
    // must follow it, or the host would go on driving a keyboard that runs its
    // own effect again.
    if (lightConfigChangedFrom == -1 && colorInfoDataStu.hidType == 0) {
        m_lightDeal->setKeyboardColorInfoData(colorInfoDataStu);
        m_lightDeal->setLightSynchronizeStatus(colorInfoDataStu.ledType == 10 || colorInfoDataStu.ledType == 100);
        return;
    }
    // Other changes go to the engine's change handler for their target: hidType 0 the keyboard, 1
    // the side lights; any other hidType is dropped.
    if (colorInfoDataStu.hidType == 0)
        m_lightDeal->keyboardColorInfoDataHaveChanged(colorInfoDataStu);
    else if (colorInfoDataStu.hidType == 1)
        m_lightDeal->sideColorInfoDataHaveChanged(colorInfoDataStu);
}

void DDevicePage::onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightConfigChangedFrom);
    // Only the first RGB triplet is used and alpha is always 255, so a colour sent with another
    // alpha still shows opaque.
    const QColor color(colorInfoDataStu.colorR1, colorInfoDataStu.colorG1, colorInfoDataStu.colorB1, 255);
    if (m_picture) {
        // Each drag-selected key takes the colour both as its shown light and as its stored custom
        // colour; with no selection no key changes, yet the update, save and resend below still
        // run after it.
        for (keyboardButCustom *k : m_picture->getDragSelectedKeys()) {
            k->setLightColor(color);
            k->setCustomLightColor(color);
        }
    }
    // The first argument 1 here, against 0 in onCustomLightItemHaveChanged, goes with the flag
    // index remembered there.
    m_lightDeal->updateCustomKeyColors(1, m_customLightFlagIndex);
    saveCustomLightData();
    lightsConfigPage()->resendCustomLightColors();
}

void DDevicePage::onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightName);
    const QColor black(0, 0, 0, 255);
    // Every key in the grid is blacked out first, so keys with no entry in the chosen custom light
    // stay black; keyButton gives null for cells without a key, and those are skipped.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (keyboardButCustom *k = m_lightDeal->keyButton(r, c)) {
                k->setLightColor(black);
                k->setCustomLightColor(black);
            }
    std::list<customLightDataInfo> list;
    // Entries are read for the current profile (its index as text) and the chosen custom light
    // index; a custom light with no entries leaves the whole keyboard black.
    CVelkanXML_ProFileCustomLightInfoSelectAll(m_xmlProfilePath.constData(), numText(m_currentProfileIndex).constData(),
                                               strCustomLightIndex.toUtf8().constData(), &list);
    // Each entry paints its own key: three entries colour three keys and the rest stay black; an
    // entry whose position has no key is skipped.
    for (const customLightDataInfo &info : list) {
        if (keyboardButCustom *k = m_lightDeal->keyButton(info.indexX, info.indexY)) {
            const QColor color(info.colorR, info.colorG, info.colorB, 255);
            k->setLightColor(color);
            k->setCustomLightColor(color);
        }
    }
    // Remembered so that a later colour change in onLightConfigHaveChanged_Custom updates this
    // same custom light.
    m_customLightFlagIndex = flagIndex;
    m_lightDeal->updateCustomKeyColors(0, flagIndex);
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    // The lights page learns the device's type first, whatever the hidType.
    lightsConfigPage()->updateLightTypeFromDevice(hidType, ledType);
    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    if (hidType == 0) {
        // Off page 4 a keyboard mode reported by the device clears the drag selection and turns
        // dragging and key highlighting off; on page 4 these stay as they are.
        if (m_currentPageIndex != 4) {
            if (m_picture)
                m_picture->selectKeysInDragArea(0, 0, 0, 0);
            if (m_dragArea)
                m_dragArea->setDragEnabled(false);
            if (keys)
                keys->setAllKeysHighlightStatus(false);
        }
        customKeysPage()->setInteractLightsHookStatus(isInteractiveMode(ledType), ledType);
    }
    // Runs after the block above: on page 0 the keys end highlighted even when hidType 0 has just
    // turned highlighting off.
    if (m_currentPageIndex == 0 && keys)
        keys->setAllKeysHighlightStatus(true);
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    // The reverse of onLightConfigHaveChanged_HidSend: a custom light reported by the device
    // clears the selection but turns dragging and highlighting on, again except on page 4.
    if (m_currentPageIndex != 4) {
        if (m_picture)
            m_picture->selectKeysInDragArea(0, 0, 0, 0);
        if (m_dragArea)
            m_dragArea->setDragEnabled(true);
        if (keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame())
            keys->setAllKeysHighlightStatus(true);
    }
    lightsConfigPage()->updateCustomLightFromDevice(hidType, ledType, usingCustomIndex);
}

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    const DPerformanceSettings::SleepCheck check =
        DPerformanceSettings::checkSleepTimes(lightSleepTime, keyboardSleepTime);
    // Times that fail the check are never sent or queued; the notice names the reason.
    if (check != DPerformanceSettings::SleepCheck::Ok) {
        showNotice(DPerformanceSettings::sleepCheckText(check));
        return;
    }
    // The times belong to the keyboard and profile shown now, whenever they are sent.
    const SleepSubmit submit{currentTarget(), lightSleepTime, keyboardSleepTime, prohibitSleepStatus};
    // The wait below runs the event loop: a submit that comes during it does
    // not nest a second wait, it is sent once the wait ends. The same submit
    // again is answered by the one waiting; a newer one for the same keyboard
    // and profile replaces the one kept.
    if (!m_performanceSettings.beginSleepSubmit()) {
        // m_sleepSubmit is the submit now waiting for its answer; an equal one adds nothing.
        if (submit == m_sleepSubmit) {
            qDebug() << "Sleep time submit ignored: the same one still waits for the keyboard";
            return;
        }
        // Walks backwards so removeAt does not skip the entry after each one removed; at most one
        // kept submit per target survives.
        for (int i = m_keptSleepSubmits.size() - 1; i >= 0; --i)
            if (m_keptSleepSubmits.at(i).target == submit.target)
                m_keptSleepSubmits.removeAt(i);
        m_keptSleepSubmits.append(submit);
        qDebug() << "Sleep time submit kept: sent once the previous one has its answer";
        return;
    }
    sendSleepTimes(submit);
    // Each send waits in turn, and submits kept during those waits are appended, so the loop runs
    // until no submit is left, oldest first.
    while (!m_keptSleepSubmits.isEmpty())
        sendSleepTimes(m_keptSleepSubmits.takeFirst());
    // Cleared before endSleepSubmit, so a later equal submit is not taken for one still waiting.
    m_sleepSubmit = SleepSubmit();
    m_performanceSettings.endSleepSubmit();
}

void DDevicePage::sendSleepTimes(const SleepSubmit &submit)
{
    // A kept submit has waited: its keyboard may have gone, or come back under
    // a new link, meanwhile. It is sent only to the keyboard it was set for.
    const DeviceTarget &target = submit.target;
    // Set before the wait so a submit arriving during it can be compared with this one.
    m_sleepSubmit = submit;
    m_sleepSetAcknowledged = false;
    // m_sleepAckLink names the link whose answer counts while waiting; it is reset to null right
    // after the wait.
    m_sleepAckLink = target.link;
    const bool present = isPresent(target);
    // A keyboard no longer present gets no interface, so rc is -1 below and nothing is sent or
    // awaited.
    MainHidInterFace *hid = present ? target.link->getMainHidInterFace() : nullptr;
    const hidReportData report = DDeviceHidCmdSend::buildSleepTime(submit.lightSleepTime, submit.keyboardSleepTime,
                                                                  submit.prohibitSleepStatus);
    const int rc = hid ? hid->pushCmdData(report.data()) : -1;
    if (rc < 0)
        qDebug() << "USB serial port [Write SleepTime-data] Failed ...";
    // A report the worker refused will never be confirmed: no point waiting.
    if (rc >= 0)
        waitFor([this] { return m_sleepSetAcknowledged; }, kSleepAckWaitMs);
    m_sleepAckLink = nullptr;
    // With rc below 0 the flag was never awaited, so only a sent report that was answered within
    // kSleepAckWaitMs counts.
    const bool acknowledged = rc >= 0 && m_sleepSetAcknowledged;
    if (acknowledged) {
        // The keyboard holds the times now: its own profile records them.
        CVelkanXML_SetProFileIntoSleepTimeInfo(target.profilePath.constData(),
                                               numText(target.profileIndex).constData(), submit.lightSleepTime,
                                               submit.keyboardSleepTime / 60);
    }
    // A target with an empty hidPath skips this check and always reaches the notice below.
    if (!target.hidPath.isEmpty() && !sameKeyboard(target)) {
        // Another keyboard is shown now: neither its state nor a notice is about it.
        qDebug() << "Sleep time" << (acknowledged ? "confirmed" : present ? "not confirmed" : "not sent")
                 << "by a keyboard no longer shown:" << target.serial;
        return;
    }
    if (acknowledged) {
        // The prohibit-sleep status is stored only once the keyboard has confirmed; a failure
        // leaves the old value.
        DDataManager::instance()->setProhibitSleepStatus(submit.prohibitSleepStatus);
        showNotice(QObject::tr("Sleep time has been set"));
    } else {
        showNotice(QObject::tr("Sleep time set failed"));
    }
}

void DDevicePage::onSetCurrentGamePadModeIndex(int gamePadIndex)
{
    // Taken before the question so that the keyboard asked about is the one sent to, or nobody.
    const DeviceTarget target = currentTarget();
    // The choice shows the mode in force until the user has answered.
    if (DPerformancePage *performance = m_tabs->builtPerformance())
        performance->updateGamePadModeShow();
    const bool yes = askYesNo(this, QObject::tr("Tip"), QObject::tr("Note that the device will restart!"));
    // The changed-keyboard case is tested before the refusal, but both end the same way: the shown
    // mode is refreshed and nothing is sent.
    if (yes && !sameKeyboard(target)) {
        // The question ran the event loop: the keyboard it was about went or
        // is no longer shown. Nothing is sent to any keyboard.
        qDebug() << "Gamepad mode not sent: the keyboard changed during the question";
        if (DPerformancePage *performance = m_tabs->builtPerformance())
            performance->updateGamePadModeShow();
        return;
    }
    if (!yes) {
        if (DPerformancePage *performance = m_tabs->builtPerformance())
            performance->updateGamePadModeShow();
        return;
    }
    // A negative result means the mode never reached the keyboard, so no restart is awaited.
    if (target.link->setGamePadMode(gamePadIndex) < 0) {
        // The keyboard never got the mode: show the one it has.
        qDebug() << "Gamepad mode not sent";
        if (DPerformancePage *performance = m_tabs->builtPerformance())
            performance->updateGamePadModeShow();
        showNotice(DMagneticSettings::outcomeText(DMagneticSettings::Outcome::Failed));
        return;
    }
    // Only a mode that was sent leads to waiting for the keyboard's restart.
    awaitRestart(target);
}

// The keyboard restarts under the product id of its new mode: when it comes
// back (same model and serial number) within the restart time it is opened
// again; meanwhile no other keyboard is opened in its place.
void DDevicePage::awaitRestart(const DeviceTarget &t)
{
    // The serial number and the link's like-name identify the keyboard on its return; without a
    // link an empty name is passed.
    m_devices->restart().start(t.serial, t.link ? t.link->getLikeName() : QString());
}

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4)
{
    // Sent only to the open keyboard; with none open the call does nothing.
    if (DDeviceKeyboardLink *link = m_devices->currentLink())
        link->setLockWin(feature1, feature2, feature3, feature4);
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    // Needs both an open keyboard and a profile file; otherwise the switch key is ignored.
    if (!m_devices->currentLink() || m_xmlProfilePath.isEmpty())
        return;
    // A switch key may name a profile that was deleted since: then nothing changes.
    if (!DProfileStore::exists(m_xmlProfilePath, changeProfileIndex)) {
        qDebug() << "Profile switch key names a missing profile:" << changeProfileIndex;
        return;
    }
    // The index in memory and in the XML file both change before loadCurrentProfile runs.
    m_currentProfileIndex = changeProfileIndex;
    CVelkanXML_ModifyXMLFileProfileIndex(m_xmlProfilePath.constData(), changeProfileIndex);
    loadCurrentProfile();
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName);
    if (m_xmlProfilePath.isEmpty())
        return;
    const QByteArray profile = numText(m_currentProfileIndex);
    const QByteArray macro = strMacroIndex.toLatin1();
    // Counts how often this macro is bound in the current profile; a macro bound nowhere needs no
    // rewrite and ends here.
    const int n = CVelkanXML_GetProFileValueNum(m_xmlProfilePath.constData(), profile.constData(), "1", macro.constData());
    if (n <= 0)
        return;
    // The node name is the index after "Macro": index "3" gives "Macro3".
    const QByteArray node = QStringLiteral("Macro%1").arg(strMacroIndex).toUtf8();
    // The old bound copy is deleted and rebuilt from the macro file's current events, so the
    // profile holds the edited macro rather than a second copy.
    CVelkanXML_DeleteProFileBindMacroNode(m_xmlProfilePath.constData(), profile.constData(), macro.constData(),
                                          node.constData());
    // Zero-filled so the buffer is a terminated string even if getXmlMacroPath writes nothing.
    char macroPath[DDataManager::PathBufferSize] = {};
    DDataManager::instance()->getXmlMacroPath(macroPath);
    std::list<macroEventInfo> events;
    CVelkanXML_SelectAllKeyOrMouseEvent(macroPath, macro.constData(), &events);
    CVelkanXML_AddProFileBindMacroItem(m_xmlProfilePath.constData(), profile.constData(), events, macro.constData(),
                                       node.constData());
}

// --- magnetic settings (DMagneticSettings does the work) ------------------------------------------------------------

void DDevicePage::onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                           int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R)
{
    if (!m_picture)
        return;
    QList<DMagneticKey> selected;
    // Each selected key goes in as its key code and grid position; an empty selection is passed on
    // as it is and the outcome decides the notice.
    for (keyboardButCustom *k : m_picture->getDragSelectedKeys())
        selected.append(DMagneticKey{k->getKeyDec(), k->getIndexX(), k->getIndexY()});
    const DMagneticSettings::Outcome o = m_magnetic->applyTrigger(selected, selMode, strengthNum_L, strengthNum_R,
                                                                  strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_R);
    // Key caps show the new trigger values only when the keyboard took them; the journey unit and
    // decimals come from the data manager at that moment.
    if (o == DMagneticSettings::Outcome::Successful) {
        DDataManager *dm = DDataManager::instance();
        for (keyboardButCustom *k : m_picture->getDragSelectedKeys())
            k->setAxisTriggerData(selMode, dm->getJourneyUnit(), dm->getJourneyDecimals(), strengthNum_L, strengthNum_R,
                                  strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_R,
                                  true);
    }
    // Outcome::None shows no notice; every other outcome shows its text.
    if (o != DMagneticSettings::Outcome::None)
        showNotice(DMagneticSettings::outcomeText(o));
}

void DDevicePage::onMagnetsKeyboardDefaultSensitivity()
{
    // Without a device nothing is sent and the trigger page is not reloaded.
    if (!m_magnetic->hasDevice())
        return;
    if (!m_magnetic->defaultSensitivity())
        qDebug() << "Default sensitivity not sent";
    // The trigger page reloads even when sending failed, so it shows what it loads rather than the
    // values asked for.
    triggerSettingPage()->loadInitData();
}

void DDevicePage::onKeyAntiShakeCurrentNum(int KeyAntiShakeNum)
{
    const DMagneticSettings::Outcome o = m_magnetic->setAntiShake(KeyAntiShakeNum);
    // The data manager keeps the new value only once the keyboard took it; a failure leaves the
    // old one.
    if (o == DMagneticSettings::Outcome::Successful)
        DDataManager::instance()->setKeyAntiShakeCurrentNum(KeyAntiShakeNum);
    if (o != DMagneticSettings::Outcome::None)
        showNotice(DMagneticSettings::outcomeText(o));
}

void DDevicePage::onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel)
{
    const DMagneticSettings::Outcome o = m_magnetic->setRateOfReturn(rateOfReturnNumDel);
    // Same rule as anti-shake: stored only on success, notice for any outcome but None.
    if (o == DMagneticSettings::Outcome::Successful)
        DDataManager::instance()->setKeyRateOfReturnCurrentNum(rateOfReturnNumDel);
    if (o != DMagneticSettings::Outcome::None)
        showNotice(DMagneticSettings::outcomeText(o));
}

void DDevicePage::onCalibrationMode(int selMode)
{
    // Any nonzero selMode turns calibration on; 0 turns it off.
    const bool on = selMode != 0;
    DDataManager::instance()->setCalibrationMode(on);
    if (keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame()) {
        keys->setAllKeysCalibrationMode(on);
        // Leaving calibration also deselects the clicked key and resets its tip, so no key stays
        // marked.
        if (!on && keys->clickedKey()) {
            keys->clickedKey()->setSelectedStatus(false, true, 0);
            keys->resetClickedTip();
        }
    }
    showCalibrationView(on, true, true);
    m_magnetic->setCalibrationMode(selMode);
    // The sensitivity display resets only when builtTrigger returns a page.
    if (DTriggerSettingPage *trigger = m_tabs->builtTrigger())
        trigger->resetDynamicDisplaySensitivity();
}

void DDevicePage::showCalibrationView(bool calibration, bool lightShow, bool highlight)
{
    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    // Without both widgets nothing changes, not even the key highlighting.
    if (!m_picture || !m_dragArea)
        return;
    // In calibration the key picture sits above the drag area, and the caller's lightShow and
    // highlight apply; the side lights are hidden.
    if (calibration) {
        m_dragArea->lower();
        m_picture->raise();
        m_picture->show();
        m_picture->setLightShowMode(lightShow);
        if (keys) {
            keys->setSideLightShowStatus(false);
            keys->setAllKeysHighlightStatus(highlight);
        }
        return;
    }
    // Back from calibration, lightShow and highlight are ignored: the drag area returns on top
    // with dragging on and every key highlighted.
    m_picture->lower();
    m_dragArea->raise();
    m_dragArea->show();
    m_picture->setLightShowMode(true);
    m_dragArea->setDragEnabled(true);
    if (keys) {
        keys->setSideLightShowStatus(false);
        keys->setAllKeysHighlightStatus(true);
    }
    // Each key's light colour is switched off and set to transparent black, so no colour from
    // calibration stays on a cap.
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList()) {
        k->setLightColorEnabled(false);
        k->setLightColor(QColor(0, 0, 0, 0));
    }
}

void DDevicePage::markCalibratedKeys(bool selected)
{
    // Marking takes the keys from the link's calibration map; unmarking those
    // marked last (a failed run's report carries no map).
    if (selected) {
        DDeviceKeyboardLink *link = m_devices->currentLink();
        m_magnetic->setCalibratingKeys(link ? DMagneticSettings::calibratedKeys(link->getCalibrationKeyMap())
                                            : QList<QPoint>());
    }
    for (const QPoint &p : m_magnetic->calibratingKeys()) {
        // Points at or past kRows or kColumns, and grid cells without a button, are skipped.
        if (p.x() < kRows && p.y() < kColumns && m_keyButtonGrid[p.x()][p.y()])
            m_keyButtonGrid[p.x()][p.y()]->setSelectedStatus(selected, true, 0);
    }
    // Emptied after unmarking so the same keys are not unmarked twice.
    if (!selected)
        m_magnetic->setCalibratingKeys(QList<QPoint>());
}

void DDevicePage::onKeyCalibrationStartRuning()
{
    // The link and started flag are recorded before the start is sent, so
    // isOtherKeyboardsCalibration can tell this run's reports from another keyboard's.
    m_calibrationLink = m_devices->currentLink();
    m_calibrationStarted = true;
    const DMagneticSettings::Outcome o = m_magnetic->startKeyCalibration();
    // A successful start shows no notice here; the status reports that follow show progress.
    if (o != DMagneticSettings::Outcome::None && o != DMagneticSettings::Outcome::Successful)
        showNotice(DMagneticSettings::outcomeText(o));
}

void DDevicePage::onAllKeysCalibrationMode(int type, int selMode)
{
    // Any nonzero selMode starts the run; 0 stops it.
    const bool start = selMode != 0;
    DDataManager *dm = DDataManager::instance();
    if (keySelectFrame *keys = dm->getKeySelectFrame())
        keys->setAllKeysCalibrationMode(start);
    // Unlike onCalibrationMode, the view comes without light show and without highlighting.
    showCalibrationView(start, false, false);
    // Sends, remembers the type for the progress text and forgets the calibration point.
    m_calibrationLink = m_devices->currentLink();
    // A stop clears the flag at once, so later reports from this run are not filtered as another
    // keyboard's.
    m_calibrationStarted = start;
    m_magnetic->allKeysCalibration(type, selMode);
    if (start) {
        ui->widget_MoveTip->setText(moveTipText());
        ui->widget_MoveTip->show();
        // Status 1 is the same value that onTheMagneticKeyboardCalibrationStatusBack treats as
        // still running.
        showNotice(DMagneticSettings::calibrationStatusText(1));
        dm->setCalibrationMode(true);
    } else {
        ui->widget_MoveTip->hide();
    }
}

void DDevicePage::onIntensityTrackingListenStatus(bool isOpenTracking)
{
    // Turning tracking off only tells the magnetic settings; the selection is compared only when
    // tracking is turned on.
    m_magnetic->setTracking(isOpenTracking);
    if (isOpenTracking && m_picture) {
        QList<QPoint> keys;
        for (keyboardButCustom *k : m_picture->getDragSelectedKeys())
            keys.append(QPoint(k->getIndexX(), k->getIndexY()));
        // The selection check is told whether page 4 is shown; the display resets only when it
        // reports a change.
        if (m_magnetic->selectionChanged(m_currentPageIndex == 4, keys))
            if (DTriggerSettingPage *trigger = m_tabs->builtTrigger())
                trigger->resetDynamicDisplaySensitivity();
    }
}

void DDevicePage::onQueryDynamicDisplaySensitivityNum(int indexX, int indexY)
{
    // The key position is passed through unchecked.
    m_magnetic->queryKey(indexX, indexY);
}

void DDevicePage::onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    m_magnetic->setCalibrationPoint(keyPointX, keyPointY);
    // A new calibration point resets the shown sensitivity when the trigger page exists.
    if (DTriggerSettingPage *trigger = m_tabs->builtTrigger())
        trigger->resetDynamicDisplaySensitivity();
}

bool DDevicePage::isOtherKeyboardsCalibration() const
{
    // A calibration runs on in the keyboard it was started on after another
    // keyboard is opened; its reports are not about the one shown.
    return m_calibrationStarted && (!m_calibrationLink || m_calibrationLink != m_devices->currentLink());
}

void DDevicePage::onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    if (isOtherKeyboardsCalibration())
        return;
    // Only status 1 keeps the run going; any other status ends it, so later reports are no longer
    // filtered.
    if (keyCalibrationStatus != 1)
        m_calibrationStarted = false; // the run is over
    const QString text = DMagneticSettings::calibrationStatusText(keyCalibrationStatus);
    // Statuses without text show no notice.
    if (!text.isEmpty())
        showNotice(text);
    if (DTriggerSettingPage *trigger = m_tabs->builtTrigger())
        trigger->resetCalibrationRunningStatus();
}

void DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus)
{
    if (isOtherKeyboardsCalibration())
        return;
    // The status is turned into a step that says whether to mark keys, whether the run goes on,
    // whether it succeeded and what to show.
    const DMagneticSettings::CalibrationStep step = DMagneticSettings::allKeysCalibrationStep(keyCalibrationStatus);
    if (step.markCalibrated)
        markCalibratedKeys(true);
    // While running, keys may be marked but the calibration view stays.
    if (step.running)
        return;
    m_calibrationStarted = false;
    ui->widget_MoveTip->hide();
    if (DTriggerSettingPage *trigger = m_tabs->builtTrigger())
        trigger->resetCalibrationRunningStatus();
    // On success every key is deselected, not only those marked; markCalibratedKeys below then
    // unmarks the marked ones in every case.
    if (step.success) {
        for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
            k->setSelectedStatus(false, true, 0);
    }
    markCalibratedKeys(false);
    DDataManager *dm = DDataManager::instance();
    dm->setCalibrationMode(false);
    if (keySelectFrame *keys = dm->getKeySelectFrame())
        keys->setAllKeysCalibrationMode(false);
    // The calibration point is cleared before the normal view returns.
    m_magnetic->clearCalibrationPoint();
    showCalibrationView(false, true, true);
    // Unlike the single-key status, the step's text is shown even when empty.
    showNotice(step.text);
}

void DDevicePage::onQuerySnaptapBindingKeyStatus()
{
    m_magnetic->querySnapTapStatus();
}

void DDevicePage::onSetSnaptapBindingKeyStatus(int statusNum)
{
    // The data manager keeps whether the magnetic settings queued the set.
    DDataManager::instance()->setSnapTapSetQueued(m_magnetic->setSnapTapStatus(statusNum));
}

void DDevicePage::onDragAreaMoveOneKey(bool isSelectedOneKey)
{
    if (m_dragArea)
        m_dragArea->setSelectedOneKeyStatus(isSelectedOneKey);
}

void DDevicePage::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    // The selection is read from the key picture rather than from these arguments.
    Q_UNUSED(selectedStatus);
    if (!m_picture)
        return;
    QList<QPoint> keys;
    for (keyboardButCustom *k : m_picture->getDragSelectedKeys())
        keys.append(QPoint(k->getIndexX(), k->getIndexY()));
    // The selection check is told whether page 4 is shown; the display resets only on a reported
    // change while the trigger page exists.
    if (m_magnetic->selectionChanged(m_currentPageIndex == 4, keys))
        if (DTriggerSettingPage *trigger = m_tabs->builtTrigger())
            trigger->resetDynamicDisplaySensitivity();
    // A click on one key cap: the trigger page shows what the keyboard holds for it.
    if (operateType == 1)
        DDataManager::instance()->queryDynamicDisplaySensitivityNum(1, indexX, indexY);
}

void DDevicePage::onDragArea_SelectKeys(int startX, int startY, int endX, int endY)
{
    // The rectangle is passed on unchecked; (0, 0, 0, 0) is used elsewhere in this file to clear
    // the selection.
    if (m_picture)
        m_picture->selectKeysInDragArea(startX, startY, endX, endY);
}

void DDevicePage::onDragShowAreaMouseMovePoint(int moveX, int moveY)
{
    // The shown page index goes with the point.
    if (m_picture)
        m_picture->dealMouseMovePoint(moveX, moveY, m_currentPageIndex);
}

void DDevicePage::onDragAreaMousePressOrRelease(bool isMousePress)
{
    if (m_picture)
        m_picture->dealMousePressOrRelease(isMousePress);
}

// --- onboard download (DOnboardDownloader does the work) -------------------------------------------------------------

void DDevicePage::startOnboardDownload(int signalFrom)
{
    qDebug() << "[Download start] signalFrom:" << signalFrom;
    DDataManager *dm = DDataManager::instance();
    DOnboardDownloadRequest request;
    request.requester = signalFrom;
    request.profileFolder = m_strDeviceFolder;
    // Key codes and names are filled from the same list in the same order, so index i in both
    // describes one key.
    for (keyboardButCustom *k : dm->getKeyButtonList()) {
        request.keyCodes.append(k->getKeyDec());
        request.keyNames.append(k->getKeyCharacter());
    }
    // Only hid device type 4 counts as magnetic.
    request.magnetic = dm->getHidDeviceType() == 4;
    request.snapTapSupported = dm->isSnapTapSupport();
    char senior[DDataManager::PathBufferSize] = {};
    char snap[DDataManager::PathBufferSize] = {};
    dm->getXmlSeniorKeyPath(senior);
    dm->getXmlSnapTapPath(snap);
    // The advanced key and snap tap files are read from paths given in the local 8-bit encoding.
    auto source = std::make_shared<DOnboardSdkSource>(QString::fromLocal8Bit(senior), QString::fromLocal8Bit(snap));
    // A QPointer, so a worker already deleted reads as null here and the download goes on without
    // one.
    QPointer<MainHidInterFace> hid(m_currentHidInterFace);
    DOnboardDownloader::ReportSink sink;
    DOnboardDownloader::QueueProbe probe;
    if (hid && !m_strDeviceFolder.isEmpty()) {
        // The lambdas capture the raw pointer, not the QPointer, so they do not check it again.
        MainHidInterFace *raw = hid.data();
        // The downloader is cancelled (and joined) before this worker goes away.
        sink = [raw](const QByteArray &report) -> int {
            // Every report becomes exactly 64 bytes: a 10-byte report gains 54 zero bytes, a
            // 70-byte report keeps its first 64.
            QByteArray r = report.left(64);
            r.append(QByteArray(64 - r.size(), '\0'));
            return raw->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData()));
        };
        probe = [raw] { return raw->pendingCommandCount(); };
    } else {
        // Without a worker or device folder every write fails with -1 and the probe stays empty.
        sink = [](const QByteArray &) { return -1; };
    }
    // With no worker the download answers nothing but direct calls, because isDownloadAnswer then
    // rejects every sender.
    m_downloadLink = hid ? m_devices->currentLink() : nullptr;
    m_downloader->start(request, source, sink, probe);
}

void DDevicePage::onTheKeyboardIntoDownloading_DCustomKeysPage()
{
    startOnboardDownload(0);
}

void DDevicePage::onTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum)
{
    // The animation stops whatever the status.
    customKeysPage()->stopDownloadAnimation();
    // Trying again cannot write what the keyboard cannot hold: name it instead.
    const QString leftOut = downloadLeftOutNotice();
    // Status 1 is success; any other status shows the left-out notice when there is one, otherwise
    // the retry text.
    showNotice(statusNum == 1         ? QObject::tr("Download config successful")
               : !leftOut.isEmpty() ? leftOut
                                    : QObject::tr("Download config failed, Please try again"));
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    // Acks from any keyboard but the one being written to are dropped, and likewise for the two
    // handlers below.
    if (isDownloadAnswer())
        m_downloader->onMacroAck();
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    if (isDownloadAnswer())
        m_downloader->onKeyTableAck();
}

void DDevicePage::onRuningOnboard0x24Cmd()
{
    if (isDownloadAnswer())
        m_downloader->onSnapTapAck();
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    // The count is ignored and nothing happens.
    Q_UNUSED(recvNum);
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun)
{
    // The status reaches the downloader only from the keyboard it writes to.
    if (isDownloadAnswer())
        m_downloader->onOnboardStatus(statusNun);
}

QString DDevicePage::downloadLeftOutNotice() const
{
    // Built from what the last download left out; empty text means nothing was.
    return DOnboardDownloader::leftOutNotice(m_downloader->lastLeftOut());
}

bool DDevicePage::isDownloadAnswer() const
{
    // Every plugged keyboard reports; the download listens to the one it writes to.
    const QObject *from = sender();
    // A direct call has no sender and always counts; a signal counts only from the link recorded
    // when the download started.
    return !from || (m_downloadLink && from == m_downloadLink.data());
}

void DDevicePage::onTheKeyboardModeChanged(int mode)
{
    // Every plugged keyboard reports its mode; only the open one's is pictured.
    if (m_picture && sender() == m_devices->currentLink())
        m_picture->setKeyboardMode(mode);
}
