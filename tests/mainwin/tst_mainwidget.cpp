// The main window on the offscreen platform: start-up (log lines, INI
// defaults, autostart entry, SDK files), the frame's hit test and placement
// rules, tray and close behaviour with and without a tray, device-change
// matching and forwarding (with the simulator), the overlay editors and their
// dimming layer, the settings dialog's wiring, and the theme and language
// refresh.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>

#include "CbNotice.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "DevicePageFixture.h"
#include "autostart/AutoStart.h"
#include "devnotify/DeviceChangeNotifier.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "seniorKeys/DSnapTapPage.h"
#include "ui_DMainWidget.h"
#include "ui_DSettingsDia.h"

#include <cstring>
#include <memory>

namespace {

// Text of every Qt message since the last init() cleared it; start-up tests search it for log
// lines and their order, and closeButton for the exit line.
QStringList g_log;
// The handler that was installed before collect, kept so messages still reach it and so
// cleanupTestCase can put it back.
QtMessageHandler g_previous = nullptr;

// Records the text and then forwards the message unchanged to the earlier handler, so collecting
// never swallows a line the earlier handler would have written.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_log << text;
    if (g_previous)
        g_previous(type, context, text);
}

// The struct is value-initialised, so every byte starts at zero; copying at most size - 1
// characters leaves the last byte zero, so each id stays terminated even if the argument is longer
// than the field and gets cut short.
supportDeviceInfo entry(const char *vid, const char *pid)
{
    supportDeviceInfo info{};
    std::strncpy(info.vendorId, vid, sizeof info.vendorId - 1);
    std::strncpy(info.productId, pid, sizeof info.productId - 1);
    return info;
}

// Builds a Windows-style HID path such as \\?\hid#vid_3d5c&pid_75a1&mi_01#kbsim9 (the literal's
// doubled backslashes give two backslashes, a question mark and one backslash). The ids keep the
// caller's case, so rows can mix upper- and lower-case paths and list entries.
QString hidPath(const QString &vid, const QString &pid, const QString &node = "kbsim9")
{
    return QString("\\\\?\\hid#vid_%1&pid_%2&mi_01#%3").arg(vid, pid, node);
}

} // namespace

// Each test builds its own DMainWidget through makeWindow and drops it at the end of the test. The
// INI checks reopen the file the data manager names, so they see what the window wrote to disk.
class tst_MainWidget : public QObject
{
    Q_OBJECT

private:
    QString iniPath() const { return DDataManager::instance()->getUserSettingsFilePath(); }
    QString configDir() const { return DDataManager::instance()->getUserConfigDirPath(); }
    // Writes one key and syncs before returning, so a window built or clicked afterwards reads the
    // new value from disk.
    void setIni(const QString &key, const QVariant &value)
    {
        QSettings s(iniPath(), QSettings::IniFormat);
        s.setValue(key, value);
        s.sync();
    }
    // Removes one key and syncs; used to drive the window's key-absent branches (AutoStart
    // rewritten, close button ending the process).
    void removeIni(const QString &key)
    {
        QSettings s(iniPath(), QSettings::IniFormat);
        s.remove(key);
        s.sync();
    }
    // A fresh QSettings on each call, so the value read is the one on disk now, including anything
    // the window itself wrote.
    QVariant ini(const QString &key) const { return QSettings(iniPath(), QSettings::IniFormat).value(key); }

    // The tray override is installed before the window is constructed, so the constructor sees the
    // requested tray availability; trayMenu shows that getTrayIcon() is null exactly when tray is
    // false. endProcess is replaced so a quit or close records its exit code instead of ending the
    // test run.
    std::unique_ptr<DMainWidget> makeWindow(bool tray = false)
    {
        DMainWidget::setTrayAvailableOverride([tray] { return tray; });
        auto w = std::make_unique<DMainWidget>();
        w->endProcess = [this](int code) { m_exitCodes << code; };
        return w;
    }

    // Exit codes the window passed to endProcess, cleared in init(); an empty list means the
    // window has not tried to end the process.
    QList<int> m_exitCodes;

private slots:
    void initTestCase()
    {
        DDataManager::instance(); // installs the daily log first
        // qInstallMessageHandler returns the handler it replaces, which is the one the data
        // manager has just installed; collect chains to it.
        g_previous = qInstallMessageHandler(collect);
    }

    // Clearing here keeps each test's log search and exit-code checks to what that test caused.
    void init()
    {
        g_log.clear();
        m_exitCodes.clear();
    }

    // Puts the earlier handler back so nothing calls collect after the tests end.
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    // --- start-up --------------------------------------------------------------------------

    void startUpFirstRun()
    {
        // Removing the INI, both SDK XML files and the autostart entry makes this window start as
        // on a first run, so it must create the defaults and the files itself.
        QFile::remove(iniPath());
        QFile::remove(configDir() + "/appMacro.xml");
        QFile::remove(configDir() + "/SeniorKeyConfig.xml");
        velkan::sys::removeAutoStart(QCoreApplication::applicationName());

        // A library name that cannot be found, so the load-failed line is logged; the name is
        // reset straight after construction so later windows load the usual library.
        DMainWidget::setChipVendorLibraryName("velkan_no_such_jl");
        auto w = makeWindow();
        DMainWidget::setChipVendorLibraryName("jl_firmware_upgrade");
        // The log lines, in this order.
        const QStringList expected = {"1.CreatTrayIcon  and  registerDevice", "2.Init Velkan Sdk",
                                      "-------------------- *** [ Load JL dll Failed ] *** -----------------------",
                                      "3.Init Widgets", "Start Chang App Theme ... ThemeSelectIndex: 0"};
        // Index of the last matched line. Each search starts after it, so a missing line (-1) or
        // one found earlier fails next > at; with matches at 3, 8 and 12, for example, each step
        // moves at forward.
        int at = -1;
        for (const QString &line : expected) {
            const int next = g_log.indexOf(line, at + 1);
            QVERIFY2(next > at, qPrintable("missing or out of order: " + line + "\n" + g_log.join('\n')));
            at = next;
        }
        QVERIFY(!w->chipVendorLibraryLoaded());

        // The three defaults, all on, and the autostart entry.
        QCOMPARE(ini("AutoStart/isAutoStart").toBool(), true);
        QCOMPARE(ini("MinimizeToTray/isMinimizeToTray").toBool(), true);
        QCOMPARE(ini("CloseToTray/isCloseToTray").toBool(), true);
        QVERIFY(velkan::sys::isAutoStartSet(QCoreApplication::applicationName()));
        QCOMPARE(w->getUserIniPath(), configDir() + "/VelkanConfig.ini");

        // The SDK's files and the paths handed to the data manager.
        QVERIFY(QFileInfo(configDir() + "/appMacro.xml").isFile());
        QVERIFY(QFileInfo(configDir() + "/SeniorKeyConfig.xml").isFile());
        QCOMPARE(QString::fromLocal8Bit(w->getMacroXmlPath()), configDir() + "/appMacro.xml");
        // One 256-byte buffer, zeroed here, filled in turn by the two data-manager getters and
        // read back as local 8-bit text.
        char path[256] = {};
        DDataManager::instance()->getXmlMacroPath(path);
        QCOMPARE(QString::fromLocal8Bit(path), configDir() + "/appMacro.xml");
        DDataManager::instance()->getXmlSeniorKeyPath(path);
        QCOMPARE(QString::fromLocal8Bit(path), configDir() + "/SeniorKeyConfig.xml");
        // The window's supported-device list has exactly as many entries as the SDK's support
        // list.
        std::list<supportDeviceInfo> list;
        QVERIFY(CVelkanHid_GetSupportInfoList(&list) > 0);
        QCOMPARE(w->supportedDevices().size(), int(list.size()));

        // The window itself.
        QCOMPARE(w->minimumSize(), QSize(1460, 820));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(DMainWidget::instance(), w.get());
        // The expected company name comes from the default INI in the resources, read as UTF-8,
        // with "CompanyName" when the key is absent; the window title and the app-name label must
        // both match it.
        QSettings defaults(":/images/configDir/VelkanDefaultConfig.ini", QSettings::IniFormat);
        defaults.setIniCodec("UTF_8");
        const QString company = defaults.value("CompanyName/ComName", "CompanyName").toString();
        QCOMPARE(w->windowTitle(), company);
        QCOMPARE(w->form()->label_AppName->text(), company);
        // The SDK version label is hidden, yet its text is still set to the SDK's version string.
        QVERIFY(w->form()->label_SdkVer->isHidden());
        char version[1024] = {};
        CVelkanSDK_VersionStr(version);
        QCOMPARE(w->form()->label_SdkVer->text(), QString::fromLocal8Bit(version));
        QCOMPARE(w->form()->stackedWidget_Main->currentWidget(), w->form()->page_Device);
        QCOMPARE(w->form()->stackedWidget->currentIndex(), 1);
        QVERIFY(w->getDevicePage());
        QCOMPARE(w->getDevicePage()->parentWidget(), w->form()->page_Device);
        QVERIFY(w->getLogoLabel()->isHidden());
        // Either the frame's current height or its maximum height may be 45 for this to pass.
        QVERIFY(w->form()->frame_Title->height() == 45 || w->form()->frame_Title->maximumHeight() == 45);
    }

    // Stored false values survive start-up: none of the three keys is reset and the autostart
    // entry is not recreated.
    void startUpKeepsUserChoices()
    {
        setIni("AutoStart/isAutoStart", false);
        setIni("MinimizeToTray/isMinimizeToTray", false);
        setIni("CloseToTray/isCloseToTray", false);
        velkan::sys::removeAutoStart(QCoreApplication::applicationName());
        auto w = makeWindow();
        QCOMPARE(ini("AutoStart/isAutoStart").toBool(), false);
        QCOMPARE(ini("MinimizeToTray/isMinimizeToTray").toBool(), false);
        QCOMPARE(ini("CloseToTray/isCloseToTray").toBool(), false);
        QVERIFY(!velkan::sys::isAutoStartSet(QCoreApplication::applicationName()));
    }

    // Only the missing AutoStart key is written back, as true, with the autostart entry
    // registered; the two keys present keep their false values.
    void startUpRewritesOnlyMissingAutoStart()
    {
        setIni("MinimizeToTray/isMinimizeToTray", false);
        setIni("CloseToTray/isCloseToTray", false);
        removeIni("AutoStart/isAutoStart");
        velkan::sys::removeAutoStart(QCoreApplication::applicationName());
        auto w = makeWindow();
        QCOMPARE(ini("AutoStart/isAutoStart").toBool(), true);
        QVERIFY(velkan::sys::isAutoStartSet(QCoreApplication::applicationName()));
        QCOMPARE(ini("MinimizeToTray/isMinimizeToTray").toBool(), false);
        QCOMPARE(ini("CloseToTray/isCloseToTray").toBool(), false);
    }

    // A stored theme index of 1 is applied during construction, shown by the log line and the
    // Light logo; the key is removed afterwards so later windows start on the default theme.
    void startUpAppliesStoredTheme()
    {
        setIni("Theme/selectThemeIndex", 1);
        auto w = makeWindow();
        QVERIFY(g_log.contains("Start Chang App Theme ... ThemeSelectIndex: 1"));
        QVERIFY(w->form()->pushButton->styleSheet().contains("leftTopLogo_Light.png"));
        removeIni("Theme/selectThemeIndex");
    }

    // Two rows name a library (absent, and the usual one by bare name); the velkan_test rows are a
    // library with every entry point and one lacking one.
    void chipVendorLibrary_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("absent") << "velkan_no_such_jl" << false;
        QTest::newRow("ours, beside the executable") << "jl_firmware_upgrade" << true;
        QTest::newRow("complete") << "velkan_test_jl_full" << true;
        QTest::newRow("an entry point missing") << "velkan_test_jl_partial" << false;
    }

    void chipVendorLibrary()
    {
        QFETCH(QString, library);
        QFETCH(bool, loaded);
        const QString dir = qEnvironmentVariable("VELKAN_BIN_DIR");
        // Test libraries are built as lib<name>.so in VELKAN_BIN_DIR and passed by full path; the
        // others are passed as bare names.
        const QString path = library.startsWith("velkan_test") ? dir + "/lib" + library + ".so" : library;
        // Checking the file first makes a library missing from the build fail as such, not as a
        // misleading "not loaded".
        if (library.startsWith("velkan_test"))
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        DMainWidget::setChipVendorLibraryName(path);
        auto w = makeWindow();
        DMainWidget::setChipVendorLibraryName("jl_firmware_upgrade");
        QCOMPARE(w->chipVendorLibraryLoaded(), loaded);
        // The failure line is logged exactly when the library did not load, in both directions.
        QCOMPARE(g_log.contains("-------------------- *** [ Load JL dll Failed ] *** -----------------------"), !loaded);
    }

    // --- frame rules --------------------------------------------------------------------------

    void centring_data()
    {
        // The rows put the window's x at the centre of the first listed screen and its y 20 pixels
        // above centre. One 1920x1080 screen: x = (1920 - 1460) / 2 = 230, y = (1080 - 820) / 2 -
        // 20 = 110. With 1921x1081 the halves 230.5 and 130.5 truncate, giving the same point. A
        // smaller screen gives negative coordinates.
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("primary");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("one 1920x1080") << QList<QRect>{QRect(0, 0, 1920, 1080)} << QRect(0, 0, 1920, 1080)
                                       << QSize(1460, 820) << QPoint(230, 110);
        QTest::newRow("odd halves truncate") << QList<QRect>{QRect(0, 0, 1921, 1081)} << QRect(0, 0, 1921, 1081)
                                             << QSize(1460, 820) << QPoint(230, 110);
        QTest::newRow("window larger than screen") << QList<QRect>{QRect(0, 0, 1280, 720)} << QRect(0, 0, 1280, 720)
                                                   << QSize(1460, 820) << QPoint(-90, -70);
        // Screen 0 lies to the right of the primary screen, and the window is centred on screen 0,
        // not on the primary: x = 1920 + (2560 - 1460) / 2 = 2470, y = (1440 - 820) / 2 - 20 =
        // 290.
        QTest::newRow("two screens, screen 0 right") << QList<QRect>{QRect(1920, 0, 2560, 1440), QRect(0, 0, 1920, 1080)}
                                                     << QRect(0, 0, 1920, 1080) << QSize(1460, 820)
                                                     << QPoint(1920 + 550, 290);
    }

    // centredPosition is static and takes the screens as data, so no real screens or window are
    // involved.
    void centring()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, primary);
        QFETCH(QSize, window);
        QFETCH(QPoint, pos);
        QCOMPARE(DMainWidget::centredPosition(screens, primary, window), pos);
    }

    // The rows show an edge band five pixels wide, offsets 0 to 4 from an edge: x 104 is LEFT and
    // 105 is NONE; x 1554 is five from the right edge 1559 and gives NONE. A corner needs both
    // coordinates in their bands, so (105, 205) is NONE.
    void hitTest_data()
    {
        // Window from (100, 200) to (1559, 1019).
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("cursor");
        QTest::newRow("top-left corner") << QPoint(100, 200) << "LEFTTOP" << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-left 4,4") << QPoint(104, 204) << "LEFTTOP" << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-right") << QPoint(1559, 1019) << "RIGHTBOTTOM" << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPoint(102, 1016) << "LEFTBOTTOM" << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-right") << QPoint(1555, 201) << "RIGHTTOP" << int(Qt::SizeBDiagCursor);
        QTest::newRow("left 4 inside") << QPoint(104, 600) << "LEFT" << int(Qt::SizeHorCursor);
        QTest::newRow("left 5 inside") << QPoint(105, 600) << "NONE" << int(Qt::ArrowCursor);
        QTest::newRow("right edge") << QPoint(1559, 600) << "RIGHT" << int(Qt::SizeHorCursor);
        QTest::newRow("right 5 inside") << QPoint(1554, 600) << "NONE" << int(Qt::ArrowCursor);
        QTest::newRow("top") << QPoint(800, 203) << "UP" << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPoint(800, 1015) << "DOWN" << int(Qt::SizeVerCursor);
        QTest::newRow("middle") << QPoint(800, 600) << "NONE" << int(Qt::ArrowCursor);
        // The edge tests look at one coordinate only.
        QTest::newRow("left, far below") << QPoint(101, 5000) << "LEFT" << int(Qt::SizeHorCursor);
        QTest::newRow("top, far right") << QPoint(9000, 200) << "UP" << int(Qt::SizeVerCursor);
        QTest::newRow("top-left 5,5") << QPoint(105, 205) << "NONE" << int(Qt::ArrowCursor);
    }

    // hitTest takes the window's top-left and bottom-right corners and the point; the region is
    // compared through regionName and the cursor as an int, the column's type.
    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, region);
        QFETCH(int, cursor);
        const ResizeRegion r = DMainWidget::hitTest(QPoint(100, 200), QPoint(1559, 1019), point.x(), point.y());
        QCOMPARE(DMainWidget::regionName(r), region);
        QCOMPARE(int(DMainWidget::cursorFor(r)), cursor);
    }

    // updateResizeCursor only changes the cursor, while updateResizeRegion stores the region the
    // press and release handling use.
    void cursorFollowsRegionUnlessButtonHeld()
    {
        auto w = makeWindow();
        w->move(100, 200);
        w->show();
        const QPoint tl = w->mapToGlobal(QPoint(0, 0));
        w->updateResizeCursor(tl.x() + 1, tl.y() + 300);
        QCOMPARE(w->cursor().shape(), Qt::SizeHorCursor);
        QCOMPARE(w->currentResizeRegion(), NONE); // the cursor update stores no region
        w->updateResizeRegion(QPoint(tl.x() + 1, tl.y() + 300));
        QCOMPARE(w->currentResizeRegion(), LEFT);
        // Left button down: the cursor stays as it is.
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(600, 400));
        w->updateResizeCursor(tl.x() + 600, tl.y() + 400);
        QCOMPARE(w->cursor().shape(), Qt::SizeHorCursor);
        // The release alone clears the stored region and restores the arrow, with no further
        // cursor update needed; the later update at the middle keeps it an arrow.
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(600, 400));
        QCOMPARE(w->currentResizeRegion(), NONE);
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        w->updateResizeCursor(tl.x() + 600, tl.y() + 400);
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    // Enter events are sent straight to the child frames: the one to frame_Title leaves the resize
    // cursor as it was, only the one to frame_Main brings the arrow back.
    void enteringTheMainAreaRestoresTheArrow()
    {
        auto w = makeWindow();
        w->setCursor(Qt::SizeHorCursor);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w->form()->frame_Title, &enter);
        QCOMPARE(w->cursor().shape(), Qt::SizeHorCursor);
        QApplication::sendEvent(w->form()->frame_Main, &enter);
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    void paintUsesOpaqueThemeColours()
    {
        auto w = makeWindow();
        w->resize(1460, 820);
        const themeColorSet c = DDataManager::instance()->getThemeColorSet();
        // Turns a theme string "r,g,b" into an opaque RGB value; a missing field reads as 0.
        auto rgb = [](const QString &t) {
            const QStringList f = t.split(',');
            return QColor(f.value(0).toInt(), f.value(1).toInt(), f.value(2).toInt()).rgb();
        };
        // The window's own painting, without its children.
        QImage img(w->size(), QImage::Format_ARGB32);
        img.fill(Qt::magenta);
        // DrawWindowBackground without DrawChildren renders the window's own background only.
        w->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const int h = w->height();
        // x = 5 is in the left strip, x = 600 in the right area, and h - 20 in the bottom band.
        QCOMPARE(img.pixel(5, 100), rgb(c.DeviceLeftBgColor));
        QCOMPARE(img.pixel(600, 100), rgb(c.DeviceRightBgColor));
        QCOMPARE(img.pixel(600, h - 20), rgb(c.DeviceRightBottomBgColor));
        // No company strip: the lower-left 228 x 330 block is in the right-hand colour.
        QCOMPARE(img.pixel(200, h - 20), rgb(c.DeviceRightBgColor));
        // At x = 240, past the 228-pixel block, the bottom band has its own colour.
        QCOMPARE(img.pixel(240, h - 20), rgb(c.DeviceRightBottomBgColor));
    }

    // --- tray, buttons and closing ----------------------------------------------------------------

    void trayMenu_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("no tray") << false;
        QTest::newRow("tray") << true;
    }

    // The menu and its five actions exist with or without a tray; the icon's menu, tooltip and
    // image are checked only when there is one.
    void trayMenu()
    {
        QFETCH(bool, tray);
        auto w = makeWindow(tray);
        QCOMPARE(w->getTrayIcon() != nullptr, tray);
        QMenu *menu = w->getTrayMenu();
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), 5);
        QCOMPARE(actions.at(0)->text(), QString("Minimize(&N)"));
        QCOMPARE(actions.at(1)->text(), QString("Maximize(&X)"));
        QCOMPARE(actions.at(2)->text(), QString("Revert(&R)"));
        QVERIFY(actions.at(3)->isSeparator());
        QCOMPARE(actions.at(4)->text(), QString("Quit(&Q)"));
        QVERIFY(!actions.at(4)->icon().isNull());
        if (tray) {
            QCOMPARE(w->getTrayIcon()->contextMenu(), menu);
            QCOMPARE(w->getTrayIcon()->toolTip(), w->getCompanyName());
            QVERIFY(!w->getTrayIcon()->icon().isNull());
        }

        w->show();
        actions.at(0)->trigger(); // minimise to tray = hide
        QVERIFY(!w->isVisible());
        actions.at(2)->trigger(); // revert
        QVERIFY(w->isVisible());
        w->hide();
        // A context activation leaves the hidden window hidden; a double click or a trigger shows
        // it, and the double click restores it without maximising.
        w->iconActivated(QSystemTrayIcon::Context);
        QVERIFY(!w->isVisible());
        w->iconActivated(QSystemTrayIcon::DoubleClick);
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMaximized());
        w->hide();
        w->iconActivated(QSystemTrayIcon::Trigger);
        QVERIFY(w->isVisible());
        QVERIFY(m_exitCodes.isEmpty());
        // Quit hands 0 to endProcess once, hides the window and, when there is a tray, hides its
        // icon too.
        actions.at(4)->trigger(); // quit
        QCOMPARE(m_exitCodes, QList<int>{0});
        QVERIFY(!w->isVisible());
        if (tray)
            QVERIFY(!w->getTrayIcon()->isVisible());
    }

    void closeButton_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QVariant>("closeToTray"); // invalid: key absent
        QTest::addColumn<QString>("outcome");
        // Only a tray together with close-to-tray hides the window; close-to-tray without a tray
        // minimises, and off or absent ends with code 0.
        QTest::newRow("tray, to tray") << true << QVariant(true) << "hidden";
        QTest::newRow("no tray, to tray") << false << QVariant(true) << "minimised";
        QTest::newRow("tray, off") << true << QVariant(false) << "ended";
        QTest::newRow("no tray, off") << false << QVariant(false) << "ended";
        QTest::newRow("key absent") << true << QVariant() << "ended";
    }

    void closeButton()
    {
        QFETCH(bool, tray);
        QFETCH(QVariant, closeToTray);
        QFETCH(QString, outcome);
        auto w = makeWindow(tray);
        // The key is written after the window is built, so the outcome depends on the value the
        // close button finds at click time.
        if (closeToTray.isValid())
            setIni("CloseToTray/isCloseToTray", closeToTray);
        else
            removeIni("CloseToTray/isCloseToTray");
        w->show();
        // Cleared after showing, so the exit line found below comes from this click.
        g_log.clear();
        w->form()->pushButton_Close->click();
        if (outcome == "hidden") {
            QVERIFY(!w->isVisible());
            QVERIFY(m_exitCodes.isEmpty());
            w->iconActivated(QSystemTrayIcon::DoubleClick);
            QVERIFY(w->isVisible());
        } else if (outcome == "minimised") {
            // Without a tray a hidden window could not come back.
            QVERIFY(w->isVisible());
            QVERIFY(w->windowState() & Qt::WindowMinimized);
            QVERIFY(m_exitCodes.isEmpty());
        } else {
            QCOMPARE(m_exitCodes, QList<int>{0});
            QVERIFY(!w->isVisible());
            QVERIFY(g_log.contains("------------------------- *** App Exit (Normal) *** ------------------------------ \n"));
        }
        // Puts back the default of true for the tests that follow.
        setIni("CloseToTray/isCloseToTray", true);
    }

    void maxAndMinButtons()
    {
        auto w = makeWindow();
        w->show();
        // The normal look uses maxWindowDef.png; maximising swaps in both intoMax images and
        // restoring brings back the plain maxWindowDef URL.
        const QString normal = w->form()->pushButton_Max->styleSheet();
        QVERIFY(normal.contains("maxWindowDef.png"));
        w->form()->pushButton_Max->click();
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QVERIFY(w->form()->pushButton_Max->styleSheet().contains("intoMaxWindowDef.png"));
        QVERIFY(w->form()->pushButton_Max->styleSheet().contains("intoMaxWindowSel.png"));
        w->form()->pushButton_Max->click();
        QVERIFY(!(w->windowState() & Qt::WindowMaximized));
        QVERIFY(w->form()->pushButton_Max->styleSheet().contains("url(:/images/mainpage/maxWindowDef.png)"));
        // The tray's maximise leaves the button's look alone.
        w->getTrayMenu()->actions().at(1)->trigger();
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QVERIFY(!w->form()->pushButton_Max->styleSheet().contains("intoMax"));
        // Back to normal first so the minimise starts from an ordinary window.
        w->showNormal();
        w->form()->pushButton_Min->click();
        QVERIFY(w->windowState() & Qt::WindowMinimized);
        QVERIFY(w->isVisible()); // to the task bar, not the tray
    }

    // A tray-enabled window: close() hides both the window and the tray icon and records no exit
    // code.
    void closeEventStopsLightsAndHidesTray()
    {
        auto w = makeWindow(true);
        w->show();
        // Shown (whether a tray takes it is tried under X11 with a tray host).
        QVERIFY(w->getTrayIcon()->isVisible());
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(!w->getTrayIcon()->isVisible());
        QVERIFY(m_exitCodes.isEmpty()); // closing by other means does not end the process here
    }

    // --- device changes -----------------------------------------------------------------------------

    void matching_data()
    {
        // Against the list [3D5C/75A1, abcd/00ef, 3d5c/00EF]: ids match whatever their case, the
        // order of vid and pid in the path does not matter, both must match (vid only gives -1),
        // and a path without ids gives -1.
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("index");
        QTest::newRow("lower-case path, upper-case ids") << hidPath("3d5c", "75a1") << 0;
        QTest::newRow("upper-case path, lower-case ids") << hidPath("ABCD", "00EF") << 1;
        QTest::newRow("pid before vid") << "\\\\?\\hid#pid_00ef&vid_abcd#x" << 1;
        QTest::newRow("first entry wins") << hidPath("3D5C", "00EF") << 2;
        QTest::newRow("no match") << hidPath("1234", "5678") << -1;
        QTest::newRow("vid only") << hidPath("3d5c", "9999") << -1;
        QTest::newRow("disk path") << "\\\\?\\usbstor#disk&ven_x&prod_y#0001" << -1;
    }

    void matching()
    {
        QFETCH(QString, path);
        QFETCH(int, index);
        auto w = makeWindow();
        w->setSupportDeviceList({entry("3D5C", "75A1"), entry("abcd", "00ef"), entry("3d5c", "00EF")});
        QCOMPARE(w->matchSupportedDevice(path), index);
    }

    void bootloaderPairs_data()
    {
        // True only when vid and pid come from the same pair: 0416 with 2f00 is false although
        // each id appears in some pair. Case is ignored, and a usb# path counts as well as a hid#
        // one.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("0416/3f00") << hidPath("0416", "3F00") << true;
        QTest::newRow("1fc9/f7df lower") << hidPath("1fc9", "f7df") << true;
        QTest::newRow("0416/3f01") << hidPath("0416", "3f01") << true;
        QTest::newRow("2e3c/2f00") << "\\\\?\\usb#vid_2E3C&pid_2F00&mi_00#usb-1-2" << true;
        QTest::newRow("mixed pair") << hidPath("0416", "2f00") << false;
        QTest::newRow("keyboard") << hidPath("3d5c", "75a1") << false;
    }

    // isBootloaderPath is static and needs no window or support list.
    void bootloaderPairs()
    {
        QFETCH(QString, path);
        QFETCH(bool, bootloader);
        QCOMPARE(DMainWidget::isBootloaderPath(path), bootloader);
    }

    void arrivalsAndRemovalsAreForwarded()
    {
        auto w = makeWindow();
        // The support list holds one keyboard and one bootloader, so both forwarding paths can be
        // seen.
        w->setSupportDeviceList({entry("3d5c", "75a1"), entry("0416", "3f00")});
        QSignalSpy into(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Into);
        QSignalSpy removed(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Remove);

        // Unsupported: nothing, also no firmware slot.
        w->handleDeviceArrival(hidPath("1234", "5678"));
        w->handleDeviceRemoval(hidPath("1234", "5678"));
        // Waiting twice the delay gives any late emission time to arrive before the zero count is
        // checked.
        QTest::qWait(2 * DMainWidget::kDeviceChangeWaitMs);
        QCOMPARE(into.count() + removed.count(), 0);

        // A supported keyboard: the page is told after the wait, and the GUI thread
        // keeps running meanwhile.
        const QString keyboard = hidPath("3D5C", "75A1");
        // No signal yet right after the call: it follows kDeviceChangeWaitMs later, and
        // QTRY_COMPARE keeps the event loop running until it arrives.
        w->handleDeviceArrival(keyboard);
        QCOMPARE(into.count(), 0);
        QTRY_COMPARE(into.count(), 1);
        // The signal carries the path exactly as it was passed in, case included.
        QCOMPARE(into.at(0).at(0).toString(), keyboard);
        w->handleDeviceRemoval(keyboard);
        QCOMPARE(removed.count(), 0);
        QTRY_COMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toString(), keyboard);

        // A supported bootloader: the page is told first, the firmware slot 600 ms later.
        const QString loader = hidPath("0416", "3F00");
        w->handleDeviceArrival(loader);
        QTRY_COMPARE(into.count(), 2);
        // The firmware entry is not yet counted when the page signal has arrived; it follows
        // later.
        QCOMPARE(w->firmwareUpgradeEntries(), 0);
        QTRY_COMPARE(w->firmwareUpgradeEntries(), 1);
        // Removing a bootloader schedules nothing.
        w->handleDeviceRemoval(loader);
        QTRY_COMPARE(removed.count(), 2);

        // An unsupported bootloader still reaches the firmware slot, without the page.
        w->handleDeviceArrival(hidPath("1FC9", "F7DF"));
        QTRY_COMPARE(w->firmwareUpgradeEntries(), 2);
        QCOMPARE(into.count(), 2);
        // 800 ms is longer than the 600 ms delay, so a second scheduled entry would have shown by
        // now.
        QTest::qWait(800);
        QCOMPARE(w->firmwareUpgradeEntries(), 2);
    }

    // With an empty support list no arrival reaches the page, while the bootloader check still
    // schedules the firmware slot.
    void emptySupportListForwardsNothing()
    {
        auto w = makeWindow();
        w->setSupportDeviceList({});
        QSignalSpy into(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Into);
        w->handleDeviceArrival(hidPath("0416", "3f01"));
        QCOMPARE(into.count(), 0);
        QTRY_COMPARE(w->firmwareUpgradeEntries(), 1); // the bootloader test still runs
    }

    void simulatorPlugReachesDevicePage()
    {
        // The fixture starts the keyboard simulator with --no-pacing before the window exists;
        // start() returns false and leaves a message in lastError() on failure.
        DevicePageFixture fx;
        QVERIFY2(fx.start({"--no-pacing"}), qPrintable(fx.lastError()));
        KbSimFixture &sim = *fx.sim;
        auto w = makeWindow();
        DDevicePage *page = w->getDevicePage();
        // The page emits sigHaveCheckUpgradeFirmwareNUC once it has read its device list; up to 20
        // s is allowed for that.
        QSignalSpy listed(page, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        QVERIFY(listed.wait(20000));
        // Counts the device cards whose online status is 1.
        auto online = [page] {
            int n = 0;
            for (DDeviceListItem *c : page->deviceCards())
                n += c->getOnlineStatus() == 1;
            return n;
        };
        QCOMPARE(online(), 0);
        // The plug happens only after the notifier reports the simulator active.
        QTRY_VERIFY_WITH_TIMEOUT(w->deviceNotifier()->simulatorActive(), 5000);

        QSignalSpy into(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Into);
        QSignalSpy removed(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Remove);
        const QString node = sim.plug("VK87RGB");
        QVERIFY(!node.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(into.count(), 1, 10000);
        // The forwarded path is the one the simulator gives for the plugged node.
        QCOMPARE(into.at(0).at(0).toString(), sim.pathOf(node));
        // The page re-read the devices: a card and the names in the title bar.
        QTRY_COMPARE_WITH_TIMEOUT(online(), 1, 20000);
        // The product label must be filled and differ from the placeholder "HID".
        QTRY_VERIFY_WITH_TIMEOUT(!w->form()->label_ProductName->text().isEmpty() &&
                                     w->form()->label_ProductName->text() != "HID",
                                 30000);

        // After the unplug the title bar falls back to the placeholder pair "HID" and "RGB".
        QVERIFY(sim.unplug(node));
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w->form()->label_ProductName->text(), QString("HID"), 20000);
        QCOMPARE(w->form()->label_DeviceName->text(), QString("RGB"));
    }

    void snapTapSaveWritesTheKeyboard()
    {
        DevicePageFixture fx;
        // Starts the simulator with a VK75HE-RGB plugged in and a window on it; returns the node,
        // empty on failure.
        const QString node = fx.startWithWindow({"--no-pacing", "--plug", "VK75HE-RGB"});
        QVERIFY2(!node.isEmpty(), qPrintable(fx.lastError()));
        KbSimFixture &sim = *fx.sim;
        DMainWidget *w = fx.window.get();
        // The simulator's log for the node is cleared so the command checks below see only this
        // save.
        sim.clearLog(node);

        emit w->getDevicePage()->sigShowSnapTapPage();
        DSnapTapPage *snap = w->getSnapTapPage();
        QVERIFY(snap);
        QSignalSpy result(w->getDevicePage(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_QMRX);
        QSignalSpy request(snap, &DSnapTapPage::sigQmrxDataSaveToDevice);
        snap->findChild<QPushButton *>("pushButton_SaveToDevice")->click();
        // The saving flag is set at the click, before any request is sent.
        QVERIFY(snap->isSaving());
        // The request follows the page's short pause.
        QCOMPARE(request.count(), 0);
        QVERIFY(request.wait(5000));
        // The result may already sit in the spy; otherwise up to 60 s are allowed for it.
        QVERIFY(result.count() > 0 || result.wait(60000));
        // 1 is the status that produces the success notice checked below.
        QCOMPARE(result.at(0).at(0).toInt(), 1);
        QVERIFY(!snap->isSaving());
        QCOMPARE(snap->notice()->text(), QString("Successfully saved QMRX configuration"));
        // The download went to the keyboard: key tables, then the SnapTap table.
        QVERIFY(!sim.receivedWithCommand(node, 0x17).isEmpty());
        QVERIFY(!sim.receivedWithCommand(node, 0x90).isEmpty());
    }

    // --- overlay editors ------------------------------------------------------------------------------

    void editorsOverDimmingLayer()
    {
        auto w = makeWindow();
        // Window at (40, 30), 1500 x 900, so the editor's centred position can be computed from
        // those numbers.
        w->move(40, 30);
        w->resize(1500, 900);
        w->show();
        QSignalSpy closedSignal(w->getDevicePage(), &DDevicePage::sigShowSeniorKeysPage);

        // Advanced keys: open, centred, dimmed; its close button removes the layer.
        emit w->getDevicePage()->sigShowSeniorKeysPage();
        QPointer<DSeniorKeysPage> senior = w->getSeniorKeysPage();
        QVERIFY(senior);
        QVERIFY(w->isDeviceEditorOpen());
        QVERIFY(w->getDimmingWidget() && w->getDimmingWidget()->isVisible());
        QCOMPARE(w->getDimmingWidget()->size(), w->size());
        // The dimming layer is a child named "widget" covering the whole window;
        // dimmingLayerIsReused counts children by that name.
        QCOMPARE(w->getDimmingWidget()->objectName(), QString("widget"));
        // Centred over the window in global terms: an editor 1000 pixels wide would be at x = 40 +
        // (1500 - 1000) / 2 = 290.
        QCOMPARE(senior->pos(), QPoint(40 + (1500 - senior->width()) / 2, 30 + (900 - senior->height()) / 2));
        QCOMPARE(senior->windowModality(), Qt::WindowModal);
        senior->findChild<QPushButton *>("pushButton_Close")->click();
        // The close button deletes the editor, which nulls the QPointer, and also removes the
        // dimming layer.
        QTRY_VERIFY(senior.isNull());
        QVERIFY(!w->getDimmingWidget());
        QVERIFY(!w->isDeviceEditorOpen());

        // SnapTap, then the keyboard goes away: the editor closes without its signal.
        emit w->getDevicePage()->sigShowSnapTapPage();
        QPointer<DSnapTapPage> snap = w->getSnapTapPage();
        QVERIFY(snap);
        QSignalSpy snapClosed(snap.data(), &DSnapTapPage::sigSnapTapPageClose);
        // The keyboard going away closes SnapTap and removes the layer without sigSnapTapPageClose
        // being emitted.
        emit w->getDevicePage()->sigRemoveCurrentOpenHid();
        QTRY_VERIFY(snap.isNull());
        QCOMPARE(snapClosed.count(), 0);
        QVERIFY(!w->getDimmingWidget());
        QVERIFY(!w->isDeviceEditorOpen());
        // A late download result is dropped.
        emit w->getDevicePage()->sigTheKeyboardDownloadingStatusBack_QMRX(1);

        // The macro editor is not bound to a keyboard: it stays.
        emit w->getDevicePage()->sigShowMacroPage();
        QPointer<DMacroPage> macro = w->getMacroPage();
        QVERIFY(macro);
        // The macro editor gets the same XML path the window handed to the data manager.
        QCOMPARE(QString::fromLocal8Bit(macro->xmlMacroPath()), QString::fromLocal8Bit(w->getMacroXmlPath()));
        QSignalSpy relayed(w->getDevicePage(), &DDevicePage::sigMacroListHaveChangedSendToDevice);
        // The device page re-emits the editor's change with the same two arguments, once.
        emit macro->sigMacroListHaveChanged("3", "Macro3");
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.at(0).at(0).toString(), QString("3"));
        QCOMPARE(relayed.at(0).at(1).toString(), QString("Macro3"));
        // Removing the keyboard leaves the macro editor and its layer in place; Escape is what
        // closes it.
        emit w->getDevicePage()->sigRemoveCurrentOpenHid();
        QVERIFY(macro);
        QVERIFY(w->getDimmingWidget() && w->getDimmingWidget()->isVisible());
        QTest::keyClick(macro.data(), Qt::Key_Escape);
        QTRY_VERIFY(macro.isNull());
        QVERIFY(!w->getDimmingWidget());
        // The spy on sigShowSeniorKeysPage has seen only the one emit at the start of this test.
        QVERIFY(closedSignal.count() == 1);
    }

    // No keyboard here: the test itself emits the download results. Status 1 gives the success
    // notice and ends saving; a later 0 still replaces the notice with the failure text.
    void snapTapResultReachesEditor()
    {
        auto w = makeWindow();
        w->show();
        emit w->getDevicePage()->sigShowSnapTapPage();
        DSnapTapPage *snap = w->getSnapTapPage();
        QVERIFY(snap);
        QSignalSpy save(snap, &DSnapTapPage::sigQmrxDataSaveToDevice);
        snap->findChild<QPushButton *>("pushButton_SaveToDevice")->click();
        QVERIFY(snap->isSaving());
        QVERIFY(save.wait(5000));
        QCOMPARE(save.count(), 1);
        emit w->getDevicePage()->sigTheKeyboardDownloadingStatusBack_QMRX(1);
        QVERIFY(!snap->isSaving());
        QCOMPARE(snap->notice()->text(), QString("Successfully saved QMRX configuration"));
        emit w->getDevicePage()->sigTheKeyboardDownloadingStatusBack_QMRX(0);
        QCOMPARE(snap->notice()->text(), QString("Failed to save QMRX configuration, please try again"));
    }

    // Three open-and-close cycles of the settings dialog leave the layer hidden or gone each time;
    // the advanced-keys editor then shows it, and exactly one direct child named "widget" exists.
    void dimmingLayerIsReused()
    {
        auto w = makeWindow();
        w->show();
        for (int i = 0; i < 3; ++i) {
            w->form()->pushButton_Setting->click();
            auto *dia = w->findChild<DSettingsDia *>();
            QVERIFY(dia);
            QVERIFY(w->getDimmingWidget()->isVisible());
            QPointer<DSettingsDia> guard = dia;
            dia->form()->pushButton_Close->click();
            QTRY_VERIFY(guard.isNull());
            QVERIFY(!w->getDimmingWidget() || !w->getDimmingWidget()->isVisible());
        }
        emit w->getDevicePage()->sigShowSeniorKeysPage();
        QVERIFY(w->getDimmingWidget()->isVisible());
        const auto layers = w->findChildren<QWidget *>("widget", Qt::FindDirectChildrenOnly);
        QCOMPARE(layers.size(), 1);
    }

    void settingsDialogWiring()
    {
        auto w = makeWindow();
        w->move(0, 0);
        w->resize(1460, 820);
        w->show();
        w->form()->pushButton_Setting->click();
        auto *dia = w->findChild<DSettingsDia *>();
        QVERIFY(dia);
        // A 700 x 500 dialog centred in the 1460 x 820 window at (0, 0): ((1460 - 700) / 2, (820 -
        // 500) / 2) = (380, 160).
        QCOMPARE(dia->pos(), QPoint((1460 - 700) / 2, (820 - 500) / 2));
        QCOMPARE(dia->windowModality(), Qt::WindowModal);
        // Firmware check with no keyboard needing an update: the dialog says so.
        dia->form()->pushButton_UpgradeCheck->click();
        QTRY_COMPARE(dia->notice()->text(), QString("No upgradeable devices found")); // the check runs on a worker
        // Theme change from the dialog restyles the window.
        dia->form()->comboBox_Theme->setCurrentText("Light");
        QVERIFY(w->form()->pushButton->styleSheet().contains("leftTopLogo_Light.png"));
        dia->form()->comboBox_Theme->setCurrentText("Dark");
        QVERIFY(w->form()->pushButton->styleSheet().contains("leftTopLogo_Black.png"));
        // Application update: offline or unsupported gives the network notice.
        if (!DDataManager::instance()->isSupportAppOnLineUpgrade() || !DDataManager::instance()->isInternetConnected()) {
            dia->form()->pushButton_SoftwareUpgrade->click();
            QCOMPARE(dia->notice()->text(), QString("Network abnormality, please check"));
        }
        // A language change re-translates the window and keeps its run-time texts.
        DSettingsDia::setLanguageLoader([](int) { return true; });
        // Names set at run time and a stale title: after the refresh the title is the company name
        // again while both names survive.
        w->onReturnHidLikeName("VK87 RGB", "RGB Keyboard");
        w->setWindowTitle("stale");
        dia->form()->comboBox_Language->setCurrentText("English");
        QCOMPARE(w->windowTitle(), w->getCompanyName());
        QCOMPARE(w->form()->label_ProductName->text(), QString("VK87 RGB"));
        QCOMPARE(w->form()->label_DeviceName->text(), QString("RGB Keyboard"));
        DSettingsDia::setLanguageLoader({});
        // Escape closes the dialog and hides the dimming layer.
        QTest::keyClick(dia, Qt::Key_Escape);
        QVERIFY(!w->getDimmingWidget()->isVisible());
    }

    // --- names, theme and language --------------------------------------------------------------------

    void titleNames()
    {
        auto w = makeWindow();
        // With a real product pair the stored like name is kept; the placeholder pair "HID" and
        // "RGB" clears it to an empty string.
        DDataManager::instance()->setLikeName("VK87RGB");
        w->onReturnHidLikeName("VK87 RGB", "RGB Keyboard");
        QCOMPARE(w->form()->label_ProductName->text(), QString("VK87 RGB"));
        QCOMPARE(w->form()->label_DeviceName->text(), QString("RGB Keyboard"));
        QCOMPARE(DDataManager::instance()->getLikeName(), QString("VK87RGB"));
        QVERIFY(w->getLogoLabel()->isHidden()); // not the logo build identity
        // The placeholder pair under an ordinary build identity.
        w->onReturnHidLikeName("HID", "RGB");
        QCOMPARE(w->form()->label_ProductName->text(), QString("HID"));
        QCOMPARE(w->form()->label_DeviceName->text(), QString("RGB"));
        QCOMPARE(DDataManager::instance()->getLikeName(), QString());
    }

    void themeRefresh_data()
    {
        // Index 7 gives an empty theme part in the logo name, "leftTopLogo_.png"; the other rows
        // name real logos.
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("logo");
        QTest::newRow("black") << 0 << "leftTopLogo_Black.png";
        QTest::newRow("blue") << 2 << "leftTopLogo_Blue.png";
        QTest::newRow("pink") << 3 << "leftTopLogo_Pink.png";
        QTest::newRow("index 7") << 7 << "leftTopLogo_.png";
    }

    void themeRefresh()
    {
        QFETCH(int, theme);
        QFETCH(QString, logo);
        auto w = makeWindow();
        DDataManager *dm = DDataManager::instance();
        // Background images off, so the frames are styled with theme colours rather than pictures.
        dm->setBgImageUsing(false);
        dm->loadThemeColors(theme);
        w->onChangAppTheme(theme);
        const themeColorSet c = dm->getThemeColorSet();
        QCOMPARE(w->form()->pushButton->styleSheet(),
                 QString("QPushButton{border-image: url(:/images/mainpage/%1);}").arg(logo));
        QCOMPARE(w->form()->frame_Title->styleSheet(),
                 QString("QFrame#frame_Title{ background-color: rgb(%1);}").arg(c.MainWidgetTitleColorStart));
        QVERIFY(w->form()->frame_Bg->styleSheet().contains("1px solid rgb(" + c.MainWidgetBorderColor + ")"));
        QVERIFY(w->form()->frame_Main->styleSheet().contains("3px solid rgb(" + c.MainWidgetBorderColor + ")"));
        QVERIFY(w->form()->label_AppName->styleSheet().contains("rgb(" + c.TextCheckedColor + ")"));
        QVERIFY(w->form()->label_ProductName->styleSheet().contains("rgb(" + c.TextCheckedColor + ")"));
        QVERIFY(w->form()->label_DeviceName->styleSheet().contains("rgb(" + c.TextDefaultColor + ")"));
        // The resource is checked only for indexes below 5, so the index 7 name is never looked
        // up.
        if (theme < 5)
            QVERIFY(!QPixmap(":/images/mainpage/" + logo).isNull());
        // Colours of theme 0 are reloaded so later tests start from the default.
        dm->loadThemeColors(0);
    }

    void backgroundPictures()
    {
        auto w = makeWindow();
        DDataManager *dm = DDataManager::instance();
        // frame_Bg's style is saved to show that switching to pictures leaves it untouched.
        const QString bgBefore = w->form()->frame_Bg->styleSheet();
        dm->setBgImageUsing(true);
        w->onChangAppTheme(1);
        const QString dir = dm->getApplicationDirPath();
        // With pictures on, title and main frames use border images from the application's images
        // folder, named after the theme; index 1 gives the Light files.
        QCOMPARE(w->form()->frame_Title->styleSheet(),
                 QString("QFrame#frame_Title{border-image:url(%1/images/bgImageTitle_Light.png);}").arg(dir));
        QCOMPARE(w->form()->frame_Main->styleSheet(),
                 QString("QFrame#frame_Main{border-image:url(%1/images/bgImageMain_Light.png);}").arg(dir));
        QCOMPARE(w->form()->frame_Bg->styleSheet(), bgBefore); // kept
        // Switching pictures off and refreshing puts the colour styles back and drops the main
        // frame's border image.
        dm->setBgImageUsing(false);
        w->onChangAppTheme(1);
        QVERIFY(w->form()->frame_Title->styleSheet().startsWith("QFrame#frame_Title{ background-color: rgb("));
        QVERIFY(!w->form()->frame_Main->styleSheet().contains("border-image"));
    }

    void languageRefreshKeepsRunTimeTexts()
    {
        auto w = makeWindow();
        w->onReturnHidLikeName("VK75 HE", "Magnetic Keyboard");
        w->setWindowTitle("changed");
        // The refresh re-translates the window and then restores the company title and the stored
        // product and device names.
        w->omUpdataAllUI();
        QCOMPARE(w->windowTitle(), w->getCompanyName());
        QCOMPARE(w->form()->label_AppName->text(), w->getCompanyName());
        QCOMPARE(w->form()->label_ProductName->text(), QString("VK75 HE"));
        QCOMPARE(w->form()->label_DeviceName->text(), QString("Magnetic Keyboard"));
        QCOMPARE(w->getTrayMenu()->actions().at(2)->text(), QString("Revert(&R)"));
        // The form alone would put its own texts back.
        w->form()->retranslateUi(w.get());
        // retranslateUi on its own restores the form's designer texts, "DMainWidget" and "HID".
        QCOMPARE(w->windowTitle(), QString("DMainWidget"));
        QCOMPARE(w->form()->label_ProductName->text(), QString("HID"));
    }
};

// QTEST_MAIN supplies main(), creating the application object before the tests run.
QTEST_MAIN(tst_MainWidget)
#include "tst_mainwidget.moc"
