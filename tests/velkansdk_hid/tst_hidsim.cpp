// The SDK against the simulator: enumeration, the opening exchange, idle
// waits, hot-plug events and every fault knob, asserted on what the simulator
// received and kept.
#include <velkansdk/VelkanHid.h>

#include "KbSimFixture.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QtTest>

#include <cstring>
#include <poll.h>
#include <set>

namespace {

// Returns a 64-byte report filled with zeros, with head copied into its first bytes; head must not
// be longer than 64.
QByteArray report(std::initializer_list<int> head)
{
    QByteArray r(64, 0);
    int i = 0;
    for (int b : head)
        r[i++] = char(b);
    return r;
}

// The tests send these exact 64-byte requests and compare what the simulator received against
// them, byte for byte.
const QByteArray kHandshake = report({0x00, 0x00, 0x00, 0x00, 0x00, 0x01});
const QByteArray kSerialQuery = report({0x00, 0x14});

// Opens a path and makes reads non-blocking; fails the test on error.
struct Open {
    // A handle of 0 means the open failed. A test that closes the handle itself sets h to 0 so the
    // destructor does not close it again.
    int h = 0;
    explicit Open(const QString &path)
    {
        h = CVelkanHid_OpenPath(path.toLatin1().constData());
        if (h)
            CVelkanHid_SetNonblocking(h, 1);
    }
    ~Open()
    {
        if (h)
            CVelkanHid_Close(h);
    }
    // Succeeds only when the SDK reports all 64 bytes written.
    bool write(const QByteArray &r) { return CVelkanHid_HidWriteBuff(h, reinterpret_cast<const unsigned char *>(r.constData()), nullptr) == 64; }
    // Waits (sleeping) up to timeoutMs for the next report whose byte 1 is cmd.
    QByteArray waitFor(int cmd, int timeoutMs = 3000)
    {
        QElapsedTimer t;
        t.start();
        // Each pass waits for input, then empties the queue and throws away reports with another
        // command byte, so those reports are lost to later waitFor or drain calls. A wait below 0
        // means the device went away.
        while (t.elapsed() < timeoutMs) {
            if (CVelkanHid_WaitReadable(h, int(timeoutMs - t.elapsed())) < 0)
                return QByteArray();
            unsigned char buf[64];
            while (CVelkanHid_HidReadBuff(h, buf) == 64) {
                if (buf[1] == cmd)
                    return QByteArray(reinterpret_cast<char *>(buf), 64);
            }
        }
        return QByteArray();
    }
    // Collects every report arriving within windowMs (a negative check).
    QList<QByteArray> drain(int windowMs)
    {
        QList<QByteArray> out;
        QElapsedTimer t;
        t.start();
        // The loop ends on timeout (0) or error (-1). Anything found is returned, so an empty list
        // means nothing arrived in the window.
        while (t.elapsed() < windowMs) {
            const int r = CVelkanHid_WaitReadable(h, int(windowMs - t.elapsed()));
            if (r <= 0)
                break;
            unsigned char buf[64];
            while (CVelkanHid_HidReadBuff(h, buf) == 64)
                out.append(QByteArray(reinterpret_cast<char *>(buf), 64));
        }
        return out;
    }
};

} // namespace

class TstHidSim : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void enumerationMatchesModelTable();
    void firmwareInfoOfSimulatedKeyboard();
    void openingExchange();
    void writtenSerialSurvivesRestart();
    void unpluggedDeviceFailsReadsAndWrites();
    void waitReadableSleepsAndWakes();
    void plugEventsReachWatcher();
    void gamepadModeRestartsWithNewPid();
    void faultNoAck();
    void faultDropAcks();
    void faultAckDelay();
    void faultReplyDelay();
    void faultDisconnectAfter();
    void faultSerialLength();
    void faultSilent();
    void dongleReachability();
    void unsolicitedReports();
    void repliesQueuedNotDropped();

private:
    // init creates a new simulator for each test and cleanup deletes it, so each test starts with
    // no devices and a stop or restart stays within its own test.
    KbSimFixture *m_sim = nullptr;
};

void TstHidSim::init()
{
    m_sim = new KbSimFixture;
    QVERIFY2(m_sim->start({"--no-pacing"}), qPrintable(m_sim->lastError()));
}

void TstHidSim::cleanup()
{
    delete m_sim;
    m_sim = nullptr;
}

// Three plugged keyboards must list exactly three paths, equal to the simulator's paths. The HE
// model plugs with pid 7472, and the dongle option gives the wireless model pid 6802.
void TstHidSim::enumerationMatchesModelTable()
{
    const QString he = m_sim->plug("VK75HE-RGB");
    const QString rgb = m_sim->plug("VK87RGB");
    const QString w = m_sim->plug("VK68W-RGB", {{"dongle", true}});
    QVERIFY(!he.isEmpty() && !rgb.isEmpty() && !w.isEmpty());
    std::list<std::string> paths;
    QCOMPARE(CVelkanHid_GetHidInfoList(paths), 3);
    std::set<std::string> got(paths.begin(), paths.end());
    std::set<std::string> want{m_sim->pathOf(he).toStdString(), m_sim->pathOf(rgb).toStdString(),
                               m_sim->pathOf(w).toStdString()};
    QCOMPARE(got, want);
    QVERIFY(m_sim->pathOf(he).contains("pid_7472"));
    QVERIFY(m_sim->pathOf(w).contains("pid_6802"));

    std::map<std::string, supportHidInfo> models;
    CVelkanHid_GetHidInfoStuMapList(models);
    for (const std::string &p : paths) {
        hidDeviceInfo h;
        hidFirmwareInfo fw;
        QVERIFY(CVelkanHid_GetHidAndFirmwareInfoStu(p.c_str(), &h, &fw));
        QCOMPARE(std::string(h.hidPath), p);
        QVERIFY2(models.count(h.productString), h.productString); // looked up as the device page does
        // isDongle must be 1 only for the path with pid_6802.
        QCOMPARE(h.isDongle, QString::fromStdString(p).contains("pid_6802") ? 1 : 0);
    }
    // A model the table does not know is not listed.
    QVERIFY(m_sim->plug("VK00NONE").isEmpty());
}

void TstHidSim::firmwareInfoOfSimulatedKeyboard()
{
    // The firmware version set at plug time must come back in the firmware record, along with the
    // simulated info texts and ids.
    const QString n = m_sim->plug("VK61SRV-RGB", {{"firmwareVersion", "V0.9.0"}});
    hidDeviceInfo h;
    hidFirmwareInfo fw;
    QVERIFY(CVelkanHid_GetHidAndFirmwareInfoStu(m_sim->pathOf(n).toLatin1().constData(), &h, &fw));
    QCOMPARE(QByteArray(fw.firmwareVersion), QByteArray("V0.9.0"));
    QCOMPARE(QByteArray(fw.infoText1), QByteArray("VKS32"));
    QCOMPARE(QByteArray(fw.infoText4), QByteArray("VELKAN"));
    QCOMPARE(QByteArray(h.productString), QByteArray("VK61SRV-RGB"));
    QCOMPARE(int(h.vendorId), 0x3d5c);
    QCOMPARE(int(h.productId), 0x6120);
}

void TstHidSim::openingExchange()
{
    const QString n = m_sim->plug("VK87RGB");
    Open dev(m_sim->pathOf(n));
    QVERIFY(dev.h > 0);
    QVERIFY(dev.write(kHandshake));
    QVERIFY(dev.write(kSerialQuery));
    const QByteArray sn = dev.waitFor(0x15);
    QCOMPARE(sn.size(), 64);
    // The serial reply must have 0x20 in byte 5. The 32 bytes from offset 6 must hold no NUL and
    // must equal the simulator's stored serial.
    QCOMPARE(int(quint8(sn[5])), 0x20);
    const QByteArray text = sn.mid(6, 32);
    QCOMPARE(text.size(), 32);
    QVERIFY(!text.contains('\0'));
    QCOMPARE(QString::fromLatin1(text), m_sim->state(n)["serial"].toString());
    // The simulator must have received exactly the two requests, in the order they were sent.
    QTRY_COMPARE(m_sim->received(n), (QList<QByteArray>{kHandshake, kSerialQuery}));
}

void TstHidSim::writtenSerialSurvivesRestart()
{
    // With blankSerial the serial starts as 32 zero bytes. The report written below puts the new
    // serial at offset 6, and the simulator state must show it.
    const QString n = m_sim->plug("VK75HE-RGB", {{"blankSerial", true}});
    const QByteArray serial("0123456789abcdef0123456789abcdef");
    {
        Open dev(m_sim->pathOf(n));
        QVERIFY(dev.write(kSerialQuery));
        const QByteArray blank = dev.waitFor(0x15);
        QCOMPARE(blank.mid(6, 32), QByteArray(32, '\0'));
        QByteArray write = report({0x01, 0x15, 0, 0, 0, 0x20});
        write.replace(6, 32, serial);
        QVERIFY(dev.write(write));
        QTRY_COMPARE(m_sim->state(n)["serial"].toString(), QString::fromLatin1(serial));
    }
    // After a restart the same model is plugged again without blankSerial, and it must return the
    // serial written before, so the simulator keeps it across restarts.
    QVERIFY(m_sim->restart({"--no-pacing"}));
    const QString again = m_sim->plug("VK75HE-RGB");
    Open dev(m_sim->pathOf(again));
    QVERIFY(dev.write(kSerialQuery));
    QCOMPARE(dev.waitFor(0x15).mid(6, 32), serial);
}

void TstHidSim::unpluggedDeviceFailsReadsAndWrites()
{
    const QString n = m_sim->plug("VK87RGB");
    Open dev(m_sim->pathOf(n));
    QVERIFY(dev.h > 0);
    QVERIFY(m_sim->unplug(n));
    // The device vanishes: the wait ends with -1, and so do reads and writes.
    QCOMPARE(CVelkanHid_WaitReadable(dev.h, 5000), -1);
    unsigned char buf[64];
    QCOMPARE(CVelkanHid_HidReadBuff(dev.h, buf), -1);
    QCOMPARE(CVelkanHid_HidWriteBuff(dev.h, buf, nullptr), -1);
    hidDeviceInfo h;
    hidFirmwareInfo fw;
    QVERIFY(!CVelkanHid_GetHidAndFirmwareInfoStu(m_sim->pathOf(n).toLatin1().constData(), &h, &fw));
    // Opening a path that is gone fails cleanly.
    QCOMPARE(CVelkanHid_OpenPath("\\\\?\\hid#vid_3d5c&pid_8701&mi_01#kbsim99"), 0);
}

void TstHidSim::waitReadableSleepsAndWakes()
{
    const QString n = m_sim->plug("VK87RGB");
    Open dev(m_sim->pathOf(n));
    // A timeout of 0 only polls; 0 means nothing is pending.
    QCOMPARE(CVelkanHid_WaitReadable(dev.h, 0), 0); // nothing pending
    // A wake makes exactly one wait return 1, and the next zero-timeout wait returns 0 again.
    QCOMPARE(CVelkanHid_WakeReader(dev.h), 0);
    QCOMPARE(CVelkanHid_WaitReadable(dev.h, 5000), 1); // the wake, consumed
    QCOMPARE(CVelkanHid_WaitReadable(dev.h, 0), 0);
    QVERIFY(dev.write(kHandshake));
    QCOMPARE(CVelkanHid_WaitReadable(dev.h, 5000), 1); // the answer
    unsigned char buf[64];
    QCOMPARE(CVelkanHid_HidReadBuff(dev.h, buf), 64);
    QCOMPARE(int(buf[1]), 0x01);
    // Open made reads non-blocking, so an empty queue gives 0 instead of a stall.
    QCOMPARE(CVelkanHid_HidReadBuff(dev.h, buf), 0); // non-blocking, nothing more

    // Closing from another thread ends a wait at once.
    const int h = dev.h;
    QThread *closer = QThread::create([h] {
        QThread::msleep(50);
        CVelkanHid_Close(h);
    });
    closer->start();
    QCOMPARE(CVelkanHid_WaitReadable(h, 10000), -1);
    closer->wait();
    delete closer;
    dev.h = 0;
}

void TstHidSim::plugEventsReachWatcher()
{
    const int w = CVelkanHid_WatchOpen();
    QVERIFY(w > 0);
    const int fd = CVelkanHid_WatchFd(w);
    QVERIFY(fd >= 0);
    const QString n = m_sim->plug("VK61JL-RGB");
    const QString path = m_sim->pathOf(n);
    // Calls WatchNext, which returns 1 with an arrived flag and a path, or -1 when the simulator
    // is gone. Between tries it polls the watch fd in 100 ms slices, and gives up with 0 after 5
    // s.
    auto next = [&](int *arrived, QString *p) {
        QElapsedTimer t;
        t.start();
        char buf[256];
        while (t.elapsed() < 5000) {
            const int r = CVelkanHid_WatchNext(w, arrived, buf, sizeof buf);
            if (r != 0) {
                *p = QString::fromLatin1(buf);
                return r;
            }
            pollfd pfd{fd, POLLIN, 0};
            ::poll(&pfd, 1, 100);
        }
        return 0;
    };
    int arrived = -1;
    QString p;
    QCOMPARE(next(&arrived, &p), 1);
    QCOMPARE(arrived, 1);
    QCOMPARE(p, path);
    QVERIFY(m_sim->unplug(n));
    QCOMPARE(next(&arrived, &p), 1);
    QCOMPARE(arrived, 0);
    QCOMPARE(p, path);
    m_sim->stop();
    // After stop, the watcher must report -1 instead of waiting forever.
    QCOMPARE(next(&arrived, &p), -1); // the simulator went away
    CVelkanHid_WatchClose(w);
    // After WatchClose the id no longer maps to an fd.
    QCOMPARE(CVelkanHid_WatchFd(w), -1);
}

void TstHidSim::gamepadModeRestartsWithNewPid()
{
    const QString n = m_sim->plug("VK75HE-RGB");
    const QString serial = m_sim->state(n)["serial"].toString();
    Open dev(m_sim->pathOf(n));
    // The written report must make the keyboard restart. The wait ends with -1, and the device
    // comes back alone with pid 7473, a path containing "7473" and the same serial.
    QVERIFY(dev.write(report({0x01, 0x13, 0x03, 0, 0, 0x01, 0x01})));
    QCOMPARE(CVelkanHid_WaitReadable(dev.h, 5000), -1); // the keyboard restarts
    QTRY_VERIFY(m_sim->devices().size() == 1 && m_sim->devices()[0].toObject()["pid"].toInt() == 0x7473);
    const QString again = m_sim->devices()[0].toObject()["node"].toString();
    QVERIFY(m_sim->pathOf(again).contains("7473"));
    QCOMPARE(m_sim->state(again)["serial"].toString(), serial);
}

void TstHidSim::faultNoAck()
{
    const QString n = m_sim->plug("VK75HE-RGB");
    QVERIFY(m_sim->fault(n, {{"noAck", true}}));
    Open dev(m_sim->pathOf(n));
    // With noAck the simulator still stores the macro but does not answer it. So the only report
    // seen in 300 ms is the handshake reply, whose byte 1 is 0x01.
    QVERIFY(dev.write(report({0x01, 0x18, 0x00, 0, 0, 0x3A})));
    QVERIFY(dev.write(kHandshake)); // a non-acknowledgement answer still comes
    const QList<QByteArray> got = dev.drain(300);
    QCOMPARE(got.size(), 1);
    QCOMPARE(int(got[0][1]), 0x01);
    QTRY_COMPARE(m_sim->receivedWithCommand(n, 0x18).size(), 1);
    QCOMPARE(m_sim->state(n)["macros"].toObject().size(), 1); // kept, just not acknowledged
}

void TstHidSim::faultDropAcks()
{
    const QString n = m_sim->plug("VK75HE-RGB");
    QVERIFY(m_sim->fault(n, {{"dropAcks", 2}}));
    Open dev(m_sim->pathOf(n));
    // dropAcks 2 swallows the acks for the first two of three writes, so exactly one reply
    // arrives, with 0x19 in byte 1.
    for (int p = 0; p < 3; ++p)
        QVERIFY(dev.write(report({0x01, 0x18, 0x01, 0, p, 0x3A})));
    const QList<QByteArray> got = dev.drain(300);
    QCOMPARE(got.size(), 1);
    QCOMPARE(int(got[0][1]), 0x19);
}

void TstHidSim::faultAckDelay()
{
    // Pacing is off so the 300 ms fault delay is the only delay: nothing arrives in the first 100
    // ms, and the ack comes within 3 s.
    m_sim->setPacing(false);
    const QString n = m_sim->plug("VK75HE-RGB");
    QVERIFY(m_sim->fault(n, {{"ackDelayMs", 300}}));
    Open dev(m_sim->pathOf(n));
    QVERIFY(dev.write(report({0x01, 0x17, 0x00, 0, 0, 0x04, 0x00, 0x29})));
    QVERIFY(dev.drain(100).isEmpty()); // not yet
    QCOMPARE(int(dev.waitFor(0x18, 3000).size()), 64);
}

void TstHidSim::faultReplyDelay()
{
    const QString n = m_sim->plug("VK87RGB");
    QVERIFY(m_sim->fault(n, {{"replyDelayMs", 300}}));
    Open dev(m_sim->pathOf(n));
    QVERIFY(dev.write(report({0x01, 0x0D})));
    QVERIFY(dev.drain(100).isEmpty());
    const QByteArray layout = dev.waitFor(0x0D, 3000);
    QCOMPARE(layout.size(), 64);
    // The fields after offset 6 are separated by commas, and the fifth field must be the model
    // name; the constData copy stops at the first NUL of the padding.
    const QList<QByteArray> fields = layout.mid(6).split(',');
    QVERIFY(fields.size() >= 5);
    QCOMPARE(QByteArray(fields[4].constData()), QByteArray("VK87RGB"));
}

void TstHidSim::faultDisconnectAfter()
{
    const QString n = m_sim->plug("VK87RGB");
    QVERIFY(m_sim->fault(n, {{"disconnectAfter", 3}}));
    Open dev(m_sim->pathOf(n));
    for (int i = 0; i < 3; ++i)
        QVERIFY(dev.write(kHandshake));
    // The first two are answered; the third makes the keyboard vanish.
    int answers = 0;
    // Reads until a wait returns something other than 1, which is -1 once the device vanishes.
    while (CVelkanHid_WaitReadable(dev.h, 5000) == 1) {
        unsigned char buf[64];
        while (CVelkanHid_HidReadBuff(dev.h, buf) == 64)
            ++answers;
    }
    QCOMPARE(answers, 2);
    QTRY_VERIFY(m_sim->devices().isEmpty());
    QCOMPARE(CVelkanHid_WaitReadable(dev.h, 5000), -1);
}

void TstHidSim::faultSerialLength()
{
    const QString n = m_sim->plug("VK87RGB");
    QVERIFY(m_sim->fault(n, {{"serialLength", 31}}));
    Open dev(m_sim->pathOf(n));
    QVERIFY(dev.write(kSerialQuery));
    const QByteArray sn = dev.waitFor(0x15);
    // The length is bounded by 58, the 64 report bytes after offset 6, and it must show the
    // shortened 31-character serial.
    QCOMPARE(int(qstrnlen(sn.constData() + 6, 58)), 31);
}

void TstHidSim::faultSilent()
{
    const QString n = m_sim->plug("VK87RGB");
    QVERIFY(m_sim->fault(n, {{"silent", true}}));
    Open dev(m_sim->pathOf(n));
    QVERIFY(dev.write(kSerialQuery));
    QVERIFY(dev.write(kHandshake));
    QVERIFY(dev.drain(300).isEmpty());
    // Silent still records both requests; they are simply never answered.
    QTRY_COMPARE(m_sim->received(n).size(), 2); // heard, not answered
}

void TstHidSim::dongleReachability()
{
    // An unreachable dongle answers the handshake itself, but the serial query gets no reply.
    const QString n = m_sim->plug("VK68W-RGB", {{"dongle", true}, {"reachable", false}});
    Open dev(m_sim->pathOf(n));
    QVERIFY(dev.write(kHandshake));
    QByteArray st = dev.waitFor(0x01);
    QCOMPARE(int(st[11]), 1); // 2.4 GHz
    QCOMPARE(int(st[12]), 1); // keyboard not reachable
    QVERIFY(dev.write(kSerialQuery));
    QVERIFY(dev.drain(200).isEmpty()); // nobody behind the dongle answers
    // Making the keyboard reachable pushes an unasked status report with byte 12 set to 0, after
    // which the serial query is answered.
    QVERIFY(m_sim->setReachable(n, true));
    st = dev.waitFor(0x01);
    QCOMPARE(int(st[12]), 0);
    QVERIFY(dev.write(kSerialQuery));
    QCOMPARE(dev.waitFor(0x15).size(), 64);
}

void TstHidSim::unsolicitedReports()
{
    const QString n = m_sim->plug("VK75HE-RGB");
    Open dev(m_sim->pathOf(n));
    QVERIFY(m_sim->sendStatus(n, {{"battery", 42}, {"charging", 1}, {"onboardStatus", 1}}));
    QByteArray st = dev.waitFor(0x01);
    // The status fields set through sendStatus appear at fixed offsets: charging in byte 9, the
    // battery value 42 in byte 10, onboardStatus in byte 13.
    QCOMPARE(int(st[5]) != 0, true);
    QCOMPARE(int(st[9]), 1);
    QCOMPARE(int(st[10]), 42);
    QCOMPARE(int(st[13]), 1);
    QCOMPARE(int(st[15]), 1); // SnapTap
    QVERIFY(m_sim->sendKeys(n, QByteArray::fromHex("0200040000000000")));
    QCOMPARE(dev.waitFor(0x04).mid(6, 8), QByteArray::fromHex("0200040000000000"));
    QVERIFY(m_sim->sendKeyEvent(n, 58, true));
    const QByteArray ev = dev.waitFor(0x20);
    QCOMPARE(int(quint8(ev[9])), 58);
    QCOMPARE(int(ev[10]), 1);
    QVERIFY(m_sim->sendLightChange(n, 1));
    QCOMPARE(dev.waitFor(0x08).size(), 64);
    QVERIFY(m_sim->sendRaw(n, QByteArray::fromHex("010b07")));
    // The raw bytes 01 0b 07 arrive as the report's first three bytes, so byte 2 holds 7.
    QCOMPARE(int(dev.waitFor(0x0b)[2]), 7);
    QVERIFY(m_sim->sendFullKeys(n, QByteArray::fromHex("00112233445566778899aabbcc")));
    QCOMPARE(dev.waitFor(0x05).mid(6, 13), QByteArray::fromHex("00112233445566778899aabbcc"));
    // Live travel: row in byte 7, column in byte 8.
    QVERIFY(m_sim->sendTravel(n, 2, 9, 77));
    // Row 2, column 9 and value 77 (0x4d) come back as 01 02 09 4d from offset 6.
    QCOMPARE(dev.waitFor(0x21).mid(6, 4), QByteArray::fromHex("0102094d"));
    // The seven injected reports are status, keys, key event, light change, raw, full keys and
    // travel; sent must count each of them once.
    QCOMPARE(m_sim->sent(n).size(), 7);
}

void TstHidSim::repliesQueuedNotDropped()
{
    // With pacing on, a burst of requests is answered in full and in order.
    m_sim->setPacing(true);
    const QString n = m_sim->plug("VK75HE-RGB");
    Open dev(m_sim->pathOf(n));
    // Thirty requests are sent back to back, with i in bytes 4 and 7. Every one must get its ack
    // within 3 s of the one before.
    for (int i = 0; i < 30; ++i)
        QVERIFY(dev.write(report({0x01, 0x17, 0x00, 0, i, 0x04, 0x00, i})));
    int acks = 0;
    while (acks < 30 && dev.waitFor(0x18, 3000).size() == 64)
        ++acks;
    QCOMPARE(acks, 30);
    const QJsonArray table = m_sim->state(n)["keyTables"].toObject()["0"].toArray();
    // The key table must end at index 29 * 14 = 406, so its size is 407, and that last slot holds
    // "001d0000", where 0x1d is the last request's i of 29.
    QCOMPARE(table.size(), 29 * 14 + 1);
    QCOMPARE(table[29 * 14].toString(), QString("001d0000"));
}

QTEST_GUILESS_MAIN(TstHidSim)
#include "tst_hidsim.moc"
