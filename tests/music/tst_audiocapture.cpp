// The real loopback capture against a private sound server: the packets it
// delivers from sinks of other shapes, one stream however often music starts,
// stopping without waiting on audio, and coming back after the server or the
// default output changed. Against a server that takes the connection and
// never answers (a silent socket, a stopped pulseaudio): the caller's thread
// goes on, the time-out is reported, and the next try waits.
#include <QtTest>

#include "DDataManager.h"
#include "MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "HungSoundServer.h"
#include "PulseFixture.h"
#include "audio/AudioCaptureBackend.h"
#include "lightDeal/lightDealMain.h"

#include <QElapsedTimer>
#include <QMap>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

using StartOutcome = AudioCaptureBackend::StartOutcome;

// What a start reported from the capture thread; -1 while nothing.
struct Outcome
{
    std::atomic<int> told{-1};
    AudioCaptureBackend::StartReport report()
    {
        return [this](StartOutcome o) { told = int(o); };
    }
    bool is(StartOutcome o) const { return told == int(o); }
};

// Counts the timeouts of a timer on the calling thread: its event loop came round.
struct Heartbeat
{
    QTimer timer;
    int beats = 0;
    Heartbeat()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++beats; });
        timer.start(20);
    }
};

int clientsNamed(PulseFixture &pulse, const QString &name)
{
    return pulse.pactl({QStringLiteral("list"), QStringLiteral("clients")})
        .count(QStringLiteral("application.name = \"%1\"").arg(name));
}

struct Packets
{
    std::mutex lock;
    QList<int> sizes;
    qint64 firstMs = -1;
    qint64 bytesAfterFirst = 0;
    QElapsedTimer clock;
};

int countRecordStreams(PulseFixture &pulse)
{
    const QString out = pulse.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
}

// Names of the sources that record streams read from.
QStringList recordedSources(PulseFixture &pulse)
{
    QMap<QString, QString> names; // source index -> name
    const QString sources = pulse.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")});
    for (const QString &line : sources.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() >= 2)
            names.insert(f.at(0), f.at(1));
    }
    QStringList used;
    const QString outs = pulse.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
    for (const QString &line : outs.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() >= 2)
            used.append(names.value(f.at(1)));
    }
    return used;
}

} // namespace

class tst_AudioCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DDataManager::instance(); }

    void stereoS16FromAnySink_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("format");
        QTest::newRow("48 kHz, 6 channels, float32") << 48000 << 6 << "float32le";
        QTest::newRow("44.1 kHz, stereo, s16") << 44100 << 2 << "s16le";
        QTest::newRow("44.1 kHz, stereo, s32") << 44100 << 2 << "s32le";
    }

    void stereoS16FromAnySink()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(QString, format);
        PulseFixture pulse;
        QVERIFY2(pulse.start(rate, channels, format), qPrintable(pulse.lastError()));
        Outcome started;
        Packets p;
        auto capture = makePulseLoopbackCapture();
        p.clock.start();
        QCOMPARE(capture->start([&p](const char *, int size) {
            std::lock_guard<std::mutex> g(p.lock);
            if (p.firstMs < 0)
                p.firstMs = p.clock.elapsed();
            else
                p.bytesAfterFirst += size;
            p.sizes.append(size);
        }, started.report()), 0);
        QTRY_VERIFY(started.is(StartOutcome::Running));
        // The server resamples: the analysis reads 44.1 kHz whatever the sink's rate.
        QCOMPARE(capture->sampleRate(), 44100);
        QVERIFY(pulse.playTone(440, 3.0));
        // Wait for a second of packets after the first one.
        QTRY_VERIFY_WITH_TIMEOUT(([&p] {
            std::lock_guard<std::mutex> g(p.lock);
            return p.firstMs >= 0 && p.clock.elapsed() - p.firstMs >= 1200;
        }()), 10000);
        capture->stop();
        std::lock_guard<std::mutex> g(p.lock);
        // 10 ms of 4-byte frames at 44.1 kHz, every time.
        for (int size : p.sizes)
            QCOMPARE(size, 441 * 4);
        const double seconds = (p.clock.elapsed() - p.firstMs) / 1000.0;
        QVERIFY2(p.bytesAfterFirst / seconds >= 0.85 * 44100 * 4,
                 qPrintable(QString("%1 B/s").arg(p.bytesAfterFirst / seconds)));
    }

    void oneStreamHoweverOftenMusicStarts()
    {
        PulseFixture pulse;
        QVERIFY2(pulse.start(), qPrintable(pulse.lastError()));
        lightDealMain engine;
        colorInfoData music{};
        music.ledType = 100;
        engine.setKeyboardColorInfoData(music);
        engine.setKeyboardColorInfoData(music);
        QTRY_VERIFY(engine.audioCapture()->isCaptureRunning());
        QTRY_COMPARE(countRecordStreams(pulse), 1);
        QTest::qWait(300);
        QCOMPARE(countRecordStreams(pulse), 1);
        engine.setKeyboardColorInfoData(colorInfoData{});
        QTRY_COMPARE(countRecordStreams(pulse), 0);
    }

    void stopNeverWaitsOnAudio_data()
    {
        QTest::addColumn<int>("situation"); // 0 idle sink, 1 playing, 2 server gone
        QTest::newRow("idle sink") << 0;
        QTest::newRow("playing") << 1;
        QTest::newRow("server gone") << 2;
    }

    void stopNeverWaitsOnAudio()
    {
        QFETCH(int, situation);
        PulseFixture pulse;
        QVERIFY2(pulse.start(), qPrintable(pulse.lastError()));
        Outcome started;
        auto capture = makePulseLoopbackCapture();
        QCOMPARE(capture->start([](const char *, int) {}, started.report()), 0);
        QTRY_VERIFY(started.is(StartOutcome::Running));
        if (situation == 1)
            QVERIFY(pulse.playTone(300, 2.0));
        if (situation == 2) {
            pulse.stop();
            QTRY_VERIFY(capture->hasEnded());
        }
        QElapsedTimer clock;
        clock.start();
        capture->stop();
        // A read from an idle monitor can take over a second to return: stop
        // must not be waiting on one (the figure itself is a benchmark row).
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString("%1 ms").arg(clock.elapsed())));
    }

    // Nobody at the address: the start fails on its own thread, and a
    // refusal is no reason to wait before the next try.
    void noServerFailsTheStart()
    {
        const QByteArray old = qgetenv("PULSE_SERVER");
        QTemporaryDir dir;
        qputenv("PULSE_SERVER", ("unix:" + dir.path() + "/nobody.sock").toLocal8Bit());
        for (int attempt = 0; attempt < 2; ++attempt) {
            Outcome failed;
            auto capture = makePulseLoopbackCapture();
            QCOMPARE(capture->start([](const char *, int) {}, failed.report()), 0);
            QTRY_VERIFY(failed.is(StartOutcome::Failed));
        }
        DSoundCardAudioCapture wrapped;
        QSignalSpy failures(&wrapped, &DSoundCardAudioCapture::sigCaptureFailed);
        for (int attempt = 0; attempt < 2; ++attempt) {
            QCOMPARE(wrapped.startCapture(), 0);
            QTRY_COMPARE(failures.count(), attempt + 1);
            QVERIFY(!wrapped.isCaptureRunning());
            QVERIFY(!wrapped.isCaptureStarting());
        }
        QVERIFY(makePulseOutputWatch()->defaultOutputName().isEmpty());
        qputenv("PULSE_SERVER", old);
    }

    // A server that takes the connection and never answers: the start
    // returns at once and the caller's event loop goes on while the server
    // owes its answer; the time-out comes back as the start's outcome, the
    // next try waits a while, and one after the wait dials again.
    void silentServerIsWaitedForOnTheCaptureThread_data() { HungSoundServer::addRows(); }

    void silentServerIsWaitedForOnTheCaptureThread()
    {
        QFETCH(bool, stoppedPulseaudio);
        HungSoundServer hung;
        QVERIFY2(hung.start(stoppedPulseaudio), qPrintable(hung.lastError()));
        SilentSoundServer &silent = hung.silent;
        Outcome first, again;
        auto capture = makePulseLoopbackCapture();
        Heartbeat heart;
        QCOMPARE(capture->start([](const char *, int) {}, first.report()), 0);
        const int beatsAtStart = heart.beats;
        QTRY_VERIFY_WITH_TIMEOUT(first.told != -1, 15000);
        QVERIFY(first.is(StartOutcome::TimedOut));
        QVERIFY2(heart.beats - beatsAtStart >= 2, qPrintable(QString::number(heart.beats - beatsAtStart)));
        const int dialled = silent.connections();
        if (!stoppedPulseaudio) {
            QCOMPARE(dialled, 1);
            QTRY_COMPARE(silent.openConnections(), 0); // hung up at the time-out
        }

        // Right after a time-out the next try does not dial.
        QCOMPARE(capture->start([](const char *, int) {}, again.report()), -1);
        QCOMPARE(silent.connections(), dialled);
        QCOMPARE(again.told.load(), -1);

        if (stoppedPulseaudio) {
            // Once the server answers again, a try after the wait runs.
            QVERIFY(hung.pulse.thaw());
            QTRY_VERIFY_WITH_TIMEOUT(capture->start([](const char *, int) {}, again.report()) == 0, 10000);
            QTRY_VERIFY(again.is(StartOutcome::Running));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(capture->start([](const char *, int) {}, again.report()) == 0, 10000);
            QTRY_COMPARE(silent.connections(), dialled + 1);
            // Stopped while the server owes its answer: the line is hung up.
            capture->stop();
            QTRY_COMPARE(silent.openConnections(), 0);
            QCOMPARE(again.told.load(), -1);
        }
    }

    // The watch keeps one connection while it is wanted and follows the
    // default output through it; stop() lets go of the server.
    void watchKeepsOneConnectionAndFollowsTheDefault()
    {
        PulseFixture pulse;
        QVERIFY2(pulse.start(), qPrintable(pulse.lastError()));
        auto watch = makePulseOutputWatch();
        QTRY_COMPARE(watch->defaultOutputName(), QStringLiteral("vsink"));
        QVERIFY(pulse.addDefaultSink(QStringLiteral("other"), 48000, 2, QStringLiteral("float32le")));
        QTRY_COMPARE(watch->defaultOutputName(), QStringLiteral("other"));
        QCOMPARE(clientsNamed(pulse, QStringLiteral("Velkan output watch")), 1);
        watch->stop();
        QTRY_COMPARE(clientsNamed(pulse, QStringLiteral("Velkan output watch")), 0);
        QTRY_COMPARE(watch->defaultOutputName(), QStringLiteral("other"));
    }

    // Against a silent server the watch answers at once (nothing heard),
    // hangs up at the time-out, and waits before it dials again.
    void watchPausesAfterASilentServer()
    {
        SilentSoundServer silent;
        QVERIFY(silent.start());
        auto watch = makePulseOutputWatch();
        QCOMPARE(watch->defaultOutputName(), QString());
        QTRY_COMPARE(silent.connections(), 1);
        QCOMPARE(watch->defaultOutputName(), QString()); // still waiting: no second line
        QTRY_COMPARE_WITH_TIMEOUT(silent.openConnections(), 0, 10000);
        QCOMPARE(watch->defaultOutputName(), QString());
        QCOMPARE(watch->defaultOutputName(), QString());
        QCOMPARE(silent.connections(), 1);
        QTRY_COMPARE_WITH_TIMEOUT((watch->defaultOutputName(), silent.connections()), 2, 10000);
    }

    void captureComesBackAfterTheServerOrOutputChanged()
    {
        PulseFixture pulse;
        QVERIFY2(pulse.start(), qPrintable(pulse.lastError()));
        lightDealMain engine;
        colorInfoData music{};
        music.ledType = 100;
        engine.setKeyboardColorInfoData(music);
        QTRY_VERIFY(engine.audioCapture()->isCaptureRunning());
        QSignalSpy packets(engine.audioCapture(), &DSoundCardAudioCapture::sigSendCaptureAudioData);
        QVERIFY(pulse.playTone(300, 30.0));
        QTRY_VERIFY(packets.count() > 5);

        // The server is killed and comes back.
        pulse.stop();
        QTest::qWait(1500); // the watch finds the capture gone and cannot start a new one
        QVERIFY(!engine.audioCapture()->isCaptureRunning() || engine.audioCapture()->hasEnded());
        QVERIFY(pulse.restart());
        packets.clear();
        QVERIFY(pulse.playTone(300, 30.0));
        QTRY_VERIFY_WITH_TIMEOUT(packets.count() > 5, 5000);
        QTRY_COMPARE(countRecordStreams(pulse), 1);

        // Another default output: the watch moves the capture to it.
        QVERIFY(pulse.addDefaultSink(QStringLiteral("other"), 48000, 2, QStringLiteral("float32le")));
        QTRY_COMPARE_WITH_TIMEOUT(recordedSources(pulse), QStringList{QStringLiteral("other.monitor")}, 5000);
        engine.setKeyboardColorInfoData(colorInfoData{});
    }
};

QTEST_MAIN(tst_AudioCapture)
#include "tst_audiocapture.moc"
