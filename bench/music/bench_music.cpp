// Music mode figures; one line each: name, figure, baseline, ratio. Never
// fails on a time.
//  - "music onset to frame": a 300 Hz tone written into a private sound
//    server's sink at a random moment, to the first 0x28 frame at the
//    simulated dongle keyboard whose bar 3 is lit; median of the onsets,
//    against one 4096-frame window at 44.1 kHz plus one 30 ms send tick.
//  - "music analysis CPU": thread CPU of one analysis (decode, window, FFT,
//    magnitudes, bars, column cells) against a bare fftwf_execute of 4096
//    points, both medians in this run.
#include "BenchFigures.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "KbSimFixture.h"
#include "MainHidInterFace.h"
#include "MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "MusicalRhythmAbout/SpectrumAnalyserThread.h"
#include "PulseFixture.h"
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
#include <random>
#include <thread>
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

void onsetToFrame(int onsets)
{
    PulseFixture pulse;
    if (!pulse.start()) {
        std::printf("music onset to frame: %s\n", qPrintable(pulse.lastError()));
        return;
    }
    if (CVelkanHid_Init() != 0)
        return;
    KbSimFixture sim;
    if (!sim.start()) {
        std::printf("music onset to frame: %s\n", qPrintable(sim.lastError()));
        return;
    }
    const QString node = sim.plug("VK68W", QJsonObject{{"dongle", true}});
    hidStructInfoAll d{};
    qstrncpy(d.likeName, "VK68W", sizeof d.likeName);
    qstrncpy(d.hidPath, sim.pathOf(node).toLatin1().constData(), sizeof d.hidPath);
    d.onlineStatus = 1;
    d.isDongle = 1;
    d.layoutCode = 68;
    DDeviceKeyboardLink link;
    link.init(0, d);
    MainHidInterFace *worker = link.getMainHidInterFace();
    if (!worker || !worker->isHidOpen()) {
        std::printf("music onset to frame: keyboard did not open\n");
        return;
    }
    wait(800);
    lightDealMain engine;
    engine.setHidStructInfo(d);
    engine.setHidInterFace(worker);
    engine.setMusicRhythmLayout(68, 11, 30.0, 930.0);
    colorInfoData music{};
    music.ledType = 100;
    music.colorR1 = 255;
    engine.setKeyboardColorInfoData(music);
    engine.setLightPreviewStatus(true);
    engine.setLightSynchronizeStatus(true);

    pa_sample_spec format{PA_SAMPLE_S16LE, 44100, 2};
    int err = 0;
    // A short playback buffer, so that the tone starts when it is written.
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = pa_usec_to_bytes(20000, &format);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    pa_simple *out = pa_simple_new(nullptr, "bench", PA_STREAM_PLAYBACK, nullptr, "tone", &format, nullptr, &attr, &err);
    if (!out) {
        std::printf("music onset to frame: no playback stream\n");
        return;
    }
    const QByteArray tone = samples(300, 0.5, 44100);
    std::mt19937 rng(3);
    // Onsets are kept as wall-clock milliseconds, the simulator's log stamps;
    // the log is read afterwards so that nothing polls the keyboard meanwhile.
    std::vector<qint64> onsetMs;
    for (int i = 0; i < onsets; ++i) {
        wait(1200 + int(rng() % 200)); // silence long enough for the bars to fall
        onsetMs.push_back(QDateTime::currentMSecsSinceEpoch());
        // The write blocks while the tone plays (a 20 ms buffer): a thread of its own.
        std::thread writer([out, &tone] {
            int e = 0;
            pa_simple_write(out, tone.constData(), size_t(tone.size()), &e);
        });
        while (QDateTime::currentMSecsSinceEpoch() - onsetMs.back() < 1000)
            wait(20);
        writer.join();
    }
    wait(500);
    // "yyyy-MM-dd HH:mm:ss.zzz node RX 01 28 ..." lines of the dongle keyboard.
    QVector<QPair<qint64, int>> frames; // stamp, bar 3
    QFile log(sim.logFile());
    if (log.open(QIODevice::ReadOnly)) {
        while (!log.atEnd()) {
            const QByteArray line = log.readLine();
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() < 4 + 9 || f.at(2) != node.toLatin1() || f.at(3) != "RX" || f.at(5) != "28")
                continue;
            const QDateTime t = QDateTime::fromString(QString::fromLatin1(f.at(0) + ' ' + f.at(1)),
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            frames.append({t.toMSecsSinceEpoch(), f.at(4 + 8).toInt(nullptr, 16)});
        }
    }
    std::vector<double> ms;
    for (qint64 t0 : onsetMs)
        for (const auto &fr : frames)
            if (fr.first >= t0 && fr.second > 0) {
                if (fr.first - t0 < 1000)
                    ms.push_back(double(fr.first - t0));
                break;
            }
    pa_simple_free(out);
    engine.setLightSynchronizeStatus(false);
    engine.setKeyboardColorInfoData(colorInfoData{});
    line("music onset to frame (median)", median(ms), 4096 * 1000.0 / 44100 + 30.0, "ms");
    std::printf("%-48s %11zu of %d onsets seen\n", "music onsets", ms.size(), onsets);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    DDataManager::instance();
    analysisCpu();
    onsetToFrame(argc > 1 ? std::max(1, atoi(argv[1])) : 20);
    return 0;
}
