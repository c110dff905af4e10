#pragma once
// The device hub page: the device list (discovery, hot-plug, cards; kept by
// DDeviceList), the opening of a keyboard (link, picture, model flags, profile files, magnetic
// read-back, lighting engine), the profile bar and its operations, the tabs
// with their child pages, and the slots that turn settings into commands.
#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DAnswerWait.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceList.h"
#include "DDeviceTabs.h"
#include "DDeviceListItem.h"
#include "DMagneticReadback.h"
#include "DProfileStore.h"
#include "DRestartWait.h"
#include "dragShowArea.h"
#include "hidDeviceJoinFrame.h"
#include "lightCapabilityInfo.h"
#include "trigger/DPerformanceSettings.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

namespace Ui {
class DDevicePage;
}

class ArrowWidget;
class CbNotice;
class DCustomKeysPage;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DLightsConfigPage;
class DMagneticSettings;
class DOnboardDownloader;
class DPerformancePage;
class DTriggerSettingPage;
class MainHidInterFace;
class QButtonGroup;
class QTimer;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class lightDealMain;

class DDevicePage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    // Waits of the opening sequence and the settings slots, in milliseconds.
    static constexpr int kLinkInfoWaitMs = DDeviceList::kLinkInfoWaitMs;
    static constexpr int kDeviceInfoWaitMs = 1500;
    static constexpr int kSelectWaitMs = 250;
    static constexpr int kKeyAnswerWaitMs = DMagneticReadback::kKeyAnswerWaitMs;
    static constexpr int kSleepAckWaitMs = 1400;
    // How long a keyboard told to restart (gamepad mode) may take to come back
    // before the page opens another one.
    static constexpr int kDeviceRestartWaitMs = DRestartWait::kWaitMs;
    // After this many keys in a row got no magnetic answer (even when asked
    // twice), the read-back stops: the keyboard is not answering.
    static constexpr int kSilentKeysLimit = DMagneticReadback::kSilentKeysLimit;

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // --- main window ------------------------------------------------------------------------
    void retranslatePage();
    void updateThemeStyle();
    void resetTabButtons();
    void hidDeviceConnectChanging(int changeType, QString hidPath);
    bool stopLightDealIfRunning();
    void setHidListVisible(bool visible);
    void startOnboardDownload(int signalFrom);
    // What the download whose result came last left out because the keyboard
    // cannot hold it, as the notice names it; empty when it left out nothing.
    QString downloadLeftOutNotice() const;
    void startLightDeal();
    void stopLightDeal();

    // --- device list and opening ---------------------------------------------------------------
    void clearDeviceList();
    void createDeviceLink(hidStructInfoAll device);
    void openTheUsingDevice(hidStructInfoAll device);
    QPoint getNoticePoint() const;
    // What the page's toast keeps clear of, in the page's coordinates.
    QList<QRect> noticeKeepsClearOfControls() const;
    QList<QRect> noticeKeepsClearOfContent() const;
    void showTabButtonTip(int index);

    // --- profiles -------------------------------------------------------------------------------
    void initProfileXmlFiles(hidStructInfoAll device);
    void loadCurrentProfile();
    void updateProfileList();
    void addDefaultLightInfo(int profileIndex);
    void addDefaultCustomLightNodes(int profileIndex);
    void loadDefaultCustomLightData(int profileIndex, int customIndex);
    void saveCustomLightData();
    void AxisTriggerDataUpdate();

    // --- state, for the main window and for tests ------------------------------------------------
    QList<DDeviceListItem *> deviceCards() const;
    DDeviceListItem *currentDeviceListItem() const;
    DDeviceKeyboardLink *currentKeyboardLink() const;
    MainHidInterFace *currentHidInterFace() const { return m_currentHidInterFace; }
    QMap<QString, hidStructInfoAll> hidStructInfoMap() const { return m_devices->records(); }
    // Keyboards present (cable or dongle) by path, and their links, for the firmware check.
    QMap<QString, hidStructInfoAll> getConnectedHidMap() const { return m_devices->records(); }
    QMap<QString, DDeviceKeyboardLink *> getHidLinkMap() const { return m_devices->links(); }
    QMap<QString, int> dongleStatusMap() const { return m_devices->dongleStatuses(); }
    QStringList linkPaths() const;
    // From the press on a card until its keyboard's opening has ended.
    bool isDeviceOpening() const { return m_devices->isOpening() || m_devices->isPressPending(); }
    bool isHotPlugBusy() const { return m_devices->isHotPlugBusy(); }
    QByteArray xmlProfilePath() const { return m_xmlProfilePath; }
    int currentProfileIndex() const { return m_currentProfileIndex; }
    int currentLayer() const { return m_currentLayer; }
    int currentPageIndex() const { return m_currentPageIndex; }
    QString deviceFolder() const { return m_strDeviceFolder; }
    QString serialNumber() const { return m_strSN; }
    QString noticeText() const;
    keyboardButCustom *keyButtonAt(int row, int column) const;
    hidDeviceJoinFrame *picture() const { return m_picture; }
    lightDealMain *lightDeal() const { return m_lightDeal; }
    // The tab pages are built on first use: start-up shows none of them.
    DCustomKeysPage *customKeysPage();
    DLightsConfigPage *lightsConfigPage();
    DPerformancePage *performancePage();
    DTriggerSettingPage *triggerSettingPage();
    // Which tab pages exist so far (tests and the start-up benchmark).
    bool hasTabPage(int pageIndex) const;
    Ui::DDevicePage *form() const { return ui; }
    // Magnetic read-back of the last opening or reset: keys asked, keys answered.
    int readbackAsked() const { return m_readback.asked(); }
    int readbackAnswered() const { return m_readback.answered(); }
    int readbackStray() const { return m_readback.stray(); }
    qint64 readbackMs() const { return m_readback.ms(); }
    // Serial number of the keyboard the page waits for after a restart it
    // asked for (empty when none).
    QString restartAwaitedSerial() const { return m_devices->restart().serial(); }

    // Dialog seams (tests replace them; they default to the Qt dialogs).
    std::function<QString(QWidget *, const QString &, const QString &)> chooseDirectory;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> chooseOpenFile;
    std::function<bool(QWidget *, const QString &, const QString &)> askYesNo;

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigShowSnapTapPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigUpdateDeviceListShow();
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();
    void sigRemoveCurrentOpenHid();
    void sigTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum);
    void sigTheKeyboardDownloadingStatusBack_QMRX(int statusNum);
    // The opening of a keyboard ended (true: it is the page's keyboard now).
    void sigDeviceOpened(bool ok);

public slots:
    void onLoadDeviceList();
    void onHidItemMouseClicked(hidStructInfoAll hidStuInfo);
    void onUpdateDeviceListShow();

    void onCurIndexChangedMainPage(int selIndex);
    void onAutoIntoCustomKeysPage();
    void onInteractLightsPointXY(int indexX, int indexY);
    void onScrollSheetSet();
    void onEveryPageBackTip(QString strTip);
    void onCloseMenuWidow();
    void onLickActivited(QString str);

    // Battery, dongle and status.
    void onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid,
                                            QString strCurrentSN);
    void onTimerChangingBatteryNum();
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void onSleepTimeSetSuccessful();

    // Profiles.
    void onProfileCreate();
    void onProfileDelete();
    void onProfileExport();
    void onProfileImport();
    void onProfileModifyName();
    void onDefaultLayerAndFnLayerSwitch(int pageIndex);
    void onResetoreCurrentProfile();

    // Settings to commands.
    void onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu);
    void onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void onSetCurrentGamePadModeIndex(int gamePadIndex);
    void onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void onCustomEventChangProfile(int changeProfileIndex);
    void onQueryMagneticAxisOneKeyDataBack();
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);

    // Magnetic settings and calibration (carried out by DMagneticSettings).
    void onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R, int strengthNum_QuickTrigger_L,
                                  int strengthNum_QuickTrigger_R);
    void onMagnetsKeyboardDefaultSensitivity();
    void onKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void onCalibrationMode(int selMode);
    void onKeyCalibrationStartRuning();
    void onAllKeysCalibrationMode(int type, int selMode);
    void onIntensityTrackingListenStatus(bool isOpenTracking);
    void onQueryDynamicDisplaySensitivityNum(int indexX, int indexY);
    void onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    void onMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus);
    void onQuerySnaptapBindingKeyStatus();
    void onSetSnaptapBindingKeyStatus(int statusNum);
    void onDragAreaMoveOneKey(bool isSelectedOneKey);
    void onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY);
    void onDragArea_SelectKeys(int startX, int startY, int endX, int endY);
    void onDragShowAreaMouseMovePoint(int moveX, int moveY);
    void onDragAreaMousePressOrRelease(bool isMousePress);

    // Onboard download (carried out by DOnboardDownloader).
    void onTheKeyboardIntoDownloading_DCustomKeysPage();
    void onTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum);
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onRuningOnboard0x24Cmd();
    void onQN9080Recv0x0bCmd(int recvNum);
    void onRuningOnboardDownloadStatus(int statusNun);
    void onTheKeyboardModeChanged(int mode);

private slots:
    void on_toolButton_MacroDialog_clicked();
    void on_toolButton_SeniorKey_clicked();
    void on_toolButton_SnapTap_clicked();
    void on_pushButton_ProfileOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_comboBox_profileList_currentIndexChanged(const QString &text);
    void on_pushButton_Test_clicked();
    void on_pushButton_ChangModeTest_clicked();
    void on_pushButton_MoreBig_clicked();
    void on_pushButton_MoreSmall_clicked();
    void on_pushButton_Reset_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using ReadbackKey = DMagneticReadback::Key;
    // What a handler acts on, taken before it waits (a question, a dialog, an
    // acknowledgement) and checked again after the wait: the user may have
    // opened another keyboard, or the keyboard may have gone or come back
    // under a new link meanwhile.
    struct DeviceTarget
    {
        QPointer<DDeviceKeyboardLink> link;
        QString hidPath;
        QString serial;
        QByteArray profilePath;
        int profileIndex = -1;
        int layer = -1;

        bool operator==(const DeviceTarget &o) const
        {
            return link == o.link && hidPath == o.hidPath && serial == o.serial && profilePath == o.profilePath
                && profileIndex == o.profileIndex && layer == o.layer;
        }
    };
    // Sleep times (seconds) and the keyboard and profile they were set for.
    struct SleepSubmit
    {
        DeviceTarget target;
        int lightSleepTime = 0;
        int keyboardSleepTime = 0;
        int prohibitSleepStatus = 0;

        bool operator==(const SleepSubmit &o) const
        {
            return target == o.target && lightSleepTime == o.lightSleepTime
                && keyboardSleepTime == o.keyboardSleepTime && prohibitSleepStatus == o.prohibitSleepStatus;
        }
    };

    DDeviceTabs::Host tabsHost();
    void showNotice(const QString &text);
    bool waitFor(const std::function<bool()> &done, int ms);
    void wakeWait();
    DDeviceList::Host deviceListHost();
    void wireLink(DDeviceKeyboardLink *link);
    void leaveCurrentDevice();
    void showNoDevice();
    void failOpening(const char *logText);
    bool currentDeviceGone() const;
    bool isCalibrationGuarded();
    int sendReport(const QByteArray &report, const char *failText);
    bool readBackMagneticData(QVector<ReadbackKey> *result);
    void applyReadback(const QVector<ReadbackKey> &keys, bool store, int profile);
    DeviceTarget currentTarget() const;
    // The target's keyboard (same link, path and serial number) is still plugged.
    bool isPresent(const DeviceTarget &t) const;
    // ... and it is the open one.
    bool sameKeyboard(const DeviceTarget &t) const;
    // ... and its profile (file, number and layer) is the one shown.
    bool isCurrent(const DeviceTarget &t) const;
    void awaitRestart(const DeviceTarget &t);
    // Sends the times to their keyboard, waits for its confirmation and
    // stores them in its profile; the notice only when it is still shown.
    void sendSleepTimes(const SleepSubmit &submit);
    bool isDownloadAnswer() const;
    bool isOtherKeyboardsCalibration() const;
    DProfileStore::Defaults profileDefaults() const;
    QList<DProfileStore::Key> layoutKeys() const;
    QByteArray triggerDataPath() const;
    QString layerFilePath(int layer) const;
    void markHeavyPressKeys();
    void applyGamePadLabel(int mode);
    // The picture's calibration view (key layer on top, takes clicks) or its
    // selection view (the drag overlay on top).
    void showCalibrationView(bool calibration, bool lightShow, bool highlight);
    void markCalibratedKeys(bool selected);
    void copyGridToLightDeal();
    QString moveTipText() const;
    QString companyLinkHtml(const QString &color) const;
    void toastForResult(DProfileStore::Result result, const QString &ok, const QString &failed);

    Ui::DDevicePage *ui;
    QString m_strDesktopPath;
    QString m_lastExportDir; // where the import dialog starts
    CbNotice *m_notice = nullptr;
    DAnswerWait m_wait;
    int m_currentPageIndex = -1;
    int m_lastKeyboardLightType = -1;
    QString m_strCompanyLink;
    DDeviceTabs *m_tabs = nullptr;
    lightDealMain *m_lightDeal = nullptr;
    QPointer<ArrowWidget> m_popup;
    float m_zoomRatio = 1.0f;
    bool m_isLightTestMode = false;
    QTimer *m_batteryTimer = nullptr;
    QButtonGroup *m_tabGroup = nullptr;
    int m_chargingStep = 0;
    bool m_sleepSetAcknowledged = false;
    QPointer<DDeviceKeyboardLink> m_sleepAckLink; // the keyboard whose confirmation the sleep wait takes
    SleepSubmit m_sleepSubmit;                    // the submit whose confirmation is awaited
    QList<SleepSubmit> m_keptSleepSubmits;        // came during that wait; sent after it, in order
    DeviceTarget m_renameTarget;                   // the profile the rename field was filled from
    QPointer<DDeviceKeyboardLink> m_downloadLink;  // the keyboard the onboard download writes to
    QPointer<DDeviceKeyboardLink> m_calibrationLink; // the keyboard a calibration was started on
    bool m_calibrationStarted = false;
    DPerformanceSettings m_performanceSettings;
    QString m_scrollSheet;

    // Devices: the list, hot-plug and the current keyboard; the open keyboard's interface.
    DDeviceList *m_devices = nullptr;
    MainHidInterFace *m_currentHidInterFace = nullptr;
    bool m_resetRunning = false;
    bool m_firstOpen = true;

    // Picture.
    QPointer<QWidget> m_pictureContainer;
    QPointer<hidDeviceJoinFrame> m_picture;
    QPointer<dragShowArea> m_dragArea;
    keyboardButCustom *m_keyButtonGrid[kRows][kColumns] = {};

    // Magnetic read-back of the opening and of a reset.
    DMagneticReadback m_readback;

    // Profiles.
    QByteArray m_xmlProfilePath;
    int m_currentProfileIndex = 1;
    int m_currentLayer = -1;
    QString m_strSN;
    QString m_strDeviceFolder;
    QString m_strSerialFolder;
    hidStructInfoAll m_hidStructInfo{};
    int m_keyboardLightTypeInUse = 2;
    int m_sideLightTypeInUse = 2;
    int m_lightRunningStatus = 0;
    int m_lightSynchronizeStatus = 0;
    int m_customLightFlagIndex = -1;
    // New files of the opening still filled by it (the default layer until its
    // light configuration is in, the trigger data until the read-back is).
    DProfileStore::NewFiles m_openingFiles;

    // Magnetic settings and onboard download.
    DMagneticSettings *m_magnetic = nullptr;
    DOnboardDownloader *m_downloader = nullptr;
};
