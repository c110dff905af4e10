// The device link against the simulator: the opening exchange in order, the
// serial-number rule, key echoes and the Win-lock filter as the keyboard receives
// them, and the link's lifetime.
#include <QtTest>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "SimKeyboards.h"
#include "MainHidInterFace.h"

namespace {

// Builds a 64-byte report whose leading bytes are the given values and whose remaining bytes are
// zero. For example, head({0x01, 0x03}) gives 01 03 followed by 62 zeros. The static_cast keeps
// only the low 8 bits of each value.
QByteArray head(std::initializer_list<int> bytes)
{
    // The report is a fixed 64 bytes so that comparing it with a whole received report also checks
    // the trailing zeros.
    QByteArray r(64, '\0');
    int i = 0;
    for (int b : bytes)
        r[i++] = static_cast<char>(b);
    return r;
}

// (command, sub) of a received report; the sub of 0x29 is byte 6, of 0x06/0x07 byte 2.
QString tag(const QByteArray& r)
{
    // Byte 1 holds the command. The cast to unsigned char makes values such as 0x9A compare as 154
    // rather than as a negative number.
    const int cmd = static_cast<unsigned char>(r.at(1));
    if (cmd == 0x29)
        return QString("29/%1").arg(static_cast<unsigned char>(r.at(6)), 2, 16, QChar('0')).toUpper();
    // 0x13 reports are also tagged with their sub from byte 2. Each part is two uppercase hex
    // digits, so a report starting 01 06 01 gives "06/01", and 0x0d prints as "0D".
    if (cmd == 0x06 || cmd == 0x07 || cmd == 0x13)
        return QString("%1/%2").arg(cmd, 2, 16, QChar('0')).arg(static_cast<unsigned char>(r.at(2)), 2, 16, QChar('0')).toUpper();
    // Any other command is tagged by the command alone; for example, the serial query 0x14 becomes
    // "14".
    return QString("%1").arg(cmd, 2, 16, QChar('0')).toUpper();
}

} // namespace

class tst_DeviceLink : public QObject
{
    Q_OBJECT

private:
    // The simulator harness is started in init and stopped in cleanup, so each test function
    // begins with freshly plugged keyboards and empty logs.
    SimKeyboards m_kb;
    // Holds the profile XML that winLockFilterOnTheWire writes. The directory is removed when the
    // test object is destroyed.
    QTemporaryDir m_dir;

    // Received reports as tags, handshakes left out.
    QStringList tags(const QString& node)
    {
        QStringList out;
        // The handshake repeats on a timer, so how many handshakes are received depends on timing.
        // Dropping them keeps the expected tag lists stable.
        for (const QByteArray& r : m_kb.sim->received(node)) {
            if (r != head({0x00, 0x00, 0x00, 0x00, 0x00, 0x01}))
                out << tag(r);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Runs once for the whole test case, before the first init.
        SimKeyboards::initStore();
    }
    void init()
    {
        // If start fails, the test aborts and reports the harness's last error as the message.
        QVERIFY2(m_kb.start(), qPrintable(m_kb.lastError()));
    }
    void cleanup()
    {
        m_kb.stop();
    }

    void openingExchange_data();
    void openingExchange();
    void wrongSerialReplacedAndKept_data();
    void wrongSerialReplacedAndKept();
    void keyEchoes();
    void winLockFilterOnTheWire();
    void lightTimeoutReachesTheDataManager();
    void failedOpenLeavesNoWorker();
    void destroyedLinkStopsItsWorker();
};

void tst_DeviceLink::openingExchange_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("expected");
    // Expected order for this model: serial query, keyboard light config, side light config, light
    // mode list, side mode list, and finally the layout check.
    QTest::newRow("RGB keyboard") << "VK87RGB"
                                  << QStringList{"14", "06/01", "07/01", "09", "01", "0D"};
    QTest::newRow("magnetic keyboard")
        << "VK75HE-RGB" << QStringList{"14", "06/01", "07/01", "09", "29/04", "29/0A", "29/09", "01", "0D"};
}

void tst_DeviceLink::openingExchange()
{
    QFETCH(QString, model);
    QFETCH(QStringList, expected);
    // plug returns the simulated node's name. An empty name means the simulator did not plug the
    // model.
    const QString node = m_kb.sim->plug(model);
    QVERIFY(!node.isEmpty());

    DDeviceKeyboardLink link;
    QSignalSpy layout(&link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    // The link opens the device inside init: the next two checks run synchronously, with no
    // waiting.
    link.init(1, SimKeyboards::record(model, m_kb.sim->pathOf(node)));
    QVERIFY(link.getMainHidInterFace());
    QVERIFY(link.getMainHidInterFace()->isHidOpen());
    QTRY_VERIFY(link.isDeviceInfoReady());
    // Exactly one layout signal is expected, because the layout check is sent once. Its first
    // argument is the device path.
    QTRY_COMPARE(layout.size(), 1);
    QCOMPARE(layout.at(0).at(0).toString(), m_kb.sim->pathOf(node));
    QCOMPARE(tags(node), expected);
    // The very first report on the wire must be the handshake, which comes before the serial
    // query.
    QCOMPARE(m_kb.sim->received(node).first(), head({0x00, 0x00, 0x00, 0x00, 0x00, 0x01}));

    const QJsonObject state = m_kb.sim->state(node);
    // The serial read from the simulator is kept unchanged here, unlike in
    // wrongSerialReplacedAndKept, where a bad serial is rewritten.
    QCOMPARE(link.getSN(), state.value("serial").toString());
    QVERIFY(!link.getKeyboardLightCapabilityInfo().modeList.isEmpty());
    QVERIFY(link.getKeyboardLightConfig().brightness >= 1);
    // Only the magnetic model reports travel limits. Other models leave the maximum at 0.
    if (model == "VK75HE-RGB") {
        QTRY_VERIFY(link.getMaxJourneyNum() > 0);
        QVERIFY(link.getJourneyUnit() > 0);
    } else {
        QCOMPARE(link.getMaxJourneyNum(), 0);
    }
    // The opening exchange stores light settings without announcing them.
    QSignalSpy changed(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    // The spy exists only from this point on, so the 20 ms wait checks that no late emission
    // follows the finished opening.
    QTest::qWait(20);
    QCOMPARE(changed.size(), 0);
}

void tst_DeviceLink::wrongSerialReplacedAndKept_data()
{
    QTest::addColumn<int>("length");
    // A serial one character short, one too long, and an empty one must each cause a replacement
    // serial to be written.
    QTest::newRow("31 characters") << 31;
    QTest::newRow("40 characters") << 40;
    QTest::newRow("blank") << 0;
}

void tst_DeviceLink::wrongSerialReplacedAndKept()
{
    QFETCH(int, length);
    const QString node = m_kb.sim->plug("VK87RGB");
    // fault makes the simulator answer the serial query with a serial of the given length.
    QVERIFY(m_kb.sim->fault(node, {{"serialLength", length}}));
    DDeviceKeyboardLink link;
    link.init(1, SimKeyboards::record("VK87RGB", m_kb.sim->pathOf(node)));
    // Exactly one report with command 0x15 is expected: the serial-number write.
    QTRY_COMPARE(m_kb.sim->receivedWithCommand(node, 0x15).size(), 1);
    const QByteArray written = m_kb.sim->receivedWithCommand(node, 0x15).first();
    // Layout of the write: byte 0 is 1, byte 5 is the length 0x20 (32), and bytes 6 to 37 hold the
    // serial text.
    QCOMPARE(static_cast<int>(written.at(0)), 1);
    QCOMPARE(static_cast<int>(written.at(5)), 0x20);
    QCOMPARE(QString::fromLatin1(written.mid(6, 32)), link.getSN());
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(link.getSN()).hasMatch());
    // After the 32-byte serial, the 64 - 38 = 26 remaining bytes must all be zero.
    QVERIFY(written.mid(38).count('\0') == 26);
    // The simulator stores the written serial, so its state reports the replacement afterwards.
    QTRY_COMPARE(m_kb.sim->state(node).value("serial").toString(), link.getSN());
    // Written before the light inquiries.
    QCOMPARE(tags(node).mid(0, 3), (QStringList{"14", "15", "06/01"}));

    // Serial-number replies that answer no query change nothing: neither a
    // bad one nor a valid foreign one; nothing is written.
    m_kb.sim->clearLog(node);
    const QString kept = link.getSN();
    // Both replies are sent without any query asking for them: one does not fit the 32-hex-digit
    // form and the other is 32 hex digits. Each must be ignored.
    for (const QByteArray &sn : {QByteArray("../../../../etc/passwd/xxxxxxxxx"),
                                 QByteArray("0123456789abcdef0123456789ABCDEF")}) {
        QByteArray stray = head({0x01, 0x15, 0, 0, 0, 0x20});
        // Replacing 32 bytes with exactly 32 bytes keeps the report at 64 bytes, with the serial
        // in bytes 6 to 37.
        stray.replace(6, 32, sn);
        QVERIFY(m_kb.sim->sendRaw(node, stray));
    }
    // A key report sent after them is answered after they were handled.
    QVERIFY(m_kb.sim->sendKeys(node, QByteArray::fromHex("0000040000000000")));
    QTRY_VERIFY(!m_kb.sim->receivedWithCommand(node, 0x03).isEmpty());
    // The log was cleared above, so zero means no new serial write followed the stray replies.
    QCOMPARE(m_kb.sim->receivedWithCommand(node, 0x15).size(), 0);
    QCOMPARE(link.getSN(), kept);
}

void tst_DeviceLink::keyEchoes()
{
    const QString node = m_kb.sim->plug("VK87RGB");
    DDeviceKeyboardLink link;
    link.init(1, SimKeyboards::record("VK87RGB", m_kb.sim->pathOf(node)));
    QTRY_VERIFY(link.isDeviceInfoReady());
    // Clears the log so that only echoes of the keys sent below are counted.
    m_kb.sim->clearLog(node);

    // The 8-byte key report is echoed as command 0x03 with length 9, with the 8 bytes copied into
    // bytes 6 to 13.
    QVERIFY(m_kb.sim->sendKeys(node, QByteArray::fromHex("0200040500000000")));
    QTRY_COMPARE(m_kb.sim->receivedWithCommand(node, 0x03).size(), 1);
    QCOMPARE(m_kb.sim->receivedWithCommand(node, 0x03).first(),
             head({0x01, 0x03, 0, 0, 0, 9, 0x02, 0x00, 0x04, 0x05}));
    QVERIFY(m_kb.sim->sendKeys(node, QByteArray::fromHex("0000050000000000")));
    QTRY_COMPARE(m_kb.sim->receivedWithCommand(node, 0x03).size(), 2);
    QCOMPARE(m_kb.sim->receivedWithCommand(node, 0x03).at(1), head({0x01, 0x03, 0, 0, 0, 9, 0, 0, 0x05}));

    // Command 0x05 with length 13. Bytes 6 to 63 are filled with their own index, so the echo
    // shows which bytes were taken.
    QByteArray full = head({0x01, 0x05, 0, 0, 0, 13});
    for (int i = 6; i < 64; ++i)
        full[i] = static_cast<char>(i);
    QVERIFY(m_kb.sim->sendRaw(node, full));
    QTRY_COMPARE(m_kb.sim->receivedWithCommand(node, 0x04).size(), 1);
    // The echo is command 0x04 with length 0x15 and carries bytes 6 to 18 of the input, which hold
    // the values 6 to 18.
    QByteArray expected = head({0x01, 0x04, 0, 0, 0, 0x15});
    expected.replace(6, 13, full.mid(6, 13));
    QCOMPARE(m_kb.sim->receivedWithCommand(node, 0x04).first(), expected);
}

void tst_DeviceLink::winLockFilterOnTheWire()
{
    const QByteArray path = m_dir.filePath("winlock.xml").toLocal8Bit();
    // Creates a one-profile XML file for the link to read. toLocal8Bit gives the path in the local
    // encoding for the C API.
    QVERIFY(CVelkanXML_CreateXMLFile(path.constData()));
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(path.constData(), "1", "One", 0));
    QVERIFY(CVelkanXML_AddProFileFunctionInfo(path.constData(), "1", "1", "0", "0", "1"));

    const QString node = m_kb.sim->plug("VK87RGB");
    DDeviceKeyboardLink link;
    // The profile path is set before init, so the link already has it while opening.
    link.setXmlProfilePath(path.constData());
    link.init(1, SimKeyboards::record("VK87RGB", m_kb.sim->pathOf(node)));
    QTRY_VERIFY(link.isDeviceInfoReady());
    // A status report from the keyboard turns Win lock on. The test waits until the link has seen
    // it.
    QVERIFY(m_kb.sim->sendStatus(node, {{"winLock", true}}));
    QTRY_VERIFY(link.isWinLockOn());
    m_kb.sim->clearLog(node);

    // With the lock on, the Left GUI modifier bit (0x08) is cleared from the echo, while the A key
    // (0x04) is kept.
    QVERIFY(m_kb.sim->sendKeys(node, QByteArray::fromHex("0800040000000000"))); // Left GUI + A
    QTRY_COMPARE(m_kb.sim->receivedWithCommand(node, 0x03).size(), 1);
    QCOMPARE(m_kb.sim->receivedWithCommand(node, 0x03).at(0), head({0x01, 0x03, 0, 0, 0, 9, 0, 0, 0x04}));
    // Left Alt (0x04), A and Tab (0x2B): the echo keeps Alt and A but drops Tab, so Alt+Tab is
    // blocked.
    QVERIFY(m_kb.sim->sendKeys(node, QByteArray::fromHex("0400042B00000000"))); // Alt + A + Tab
    QTRY_COMPARE(m_kb.sim->receivedWithCommand(node, 0x03).size(), 2);
    QCOMPARE(m_kb.sim->receivedWithCommand(node, 0x03).at(1), head({0x01, 0x03, 0, 0, 0, 9, 0x04, 0, 0x04}));
}

void tst_DeviceLink::lightTimeoutReachesTheDataManager()
{
    const QString node = m_kb.sim->plug("VK87RGB");
    DDeviceKeyboardLink link;
    link.init(1, SimKeyboards::record("VK87RGB", m_kb.sim->pathOf(node)));
    MainHidInterFace* worker = link.getMainHidInterFace();
    QVERIFY(worker && worker->isHidOpen());
    QSignalSpy next(DDataManager::instance(), &DDataManager::sigUpdateAllKeysRgbTimeout_NextSend);
    // Eleven stamps 80 ms apart: the first only sets the baseline, and the ten slow gaps after it
    // fire the watchdog once. The data manager must then relay that timeout as exactly one signal.
    qint64 stamp = 5000;
    for (int i = 0; i <= 10; ++i)
        worker->lightBatchWatchdog(stamp += 80);
    QTRY_COMPARE(next.size(), 1);
}

void tst_DeviceLink::failedOpenLeavesNoWorker()
{
    DDeviceKeyboardLink link;
    // The path names no simulated keyboard, so opening fails.
    link.init(1, SimKeyboards::record("VK87RGB", "\\\\?\\hid#vid_3d5c&pid_8701&mi_01#kbsim404"));
    // After the failed open, the worker object still exists but is neither open nor running, and
    // no command sender is created.
    QVERIFY(link.getMainHidInterFace());
    QVERIFY(!link.getMainHidInterFace()->isHidOpen());
    QVERIFY(!link.getMainHidInterFace()->isRunning());
    QVERIFY(!link.getHidCmdSend());
    // Both calls return -1 when there is no command sender.
    QCOMPARE(link.setGamePadMode(1), -1);
    QCOMPARE(link.setLockWin(1, 0, 0, 0), -1);
    // The test passes if this call returns while there is no command sender.
    link.resetDevice();
}

void tst_DeviceLink::destroyedLinkStopsItsWorker()
{
    const QString node = m_kb.sim->plug("VK87RGB");
    auto* link = new DDeviceKeyboardLink;
    link->init(1, SimKeyboards::record("VK87RGB", m_kb.sim->pathOf(node)));
    // A QPointer becomes null when the worker QObject is deleted, which shows that deleting the
    // link deletes its worker.
    QPointer<MainHidInterFace> worker = link->getMainHidInterFace();
    QTRY_VERIFY(link->isDeviceInfoReady());
    QVERIFY(worker->isRunning());
    delete link;
    QVERIFY(worker.isNull());
    const int seen = m_kb.sim->received(node).size();
    // Nothing is received for longer than one handshake period, which shows the worker thread
    // stopped rather than idling.
    QTest::qWait(1200); // past one handshake period
    QCOMPARE(m_kb.sim->received(node).size(), seen);

    // The keyboard can be opened again by a new link.
    DDeviceKeyboardLink again;
    // A new link with index 2 opens the same node, which works only if the first link released the
    // device.
    again.init(2, SimKeyboards::record("VK87RGB", m_kb.sim->pathOf(node)));
    QTRY_VERIFY(again.isDeviceInfoReady());
}

QTEST_MAIN(tst_DeviceLink)
#include "tst_devicelink.moc"
