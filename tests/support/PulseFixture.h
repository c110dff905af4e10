#pragma once
// PulseFixture: a private PulseAudio server for one test, on a socket in the
// test's own folder, with one null sink as the default output. Sets
// PULSE_SERVER for this process (and the programs it starts). Plays tones
// into the sink with paplay. Works as root. Ends its server by pid, and
// stops and continues it by pid.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class PulseFixture
{
public:
    PulseFixture();
    ~PulseFixture();

    // A null sink named `sink` (rate, channels, sample format such as
    // "float32le" or "s16le") as the only and default output.
    bool start(int rate = 44100, int channels = 2, const QString &format = QStringLiteral("float32le"),
               const QString &sink = QStringLiteral("vsink"));
    void stop();    // ends the server (as a crash would: SIGKILL)
    bool restart(); // the same server again, same socket and sink
    // Stops the server as SIGSTOP does: its socket still takes connections,
    // and nothing answers until thaw().
    bool freeze();
    bool thaw();
    QString lastError() const { return m_error; }
    QString serverAddress() const;

    // Another null sink, made the default output.
    bool addDefaultSink(const QString &sink, int rate, int channels, const QString &format);
    // Plays a sine tone (16-bit stereo WAV at 44.1 kHz) into the default sink, in the background.
    bool playTone(double hz, double seconds, double amplitude = 0.5);
    void stopTones();
    // `pactl` with the given arguments; its standard output.
    QString pactl(const QStringList &args);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_server;
    QList<QProcess *> m_players;
    QStringList m_args;
    QString m_error;
    int m_tone = 0;
};
