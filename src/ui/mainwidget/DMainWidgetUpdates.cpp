#include "DMainWidgetUpdates.h"

#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "ftp/FTPManagerV2.h"
#include "upgrade/DAppUpdateCheck.h"
#include "upgrade/DUpdateAppInfromDia.h"
#include "upgrade/DUpdateFirmwareDia.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace {

QString &chipVendorLibrary()
{
    static QString name = QStringLiteral("jl_firmware_upgrade");
    return name;
}

} // namespace

DMainWidgetUpdates::DMainWidgetUpdates(DMainWidget &mainWindow)
    : window(mainWindow)
    , ftpClient(std::make_unique<FTPManagerV2>())
{
}

DMainWidgetUpdates::~DMainWidgetUpdates() { stopAppCheck(); }

void DMainWidgetUpdates::setChipVendorLibraryName(const QString &name) { chipVendorLibrary() = name; }

void DMainWidgetUpdates::stopAppCheck()
{
    delete m_appUpdateCheck;
    m_appUpdateCheck = nullptr;
}

void DMainWidgetUpdates::loadChipVendorLibrary()
{
    if (!m_firmware) {
        m_firmware = new DFirmwareUpgrader(&window);
        connect(m_firmware, &DFirmwareUpgrader::checkFinished, this, &DMainWidgetUpdates::onFirmwareCheckFinished);
        connect(m_firmware, &DFirmwareUpgrader::upgradeProgress, &window, &DMainWidget::onHidUpgradeProgress);
        connect(m_firmware, &DFirmwareUpgrader::upgradeSucceeded, &window, &DMainWidget::onUpgradeSucceeded);
        connect(m_firmware, &DFirmwareUpgrader::upgradeFailed, &window, &DMainWidget::onUpgradeFailed);
    }
    // Stays loaded for the life of the process (never unloaded).
    // A bare name is looked for beside the executable first, where the build puts it.
    QString name = chipVendorLibrary();
    if (!name.contains(QLatin1Char('/'))) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/lib") + name + QStringLiteral(".so");
        if (QFileInfo::exists(beside))
            name = beside;
    }
    auto *library = new QLibrary(name, &window);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    if (library->load()) {
        using Fw = DFirmwareUpgrader;
        JL_loadUfwData = reinterpret_cast<Fw::JL_loadUfwDataFn>(library->resolve("JL_loadUfwData"));
        JL_getUfwCrc = reinterpret_cast<Fw::JL_getUfwCrcFn>(library->resolve("JL_getUfwCrc"));
        JL_getUfwPidVid = reinterpret_cast<Fw::JL_getUfwPidVidFn>(library->resolve("JL_getUfwPidVid"));
        JL_upgradeDevice = reinterpret_cast<Fw::JL_upgradeDeviceFn>(library->resolve("JL_upgradeDevice"));
        JL_queryDevicePidVid = reinterpret_cast<Fw::JL_queryDevicePidVidFn>(library->resolve("JL_queryDevicePidVid"));
        if (JL_loadUfwData && JL_getUfwCrc && JL_getUfwPidVid && JL_upgradeDevice && JL_queryDevicePidVid) {
            DFirmwareUpgrader::ChipVendorApi api;
            api.loadUfwData = JL_loadUfwData;
            api.getUfwCrc = JL_getUfwCrc;
            api.getUfwPidVid = JL_getUfwPidVid;
            api.upgradeDevice = JL_upgradeDevice;
            api.queryDevicePidVid = JL_queryDevicePidVid;
            m_firmware->setChipVendorApi(api);
            return;
        }
    }
    // All five or none: the firmware path treats a partial library as absent.
    JL_loadUfwData = nullptr;
    JL_getUfwCrc = nullptr;
    JL_getUfwPidVid = nullptr;
    JL_upgradeDevice = nullptr;
    JL_queryDevicePidVid = nullptr;
    qDebug().noquote() << "-------------------- *** [ Load JL dll Failed ] *** -----------------------";
}

bool DMainWidgetUpdates::checkUpgradeFirmware(int dealType)
{
    qDebug().noquote() << "Upgrade Firmware Check [Start]  dealType:" << dealType;
    // The list stays as the last check left it until this one ends (on a
    // worker): a dialog whose opening is due meanwhile lists what was found,
    // not an empty list.
    DDevicePage *devicePage = window.getDevicePage();
    if (!devicePage || !m_firmware)
        return false;
    DDataManager *dm = DDataManager::instance();
    DFirmwareUpgrader::CheckParams params;
    params.account = dm->getFtpAccountInfo();
    params.downloadDir = dm->getDownloadDirPath();
    params.internet = dm->isInternetConnected();
    m_firmware->setDownloadDir(params.downloadDir);
    return m_firmware->startCheck(dealType, devicePage->getConnectedHidMap().values(), params);
}

void DMainWidgetUpdates::onFirmwareCheckFinished(int dealType, QList<hidStructInfoAll> need)
{
    needUpdateHidList = need;
    // A request from the settings dialog that met a running check is answered by it.
    if (m_firmwareCheckAsker)
        dealType = 1;
    const QPointer<DSettingsDia> asker = m_firmwareCheckAsker;
    m_firmwareCheckAsker = nullptr;
    if (need.isEmpty()) {
        if (asker)
            asker->showFirmwareCheckResult();
        return;
    }
    m_firmwareDealType = dealType;
    if (dealType != 0)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(DMainWidget::kFirmwareDialogDelayMs, &window, &DMainWidget::onUpdateFirmwareWindowOpen);
}

DUpdateFirmwareDia *DMainWidgetUpdates::getFirmwareDialog() const { return firmwareDialog.data(); }

void DMainWidgetUpdates::onUpdateFirmwareWindowOpen()
{
    // A later check that found nothing leaves nothing to list.
    if (firmwareDialog || needUpdateHidList.isEmpty())
        return;
    if (!firmwareOverlay) {
        firmwareOverlay = new QWidget(&window, Qt::FramelessWindowHint);
        firmwareOverlay->setObjectName(QStringLiteral("widget"));
        firmwareOverlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    }
    firmwareOverlay->setGeometry(window.rect());
    if (m_firmwareDealType == 0)
        firmwareOverlay->show();
    auto *dia = new DUpdateFirmwareDia(&window);
    DDevicePage *devicePage = window.getDevicePage();
    firmwareDialog = dia;
    dia->setUpdateDeviceList(needUpdateHidList, devicePage ? devicePage->getHidLinkMap()
                                                           : QMap<QString, DDeviceKeyboardLink *>());
    m_firmware->setListedKeyboards(needUpdateHidList);
    connect(dia, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, &window, &DMainWidget::onUpdateFirmwareWindowClose);
    connect(dia, &DUpdateFirmwareDia::sigStartHidUpgrade, &window, &DMainWidget::onStartHidUpgrade);
    // Raised and active like every other dialog of the window: a window-modal
    // dialog left under the window (a window manager may put a new window that
    // does not ask for the focus below the active one) blocks it unseen.
    window.placeCentred(dia);
}

void DMainWidgetUpdates::onUpdateFirmwareWindowClose()
{
    // The dialog deletes itself once its close slot has returned; a running
    // flashing goes on and its reports are dropped.
    if (firmwareOverlay)
        firmwareOverlay->hide();
    firmwareDialog = nullptr;
}

void DMainWidgetUpdates::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle)
{
    if (m_firmware)
        m_firmware->onStartHidUpgrade(strHidPath, strSN, strHidName, hidUsbOrDongle);
}

void DMainWidgetUpdates::onHidUpgradeProgress(int total, int done)
{
    if (firmwareDialog && total > 0)
        firmwareDialog->reportUpgradeProgress(total, done);
}

void DMainWidgetUpdates::onUpgradeSucceeded()
{
    if (firmwareDialog)
        firmwareDialog->reportUpgradeSuccess();
}

void DMainWidgetUpdates::onUpgradeFailed()
{
    if (firmwareDialog)
        firmwareDialog->reportUpgradeFailure();
}

void DMainWidgetUpdates::ontheHidIntoFirmwareUpgrade()
{
    ++m_firmwareUpgradeEntries;
    if (m_firmware)
        m_firmware->onBootloaderArrived();
}

void DMainWidgetUpdates::ontheHidIntoFirmwareUpgradeWait()
{
    ++m_timedFirmwareChecks;
    checkUpgradeFirmware(0);
}

void DMainWidgetUpdates::onHaveCheckUpgradeFirmwareNUC()
{
    // Once per process, and never while one runs: the answer is queued back in order.
    if (m_appCheckStarted)
        return;
    m_appCheckStarted = true;
    DDataManager *dm = DDataManager::instance();
    if (!dm->isSupportAppOnLineUpgrade() || !dm->isInternetConnected()) {
        qDebug().noquote() << "[SupportOnlineUpgrade!=OK Or Interner!=OK]";
        finishAppCheck(false);
        return;
    }
    qDebug().noquote() << "Connect To Server [SupportOnlineUpgrade==OK And Interner==OK]";
    m_skipVersionAtCheck = QStringLiteral("V_1.00.00");
    if (window.userSettings && window.userSettings->contains(QStringLiteral("SkipAppVersion/Version")))
        m_skipVersionAtCheck = window.userSettings->value(QStringLiteral("SkipAppVersion/Version")).toString();
    if (!ftpClient)
        ftpClient = std::make_unique<FTPManagerV2>();
    if (!m_appUpdateCheck) {
        m_appUpdateCheck = new DAppUpdateCheck(ftpClient.get());
        connect(m_appUpdateCheck, &DAppUpdateCheck::finished, this, &DMainWidgetUpdates::onAppCheckFinished);
    }
    DAppUpdateCheck::Params params;
    params.account = dm->getFtpAccountInfo();
    params.buildCode = dm->getAppIndexAndId();
    params.downloadDir = dm->getDownloadDirPath();
    m_appUpdateCheck->start(params);
}

void DMainWidgetUpdates::onAppCheckFinished(bool reached, const QString &serverVersion)
{
    if (!reached) {
        finishAppCheck(false);
        return;
    }
    DDataManager *dm = DDataManager::instance();
    const QString current = dm->getAppVersion();
    qDebug().noquote() << "Server AppOnlineVersion:" << serverVersion << " SkipAppVersion:" << m_skipVersionAtCheck
                       << " strCurrentAppVersion:" << current;
    serverAppVersion = serverVersion;
    const bool newer = DAppUpdateCheck::isValidVersionText(serverVersion) &&
                       DDataManager::compareVersions(serverVersion, m_skipVersionAtCheck) > 0 &&
                       DDataManager::compareVersions(serverVersion, current) > 0;
    if (newer)
        openUpdateDialog(serverVersion, true);
    finishAppCheck(newer);
}

void DMainWidgetUpdates::finishAppCheck(bool dialogShown)
{
    qDebug().noquote() << "APP Version Checked [Over]";
    if (!dialogShown && DDataManager::instance()->isAutoFirmwareCheck())
        QTimer::singleShot(DMainWidget::kFirmwareCheckDelayMs, &window, &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
}

DUpdateAppInfromDia *DMainWidgetUpdates::getUpdateDialog() const { return m_updateDialog.data(); }

void DMainWidgetUpdates::openUpdateDialog(const QString &version, bool withMask)
{
    if (m_updateDialog) {
        m_updateDialog->raise();
        return;
    }
    if (withMask)
        window.showDimmingWidget();
    auto *dia = new DUpdateAppInfromDia(version, &window);
    m_updateDialog = dia;
    if (withMask) {
        connect(dia, &DUpdateAppInfromDia::sigUpdateAppInfromDiaClose, &window, &DMainWidget::onSettingsWindowClose);
        window.dimWhileAlive(dia);
    }
    window.placeCentred(dia);
}

void DMainWidgetUpdates::onUpdateApp(DSettingsDia *dia)
{
    DDataManager *dm = DDataManager::instance();
    if (!dm->isSupportAppOnLineUpgrade() || !dm->isInternetConnected()) {
        if (dia)
            dia->showAppUpdateResult(1);
        return;
    }
    // The version the start-up check found; the server is not asked again. When
    // no check reached the version file there is no answer to give, only the failure.
    if (serverAppVersion.isEmpty()) {
        if (dia)
            dia->showAppUpdateResult(1);
        return;
    }
    if (!DAppUpdateCheck::isValidVersionText(serverAppVersion) ||
        DDataManager::compareVersions(serverAppVersion, dm->getAppVersion()) <= 0) {
        if (dia)
            dia->showAppUpdateResult(0);
        return;
    }
    openUpdateDialog(serverAppVersion, false);
}

void DMainWidgetUpdates::onFirmwareUpgradeCheck(DSettingsDia *dia)
{
    m_firmwareCheckAsker = dia;
    // The answer comes when the check ends (onFirmwareCheckFinished); a check
    // that is already running answers for this request too.
    checkUpgradeFirmware(1);
}
