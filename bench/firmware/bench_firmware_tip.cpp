// "firmware dialog, moving text": CPU of the whole application (main window
// with a keyboard open, the firmware dialog on top, its warning line moving)
// per second of wall time, from the process's nanosecond CPU clock. Limit:
// 2 ms per second. Also the same with the line standing still, which is what
// the rest of the application costs meanwhile, and standing with an empty
// timer at the line's interval: the wake-ups alone, below which no moving
// line can go. Medians of several windows;
// meant to run under Xvfb (scenario firmware_tip.sh), where every step of the
// line goes to the X server as it would on a desktop.
#include "BenchSim.h"

#include "DMainWidget.h"
#include "TextMoveWidget.h"
#include "upgrade/DFirmwareUpgrader.h"
#include "upgrade/DUpdateFirmwareDia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include "BenchFigures.h"

namespace {

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 cpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// CPU milliseconds per second over `ms` of wall time, the event loop running.
double cpuPerSecond(int ms)
{
    QElapsedTimer wall;
    const qint64 c0 = cpuNs();
    wall.start();
    wait(ms);
    return (cpuNs() - c0) / 1e6 / (wall.nsecsElapsed() / 1e9);
}

// CPU per second against the 2 ms/s budget; no samples: an error row.
void row(const char *label, const QVector<double> &msPerS)
{
    if (msPerS.isEmpty())
        bench::failed(label, "error", "2 ms/s");
    else
        bench::row(label, {bench::median(msPerS), 2, "ms/s"}, {2.0, 0, "ms/s"});
}

} // namespace

int main(int argc, char **argv)
{
    const int windows = bench::runsArg(argc, argv, 5, 3);
    const int windowMs = 2000;
    BenchSim sim;
    // A keyboard with a newer image at hand, so that the dialog opens.
    if (!sim.start("fwtip", true, "VK61EMB-RGB")) {
        row("firmware dialog, moving text: CPU", {});
        return 0;
    }
    sim.useAsHome();
    QApplication app(argc, argv);
    const QString root = QString::fromStdString(sim.dir) + "/embedded/";
    QDir().mkpath(root);
    {
        QByteArray img(0x40000, 0);
        QByteArray info("VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1");
        info.append(QByteArray(50 - info.size(), 0));
        img.replace(0x10840, 50, info);
        QFile f(root + "VK61EMB-RGB.bin");
        if (!f.open(QIODevice::WriteOnly) || f.write(img) != img.size()) {
            row("firmware dialog, moving text: CPU", {});
            return 0;
        }
    }
    DFirmwareUpgrader::setEmbeddedImageRoot(root);
    const QByteArray platform = QGuiApplication::platformName().toLatin1();
    DMainWidget::setTrayAvailableOverride([] { return false; });
    auto *w = new DMainWidget;
    w->endProcess = [](int) {};
    w->show();
    // The keyboard opens, the dialog with it, and the window's first work runs out.
    for (int i = 0; i < 200 && !w->getFirmwareDialog(); ++i)
        wait(100);
    wait(3000);
    DUpdateFirmwareDia *dia = w->getFirmwareDialog();
    auto *tip = dia ? dia->findChild<TextMoveWidget *>(QStringLiteral("widget_Tip")) : nullptr;
    if (!tip) {
        row("firmware dialog, moving text: CPU", {});
        delete w;
        sim.stop();
        return 0;
    }
    wait(1500);
    QVector<double> moving, still, floor;
    for (int i = 0; i < windows; ++i) {
        // Seen at three moments: a bounce can bring the text back to where it was.
        QSet<int> seen{tip->textX()};
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] { seen << tip->textX(); });
        look.start(windowMs / 3);
        moving << cpuPerSecond(windowMs);
        look.stop();
        seen << tip->textX();
        if (seen.size() < 2) {
            row("firmware dialog, moving text: CPU", {});
            std::printf("firmware tip: the text did not move\n");
            delete w;
            sim.stop();
            return 0;
        }
        // The same dialog with the line standing: its timer stopped.
        tip->setMoveStyle(static_cast<TextMoveWidget::MoveStyle>(-1));
        wait(100);
        still << cpuPerSecond(windowMs);
        // The floor: standing text and an empty timer at the line's 20 ms, the
        // wake-ups alone that any moving line costs.
        QTimer empty;
        QObject::connect(&empty, &QTimer::timeout, [] {});
        empty.start(tip->interval());
        wait(100);
        floor << cpuPerSecond(windowMs);
        empty.stop();
        tip->setMoveStyle(TextMoveWidget::Bounce);
        wait(100);
    }
    row(qPrintable(QString("firmware dialog, moving text: CPU (%1)").arg(QString::fromLatin1(platform))),
        moving);
    row("  same, text standing still (rest of the app)", still);
    row("  same, standing, an empty 20 ms timer (floor)", floor);
    delete w;
    sim.stop();
    return 0;
}
