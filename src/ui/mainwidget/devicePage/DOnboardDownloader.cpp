/*
 * Writes a stored onboard profile to the keyboard on a worker std::thread and hands the result
 * back on the object's thread. start launches run, which makes up to kAttempts attempts. Each
 * attempt sends the default and Fn key tables, the macros and advanced keys they use, and empty
 * reports for unused slots. On magnetic keyboards it also sends the SnapTap table. Macro and
 * SnapTap reports wait for the previous acknowledgement: the ack slots set atomics and notify
 * m_wake, which waitFlag and pause sleep on. Values the keyboard cannot hold fail the download
 * without a retry and are phrased by leftOutNotice.
 */
#include "DOnboardDownloader.h"

#include "DOnboardEncoder.h"

#include <QDebug>
#include <QMetaObject>

#include <chrono>

namespace {

const char *const kKeyTableFail = "USB serial port [Write keyboard Onboard-data] Failed ...";
const char *const kMacroFail = "USB serial port [Write keyboard Macro-data list Failed ...";
const char *const kSeniorFail = "USB serial port [Write SeniorKes-data] Failed ...";
const char *const kSeniorClearFail = "USB serial port [Write ADD SeniorKes-data] Failed ...";
const char *const kSnapTapFail = "USB serial port [Write ADD SnapTap-data] Failed ...";

// Trims, then parses: " 3 " gives 3, and empty or non-numeric text gives 0.
int number(const QString &text)
{
    return text.trimmed().toInt();
}

// The key at `index` of the request as the user knows it.
DOnboardLeftOut keyLeftOut(const DOnboardDownloadRequest &request, int index, int pass)
{
    // simplified collapses whitespace. A missing or blank name falls back to the key code, so code
    // 30 on pass 1 gives "Fn+30".
    QString name = request.keyNames.value(index).simplified();
    if (name.isEmpty())
        name = QString::number(request.keyCodes.value(index));
    DOnboardLeftOut item;
    item.kind = DOnboardLeftOut::Kind::Key;
    item.keyName = pass == 0 ? name : QStringLiteral("Fn+") + name;
    return item;
}

} // namespace

DOnboardDownloader::DOnboardDownloader(QObject *parent)
    : QObject(parent)
{
}

DOnboardDownloader::~DOnboardDownloader()
{
    // Stops and joins the worker before the members go, since run works on this object.
    cancel();
}

bool DOnboardDownloader::start(const DOnboardDownloadRequest &request,
                               std::shared_ptr<DOnboardProfileSource> source, ReportSink sink, QueueProbe probe)
{
    const int requester = request.requester;
    // The refusal is delivered queued, so sigFinished(requester, 0) arrives only after start has
    // returned false.
    if (m_running || !source) {
        // One download at a time: the second requester hears at once that
        // nothing was written.
        qDebug() << "[Download refused] a download is already running";
        QMetaObject::invokeMethod(
            this,
            [this, requester]() {
                m_lastLeftOut.clear();
                emit sigFinished(requester, 0);
            },
            Qt::QueuedConnection);
        return false;
    }
    // A finished worker may still be joinable while its queued finish is pending. Assigning to a
    // joinable std::thread would terminate the program.
    if (m_thread.joinable())
        m_thread.join();
    m_cancel = false;
    {
        std::lock_guard<std::mutex> lock(m_sinkMutex);
        m_sink = std::move(sink);
        m_probe = std::move(probe);
    }
    // m_running is cleared only in finish, on this thread, so start refuses until the previous
    // result has been emitted.
    m_running = true;
    m_thread = std::thread(&DOnboardDownloader::run, this, request, std::move(source));
    return true;
}

void DOnboardDownloader::cancel()
{
    // Locking and releasing m_waitMutex between setting the flag and notifying stops a waiter that
    // tested its predicate just before from missing the wakeup. onMacroAck and onSnapTapAck do the
    // same.
    m_cancel = true;
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
    }
    m_wake.notify_all();
    {
        // Clearing the sink under m_sinkMutex waits out a push in progress; any later push returns
        // -1.
        std::lock_guard<std::mutex> lock(m_sinkMutex);
        m_sink = nullptr;
    }
    if (m_thread.joinable())
        m_thread.join();
}

void DOnboardDownloader::onMacroAck()
{
    // The count is compared with m_macroSent to detect acknowledgements of reports that were never
    // sent.
    ++m_macroAcks;
    m_macroAcked = true;
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
    }
    m_wake.notify_all();
}

void DOnboardDownloader::onKeyTableAck()
{
    m_keyTableAcked = true;
}

void DOnboardDownloader::onSnapTapAck()
{
    m_snapTapAcked = true;
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
    }
    m_wake.notify_all();
}

void DOnboardDownloader::onOnboardStatus(int status)
{
    m_onboardStatus = status;
}

int DOnboardDownloader::push(const QByteArray &report, const char *failText)
{
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    if (m_cancel.load() || !m_sink)
        return -1;  // no worker: nothing is queued, nothing logged
    const int rc = m_sink(report);
    // A refusal makes the attempt unhealthy and sets m_refused. That stops the key loop at its
    // next key and skips the magnetic tables.
    if (rc < 0) {
        // A report the keyboard will never get: the attempt cannot succeed.
        qDebug() << failText;
        m_healthy = false;
        m_refused = true;
    }
    return rc;
}

bool DOnboardDownloader::waitFlag(std::atomic<bool> &flag, int ms)
{
    // Returns true only when the flag is set and no cancel came; a timeout or a cancel gives
    // false. The predicate also covers spurious wakeups.
    std::unique_lock<std::mutex> lock(m_waitMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms),
                    [&]() { return flag.load() || m_cancel.load(); });
    return flag.load() && !m_cancel.load();
}

void DOnboardDownloader::waitWritten()
{
    QueueProbe probe;
    {
        std::lock_guard<std::mutex> lock(m_sinkMutex);
        probe = m_probe;
    }
    // Without a probe this returns at once. Otherwise it polls every 2 ms while the probe gives a
    // positive value, for at most 3000 ms, and stops early on cancel.
    if (!probe)
        return;
    // Bounded: a worker that stops writing ends in the acknowledgement wait.
    for (int waited = 0; waited < 3000 && !cancelled() && probe() > 0; waited += 2)
        pause(2);
}

void DOnboardDownloader::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_waitMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [&]() { return m_cancel.load(); });
}

void DOnboardDownloader::finish(int requester, int result, const QVector<DOnboardLeftOut> &leftOut)
{
    // Queued to this object's thread, so the join, m_running, m_lastLeftOut and the signal all
    // stay on the thread that calls start. leftOut is captured by value because a later download
    // clears m_leftOut.
    QMetaObject::invokeMethod(
        this,
        [this, requester, result, leftOut]() {
            if (m_thread.joinable())
                m_thread.join();
            m_running = false;
            m_lastLeftOut = leftOut;
            emit sigFinished(requester, result);
        },
        Qt::QueuedConnection);
}

void DOnboardDownloader::run(DOnboardDownloadRequest request,
                             std::shared_ptr<DOnboardProfileSource> source)
{
    // Advanced keys are read once for all attempts, and only for magnetic keyboards. A failed read
    // leaves the list empty, so every advanced key is then sent without function.
    m_seniorKeys.clear();
    if (request.magnetic) {
        QVector<DOnboardSeniorKey> keys;
        if (source->seniorKeys(&keys))
            m_seniorKeys = keys;
    }

    bool ok = false;
    for (int attempt = 0; attempt < kAttempts && !ok && !cancelled(); ++attempt)
        ok = runAttempt(request, *source);
    ok = ok && !cancelled();
    // The rest was written, but the profile is not what the user stored: say
    // what is missing (a second attempt would leave the same values out).
    QVector<DOnboardLeftOut> leftOut;
    // Left-out values turn a good result into 0 and travel with it. For example, one key whose
    // function does not fit gives result 0 and one Key item.
    if (ok && !m_leftOut.isEmpty()) {
        qDebug() << "[Download]" << m_leftOut.size() << "stored values the keyboard cannot hold were not sent";
        leftOut = m_leftOut;
        ok = false;
    }

    qDebug() << (ok ? "[Download over] status -> Successful" : "[Download over] status -> Failed");
    finish(request.requester, ok ? 1 : 0, leftOut);
}

bool DOnboardDownloader::runAttempt(const DOnboardDownloadRequest &request,
                                    DOnboardProfileSource &source)
{
    // Per-attempt reset. The slot counters restart at -1, so slots are used again from 0.
    // m_macroAcked starts true, so the first macro report does not wait.
    m_macroSlot = -1;
    m_seniorSlot = -1;
    m_healthy = true;
    m_refused = false;
    m_leftOut.clear();
    m_macroAcked = true;
    m_onboardStatus = -1;
    m_macroAcks = 0;
    m_macroSent = 0;
    m_lastMacroReport = QByteArray(kOnboardReportSize, '\0');

    // Pass 0 writes the default file to layer 0, pass 1 the Fn file to layer 2. Macro and
    // advanced-key slot numbers keep counting across both passes.
    for (int pass = 0; pass < 2; ++pass) {
        const QString file = request.profileFolder
            + (pass == 0 ? QStringLiteral("/appProfile_Default.xml") : QStringLiteral("/appProfile_FN.xml"));
        const int layer = pass == 0 ? 0 : 2;
        const int profile = source.currentProfileIndex(file);
        // A missing current profile ends the attempt at once, and the passes after it send
        // nothing.
        if (profile < 0) {
            qDebug() << "[Download] no current profile in" << file;
            return false;
        }

        QByteArray entries;
        int inPacket = 0;
        int packet = 0;
        const int count = request.keyCodes.size();
        for (int i = 0; i < count; ++i) {
            if (cancelled() || m_refused)
                return false;
            const int code = request.keyCodes.at(i);
            DOnboardEncoder::Entry e{0, 0, 0, 0};
            if (code != 0) {
                DOnboardKeyFunction fn;  // type "-1": nothing stored
                source.keyFunction(file, profile, code, &fn);
                const int type = DOnboardEncoder::functionType(fn);
                int slot = -1;
                // Type 1 takes a macro slot and type 40 an advanced-key slot. Otherwise, or when
                // no slot was free, keyEntry gets slot -1.
                if (type == 1)
                    slot = sendMacro(fn, file, profile, source);
                else if (type == 40)
                    slot = sendSeniorKey(fn, keyLeftOut(request, i, pass));
                bool fits = true;
                e = DOnboardEncoder::keyEntry(code, fn, slot, &fits);
                if (!fits)
                    unsendable(keyLeftOut(request, i, pass),
                               QStringLiteral("key %1 (function type %2, mode \"%3\", value \"%4\")")
                                   .arg(code)
                                   .arg(fn.type, fn.mode, fn.value.left(32)),
                               QStringLiteral("sent as a key without function"));
            }
            // Four bytes per key. A packet goes out after kOnboardKeysPerPacket keys or at the
            // last key, so key i lands in packet i / kOnboardKeysPerPacket. With no key codes,
            // nothing is sent for the layer.
            entries.append(reinterpret_cast<const char *>(e.data()), 4);
            ++inPacket;
            if (inPacket == kOnboardKeysPerPacket || i == count - 1) {
                sendKeyPacket(layer, packet++, entries);
                entries.clear();
                inPacket = 0;
            }
        }
    }

    pause(kPauseMs);
    // Slots after the last used macro get empty packets through the same handshake. With macros in
    // slots 0 and 1, the empty packets start at slot 2.
    for (int slot = m_macroSlot + 1; slot < kOnboardMacroSlots; ++slot) {
        for (const QByteArray &r : DOnboardEncoder::emptyMacroPackets(slot))
            writeMacroPacket(r);
    }
    // The keyboard has the profile only once it took the last macro report too.
    if (m_healthy)
        waitPreviousMacroAck();
    qDebug() << "*** End Onboard Download [ Macro download over ] ***";

    if (request.magnetic && !m_refused) {
        pause(kPauseMs);
        // Advanced-key slots after the last used one are cleared, stopping at the first refusal.
        for (int slot = m_seniorSlot + 1; slot < kOnboardSeniorKeySlots && !m_refused; ++slot)
            push(DOnboardEncoder::emptySeniorKeyReport(slot), kSeniorClearFail);
        qDebug() << "*** End Onboard Download [ SeniorKey download over ] ***";

        if (request.snapTapSupported && !m_refused) {
            sendSnapTapTable(source);
            qDebug() << "*** End Onboard Download [ SnapTap download over ] ***";
        }
    } else if (m_healthy) {
        // A keyboard that answers twice shows it only once the answers have
        // all come in; magnetic keyboards had the pause above for that.
        std::unique_lock<std::mutex> lock(m_waitMutex);
        // Waits at most kAckWaitMs, ending early on cancel or once acknowledgements outnumber
        // macro reports. A surplus found here fails the attempt below.
        m_wake.wait_for(lock, std::chrono::milliseconds(kAckWaitMs), [&]() {
            return m_cancel.load() || m_macroAcks.load() > m_macroSent.load();
        });
    }

    if (m_macroAcks.load() > m_macroSent.load()) {
        qDebug() << "[Download] more macro acknowledgements than macro reports:"
                 << m_macroAcks.load() << ">" << m_macroSent.load();
        m_healthy = false;
    }
    return m_healthy && !cancelled();
}

bool DOnboardDownloader::waitPreviousMacroAck()
{
    // Returns at once when the flag is already set. Each timeout resends the last report, up to
    // kMacroResends times; one more miss fails the attempt. Each resend is counted in m_macroSent,
    // so its acknowledgement is not taken as surplus.
    int misses = 0;
    while (m_healthy) {
        if (waitFlag(m_macroAcked, kAckWaitMs))
            break;
        if (cancelled()) {
            m_healthy = false;
            break;
        }
        if (++misses > kMacroResends) {
            qDebug() << "[Download] macro report not acknowledged after" << kMacroResends << "resends";
            m_healthy = false;
            break;
        }
        ++m_macroSent;
        push(m_lastMacroReport, kMacroFail);
    }
    if (m_healthy && m_macroAcks.load() > m_macroSent.load()) {
        // An acknowledgement of a report we never sent: the keyboard's answers
        // cannot be trusted to say what it took.
        qDebug() << "[Download] unexpected macro acknowledgement";
        m_healthy = false;
    }
    return m_healthy;
}

void DOnboardDownloader::writeMacroPacket(const QByteArray &report)
{
    if (!m_healthy)
        return;
    if (!waitPreviousMacroAck())
        return;
    m_lastMacroReport = report;
    // The flag is cleared before the push, so an acknowledgement arriving during the push is not
    // lost. With the wait above, at most one macro report is unacknowledged at a time.
    m_macroAcked = false;
    ++m_macroSent;
    push(report, kMacroFail);
}

int DOnboardDownloader::sendMacro(const DOnboardKeyFunction &fn, const QString &file, int profile,
                                  DOnboardProfileSource &source)
{
    // When all kOnboardMacroSlots are used, the key gets -1. Otherwise the slot is taken before
    // writing and stays taken even if the writes fail.
    if (m_macroSlot + 1 >= kOnboardMacroSlots) {
        qDebug() << "[Download] no free macro slot, key sent without function";
        return -1;
    }
    const int slot = ++m_macroSlot;
    const QVector<DOnboardMacroEvent> events = source.macroEvents(file, profile, fn.value);
    int encoded = 0;
    bool truncated = false;
    const QByteArray data = DOnboardEncoder::macroData(events, &encoded, &truncated);
    if (truncated)
        qDebug() << "[Download] macro" << fn.value << "has" << events.size()
                 << "events, only the first" << kOnboardMacroMaxEvents << "are written";
    const auto packets = DOnboardEncoder::macroPackets(slot, number(fn.mode), number(fn.count), data, encoded);
    for (const QByteArray &r : packets)
        writeMacroPacket(r);
    return slot;
}

int DOnboardDownloader::sendSeniorKey(const DOnboardKeyFunction &fn, const DOnboardLeftOut &key)
{
    bool ok = false;
    // A non-numeric id finds nothing, and the key is sent without function.
    const int id = fn.value.trimmed().toInt(&ok);
    const DOnboardSeniorKey *found = nullptr;
    if (ok) {
        // A later record with the same id replaces an earlier one.
        for (int i = m_seniorKeys.size() - 1; i >= 0 && !found; --i) {
            if (m_seniorKeys.at(i).id == id)
                found = &m_seniorKeys.at(i);
        }
    }
    if (!found) {
        qDebug() << "[Download] advanced key" << fn.value << "not found, key sent without function";
        return -1;
    }
    if (m_seniorSlot + 1 >= kOnboardSeniorKeySlots) {
        qDebug() << "[Download] no free advanced-key slot, key sent without function";
        return -1;
    }
    bool fits = true;
    // The report is built for the next slot before the counter moves, so an advanced key that does
    // not fit takes no slot.
    const DOnboardReport report = DOnboardEncoder::seniorKeyReport(m_seniorSlot + 1, *found, &fits);
    if (!fits) {
        unsendable(key, QStringLiteral("advanced key %1").arg(id), QStringLiteral("its key sent without function"));
        return -1;
    }
    const int slot = ++m_seniorSlot;
    push(report, kSeniorFail);
    return slot;
}

void DOnboardDownloader::unsendable(const DOnboardLeftOut &item, const QString &what, const QString &instead)
{
    // Feeds run's left-out list, which becomes the user's notice, and logs a warning.
    m_leftOut.append(item);
    qWarning().noquote() << "[Download]" << what << "holds a value the keyboard cannot hold;" << instead;
}

void DOnboardDownloader::sendKeyPacket(int layer, int packet, const QByteArray &entries)
{
    // Once the attempt is unhealthy, later key packets are dropped, since it will be retried or
    // reported as failed.
    if (!m_healthy)
        return;
    push(DOnboardEncoder::keyTablePacket(layer, packet, entries), kKeyTableFail);
}

void DOnboardDownloader::sendSnapTapTable(DOnboardProfileSource &source)
{
    // Starts set, so the first SnapTap report goes out without waiting.
    m_snapTapAcked = true;
    QVector<DOnboardSnapTapPair> pairs;
    if (!source.snapTapPairs(&pairs))
        pairs.clear();
    // Pairs are numbered from 1 for the user. Pairs past kOnboardSnapTapPairs become one range
    // item below: kOnboardSnapTapPairs + 2 stored pairs give the range kOnboardSnapTapPairs + 1 to
    // kOnboardSnapTapPairs + 2.
    for (int i = 0; i < qMin(pairs.size(), kOnboardSnapTapPairs); ++i) {
        const DOnboardSnapTapPair &p = pairs.at(i);
        if (!DOnboardEncoder::snapTapPairFits(p))
            unsendable({DOnboardLeftOut::Kind::SnapTapPair, QString(), i + 1, i + 1},
                       QStringLiteral("SnapTap pair %1 (mode %2, keys %3 and %4)").arg(i + 1).arg(p.mode).arg(p.key1).arg(p.key2),
                       QStringLiteral("sent as an empty pair"));
    }
    if (pairs.size() > kOnboardSnapTapPairs)
        unsendable({DOnboardLeftOut::Kind::SnapTapPairsBeyond, QString(), kOnboardSnapTapPairs + 1, pairs.size()},
                   QStringLiteral("SnapTap pairs %1 to %2").arg(kOnboardSnapTapPairs + 1).arg(pairs.size()),
                   QStringLiteral("not sent (the keyboard holds %1)").arg(kOnboardSnapTapPairs));
    for (const QByteArray &r : DOnboardEncoder::snapTapPackets(pairs)) {
        // Each report waits for the previous acknowledgement, clears the flag before pushing, then
        // waits for the queue to drain. A refused push just returns, because push has already
        // marked the attempt unhealthy.
        if (!waitFlag(m_snapTapAcked, kAckWaitMs)) {
            qDebug() << "[Download] SnapTap report not acknowledged";
            m_healthy = false;
            return;
        }
        m_snapTapAcked = false;
        if (push(r, kSnapTapFail) < 0)
            return;
        waitWritten();
    }
    // The table is in only once the keyboard took its last report too.
    if (!waitFlag(m_snapTapAcked, kAckWaitMs)) {
        qDebug() << "[Download] last SnapTap report not acknowledged";
        m_healthy = false;
    }
}

QString DOnboardDownloader::leftOutNotice(const QVector<DOnboardLeftOut> &leftOut)
{
    if (leftOut.isEmpty())
        return QString();
    QStringList named;
    // Names at most kNamedLeftOut items and counts the rest. If kNamedLeftOut were 3, five key
    // items would read "key A, key B, key C and 2 more".
    for (int i = 0; i < leftOut.size() && i < kNamedLeftOut; ++i) {
        const DOnboardLeftOut &item = leftOut.at(i);
        switch (item.kind) {
        case DOnboardLeftOut::Kind::Key:
            named << tr("key %1").arg(item.keyName);
            break;
        case DOnboardLeftOut::Kind::SnapTapPair:
            named << tr("Snap Tap pair %1").arg(item.first);
            break;
        case DOnboardLeftOut::Kind::SnapTapPairsBeyond:
            // A range of one pair reads as a single pair.
            named << (item.first == item.last ? tr("Snap Tap pair %1").arg(item.first)
                                              : tr("Snap Tap pairs %1 to %2").arg(item.first).arg(item.last));
            break;
        }
    }
    QString list = named.join(tr(", ", "between the items of a list"));
    const int more = leftOut.size() - named.size();
    if (more > 0)
        list = tr("%1 and %n more", "a list of items, then how many more there are", more).arg(list);
    return tr("Not written to the keyboard: %1. Everything else was written.").arg(list);
}
