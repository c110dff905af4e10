// Music mode figures; one line each: name, figure, baseline, ratio. Never
// fails on a time.
//  - "music onset to frame": a 300 Hz tone written into a private sound
//    server's sink at a random moment, to the first 0x28 frame at the
//    simulated dongle keyboard whose bar 3 is lit; median of the onsets,
//    against one 4096-frame window at 44.1 kHz plus one 30 ms send tick.
//  - "music start ...": the same right after the music mode is switched on,
//    on a 44.1 kHz and on a 48 kHz output: to the first frame showing the
//    tone that plays, and from a change of tone in the first second to the
//    frame that follows it; against the same window and tick.
//  - "music analysis CPU": thread CPU of one analysis (decode, window, FFT,
//    magnitudes, bars, column cells) against a bare fftwf_execute of 4096
//    points, both medians in this run.
//  - "music switch-on ..., longest GUI stall": the longest time the GUI
//    thread's event loop does not come round from switching the music mode
//    on, with a private sound server (for 1.5 s: the capture starts, the
//    output watch ticks) and with a socket that takes the connection and
//    never answers (for 5 s: the time-out and the tries after it); median of
//    the runs, against 100 ms.
#include "BenchFigures.h"
#include "BenchStall.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "KbSimFixture.h"
#include "MainHidInterFace.h"
#include "MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "MusicalRhythmAbout/SpectrumAnalyserThread.h"
#include "PulseFixture.h"
#include "SilentSoundServer.h"
#include "lightDeal/lightDealMain.h"

#include <velkansdk/VelkanHid.h>

#include <fftw3.h>
#include <pulse/simple.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <atomic>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using bench::line;
using bench::median;
using bench::threadCpuUs;

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QByteArray samples(double hz, double amplitude, int frames)
{
    QByteArray b(frames * 4, '\0');
    for (int i = 0; i < frames; ++i) {
        const qint16 v = qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / 44100.0)));
        qToLittleEndian<qint16>(v, b.data() + 4 * i);
        qToLittleEndian<qint16>(v, b.data() + 4 * i + 2);
    }
    return b;
}

void analysisCpu()
{
    std::vector<double> bare, full;
    {
        float *in = fftwf_alloc_real(4096);
        fftwf_complex *out = fftwf_alloc_complex(2049);
        fftwf_plan plan = fftwf_plan_dft_r2c_1d(4096, in, out, FFTW_ESTIMATE);
        for (int i = 0; i < 4096; ++i)
            in[i] = std::sin(i * 0.1f);
        for (int r = 0; r < 2000; ++r) {
            const double t0 = threadCpuUs();
            fftwf_execute(plan);
            bare.push_back(threadCpuUs() - t0);
        }
        fftwf_destroy_plan(plan);
        fftwf_free(in);
        fftwf_free(out);
    }
    lightDealMain engine;
    engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
    colorInfoData music{};
    music.ledType = 100;
    music.colorR1 = 255;
    engine.setKeyboardColorInfoData(music);
    SpectrumAnalyserThread thread;
    QObject::connect(&thread, &SpectrumAnalyserThread::calculationComplete, &engine, &lightDealMain::onSpectrumChanged);
    const QByteArray block = samples(300, 0.5, 4096);
    for (int r = 0; r < 500; ++r) {
        const double t0 = threadCpuUs();
        thread.calculateSpectrum(block, 44100, 4); // the spectrum reaches the bars and column cells
        full.push_back(threadCpuUs() - t0);
    }
    engine.setKeyboardColorInfoData(colorInfoData{});
    line("music analysis CPU", median(full), median(bare), "us");
}

// A private sound server, the simulated dongle keyboard opened through a
// link, and the lighting engine streaming its music frames to it; tones are
// written through a playback stream with a short buffer, so that a change of
// tone is heard when it is written.
struct MusicRig
{
    PulseFixture pulse;
    KbSimFixture sim;
    QString node;
    hidStructInfoAll device{};
    std::unique_ptr<DDeviceKeyboardLink> link;
    std::unique_ptr<lightDealMain> engine;
    pa_simple *out = nullptr;
    std::atomic<double> hz{0.0}; // 0: silence
    std::atomic<bool> stop{false};
    std::thread writer;

    ~MusicRig()
    {
        stop = true;
        if (writer.joinable())
            writer.join();
        if (out)
            pa_simple_free(out);
        if (engine) {
            engine->setLightSynchronizeStatus(false);
            engine->setKeyboardColorInfoData(colorInfoData{});
        }
    }

    // Empty when ready, else why not.
    QString start(int sinkRate)
    {
        if (!pulse.start(sinkRate))
            return pulse.lastError();
        if (CVelkanHid_Init() != 0)
            return QStringLiteral("no SDK");
        if (!sim.start())
            return sim.lastError();
        node = sim.plug("VK68W-RGB", QJsonObject{{"dongle", true}});
        qstrncpy(device.likeName, "VK68W-RGB", sizeof device.likeName);
        qstrncpy(device.hidPath, sim.pathOf(node).toLatin1().constData(), sizeof device.hidPath);
        device.onlineStatus = 1;
        device.isDongle = 1;
        device.layoutCode = 68;
        link = std::make_unique<DDeviceKeyboardLink>();
        link->init(0, device);
        MainHidInterFace *worker = link->getMainHidInterFace();
        if (!worker || !worker->isHidOpen())
            return QStringLiteral("keyboard did not open");
        wait(800);
        engine = std::make_unique<lightDealMain>();
        engine->setHidStructInfo(device);
        engine->setHidInterFace(worker);
        engine->setMusicRhythmLayout(68, 11, 30.0, 930.0);
        engine->setLightPreviewStatus(true);
        engine->setLightSynchronizeStatus(true);

        pa_sample_spec format{PA_SAMPLE_S16LE, 44100, 2};
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = pa_usec_to_bytes(20000, &format);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        int err = 0;
        out = pa_simple_new(nullptr, "bench", PA_STREAM_PLAYBACK, nullptr, "tone", &format, nullptr, &attr, &err);
        if (!out)
            return QStringLiteral("no playback stream");
        // 10 ms at a time of the tone asked for now, phase kept across changes;
        // the write blocks while the buffer is full, which paces it.
        writer = std::thread([this] {
            double phase = 0.0;
            QByteArray chunk(441 * 4, '\0');
            while (!stop) {
                const double f = hz;
                for (int i = 0; i < 441; ++i) {
                    const qint16 v = f > 0 ? qint16(std::lround(0.5 * 32767 * std::sin(phase))) : 0;
                    phase += 2 * M_PI * f / 44100.0;
                    qToLittleEndian<qint16>(v, chunk.data() + 4 * i);
                    qToLittleEndian<qint16>(v, chunk.data() + 4 * i + 2);
                }
                phase = std::fmod(phase, 2 * M_PI);
                int e = 0;
                if (pa_simple_write(out, chunk.constData(), size_t(chunk.size()), &e) < 0)
                    return;
            }
        });
        return QString();
    }

    void music(bool on)
    {
        colorInfoData d{};
        if (on) {
            d.ledType = 100;
            d.colorR1 = 255;
        }
        engine->setKeyboardColorInfoData(d);
    }

    // The dongle keyboard's music frames (0x28) as the simulator logged them:
    // wall-clock stamp and the 11 bar levels. Read afterwards, so that nothing
    // polls the keyboard meanwhile.
    QVector<QPair<qint64, QVector<int>>> frames() const
    {
        QVector<QPair<qint64, QVector<int>>> out;
        QFile log(sim.logFile());
        if (!log.open(QIODevice::ReadOnly))
            return out;
        while (!log.atEnd()) {
            const QList<QByteArray> f = log.readLine().simplified().split(' ');
            if (f.size() < 4 + 16 || f.at(2) != node.toLatin1() || f.at(3) != "RX" || f.at(5) != "28")
                continue;
            const QDateTime t = QDateTime::fromString(QString::fromLatin1(f.at(0) + ' ' + f.at(1)),
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            QVector<int> bars;
            for (int b = 0; b < 11; ++b)
                bars.append(f.at(4 + 5 + b).toInt(nullptr, 16));
            out.append({t.toMSecsSinceEpoch(), bars});
        }
        return out;
    }
};

bool barIsHighest(const QVector<int> &bars, int bar)
{
    if (bars.value(bar) == 0)
        return false;
    for (int i = 0; i < bars.size(); ++i)
        if (i != bar && bars.at(i) >= bars.at(bar))
            return false;
    return true;
}

// Milliseconds from each stamp to the first frame after it whose highest bar
// is `bar` (within `within` ms; later ones are not counted).
std::vector<double> delays(const QVector<QPair<qint64, QVector<int>>> &frames, const std::vector<qint64> &from,
                           const std::vector<int> &bar, qint64 within)
{
    std::vector<double> ms;
    for (size_t i = 0; i < from.size(); ++i)
        for (const auto &fr : frames)
            if (fr.first >= from[i] && barIsHighest(fr.second, bar[i])) {
                if (fr.first - from[i] < within)
                    ms.push_back(double(fr.first - from[i]));
                break;
            }
    return ms;
}

const double kWindowAndTickMs = 4096 * 1000.0 / 44100 + 30.0;

// A 300 Hz tone written into the sink at random moments, in a running music
// mode: onset to the first frame whose bar 3 is lit highest.
void onsetToFrame(int onsets)
{
    MusicRig rig;
    const QString why = rig.start(44100);
    if (!why.isEmpty()) {
        std::printf("music onset to frame: %s\n", qPrintable(why));
        return;
    }
    rig.music(true);
    std::mt19937 rng(3);
    std::vector<qint64> onsetMs;
    for (int i = 0; i < onsets; ++i) {
        rig.hz = 0.0;
        wait(1200 + int(rng() % 200)); // silence long enough for the bars to fall
        onsetMs.push_back(QDateTime::currentMSecsSinceEpoch());
        rig.hz = 300.0;
        wait(1000);
    }
    rig.hz = 0.0;
    wait(500);
    const std::vector<double> ms = delays(rig.frames(), onsetMs, std::vector<int>(onsetMs.size(), 3), 1000);
    line("music onset to frame (median)", median(ms), kWindowAndTickMs, "ms");
    std::printf("%-48s %11zu of %d onsets seen\n", "music onsets", ms.size(), onsets);
}

// Right after the music mode is switched on: the tone playing (300 Hz) to
// its first lit frame, then a change of tone (to 860 Hz, 300-700 ms after the
// start) to the first frame that follows it.
void startToFollow(int starts, int sinkRate)
{
    MusicRig rig;
    const QString why = rig.start(sinkRate);
    if (!why.isEmpty()) {
        std::printf("music start: %s\n", qPrintable(why));
        return;
    }
    std::mt19937 rng(5);
    std::vector<qint64> onMs, changeMs;
    rig.hz = 300.0;
    wait(500);
    for (int i = 0; i < starts; ++i) {
        rig.hz = 300.0;
        wait(300);
        onMs.push_back(QDateTime::currentMSecsSinceEpoch());
        rig.music(true);
        wait(300 + int(rng() % 400));
        changeMs.push_back(QDateTime::currentMSecsSinceEpoch());
        rig.hz = 860.0;
        wait(1500);
        rig.music(false);
    }
    wait(300);
    const auto frames = rig.frames();
    const std::vector<double> lit = delays(frames, onMs, std::vector<int>(onMs.size(), 3), 3000);
    const std::vector<double> followed = delays(frames, changeMs, std::vector<int>(changeMs.size(), 10), 3000);
    const QByteArray khz = QByteArray::number(sinkRate / 1000.0, 'f', 1);
    line(("music start to first lit frame, " + khz + " kHz (median)").constData(), median(lit), kWindowAndTickMs, "ms");
    line(("music start: tone change to frame, " + khz + " kHz (median)").constData(), median(followed),
         kWindowAndTickMs, "ms");
    std::printf("%-48s %11zu of %d starts lit, %zu followed\n", ("music starts, " + khz + " kHz").constData(),
                lit.size(), starts, followed.size());
}

// Runs `start` from the event loop, then the loop for `ms`; returns the
// longest time (ms) in which the loop did not come round, from `start` on.
double longestStall(const std::function<void()> &start, int ms)
{
    std::unique_ptr<bench::LoopStall> stall;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        stall = std::make_unique<bench::LoopStall>();
        start();
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    });
    loop.exec();
    return stall->longestMs();
}

// The music mode switched on in a new engine (so that no run inherits the
// last one's pause after a silent server), `runs` times plus one to warm up.
void switchOnStall(const char *name, int runs, int ms)
{
    colorInfoData music{};
    music.ledType = 100;
    music.colorR1 = 255;
    std::vector<double> stalls;
    for (int i = 0; i <= runs; ++i) {
        lightDealMain engine;
        engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
        const double stall = longestStall([&] { engine.setKeyboardColorInfoData(music); }, ms);
        engine.setKeyboardColorInfoData(colorInfoData{});
        if (i > 0)
            stalls.push_back(stall);
    }
    line(name, median(stalls), 100.0, "ms");
}

void switchOnStalls(int runs)
{
    {
        PulseFixture pulse;
        if (pulse.start())
            switchOnStall("music switch-on, longest GUI stall", runs, 1500);
        else
            std::printf("music switch-on: %s\n", qPrintable(pulse.lastError()));
    }
    SilentSoundServer silent;
    if (silent.start())
        switchOnStall("music switch-on with a silent sound server, longest GUI stall", std::max(1, runs / 4), 5000);
    else
        std::printf("music switch-on with a silent sound server: no socket\n");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    DDataManager::instance();
    analysisCpu();
    const int runs = bench::runsArg(argc, argv, 20);
    switchOnStalls(runs);
    onsetToFrame(runs);
    startToFollow(runs, 44100);
    startToFollow(runs, 48000); // the usual default output of PulseAudio and PipeWire
    return 0;
}
