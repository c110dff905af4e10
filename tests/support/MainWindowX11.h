#pragma once
// MainWindowX11: the real main window with simulated keyboards on an X server
// under a window manager, driven with xdotool as a user drives it. Header-only;
// for x11 tests that link the UI and the application object (see
// VELKAN_MAIN_WINDOW_X11_TEST_MAIN). Screenshots go to VELKAN_SCREENSHOT_DIR
// when it is set.
#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DAppllication.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DevicePageFixture.h"
#include "X11Desk.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

// The simulator, its keyboards and the window are DevicePageFixture's (`sim`,
// `window`, plug(), page()); this adds the desk and the user's pointer.
class MainWindowX11 : public DevicePageFixture
{
public:
    X11Desk desk;

    static QPoint centreOf(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

    static bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    // Once per test case: the window manager (the stand-in of the
    // application's own window hidden), the data manager and the store.
    bool startDesk()
    {
        if (!desk.start())
            return false;
        if (QWidget *placeholder = DAppllication::instance()->mainWidget())
            placeholder->hide();
        initStore();
        return true;
    }

    // Before each test: a simulator of its own, and the SDK listing it.
    bool startSimulator() { return start(); }

    // The main window shown, active, with the first plugged keyboard open
    // (`o.waitOpen` off: with no keyboard).
    bool open(const WindowOptions &o = WindowOptions())
    {
        return openWindow(o) && desk.activate(window->winId()) && QTest::qWaitForWindowActive(window.get());
    }

    void close()
    {
        stop();
        QTest::qWait(50);
    }

    // Moves the pointer onto the widget and clicks once it stays where it is
    // (a page just built is still being laid out) and nothing (a tab's hover
    // bubble, say) lies over it any more.
    bool clickOn(QWidget *w) { return clickOn(desk, w); }
    static bool clickOn(X11Desk &desk, QWidget *w)
    {
        if (!w)
            return false;
        QDeadlineTimer deadline(5000);
        QPoint at = centreOf(w);
        for (;;) {
            if (!desk.moveTo(at))
                return false;
            QTest::qWait(50);
            const QPoint now = centreOf(w);
            const QWidget *under = QApplication::widgetAt(now);
            if (now == at && (under == w || w->isAncestorOf(under)))
                return desk.click(at);
            if (deadline.hasExpired())
                return false;
            at = now;
        }
    }

    // The whole screen, once what was just shown has been painted.
    static bool saveScreen(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return true;
        QDir().mkpath(dir);
        QTest::qWait(300);
        return QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name);
    }
};

// main() of such a test: the application object filters every event of the
// process; the tests build their own main windows, so its own is a bare
// stand-in.
#define VELKAN_MAIN_WINDOW_X11_TEST_MAIN(TestClass, id)                                                                \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        DAppllication::setMainWindowHooks({[] { return new QWidget; }, {}, {}});                                       \
        DAppllication app(QStringLiteral(id), argc, argv, false);                                                      \
        TestClass tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
