// Two lighting flows, from the user's press to the report at the simulator
// (default pacing, one report per millisecond):
// - "light change": a palette swatch press until the keyboard has the 0x06,
//   the profile write included; against one report frame (1 ms).
// - "custom upload": a custom set's check box until the closing 0x06 after
//   the eight 0x08; against the floor of 9 reports at one per ms (9 ms). A
//   thread of its own watches the simulator, so that the figure is when the
//   keyboard has the report, whatever the GUI thread does meanwhile (it
//   writes the profile); how long the click keeps the GUI thread is a row of
//   its own.
// The simulator is polled over its control socket, so each figure includes
// up to one poll round trip. Prints medians and ratios; never fails.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"
#include "lights/DCustomLightListItem.h"
#include "lights/DLightsConfigPage.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include "BenchFigures.h"

namespace {

int closing(KbSimFixture &sim, const QString &node)
{
    return sim.receivedWithCommand(node, 0x06, 0).size();
}

// Milliseconds from now until the simulator holds more than `before` 0x06 sub 0.
double waitForReport(KbSimFixture &sim, const QString &node, int before, const QElapsedTimer &t)
{
    while (t.elapsed() < 5000) {
        if (closing(sim, node) > before)
            return t.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::runsArg(argc, argv, 50);

    DevicePageFixture fx;
    if (!fx.start()) {
        std::printf("lights: simulator did not start (%s)\n", qPrintable(fx.lastError()));
        return 0;
    }
    DevicePageFixture::initStore();
    KbSimFixture &sim = *fx.sim;
    const QString node = fx.plug(QStringLiteral("VK87RGB"));
    DevicePageFixture::PageOptions listing;
    listing.listTimeoutMs = 30000;
    const std::unique_ptr<DDevicePage> built = fx.makePage(listing);
    if (!built || !built->currentKeyboardLink()) {
        std::printf("lights: keyboard not opened\n");
        return 0;
    }
    DDevicePage &page = *built;
    page.findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
    QTest::qWait(700);  // the swatches' event filter comes after 500 ms
    DLightsConfigPage *lights = page.lightsConfigPage();

    QVector<double> change;
    double worst = 0;
    for (int i = 0; i < runs; ++i) {
        QWidget *swatch = lights->findChild<QWidget *>(QStringLiteral("label_Color%1").arg(i % 20 + 1, 2, 10, QLatin1Char('0')));
        const int before = closing(sim, node);
        QElapsedTimer t;
        t.start();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(swatch, &press);
        const double ms = waitForReport(sim, node, before, t);
        if (ms < 0) {
            std::printf("lights: a light change did not arrive\n");
            return 0;
        }
        change << ms;
        worst = std::max(worst, ms);
    }
    bench::row(QStringLiteral("light change, median of %1").arg(runs), {bench::median(change), 2, "ms"}, {1.0, 0, "ms"});
    bench::row(QStringLiteral("  light change, slowest (frame 16.7 ms)"), {worst, 2, "ms"}, {16.7, 0, "ms"});

    lights->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomLed"))->click();
    QTest::qWait(100);
    QVector<double> upload;
    QVector<double> gui;
    const int uploads = qMax(5, runs / 5);
    for (int i = 0; i < uploads; ++i) {
        QCheckBox *box = nullptr;
        for (DCustomLightListItem *r : lights->customLightRows())
            if (r->getUsingStatus() != QLatin1String("Using"))
                box = r->findChild<QCheckBox *>(QStringLiteral("checkBox"));
        if (!box) {
            std::printf("lights: no free custom set\n");
            return 0;
        }
        QTest::qWait(20);
        // In the Custom mode the lighting engine streams frames: without this
        // each poll would carry every report since the start.
        sim.clearLog(node);
        const int before = closing(sim, node);
        QElapsedTimer t;
        std::atomic<bool> done{false};
        double arrived = -1;
        t.start();
        // The control channel is a blocking socket per request: safe from a thread.
        std::thread watcher([&] {
            while (t.elapsed() < 5000) {
                if (closing(sim, node) > before) {
                    arrived = t.nsecsElapsed() / 1e6;
                    break;
                }
            }
            done = true;
        });
        box->click();
        gui << t.nsecsElapsed() / 1e6;
        while (!done.load())
            QTest::qWait(1);
        watcher.join();
        if (arrived < 0) {
            std::printf("lights: a custom upload did not arrive\n");
            return 0;
        }
        upload << arrived;
    }
    bench::row(QStringLiteral("custom upload, median of %1").arg(uploads), {bench::median(upload), 2, "ms"}, {9.0, 0, "ms"});
    bench::row(QStringLiteral("  custom upload, GUI thread busy (frame 16.7 ms)"), {bench::median(gui), 2, "ms"}, {16.7, 0, "ms"});
    return 0;
}
