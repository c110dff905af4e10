// The application core's start-up with a plain window in place of the main
// window: the same steps as the executable (crash handler, instance segment,
// application object with settings, log, language, local channel, login), so
// that the start-up scenario can tell the core's share from the main window's.
#include "DAppllication.h"
#include "DCrashNotice.h"

#include <QFileInfo>
#include <QSharedMemory>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).baseName());
    DCrashNotice::installHandler(argv[0]);
    QSharedMemory shared(QStringLiteral("TAVEROV2.0_1.2.0.1-bench"));
    const bool second = !shared.create(1);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    DAppllication::setMainWindowHooks({[] {
                                           auto *w = new QWidget;
                                           w->resize(1460, 820);
                                           return w;
                                       },
                                       {}});
    DAppllication app(QStringLiteral("TAVEROV2.0_1.2.0.1-bench"), argc, argv, second);
    if (app.isOtherInstanceRunning())
        return 1;
    QTimer::singleShot(0, &app, [] {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::fprintf(stderr, "first-turn-ns %lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
        QCoreApplication::quit();
    });
    return app.exec();
}
