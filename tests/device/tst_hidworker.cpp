// The worker thread of one keyboard against the simulator: what reaches the
// keyboard, in which order, and what comes back as which signal.
#include <QtTest>

#include <velkansdk/VelkanHid.h>

#include <chrono>
#include <dlfcn.h>
#include <mutex>
#include <vector>

#include "DDataManager.h"
#include "DDeviceHidCmdSend.h"
#include "SimKeyboards.h"
#include "MainHidInterFace.h"

namespace {

QByteArray head(std::initializer_list<int> bytes)
{
    QByteArray r(64, '\0');
    int i = 0;
    for (int b : bytes)
        r[i++] = static_cast<char>(b);
    return r;
}

// The handshake carries 0x00 in byte 0 and 0x01 in byte 5; the serial query is 00 14.
const QByteArray kHandshake = head({0x00, 0x00, 0x00, 0x00, 0x00, 0x01});
const QByteArray kSerialQuery = head({0x00, 0x14});

// A light frame the simulator accepts and that carries its sequence number.
QByteArray lightFrame(int seq)
{
    // The sequence number lands in bytes 4 and 6, so each frame is distinct and the order frames
    // arrive in can be checked.
    QByteArray r = head({0x01, 0x0E, 0x00, 0x00, seq, 0x3C});
    r[6] = static_cast<char>(seq);
    return r;
}

const unsigned char* bytes(const QByteArray& b)
{
    // Gives the pointer type the worker's methods take. A temporary such as lightFrame(i) lives
    // until the end of the full expression that contains the call.
    return reinterpret_cast<const unsigned char*>(b.constData());
}

QList<QByteArray> withoutHandshakes(const QList<QByteArray>& in)
{
    QList<QByteArray> out;
    for (const QByteArray& r : in) {
        if (r != kHandshake)
            out << r;
    }
    return out;
}

// When each report went to the device, as the worker called the SDK: the
// test's own definition stands in front of the library's.
std::mutex g_writeLock;
// Guarded by g_writeLock, because the worker thread appends to it while the test thread clears and
// reads it.
std::vector<std::chrono::steady_clock::time_point> g_writeTimes;

} // namespace

// This extern "C" definition in the test executable is found before the library's, so the worker's
// writes come here. RTLD_NEXT then locates the library's own function; the static is resolved
// once, and its initialisation is thread-safe.
extern "C" int CVelkanHid_HidWriteBuff(int handle, const unsigned char* report, const char* path)
{
    using Fn = int (*)(int, const unsigned char*, const char*);
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "CVelkanHid_HidWriteBuff"));
    {
        std::lock_guard<std::mutex> lock(g_writeLock);
        // The time is recorded under the lock, before the real write is made.
        g_writeTimes.push_back(std::chrono::steady_clock::now());
    }
    return real(handle, report, path);
}

class tst_HidWorker : public QObject
{
    Q_OBJECT

private:
    SimKeyboards m_kb;
    QString m_node;

private slots:
    // Side light starts off, so batch depths follow the model's default.
    void initTestCase() { DDataManager::instance()->setHasSideLight(false); }
    void init();
    void cleanup();

    void notOpenRefusesEverything();
    void openSendsHandshakeThenSerialQuery();
    void handshakeEverySecond();
    void commandQueueIsBounded();
    void commandsGoBeforeLightFrames();
    void writesAreAFrameApart();
    void lightBatchOfTenThenNewBatch();
    void lightBatchDepthFollowsSideLight();
    void lightSendingDisabledQueuesNothing();
    void watchdog();
    void repliesReachTheirSignals();
    void closeJoinsAndStopsTraffic();
    void unpluggedDeviceEndsTheWorker();
};

void tst_HidWorker::init()
{
    QVERIFY2(m_kb.start(), qPrintable(m_kb.lastError()));
    // Each test gets a fresh VK75HE-RGB node. Some workers below are built with other model names
    // but open this same node; the name given to the worker sets the batch depth on its own.
    m_node = m_kb.sim->plug("VK75HE-RGB");
    QVERIFY(!m_node.isEmpty());
}

void tst_HidWorker::cleanup()
{
    // Reset because lightBatchDepthFollowsSideLight turns side light on, and the data manager
    // instance is shared across tests.
    DDataManager::instance()->setHasSideLight(false);
    m_kb.stop();
}

void tst_HidWorker::notOpenRefusesEverything()
{
    MainHidInterFace worker(1, "VK75HE-RGB");
    const QByteArray r(64, '\x01');
    QCOMPARE(worker.pushCmdData(bytes(r)), -1);
    QCOMPARE(worker.hidApi_WriteLight(bytes(r)), -1);
    QCOMPARE(worker.pendingCommandCount(), 0);
    QVERIFY(!worker.isHidOpen());

    // A failed open returns -1 and leaves the worker closed. Closing a worker that never opened
    // returns 0, and the simulator sees nothing.
    QCOMPARE(worker.openHid("\\\\?\\hid#vid_0000&pid_0000&mi_00#nothing"), -1);
    QVERIFY(!worker.isHidOpen());
    QCOMPARE(worker.pushCmdData(bytes(r)), -1);
    QCOMPARE(worker.closeHid(), 0);
    QVERIFY(m_kb.sim->received(m_node).isEmpty());
}

void tst_HidWorker::openSendsHandshakeThenSerialQuery()
{
    MainHidInterFace worker(7, "VK75HE-RGB");
    QSignalSpy opened(&worker, &MainHidInterFace::sigOpenHidSuccessful);
    // Opening emits sigOpenHidSuccessful synchronously and queues two reports, the handshake and
    // the serial query.
    QCOMPARE(worker.openHid(m_kb.sim->pathOf(m_node)), 0);
    QVERIFY(worker.isHidOpen());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(worker.pendingCommandCount(), 2);
    // Nothing moves before the thread runs.
    QVERIFY(m_kb.sim->received(m_node).isEmpty());

    QSignalSpy sn(&worker, &MainHidInterFace::sigHidSnGetOver);
    worker.start();
    // Once the thread runs, the handshake goes out first and the serial query second.
    QTRY_COMPARE(m_kb.sim->received(m_node).size(), 2);
    QCOMPARE(m_kb.sim->received(m_node).at(0), kHandshake);
    QCOMPARE(m_kb.sim->received(m_node).at(1), kSerialQuery);
    QTRY_COMPARE(sn.size(), 1);
    // The signal carries the whole 64-byte reply, with 0x15 in byte 1 and the serial in bytes 6 to
    // 37, plus the model name.
    const QByteArray reply = sn.at(0).at(0).toByteArray();
    QCOMPARE(reply.size(), 64);
    QCOMPARE(static_cast<int>(reply.at(1)), 0x15);
    QCOMPARE(reply.mid(6, 32), m_kb.sim->state(m_node).value("serial").toString().toLatin1());
    QCOMPARE(sn.at(0).at(1).toString(), QString("VK75HE-RGB"));
    worker.closeHid();
}

void tst_HidWorker::commandQueueIsBounded()
{
    MainHidInterFace worker(7, "VK87RGB");
    QCOMPARE(worker.openHid(m_kb.sim->pathOf(m_node)), 0);
    // The thread does not run yet: nothing drains the queue.
    QCOMPARE(worker.pendingCommandCount(), 2);
    const QByteArray key = head({0x01, 0x03, 0x00, 0x09});
    int accepted = 0;
    int refused = 0;
    // Pushes the room left after the two opening reports plus 100 more. A return of 0 counts as
    // accepted, so exactly capacity - 2 are taken and 100 are refused.
    for (int i = 0; i < MainHidInterFace::kMaxQueuedCommands - 2 + 100; ++i)
        (worker.pushCmdData(bytes(key)) == 0 ? accepted : refused)++;
    QCOMPARE(accepted, MainHidInterFace::kMaxQueuedCommands - 2);
    QCOMPARE(refused, 100);
    QCOMPARE(worker.pendingCommandCount(), MainHidInterFace::kMaxQueuedCommands);
    // Once the keyboard has taken the backlog, reports are queued again.
    worker.start();
    // A long timeout, because the backlog drains at no more than one report per millisecond.
    QTRY_VERIFY_WITH_TIMEOUT(worker.pendingCommandCount() == 0, 30000);
    QCOMPARE(worker.pushCmdData(bytes(key)), 0);
    // The count is the backlog plus the one report pushed after draining; the handshake and the
    // serial query are not 0x03.
    QTRY_COMPARE_WITH_TIMEOUT(m_kb.sim->receivedWithCommand(m_node, 0x03).size(), accepted + 1, 30000);
    worker.closeHid();
}

void tst_HidWorker::handshakeEverySecond()
{
    MainHidInterFace worker(1, "VK75HE-RGB");
    QCOMPARE(worker.openHid(m_kb.sim->pathOf(m_node)), 0);
    worker.start();
    auto handshakes = [&] {
        int n = 0;
        for (const QByteArray& r : m_kb.sim->received(m_node))
            n += r == kHandshake;
        return n;
    };
    // One at open, then one per second from the handshake timer.
    QTRY_VERIFY_WITH_TIMEOUT(handshakes() >= 3, 6000);
    worker.closeHid();
    const int atClose = handshakes();
    // No handshake arrives during 1.3 s after closing, so the timer stopped together with the
    // thread.
    QTest::qWait(1300);
    QCOMPARE(handshakes(), atClose);
}

void tst_HidWorker::commandsGoBeforeLightFrames()
{
    MainHidInterFace worker(1, "VK75HE-RGB");
    QCOMPARE(worker.openHid(m_kb.sim->pathOf(m_node)), 0);
    worker.setLightSendEnabled(true);
    // Depth 9 for this model while side light is off.
    QCOMPARE(worker.lightBatchDepth(), 9);
    // Ten frames are queued before the thread starts, yet the commands pushed after them still go
    // out first.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(worker.hidApi_WriteLight(bytes(lightFrame(i))), 0);
    QList<QByteArray> commands;
    commands << QByteArray(reinterpret_cast<const char*>(DDeviceHidCmdSend::buildCheckSleepTime().data()), 64)
             << QByteArray(reinterpret_cast<const char*>(DDeviceHidCmdSend::buildGamePadMode(0).data()), 64)
             << QByteArray(reinterpret_cast<const char*>(DDeviceHidCmdSend::buildInquiry(0x0D).data()), 64);
    for (const QByteArray& c : commands)
        QCOMPARE(worker.pushCmdData(bytes(c)), 0);
    worker.start();
    // One serial query, three commands and ten frames.
    QTRY_COMPARE(withoutHandshakes(m_kb.sim->received(m_node)).size(), 1 + 3 + 10);
    const QList<QByteArray> got = withoutHandshakes(m_kb.sim->received(m_node));
    QCOMPARE(got.at(0), kSerialQuery);
    QCOMPARE(got.mid(1, 3), commands);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(got.at(4 + i), lightFrame(i));
    worker.closeHid();
}

void tst_HidWorker::writesAreAFrameApart()
{
    // A batch goes out back to back, but never two reports in one 1 ms frame:
    // not in the batch, nor after an idle wait, nor when light frames follow.
    MainHidInterFace worker(1, "VK75HE");
    QCOMPARE(worker.openHid(m_kb.sim->pathOf(m_node)), 0);
    worker.setLightSendEnabled(true);
    {
        std::lock_guard<std::mutex> lock(g_writeLock);
        // Cleared before start, so only this worker's writes are timed.
        g_writeTimes.clear();
    }
    worker.start();
    QTRY_COMPARE(m_kb.sim->received(m_node).size(), 2);
    // The wait lets the worker go idle, so the first pushed report follows an idle period.
    QTest::qWait(20); // idle now
    QList<QByteArray> sent;
    for (int i = 0; i < 20; ++i) {
        QByteArray r = head({0x01, 0x09, 0x01});
        r[6] = static_cast<char>(i);
        sent << r;
        QCOMPARE(worker.pushCmdData(bytes(r)), 0);
    }
    for (int i = 0; i < 10; ++i)
        QCOMPARE(worker.hidApi_WriteLight(bytes(lightFrame(i))), 0);
    QTRY_COMPARE(withoutHandshakes(m_kb.sim->received(m_node)).size(), 1 + 20 + 10);
    const QList<QByteArray> got = withoutHandshakes(m_kb.sim->received(m_node));
    QCOMPARE(got.mid(1, 20), sent);
    worker.closeHid();
    std::lock_guard<std::mutex> lock(g_writeLock);
    // At least 32 writes: handshake, serial query, 20 commands and 10 frames. Further handshakes
    // may add more.
    QVERIFY(g_writeTimes.size() >= 32);
    for (size_t i = 1; i < g_writeTimes.size(); ++i) {
        const auto gap = std::chrono::duration_cast<std::chrono::microseconds>(g_writeTimes[i] - g_writeTimes[i - 1]);
        QVERIFY2(gap.count() >= 1000, qPrintable(QStringLiteral("write %1 came %2 us after the one before")
                                                     .arg(i)
                                                     .arg(gap.count())));
    }
}

void tst_HidWorker::lightBatchOfTenThenNewBatch()
{
    MainHidInterFace worker(1, "VK75HE-RGB");
    QCOMPARE(worker.openHid(m_kb.sim->pathOf(m_node)), 0);
    worker.setLightSendEnabled(true);
    QList<int> results;
    for (int i = 0; i < 12; ++i)
        results << worker.hidApi_WriteLight(bytes(lightFrame(i)));
    // At depth 9, frames 0 to 9 return 0 and frames 10 and 11 return 1, refused because the batch
    // is full. The next test accepts 11 at depth 10.
    QCOMPARE(results, (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
    QCOMPARE(worker.pendingLightCount(), 10);
    worker.start();
    QTRY_COMPARE(worker.pendingLightCount(), 0);
    // A frame at the empty queue opens a new batch, which waits until it closes.
    QCOMPARE(worker.hidApi_WriteLight(bytes(lightFrame(20))), 0);
    QCOMPARE(worker.pendingLightCount(), 1);
    for (int i = 21; i < 30; ++i)
        QCOMPARE(worker.hidApi_WriteLight(bytes(lightFrame(i))), 0);
    // Frame 30 would be the eleventh of the new batch, so it is refused.
    QCOMPARE(worker.hidApi_WriteLight(bytes(lightFrame(30))), 1);
    QTRY_COMPARE(worker.pendingLightCount(), 0);
    QList<QByteArray> frames;
    for (const QByteArray& r : m_kb.sim->received(m_node)) {
        if (static_cast<unsigned char>(r.at(1)) == 0x0E)
            frames << r;
    }
    // The 20 frames sent are 0 to 9 followed by 20 to 29; frames 10, 11 and 30 were never sent.
    QCOMPARE(frames.size(), 20);
    QCOMPARE(frames.at(9), lightFrame(9));
    QCOMPARE(frames.at(10), lightFrame(20));
    QCOMPARE(frames.at(19), lightFrame(29));
    worker.closeHid();
}

void tst_HidWorker::lightBatchDepthFollowsSideLight()
{
    MainHidInterFace worker(1, "VK75HE-RGB");
    QCOMPARE(worker.openHid(m_kb.sim->pathOf(m_node)), 0);
    worker.setLightSendEnabled(true);
    DDataManager::instance()->setHasSideLight(true);
    QCOMPARE(worker.lightBatchDepth(), 10);
    QList<int> results;
    for (int i = 0; i < 12; ++i)
        results << worker.hidApi_WriteLight(bytes(lightFrame(i)));
    // With side light on, the depth is 10, so eleven frames are accepted.
    QCOMPARE(results, (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    worker.closeHid();

    // A model of light-frame depth 10 in the model table, without side light.
    DDataManager::instance()->setHasSideLight(false);
    MainHidInterFace deep(2, "VK87RGB");
    // VK87RGB takes depth 10 from the model table even without side light. An unknown model falls
    // back to 9.
    QCOMPARE(deep.lightBatchDepth(), 10);
    MainHidInterFace unknown(3, "NOT-A-MODEL");
    QCOMPARE(unknown.lightBatchDepth(), 9);
}

void tst_HidWorker::lightSendingDisabledQueuesNothing()
{
    MainHidInterFace worker(1, "VK75HE-RGB");
    QCOMPARE(worker.openHid(m_kb.sim->pathOf(m_node)), 0);
    worker.start();
    // Light sending is off unless enabled, so frames return 0 but are not queued.
    for (int i = 0; i < 15; ++i)
        QCOMPARE(worker.hidApi_WriteLight(bytes(lightFrame(i))), 0);
    QCOMPARE(worker.pendingLightCount(), 0);

    // A batch queued while sending was on, but not closed, stays; once closed and
    // with sending off it still stays until sending is enabled again.
    worker.setLightSendEnabled(true);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(worker.hidApi_WriteLight(bytes(lightFrame(i))), 0);
    worker.setLightSendEnabled(false);
    QCOMPARE(worker.pendingLightCount(), 5);
    QTest::qWait(50);
    QCOMPARE(worker.pendingLightCount(), 5);
    worker.setLightSendEnabled(true);
    // Five more frames bring the open batch to ten, which closes it, and the queue then drains.
    for (int i = 5; i < 10; ++i)
        QCOMPARE(worker.hidApi_WriteLight(bytes(lightFrame(i))), 0);
    QTRY_COMPARE(worker.pendingLightCount(), 0);
    worker.closeHid();
}

void tst_HidWorker::watchdog()
{
    MainHidInterFace worker(1, "VK75HE-RGB");
    QSignalSpy timeout(&worker, &MainHidInterFace::sigUpdateAllKeysRgbTimeout);
    qint64 stamp = 1000;
    // The first stamp only sets the baseline. The following nine 60 ms gaps count as slow without
    // firing.
    QVERIFY(!worker.lightBatchWatchdog(stamp)); // first stamp: nothing to compare
    for (int i = 0; i < 9; ++i)
        QVERIFY(!worker.lightBatchWatchdog(stamp += 60));
    QCOMPARE(timeout.size(), 0);
    // The tenth slow gap fires the signal and returns true, and every further slow gap fires
    // again.
    QVERIFY(worker.lightBatchWatchdog(stamp += 75)); // tenth slow start
    QCOMPARE(timeout.size(), 1);
    QVERIFY(worker.lightBatchWatchdog(stamp += 100)); // and every further one
    QCOMPARE(timeout.size(), 2);
    // A 59 ms gap resets the count, so the nine 61 ms gaps after it stay below ten.
    QVERIFY(!worker.lightBatchWatchdog(stamp += 59)); // a fast one resets
    for (int i = 0; i < 9; ++i)
        QVERIFY(!worker.lightBatchWatchdog(stamp += 61));
    QCOMPARE(timeout.size(), 2);
    // The clock wrapping past 10^8 counts as no gap, which resets the count.
    QVERIFY(!worker.lightBatchWatchdog(5));
    QVERIFY(!worker.lightBatchWatchdog(5 + 60));
    QCOMPARE(timeout.size(), 2);
}

void tst_HidWorker::repliesReachTheirSignals()
{
    MainHidInterFace worker(3, "VK75HE-RGB");
    QCOMPARE(worker.openHid(m_kb.sim->pathOf(m_node)), 0);
    QSignalSpy sn(&worker, &MainHidInterFace::sigHidSnGetOver);
    QSignalSpy data(&worker, &MainHidInterFace::sigHidDataArrived);
    worker.start();
    QTRY_COMPARE(sn.size(), 1); // the answer to the serial query
    sn.clear();
    data.clear();

    // A serial report with only three characters still goes to sigHidSnGetOver as the full 64
    // bytes.
    QByteArray serial = head({0x01, 0x15, 0, 0, 0, 0x20});
    serial.replace(6, 3, "abc");
    QVERIFY(m_kb.sim->sendRaw(m_node, serial));
    QByteArray odd = head({0x01, 0x77, 0x05});
    QVERIFY(m_kb.sim->sendRaw(m_node, odd));
    QTRY_COMPARE(data.size(), 1);
    QTRY_COMPARE(sn.size(), 1);
    QCOMPARE(sn.at(0).at(0).toByteArray(), serial);
    QCOMPARE(data.at(0).at(0).toByteArray(), odd);
    // An unknown command arrives on sigHidDataArrived with length 64 and index 3, the value passed
    // to the constructor.
    QCOMPARE(data.at(0).at(1).toInt(), 64);
    QCOMPARE(data.at(0).at(2).toInt(), 3);
    worker.closeHid();
}

void tst_HidWorker::closeJoinsAndStopsTraffic()
{
    auto* worker = new MainHidInterFace(1, "VK75HE-RGB");
    QCOMPARE(worker->openHid(m_kb.sim->pathOf(m_node)), 0);
    worker->start();
    QTRY_VERIFY(m_kb.sim->received(m_node).size() >= 2);
    // closeHid joins the thread, so it has already finished when closeHid returns, and the worker
    // refuses reports afterwards.
    QCOMPARE(worker->closeHid(), 0);
    QVERIFY(worker->isFinished());
    QVERIFY(!worker->isHidOpen());
    const QByteArray r(64, '\x01');
    QCOMPARE(worker->pushCmdData(bytes(r)), -1);
    QCOMPARE(worker->hidApi_WriteLight(bytes(r)), -1);
    QCOMPARE(worker->closeHid(), 0); // twice is harmless
    const int seen = m_kb.sim->received(m_node).size();
    delete worker;
    QTest::qWait(100);
    // No traffic arrives during the 100 ms after deletion.
    QCOMPARE(m_kb.sim->received(m_node).size(), seen);

    // Destroying a running worker without closing first also joins it.
    auto* running = new MainHidInterFace(2, "VK75HE-RGB");
    QCOMPARE(running->openHid(m_kb.sim->pathOf(m_node)), 0);
    running->start();
    QTRY_VERIFY(m_kb.sim->received(m_node).size() >= seen + 2);
    // Deleting a running worker must join its thread before returning.
    delete running;
}

void tst_HidWorker::unpluggedDeviceEndsTheWorker()
{
    MainHidInterFace worker(1, "VK75HE-RGB");
    QCOMPARE(worker.openHid(m_kb.sim->pathOf(m_node)), 0);
    worker.start();
    QTRY_VERIFY(m_kb.sim->received(m_node).size() >= 2);
    // Unplugging ends the thread within 5 s and leaves the worker closed. closeHid afterwards
    // still returns 0.
    QVERIFY(m_kb.sim->unplug(m_node));
    QTRY_VERIFY_WITH_TIMEOUT(worker.isFinished(), 5000);
    QVERIFY(!worker.isHidOpen());
    QCOMPARE(worker.closeHid(), 0);
}

QTEST_MAIN(tst_HidWorker)
#include "tst_hidworker.moc"
