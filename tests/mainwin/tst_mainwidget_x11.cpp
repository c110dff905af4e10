// The main window on a real X server (Xvfb, 1920 x 1080, no window manager):
// centring, dragging by the title's left part, resizing by the edges with the
// minimum-width rule, and the window with a simulated keyboard open (pictures
// are written when VELKAN_SCREENSHOT_DIR is set).
#include <QtTest>
#include <QtWidgets>

#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "KbSimFixture.h"
#include "X11Desk.h"
#include "lightDeal/lightDealMain.h"
#include "seniorKeys/DSnapTapPage.h"
#include "ui_DMainWidget.h"

#include <memory>

class tst_MainWidgetX11 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DMainWidget> makeWindow()
    {
        DMainWidget::setTrayAvailableOverride([] { return false; });
        auto w = std::make_unique<DMainWidget>();
        w->endProcess = [](int) {};
        return w;
    }

    // A tray host (trayer) on the display, a strip at the top right.
    static bool startTrayHost(QProcess &tray)
    {
        tray.setProgram(QStringLiteral("trayer"));
        tray.setArguments({QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                           QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                           QStringLiteral("--height"), QStringLiteral("24")});
        tray.setProcessChannelMode(QProcess::ForwardedChannels);
        tray.start();
        return tray.waitForStarted();
    }
    static void stopTrayHost(QProcess &tray)
    {
        tray.terminate();
        if (!tray.waitForFinished(10000)) {
            tray.kill();
            QVERIFY(tray.waitForFinished(10000));
        }
    }

    // Mouse events as the window receives them (positions in window coordinates).
    static void send(QWidget *w, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
                     Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void hover(QWidget *w, const QPoint &local) { send(w, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton); }
    static void press(QWidget *w, const QPoint &local) { send(w, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton); }
    static void dragTo(QWidget *w, const QPoint &globalPos)
    {
        QMouseEvent e(QEvent::MouseMove, w->mapFromGlobal(globalPos), globalPos, Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void release(QWidget *w, const QPoint &local)
    {
        send(w, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    }

    void saveScreen(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name));
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X server");
        DDataManager::instance();
    }

    // With a tray host on the display (trayer), the window finds the tray
    // by itself, its icon is embedded there, and closing the window takes it away.
    void trayIconInARealTray()
    {
        QProcess tray;
        QVERIFY2(startTrayHost(tray), "trayer is needed (scripts/setup-deps.sh installs it)");
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 20000);

        DMainWidget::setTrayAvailableOverride({}); // ask the display
        auto w = std::make_unique<DMainWidget>();
        w->endProcess = [](int) {};
        QSystemTrayIcon *icon = w->getTrayIcon();
        QVERIFY(icon);
        w->show();
        QVERIFY(icon->isVisible());
        // Embedded: the icon has a place on the screen, inside the tray's strip at the top.
        QTRY_VERIFY_WITH_TIMEOUT(icon->geometry().isValid() && !icon->geometry().isEmpty(), 20000);
        QVERIFY2(icon->geometry().top() < 64, qPrintable(QStringLiteral("%1,%2").arg(icon->geometry().x()).arg(icon->geometry().y())));
        QCOMPARE(icon->toolTip(), w->getCompanyName());
        w->close();
        QVERIFY(!icon->isVisible());
        w.reset();
        stopTrayHost(tray);
        QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 10000);
    }

    // No tray host when the window starts: the close button minimises (the
    // window must stay reachable). A tray host that starts later gets the icon,
    // and from then on the close button hides the window to it; once the tray
    // host has gone, the close button minimises again.
    void trayHostStartingLater()
    {
        QVERIFY2(!QSystemTrayIcon::isSystemTrayAvailable(), "a tray host runs already");
        QSettings(DDataManager::instance()->getUserConfigDirPath() + "/VelkanConfig.ini", QSettings::IniFormat)
            .setValue("CloseToTray/isCloseToTray", true);
        DMainWidget::setTrayAvailableOverride({}); // ask the display
        auto w = std::make_unique<DMainWidget>();
        w->endProcess = [](int) {};
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!w->getTrayIcon());
        w->form()->pushButton_Close->click();
        QVERIFY2(!w->isHidden(), "closed to a tray that does not exist");
        QVERIFY(w->isMinimized());
        w->showNormal();

        QProcess tray;
        QVERIFY2(startTrayHost(tray), "trayer is needed (scripts/setup-deps.sh installs it)");
        QTRY_VERIFY_WITH_TIMEOUT(w->getTrayIcon() != nullptr, 20000);
        QSystemTrayIcon *icon = w->getTrayIcon();
        QVERIFY(icon->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(icon->geometry().isValid() && !icon->geometry().isEmpty(), 20000);
        QCOMPARE(icon->contextMenu(), w->getTrayMenu());
        QCOMPARE(icon->toolTip(), w->getCompanyName());
        w->form()->pushButton_Close->click();
        QVERIFY(w->isHidden());
        w->iconActivated(QSystemTrayIcon::DoubleClick);
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        stopTrayHost(tray);
        QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        w->form()->pushButton_Close->click();
        QVERIFY2(!w->isHidden(), "closed to a tray that has gone");
        w.reset();
    }

    void centredOnTheScreen()
    {
        if (QGuiApplication::screens().size() != 1 || QGuiApplication::primaryScreen()->geometry().size() != QSize(1920, 1080))
            QSKIP("needs one 1920 x 1080 screen");
        auto w = makeWindow();
        QCOMPARE(w->size(), QSize(1460, 820));
        QCOMPARE(w->pos(), QPoint(230, 110));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->geometry(), QRect(230, 110, 1460, 820));
    }

    void dragByTheTitle()
    {
        auto w = makeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->move(100, 80);
        QTRY_COMPARE(w->pos(), QPoint(100, 80));
        const QPoint grip = w->form()->frame_4->geometry().topLeft() + QPoint(120, 20);
        const QPoint start = w->mapToGlobal(grip);
        press(w.get(), grip);
        dragTo(w.get(), start + QPoint(150, 60));
        dragTo(w.get(), start + QPoint(200, 90));
        release(w.get(), w->mapFromGlobal(start + QPoint(200, 90)));
        QTRY_COMPARE(w->pos(), QPoint(300, 170));
        QCOMPARE(w->size(), QSize(1460, 820));

        // A right-button press starts nothing.
        send(w.get(), QEvent::MouseButtonPress, grip, Qt::RightButton, Qt::RightButton);
        dragTo(w.get(), w->mapToGlobal(grip) + QPoint(50, 50));
        QCOMPARE(w->pos(), QPoint(300, 170));
        send(w.get(), QEvent::MouseButtonRelease, grip, Qt::RightButton, Qt::NoButton);

        // Maximised, the title does not drag.
        w->showMaximized();
        QTRY_VERIFY(w->isMaximized());
        const QRect maxGeometry = w->geometry();
        const QPoint g2 = w->form()->frame_4->geometry().topLeft() + QPoint(120, 20);
        press(w.get(), g2);
        dragTo(w.get(), w->mapToGlobal(g2) + QPoint(80, 80));
        release(w.get(), g2);
        QCOMPARE(w->geometry(), maxGeometry);
    }

    void resizeByTheEdges()
    {
        auto w = makeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->setGeometry(200, 100, 1460, 820);
        QTRY_COMPARE(w->geometry(), QRect(200, 100, 1460, 820));

        // Right edge: follows the pointer, no minimum check beyond Qt's.
        QPoint edge(w->width() - 2, 400);
        hover(w.get(), edge);
        QCOMPARE(w->currentResizeRegion(), RIGHT);
        QCOMPARE(w->cursor().shape(), Qt::SizeHorCursor);
        press(w.get(), edge);
        dragTo(w.get(), w->mapToGlobal(edge) + QPoint(100, 0));
        release(w.get(), edge);
        QTRY_COMPARE(w->width(), 1460 - 2 + 100);
        QCOMPARE(w->pos(), QPoint(200, 100));
        QCOMPARE(w->currentResizeRegion(), NONE);

        // Left edge to the left: the left edge follows, the right edge stays.
        const int right = w->geometry().right();
        edge = QPoint(1, 400);
        hover(w.get(), edge);
        QCOMPARE(w->currentResizeRegion(), LEFT);
        press(w.get(), edge);
        dragTo(w.get(), QPoint(150, w->mapToGlobal(edge).y()));
        release(w.get(), w->mapFromGlobal(QPoint(150, 500)));
        QTRY_COMPARE(w->x(), 150);
        QCOMPARE(w->geometry().right(), right);

        // Left edge to the right past the minimum width: the left edge stops.
        const QRect before = w->geometry();
        hover(w.get(), QPoint(1, 400));
        press(w.get(), QPoint(1, 400));
        dragTo(w.get(), QPoint(before.right() - 1000, before.y() + 400));
        release(w.get(), QPoint(1, 400));
        QCOMPARE(w->geometry(), before);

        // Bottom-right corner.
        const QPoint corner(w->width() - 1, w->height() - 1);
        hover(w.get(), corner);
        QCOMPARE(w->currentResizeRegion(), RIGHTBOTTOM);
        QCOMPARE(w->cursor().shape(), Qt::SizeFDiagCursor);
        const QPoint tl = w->geometry().topLeft();
        press(w.get(), corner);
        dragTo(w.get(), tl + QPoint(1600, 900));
        release(w.get(), corner);
        QTRY_COMPARE(w->size(), QSize(1600, 900));
    }

    void keyboardOpenAndSettings()
    {
        KbSimFixture sim;
        QVERIFY2(sim.start({"--plug", "VK75HE-RGB"}), qPrintable(sim.lastError()));
        auto w = makeWindow();
        QSignalSpy opened(w->getDevicePage(), &DDevicePage::sigDeviceOpened);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(opened.count() > 0 || opened.wait(60000));
        QVERIFY(opened.last().at(0).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(w->form()->label_ProductName->text() != "HID", 10000);
        QTest::qWait(500); // let the picture paint
        saveScreen("mainwindow.png");

        w->form()->pushButton_Setting->click();
        auto *dia = w->findChild<DSettingsDia *>();
        QVERIFY(dia);
        QVERIFY(QTest::qWaitForWindowExposed(dia));
        QTest::qWait(300);
        saveScreen("settings.png");
        dia->findChild<QPushButton *>("pushButton_About")->click();
        QTest::qWait(300);
        saveScreen("settings_about.png");
        dia->reject();

        // An editor over the dimmed window.
        emit w->getDevicePage()->sigShowSnapTapPage();
        QVERIFY(w->getSnapTapPage());
        QVERIFY(QTest::qWaitForWindowExposed(w->getSnapTapPage()));
        QTest::qWait(300);
        saveScreen("editor.png");
        w->getSnapTapPage()->reject();
        QVERIFY(!w->getDimmingWidget());
    }

    // Minimised by its own button or hidden to the tray, nobody sees the light
    // preview: its loops sleep until the window is back.
    void previewSleepsWhileUnseen()
    {
        X11Desk desk; // a window manager, so that minimising is real
        QVERIFY2(desk.start(), qPrintable(desk.lastError()));
        KbSimFixture sim;
        QVERIFY2(sim.start({"--plug", "VK75HE-RGB"}), qPrintable(sim.lastError()));
        auto w = makeWindow();
        QSignalSpy opened(w->getDevicePage(), &DDevicePage::sigDeviceOpened);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(opened.count() > 0 || opened.wait(60000));
        lightDealMain *engine = w->getDevicePage()->lightDeal();
        QVERIFY(engine->isKeyLightThreadRunning());
        QVERIFY(engine->isPreviewShown());
        colorInfoData breath{}; // a moving effect on the keys
        breath.ledType = 1;
        breath.brightness = 6;
        breath.speed = 3;
        breath.colorR1 = 255;
        engine->keyboardColorInfoDataHaveChanged(breath);
        QTest::qWait(200);
        auto moving = [engine] { return !engine->isKeyTickPaused() || !engine->isSideTickPaused(); };
        auto asleep = [engine] {
            return engine->isKeyTickPaused() && engine->isSideTickPaused() && engine->isUiTickPaused();
        };
        QVERIFY(moving());

        QPushButton *min = w->form()->pushButton_Min;
        QVERIFY(desk.click(min->mapToGlobal(min->rect().center())));
        QTRY_VERIFY(w->isMinimized());
        QTRY_VERIFY(!engine->isPreviewShown());
        QTRY_VERIFY(asleep());

        w->showNormal();
        QTRY_VERIFY(engine->isPreviewShown());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->hide(); // what closing to the tray does
        QTRY_VERIFY(!engine->isPreviewShown());
        QTRY_VERIFY(asleep());
        w->show();
        QTRY_VERIFY(engine->isPreviewShown());
        QVERIFY(moving());
    }
};

QTEST_MAIN(tst_MainWidgetX11)
#include "tst_mainwidget_x11.moc"
