#pragma once
// The application's one top-level window: a frameless frame around the device
// page. It starts the device SDK, follows device arrivals and removals, lays
// the editors and dialogs over itself behind a dimming layer, lives in the
// tray, and restyles and re-translates itself on request of the settings dialog.
#include "DMainWidgetUpdates.h"
#include "upgrade/DFirmwareUpgrader.h"

#include <velkansdk/VelkanHid.h>

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class DMainWidget;
}

class DAppUpdateCheck;
class DDevicePage;
class DUpdateAppInfromDia;
class DUpdateFirmwareDia;
class FTPManagerV2;
class DMacroPage;
class DSeniorKeysPage;
class DSettingsDia;
class DSnapTapPage;
class DeviceChangeNotifier;
class QAction;
class QLabel;
class QMenu;
class QSettings;

// Change codes handed to the device page with a device path.
namespace HidConnectChange {
enum : int { Into = 11, Remove = 12 };
}

// The edge or corner of the window under the pointer.
enum ResizeRegion : int {
    UP = 0,
    DOWN = 1,
    LEFT = 2,
    RIGHT = 3,
    LEFTTOP = 4,
    LEFTBOTTOM = 5,
    RIGHTBOTTOM = 6,
    RIGHTTOP = 7,
    NONE = 8,
};

class DMainWidget : public QWidget
{
    Q_OBJECT
    friend class DMainWidgetUpdates; // opens its dialogs through the window's dimming and placing

public:
    static constexpr int kMinimumWidth = 1460;
    static constexpr int kMinimumHeight = 820;
    static constexpr int kEdge = 4;          // pixels of an edge that resize
    static constexpr int kDeviceChangeWaitMs = 300;
    static constexpr int kBootloaderDelayMs = 600;

    // Chip-vendor entry points (their use belongs to the firmware upgrade).
    using JL_loadUfwDataFn = DFirmwareUpgrader::JL_loadUfwDataFn;
    using JL_getUfwCrcFn = DFirmwareUpgrader::JL_getUfwCrcFn;
    using JL_getUfwPidVidFn = DFirmwareUpgrader::JL_getUfwPidVidFn;
    using JL_upgradeDeviceFn = DFirmwareUpgrader::JL_upgradeDeviceFn;
    using JL_queryDevicePidVidFn = DFirmwareUpgrader::JL_queryDevicePidVidFn;
    static constexpr int kFirmwareDialogDelayMs = 1000;

    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // The process's main window (set by the constructor, cleared by the destructor).
    static DMainWidget *instance();

    // Replaces QSystemTrayIcon::isSystemTrayAvailable() for windows built
    // afterwards (tests); an empty function restores the real test.
    static void setTrayAvailableOverride(std::function<bool()> available);
    // The library the firmware upgrade loads (default "jl_firmware_upgrade").
    static void setChipVendorLibraryName(const QString &name);

    // How the process ends from the close button and the tray's quit; tests replace it.
    std::function<void(int exitCode)> endProcess;

    // --- frame (called for every mouse move of the process) ------------------------
    void updateResizeCursor(int globalX, int globalY);
    void updateResizeRegion(const QPoint &globalPos);
    // Region of a point for a window whose corners are tl and br (global, inclusive).
    static ResizeRegion hitTest(const QPoint &tl, const QPoint &br, int x, int y);
    static Qt::CursorShape cursorFor(ResizeRegion region);
    static QString regionName(ResizeRegion region);
    // Top-left that centres a window of this size (screens: geometries, primary first).
    static QPoint centredPosition(const QList<QRect> &screens, const QRect &primary, const QSize &window);
    void layoutFloatingWidgets();

    // --- device changes -------------------------------------------------------------
    // What arrives in place of WM_DEVICECHANGE: an arrival or removal with its path.
    void handleDeviceArrival(const QString &hidPath);
    void handleDeviceRemoval(const QString &hidPath);
    // Index of the first supported-list entry whose ids both occur in the path, or -1.
    int matchSupportedDevice(const QString &hidPath) const;
    // True when the path holds one of the bootloader (vendor, product) pairs.
    static bool isBootloaderPath(const QString &hidPath);
    void setSupportDeviceList(const QList<supportDeviceInfo> &list) { supportDeviceList = list; }
    QList<supportDeviceInfo> supportedDevices() const { return supportDeviceList; }

    // --- firmware upgrade --------------------------------------------------------------
    // Starts a check of the connected keyboards on a worker (false when one runs);
    // the dialog opens at once (dealType 1) or 1000 ms after it ends (dealType 0).
    bool checkUpgradeFirmware(int dealType);
    DFirmwareUpgrader *firmwareUpgrader() const { return m_updates->firmwareUpgrader(); }
    DUpdateFirmwareDia *getFirmwareDialog() const { return m_updates->getFirmwareDialog(); }
    QWidget *getFirmwareOverlay() const { return m_updates->getFirmwareOverlay(); }
    QList<hidStructInfoAll> getNeedUpdateHidList() const { return m_updates->getNeedUpdateHidList(); }
    bool chipVendorLibraryLoaded() const { return m_updates->chipVendorLibraryLoaded(); }
    int firmwareUpgradeEntries() const { return m_updates->firmwareUpgradeEntries(); }
    // Timed firmware checks run after the application check (ontheHidIntoFirmwareUpgradeWait).
    int timedFirmwareChecks() const { return m_updates->timedFirmwareChecks(); }

    // --- application update -----------------------------------------------------------
    static constexpr int kFirmwareCheckDelayMs = 2000;
    FTPManagerV2 *getFtpClient() const { return m_updates->getFtpClient(); }
    DAppUpdateCheck *appUpdateCheck() const { return m_updates->appUpdateCheck(); }
    DUpdateAppInfromDia *getUpdateDialog() const { return m_updates->getUpdateDialog(); }
    QString getServerAppVersion() const { return m_updates->getServerAppVersion(); }

    // --- state, for the application and for tests ----------------------------------------
    Ui::DMainWidget *form() const { return ui; }
    DDevicePage *getDevicePage() const { return devicePage; }
    QWidget *getDimmingWidget() const { return dimmingWidget; }
    QSystemTrayIcon *getTrayIcon() const { return trayIcon; }
    QMenu *getTrayMenu() const { return trayMenu; }
    QLabel *getLogoLabel() const { return logoLabel; }
    DMacroPage *getMacroPage() const;
    DSeniorKeysPage *getSeniorKeysPage() const;
    DSnapTapPage *getSnapTapPage() const;
    bool isDeviceEditorOpen() const { return deviceEditorOpen; }
    ResizeRegion currentResizeRegion() const { return resizeRegion; }
    QString getCompanyName() const { return companyName; }
    QString getUserIniPath() const { return userIniPath; }
    const char *getMacroXmlPath() const { return macroXmlPath; }
    const char *getSeniorKeyXmlPath() const { return seniorKeyXmlPath; }
    DeviceChangeNotifier *deviceNotifier() const { return m_notifier; }

    // Build identities and model of the title rules (constants of this build).
    static const char *const kHideNamesIdentity1;
    static const char *const kHideNamesIdentity2;
    static const char *const kLogoIdentity;
    static const char *const kLogoLikeName;

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);

public slots:
    void onMinApp();
    void onQuitApp();
    void onShowMacroPage();
    void onMacroPageClose();
    void onShowSeniorKeysPage();
    void onSeniorKeysPageClose();
    void onShowSnapTapPage();
    void onSnapTapPageClose();
    void onQmrxDataSaveToDevice();
    void onTheKeyboardDownloadingStatusBack_QMRX(int statusNum);
    void onReturnHidLikeName(QString productName, QString likeName);
    void onIntoOrRemoveHidOver();
    void onSettingsWindowClose();
    void onRemoveCurrentOpenHid();
    void omUpdataAllUI();
    void onChangAppTheme(int themeIndex);
    void onHaveCheckUpgradeFirmwareNUC();
    void ontheHidIntoFirmwareUpgradeWait();
    void onUpdateApp();
    void onFirmwareUpgradeCheck();
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void ontheHidIntoFirmwareUpgrade();
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle);
    void onHidUpgradeProgress(int total, int done);
    void onUpgradeSucceeded();
    void onUpgradeFailed();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();

private slots:
    // A tray host appeared or went away on the display.
    void onSystemTrayChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initDeviceSdk();
    void createDevicePage();
    void createTrayMenu();
    void createTrayIcon();
    void installTrayIcon();
    static bool trayAvailable();
    void registerDeviceNotifications();
    void showDimmingWidget();
    void removeDimmingWidget();
    void dimWhileAlive(QWidget *dialog);
    void placeCentred(QWidget *dialog);
    void setMaxButtonLook(bool maximised);

    Ui::DMainWidget *ui;
    QLabel *logoLabel = nullptr;
    QList<supportDeviceInfo> supportDeviceList;
    QPoint dragOffset;
    bool dragging = false;
    bool leftButtonDown = false;
    ResizeRegion resizeRegion = NONE;
    QSystemTrayIcon *trayIcon = nullptr;
    QMenu *trayMenu = nullptr;
    QAction *actionMinimize = nullptr;
    QAction *actionMaximize = nullptr;
    QAction *actionRestore = nullptr;
    QAction *actionQuit = nullptr;
    DDevicePage *devicePage = nullptr;
    QPointer<DMacroPage> macroPage;
    QPointer<QWidget> dimmingWidget;
    QList<QObject *> m_dimmedDialogs; // the dialogs the dimming layer stands behind
    QString companyName = QStringLiteral("CompanyName");
    bool deviceEditorOpen = false;
    QPointer<DSeniorKeysPage> seniorKeysPage;
    QPointer<DSnapTapPage> snapTapPage;
    char macroXmlPath[256] = {};
    char seniorKeyXmlPath[256] = {};
    QString userIniPath;
    QSettings *userSettings = nullptr;
    QString productName = QStringLiteral("HID");
    QString likeName = QStringLiteral("RGB");
    bool showCompanyStrip = false;

    DeviceChangeNotifier *m_notifier = nullptr;
    // Firmware and application update checks and their dialogs.
    std::unique_ptr<DMainWidgetUpdates> m_updates;
};
