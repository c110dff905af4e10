// A bare widgets window: the baseline against which the application's start-up
// time and memory are compared. Prints the CLOCK_MONOTONIC time of its first
// event-loop turn as "first-turn-ns <n>" on stderr and quits.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("bare"));
    w.resize(1460, 820); // the size the application's main window opens at (its minimum)
    w.show();
    QTimer::singleShot(0, &app, [] {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::fprintf(stderr, "first-turn-ns %lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
        QCoreApplication::quit();
    });
    return app.exec();
}
