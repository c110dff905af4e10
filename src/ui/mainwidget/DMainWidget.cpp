/*
 * Builds the frameless main window: it reads the bundled defaults and the user settings, creates
 * the tray, device-change notifications, the device SDK and the device page, applies the theme and
 * centres itself. Hot-plug notices are checked against the SDK's supported (vendor, product) list
 * and reach the device page after a fixed wait; bootloader ids hand over to the update helper, and
 * every firmware and application update slot forwards to that helper. Macro, senior-key, snap-tap
 * and settings dialogs open window-modal over one shared dimming layer. The window paints its own
 * background and handles dragging by a title frame and resizing at its edges.
 */
#include "DMainWidget.h"

#include "DAppPaths.h"
#include "ui_DMainWidget.h"

#include "DPhaseLog.h"
#include "ToolTipLook.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "lightDeal/lightDealMain.h"
#include "DSettingsDia.h"
#include "autostart/AutoStart.h"
#include "devnotify/DeviceChangeNotifier.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "seniorKeys/DSnapTapPage.h"

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanLight.h>
#include <velkansdk/VelkanXml.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <list>

namespace {

// Set by the constructor and cleared by the destructor only if it still names that window;
// instance() returns null before and after.
DMainWidget *g_mainWidget = nullptr;
// When set, trayAvailable asks this callable instead of the system.
std::function<bool()> g_trayAvailable;

const char kDefaultIni[] = ":/images/configDir/VelkanDefaultConfig.ini";
const char kAppLogo[] = ":/images/mainpage/appLogo.png";
const char kModelLogo[] = ":/images/mainpage/modelLogo.png";

// The four bootloader (vendor, product) id texts, in the order they are tested.
const char *const kBootloaderIds[4][2] = {
    {"0416", "3f00"},
    {"1FC9", "F7DF"},
    {"0416", "3f01"},
    {"2E3C", "2F00"},
};

// Suffix of the per-theme image names; an unknown index gives an empty suffix, so the image paths
// lose their theme part.
QString themeName(int index)
{
    switch (index) {
    case 0: return QStringLiteral("Black");
    case 1: return QStringLiteral("Light");
    case 2: return QStringLiteral("Blue");
    case 3: return QStringLiteral("Pink");
    case 4: return QStringLiteral("Other");
    default: return QString();
    }
}

// Copies a path into a 256-byte buffer; a path that does not fit leaves it empty.
void storePath(char (&buffer)[256], const QString &path)
{
    const QByteArray bytes = path.toLocal8Bit();
    // The terminator needs a byte too: a 255-byte path fits, a 256-byte one is refused. Callers
    // test the first byte and skip an empty buffer.
    if (bytes.size() >= int(sizeof buffer)) {
        qDebug() << "path too long for the SDK, not used:" << path;
        buffer[0] = '\0';
        return;
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()) + 1);
}

QString idText(const char *field, int size)
{
    // The id fields need not end in a terminator; strnlen stops at the field's size either way.
    return QString::fromLatin1(field, int(strnlen(field, size_t(size))));
}

} // namespace

// Compared for exact equality with the data manager's app identity in onReturnHidLikeName.
const char *const DMainWidget::kHideNamesIdentity1 = "0_20SSS0ABCDEF_Hide";
const char *const DMainWidget::kHideNamesIdentity2 = "1_20SSS0ABCDEF_Hide";
const char *const DMainWidget::kLogoIdentity = "0_20SSS0ABCDEF_Logo";
const char *const DMainWidget::kLogoLikeName = "VK75HE-RGB";

DMainWidget *DMainWidget::instance() { return g_mainWidget; }

DMacroPage *DMainWidget::getMacroPage() const { return macroPage.data(); }
DSeniorKeysPage *DMainWidget::getSeniorKeysPage() const { return seniorKeysPage.data(); }
DSnapTapPage *DMainWidget::getSnapTapPage() const { return snapTapPage.data(); }

void DMainWidget::setTrayAvailableOverride(std::function<bool()> available) { g_trayAvailable = std::move(available); }

void DMainWidget::setChipVendorLibraryName(const QString &name) { DMainWidgetUpdates::setChipVendorLibraryName(name); }

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMainWidget)
    , m_updates(std::make_unique<DMainWidgetUpdates>(*this))
{
    // Quitting goes through this callable, so it can be replaced; the default ends the event loop
    // with the given code.
    endProcess = [](int code) { QCoreApplication::exit(code); };

    ui->setupUi(this);
    DPhaseLog::mark("main-ui");
    ToolTipLook::install();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    // From here on instance() returns this window, including while the pages below are built.
    g_mainWidget = this;
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);

    // Mouse tracking delivers move events without a held button, which the edge cursor needs; the
    // filters let eventFilter see the frames' events.
    ui->frame_Bg->setMouseTracking(true);
    ui->frame_Title->setMouseTracking(true);
    ui->frame_Main->setMouseTracking(true);
    ui->stackedWidget_Main->setMouseTracking(true);
    resizeRegion = NONE;
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    installEventFilter(this);
    ui->frame_Bg->installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);

    logoLabel = new QLabel(this);
    logoLabel->setStyleSheet(QStringLiteral("QLabel{border-image: url(%1);}").arg(QLatin1String(kModelLogo)));
    logoLabel->hide();

    DDataManager *dm = DDataManager::instance();
    {
        // Bundled defaults from the resource file: font use, the company name used as window
        // title, label and tray tooltip, and whether the company strip is painted.
        QSettings defaults(QString::fromLatin1(kDefaultIni), QSettings::IniFormat);
        defaults.setIniCodec("UTF_8");
        dm->setUseFontStatus(defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
        if (defaults.contains(QStringLiteral("CompanyName/ComName")))
            companyName = defaults.value(QStringLiteral("CompanyName/ComName")).toString();
        setWindowTitle(companyName);
        showCompanyStrip = defaults.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus"), false).toBool();
        QFont font = dm->getFont(0);
        font.setPointSize(16);
        ui->label_AppName->setFont(font);
        ui->label_AppName->setText(companyName);
        ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(QLatin1String(kAppLogo)));
        setWindowIcon(QIcon(QString::fromLatin1(kAppLogo)));
    }

    userIniPath = dm->getUserConfigDirPath() + QStringLiteral("/VelkanConfig.ini");
    // Kept for the window's life and deleted in the destructor; the separate probe below answers
    // the contains checks from the file as stored.
    userSettings = new QSettings(userIniPath, QSettings::IniFormat);
    int themeIndex = 0;
    {
        QSettings probe(userIniPath, QSettings::IniFormat);
        // Each of the three switches missing from the file is written as true. Turning auto start
        // on also writes the system auto-start entry, and a failure there is only logged.
        if (!probe.contains(QStringLiteral("AutoStart/isAutoStart"))) {
            userSettings->beginGroup(QStringLiteral("AutoStart"));
            userSettings->setValue(QStringLiteral("isAutoStart"), true);
            userSettings->endGroup();
            if (!velkan::sys::setAutoStart(QCoreApplication::applicationName(),
                                           QCoreApplication::applicationFilePath()))
                qDebug() << "auto start entry not written:"
                         << velkan::sys::autoStartFilePath(QCoreApplication::applicationName());
        }
        if (!probe.contains(QStringLiteral("MinimizeToTray/isMinimizeToTray"))) {
            userSettings->beginGroup(QStringLiteral("MinimizeToTray"));
            userSettings->setValue(QStringLiteral("isMinimizeToTray"), true);
            userSettings->endGroup();
        }
        if (!probe.contains(QStringLiteral("CloseToTray/isCloseToTray"))) {
            userSettings->beginGroup(QStringLiteral("CloseToTray"));
            userSettings->setValue(QStringLiteral("isCloseToTray"), true);
            userSettings->endGroup();
        }
        userSettings->sync();
        // The theme index is 0 when the file holds none yet.
        themeIndex = probe.value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt();
    }

    qDebug().noquote() << "1.CreatTrayIcon  and  registerDevice";
    // Order matters: the SDK is initialised before the device page is built, and the XML paths it
    // fills in are handed to the data manager only after that.
    createTrayIcon();
    registerDeviceNotifications();
    DPhaseLog::mark("tray-notifications");

    qDebug().noquote() << "2.Init Velkan Sdk";
    initDeviceSdk();
    DPhaseLog::mark("sdk");

    qDebug().noquote() << "3.Init Widgets";
    createDevicePage();
    DPhaseLog::mark("device-page");

    dm->setXmlMacroPath(macroXmlPath);
    dm->setXmlSeniorKeyPath(seniorKeyXmlPath);

    // The delayed hot-plug notices come back through these signals to the slots that forward them
    // to the device page.
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);

    qDebug().noquote() << "Start Chang App Theme ... ThemeSelectIndex:" << themeIndex;
    onChangAppTheme(themeIndex);
    DPhaseLog::mark("theme");

    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QRect> geometries;
    for (QScreen *s : screens)
        geometries << s->geometry();
    QScreen *primary = QGuiApplication::primaryScreen();
    move(centredPosition(geometries, primary ? primary->geometry() : QRect(), size()));
}

// Tear-down order: the destroyed handlers are cut first, so a dialog that dies later cannot call
// back into this window; the version check is stopped while m_updates still exists; the global
// pointer is cleared only if it still names this window.
DMainWidget::~DMainWidget()
{
    // Dialogs still open go with the window's children, after its members.
    for (QObject *dialog : qAsConst(m_dimmedDialogs))
        disconnect(dialog, &QObject::destroyed, this, nullptr);
    m_dimmedDialogs.clear();
    // A running version check stops and joins before the client it uses goes.
    m_updates->stopAppCheck();
    if (g_mainWidget == this)
        g_mainWidget = nullptr;
    // Hidden here, before the window's children, the icon among them, are destroyed.
    if (trayIcon)
        trayIcon->hide();
    // The tray menu's parent is the desktop widget, which outlives the window.
    delete trayMenu;
    delete userSettings;
    delete ui;
}

QPoint DMainWidget::centredPosition(const QList<QRect> &screens, const QRect &primary, const QSize &window)
{
    // With two or more screens the first listed one is used, offset included; otherwise the
    // primary geometry, else the first screen, else an empty rect. Both branches lift the window
    // 20 pixels, e.g. a single 1920x1080 screen and a 1000x700 window give (460, 170). The
    // single-screen branch ignores the screen's x and y.
    if (screens.size() >= 2) {
        const QRect s = screens.first();
        return QPoint((s.width() - window.width()) / 2 + s.x(), (s.height() - window.height()) / 2 + s.y() - 20);
    }
    const QRect s = primary.isValid() ? primary : (screens.isEmpty() ? QRect() : screens.first());
    return QPoint((s.width() - window.width()) / 2, (s.height() - window.height()) / 2 - 20);
}

// --- SDK and device page --------------------------------------------------------------------

void DMainWidget::initDeviceSdk()
{
    // The version text only fills a hidden label.
    char version[1024] = {};
    CVelkanSDK_VersionStr(version);
    ui->label_SdkVer->setText(QString::fromLocal8Bit(version));
    ui->label_SdkVer->hide();

    const int xmlResult = CVelkanXML_Init();
    const int hidResult = CVelkanHid_Init();
    const int lightResult = CVelkanLight_Init();
    // If any of the three SDK parts fails, nothing below runs: no XML files, no refresh of the
    // supported-device list and no chip vendor library.
    if (xmlResult != 0 || hidResult != 0 || lightResult != 0)
        return;

    const QString configDir = DDataManager::instance()->getUserConfigDirPath();
    const QString macroPath = configDir + QStringLiteral("/appMacro.xml");
    storePath(macroXmlPath, macroPath);
    // A file is created only when it is missing and its path fitted the buffer; the senior-key
    // file also gets its profile parent node at creation.
    if (macroXmlPath[0] && !QFileInfo(macroPath).isFile())
        CVelkanXML_CreateXMLFile(macroXmlPath);

    const QString seniorPath = configDir + QStringLiteral("/SeniorKeyConfig.xml");
    storePath(seniorKeyXmlPath, seniorPath);
    if (seniorKeyXmlPath[0] && !QFileInfo(seniorPath).isFile()) {
        CVelkanXML_SeniorKey_CreateXMLFile(seniorKeyXmlPath);
        CVelkanXML_SeniorKey_CreateProFileXmlParentNode(seniorKeyXmlPath);
    }

    std::list<supportDeviceInfo> list;
    CVelkanHid_GetSupportInfoList(&list);
    // Refilled from the SDK's list; the position in this list is the index matchSupportedDevice
    // returns.
    supportDeviceList.clear();
    for (const supportDeviceInfo &info : list)
        supportDeviceList << info;

    m_updates->loadChipVendorLibrary();
}

void DMainWidget::createDevicePage()
{
    devicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(devicePage);

    connect(devicePage, &DDevicePage::sigShowMacroPage, this, &DMainWidget::onShowMacroPage);
    connect(devicePage, &DDevicePage::sigReturnHidLikeName, this, &DMainWidget::onReturnHidLikeName);
    connect(devicePage, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC, this,
            &DMainWidget::onHaveCheckUpgradeFirmwareNUC);
    connect(devicePage, &DDevicePage::sigIntoOrRemoveHidOver, this, &DMainWidget::onIntoOrRemoveHidOver);
    connect(devicePage, &DDevicePage::sigShowSeniorKeysPage, this, &DMainWidget::onShowSeniorKeysPage);
    connect(devicePage, &DDevicePage::sigShowSnapTapPage, this, &DMainWidget::onShowSnapTapPage);
    connect(devicePage, &DDevicePage::sigRemoveCurrentOpenHid, this, &DMainWidget::onRemoveCurrentOpenHid);
    connect(devicePage, &DDevicePage::sigTheKeyboardDownloadingStatusBack_QMRX, this,
            &DMainWidget::onTheKeyboardDownloadingStatusBack_QMRX);

    // Benchmark switch: the moment the first keyboard is open, on the monotonic clock.
    if (qEnvironmentVariableIsSet("VELKAN_BENCH_TIMING")) {
        // Only the first successful open is printed, once per process, as nanoseconds on the
        // monotonic clock to stderr.
        connect(devicePage, &DDevicePage::sigDeviceOpened, this, [](bool ok) {
            static bool reported = false;
            if (!ok || reported)
                return;
            reported = true;
            timespec ts{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            std::fprintf(stderr, "keyboard-opened-ns %lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
            std::fflush(stderr);
        });
    }
}

// --- device changes --------------------------------------------------------------------------

void DMainWidget::registerDeviceNotifications()
{
    m_notifier = new DeviceChangeNotifier(this);
    connect(m_notifier, &DeviceChangeNotifier::deviceArrived, this, &DMainWidget::handleDeviceArrival);
    connect(m_notifier, &DeviceChangeNotifier::deviceRemoved, this, &DMainWidget::handleDeviceRemoval);
    // A notifier that fails to start is only logged, and construction goes on.
    if (!m_notifier->start())
        qDebug().noquote() << "娉ㄥ唽澶辫触锛?GetLastError:" << 0 << "\n";
}

// Returns the index of the first entry whose vendor and product texts both occur anywhere in the
// path, in any case, or -1. Entries with an empty id are skipped, since an empty text would match
// every path.
int DMainWidget::matchSupportedDevice(const QString &hidPath) const
{
    for (int i = 0; i < supportDeviceList.size(); ++i) {
        const supportDeviceInfo &info = supportDeviceList.at(i);
        const QString vid = idText(info.vendorId, sizeof info.vendorId);
        const QString pid = idText(info.productId, sizeof info.productId);
        if (vid.isEmpty() || pid.isEmpty())
            continue;
        if (hidPath.contains(vid, Qt::CaseInsensitive) && hidPath.contains(pid, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

bool DMainWidget::isBootloaderPath(const QString &hidPath)
{
    // A path matches when it contains both texts of one pair, in any case; the pairs are tried in
    // table order and the first match wins.
    for (const auto &pair : kBootloaderIds)
        if (hidPath.contains(QLatin1String(pair[0]), Qt::CaseInsensitive) &&
            hidPath.contains(QLatin1String(pair[1]), Qt::CaseInsensitive))
            return true;
    return false;
}

void DMainWidget::handleDeviceArrival(const QString &hidPath)
{
    // The device needs a moment before it can be opened. The wait runs on a timer,
    // not by blocking the GUI thread; the bootloader test follows it as before.
    auto bootloaderTest = [this, hidPath] {
        if (isBootloaderPath(hidPath))
            QTimer::singleShot(kBootloaderDelayMs, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);
    };
    // A supported device raises the arrival signal after kDeviceChangeWaitMs and only then runs
    // the bootloader test. An unsupported device gets the test at once, and a match starts the
    // upgrade handover kBootloaderDelayMs later.
    if (matchSupportedDevice(hidPath) >= 0) {
        QTimer::singleShot(kDeviceChangeWaitMs, this, [this, hidPath, bootloaderTest] {
            emit sigHidDeviceConnectChanging_Into(hidPath);
            bootloaderTest();
        });
        return;
    }
    bootloaderTest();
}

void DMainWidget::handleDeviceRemoval(const QString &hidPath)
{
    // Removal of an unsupported device is ignored, and removal triggers no bootloader handling.
    if (matchSupportedDevice(hidPath) >= 0)
        QTimer::singleShot(kDeviceChangeWaitMs, this,
                           [this, hidPath] { emit sigHidDeviceConnectChanging_Remove(hidPath); });
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    // Tested because these slots run from delayed timers.
    if (devicePage)
        devicePage->hidDeviceConnectChanging(HidConnectChange::Into, hidPath);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    if (devicePage)
        devicePage->hidDeviceConnectChanging(HidConnectChange::Remove, hidPath);
}

// --- firmware and application update -------------------------------------------------------------
// DMainWidgetUpdates runs the checks and opens the update dialogs; these slots hand over to it.

bool DMainWidget::checkUpgradeFirmware(int dealType) { return m_updates->checkUpgradeFirmware(dealType); }
void DMainWidget::onUpdateFirmwareWindowOpen() { m_updates->onUpdateFirmwareWindowOpen(); }
void DMainWidget::onUpdateFirmwareWindowClose() { m_updates->onUpdateFirmwareWindowClose(); }

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle)
{
    m_updates->onStartHidUpgrade(strHidPath, strSN, strHidName, hidUsbOrDongle);
}

void DMainWidget::onHidUpgradeProgress(int total, int done) { m_updates->onHidUpgradeProgress(total, done); }
void DMainWidget::onUpgradeSucceeded() { m_updates->onUpgradeSucceeded(); }
void DMainWidget::onUpgradeFailed() { m_updates->onUpgradeFailed(); }
void DMainWidget::ontheHidIntoFirmwareUpgrade() { m_updates->ontheHidIntoFirmwareUpgrade(); }
void DMainWidget::ontheHidIntoFirmwareUpgradeWait() { m_updates->ontheHidIntoFirmwareUpgradeWait(); }
void DMainWidget::onHaveCheckUpgradeFirmwareNUC() { m_updates->onHaveCheckUpgradeFirmwareNUC(); }
// sender() is the settings dialog when the signal came from it; qobject_cast gives null for any
// other sender, and the helper receives that null.
void DMainWidget::onUpdateApp() { m_updates->onUpdateApp(qobject_cast<DSettingsDia *>(sender())); }

void DMainWidget::onFirmwareUpgradeCheck()
{
    m_updates->onFirmwareUpgradeCheck(qobject_cast<DSettingsDia *>(sender()));
}

// --- overlay editors -------------------------------------------------------------------------

void DMainWidget::showDimmingWidget()
{
    // One dimming layer for the window's life: reused for every editor and dialog.
    if (!dimmingWidget) {
        // Created only when absent, as a child of the window, filled dark at alpha 100. The object
        // name scopes the style sheet, so children do not inherit the fill.
        dimmingWidget = new QWidget(this, Qt::FramelessWindowHint);
        dimmingWidget->setObjectName(QStringLiteral("widget"));
        dimmingWidget->setAttribute(Qt::WA_StyledBackground, true);
        dimmingWidget->setStyleSheet(
            QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}"));
    }
    // Sized and raised on every show; resizeEvent keeps it covering the window afterwards.
    dimmingWidget->resize(size());
    dimmingWidget->move(0, 0);
    dimmingWidget->raise();
    dimmingWidget->show();
}

// However the dialog goes (its own button, Escape, the window manager's
// close), the layer goes with the last dialog it stands behind.
void DMainWidget::dimWhileAlive(QWidget *dialog)
{
    // Each dialog stays in the list until it is destroyed; its destroyed handler removes the layer
    // once the list is empty.
    m_dimmedDialogs << dialog;
    connect(dialog, &QObject::destroyed, this, [this](QObject *gone) {
        m_dimmedDialogs.removeAll(gone);
        if (m_dimmedDialogs.isEmpty())
            removeDimmingWidget();
    });
}

void DMainWidget::removeDimmingWidget()
{
    if (!dimmingWidget)
        return;
    dimmingWidget->hide();
    // Deleted, not kept hidden: the next showDimmingWidget builds a new one.
    delete dimmingWidget.data();
    dimmingWidget = nullptr;
}

void DMainWidget::placeCentred(QWidget *dialog)
{
    // Centred on the window in global coordinates, e.g. a window at (100, 50) sized 1200x800 and a
    // 600x400 dialog give (400, 250).
    const int x = this->x() + (width() - dialog->width()) / 2;
    const int y = this->y() + (height() - dialog->height()) / 2;
    dialog->move(x, y);
    // Modality is set before show(), as Qt applies it when the window is shown; it blocks input to
    // this window while the dialog is open.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    // The editor takes the keyboard at once (Escape, typing), whether or not
    // the window manager focuses new windows by itself.
    dialog->raise();
    dialog->activateWindow();
    dialog->setFocus(Qt::ActiveWindowFocusReason);
}

void DMainWidget::onShowMacroPage()
{
    showDimmingWidget();
    macroPage = new DMacroPage(this);
    connect(macroPage, &DMacroPage::sigMacroPageClose, this, &DMainWidget::onMacroPageClose);
    // The macro-list relay is connected only when a device page exists at the moment of opening.
    if (devicePage)
        connect(macroPage, &DMacroPage::sigMacroListHaveChanged, devicePage,
                &DDevicePage::sigMacroListHaveChangedSendToDevice);
    macroPage->setXmlMacroPath(macroXmlPath);
    dimWhileAlive(macroPage);
    placeCentred(macroPage);
}

// Only the layer goes here; the page's destruction takes it out of the dimmed list.
void DMainWidget::onMacroPageClose() { removeDimmingWidget(); }

void DMainWidget::onShowSeniorKeysPage()
{
    // The flag tells onRemoveCurrentOpenHid that a device editor must close if the open keyboard
    // goes away.
    deviceEditorOpen = true;
    showDimmingWidget();
    seniorKeysPage = new DSeniorKeysPage(this);
    connect(seniorKeysPage, &DSeniorKeysPage::sigSeniorKeysPageClose, this, &DMainWidget::onSeniorKeysPageClose);
    dimWhileAlive(seniorKeysPage);
    placeCentred(seniorKeysPage);
}

void DMainWidget::onSeniorKeysPageClose()
{
    deviceEditorOpen = false;
    // Cleared so onRemoveCurrentOpenHid and the save-result slots no longer reach this page.
    seniorKeysPage = nullptr;
    removeDimmingWidget();
}

void DMainWidget::onShowSnapTapPage()
{
    deviceEditorOpen = true;
    showDimmingWidget();
    snapTapPage = new DSnapTapPage(this);
    connect(snapTapPage, &DSnapTapPage::sigSnapTapPageClose, this, &DMainWidget::onSnapTapPageClose);
    connect(snapTapPage, &DSnapTapPage::sigQmrxDataSaveToDevice, this, &DMainWidget::onQmrxDataSaveToDevice);
    dimWhileAlive(snapTapPage);
    placeCentred(snapTapPage);
}

void DMainWidget::onSnapTapPageClose()
{
    snapTapPage = nullptr;
    deviceEditorOpen = false;
    removeDimmingWidget();
}

void DMainWidget::onQmrxDataSaveToDevice()
{
    // The save runs as the device page's onboard download with argument 1; its status returns
    // through onTheKeyboardDownloadingStatusBack_QMRX.
    if (devicePage)
        devicePage->startOnboardDownload(1);
    else if (snapTapPage)
        snapTapPage->showSaveToDeviceResult(0); // nobody to write the keyboard: say so at once
}

void DMainWidget::onTheKeyboardDownloadingStatusBack_QMRX(int statusNum)
{
    // Forwarded only while the snap-tap page is open; the device page's notice is attached when
    // there is a page, otherwise an empty text.
    if (snapTapPage)
        snapTapPage->showSaveToDeviceResult(statusNum, devicePage ? devicePage->downloadLeftOutNotice() : QString());
}

void DMainWidget::onRemoveCurrentOpenHid()
{
    // Only a senior-key or snap-tap editor closes when the open keyboard is removed; a macro page
    // stays.
    if (!deviceEditorOpen)
        return;
    if (seniorKeysPage)
        seniorKeysPage->close();
    seniorKeysPage = nullptr;
    if (snapTapPage)
        snapTapPage->close();
    snapTapPage = nullptr;
    deviceEditorOpen = false;
    removeDimmingWidget();
}

// The device page's notice is connected but needs no action here.
void DMainWidget::onIntoOrRemoveHidOver() {}

void DMainWidget::onSettingsWindowClose()
{
    // Only hides the layer; the layer is removed when the settings dialog is destroyed, through
    // dimWhileAlive.
    if (dimmingWidget)
        dimmingWidget->hide();
}

void DMainWidget::onReturnHidLikeName(QString product, QString like)
{
    DDataManager *dm = DDataManager::instance();
    const QString identity = dm->getAppIndexAndId();
    // The placeholder pair HID/RGB is blanked only for the two hide-name identities. Every other
    // identity shows it as is. The data manager's like name is cleared for the placeholder
    // whatever the identity, so the logo test then fails.
    const bool placeholder = product == QLatin1String("HID") && like == QLatin1String("RGB");
    if (placeholder && (identity == QLatin1String(kHideNamesIdentity1) ||
                        identity == QLatin1String(kHideNamesIdentity2))) {
        productName.clear();
        likeName.clear();
    } else {
        productName = product;
        likeName = like;
    }
    ui->label_ProductName->setText(productName);
    ui->label_DeviceName->setText(likeName);
    if (placeholder)
        dm->setLikeName(QString());
    // The logo shows only for one like name together with one identity, both compared exactly.
    logoLabel->setVisible(dm->getLikeName() == QLatin1String(kLogoLikeName) &&
                          identity == QLatin1String(kLogoIdentity));
}

void DMainWidget::onMinApp() { hide(); }

void DMainWidget::onQuitApp()
{
    // close() runs closeEvent first, which stops the light work and hides the tray icon, and only
    // then is the event loop ended.
    close();
    if (endProcess)
        endProcess(0);
}

// --- tray and title-bar buttons ------------------------------------------------------------------

void DMainWidget::createTrayMenu()
{
    actionMinimize = new QAction(QObject::tr("Minimize(&N)"), this);
    actionMaximize = new QAction(QObject::tr("Maximize(&X)"), this);
    actionRestore = new QAction(QObject::tr("Revert(&R)"), this);
    actionQuit = new QAction(QObject::tr("Quit(&Q)"), this);
    actionQuit->setIcon(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")));
    connect(actionMinimize, &QAction::triggered, this, &DMainWidget::onMinApp);
    connect(actionMaximize, &QAction::triggered, this, &QWidget::showMaximized);
    connect(actionRestore, &QAction::triggered, this, &QWidget::showNormal);
    connect(actionQuit, &QAction::triggered, this, &DMainWidget::onQuitApp);

    // The menu exists even without a tray icon, because an icon installed later by
    // onSystemTrayChanged takes this menu.
    trayMenu = new QMenu(QApplication::desktop());
    trayMenu->addAction(actionMinimize);
    trayMenu->addAction(actionMaximize);
    trayMenu->addAction(actionRestore);
    trayMenu->addSeparator();
    trayMenu->addAction(actionQuit);
}

bool DMainWidget::trayAvailable()
{
    // Uses the override when one is set; an empty std::function counts as unset.
    return g_trayAvailable ? g_trayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
}

void DMainWidget::createTrayIcon()
{
    createTrayMenu();
    if (trayAvailable()) {
        installTrayIcon();
        return;
    }
    // A tray host started after the window (a session still coming up) gets
    // the icon when it appears. The X11 platform announces it with a signal
    // of its native interface, a plain QObject whose class is not public.
    auto *native = reinterpret_cast<QObject *>(QGuiApplication::platformNativeInterface());
    // The signal is looked up by name first, so on a platform without it nothing is connected and
    // no icon appears later.
    if (native && native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0)
        connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(onSystemTrayChanged()));
}

void DMainWidget::onSystemTrayChanged()
{
    // Once there, the icon follows a tray that goes and comes back by itself.
    if (!trayIcon && trayAvailable())
        installTrayIcon();
}

void DMainWidget::installTrayIcon()
{
    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    trayIcon->setToolTip(companyName);
    trayIcon->setContextMenu(trayMenu);
    trayIcon->show();
    connect(trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

void DMainWidget::on_pushButton_Close_clicked()
{
    QSettings settings(userIniPath, QSettings::IniFormat);
    // Read from disk on every click, so a change made in the settings dialog applies at once; a
    // missing key means quit.
    if (settings.value(QStringLiteral("CloseToTray/isCloseToTray"), false).toBool()) {
        // Without a tray icon a hidden window could not be brought back: minimise
        // instead, also when the tray host has gone away since.
        if (trayIcon && trayAvailable())
            hide();
        else
            showMinimized();
        return;
    }
    qDebug().noquote() << "------------------------- *** App Exit (Normal) *** ------------------------------ \n";
    close();
    if (endProcess)
        endProcess(0);
}

void DMainWidget::setMaxButtonLook(bool maximised)
{
    // The maximised look shows the restore images; hover and pressed share the selected image.
    const QString def = maximised ? QStringLiteral("intoMaxWindowDef.png") : QStringLiteral("maxWindowDef.png");
    const QString sel = maximised ? QStringLiteral("intoMaxWindowSel.png") : QStringLiteral("maxWindowSel.png");
    ui->pushButton_Max->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/mainpage/%1);}"
                                                     "QPushButton:hover{border-image: url(:/images/mainpage/%2);}"
                                                     "QPushButton:pressed{border-image: url(:/images/mainpage/%2);}")
                                          .arg(def, sel));
}

void DMainWidget::on_pushButton_Max_clicked()
{
    // Full screen counts as maximised, and both return to normal; the cursor is reset in case an
    // edge cursor is still set.
    if (isMaximized() || isFullScreen()) {
        setMaxButtonLook(false);
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        setMaxButtonLook(true);
        showMaximized();
    }
}

void DMainWidget::on_pushButton_Min_clicked() { showMinimized(); }

void DMainWidget::on_pushButton_Setting_clicked()
{
    showDimmingWidget();
    // A new dialog on each click, parented to the window; its signals reach the theme, language,
    // update and firmware slots, and its destruction ends the dimming.
    auto *dia = new DSettingsDia(this);
    connect(dia, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dia, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dia, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dia, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dia, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    dimWhileAlive(dia);
    placeCentred(dia);
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    // Reached from the quit paths through close(); the light work is stopped before the window
    // goes.
    if (devicePage)
        devicePage->stopLightDealIfRunning();
    if (trayIcon)
        trayIcon->hide();
    // Always accepted: close-to-tray is decided by the close button before close() is called.
    event->accept();
}

// --- theme and language ---------------------------------------------------------------------------

void DMainWidget::onChangAppTheme(int themeIndex)
{
    DDataManager *dm = DDataManager::instance();
    // Colours come from the data manager as they are now; the index only picks image names. The
    // font setting is reread from the defaults before the font is taken.
    const themeColorSet colors = dm->getThemeColorSet();
    {
        QSettings defaults(QString::fromLatin1(kDefaultIni), QSettings::IniFormat);
        defaults.setIniCodec("UTF_8");
        dm->setUseFontStatus(defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    }
    QFont font = dm->getFont(0);
    font.setPointSize(16);
    ui->label_AppName->setFont(font);
    ui->label_AppName->setStyleSheet(
        QStringLiteral("QLabel#label_AppName{color: %1;}").arg(themeColorSet::css(colors.TextCheckedColor)));

    const QString name = themeName(themeIndex);
    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(name));

    // With background images the title and main frames take per-theme files from the data folder,
    // and the border, name labels and their fonts keep their earlier style.
    if (dm->isBgImageUsing()) {
        const QString dir = DAppPaths::dataPath(QStringLiteral("images"));
        const QString title = dir + QStringLiteral("/bgImageTitle_%1.png").arg(name);
        const QString main = dir + QStringLiteral("/bgImageMain_%1.png").arg(name);
        ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{border-image:url(%1);}").arg(title));
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{border-image:url(%1);}").arg(main));
    } else {
        ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{ background-color: %1;}")
                                           .arg(themeColorSet::css(colors.MainWidgetTitleColorStart)));
        ui->frame_Bg->setStyleSheet(
            QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid %1;background:transparent;}")
                .arg(themeColorSet::css(colors.MainWidgetBorderColor)));
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{ border: none; border-top: 3px solid %1; }")
                                          .arg(themeColorSet::css(colors.MainWidgetBorderColor)));
        ui->label_ProductName->setStyleSheet(QStringLiteral("QLabel#label_ProductName{\t\tcolor: %1;\t\t}")
                                                 .arg(themeColorSet::css(colors.TextCheckedColor)));
        ui->label_DeviceName->setStyleSheet(QStringLiteral("QLabel#label_DeviceName{\t\tcolor: %1;\t\t}")
                                                .arg(themeColorSet::css(colors.TextDefaultColor)));
        QFont nameFont = dm->getFont(0);
        nameFont.setPointSize(14);
        ui->label_ProductName->setFont(nameFont);
        ui->label_DeviceName->setFont(nameFont);
    }
    if (devicePage)
        devicePage->updateThemeStyle();
    update();
}

void DMainWidget::omUpdataAllUI()
{
    // retranslateUi resets the texts from the form, so the texts set at run time are set again
    // after it.
    ui->retranslateUi(this);
    setWindowTitle(companyName);
    ui->label_AppName->setText(companyName);
    ui->label_ProductName->setText(productName);
    ui->label_DeviceName->setText(likeName);
    actionMinimize->setText(QObject::tr("Minimize(&N)"));
    actionMaximize->setText(QObject::tr("Maximize(&X)"));
    actionRestore->setText(QObject::tr("Revert(&R)"));
    actionQuit->setText(QObject::tr("Quit(&Q)"));
    if (devicePage)
        devicePage->retranslatePage();
}

// --- frame -----------------------------------------------------------------------------------

ResizeRegion DMainWidget::hitTest(const QPoint &tl, const QPoint &br, int x, int y)
{
    // Each side is a band kEdge pixels wide inside the window's global rectangle, both ends
    // inclusive.
    const bool left = tl.x() <= x && x <= tl.x() + kEdge;
    const bool right = br.x() - kEdge <= x && x <= br.x();
    const bool top = tl.y() <= y && y <= tl.y() + kEdge;
    const bool bottom = br.y() - kEdge <= y && y <= br.y();
    // Corners are tested before sides, so a point inside both bands picks the corner, e.g. within
    // kEdge of the left and top edges gives LEFTTOP.
    if (left && top)
        return LEFTTOP;
    if (right && bottom)
        return RIGHTBOTTOM;
    if (left && bottom)
        return LEFTBOTTOM;
    if (right && top)
        return RIGHTTOP;
    if (left)
        return LEFT;
    if (right)
        return RIGHT;
    if (top)
        return UP;
    if (bottom)
        return DOWN;
    return NONE;
}

Qt::CursorShape DMainWidget::cursorFor(ResizeRegion region)
{
    switch (region) {
    case LEFTTOP:
    case RIGHTBOTTOM: return Qt::SizeFDiagCursor;
    case LEFTBOTTOM:
    case RIGHTTOP: return Qt::SizeBDiagCursor;
    case LEFT:
    case RIGHT: return Qt::SizeHorCursor;
    case UP:
    case DOWN: return Qt::SizeVerCursor;
    default: return Qt::ArrowCursor;
    }
}

QString DMainWidget::regionName(ResizeRegion region)
{
    static const char *const names[] = {"UP",      "DOWN",       "LEFT",        "RIGHT",   "LEFTTOP",
                                        "LEFTBOTTOM", "RIGHTBOTTOM", "RIGHTTOP", "NONE"};
    // The index is clamped to 0..8, so any value outside reads as the first or last name.
    return QString::fromLatin1(names[qBound(0, int(region), 8)]);
}

void DMainWidget::updateResizeCursor(int globalX, int globalY)
{
    // While the left button is held the cursor keeps the shape chosen before the press.
    if (leftButtonDown)
        return;
    const QPoint tl = mapToGlobal(rect().topLeft());
    const QPoint br = mapToGlobal(rect().bottomRight());
    setCursor(cursorFor(hitTest(tl, br, globalX, globalY)));
}

void DMainWidget::updateResizeRegion(const QPoint &globalPos)
{
    const QPoint tl = mapToGlobal(rect().topLeft());
    const QPoint br = mapToGlobal(rect().bottomRight());
    resizeRegion = hitTest(tl, br, globalPos.x(), globalPos.y());
    setCursor(cursorFor(resizeRegion));
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    dragging = false;
    if (event->button() == Qt::LeftButton) {
        leftButtonDown = true;
        // Dragging starts only inside frame_4. dragOffset keeps the grab point, so the window
        // follows without jumping, e.g. grabbed 30 px right of its left edge it stays 30 px left
        // of the pointer.
        if (ui->frame_4->geometry().contains(event->pos())) {
            dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            dragging = true;
        }
    } else if (event->button() == Qt::RightButton) {
        // Nothing, and not passed on.
    } else {
        QWidget::mousePressEvent(event);
    }
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint g = event->globalPos();
    const QPoint tl = mapToGlobal(rect().topLeft());
    const QPoint br = mapToGlobal(rect().bottomRight());
    // Three cases: without a button the region under the pointer is tracked; a drag moves the
    // window unless it is maximised or full screen, which also rules out resizing; otherwise the
    // region chosen before the press is resized.
    if (!leftButtonDown) {
        updateResizeRegion(g);
    } else if (dragging || isMaximized() || isFullScreen()) {
        if (dragging && !isMaximized() && !isFullScreen()) {
            move(g - dragOffset);
            event->accept();
        }
    } else {
        QRect r(tl, br);
        // Left and top edges move only while the remaining width or height exceeds the minimum,
        // else they stay put. E.g. right edge at 1000 and minimum width 800: the pointer at 150
        // gives width 850 and moves the edge, at 250 it stays.
        auto xRule = [&] { r.setLeft(br.x() - g.x() > minimumWidth() ? g.x() : tl.x()); };
        auto yRule = [&] { r.setTop(br.y() - g.y() > minimumHeight() ? g.y() : tl.y()); };
        switch (resizeRegion) {
        case UP: yRule(); break;
        case DOWN: r.setHeight(g.y() - tl.y()); break;
        case LEFT: xRule(); break;
        case RIGHT: r.setWidth(g.x() - tl.x()); break;
        case LEFTTOP: xRule(); yRule(); break;
        case LEFTBOTTOM: r.setHeight(g.y() - tl.y()); xRule(); break;
        case RIGHTBOTTOM: r.setWidth(g.x() - tl.x()); r.setHeight(g.y() - tl.y()); break;
        case RIGHTTOP: r.setWidth(g.x() - tl.x()); yRule(); break;
        case NONE: break;
        }
        setGeometry(r);
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    leftButtonDown = false;
    dragging = false;
    // A resize ends here; the region is reset so the next move evaluates the edges again.
    if (resizeRegion != NONE) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        resizeRegion = NONE;
    }
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && watched == ui->frame_Main)
        setCursor(Qt::ArrowCursor);
    // Closed to the tray or minimised, nobody sees the light preview: it sleeps.
    const QEvent::Type type = event->type();
    // isVisible and isMinimized are read after the change has happened, so the preview follows the
    // new state.
    if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange) && watched == this
        && devicePage)
        devicePage->lightDeal()->setPreviewShown(isVisible() && !isMinimized());
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutFloatingWidgets();
    // The dimming layers cover the whole window whatever its size.
    for (QWidget *layer : {dimmingWidget.data(), getFirmwareOverlay()})
        if (layer)
            layer->setGeometry(rect());
}

void DMainWidget::layoutFloatingWidgets()
{
    const int w = contentsRect().width();
    // The logo sits 180 px in from the right at y 70, e.g. a 1200 px wide window puts it at x
    // 1020.
    logoLabel->setGeometry(w - 180, 70, 160, 30);
    update();
}

void DMainWidget::paintEvent(QPaintEvent *event)
{
    const themeColorSet colors = DDataManager::instance()->getThemeColorSet();
    const QColor leftBg = themeColorSet::colour(colors.DeviceLeftBgColor);
    const QColor rightBg = themeColorSet::colour(colors.DeviceRightBgColor);
    const QColor bottomBg = themeColorSet::colour(colors.DeviceRightBottomBgColor);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    // Painted in order, each over the last: a 231 px left column under the 45 px title, the right
    // area, then the bottom 330 px across the width. The last fill repaints the bottom left either
    // as a 20 px strip when the company strip shows or as 228 px otherwise.
    p.fillRect(QRect(0, 45, 231, h), leftBg);
    p.fillRect(QRect(231, 45, w, h), rightBg);
    p.fillRect(QRect(0, h - 330, w, 330), bottomBg);
    if (showCompanyStrip)
        p.fillRect(QRect(0, h - 330, 20, 295), rightBg);
    else
        p.fillRect(QRect(0, h - 330, 228, 330), rightBg);
    p.end();
    QWidget::paintEvent(event);
}
