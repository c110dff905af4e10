// The SnapTap editor over the main window, magnetic test keyboard, simulator
// with default pacing:
// - "SnapTap status": from the device page's request to open the editor to
//   the switch showing the keyboard's answer, against the 200 ms load timer
//   plus one request and one reply (2 ms);
// - "SnapTap save": from the click on "Save to device" to the result, against
//   the 200 ms pause plus the onboard download's floor (its two 400 ms pauses,
//   1 ms per report and 2 ms, one report each way, per acknowledged one); and
//   the GUI thread's CPU time in the pause against the pause.
// Prints medians and ratios; never fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DevicePageFixture.h"
#include "seniorKeys/DSnapTapPage.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include "BenchFigures.h"

namespace {

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Runs the event loop until `done` or the timeout; false on timeout.
template <class Signal, class Sender>
bool waitFor(Sender *sender, Signal signal, int timeoutMs)
{
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    QObject::connect(sender, signal, &loop, [&] { loop.exit(0); });
    guard.start(timeoutMs);
    return loop.exec() == 0;
}

QString ms(double v) { return QStringLiteral("%1 ms").arg(v, 0, 'f', 1); }

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::runsArg(argc, argv, 5);

    DevicePageFixture fx;
    const QString node = fx.startWithWindow({"--plug", "VK75HE-RGB"});
    if (node.isEmpty()) {
        std::printf("SnapTap: %s\n", qPrintable(fx.lastError()));
        return 0;
    }
    DDataManager *dm = DDataManager::instance();
    KbSimFixture &sim = *fx.sim;
    DMainWidget &w = *fx.window;
    DDevicePage *dp = w.getDevicePage();
    // The switch on, so that the answer is visible on the page.
    dm->emitSetSnaptapBindingKeyStatus(1);

    QVector<double> status, build, rtt, save, pauseCpu;
    int reports = 0, acks = 0, failures = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        double queriedAt = 0;
        double shownAt = -1;
        auto q = QObject::connect(dm, &DDataManager::sigQuerySnaptapBindingKeyStatus, [&] {
            queriedAt = clock.nsecsElapsed() / 1e6;
        });
        clock.start();
        emit dp->sigShowSnapTapPage();
        DSnapTapPage *page = w.getSnapTapPage();
        build.append(clock.nsecsElapsed() / 1e6);
        // Connected after the page's own slot: runs once the switch shows the answer.
        QObject::connect(dm, &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo, page,
                         [&] { shownAt = clock.nsecsElapsed() / 1e6; });
        if (!waitFor(dm, &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo, 10000)) {
            std::printf("SnapTap: no status answer (run %d)\n", i + 1);
            return 0;
        }
        QCoreApplication::processEvents();
        QObject::disconnect(q);
        if (shownAt < 0 || !page->isSnapTapOn()) {
            std::printf("SnapTap: the switch did not show the answer (run %d)\n", i + 1);
            return 0;
        }
        status.append(shownAt);
        rtt.append(shownAt - queriedAt);

        // Save to device.
        sim.clearLog(node);
        double cpuAtClick = 0;
        double cpuAtRequest = 0;
        double requestAt = 0;
        QObject::connect(page, &DSnapTapPage::sigQmrxDataSaveToDevice, page, [&] {
            cpuAtRequest = threadCpuMs();
            requestAt = clock.nsecsElapsed() / 1e6;
        });
        int result = -1;
        double resultAt = 0;
        auto r = QObject::connect(dp, &DDevicePage::sigTheKeyboardDownloadingStatusBack_QMRX, [&](int s) {
            result = s;
            resultAt = clock.nsecsElapsed() / 1e6;
        });
        QPushButton *button = page->findChild<QPushButton *>("pushButton_SaveToDevice");
        clock.restart();
        cpuAtClick = threadCpuMs();
        button->click();
        if (!waitFor(dp, &DDevicePage::sigTheKeyboardDownloadingStatusBack_QMRX, 60000)) {
            std::printf("SnapTap: no save result (run %d)\n", i + 1);
            return 0;
        }
        QObject::disconnect(r);
        if (result != 1 || page->isSaving())
            ++failures;
        save.append(resultAt);
        pauseCpu.append((cpuAtRequest - cpuAtClick) / qMax(1.0, requestAt));
        reports = 0;
        for (const QByteArray &rep : sim.received(node)) {
            const int cmd = quint8(rep[1]);
            if (cmd == 0x17 || cmd == 0x18 || cmd == 0x2A || (cmd == 0x90 && rep[2] == 0))
                ++reports;
        }
        acks = 0;
        for (const QByteArray &rep : sim.sent(node)) {
            const int cmd = quint8(rep[1]);
            if (cmd == 0x18 || cmd == 0x19 || (cmd == 0x24 && rep[2] == 0))
                ++acks;
        }
        page->findChild<QPushButton *>("pushButton_Close")->click();
        QCoreApplication::processEvents();
    }

    const double statusFloor = 200.0 + 2.0;
    bench::row("SnapTap status: open to switch shown", ms(bench::median(status)), ms(statusFloor), bench::median(status) / statusFloor);
    bench::row("  of which building the page (in the timer)", ms(bench::median(build)), ms(200.0), bench::median(build) / 200.0);
    bench::row("  of which query to answer", ms(bench::median(rtt)), ms(2.0), bench::median(rtt) / 2.0);
    const double saveFloor = 200.0 + 2 * 400.0 + reports * 1.0 + acks * 2.0;
    bench::row("SnapTap save: click to result", ms(bench::median(save)), ms(saveFloor), bench::median(save) / saveFloor);
    bench::row("SnapTap save: GUI CPU in the 200 ms pause", QStringLiteral("%1 x").arg(bench::median(pauseCpu), 0, 'f', 4),
        QStringLiteral("0.05 x"), bench::median(pauseCpu) / 0.05);
    std::printf("# runs %d, failed saves %d, %d reports and %d acknowledgements per save\n", runs, failures,
                reports, acks);
    return 0;
}
