/*
 * Runs a private pulseaudio process and drives it through pactl and paplay child processes.
 * start() makes the temporary folder, builds the server's arguments and points PULSE_SERVER at the
 * socket inside that folder, then calls restart(). restart() launches the server and polls `pactl
 * info` until the server answers; because m_dir and m_args persist, it can be called again later
 * for the same server. stop(), freeze() and thaw() act on the server's pid. Tone players stay in
 * m_players until stopTones(), which the destructor runs before stop().
 */
#include "PulseFixture.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <cmath>

#include <signal.h>

PulseFixture::PulseFixture() = default;

PulseFixture::~PulseFixture()
{
    stopTones();
    stop();
}

QString PulseFixture::serverAddress() const
{
    // Empty until start() has made the folder; the path is the one given to
    // module-native-protocol-unix in start().
    return m_dir ? QStringLiteral("unix:") + m_dir->path() + QStringLiteral("/pulse.sock") : QString();
}

bool PulseFixture::start(int rate, int channels, const QString &format, const QString &sink)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // -n loads no default script, so only the socket module and the null sink exist;
    // --daemonize=no keeps the server a child that QProcess can kill and read; --exit-idle-time=-1
    // keeps it alive with no clients.
    m_args = QStringList{QStringLiteral("-n"),
              QStringLiteral("--daemonize=no"),
              QStringLiteral("--exit-idle-time=-1"),
              QStringLiteral("--disable-shm=yes"),
              QStringLiteral("--use-pid-file=no"),
              QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1/pulse.sock").arg(m_dir->path()),
              QStringLiteral("--load=module-null-sink sink_name=%1 rate=%2 channels=%3 format=%4")
                  .arg(sink)
                  .arg(rate)
                  .arg(channels)
                  .arg(format)};
    // Set before the server starts, so every later pactl and paplay child inherits it and reaches
    // this server.
    qputenv("PULSE_SERVER", serverAddress().toLocal8Bit());
    return restart();
}

bool PulseFixture::restart()
{
    if (m_server)
        stop();
    m_server = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The server keeps its state and config in the temporary folder and sees no X display.
    env.insert(QStringLiteral("HOME"), m_dir->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->path());
    env.remove(QStringLiteral("DISPLAY"));
    m_server->setProcessEnvironment(env);
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    m_server->start(QStringLiteral("pulseaudio"), m_args);
    if (!m_server->waitForStarted(5000)) {
        m_error = QStringLiteral("pulseaudio did not start: ") + m_server->errorString();
        return false;
    }
    // Started is not ready: `pactl info` is retried every 50 ms for up to 10 s, each try waiting
    // up to 3 s; if the server has exited, its merged output becomes the error.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (info.waitForFinished(3000) && info.exitCode() == 0)
            return true;
        if (m_server->state() != QProcess::Running) {
            m_error = QStringLiteral("pulseaudio ended: ") + QString::fromLocal8Bit(m_server->readAll());
            return false;
        }
        QThread::msleep(50);
    }
    m_error = QStringLiteral("pulseaudio did not answer");
    return false;
}

void PulseFixture::stop()
{
    if (!m_server)
        return;
    m_server->kill();
    m_server->waitForFinished(5000);
    // A null m_server is how restart(), freeze() and thaw() tell that no server runs.
    m_server.reset();
}

bool PulseFixture::freeze()
{
    // processId() is 0 when nothing runs, so no signal is sent then.
    return m_server && m_server->processId() > 0 && ::kill(pid_t(m_server->processId()), SIGSTOP) == 0;
}

bool PulseFixture::thaw()
{
    return m_server && m_server->processId() > 0 && ::kill(pid_t(m_server->processId()), SIGCONT) == 0;
}

// The output of load-module and set-default-sink is ignored; only reading the default sink back
// decides success.
bool PulseFixture::addDefaultSink(const QString &sink, int rate, int channels, const QString &format)
{
    pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + sink,
           QStringLiteral("rate=%1").arg(rate), QStringLiteral("channels=%1").arg(channels),
           QStringLiteral("format=") + format});
    pactl({QStringLiteral("set-default-sink"), sink});
    return pactl({QStringLiteral("get-default-sink")}).trimmed() == sink;
}

QString PulseFixture::pactl(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    // A timeout gives an empty string, as does a command that prints nothing; standard error is
    // not read.
    if (!p.waitForFinished(5000))
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool PulseFixture::playTone(double hz, double seconds, double amplitude)
{
    const int rate = 44100;
    // Example: 0.5 s gives 22050 frames of 4 bytes (two 16-bit channels), so 88200 data bytes; the
    // same sample goes to left and right.
    const int frames = int(seconds * rate);
    QByteArray pcm(frames * 4, '\0');
    for (int i = 0; i < frames; ++i) {
        const qint16 v = qint16(std::lround(amplitude * 32767.0 * std::sin(2 * M_PI * hz * i / rate)));
        qToLittleEndian<qint16>(v, pcm.data() + i * 4);
        qToLittleEndian<qint16>(v, pcm.data() + i * 4 + 2);
    }
    // m_tone gives each tone its own file, so a tone still playing is not overwritten.
    const QString path = m_dir->path() + QStringLiteral("/tone%1.wav").arg(m_tone++);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The canonical 44-byte header: RIFF size is 36 plus the data size; then a 16-byte fmt chunk
    // with PCM format 1, 2 channels, byte rate rate*4, block align 4 and 16 bits.
    QByteArray header;
    auto u32 = [&header](quint32 v) {
        char b[4];
        qToLittleEndian<quint32>(v, b);
        header.append(b, 4);
    };
    auto u16 = [&header](quint16 v) {
        char b[2];
        qToLittleEndian<quint16>(v, b);
        header.append(b, 2);
    };
    header.append("RIFF");
    u32(36 + pcm.size());
    header.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    header.append("data");
    u32(pcm.size());
    f.write(header);
    f.write(pcm);
    f.close();
    // The player has no parent; m_players owns it until stopTones(). The return value tells only
    // that paplay started, not that it played.
    auto *player = new QProcess;
    player->start(QStringLiteral("paplay"), {path});
    m_players.append(player);
    return player->waitForStarted(5000);
}

void PulseFixture::stopTones()
{
    for (QProcess *p : m_players) {
        p->kill();
        p->waitForFinished(3000);
        delete p;
    }
    m_players.clear();
}
