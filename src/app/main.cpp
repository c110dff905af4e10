// The executable: process start before the application object exists, then the
// application's start-up and event loop.
#include "DAppllication.h"
#include "DCrashNotice.h"
#include "DMainWidget.h"
#include "DPhaseLog.h"
#include "DQuitOnSignal.h"
#include "DSysUtils.h"
#include "crash/CrashHandler.h"

#include <QDebug>
#include <QFileInfo>
#include <QSharedMemory>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {
const char kInstanceKey[] = "TAVEROV2.0_1.2.0.1";

// The main window: its constructor starts the SDK and builds the device page.
QWidget *createMainWindow() { return new DMainWidget(nullptr); }

void updateMainWindowCursor(QWidget *window, int x, int y)
{
    if (auto *main = qobject_cast<DMainWidget *>(window))
        main->updateResizeCursor(x, y);
}

// A segment left behind by a killed first instance has no process attached.
// Its key file may be gone with the temp folder it lived in, and a new key file
// can get the same key (the key comes from the file's inode), so a failed
// create is the sign to look: attaching and detaching removes a segment nobody
// holds, and the second create then makes this start a first start. A segment
// a live instance holds stays, and the create fails again.
bool claimInstanceSegment(QSharedMemory &shm)
{
    if (shm.create(1, QSharedMemory::ReadWrite))
        return true;
    {
        QSharedMemory stale(shm.key());
        if (stale.attach())
            stale.detach();
    }
    return shm.create(1, QSharedMemory::ReadWrite);
}
// A tray icon exists only where the main window found a system tray (or a
// test said so).
bool mainWindowHasTray(QWidget *window)
{
    auto *main = qobject_cast<DMainWidget *>(window);
    return main && main->getTrayIcon();
}
} // namespace

int main(int argc, char *argv[])
{
    DPhaseLog::mark("main");
    // Every window is drawn by the raster engine: the X11 OpenGL integration
    // would only cost some 50 MiB and 50 ms at the first show. A user's own
    // setting is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (DCrashNotice::isNoticeInvocation(argc, argv))
        return DCrashNotice::run(argc, argv);

    // The data folders are named after the executable, before the application exists.
    QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).baseName());
    DCrashNotice::installHandler(argv[0]);

    // From here on a termination signal ends the process through main()'s end.
    DQuitOnSignal::installHandlers();
    QSharedMemory shared(DAppllication::instanceKey(QString::fromLatin1(kInstanceKey)));
    bool secondInstance = false;
    if (!claimInstanceSegment(shared)) {
        qDebug() << "--------------- EXE already runing -----------------";
        secondInstance = true;
    }

    if (getWindowsVersionClass() != 1)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    DAppllication::setMainWindowHooks({createMainWindow, updateMainWindowCursor, mainWindowHasTray});
    DAppllication app(QString::fromLatin1(kInstanceKey), argc, argv, secondInstance);
    if (app.isOtherInstanceRunning())
        return 1;
    // SIGTERM and friends end the event loop, so that the segment, its
    // semaphore and the socket go with the process.
    DQuitOnSignal quitOnSignal;

    // Test-only switches: crash on purpose, or end after the first event-loop
    // turn (start-up benchmark and process tests).
    QTimer::singleShot(0, &app, [] {
        DPhaseLog::mark("first-turn");
        velkan::sys::crashIfRequestedForTest();
        if (qEnvironmentVariableIsSet("VELKAN_QUIT_AFTER_START")) {
            timespec ts{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            std::fprintf(stderr, "first-turn-ns %lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
            QCoreApplication::quit();
        }
    });
    return app.exec();
}
