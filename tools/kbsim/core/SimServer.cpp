/*
 * Runs the simulator's local-socket server, where every frame is a type byte, a 4-byte
 * little-endian length and a payload. A connection either asks for the device list ('E'), sends
 * control JSON ('C'), becomes a watcher ('W') that receives plug ('P') and unplug ('U')
 * broadcasts, or opens a device node ('O') and from then on exchanges only 64-byte 'R' reports.
 * Reports go to SimKeyboard::handle; the answers pass through the fault knobs and are queued per
 * connection, and when pacing is on a timerfd sends at most one per 1 ms frame. Devices are kept
 * by node; their persistent state is stored by identity (likeName#ordinal) in devices.json, and
 * the report logs of the last 64 devices that left stay readable.
 */
#include "SimServer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace kbsim {

namespace {

// One USB full-speed frame in nanoseconds; with pacing on, reports and answers are spaced by at
// least this much.
const qint64 kFrameNs = 1000000; // one full-speed USB frame
const int kMaxLog = 200000;      // reports kept per device and direction
// 16 MiB; a frame header announcing more than this closes the connection.
const quint32 kMaxFrame = 16u << 20;
// Bounds m_gone; the oldest departed node is evicted first, using m_goneOrder.
const int kMaxGone = 64;         // devices that left whose reports are kept

QByteArray hexSpaced(const QByteArray &b)
{
    return b.toHex(' ');
}

void warn(const QString &text)
{
    std::fprintf(stderr, "velkan-kbsim: %s\n", qPrintable(text));
}

} // namespace

SimServer::SimServer(QObject *parent)
    : QObject(parent)
{
    // The monotonic clock matches now(), so due times can be armed as absolute timer values;
    // non-blocking keeps the read in the notifier from stalling the event loop.
    m_timerFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd >= 0) {
        m_timerNotifier = new QSocketNotifier(m_timerFd, QSocketNotifier::Read, this);
        connect(m_timerNotifier, &QSocketNotifier::activated, this, [this] {
            // Reading the expiration count clears the fd's readiness; otherwise the notifier would
            // keep firing.
            quint64 expirations = 0;
            ssize_t r = ::read(m_timerFd, &expirations, sizeof expirations);
            (void)r;
            // A fired one-shot timer is disarmed, so the cached armed time is cleared; this lets
            // schedule() re-arm even for the same time.
            m_armedFor = -1;
            onTick();
        });
    } else {
        warn(QStringLiteral("no timerfd; pacing is off"));
        // Without a timerfd, schedule() falls back to zero-delay QTimer ticks and answers are not
        // paced.
        m_pacing = false;
    }
}

qint64 SimServer::now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Nanoseconds on the monotonic clock, the same time base timerfd_settime uses with
    // TFD_TIMER_ABSTIME.
    return qint64(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

SimServer::~SimServer()
{
    // Disconnecting first keeps signals emitted while the socket is torn down from reaching this
    // server's lambdas.
    for (Conn *c : m_conns) {
        c->socket->disconnect(this);
        delete c;
    }
    m_conns.clear();
    qDeleteAll(m_dead);
    m_dead.clear();
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

void SimServer::setStateDir(const QString &dir)
{
    m_stateDir = dir;
    QDir().mkpath(dir);
    // A missing file leaves m_saved empty; a file that exists but does not parse is reported and
    // ignored.
    QFile f(QDir(dir).filePath(QStringLiteral("devices.json")));
    if (f.open(QIODevice::ReadOnly)) {
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
        if (doc.isObject())
            m_saved = doc.object();
        else
            warn(QStringLiteral("state file %1 does not parse; starting afresh").arg(f.fileName()));
    }
}

void SimServer::setLogFile(const QString &path)
{
    m_log.reset(new QFile(path));
    // Append mode keeps earlier runs; on failure m_log is reset, so logReport writes nothing to a
    // file.
    if (!m_log->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        warn(QStringLiteral("cannot write the log %1").arg(path));
        m_log.reset();
    }
}

bool SimServer::listen(const QString &socketPath, QString *error)
{
    // A live simulator on that socket keeps it; a stale file is replaced.
    QLocalSocket probe;
    // If a connection succeeds within 200 ms, a live server owns the socket and this one refuses
    // to start.
    probe.connectToServer(socketPath);
    if (probe.waitForConnected(200)) {
        *error = QStringLiteral("another simulator is listening on %1").arg(socketPath);
        return false;
    }
    // Deletes a leftover socket file from a server that is no longer running, so listen() can
    // bind.
    QLocalServer::removeServer(socketPath);
    m_server = new QLocalServer(this);
    // Restricts the socket to the user running the simulator.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath)) {
        *error = m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SimServer::onNewConnection);
    return true;
}

SimServer::Conn *SimServer::connFor(QLocalSocket *s)
{
    for (Conn *c : m_conns) {
        if (c->socket == s)
            return c;
    }
    return nullptr;
}

void SimServer::onNewConnection()
{
    // Drains every pending connection, since one newConnection signal can stand for several.
    while (QLocalSocket *s = m_server->nextPendingConnection()) {
        Conn *c = new Conn;
        c->socket = s;
        m_conns.append(c);
        // The Conn is looked up by socket on each signal rather than captured, because
        // onDisconnected removes it from m_conns and frees it later; a late signal then finds
        // nothing.
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            if (Conn *cc = connFor(s))
                onReadyRead(cc);
        });
        connect(s, &QLocalSocket::disconnected, this, [this, s] {
            if (Conn *cc = connFor(s))
                onDisconnected(cc);
        });
    }
}

void SimServer::onDisconnected(Conn *c)
{
    // Only device connections warn about a partial report; leftovers on other connections are
    // dropped silently.
    if (!c->buf.isEmpty() && c->role == 'R')
        warn(QStringLiteral("%1: connection closed mid-report (%2 bytes dropped)").arg(c->node).arg(c->buf.size()));
    // Writing to a peer that has gone emits this signal from inside the write;
    // callers up the stack may still hold c, so it is freed later.
    m_conns.removeAll(c);
    c->out.clear();
    c->socket->deleteLater();
    // Parked in m_dead until the event loop returns; the destructor frees whatever is still
    // parked, and the removeAll check keeps the deferred delete from running twice.
    m_dead.append(c);
    QTimer::singleShot(0, this, [this, c] {
        if (m_dead.removeAll(c))
            delete c;
    });
}

void SimServer::onReadyRead(Conn *c)
{
    c->buf += c->socket->readAll();
    // A header is five bytes, for example 'R' 40 00 00 00 announcing a 64-byte payload, so a whole
    // frame is 69 bytes.
    while (c->buf.size() >= 5) {
        const quint32 len = quint32(quint8(c->buf[1])) | (quint32(quint8(c->buf[2])) << 8) |
                            (quint32(quint8(c->buf[3])) << 16) | (quint32(quint8(c->buf[4])) << 24);
        if (len > kMaxFrame) {
            warn(QStringLiteral("a client sent a frame of %1 bytes; connection closed").arg(len));
            c->buf.clear();
            c->socket->abort();
            return;
        }
        // A partial frame stays in buf until more bytes arrive.
        if (quint32(c->buf.size()) < 5 + len)
            return;
        const char type = c->buf[0];
        const QByteArray payload = c->buf.mid(5, int(len));
        c->buf.remove(0, int(5 + len));
        dispatch(c, type, payload);
        // dispatch can close this connection (an unplug aborts device sockets), after which c must
        // not be touched.
        if (!m_conns.contains(c))
            return;
    }
}

void SimServer::writeFrame(QLocalSocket *s, char type, const QByteArray &payload)
{
    // Frames for a socket that is no longer connected are dropped without notice.
    if (s->state() != QLocalSocket::ConnectedState)
        return;
    QByteArray f;
    f.reserve(5 + payload.size());
    f.append(type);
    const quint32 len = quint32(payload.size());
    // Little-endian length, the same order onReadyRead decodes.
    for (int i = 0; i < 4; ++i)
        f.append(char((len >> (8 * i)) & 0xFF));
    f.append(payload);
    s->write(f);
    // Flushing hands the bytes over at once, so a paced answer leaves at its logged time.
    s->flush();
}

QJsonObject SimServer::entry(const Dev &d) const
{
    const SimKeyboard &k = *d.kb;
    QJsonObject e{{QStringLiteral("node"), k.node()},
                  {QStringLiteral("vid"), int(k.vid())},
                  {QStringLiteral("pid"), int(k.pid())},
                  {QStringLiteral("mi"), k.interfaceNumber()},
                  {QStringLiteral("like"), k.model().likeName},
                  {QStringLiteral("dongle"), k.dongle()},
                  {QStringLiteral("fw"), k.firmware()}};
    // The bootloader, chipvendor and drive keys appear only when they apply.
    if (k.inBootloader())
        e.insert(QStringLiteral("bootloader"), true);
    if (k.inChipDevice())
        e.insert(QStringLiteral("chipvendor"), true);
    if (!k.drive.isEmpty())
        e.insert(QStringLiteral("drive"), k.drive);
    return e;
}

QJsonArray SimServer::deviceList() const
{
    // In plug order, as a bus lists devices by when they came.
    QList<const Dev *> devs;
    for (const Dev &d : m_devs)
        devs.append(&d);
    // seq comes from m_nextNode, which grows on every plug and reappearance, so sorting by it
    // gives plug order.
    std::sort(devs.begin(), devs.end(), [](const Dev *a, const Dev *b) { return a->seq < b->seq; });
    QJsonArray list;
    for (const Dev *d : devs)
        list.append(entry(*d));
    return list;
}

void SimServer::broadcast(char type, const QJsonObject &e)
{
    const QByteArray payload = QJsonDocument(e).toJson(QJsonDocument::Compact);
    // Works on a copy because a write to a peer that has gone can remove connections from m_conns;
    // the contains check skips those.
    const QList<Conn *> conns = m_conns;
    for (Conn *c : conns) {
        if (m_conns.contains(c) && c->role == 'W')
            writeFrame(c->socket, type, payload);
    }
}

void SimServer::dispatch(Conn *c, char type, const QByteArray &payload)
{
    // Once a connection has opened a device it accepts only 'R' frames; nothing switches it back.
    if (c->role == 'R') {
        if (type == 'R')
            receiveReport(c, payload);
        else
            warn(QStringLiteral("%1: unexpected frame '%2' on a device connection").arg(c->node).arg(QChar(type)));
        return;
    }
    switch (type) {
    case 'E': {
        writeFrame(c->socket, 'L', QJsonDocument(deviceList()).toJson(QJsonDocument::Compact));
        break;
    }
    // Answers 'K' when the node exists and 'X' otherwise; the role changes only on success.
    case 'O': {
        const QString node = QString::fromUtf8(payload);
        if (!m_devs.contains(node)) {
            writeFrame(c->socket, 'X', "no such device");
            break;
        }
        c->role = 'R';
        c->node = node;
        writeFrame(c->socket, 'K', QByteArray());
        break;
    }
    // Becoming a watcher has no reply; later broadcasts are the only traffic.
    case 'W':
        c->role = 'W';
        break;
    case 'C': {
        // Every control request gets exactly one 'C' answer, either the command's result or an
        // error object.
        const QJsonDocument doc = QJsonDocument::fromJson(payload);
        QJsonObject answer;
        if (!doc.isObject())
            answer = QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("not a JSON object")}};
        else
            answer = control(doc.object());
        writeFrame(c->socket, 'C', QJsonDocument(answer).toJson(QJsonDocument::Compact));
        break;
    }
    default:
        warn(QStringLiteral("unknown frame '%1' from a client; ignored").arg(QChar(type)));
        break;
    }
}

void SimServer::logReport(const QString &node, const char *dir, const QByteArray &report, qint64 at)
{
    auto it = m_devs.find(node);
    if (it != m_devs.end()) {
        const bool rx = qstrcmp(dir, "RX") == 0;
        QList<QByteArray> &l = rx ? it->rx : it->tx;
        // Each direction keeps at most kMaxLog reports, dropping the oldest; txTimes is trimmed
        // with tx so txTimes[i] stays the send time of tx[i].
        if (l.size() >= kMaxLog) {
            l.removeFirst();
            if (!rx)
                it->txTimes.removeFirst();
        }
        l.append(report);
        if (!rx)
            it->txTimes.append(at >= 0 ? at : now());
    }
    if (m_log) {
        // One line per report: local time, node, RX or TX, then the bytes as spaced hex.
        const QByteArray line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1() +
                                QByteArray(" ") + node.toLatin1() + " " + dir + " " + hexSpaced(report) + "\n";
        m_log->write(line);
        m_log->flush();
    }
}

void SimServer::receiveReport(Conn *c, const QByteArray &report)
{
    // Wrong-sized reports are refused before logging, so they never appear in the received list.
    if (report.size() != 64) {
        warn(QStringLiteral("%1: report of %2 bytes refused (a report is 64 bytes)").arg(c->node).arg(report.size()));
        return;
    }
    auto it = m_devs.find(c->node);
    if (it == m_devs.end())
        return;
    logReport(c->node, "RX", report);
    Faults &f = it->kb->faults;
    // The count runs per received report; with disconnectAfter = 2 the first report is answered,
    // the second is logged but not handled and the device leaves; 0 and 1 both drop the very next
    // report, 0 acting at once and 1 deferring the departure to the event loop.
    if (f.disconnectAfter >= 0) {
        // A bootloader that loses its bus starts again from the image that is valid.
        const bool boot = it->kb->inBootloader() || it->kb->inChipDevice();
        const QString node = c->node;
        const int extra = f.restartDelayMs; // -1: it never comes back
        // A bootloader or chip-vendor device comes back after 1000 ms plus restartDelayMs with its
        // valid image; a normal keyboard, or restartDelayMs = -1, just stays unplugged.
        auto lose = [this, node, boot, extra] {
            if (boot && extra >= 0)
                reappear(node, 1000 + extra, [](SimKeyboard &k) { k.leaveBootloader(); });
            else
                unplug(node);
        };
        if (f.disconnectAfter == 0) {
            f.disconnectAfter = -1;
            lose();
            return;
        }
        if (--f.disconnectAfter == 0) {
            f.disconnectAfter = -1;
            QTimer::singleShot(0, this, lose);
            return;
        }
    }
    if (!m_pacing) {
        processReport(c, report, now());
        return;
    }
    // The report reaches the device in the next free frame. The device acts on
    // it now; only its answers wait, counted from that frame, so that the
    // host sees the timing of the bus with one timer wake per answer.
    const qint64 due = qMax(now() + kFrameNs, c->lastInDue + kFrameNs);
    c->lastInDue = due;
    processReport(c, report, due);
}

void SimServer::processReport(Conn *c, const QByteArray &report, qint64 base)
{
    auto it = m_devs.find(c->node);
    if (it == m_devs.end())
        return;
    SimKeyboard &k = *it->kb;
    const QString serialBefore = k.serial();
    const QList<Reply> replies = k.handle(report);
    // A serial written by the host is stored at once, so it survives a crash or quit.
    if (k.serial() != serialBefore)
        saveState();
    for (const Reply &r : replies) {
        // silent suppresses every answer, acknowledgements or not.
        if (k.faults.silent)
            break;
        // Every answer waits replyDelayMs; acknowledgements that survive the filters below also
        // wait ackDelayMs.
        int delay = k.faults.replyDelayMs;
        // The filters run in order noAck, dropAcks, dropAcksOf, and a dropped acknowledgement uses
        // up only the first counter that matched; with dropAcks = 1 and dropAcksOfCount = 1 the
        // first acknowledgement spends dropAcks and only later ones are tested against dropAcksOf.
        if (r.ack) {
            if (k.faults.noAck)
                continue;
            if (k.faults.dropAcks > 0) {
                --k.faults.dropAcks;
                continue;
            }
            // Byte 1 of the reply is its command; dropAcksOf = -1 never matches a byte value.
            if (k.faults.dropAcksOfCount > 0 && quint8(r.report[1]) == k.faults.dropAcksOf) {
                --k.faults.dropAcksOfCount;
                continue;
            }
            delay += k.faults.ackDelayMs;
        }
        queueOut(c, r.report, delay, base);
    }
    // Codes as set by handle(): below 100 a gamepad mode, 100 into the bootloader, 101 into the
    // chip-vendor device, 200 out with a new image; pendingRestart is cleared first so one answer
    // triggers one restart.
    if (k.pendingRestart >= 0) {
        const int mode = k.pendingRestart;
        k.pendingRestart = -1;
        const QString node = c->node;
        // restartDevice unplugs and plugs again in the new mode after restartDelayMs, or never
        // when it is -1.
        if (mode < 100) {
            const int extra = k.faults.restartDelayMs;
            QTimer::singleShot(200, this, [this, node, mode, extra] { restartDevice(node, mode, extra); });
        } else if (mode == 100) {
            QTimer::singleShot(200, this, [this, node] {
                auto it = m_devs.find(node);
                if (it == m_devs.end())
                    return;
                // The device leaves and returns 3 s later unchanged, as if the firmware loader
                // never arrived.
                if (it->kb->bootNoArrival) // gone; back with its old image after a while
                    reappear(node, 3000, [](SimKeyboard &) {});
                else
                    reappear(node, 0, [](SimKeyboard &k) { k.enterBootloader(); });
            });
        } else if (mode == 101) {
            QTimer::singleShot(200, this, [this, node] {
                auto it = m_devs.find(node);
                if (it == m_devs.end())
                    return;
                if (it->kb->bootNoArrival)
                    reappear(node, 3000, [](SimKeyboard &) {});
                else
                    reappear(node, 0, [](SimKeyboard &k) { k.enterChipDevice(); });
            });
        } else if (mode == 200) {
            // The answer goes out first; then the device restarts into the new image.
            const int extra = k.faults.restartDelayMs; // -1: it never comes back
            // The 300 ms wait lets the answer that asked for the restart go out; onTick then sends
            // whatever is due, and unplug clears the rest.
            QTimer::singleShot(300, this, [this, node, extra] {
                // Answers due by now leave before it goes, later ones are lost with it.
                onTick();
                if (extra < 0)
                    unplug(node);
                else
                    reappear(node, extra, [](SimKeyboard &k) { k.leaveBootloader(); });
                // Stores the state the device left with; a delayed reappearance saves again when
                // it returns.
                saveState();
            });
        }
    }
}

void SimServer::queueOut(Conn *c, const QByteArray &report, int delayMs, qint64 base)
{
    // base < 0 counts from now; the delay is given in milliseconds and converted to nanoseconds.
    const qint64 t = (base >= 0 ? base : now()) + qint64(delayMs) * 1000000;
    // Without pacing, an undelayed answer with an empty queue is written at once; the empty-queue
    // test keeps it from overtaking answers still waiting.
    if (!m_pacing && delayMs <= 0 && c->out.empty()) {
        logReport(c->node, "TX", report);
        writeFrame(c->socket, 'R', report);
        return;
    }
    // Paced, each answer leaves at least one frame after its base and after the previous queued
    // answer: a report received at T has base T + 1 ms, so its first two answers are due at T + 2
    // ms and T + 3 ms. Unpaced, due times only never decrease.
    qint64 due = m_pacing ? qMax(t + kFrameNs, c->lastOutDue + kFrameNs) : qMax(t, c->lastOutDue);
    c->lastOutDue = due;
    c->out.push_back(Pending{due, report});
    schedule();
}

// Goes to every connection that has this node open; with none open the report is dropped and not
// logged.
void SimServer::sendUnsolicited(const QString &node, const QByteArray &report)
{
    const QList<Conn *> conns = m_conns;
    for (Conn *c : conns) {
        if (!m_conns.contains(c))
            continue;
        if (c->role == 'R' && c->node == node)
            queueOut(c, report, 0);
    }
}

// lastSent + one frame keeps answers a frame apart even when the timer woke late and several are
// overdue.
qint64 SimServer::nextSend(const Conn *c) const
{
    if (c->out.empty())
        return -1;
    // Never two answers in one frame, also when the loop ran late.
    return m_pacing ? qMax(c->out.front().due, c->lastSent + kFrameNs) : c->out.front().due;
}

// Arms one timer for the earliest send across all connections; next = -1 leaves its_value zeroed,
// which disarms it.
void SimServer::schedule()
{
    qint64 next = -1;
    for (Conn *c : m_conns) {
        const qint64 n = nextSend(c);
        if (n >= 0 && (next < 0 || n < next))
            next = n;
    }
    if (m_timerFd < 0) {
        if (next >= 0)
            QTimer::singleShot(0, this, &SimServer::onTick);
        return;
    }
    // Skips the system call when the timer is already set for this exact time.
    if (next == m_armedFor)
        return;
    itimerspec its{};
    if (next >= 0) {
        // An absolute time of zero would disarm the timer, so at least 1 ns is used.
        const qint64 at = qMax<qint64>(next, 1); // zero would disarm
        its.it_value.tv_sec = time_t(at / 1000000000LL);
        its.it_value.tv_nsec = long(at % 1000000000LL);
    }
    ::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME, &its, nullptr);
    m_armedFor = next;
}

void SimServer::onTick()
{
    const qint64 t = now();
    // Copy: processing may unplug devices and close connections.
    const QList<Conn *> conns = m_conns;
    for (Conn *c : conns) {
        if (!m_conns.contains(c))
            continue;
        // Each send sets lastSent, which moves nextSend a frame later, so with pacing a tick
        // normally sends one answer per connection and the next waits for the re-armed timer.
        while (!c->out.empty() && nextSend(c) <= t) {
            const QByteArray r = c->out.front().report;
            c->out.pop_front();
            // One time for the pacing and the log, so the logged gaps are the paced ones.
            c->lastSent = now();
            logReport(c->node, "TX", r, c->lastSent);
            writeFrame(c->socket, 'R', r);
            if (!m_conns.contains(c))
                break;
        }
    }
    schedule();
}

QJsonObject SimServer::savedFor(const QString &identity) const
{
    // An identity never saved gives an empty object, which restore() receives as is.
    return m_saved.value(identity).toObject();
}

void SimServer::saveState()
{
    // Refreshes the entries of plugged devices only; unplugged ones keep what unplug last stored,
    // and without a state dir everything stays in memory.
    for (const Dev &d : m_devs)
        m_saved.insert(d.identity, d.kb->persistent());
    if (m_stateDir.isEmpty())
        return;
    QSaveFile f(QDir(m_stateDir).filePath(QStringLiteral("devices.json")));
    // QSaveFile writes to a temporary file and replaces devices.json only on commit, so a failed
    // write leaves the old file whole.
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(m_saved).toJson()) < 0 || !f.commit())
        warn(QStringLiteral("cannot write the state file in %1").arg(m_stateDir));
}

QString SimServer::plug(const QString &likeName, const QJsonObject &options, QString *error)
{
    const SimModel *model = nullptr;
    // An exact likeName match wins; with duplicates the last one in the table is taken.
    for (const SimModel &m : m_models) {
        if (m.likeName == likeName)
            model = &m;
    }
    for (const SimModel &m : m_models) {
        // Former names are only a fallback, and the first model listing the name is used.
        if (!model && m.formerLikeNames.contains(likeName))
            model = &m;
    }
    if (!model) {
        *error = QStringLiteral("unknown model %1").arg(likeName);
        return QString();
    }
    const bool dongle = options.value(QStringLiteral("dongle")).toBool();
    if (dongle && !model->donglePid) {
        *error = QStringLiteral("model %1 has no dongle").arg(likeName);
        return QString();
    }
    const int mode = options.value(QStringLiteral("mode")).toInt();
    // The mode indexes the model's pids: with two pids only modes 0 and 1 exist.
    if (mode < 0 || mode >= model->pids.size()) {
        *error = QStringLiteral("model %1 has no mode %2").arg(likeName).arg(mode);
        return QString();
    }
    // Identity: the lowest ordinal of this model not plugged now, so that
    // unplugging and plugging again finds the same keyboard.
    int ordinal = 0;
    // With Foo#0 plugged and Foo#1 free, the new keyboard becomes Foo#1 and gets Foo#1's saved
    // state back.
    for (;; ++ordinal) {
        const QString id = QStringLiteral("%1#%2").arg(model->likeName).arg(ordinal);
        bool used = false;
        for (const Dev &d : m_devs)
            used = used || d.identity == id;
        if (!used)
            break;
    }
    // Node names come from a counter that never goes back, so unlike the identity a node is never
    // reused.
    const int seq = m_nextNode++;
    const QString node = QStringLiteral("kbsim%1").arg(seq);
    Dev d;
    d.seq = seq;
    d.identity = QStringLiteral("%1#%2").arg(model->likeName).arg(ordinal);
    d.kb.reset(new SimKeyboard(*model, node, mode, dongle));
    // A keyboard kept under a name its model had before is the same keyboard.
    QJsonObject saved = savedFor(d.identity);
    // Saved state under a former name is looked up only while nothing was found, and the first
    // former name with an entry wins.
    for (const QString &former : model->formerLikeNames)
        if (saved.isEmpty())
            saved = savedFor(QStringLiteral("%1#%2").arg(former).arg(ordinal));
    d.kb->restore(saved);
    // Options are applied after restore so they override the saved state; when both blankSerial
    // and serial are given, serial wins.
    if (options.value(QStringLiteral("blankSerial")).toBool())
        d.kb->setSerial(QString());
    if (options.contains(QStringLiteral("serial")))
        d.kb->setSerial(options.value(QStringLiteral("serial")).toString());
    if (options.contains(QStringLiteral("firmwareVersion")))
        d.kb->setFirmwareVersion(options.value(QStringLiteral("firmwareVersion")).toString());
    if (options.contains(QStringLiteral("reachable")))
        d.kb->setReachable(options.value(QStringLiteral("reachable")).toBool());
    if (options.contains(QStringLiteral("drive")))
        d.kb->drive = options.value(QStringLiteral("drive")).toString().left(1).toUpper();
    const QJsonObject e = entry(d);
    m_devs.insert(node, d);
    saveState();
    broadcast('P', e);
    return node;
}

bool SimServer::unplug(const QString &node)
{
    auto it = m_devs.find(node);
    if (it == m_devs.end())
        return false;
    const QJsonObject e = entry(*it);
    // The state is stored and the device moves to m_gone, so its logs stay readable under the old
    // node.
    m_saved.insert(it->identity, it->kb->persistent());
    saveState();
    m_gone.insert(node, *it);
    m_goneOrder.append(node);
    while (m_goneOrder.size() > kMaxGone)
        m_gone.remove(m_goneOrder.takeFirst());
    m_devs.erase(it);
    const QList<Conn *> conns = m_conns;
    for (Conn *c : conns) {
        // Aborting emits disconnected, and onDisconnected frees these connections later; their
        // queued answers are discarded first.
        if (m_conns.contains(c) && c->role == 'R' && c->node == node) {
            c->out.clear();
            c->socket->abort();
        }
    }
    broadcast('U', e);
    return true;
}

void SimServer::reappear(const QString &node, int delayMs, const std::function<void(SimKeyboard &)> &change)
{
    auto it = m_devs.find(node);
    if (it == m_devs.end())
        return;
    // The copy keeps the keyboard and its logs after unplug erases the entry.
    Dev d = *it;
    unplug(node); // closes connections, tells the watchers, saves what it keeps
    d.kb->pendingRestart = -1;
    // Skipped if the same identity was plugged again meanwhile; otherwise the device returns with
    // empty logs, a new seq and a new node, while the old node's logs stay in m_gone.
    auto back = [this, d, change]() mutable {
        for (const Dev &other : m_devs) {
            if (other.identity == d.identity)
                return; // plugged again meanwhile
        }
        change(*d.kb);
        d.rx.clear(); // a new device on the bus: its own report lists
        d.tx.clear();
        d.txTimes.clear();
        d.seq = m_nextNode++;
        d.kb->setNode(QStringLiteral("kbsim%1").arg(d.seq));
        const QJsonObject e = entry(d);
        m_devs.insert(d.kb->node(), d);
        saveState();
        broadcast('P', e);
    };
    // With no delay the device is back before reappear returns.
    if (delayMs <= 0)
        back();
    else
        QTimer::singleShot(delayMs, this, back);
}

void SimServer::restartDevice(const QString &node, int newMode, int extraDelayMs)
{
    auto it = m_devs.find(node);
    if (it == m_devs.end())
        return;
    // Unlike reappear, plug builds a new keyboard, so only what unplug saved plus the serial carry
    // over, and the fault knobs start at their defaults.
    const QString like = it->kb->model().likeName;
    const QString serial = it->kb->serial();
    unplug(node);
    if (extraDelayMs < 0)
        return; // the keyboard does not come back
    auto back = [this, like, serial, newMode] {
        QString error;
        // A plug error is ignored; the device then simply stays away.
        plug(like, QJsonObject{{QStringLiteral("mode"), newMode}, {QStringLiteral("serial"), serial}}, &error);
    };
    if (extraDelayMs == 0)
        back();
    else
        QTimer::singleShot(extraDelayMs, this, back);
}

QJsonObject SimServer::control(const QJsonObject &cmd)
{
    const QString name = cmd.value(QStringLiteral("cmd")).toString();
    const QString node = cmd.value(QStringLiteral("node")).toString();
    auto fail = [](const QString &why) {
        return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), why}};
    };
    const QJsonObject ok{{QStringLiteral("ok"), true}};
    auto dev = [&]() -> Dev * {
        auto it = m_devs.find(node);
        return it == m_devs.end() ? nullptr : &*it;
    };
    // Parses hex, keeps at most 64 bytes and zero-pads, so "0102" gives 01 02 followed by 62 zero
    // bytes.
    auto hexReport = [](const QString &text) {
        QByteArray r = QByteArray::fromHex(text.toLatin1()).left(64);
        r.append(QByteArray(64 - r.size(), 0));
        return r;
    };

    if (name == QLatin1String("list")) {
        return QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("devices"), deviceList()}};
    }
    if (name == QLatin1String("plug")) {
        QString error;
        const QString n = plug(cmd.value(QStringLiteral("like")).toString(), cmd, &error);
        if (n.isEmpty())
            return fail(error);
        return QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("node"), n}};
    }
    if (name == QLatin1String("pacing")) {
        // A missing "on" turns pacing on.
        m_pacing = cmd.value(QStringLiteral("on")).toBool(true);
        return ok;
    }
    if (name == QLatin1String("quit")) {
        saveState();
        // The signal fires from the event loop, after this answer has been written.
        QTimer::singleShot(0, this, &SimServer::quitRequested);
        return ok;
    }
    // An empty node clears the logs of every device, plugged or gone.
    if (name == QLatin1String("clearLog")) {
        auto clear = [](Log &l) {
            l.rx.clear();
            l.tx.clear();
            l.txTimes.clear();
        };
        for (auto it = m_devs.begin(); it != m_devs.end(); ++it) {
            if (node.isEmpty() || it.key() == node)
                clear(*it);
        }
        for (auto it = m_gone.begin(); it != m_gone.end(); ++it) {
            if (node.isEmpty() || it.key() == node)
                clear(*it);
        }
        return ok;
    }
    if (name == QLatin1String("received") || name == QLatin1String("sent")) {
        // A device that left (unplugged, restarted under a new node) still
        // answers what it had received and sent; "gone" says it left.
        const Log *log = dev();
        // A node counts as gone only when no plugged device has it.
        const bool gone = !log && m_gone.contains(node);
        if (gone)
            log = &*m_gone.find(node);
        if (!log)
            return fail(QStringLiteral("no such device: %1").arg(node));
        QJsonArray list;
        for (const QByteArray &r : name == QLatin1String("received") ? log->rx : log->tx)
            list.append(QString::fromLatin1(r.toHex()));
        QJsonObject answer{{QStringLiteral("ok"), true}, {QStringLiteral("reports"), list}};
        if (gone)
            answer.insert(QStringLiteral("gone"), true);
        if (name == QLatin1String("sent")) {
            QJsonArray times; // microseconds, monotonic clock
            for (qint64 t : log->txTimes)
                times.append(double(t / 1000));
            answer.insert(QStringLiteral("timesUs"), times);
        }
        return answer;
    }
    // Every command below needs a plugged device.
    Dev *d = dev();
    if (!d)
        return fail(QStringLiteral("no such device: %1").arg(node));
    SimKeyboard &k = *d->kb;
    if (name == QLatin1String("unplug")) {
        unplug(node);
        return ok;
    }
    if (name == QLatin1String("state"))
        return QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("state"), k.toJson()}};
    if (name == QLatin1String("fault")) {
        Faults &f = k.faults;
        if (cmd.contains(QStringLiteral("noAck")))
            f.noAck = cmd.value(QStringLiteral("noAck")).toBool();
        if (cmd.contains(QStringLiteral("dropAcks")))
            f.dropAcks = cmd.value(QStringLiteral("dropAcks")).toInt();
        if (cmd.contains(QStringLiteral("dropAcksOf"))) {
            // [reply command, how many]
            const QJsonArray a = cmd.value(QStringLiteral("dropAcksOf")).toArray();
            // A missing first element gives -1, which no reply command matches.
            f.dropAcksOf = a.at(0).toInt(-1);
            f.dropAcksOfCount = a.at(1).toInt();
        }
        if (cmd.contains(QStringLiteral("ackDelayMs")))
            f.ackDelayMs = cmd.value(QStringLiteral("ackDelayMs")).toInt();
        if (cmd.contains(QStringLiteral("replyDelayMs")))
            f.replyDelayMs = cmd.value(QStringLiteral("replyDelayMs")).toInt();
        if (cmd.contains(QStringLiteral("disconnectAfter")))
            f.disconnectAfter = cmd.value(QStringLiteral("disconnectAfter")).toInt();
        if (cmd.contains(QStringLiteral("serialLength")))
            f.serialLength = cmd.value(QStringLiteral("serialLength")).toInt();
        if (cmd.contains(QStringLiteral("silent")))
            f.silent = cmd.value(QStringLiteral("silent")).toBool();
        if (cmd.contains(QStringLiteral("restartDelayMs")))
            f.restartDelayMs = cmd.value(QStringLiteral("restartDelayMs")).toInt();
        // Boot faults are kept on the keyboard and copied into the current bootloader, if there is
        // one.
        BootFaults &b = k.bootFaults;
        if (cmd.contains(QStringLiteral("corruptData")))
            b.corruptData = cmd.value(QStringLiteral("corruptData")).toInt();
        if (cmd.contains(QStringLiteral("failEnd")))
            b.failEnd = cmd.value(QStringLiteral("failEnd")).toInt();
        if (cmd.contains(QStringLiteral("dropData")))
            b.dropData = cmd.value(QStringLiteral("dropData")).toInt();
        if (cmd.contains(QStringLiteral("dropDataAt")))
            b.dropDataAt = cmd.value(QStringLiteral("dropDataAt")).toInt();
        if (cmd.contains(QStringLiteral("jlCode")))
            b.jlCode = cmd.value(QStringLiteral("jlCode")).toInt();
        if (cmd.contains(QStringLiteral("noArrival")))
            k.bootNoArrival = cmd.value(QStringLiteral("noArrival")).toBool();
        if (cmd.contains(QStringLiteral("ignoreIntoFirmware")))
            k.ignoreIntoFirmware = cmd.value(QStringLiteral("ignoreIntoFirmware")).toBool();
        if (k.bootloader())
            k.bootloader()->faults = b;
        // Re-entering replaces the chip-vendor device, so the new knobs apply from its first
        // report.
        if (k.inChipDevice())
            k.enterChipDevice(); // a fresh device with the new knobs (nothing taken yet)
        return ok;
    }
    if (name == QLatin1String("send")) {
        sendUnsolicited(node, hexReport(cmd.value(QStringLiteral("report")).toString()));
        return ok;
    }
    if (name == QLatin1String("status") || name == QLatin1String("reachable")) {
        if (name == QLatin1String("reachable"))
            k.setReachable(cmd.value(QStringLiteral("on")).toBool());
        else
            k.setStatusFields(cmd);
        // Both commands push a fresh status report so the host sees the change.
        sendUnsolicited(node, k.statusReport());
        return ok;
    }
    if (name == QLatin1String("keys")) {
        sendUnsolicited(node, k.keyReport(QByteArray::fromHex(cmd.value(QStringLiteral("report")).toString().toLatin1())));
        return ok;
    }
    if (name == QLatin1String("fullKeys")) {
        sendUnsolicited(node, k.fullKeyReport(QByteArray::fromHex(cmd.value(QStringLiteral("report")).toString().toLatin1())));
        return ok;
    }
    if (name == QLatin1String("keyEvent")) {
        sendUnsolicited(node, k.keyEvent(cmd.value(QStringLiteral("code")).toInt(), cmd.value(QStringLiteral("pressed")).toBool()));
        return ok;
    }
    if (name == QLatin1String("lightChange")) {
        sendUnsolicited(node, k.lightConfigReport(cmd.value(QStringLiteral("zone")).toInt()));
        return ok;
    }
    if (name == QLatin1String("travel")) {
        sendUnsolicited(node, k.liveTravel(cmd.value(QStringLiteral("row")).toInt(), cmd.value(QStringLiteral("column")).toInt(),
                                           cmd.value(QStringLiteral("value")).toInt()));
        return ok;
    }
    // Any name not matched above, including one sent with a valid node, ends here.
    return fail(QStringLiteral("unknown command: %1").arg(name));
}

} // namespace kbsim
