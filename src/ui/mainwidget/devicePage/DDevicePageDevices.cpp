// Device page: its side of the device list (DDeviceList asks it to open or
// leave a keyboard), battery status, and the opening of a keyboard.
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
#include <QScopeGuard>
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

// --- device list (carried out by DDeviceList) ---------------------------------------------------------

DDeviceList::Host DDevicePage::deviceListHost()
{
    // Bundles the callbacks through which DDeviceList acts on this page: wiring a new link,
    // choosing and opening a keyboard, leaving it, switching panes, notices and waits. Each lambda
    // captures the raw this pointer, so the host must not be called once the page is gone.
    DDeviceList::Host h;
    h.wireLink = [this](DDeviceKeyboardLink *link) { wireLink(link); };
    h.choose = [this](const hidStructInfoAll &r) { onHidItemMouseClicked(r); };
    h.open = [this](const hidStructInfoAll &r) { openTheUsingDevice(r); };
    h.leaveCurrent = [this] { leaveCurrentDevice(); };
    // Runs when the shown keyboard disappears: the custom keys page's light hook is switched off
    // and the tab buttons go back to their first state.
    h.currentGone = [this] {
        customKeysPage()->setInteractLightsHookStatus(false, 3);
        // Before the next keyboard opens: its opening selects the first tab.
        resetTabButtons();
    };
    // Cancelling here keeps an onboard download from running on against a link that is being
    // closed.
    h.currentLinkClosing = [this] { m_downloader->cancel(); };
    h.showPane = [this](bool haveDevice) {
        ui->stackedWidget_3->setCurrentWidget(haveDevice ? ui->page_HaveDevice : ui->page_TipShow);
    };
    h.noDevice = [this] { showNoDevice(); };
    h.notice = [this](const QString &text) { showNotice(text); };
    // The list's waits go through this page's waitFor, so they keep the same event loop running as
    // the page's own waits.
    h.wait = [this](const std::function<bool()> &done, int ms) { return waitFor(done, ms); };
    return h;
}

// Every link DDeviceList creates is connected to the same slots. Reports from all keyboards
// therefore reach this page, and slots that care, such as the battery and sleep-time ones, must
// filter by serial number or sender themselves.
void DDevicePage::wireLink(DDeviceKeyboardLink *link)
{
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd, this, &DDevicePage::onRuningOnboard0x24Cmd);
    connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, this, &DDevicePage::onQN9080Recv0x0bCmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
            &DDevicePage::onRuningOnboardDownloadStatus);
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            &DDevicePage::onSendChargingStatusAndElectricity);
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this, &DDevicePage::onWaitForDataReturn_0x0d);
    connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this, &DDevicePage::onSleepTimeSetSuccessful);
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &DDevicePage::onLightConfigHaveChanged_HidSend);
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
    connect(link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged, this, &DDevicePage::onTheKeyboardModeChanged);
    connect(link, &DDeviceKeyboardLink::sigQueryMagneticAxisOneKeyDataBack, this,
            &DDevicePage::onQueryMagneticAxisOneKeyDataBack);
}

// From here to onDongleStatus the page only forwards to m_devices, which holds the cards, the
// links and the current selection.
QList<DDeviceListItem *> DDevicePage::deviceCards() const
{
    return m_devices->cards();
}

DDeviceListItem *DDevicePage::currentDeviceListItem() const
{
    return m_devices->currentCard();
}

DDeviceKeyboardLink *DDevicePage::currentKeyboardLink() const
{
    return m_devices->currentLink();
}

QStringList DDevicePage::linkPaths() const
{
    return m_devices->links().keys();
}

void DDevicePage::clearDeviceList()
{
    m_devices->clearCards();
}

void DDevicePage::onLoadDeviceList()
{
    m_devices->load();
}

void DDevicePage::createDeviceLink(hidStructInfoAll device)
{
    m_devices->createLink(device);
}

// The path is dropped: m_devices->hotPlug gets only the change type.
void DDevicePage::hidDeviceConnectChanging(int changeType, QString hidPath)
{
    Q_UNUSED(hidPath);
    m_devices->hotPlug(changeType);
}

void DDevicePage::onUpdateDeviceListShow()
{
    m_devices->rebuild();
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName);
    m_devices->onDongleStatus(is24GValid, strCurrentHidPath);
}

// With no keyboard shown, the title receives the fixed names "HID" and "RGB".
void DDevicePage::showNoDevice()
{
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
}

// The order matters. The rename is cancelled first because its cancel clears m_renameTarget. The
// light show, preview and download stop while the current link is still known. The empty
// ReportSink detaches magnetic reports from the old HID interface. Only then are the current link
// and interface cleared.
void DDevicePage::leaveCurrentDevice()
{
    // A rename begun on this keyboard does not carry over to the next one.
    if (ui->stackedWidget_2->currentWidget() == ui->page_ModifyName)
        on_pushButton_Cancel_clicked();
    if (m_picture)
        m_picture->setLightShowMode(false);
    if (m_lightDeal->isKeyLightThreadRunning() || m_lightDeal->isSideLightThreadRunning())
        stopLightDeal();
    m_downloader->cancel();
    m_magnetic->setReportSink(DMagneticSettings::ReportSink());
    m_devices->clearCurrent();
    m_currentHidInterFace = nullptr;
}

// --- battery and status ----------------------------------------------------------------------------------

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    // Every link reports here, so the serial-number check is what limits the display to the
    // keyboard being shown. A report with KeyboardMode 1 and is24GValid 1 is ignored as well.
    if ((KeyboardMode == 1 && is24GValid == 1) || strCurrentSN != m_strSN)
        return;
    // Status 2 is drawn as full: the level is forced to 100, the percent text is shown and any
    // charging animation stops.
    if (ChargingStatus == 2)
        Electricity = 100;
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_Charging->show();
        ui->label_ElectricityNum->setShowPercentText(false);
        // Status 1 animates the icon instead of showing the reported level. The timer restarts
        // from 0 only when it is idle, so repeated reports do not make the cycle jump back.
        if (ChargingStatus == 1) {
            if (!m_batteryTimer->isActive()) {
                m_chargingStep = 0;
                m_batteryTimer->start();
            }
        } else {
            if (m_batteryTimer->isActive())
                m_batteryTimer->stop();
            ui->label_ElectricityNum->setShowPercentText(true);
            ui->label_ElectricityNum->setBatteryLevel(Electricity);
        }
    } else {
        ui->label_Charging->hide();
        ui->label_ElectricityNum->setShowPercentText(true);
        if (m_batteryTimer->isActive())
            m_batteryTimer->stop();
        ui->label_ElectricityNum->setBatteryLevel(Electricity);
    }
    // Any non-zero mode is labelled 2.4G; only 0 reads USB.
    ui->label_Mode->setText(KeyboardMode != 0 ? QStringLiteral("2.4G") : QStringLiteral("USB"));
}

// Each tick shows the current step and then advances it, wrapping from 99 to 0 (98→99, 99→0), so
// the icon cycles through 0..99 while charging.
void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setBatteryLevel(m_chargingStep);
    m_chargingStep = m_chargingStep >= 99 ? 0 : m_chargingStep + 1;
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    Q_UNUSED(strCurrentHidPath);
    Q_UNUSED(strHidName);
}

void DDevicePage::onSleepTimeSetSuccessful()
{
    // Only the keyboard that was sent the times can confirm them.
    if (!m_sleepAckLink || sender() != m_sleepAckLink.data())
        return;
    // The flag is set before wakeWait, so whatever the pending wait checks already sees the
    // acknowledgement.
    m_sleepSetAcknowledged = true;
    wakeWait();
}

bool DDevicePage::stopLightDealIfRunning()
{
    // The preview is stopped only when the key-light or side-light thread is running.
    if (m_lightDeal->isKeyLightThreadRunning() || m_lightDeal->isSideLightThreadRunning())
        stopLightDeal();
    return false;
}

void DDevicePage::stopLightDeal()
{
    // Both UI colour updates and the light preview are switched off; startLightDeal turns them
    // back on.
    m_lightDeal->setUIColorUpdateStatus(false);
    m_lightDeal->setLightPreviewStatus(false);
}

void DDevicePage::copyGridToLightDeal()
{
    // Null cells are copied too, so after the grid is cleared this empties lightDeal's key
    // pointers as well.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            m_lightDeal->setKeyButton(r, c, m_keyButtonGrid[r][c]);
}

void DDevicePage::startLightDeal()
{
    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    // The key grid and side-light buttons must be in lightDeal before the profile's lights load
    // and the preview starts. The side buttons are set only when a key select frame exists.
    copyGridToLightDeal();
    if (keys)
        m_lightDeal->setSideLightButtons(keys->getSideLightButtons());
    m_lightDeal->setMusicRhythmLayout(m_hidStructInfo.layoutCode, 11, 30.0f, 930.0f);
    m_lightDeal->loadProfileLightInfo();
    m_lightDeal->setUIColorUpdateStatus(true);
    m_lightDeal->setLightPreviewStatus(true);
}

// --- selection and opening --------------------------------------------------------------------------------

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo)
{
    // An offline card only gets a notice. While an opening is in progress, further clicks are
    // ignored, because the waits below run the event loop and a second click could otherwise start
    // a second opening. The flag is cleared by openTheUsingDevice or failOpening.
    if (hidStuInfo.onlineStatus != 1) {
        showNotice(QObject::tr("The device is offline"));
        return;
    }
    if (m_devices->isOpening())
        return;
    m_devices->setOpening(true);
    DPhaseLog::mark("open-clicked");
    // The path is taken before leaveCurrentDevice so it does not depend on the current link.
    const QString path = QString::fromLatin1(hidStuInfo.hidPath);
    leaveCurrentDevice();

    // The predicate is never true, so this is a plain pause of kSelectWaitMs that keeps events
    // flowing.
    waitFor([] { return false; }, kSelectWaitMs);
    DPhaseLog::mark("open-select-wait");

    // Names and selection are updated before opening, so the title and list show the chosen
    // keyboard even if the opening fails.
    DDataManager::instance()->setLikeName(fieldText(hidStuInfo.likeName));
    emit sigReturnHidLikeName(fieldText(hidStuInfo.productName), fieldText(hidStuInfo.deviceName));
    m_devices->select(path);
    qDebug() << "Start chang device, HidName:" << fieldText(hidStuInfo.likeName)
             << " LikeName:" << fieldText(hidStuInfo.productName) << fieldText(hidStuInfo.deviceName);
    openTheUsingDevice(hidStuInfo);
    qDebug() << "Over chang device";
}

void DDevicePage::failOpening(const char *logText)
{
    // Undoes a partial opening. It clears the opening flag, detaches the report sink, drops the
    // current link and interface, shows the tip pane and a notice, and emits false. Any hot-plug
    // held back during the opening then runs.
    m_devices->setOpening(false);
    m_magnetic->setReportSink(DMagneticSettings::ReportSink());
    m_devices->clearCurrent();
    m_currentHidInterFace = nullptr;
    showNoDevice();
    showNotice(QObject::tr("Failed to open the device, please try again"));
    qDebug() << logText;
    emit sigDeviceOpened(false);
    m_devices->schedulePendingHotPlug();
}

bool DDevicePage::currentDeviceGone() const
{
    // No link, no interface or a closed HID all count as gone.
    if (!m_devices->currentLink() || !m_currentHidInterFace || !m_currentHidInterFace->isHidOpen())
        return true;
    // While a hot-plug is pending, the HID list is checked for the opening path. For example, with
    // a pending plug event and the path absent from the list, the keyboard counts as gone. Without
    // a pending event it counts as present.
    if (m_devices->isHotPlugPending()) {
        std::list<std::string> paths;
        CVelkanHid_GetHidInfoList(paths);
        const std::string want = m_devices->openingPath().toStdString();
        for (const std::string &p : paths)
            if (p == want)
                return false;
        return true;
    }
    return false;
}

void DDevicePage::openTheUsingDevice(hidStructInfoAll device)
{
    DDataManager *dm = DDataManager::instance();
    // New profile files are written however the opening ends.
    const auto writeNewFiles = qScopeGuard([this] { m_openingFiles.saveAll(); });
    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
    const QString path = QString::fromLatin1(device.hidPath);
    m_devices->beginOpening(path);
    const int gamePadMode = DDeviceDiscovery::gamePadModeFromPath(path);
    dm->setGamePadMode(gamePadMode);
    // Only the first opening sets the names and selection here. Later openings come through
    // onHidItemMouseClicked, which has already done so.
    if (m_firstOpen) {
        m_firstOpen = false;
        dm->setLikeName(fieldText(device.likeName));
        emit sigReturnHidLikeName(fieldText(device.productName), fieldText(device.deviceName));
        m_devices->select(path);
    }
    qDebug() << "openTheUsingDevice  Step1, hidFirmwareVer:" << fieldText(device.firmwareVersion);
    DDeviceKeyboardLink *link = m_devices->link(path);
    if (!link) {
        failOpening("openTheUsingDevice  Step1 [KeyboardLinkListMap Find ERROR]");
        return;
    }
    m_devices->setCurrentLink(link);
    m_currentHidInterFace = link->getMainHidInterFace();
    const QString sn = link->getSN();
    // An empty serial number or a closed HID ends the opening. The serial number must also pass
    // isValidSerialNumber because it becomes a folder name.
    if (sn.isEmpty() || !m_currentHidInterFace || !m_currentHidInterFace->isHidOpen()) {
        failOpening("openTheUsingDevice  Step1 [SN == NULL]");
        return;
    }
    if (!DDeviceDiscovery::isValidSerialNumber(sn)) {
        // The serial number names the device's folder: refuse anything else.
        failOpening("openTheUsingDevice  Step1 [SN not usable as a folder name]");
        return;
    }
    dm->setJourneyRange(link->getMaxJourneyNum(), link->getJourneyUnit());
    // Each keyboard has its own calibration panel: the one this link reported, or none yet.
    dm->setTriggerPanelMode(link->getTriggerPanelMode());
    dm->setCalibrationMode(false);
    ui->widget_MoveTip->hide();
    m_zoomRatio = 1.3f;
    ui->label_Multiple->setText(QString::number(m_zoomRatio, 'f', 1));

    // lightDeal is emptied of the old key pointers before the old picture container and its
    // children are deleted.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            m_keyButtonGrid[r][c] = nullptr;
    copyGridToLightDeal();
    if (m_pictureContainer) {
        ui->horizontalLayout_17->removeWidget(m_pictureContainer);
        delete m_pictureContainer.data();
    }
    m_pictureContainer = new QWidget(ui->hidDeviceShowFrame);
    // The photo is the keyboard as it is: right-to-left languages do not mirror it.
    m_pictureContainer->setLayoutDirection(Qt::LeftToRight);

    qDebug() << "openTheUsingDevice  Step2";
    m_picture = new hidDeviceJoinFrame(m_pictureContainer);
    connect(m_picture, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this, &DDevicePage::onDragAreaMoveOneKey);
    connect(m_picture, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged, this, &DDevicePage::onTheDragAreaHaveChanged);
    m_dragArea = new dragShowArea(m_pictureContainer);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &DDevicePage::onDragArea_SelectKeys);
    connect(m_dragArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this,
            &DDevicePage::onDragShowAreaMouseMovePoint);
    connect(m_dragArea, &dragShowArea::sigDragAreaMousePressOrRelease, this,
            &DDevicePage::onDragAreaMousePressOrRelease);
    const themeColorSet theme = dm->getThemeColorSet();
    const QColor checked = themeColorSet::colour(theme.TextCheckedColor);
    m_dragArea->setDragAreaColor(checked.red(), checked.green(), checked.blue());
    m_picture->setHidStructInfo(device);
    // StackAll lays the photo and the drag area over each other in the same rectangle; raise at
    // step 4 keeps the photo on top.
    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_picture);
    stack->addWidget(m_dragArea);
    m_pictureContainer->setLayout(stack);
    ui->horizontalLayout_17->addWidget(m_pictureContainer);

    qDebug() << "openTheUsingDevice  Step3";
    const QList<keyboardButCustom *> keys = dm->getKeyButtonList();
    // Keys fill the grid row by row. With n = kColumns + 2, the key lands at row 1, column 2. Keys
    // beyond kRows * kColumns are left out.
    for (int n = 0; n < keys.size() && n < kRows * kColumns; ++n)
        m_keyButtonGrid[n / kColumns][n % kColumns] = keys.at(n);

    qDebug() << "openTheUsingDevice  Step4";
    m_dragArea->lower();
    m_picture->raise();
    m_picture->show();
    on_pushButton_MoreBig_clicked();
    velkanModelInfo model;
    // The model is zeroed first, so an unknown model reads snapTap 0. Snap tap is offered if
    // either the model table or the link reports it.
    memset(&model, 0, sizeof(model));
    const bool modelKnown = CVelkanHid_GetModelInfo(device.likeName, &model);
    const bool snapTap = (modelKnown && model.snapTap == 1) || link->getSnapTapSupport() == 1;
    dm->setSnapTapSupport(snapTap);
    ui->toolButton_SnapTap->setVisible(snapTap);
    ui->toolButton_LightConfig->setVisible(fieldText(device.likeName).contains(QLatin1String("RGB"), Qt::CaseInsensitive));
    const int deviceType = dm->getHidDeviceType();
    ui->frame_7->setMinimumWidth(200);
    // Type 4 is handled as magnetic: the trigger and senior-key buttons show, and frames 6, 8 and
    // the battery hide. Type 5 hides the same frames without the magnetic buttons.
    const bool magnetic = deviceType == 4;
    ui->toolButton_TriggerSetting->setVisible(magnetic);
    ui->toolButton_SeniorKey->setVisible(magnetic);
    ui->frame_6->setVisible(!magnetic);
    ui->frame_8->setVisible(!magnetic);
    ui->frame_Battery->setVisible(!magnetic);
    dm->setMagneticKeyboard(magnetic);
    dm->setDefaultLayerActive(true);
    customKeysPage()->showPressModeForLayer(magnetic ? 0 : 999);
    customKeysPage()->updateFunctionButtonsForDevice();

    DPhaseLog::mark("open-picture");
    qDebug() << "openTheUsingDevice  Step5";
    if (deviceType == 5) {
        ui->frame_6->hide();
        ui->frame_8->hide();
        ui->frame_Battery->hide();
    }
    applyGamePadLabel(gamePadMode);
    // The photo's gamepad badge shows the mode in force from the start; the
    // keyboard's status reports keep it in step afterwards.
    if (gamePadMode >= 0)
        m_picture->setKeyboardMode(gamePadMode);
    // The side-light flag follows whether the link reports any side-light modes.
    dm->setHasSideLight(!link->getSideLightCapabilityInfo().modeList.isEmpty());

    QPointer<MainHidInterFace> hidGuard(m_currentHidInterFace);
    // The sink holds the interface through a QPointer. Once the interface is destroyed, it returns
    // -1 instead of writing. Each report is cut or zero-padded to 64 bytes: a 10-byte report gets
    // 54 zero bytes, and an 80-byte one keeps its first 64.
    m_magnetic->setReportSink([hidGuard](const QByteArray &report) -> int {
        if (!hidGuard)
            return -1;
        QByteArray r = report.left(64);
        r.append(QByteArray(64 - r.size(), '\0'));
        return hidGuard->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData()));
    });

    qDebug() << "openTheUsingDevice  Step6";
    dm->setLikeName(fieldText(device.likeName));
    initProfileXmlFiles(device);
    DPhaseLog::mark("open-profile-files");
    // Setting up the profile files can wait on the event loop, so the keyboard may have gone
    // meanwhile. With a hot-plug pending, the pending event is left to handle it instead of
    // reporting a failure.
    if (currentDeviceGone()) {
        qDebug() << "openTheUsingDevice  Step6 [device gone]";
        m_devices->setOpening(false);
        if (!m_devices->isHotPlugPending())
            failOpening("openTheUsingDevice  Step6 [HID closed]");
        else
            m_devices->schedulePendingHotPlug();
        return;
    }
    // Without a device folder (a non-keyboard or a refused folder), no trigger store is set.
    if (!m_strDeviceFolder.isEmpty()) {
        m_magnetic->setTriggerStore(std::make_shared<DMagneticSdkTriggerStore>(
            m_strDeviceFolder, QString::fromLocal8Bit(triggerDataPath())));
    }

    qDebug() << "openTheUsingDevice  Step7";
    if (magnetic) {
        QVector<ReadbackKey> readback;
        const bool complete = readBackMagneticData(&readback);
        // An incomplete read-back is fatal only when the keyboard has gone; otherwise the keys
        // that did answer are applied.
        if (!complete && currentDeviceGone()) {
            qDebug() << "openTheUsingDevice  Step7 [device gone]";
            m_devices->setOpening(false);
            if (!m_devices->isHotPlugPending())
                failOpening("openTheUsingDevice  Step7 [HID closed]");
            else
                m_devices->schedulePendingHotPlug();
            return;
        }
        DPhaseLog::mark("open-readback");
        // The answered keys are stored under the current profile, and the files made so far are
        // written at once.
        applyReadback(readback, true, m_currentProfileIndex);
        m_openingFiles.saveAll();
        qDebug() << "openTheUsingDevice  Step7A";
        for (keyboardButCustom *k : dm->getKeyButtonList()) {
            k->setThemeColors(themeColorSet::colour(theme.MagneticAxisTravelValueColor), themeColorSet::colour(theme.QuickTriggerPressColor),
                              themeColorSet::colour(theme.QuickTriggerReleaseColor),
                              themeColorSet::colour(theme.QuickTriggerPressAndReleaseColor),
                              themeColorSet::colour(theme.QuickTriggerPressAndReleaseBgColor), theme.TextFont);
            k->setLightColorEnabled(true);
        }
    }
    qDebug() << "openTheUsingDevice  Step7B";
    startLightDeal();
    qDebug() << "openTheUsingDevice  Step8";
    // Success clears the opening flag, emits true and then lets any held-back hot-plug run.
    m_devices->setOpening(false);
    DPhaseLog::mark("keyboard-opened");
    emit sigDeviceOpened(true);
    m_devices->schedulePendingHotPlug();
}
