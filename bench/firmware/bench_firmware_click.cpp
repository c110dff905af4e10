// "firmware click to success": in the application (offscreen), from the click on
// a row's Update button to "Update successful", flashing a 0x40000-byte image
// through the simulated bootloader at one report per millisecond. Floor: the
// flash's 4684 ms, the 600 ms the window waits after the bootloader arrives,
// the simulator's 200 ms restart into its bootloader and its 300 ms restart
// into the new image (success is told by the keyboard that comes back). Also
// the longest stall of the GUI thread meanwhile (a 1 ms heartbeat).
#include "BenchSim.h"

#include "CbNotice.h"
#include "DMainWidget.h"
#include "upgrade/DFirmwareUpgrader.h"
#include "upgrade/DUpdateFirmwareDia.h"
#include "upgrade/UpdateFirmwareInfoItem.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include "BenchFigures.h"

int main(int argc, char **argv)
{
    BenchSim sim;
    if (!sim.start("fwclick", true, "VK61EMB-RGB")) {
        bench::failed("firmware click to success (one run)", "error", "5784 ms");
        return 0;
    }
    sim.useAsHome();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const QString root = QString::fromStdString(sim.dir) + "/embedded/";
    QDir().mkpath(root);
    {
        QByteArray img(0x40000, 0);
        for (int i = 0; i < img.size(); ++i)
            img[i] = char(i * 31);
        QByteArray info("VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1");
        info.append(QByteArray(50 - info.size(), 0));
        img.replace(0x10840, 50, info);
        QFile f(root + "VK61EMB-RGB.bin");
        if (!f.open(QIODevice::WriteOnly) || f.write(img) != img.size()) {
            bench::failed("firmware click to success (one run)", "error", "5784 ms");
            return 0;
        }
    }
    DFirmwareUpgrader::setEmbeddedImageRoot(root);
    DMainWidget::setTrayAvailableOverride([] { return false; });
    auto *w = new DMainWidget;
    w->endProcess = [](int) {};
    w->show();

    QElapsedTimer clock, beat;
    qint64 clickAt = -1, doneAt = -1, longestStall = 0;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        if (clickAt >= 0 && doneAt < 0)
            longestStall = qMax(longestStall, beat.elapsed());
        beat.restart();
    });
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        DUpdateFirmwareDia *dia = w->getFirmwareDialog();
        if (!dia || dia->rows().isEmpty())
            return;
        if (clickAt < 0) {
            clock.start();
            beat.start();
            heartbeat.start();
            clickAt = 0;
            dia->rows().first()->findChild<QPushButton *>("pushButton_Update")->click();
            return;
        }
        if (dia->toast()->text() == QLatin1String("Update successful") ||
            dia->toast()->text() == QLatin1String("Update failed")) {
            doneAt = clock.elapsed();
            const bool ok = dia->toast()->text() == QLatin1String("Update successful");
            poll.stop();
            heartbeat.stop();
            if (ok)
                bench::row("firmware click to success (one run)", {double(doneAt), 0, "ms"}, {5784.0, 0, "ms"});
            else
                bench::failed("firmware click to success (one run)", "failed", "5784 ms");
            bench::row("firmware click to success, longest GUI stall", {double(longestStall), 0, "ms"}, {50.0, 0, "ms"});
            app.quit();
        }
    });
    poll.start();
    QTimer::singleShot(60000, &app, [&] {
        bench::failed("firmware click to success (one run)", "timeout", "5784 ms");
        app.quit();
    });
    app.exec();
    delete w;
    sim.stop();
    return 0;
}
