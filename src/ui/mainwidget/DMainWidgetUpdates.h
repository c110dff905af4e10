#pragma once
// The main window's update hooks: it checks the connected keyboards' firmware
// (DFirmwareUpgrader) and the application's version on the server
// (DAppUpdateCheck), opens the update dialogs over the window and passes on
// what the flashing reports. The window owns one and forwards its slots here.
#include "upgrade/DFirmwareUpgrader.h"

#include <velkansdk/VelkanHid.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class DAppUpdateCheck;
class DMainWidget;
class DSettingsDia;
class DUpdateAppInfromDia;
class DUpdateFirmwareDia;
class FTPManagerV2;
class QWidget;

class DMainWidgetUpdates : public QObject
{
    Q_OBJECT

public:
    explicit DMainWidgetUpdates(DMainWidget &window);
    ~DMainWidgetUpdates() override;

    // The library the firmware upgrade loads (default "jl_firmware_upgrade").
    static void setChipVendorLibraryName(const QString &name);
    void loadChipVendorLibrary();
    // A running version check stops and joins (before the window's parts go).
    void stopAppCheck();

    // --- firmware ----------------------------------------------------------------------
    bool checkUpgradeFirmware(int dealType);
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle);
    void onHidUpgradeProgress(int total, int done);
    void onUpgradeSucceeded();
    void onUpgradeFailed();
    void ontheHidIntoFirmwareUpgrade();
    void ontheHidIntoFirmwareUpgradeWait();
    // The settings dialog asks (null when the asker is not one).
    void onFirmwareUpgradeCheck(DSettingsDia *dia);

    // --- application -------------------------------------------------------------------
    void onHaveCheckUpgradeFirmwareNUC();
    void onUpdateApp(DSettingsDia *dia);

    // --- state ---------------------------------------------------------------------------
    DFirmwareUpgrader *firmwareUpgrader() const { return m_firmware; }
    DUpdateFirmwareDia *getFirmwareDialog() const;
    QWidget *getFirmwareOverlay() const { return firmwareOverlay.data(); }
    QList<hidStructInfoAll> getNeedUpdateHidList() const { return needUpdateHidList; }
    bool chipVendorLibraryLoaded() const { return JL_loadUfwData != nullptr; }
    int firmwareUpgradeEntries() const { return m_firmwareUpgradeEntries; }
    int timedFirmwareChecks() const { return m_timedFirmwareChecks; }
    FTPManagerV2 *getFtpClient() const { return ftpClient.get(); }
    DAppUpdateCheck *appUpdateCheck() const { return m_appUpdateCheck; }
    DUpdateAppInfromDia *getUpdateDialog() const;
    QString getServerAppVersion() const { return serverAppVersion; }

private:
    void onFirmwareCheckFinished(int dealType, QList<hidStructInfoAll> need);
    void onAppCheckFinished(bool reached, const QString &serverVersion);
    void finishAppCheck(bool dialogShown);
    void openUpdateDialog(const QString &version, bool withMask);

    DMainWidget &window;

    DFirmwareUpgrader::JL_loadUfwDataFn JL_loadUfwData = nullptr;
    DFirmwareUpgrader::JL_getUfwCrcFn JL_getUfwCrc = nullptr;
    DFirmwareUpgrader::JL_getUfwPidVidFn JL_getUfwPidVid = nullptr;
    DFirmwareUpgrader::JL_upgradeDeviceFn JL_upgradeDevice = nullptr;
    DFirmwareUpgrader::JL_queryDevicePidVidFn JL_queryDevicePidVid = nullptr;

    // Firmware-upgrade state (the drive letter and flashing state live in the upgrader).
    int m_firmwareDealType = 0;
    int m_firmwareUpgradeEntries = 0;
    DFirmwareUpgrader *m_firmware = nullptr;
    QList<hidStructInfoAll> needUpdateHidList;
    QPointer<DUpdateFirmwareDia> firmwareDialog;
    QPointer<QWidget> firmwareOverlay;
    QPointer<DSettingsDia> m_firmwareCheckAsker;
    QString serverAppVersion;
    // The window's FTP client; the start-up check uses it on its worker, nothing else meanwhile.
    std::unique_ptr<FTPManagerV2> ftpClient;
    DAppUpdateCheck *m_appUpdateCheck = nullptr;
    bool m_appCheckStarted = false;
    QString m_skipVersionAtCheck;
    int m_timedFirmwareChecks = 0;
    QPointer<DUpdateAppInfromDia> m_updateDialog;
};
