// The music analysis with a fake capture: spectrum points to bars, the
// amplitude scale, the accumulator's cadence, the analyser's states, and the
// capture's start, restart and retry as the engine drives them.
#include <QtTest>

#include "MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "MusicalRhythmAbout/SpectrumAnalyser.h"
#include "MusicalRhythmAbout/SpectrumAnalyserThread.h"
#include "audio/AudioCaptureBackend.h"
#include "DDataManager.h"
#include "lightDeal/lightDealMain.h"

#include <QtEndian>

#include <cmath>
#include <memory>
#include <optional>

namespace {

using StartOutcome = AudioCaptureBackend::StartOutcome;

// Starts as the real capture does: the outcome comes later, from the
// capture's side; at once with `outcome` set, else when the test tells it.
struct FakeCapture : AudioCaptureBackend
{
    int starts = 0, stops = 0, startResult = 0;
    bool ended = false;
    std::optional<StartOutcome> outcome = StartOutcome::Running;
    PacketSink sink;
    StartReport report;
    int start(PacketSink s, StartReport r) override
    {
        ++starts;
        if (startResult != 0)
            return startResult;
        sink = std::move(s);
        report = std::move(r);
        if (outcome)
            report(*outcome);
        return 0;
    }
    void stop() override
    {
        ++stops;
        sink = nullptr;
        report = nullptr;
    }
    bool hasEnded() const override { return ended; }
    int sampleRate() const override { return 44100; }
};

struct FakeWatch : AudioOutputWatch
{
    QString name = QStringLiteral("speakers");
    QString defaultOutputName() override { return name; }
};

// 16-bit stereo samples of a cosine at `hz` (44.1 kHz), amplitude 0..1.
QByteArray tone(double hz, double amplitude, int frames)
{
    QByteArray b(frames * 4, '\0');
    for (int i = 0; i < frames; ++i) {
        const qint16 v = qint16(std::lround(amplitude * 32767 * std::cos(2 * M_PI * hz * i / 44100.0)));
        qToLittleEndian<qint16>(v, b.data() + 4 * i);
        qToLittleEndian<qint16>(v, b.data() + 4 * i + 2);
    }
    return b;
}

colorInfoData music()
{
    colorInfoData d{};
    d.ledType = 100;
    d.brightness = 1;
    d.speed = 1;
    d.colorR1 = 255;
    return d;
}

} // namespace

class tst_Spectrum : public QObject
{
    Q_OBJECT

    std::unique_ptr<lightDealMain> m_engine;
    FakeCapture *m_capture = nullptr;
    FakeWatch *m_watch = nullptr;

private slots:
    void initTestCase() { DDataManager::instance(); }

    void init()
    {
        m_engine = std::make_unique<lightDealMain>();
        auto capture = std::make_unique<FakeCapture>();
        auto watch = std::make_unique<FakeWatch>();
        m_capture = capture.get();
        m_watch = watch.get();
        m_engine->setAudioBackends(std::move(capture), std::move(watch));
        m_engine->setMusicRhythmLayout(104, 11, 30.0, 930.0);
        lightDealMain::resetAudioCallCounter();
    }

    void cleanup() { m_engine.reset(); }

    // One tick of the output watch as the event loop runs it: what the
    // capture reported is delivered before and after.
    void watchTick()
    {
        QCoreApplication::sendPostedEvents();
        m_engine->onAudioOutputDevListChanging();
        QCoreApplication::sendPostedEvents();
    }

    void pointsFallIntoBars()
    {
        m_engine->setKeyboardColorInfoData(music());
        FrequencySpectrum s(4096);
        auto point = [&s](int i, double amplitude) {
            s[i].frequency = i * 44100.0 / 4096;
            s[i].amplitude = amplitude;
        };
        point(2, 0.9);  // 21.5 Hz: below the range
        point(3, 0.3);  // 32.3 Hz: bar 0
        point(86, 0.6); // 925.9 Hz: bar 10
        point(87, 1.0); // 937 Hz: above
        m_engine->onSpectrumChanged(s);
        const QVector<spectrumBar> bars = m_engine->musicBars();
        QCOMPARE(bars.size(), 11);
        QCOMPARE(bars[0].value, 0.3);
        QCOMPARE(bars[10].value, 0.6);
        for (int i = 1; i < 10; ++i)
            QCOMPARE(bars[i].value, 0.0);
        // Columns 20 and 21 carry bar 10 at level 4 (0.55..0.7).
        m_engine->renderMusicRhythm();
        QCOMPARE(m_engine->columnLevels().at(21), 4);
        QCOMPARE(m_engine->columnLevels().at(1), 2);
    }

    void amplitudeScaleAndClipping()
    {
        SpectrumAnalyserThread thread;
        thread.setWindowFunction(WindowFunction::NoWindow);
        QSignalSpy done(&thread, &SpectrumAnalyserThread::calculationComplete);
        // A cosine at bin 40 of magnitude 787 (amplitude 787 * 2 / 4096).
        const double a = 787.5 * 2 / 4096;
        thread.calculateSpectrum(tone(40 * 44100.0 / 4096, a, 4096), 44100, 4);
        QCOMPARE(done.count(), 1);
        FrequencySpectrum s = done.takeFirst().first().value<FrequencySpectrum>();
        QCOMPARE(s[40].amplitude, 1.0);
        QVERIFY(s[40].clipped);
        QCOMPARE(qRound(s[40].frequency), 431);
        // Half as loud: 0.15 ln(394) is about 0.9, not clipped.
        thread.calculateSpectrum(tone(40 * 44100.0 / 4096, a / 2, 4096), 44100, 4);
        s = done.takeFirst().first().value<FrequencySpectrum>();
        QVERIFY(s[40].amplitude > 0.85 && s[40].amplitude < 0.95);
        QVERIFY(!s[40].clipped);
        // Silence: every amplitude 0.
        thread.calculateSpectrum(QByteArray(4096 * 4, '\0'), 44100, 4);
        s = done.takeFirst().first().value<FrequencySpectrum>();
        for (const FrequencySpectrum::Element &e : s)
            QCOMPARE(e.amplitude, 0.0);
        // A short buffer is refused.
        thread.calculateSpectrum(QByteArray(4096 * 4 - 1, '\0'), 44100, 4);
        QCOMPARE(done.count(), 0);
    }

    void analyserStates()
    {
        SpectrumAnalyser analyser;
        AudioFormat f;
        f.setSampleRate(44100);
        f.setChannelCount(2);
        f.setSampleSize(16);
        QSignalSpy changed(&analyser, &SpectrumAnalyser::spectrumChanged);
        int nested = 0;
        connect(&analyser, &SpectrumAnalyser::spectrumChanged, this, [&] {
            // Still busy while the result is handed on: this buffer is dropped.
            if (nested++ == 0)
                analyser.calculate(QByteArray(16384, '\0'), f);
        });
        analyser.calculate(QByteArray(16384, '\0'), f);
        QCOMPARE(changed.count(), 1);
        QVERIFY(analyser.isReady());
        analyser.calculate(QByteArray(100, '\0'), f); // too short: nothing, still ready
        QCOMPARE(changed.count(), 1);
        QVERIFY(analyser.isReady());
        analyser.cancelCalculation(); // nothing running: stays idle
        QCOMPARE(analyser.state(), SpectrumAnalyser::Idle);
    }

    // The newest window is analysed at every tenth packet that overfills it;
    // each start of the music mode begins with nothing queued.
    void accumulatorCadence()
    {
        m_engine->setKeyboardColorInfoData(music());
        QCOMPARE(m_capture->starts, 1);
        QSignalSpy analysed(&m_engine->spectrumAnalyser(), &SpectrumAnalyser::spectrumChanged);
        const QByteArray packet(1764, '\0');
        QList<int> at;
        for (int call = 1; call <= 60; ++call) {
            m_capture->sink(packet.constData(), packet.size());
            QCoreApplication::processEvents(); // the packet is queued to the engine
            if (analysed.count() > at.size())
                at.append(call);
        }
        QCOMPARE(at, (QList<int>{10, 20, 30, 40, 50, 60}));
        QCOMPARE(m_engine->audioAccumulator().size(), lightDealMain::kAnalysisBytes);
        // Up to 16384 bytes is never analysed.
        for (int call = 0; call < 3; ++call)
            m_engine->onSendCaptureAudioData(packet); // mid-cycle
        m_engine->setKeyboardColorInfoData(colorInfoData{});
        m_engine->setKeyboardColorInfoData(music());
        analysed.clear();
        for (int call = 0; call < 9; ++call)
            m_engine->onSendCaptureAudioData(packet);
        QCOMPARE(m_engine->audioAccumulator().size(), 9 * 1764);
        QCOMPARE(analysed.count(), 0);
        // The first window of the new start is analysed as soon as it is full.
        m_engine->onSendCaptureAudioData(packet);
        QCOMPARE(analysed.count(), 1);
    }

    // Sound that arrives in a burst (the GUI thread was busy): what is shown
    // is the newest window, not one from the start of the burst.
    void burstShowsTheNewestSound()
    {
        m_engine->setKeyboardColorInfoData(music());
        for (int i = 0; i < 20; ++i)
            m_engine->onSendCaptureAudioData(tone(300, 0.5, 441));
        for (int i = 0; i < 10; ++i)
            m_engine->onSendCaptureAudioData(tone(860, 0.5, 441));
        // 860 Hz lies in bar 10 (848-930 Hz): columns 20 and 21; 300 Hz in bar 3.
        m_engine->renderMusicRhythm();
        const QList<int> levels = m_engine->columnLevels();
        QVERIFY(levels.at(21) > 0);
        QVERIFY2(levels.at(7) < levels.at(21), qPrintable(QString("%1 %2").arg(levels.at(7)).arg(levels.at(21))));
    }

    void toneLightsItsBar()
    {
        m_engine->setKeyboardColorInfoData(music());
        for (int i = 0; i < 10; ++i)
            m_engine->onSendCaptureAudioData(tone(300, 0.5, 441));
        // 300 Hz lies in bar 3 (276-358 Hz): its columns 6 and 7 are the tallest.
        m_engine->renderMusicRhythm();
        const QList<int> levels = m_engine->columnLevels();
        QVERIFY(levels.at(7) > 0);
        for (int c = 0; c < 22; ++c)
            if (c != 6 && c != 7)
                QVERIFY2(levels.at(c) <= levels.at(7), qPrintable(QString::number(c)));
        // Audio while the music mode is off is dropped.
        m_engine->setKeyboardColorInfoData(colorInfoData{});
        m_engine->onSendCaptureAudioData(tone(300, 0.5, 441));
        QCOMPARE(m_engine->audioAccumulator().size(), 0);
    }

    void captureFollowsTheMusicMode()
    {
        m_engine->setKeyboardColorInfoData(music());
        QCOMPARE(m_engine->keyPreviewColor(2, 2), QColor(0, 0, 0, 128));
        m_engine->setKeyboardColorInfoData(music()); // on twice: one capture
        QCOMPARE(m_capture->starts, 1);
        m_engine->setKeyboardColorInfoData(colorInfoData{});
        QCOMPARE(m_capture->stops, 1);
        QVERIFY(!m_engine->audioCapture()->isCaptureRunning());
    }

    void watchRestartsOnAnotherOutputAndAfterAnOutage()
    {
        m_engine->setKeyboardColorInfoData(music());
        watchTick(); // records the name only
        QCOMPARE(m_capture->starts, 1);
        watchTick();
        QCOMPARE(m_capture->starts, 1);
        m_watch->name = QStringLiteral("headphones");
        watchTick();
        QCOMPARE(m_capture->starts, 2);
        QCOMPARE(m_capture->stops, 1);
        // No output at all: nothing changes.
        m_watch->name.clear();
        watchTick();
        QCOMPARE(m_capture->starts, 2);
        // The server went away: the capture is started again.
        m_watch->name = QStringLiteral("headphones");
        m_capture->ended = true;
        watchTick();
        QCOMPARE(m_capture->starts, 3);
        m_capture->ended = false;
        // A start that fails is retried at every watch tick, and holds nothing.
        m_engine->setKeyboardColorInfoData(colorInfoData{});
        m_capture->startResult = -1;
        m_engine->setKeyboardColorInfoData(music());
        QVERIFY(!m_engine->audioCapture()->isCaptureRunning());
        const int before = m_capture->starts;
        watchTick();
        watchTick();
        QCOMPARE(m_capture->starts, before + 2);
        m_capture->startResult = 0;
        watchTick();
        QVERIFY(m_engine->audioCapture()->isCaptureRunning());
        // Music off stops the watch's retries too.
        m_engine->setKeyboardColorInfoData(colorInfoData{});
        const int after = m_capture->starts;
        watchTick();
        QCOMPARE(m_capture->starts, after);
    }

    // The capture's outcome comes back later: while a start is under way
    // nothing starts again; a failure is told once and retried by the watch;
    // an outcome that comes after music was switched off changes nothing.
    void startOutcomeComesLater()
    {
        m_capture->outcome.reset();
        QSignalSpy tips(m_engine.get(), &lightDealMain::sigSomeMessageTip_LightDeal);
        m_engine->setKeyboardColorInfoData(music());
        QVERIFY(m_engine->audioCapture()->isCaptureStarting());
        m_engine->setKeyboardColorInfoData(music()); // applied again: no second start
        watchTick();
        QCOMPARE(m_capture->starts, 1);
        QVERIFY(!m_engine->audioCapture()->isCaptureRunning());

        // The server did not answer: said once, the thread let go, retried.
        m_capture->report(StartOutcome::TimedOut);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!m_engine->audioCapture()->isCaptureStarting());
        QCOMPARE(tips.count(), 1);
        QCOMPARE(m_capture->stops, 1);
        watchTick();
        QCOMPARE(m_capture->starts, 2);
        m_capture->report(StartOutcome::Failed);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(tips.count(), 1);

        // Music off while a start is under way: its late outcome is nobody's,
        // also once music is on again with another start under way.
        watchTick();
        QCOMPARE(m_capture->starts, 3);
        const AudioCaptureBackend::StartReport late = m_capture->report;
        m_engine->setKeyboardColorInfoData(colorInfoData{});
        late(StartOutcome::Running);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!m_engine->audioCapture()->isCaptureRunning());
        QVERIFY(!m_engine->audioCapture()->isCaptureStarting());
        m_engine->setKeyboardColorInfoData(music());
        QCOMPARE(m_capture->starts, 4);
        late(StartOutcome::Failed);
        QCoreApplication::sendPostedEvents();
        QVERIFY(m_engine->audioCapture()->isCaptureStarting());
        QCOMPARE(tips.count(), 1);
        m_capture->report(StartOutcome::Running);
        QCoreApplication::sendPostedEvents();
        QVERIFY(m_engine->audioCapture()->isCaptureRunning());
        QCOMPARE(tips.count(), 1);
    }
};

QTEST_MAIN(tst_Spectrum)
#include "tst_spectrum.moc"
