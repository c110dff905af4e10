// Lighting engine figures. Prints one line per figure: name, figure, limit,
// ratio. Never fails on a time.
//  - "light engine step ...": thread CPU time of one effect step (the SDK's
//    simulation and the engine's renderers, 132 keys and 60 side LEDs), median
//    of 2000 steps, against the fastest key tick (8 ms).
//  - "light sync frames/s": complete USB frames (11 reports in order) that
//    reached the simulated VK87RGB in Custom mode, default pacing, against one
//    frame per 30 ms send tick (33.3/s); with refused packets and watchdog
//    time-outs beside it.
#include "BenchFigures.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "KbSimFixture.h"
#include "MainHidInterFace.h"
#include "keyboardButCustom.h"
#include "lightDeal/lightDealMain.h"
#include "sideLightButtonCustom.h"

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanLight.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using bench::line;
using bench::median;
using bench::threadCpuUs;

// Callback for the SDK's keyboard-light step. It hands the 6 × 22 key states to the engine that
// lightDealMain::instance returns, and drops them when there is none.
void onKeys(ledColorState s[6][22])
{
    if (lightDealMain *e = lightDealMain::instance())
        e->onKeyboardLedStates(s);
}

// The same for the 60 side LEDs.
void onSide(ledColorState s[60])
{
    if (lightDealMain *e = lightDealMain::instance())
        e->onSideLedStates(s);
}

// zone goes to hidType and mode to ledType. Brightness 3, speed 5 and the colours R1 = 255 and G2
// = 80 are fixed for every case.
colorInfoData record(int zone, int mode, bool full)
{
    colorInfoData d{};
    d.hidType = zone;
    d.ledType = mode;
    d.brightness = 3;
    d.speed = 5;
    d.colorR1 = 255;
    d.colorG2 = 80;
    d.fullColorFlag = full ? 1 : 0;
    return d;
}

// A nested event loop, so that queued signals and timers keep running during the wait.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Builds an engine with no device behind it: VK87RGB with layout code 104, fixed capability
// levels, and buttons owned by the two vectors below.
void engineSteps()
{
    lightDealMain engine;
    hidStructInfoAll d{};
    qstrncpy(d.likeName, "VK87RGB", sizeof d.likeName);
    d.layoutCode = 104;
    engine.setHidStructInfo(d);
    lightCapabilityInfo caps;
    caps.keyboardModeList = {0, 1, 2, 3, 4, 8};
    caps.keyboardSpeedLevelNum = 5;
    caps.keyboardBrightnessLevelNum = 5;
    caps.sideModeList = {0, 1, 2, 3, 4, 5};
    caps.sideSpeedLevelNum = 5;
    caps.sideBrightnessLevelNum = 5;
    engine.setLightLevelInfo(caps);
    std::vector<std::unique_ptr<keyboardButCustom>> keys;
    // 6 rows × 22 columns give 132 key buttons, the same shape as the array onKeys receives.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c) {
            keys.push_back(std::make_unique<keyboardButCustom>());
            engine.setKeyButton(r, c, keys.back().get());
        }
    std::vector<std::unique_ptr<sideLightButtonCustom>> side;
    QList<sideLightButtonCustom *> sideList;
    for (int i = 0; i < 60; ++i) {
        side.push_back(std::make_unique<sideLightButtonCustom>());
        side.back()->setIndexAndValidStatus(i, 1);
        sideList.append(side.back().get());
    }
    engine.setSideLightButtons(sideList);
    engine.loadProfileLightInfo();

    struct Case
    {
        const char *name;
        int zone, mode;
        bool full;
    } cases[] = {{"light engine step Radar (full colour)", 0, 4, true},
                 {"light engine step Ripple (full colour)", 0, 8, true},
                 {"light engine step side Collision", 1, 3, false}};
    // For each case the record is set once, then 2000 steps are timed on the thread CPU clock.
    // Only the SDK's run call lies inside t0 and the reading after it, so the click feed is not
    // counted.
    for (const Case &k : cases) {
        if (k.zone == 0)
            engine.setKeyboardColorInfoData(record(0, k.mode, k.full));
        else
            engine.setSideColorInfoData(record(1, k.mode, k.full));
        std::vector<double> us;
        for (int step = 0; step < 2000; ++step) {
            // In mode 8, every fourth step also clicks at row step % 6, column step % 22. Step 8,
            // for example, clicks (2, 8).
            if (k.mode == 8 && step % 4 == 0)
                CVelkanHid_keyClickedSendXY(step % 6, step % 22);
            const double t0 = threadCpuUs();
            if (k.zone == 0)
                CVelkanHid_keyboardLightColorRuning(onKeys);
            else
                CVelkanHid_sideLightColorRuning(onSide);
            us.push_back(threadCpuUs() - t0);
        }
        // The median step against the 8000 us key tick.
        line(k.name, median(us), 8000.0, "us");
    }
}

void syncFrames(int seconds)
{
    // An SDK that fails to initialise prints a line and skips the sync figure.
    if (CVelkanHid_Init() != 0) {
        std::printf("light sync frames/s: SDK init failed\n");
        return;
    }
    KbSimFixture sim;
    if (!sim.start()) {
        std::printf("light sync frames/s: %s\n", qPrintable(sim.lastError()));
        return;
    }
    const QString node = sim.plug("VK87RGB");
    hidStructInfoAll d{};
    qstrncpy(d.likeName, "VK87RGB", sizeof d.likeName);
    qstrncpy(d.hidPath, sim.pathOf(node).toLatin1().constData(), sizeof d.hidPath);
    d.onlineStatus = 1;
    d.layoutCode = 87;
    DDeviceKeyboardLink link;
    link.init(0, d);
    MainHidInterFace *worker = link.getMainHidInterFace();
    // No worker, or a device that did not open, ends the figure with a line instead of a number.
    if (!worker || !worker->isHidOpen()) {
        std::printf("light sync frames/s: keyboard did not open\n");
        return;
    }
    wait(800);
    int timeouts = 0;
    // Connected only after the 800 ms wait, so time-outs during the opening are not counted.
    QObject::connect(worker, &MainHidInterFace::sigUpdateAllKeysRgbTimeout, [&timeouts] { ++timeouts; });

    lightDealMain engine;
    engine.setHidStructInfo(d);
    engine.setLightLevelInfo(lightCapabilityInfo::fromHalves(link.getKeyboardLightCapabilityInfo(),
                                                             link.getSideLightCapabilityInfo()));
    engine.setHidInterFace(worker);
    colorInfoData custom = record(0, 10, false);
    engine.setKeyboardColorInfoData(custom);
    // The log is cleared just before synchronisation starts, so that only reports sent from here
    // on are read below.
    sim.clearLog(node);
    engine.setLightSynchronizeStatus(true);
    wait(seconds * 1000);
    engine.setLightSynchronizeStatus(false);
    // The 300 ms after stopping let reports already in flight reach the simulator before its log
    // is read.
    wait(300);

    int frames = 0;
    // A frame counts only when positions 0 to 10 arrive in order. An out-of-order report drops the
    // partial frame; if that report is position 0, it starts a new frame. So 0–7, 8, 9, 0 leaves
    // expect at 1 with no frame counted.
    int expect = 0; // position within the frame: 0-7 keys, 8-10 side
    for (const QByteArray &r : sim.receivedWithCommand(node, 0x0E)) {
        const int zone = quint8(r[2]), packet = quint8(r[4]);
        const int pos = zone == 0 ? packet : 8 + packet;
        if (pos == expect) {
            if (++expect == 11) {
                ++frames;
                expect = 0;
            }
        } else {
            expect = pos == 0 ? 1 : 0;
        }
    }
    // 300 whole frames in 10 s, for example, give 30/s against the 33.3/s limit.
    const double fps = frames / double(seconds);
    line("light sync frames/s (VK87RGB, Custom)", fps, 1000.0 / 30.0, "/s");
    std::printf("%-48s %11d refused packets, %d watchdog time-outs\n", "light sync losses", engine.refusedPacketCount(),
                timeouts);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The number of sync seconds comes from the arguments, 10 by default.
    const int seconds = bench::runsArg(argc, argv, 10);
    DDataManager::instance();
    // The engine steps run first. syncFrames then initialises the SDK and starts the simulator.
    engineSteps();
    syncFrames(seconds);
    return 0;
}
