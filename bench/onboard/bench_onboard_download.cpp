// Times the whole onboard download of the magnetic test keyboard (112
// reports, 50 of them acknowledged) against velkan-kbsim with default pacing,
// and the longest stall of the GUI event loop meanwhile. Prints one line per
// figure: name, median, limit, ratio. Never fails on a time.
#include "DOnboardDownloader.h"
#include "DOnboardSdkSource.h"

#include "DDeviceKeyboardLink.h"
#include "KbSimFixture.h"
#include "MainHidInterFace.h"

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>
#include <memory>
#include "BenchFigures.h"

namespace {

// Pauses by running a local event loop for `ms`, so timers and queued signals, including the
// link's report signals, keep being delivered during the pause.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Zeroes the struct first, so unset fields are empty text and each truncated `qstrncpy` copy stays
// terminated. Numbers are stored as decimal text; for example, delay 50 becomes "50".
macroEventInfo event(int code, const char *dir, int delay)
{
    macroEventInfo e;
    std::memset(&e, 0, sizeof e);
    qstrncpy(e.mark, "1", sizeof e.mark);
    qstrncpy(e.delay, QByteArray::number(delay).constData(), sizeof e.delay);
    qstrncpy(e.type, "key", sizeof e.type);
    qstrncpy(e.keyCode, QByteArray::number(code).constData(), sizeof e.keyCode);
    qstrncpy(e.operateExplain, dir, sizeof e.operateExplain);
    return e;
}

// A profile with two macro keys, two advanced keys and three SnapTap pairs.
void writeProfile(const QString &folder)
{
    // Both profile files get the same profile 1 node. Only the Default file then receives the
    // macro and the key-info items.
    for (const char *name : {"/appProfile_Default.xml", "/appProfile_FN.xml"}) {
        const QByteArray path = (folder + name).toLocal8Bit();
        CVelkanXML_CreateXMLFile(path.constData());
        CVelkanXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
        CVelkanXML_ModifyXMLFileProfileIndex(path.constData(), 1);
    }
    const QByteArray def = (folder + "/appProfile_Default.xml").toLocal8Bit();
    // A press and release of key code 4, with delays 0 and 50.
    std::list<macroEventInfo> m{event(4, "down", 0), event(4, "up", 50)};
    CVelkanXML_AddProFileBindMacroItem(def.constData(), "1", m, "2", "Macro2");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(def.constData(), "1", "6", "C", "1", "1", "1", "2");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(def.constData(), "1", "7", "D", "1", "1", "1", "2");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(def.constData(), "1", "12", "I", "40", "1", "0", "7");
    const QByteArray senior = (folder + "/SeniorKeyConfig.xml").toLocal8Bit();
    CVelkanXML_SeniorKey_CreateXMLFile(senior.constData());
    seniorKeyInfo mt;
    std::memset(&mt, 0, sizeof mt);
    mt.id = 7;
    mt.type = 2;
    qstrncpy(mt.keys[0], "30", sizeof mt.keys[0]);
    mt.holdMs = 150;
    CVelkanXML_SeniorKey_AddInfoItem(senior.constData(), 2, mt);
    const QByteArray snap = (folder + "/SnapTapConfig.xml").toLocal8Bit();
    CVelkanXML_SnapTap_CreateXMLFile(snap.constData());
    for (int i = 0; i < 3; ++i) {
        snapTapInfo s;
        std::memset(&s, 0, sizeof s);
        s.id = i + 1;
        s.inUse = 1;
        s.key1Code = 4 + i;
        s.key2Code = 7 + i;
        CVelkanXML_SnapTap_CreateNode(snap.constData(), s);
    }
}

} // namespace

// Every setup failure prints its reason to stderr and returns 0 without any rows.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The run count comes from the first argument, with at least 1 and 5 by default.
    const int runs = bench::runsArg(argc, argv, 5);
    if (CVelkanHid_Init() != 0) {
        std::fprintf(stderr, "onboard bench: SDK init failed\n");
        return 0;
    }
    KbSimFixture sim;
    if (!sim.start()) {
        std::fprintf(stderr, "onboard bench: %s\n", qPrintable(sim.lastError()));
        return 0;
    }
    const QString node = sim.plug("VK75HE-RGB");
    QTemporaryDir dir;
    writeProfile(dir.path());

    hidStructInfoAll d;
    std::memset(&d, 0, sizeof d);
    qstrncpy(d.likeName, "VK75HE-RGB", sizeof d.likeName);
    // The simulator node's path serves as the HID path, so `link.init` opens the simulated
    // keyboard.
    qstrncpy(d.hidPath, sim.pathOf(node).toLatin1().constData(), sizeof d.hidPath);
    d.onlineStatus = 1;
    DDeviceKeyboardLink link;
    link.init(0, d);
    MainHidInterFace *worker = link.getMainHidInterFace();
    if (!worker || !worker->isHidOpen()) {
        std::fprintf(stderr, "onboard bench: keyboard did not open\n");
        return 0;
    }
    wait(800);

    // One acknowledgement round trip: a macro report out, its 0x19 back at the page.
    QElapsedTimer rttClock;
    // A sample is appended only when the signal arrives. A round that times out adds nothing, so
    // the median covers answered rounds only.
    QVector<double> rtts;
    {
        QEventLoop loop;
        // One handler serves all 21 rounds. Each call records the time since that round's
        // `rttClock.start()`.
        QObject::connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &loop, [&] {
            rtts.append(rttClock.nsecsElapsed() / 1e6);
            loop.quit();
        });
        QByteArray r(64, '\0');
        r[0] = 0x01;
        r[1] = 0x18;
        r[2] = 9;
        r[5] = 0x3A;
        // An odd count of 21 rounds makes the median a single middle sample when every round is
        // answered.
        for (int i = 0; i < 21; ++i) {
            // If no answer comes within 1000 ms, this per-round timer quits the loop and the round
            // leaves no sample.
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
            guard.start(1000);
            rttClock.start();
            worker->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData()));
            loop.exec();
            wait(5);
        }
    }
    const double rtt = bench::median(rtts);

    DOnboardDownloader dl;
    // The handlers use `dl` as context, so they are disconnected when `dl` is destroyed.
    QObject::connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &dl, [&dl] { dl.onMacroAck(); });
    QObject::connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, &dl, [&dl] { dl.onKeyTableAck(); });
    QObject::connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd, &dl, [&dl] { dl.onSnapTapAck(); });
    auto source = std::make_shared<DOnboardSdkSource>(dir.path() + "/SeniorKeyConfig.xml",
                                                      dir.path() + "/SnapTapConfig.xml");
    DOnboardDownloadRequest req;
    req.profileFolder = dir.path();
    // In each group of 22 indices, the first 16 get key code 4 + i and the last 6 get 0. For
    // example, i = 15 gives 19, i = 16 to 21 give 0, and i = 22 gives 26.
    for (int i = 0; i < 132; ++i)
        req.keyCodes.append(i % 22 < 16 ? 4 + i : 0);
    req.magnetic = true;
    req.snapTapSupported = link.getSnapTapSupport() == 1;

    QVector<double> durations;
    double worstStall = 0;
    int failures = 0;
    int reports = 0;
    // Clearing the simulator log makes each run's report count cover only that run. `reports`
    // keeps the last run's value.
    for (int run = 0; run < runs; ++run) {
        sim.clearLog(node);
        QEventLoop loop;
        int result = -1;
        // The second argument of `sigFinished` is the result, and only 1 counts as success. The
        // connection is removed after the run, so each run has its own handler.
        auto c = QObject::connect(&dl, &DOnboardDownloader::sigFinished, &loop, [&](int, int r) {
            result = r;
            loop.quit();
        });
        // A 2 ms tick on the GUI thread: the longest gap between ticks is the
        // longest stall of the event loop during the download.
        QElapsedTimer tickClock;
        tickClock.start();
        qint64 lastTick = 0;
        double stall = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        // `stall` keeps the largest gap between ticks. The first gap is measured from
        // `tickClock.start()`.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = tickClock.nsecsElapsed();
            stall = qMax(stall, (now - lastTick) / 1e6);
            lastTick = now;
        });
        tick.start(2);
        QElapsedTimer clock;
        clock.start();
        // Each report the downloader produces is pushed through the worker, and the worker's
        // return value is handed back to the downloader.
        dl.start(req, source, [worker](const QByteArray &r) {
            return worker->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData()));
        });
        loop.exec();
        durations.append(clock.nsecsElapsed() / 1e6);
        tick.stop();
        QObject::disconnect(c);
        worstStall = qMax(worstStall, stall);
        if (result != 1)
            ++failures;
        // The event loop runs for 100 ms before the simulator's log is read.
        wait(100);
        int n = 0;
        for (const QByteArray &r : sim.received(node)) {
            const int cmd = quint8(r[1]);
            // Only reports with these second bytes count, and 0x90 counts only with third byte 0.
            if (cmd == 0x17 || cmd == 0x18 || cmd == 0x2A || (cmd == 0x90 && r[2] == 0))
                ++n;
        }
        reports = n;
    }

    // Two 400 ms pauses, 1 ms for each of 112 reports and one round trip for each of 50
    // acknowledgements. For example, with rtt 2.0 the floor is 800 + 112 + 100 = 1012 ms.
    const double floorMs = 2 * 400.0 + 112 * 1.0 + 50 * rtt;
    bench::row("onboard download: ack round trip (ms)", {rtt, 1, "ms"}, {1.0, 1, "ms"});
    bench::row("onboard download: full, magnetic (ms, x floor)", {bench::median(durations), 1, "ms"}, {floorMs, 1, "ms"});
    // The ratio of the median duration to the floor, shown against 1.25.
    bench::row("onboard download: vs target 1.25 x floor", {bench::median(durations) / floorMs, 3, "x"}, {1.25, 3, "x"});
    bench::row("onboard download: worst GUI stall (ms)", {worstStall, 1, "ms"}, {50.0, 1, "ms"});
    // `reports` is the last run's count, printed so it can be compared with the 112 assumed in the
    // floor.
    std::printf("# runs %d, failed %d, reports per download %d, floor %.1f ms\n", runs, failures, reports,
                floorMs);
    return 0;
}
