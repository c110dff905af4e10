/*
 * Runs the keyboard simulator as a child process inside a temporary folder, points
 * VELKAN_SIM_SOCKET at its socket and talks to it over a local socket with length-prefixed JSON
 * commands. start() creates the folder on its first call, launches the binary with the socket,
 * state and log paths, then polls the socket until it accepts a connection. stop() ends the
 * process and restores the environment variable. Every query goes through request(), which writes
 * one 'C' frame and reads one framed answer; control() adds the default timeout, and
 * checkedControl() also warns with recent stderr. The remaining methods build a command object and
 * read "ok" or one field from the answer.
 */
#include "KbSimFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QThread>

namespace {

// start() uses this twice, once for waitForStarted and once for waitReady, so a start can take
// about twice as long before it fails.
const int kStartTimeoutMs = 10000;
const int kRequestTimeoutMs = 10000;
// How much of the simulator's stderr a failed query shows.
const int kRecentOutputBytes = 4000;

// An unset VELKAN_BIN_DIR falls back to the test executable's own folder, so the simulator is
// looked for next to the test.
QString simulatorBinary()
{
    const QString dir = qEnvironmentVariable("VELKAN_BIN_DIR", QCoreApplication::applicationDirPath());
    return QDir(dir).filePath(QStringLiteral("velkan-kbsim"));
}

// Layout: one type byte, the payload length as four little-endian bytes, then the payload. For
// example, a 300-byte payload (0x12C) gets the header 'C', 0x2C, 0x01, 0x00, 0x00.
QByteArray frame(char type, const QByteArray &payload)
{
    QByteArray f;
    f.append(type);
    const quint32 len = quint32(payload.size());
    for (int i = 0; i < 4; ++i)
        f.append(char((len >> (8 * i)) & 0xFF));
    return f + payload;
}

} // namespace

KbSimFixture::KbSimFixture() = default;

KbSimFixture::~KbSimFixture()
{
    stop();
}

QString KbSimFixture::socketPath() const
{
    return m_socket;
}

QString KbSimFixture::stateDir() const
{
    // Empty until the first start(), because the folder is created there.
    return m_dir ? m_dir->filePath(QStringLiteral("state")) : QString();
}

QString KbSimFixture::logFile() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("kbsim.log")) : QString();
}

// readAllStandardError drains the process buffer, so m_output keeps everything read earlier,
// including what stop() collected before dropping the process.
QByteArray KbSimFixture::simulatorOutput()
{
    if (m_proc)
        m_output += m_proc->readAllStandardError();
    return m_output;
}

bool KbSimFixture::isRunning() const
{
    return m_proc && m_proc->state() == QProcess::Running;
}

bool KbSimFixture::start(const QStringList &extraArgs)
{
    // The folder, socket path and previous VELKAN_SIM_SOCKET are captured only on the first start.
    // Later starts and restart() reuse the same socket and state folder. m_oldEnv keeps the value
    // from before the fixture set the variable, so it does not save its own socket path as the old
    // value.
    if (!m_dir) {
        m_dir.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/kbsim-XXXXXX")));
        if (!m_dir->isValid()) {
            m_error = QStringLiteral("cannot make a temporary folder");
            return false;
        }
        // VELKAN_KBSIM_KEEP=1 keeps the folder (log, state) for a look afterwards.
        if (qEnvironmentVariableIntValue("VELKAN_KBSIM_KEEP"))
            m_dir->setAutoRemove(false);
        m_socket = m_dir->filePath(QStringLiteral("sim.sock"));
        m_hadEnv = qEnvironmentVariableIsSet("VELKAN_SIM_SOCKET");
        m_oldEnv = qgetenv("VELKAN_SIM_SOCKET");
    }
    const QString bin = simulatorBinary();
    if (!QFileInfo(bin).isExecutable()) {
        m_error = QStringLiteral("no simulator at %1").arg(bin);
        return false;
    }
    m_proc.reset(new QProcess);
    m_proc->setProcessChannelMode(QProcess::SeparateChannels);
    QStringList args{QStringLiteral("--socket"), m_socket, QStringLiteral("--state"), stateDir(),
                     QStringLiteral("--log"), logFile()};
    args += extraArgs;
    m_proc->start(bin, args);
    if (!m_proc->waitForStarted(kStartTimeoutMs)) {
        m_error = QStringLiteral("the simulator did not start: %1").arg(m_proc->errorString());
        return false;
    }
    // The variable is set only once the process has started. If the readiness wait then fails,
    // stop() puts back the old value.
    qputenv("VELKAN_SIM_SOCKET", m_socket.toLocal8Bit());
    if (!waitReady(kStartTimeoutMs)) {
        // The output is read before stop() so the error text holds the simulator's last words.
        // stop() appends whatever arrives after that.
        m_error = QStringLiteral("the simulator did not answer: %1").arg(QString::fromLocal8Bit(simulatorOutput()));
        stop();
        return false;
    }
    return true;
}

// Each round gives up at once if the process has exited. Otherwise it tries to connect for up to
// 20 ms, then sleeps 20 ms. Only the step is added to `waited`, so the wall time can reach about
// twice timeoutMs: 10000 ms means at most 500 rounds.
bool KbSimFixture::waitReady(int timeoutMs)
{
    // Bounded retries that sleep between attempts while the process comes up.
    const int step = 20;
    for (int waited = 0; waited < timeoutMs; waited += step) {
        if (!isRunning())
            return false;
        QLocalSocket s;
        s.connectToServer(m_socket);
        if (s.waitForConnected(step)) {
            s.disconnectFromServer();
            return true;
        }
        QThread::msleep(step);
    }
    return false;
}

// Asks the process to terminate and kills it only if it has not exited within 5 s. The folder is
// kept, so a later start() reuses the socket path and state.
void KbSimFixture::stop()
{
    if (m_proc) {
        if (m_proc->state() != QProcess::NotRunning) {
            m_proc->terminate();
            if (!m_proc->waitForFinished(5000)) {
                m_proc->kill();
                m_proc->waitForFinished(5000);
            }
        }
        m_output += m_proc->readAllStandardError();
        m_proc.reset();
    }
    // m_dir exists once start() got past creating the folder. From then on the variable is either
    // restored to its earlier value or unset if it had none.
    if (m_dir) {
        if (m_hadEnv)
            qputenv("VELKAN_SIM_SOCKET", m_oldEnv);
        else
            qunsetenv("VELKAN_SIM_SOCKET");
    }
}

// Unlike stop(), this does not kill a process that ignores terminate, and it leaves the
// environment variable for start() to set again.
bool KbSimFixture::restart(const QStringList &extraArgs)
{
    if (m_proc && m_proc->state() != QProcess::NotRunning) {
        m_proc->terminate();
        m_proc->waitForFinished(5000);
        m_output += m_proc->readAllStandardError();
    }
    m_proc.reset();
    return start(extraArgs);
}

// Each command opens a fresh connection. The result mirrors the simulator's own failure shape
// {"ok":false,"error":...}, so callers handle a transport failure and a refused command alike.
QJsonObject KbSimFixture::request(const QJsonObject &command, int timeoutMs)
{
    QLocalSocket s;
    s.connectToServer(m_socket);
    if (!s.waitForConnected(timeoutMs))
        return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("cannot connect")}};
    s.write(frame('C', QJsonDocument(command).toJson(QJsonDocument::Compact)));
    s.flush();
    QByteArray buf;
    while (true) {
        // Five header bytes, then a length. For example, bytes 0x2C 0x01 0x00 0x00 give 300, and
        // the answer is complete once 305 bytes have arrived. The type byte is not checked, and
        // any bytes past the payload are ignored. An answer that is not a JSON object yields an
        // empty object, whose "ok" reads false.
        if (buf.size() >= 5) {
            const quint32 len = quint32(quint8(buf[1])) | (quint32(quint8(buf[2])) << 8) |
                                (quint32(quint8(buf[3])) << 16) | (quint32(quint8(buf[4])) << 24);
            if (quint32(buf.size()) >= 5 + len)
                return QJsonDocument::fromJson(buf.mid(5, int(len))).object();
        }
        // The timeout applies to each wait for more data, so a slowly trickling answer can take
        // longer than timeoutMs in total.
        if (!s.waitForReadyRead(timeoutMs))
            return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("no answer")}};
        buf += s.readAll();
    }
}

QJsonObject KbSimFixture::control(const QJsonObject &command)
{
    return request(command, kRequestTimeoutMs);
}

// "cmd" and "like" overwrite any keys of the same name in options. On failure the simulator's
// error text goes to lastError() and an empty node is returned.
QString KbSimFixture::plug(const QString &likeName, const QJsonObject &options)
{
    QJsonObject cmd = options;
    cmd.insert(QStringLiteral("cmd"), QStringLiteral("plug"));
    cmd.insert(QStringLiteral("like"), likeName);
    const QJsonObject a = control(cmd);
    if (!a.value(QStringLiteral("ok")).toBool()) {
        m_error = a.value(QStringLiteral("error")).toString();
        return QString();
    }
    return a.value(QStringLiteral("node")).toString();
}

bool KbSimFixture::unplug(const QString &node)
{
    return control({{QStringLiteral("cmd"), QStringLiteral("unplug")}, {QStringLiteral("node"), node}})
        .value(QStringLiteral("ok"))
        .toBool();
}

QJsonArray KbSimFixture::devices()
{
    return control({{QStringLiteral("cmd"), QStringLiteral("list")}}).value(QStringLiteral("devices")).toArray();
}

// Runs a fresh "list" on every call. vid and pid become four lowercase hex digits and mi two
// decimal digits. For example, vid 15708, pid 34561 and mi 1 give "vid_3d5c&pid_8701&mi_01".
// Returns empty when no device has this node.
QString KbSimFixture::pathOf(const QString &node)
{
    for (const QJsonValue &v : devices()) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("node")).toString() != node)
            continue;
        return QStringLiteral("\\\\?\\hid#vid_%1&pid_%2&mi_%3#%4")
            .arg(o.value(QStringLiteral("vid")).toInt(), 4, 16, QLatin1Char('0'))
            .arg(o.value(QStringLiteral("pid")).toInt(), 4, 16, QLatin1Char('0'))
            .arg(o.value(QStringLiteral("mi")).toInt(), 2, 10, QLatin1Char('0'))
            .arg(node);
    }
    return QString();
}

QJsonObject KbSimFixture::checkedControl(const QJsonObject &command)
{
    // Sampled before the command, so `how` describes the process as it was when the request went
    // out.
    const bool running = isRunning();
    const QJsonObject answer = control(command);
    if (!running || !answer.value(QStringLiteral("ok")).toBool()) {
        // An empty result would read as "the device got nothing"; say why instead.
        QByteArray recent = simulatorOutput();
        // Keeps only the last 4000 bytes, marked with a leading "...", so the warning stays
        // readable after a long run.
        if (recent.size() > kRecentOutputBytes)
            recent = "..." + recent.right(kRecentOutputBytes);
        QString how = QStringLiteral("simulator running");
        // Exit status and code are meaningful only for a process object that has finished. Without
        // one, for example after stop(), the message just says the simulator is not running.
        if (!running && m_proc && m_proc->state() == QProcess::NotRunning)
            how = m_proc->exitStatus() == QProcess::CrashExit
                      ? QStringLiteral("simulator NOT running, crashed")
                      : QStringLiteral("simulator NOT running, exit code %1").arg(m_proc->exitCode());
        else if (!running)
            how = QStringLiteral("simulator NOT running");
        qWarning("KbSimFixture: \"%s\" for %s failed (%s): %s\nsimulator output:\n%s",
                 qPrintable(command.value(QStringLiteral("cmd")).toString()),
                 qPrintable(command.value(QStringLiteral("node")).toString()), qPrintable(how),
                 qPrintable(answer.value(QStringLiteral("error")).toString()), recent.constData());
    }
    return answer;
}

QJsonObject KbSimFixture::state(const QString &node)
{
    return checkedControl({{QStringLiteral("cmd"), QStringLiteral("state")}, {QStringLiteral("node"), node}})
        .value(QStringLiteral("state"))
        .toObject();
}

// Each report arrives as a hex string. A failed answer has no "reports" array, which gives an
// empty list after the warning from checkedControl().
QList<QByteArray> KbSimFixture::received(const QString &node)
{
    QList<QByteArray> out;
    const QJsonObject a =
        checkedControl({{QStringLiteral("cmd"), QStringLiteral("received")}, {QStringLiteral("node"), node}});
    for (const QJsonValue &v : a.value(QStringLiteral("reports")).toArray())
        out.append(QByteArray::fromHex(v.toString().toLatin1()));
    return out;
}

QList<QByteArray> KbSimFixture::sent(const QString &node)
{
    QList<QByteArray> out;
    // Uses plain control(), so a failure here returns an empty list without any warning.
    const QJsonObject a = control({{QStringLiteral("cmd"), QStringLiteral("sent")}, {QStringLiteral("node"), node}});
    for (const QJsonValue &v : a.value(QStringLiteral("reports")).toArray())
        out.append(QByteArray::fromHex(v.toString().toLatin1()));
    return out;
}

QList<qint64> KbSimFixture::sentTimesUs(const QString &node)
{
    QList<qint64> out;
    // Same "sent" command as sent(), but reads "timesUs". JSON numbers come as doubles and are
    // truncated to qint64.
    const QJsonObject a = control({{QStringLiteral("cmd"), QStringLiteral("sent")}, {QStringLiteral("node"), node}});
    for (const QJsonValue &v : a.value(QStringLiteral("timesUs")).toArray())
        out.append(qint64(v.toDouble()));
    return out;
}

// Only 64-byte reports count. For example, command 0x14 with sub -1 matches every 64-byte report
// whose byte 1 is 0x14. With sub 2, byte 2 must also be 0x02.
QList<QByteArray> KbSimFixture::receivedWithCommand(const QString &node, int command, int sub)
{
    QList<QByteArray> out;
    for (const QByteArray &r : received(node)) {
        if (r.size() == 64 && quint8(r[1]) == command && (sub < 0 || quint8(r[2]) == sub))
            out.append(r);
    }
    return out;
}

// A log that cannot be opened yields an empty list. The whole file is read on each call.
QList<QByteArray> KbSimFixture::receivedInLog(const QString &node)
{
    QList<QByteArray> out;
    QFile log(logFile());
    if (!log.open(QIODevice::ReadOnly))
        return out;
    // "<date> <time> <node> RX <hex bytes, spaced>"
    const QByteArray marker = ' ' + node.toLatin1() + " RX ";
    for (const QByteArray &line : log.readAll().split('\n')) {
        const int at = line.indexOf(marker);
        if (at >= 0)
            out.append(QByteArray::fromHex(line.mid(at + marker.size()).replace(' ', "")));
    }
    return out;
}

bool KbSimFixture::clearLog(const QString &node)
{
    QJsonObject cmd{{QStringLiteral("cmd"), QStringLiteral("clearLog")}};
    // An empty node sends no "node" key at all.
    if (!node.isEmpty())
        cmd.insert(QStringLiteral("node"), node);
    return control(cmd).value(QStringLiteral("ok")).toBool();
}

bool KbSimFixture::fault(const QString &node, const QJsonObject &knobs)
{
    // "cmd" and "node" overwrite any knobs of the same name.
    QJsonObject cmd = knobs;
    cmd.insert(QStringLiteral("cmd"), QStringLiteral("fault"));
    cmd.insert(QStringLiteral("node"), node);
    return control(cmd).value(QStringLiteral("ok")).toBool();
}

bool KbSimFixture::setPacing(bool on)
{
    return control({{QStringLiteral("cmd"), QStringLiteral("pacing")}, {QStringLiteral("on"), on}})
        .value(QStringLiteral("ok"))
        .toBool();
}

bool KbSimFixture::sendRaw(const QString &node, const QByteArray &report)
{
    return control({{QStringLiteral("cmd"), QStringLiteral("send")},
                    {QStringLiteral("node"), node},
                    {QStringLiteral("report"), QString::fromLatin1(report.toHex())}})
        .value(QStringLiteral("ok"))
        .toBool();
}

bool KbSimFixture::sendStatus(const QString &node, const QJsonObject &fields)
{
    QJsonObject cmd = fields;
    cmd.insert(QStringLiteral("cmd"), QStringLiteral("status"));
    cmd.insert(QStringLiteral("node"), node);
    return control(cmd).value(QStringLiteral("ok")).toBool();
}

bool KbSimFixture::sendKeys(const QString &node, const QByteArray &eightBytes)
{
    return control({{QStringLiteral("cmd"), QStringLiteral("keys")},
                    {QStringLiteral("node"), node},
                    {QStringLiteral("report"), QString::fromLatin1(eightBytes.toHex())}})
        .value(QStringLiteral("ok"))
        .toBool();
}

bool KbSimFixture::sendKeyEvent(const QString &node, int keyCode, bool pressed)
{
    return control({{QStringLiteral("cmd"), QStringLiteral("keyEvent")},
                    {QStringLiteral("node"), node},
                    {QStringLiteral("code"), keyCode},
                    {QStringLiteral("pressed"), pressed}})
        .value(QStringLiteral("ok"))
        .toBool();
}

bool KbSimFixture::sendLightChange(const QString &node, int zone)
{
    return control({{QStringLiteral("cmd"), QStringLiteral("lightChange")},
                    {QStringLiteral("node"), node},
                    {QStringLiteral("zone"), zone}})
        .value(QStringLiteral("ok"))
        .toBool();
}

bool KbSimFixture::setReachable(const QString &node, bool reachable)
{
    return control({{QStringLiteral("cmd"), QStringLiteral("reachable")},
                    {QStringLiteral("node"), node},
                    {QStringLiteral("on"), reachable}})
        .value(QStringLiteral("ok"))
        .toBool();
}

bool KbSimFixture::sendFullKeys(const QString &node, const QByteArray &thirteenBytes)
{
    return control({{QStringLiteral("cmd"), QStringLiteral("fullKeys")},
                    {QStringLiteral("node"), node},
                    {QStringLiteral("report"), QString::fromLatin1(thirteenBytes.toHex())}})
        .value(QStringLiteral("ok"))
        .toBool();
}

bool KbSimFixture::sendTravel(const QString &node, int row, int column, int value)
{
    return control({{QStringLiteral("cmd"), QStringLiteral("travel")},
                    {QStringLiteral("node"), node},
                    {QStringLiteral("row"), row},
                    {QStringLiteral("column"), column},
                    {QStringLiteral("value"), value}})
        .value(QStringLiteral("ok"))
        .toBool();
}
