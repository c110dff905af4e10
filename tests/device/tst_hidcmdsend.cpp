// Byte-exact checks of every command report, and of what the builder does when
// the keyboard is not open.
#include <QtTest>

#include "DDeviceHidCmdSend.h"
#include "MainHidInterFace.h"
#include "hidReportData.h"

namespace {

// "01 13 01" -> 64 bytes, the rest zero.
QByteArray hex64(const char* spaced)
{
    // Removes the spaces, decodes the hex, then pads with zeros to the report size. For example,
    // "01 13 01" gives 01 13 01 and then zeros.
    QByteArray b = QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
    b.append(QByteArray(kHidReportSize - b.size(), '\0'));
    return b;
}

QByteArray bytesOf(const hidReportData& r)
{
    // Copies exactly kHidReportSize bytes from the report's data for byte-wise comparison.
    return QByteArray(reinterpret_cast<const char*>(r.data()), kHidReportSize);
}

} // namespace

class tst_HidCmdSend : public QObject
{
    Q_OBJECT

private slots:
    void reports_data();
    void reports();
    void serialNumber();
    void closedDeviceLogsAndQueuesNothing_data();
    void closedDeviceLogsAndQueuesNothing();
};

void tst_HidCmdSend::reports_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");

    const unsigned char keys[8] = {0x02, 0x00, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};
    unsigned char reply[64];
    // Each reply byte is 0xA0 plus its index, so the expected A6 to B2 show that exactly bytes 6
    // to 18 are copied.
    for (int i = 0; i < 64; ++i)
        reply[i] = static_cast<unsigned char>(0xA0 + i);
    const unsigned char media[4] = {0xE9, 0x00, 0x12, 0x34};
    const unsigned char mouse[2] = {0x01, 0x7F};

    QTest::newRow("handshake") << bytesOf(DDeviceHidCmdSend::buildShakeHands())
                               << hex64("00 00 00 00 00 01");
    QTest::newRow("serial query") << bytesOf(DDeviceHidCmdSend::buildInquireDeviceSn())
                                  << hex64("00 14");
    QTest::newRow("six keys, length 9 for 8 bytes")
        << bytesOf(DDeviceHidCmdSend::buildSixKey(keys))
        << hex64("01 03 00 00 00 09 02 00 04 05 06 07 08 09");
    QTest::newRow("full-key echo takes bytes 6-18, length 0x15")
        << bytesOf(DDeviceHidCmdSend::buildFullKey(reply))
        << hex64("01 04 00 00 00 15 A6 A7 A8 A9 AA AB AC AD AE AF B0 B1 B2");
    QTest::newRow("multimedia") << bytesOf(DDeviceHidCmdSend::buildMultimedia(media))
                                << hex64("01 05 00 00 00 04 E9 00 12 34");
    QTest::newRow("mouse key: byte 6 and byte 11")
        << bytesOf(DDeviceHidCmdSend::buildMouseKey(mouse))
        << hex64("01 12 00 00 00 06 01 00 00 00 00 7F");
    QTest::newRow("light mode list") << bytesOf(DDeviceHidCmdSend::buildInquiry(0x09)) << hex64("01 09");
    QTest::newRow("side mode list") << bytesOf(DDeviceHidCmdSend::buildInquiry(0x01)) << hex64("01 01");
    QTest::newRow("layout check") << bytesOf(DDeviceHidCmdSend::buildInquiry(0x0D)) << hex64("01 0D");
    QTest::newRow("mouse light list") << bytesOf(DDeviceHidCmdSend::buildInquiry(0x1F)) << hex64("01 1F");
    QTest::newRow("keyboard light config") << bytesOf(DDeviceHidCmdSend::buildInquiry(0x06, 1))
                                           << hex64("01 06 01");
    QTest::newRow("side light config") << bytesOf(DDeviceHidCmdSend::buildInquiry(0x07, 1))
                                       << hex64("01 07 01");
    QTest::newRow("reset") << bytesOf(DDeviceHidCmdSend::buildReset()) << hex64("01 13 00 00 00 01 01");
    QTest::newRow("win lock: only Alt+Tab sets byte 16")
        << bytesOf(DDeviceHidCmdSend::buildLockWin(0, 0, 1, 0))
        << hex64("01 13 00 00 00 01 00 00 00 00 00 00 00 00 00 00 01");
    QTest::newRow("win lock: only Alt+F4 sets byte 15")
        << bytesOf(DDeviceHidCmdSend::buildLockWin(0, 0, 0, 1))
        << hex64("01 13 00 00 00 01 00 00 00 00 00 00 00 00 00 01 00");
    QTest::newRow("win lock: Windows key and Shift+Tab")
        << bytesOf(DDeviceHidCmdSend::buildLockWin(1, 1, 0, 0))
        << hex64("01 13 00 00 00 01 00 00 00 00 00 00 00 01 01 00 00");
    QTest::newRow("sleep 600 s / 1800 s")
        << bytesOf(DDeviceHidCmdSend::buildSleepTime(600, 1800, 1))
        << hex64("01 13 01 00 00 01 00 00 00 02 58 07 08 01");
    QTest::newRow("sleep 200 s") << bytesOf(DDeviceHidCmdSend::buildSleepTime(200, 0, 0))
                                 << hex64("01 13 01 00 00 01 00 00 00 00 C8 00 00 00");
    QTest::newRow("sleep past 16 bits stays at the top")
        << bytesOf(DDeviceHidCmdSend::buildSleepTime(70000, -5, 0))
        << hex64("01 13 01 00 00 01 00 00 00 FF FF 00 00 00");
    QTest::newRow("check sleep") << bytesOf(DDeviceHidCmdSend::buildCheckSleepTime())
                                 << hex64("01 13 02 00 00 01");
    QTest::newRow("gamepad mode 2") << bytesOf(DDeviceHidCmdSend::buildGamePadMode(2))
                                    << hex64("01 13 03 00 00 01 02");
    QTest::newRow("sensitivity query")
        << bytesOf(DDeviceHidCmdSend::buildMagneticQuery(HidMagneticSub::QuerySensitivity))
        << hex64("01 29 00 00 00 18 04 00");
    QTest::newRow("anti-shake query")
        << bytesOf(DDeviceHidCmdSend::buildMagneticQuery(HidMagneticSub::AntiShake))
        << hex64("01 29 00 00 00 18 0A 00");
    QTest::newRow("rate-of-return query")
        << bytesOf(DDeviceHidCmdSend::buildMagneticQuery(HidMagneticSub::RateOfReturn))
        << hex64("01 29 00 00 00 18 09 00");
    QTest::newRow("serial number")
        << bytesOf(DDeviceHidCmdSend::buildDeviceSn("0123456789abcdefABCDEF0123456789"))
        << hex64("01 15 00 00 00 20 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 41 42 43 44 45 46 "
                 "30 31 32 33 34 35 36 37 38 39");
    QTest::newRow("serial number longer than 32 is cut")
        << bytesOf(DDeviceHidCmdSend::buildDeviceSn(QByteArray(40, 'x')))
        << hex64(QByteArray("01 15 00 00 00 20 ").append(QByteArray(32, 'x').toHex(' ')).constData());
}

void tst_HidCmdSend::reports()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built.size(), kHidReportSize);
    // The size is compared first, then the bytes as spaced hex, so a failure prints readable
    // bytes.
    QCOMPARE(built.toHex(' '), expected.toHex(' '));
}

void tst_HidCmdSend::serialNumber()
{
    const QString a = DDeviceHidCmdSend::newSerialNumber();
    const QString b = DDeviceHidCmdSend::newSerialNumber();
    QCOMPARE(a.size(), 32);
    // Two calls must differ, and each must be 32 lowercase hex digits.
    QVERIFY(a != b);
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(a).hasMatch());

    // With no worker the operation still returns the fresh serial number.
    DDeviceHidCmdSend cmd;
    // ignoreMessage both requires this debug line and silences it; the test fails if the line is
    // not logged.
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write SN] Failed ...");
    // With no worker, the write fails, but an empty argument still yields a freshly made serial.
    const QString written = cmd.writeDeviceSn(QString());
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(written).hasMatch());
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write SN] Failed ...");
    // A non-empty argument is returned unchanged even though the write failed.
    QCOMPARE(cmd.writeDeviceSn("KEEPME"), QString("KEEPME"));
}

void tst_HidCmdSend::closedDeviceLogsAndQueuesNothing_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("failText");
    QTest::newRow("six key") << 0 << "USB serial port [Write Key] Failed ...";
    QTest::newRow("full key") << 1 << "USB serial port [Write Key] Failed ...";
    QTest::newRow("multimedia") << 2 << "USB serial port [Write Multimedia] Failed ...";
    QTest::newRow("mouse key") << 3 << "USB serial port [Write MouseKey] Failed ...";
    QTest::newRow("light mode") << 4 << "---------- *** Inquire [Light Mode] Failed *** ----------";
    QTest::newRow("side mode") << 5 << "---------- *** Inquire [Side Light Mode] Failed *** ----------";
    QTest::newRow("kb config") << 6 << "---------- *** Inquire [Keyboard Light Config] Failed *** ----------";
    QTest::newRow("side config") << 7 << "---------- *** Inquire [Side Light Config] Failed *** ----------";
    QTest::newRow("reset") << 8 << "---------- *** [Reset] Failed *** ----------";
    QTest::newRow("sleep") << 9 << "---------- *** [Set Sleep time] Failed *** ----------";
    QTest::newRow("check sleep") << 10 << "---------- *** [Check Sleep time] Failed *** ----------";
    QTest::newRow("gamepad") << 11 << "---------- *** [Set GamePad Mode] Failed *** ----------";
    QTest::newRow("lock win") << 12 << "---------- *** [Lock Win] Failed *** ----------";
    QTest::newRow("layout") << 13 << "USB serial port [Check keyboard layout is support custom] Failed ...";
    QTest::newRow("sensitivity") << 14 << "USB serial port [Query Keyboard Sensitivity] Failed ...";
    QTest::newRow("anti-shake") << 15 << "USB serial port [Query Keyboard Sensitivity] Failed ...";
    QTest::newRow("rate of return") << 16 << "USB serial port [Query Keyboard Sensitivity] Failed ...";
    QTest::newRow("mouse light list") << 17 << "USB serial port [Check Mouse Light mode list] Failed ...";
}

void tst_HidCmdSend::closedDeviceLogsAndQueuesNothing()
{
    QFETCH(int, op);
    QFETCH(QString, failText);

    // A worker that was never opened refuses every report.
    MainHidInterFace worker(0, "VK87RGB");
    DDeviceHidCmdSend cmd;
    cmd.setHidInterFace(&worker);
    // The zeroed buffer's contents do not matter, because nothing is sent.
    const unsigned char buf[64] = {};

    // Each operation must log exactly its own failure text. Rows 14 to 16 share the sensitivity
    // text.
    QTest::ignoreMessage(QtDebugMsg, failText.toUtf8().constData());
    int rc = 0;
    switch (op) {
    case 0: cmd.writeSixKey(buf); break;
    case 1: cmd.writeFullKey(buf); break;
    case 2: cmd.sendMultimediaWebToolData(buf); break;
    case 3: cmd.writeMouseKey(buf); break;
    case 4: cmd.inquireLightMode(); break;
    case 5: cmd.inquireSideLightMode(); break;
    case 6: cmd.inquireKeyboardLightConfig(); break;
    case 7: cmd.inquireSideLightConfig(); break;
    case 8: cmd.resetDevice(); break;
    case 9: cmd.setSleepTime(600, 1800, 0); break;
    case 10: cmd.checkSleepTime(); break;
    case 11: rc = cmd.setGamePadMode(1); break;
    case 12: rc = cmd.setLockWin(1, 1, 1, 1); break;
    case 13: cmd.checkKeyboardLayout(); break;
    case 14: cmd.queryKeyboardSensitivity(); break;
    case 15: cmd.queryKeyAntiShake(); break;
    case 16: cmd.queryKeyRateOfReturn(); break;
    case 17: cmd.checkMouseLightModeList(); break;
    }
    // Only the gamepad and Win-lock setters return a status.
    if (op == 11 || op == 12)
        QCOMPARE(rc, -1);
    // Nothing was queued, and the worker still refuses both direct command pushes and light
    // frames.
    QCOMPARE(worker.pendingCommandCount(), 0);
    QCOMPARE(worker.pushCmdData(buf), -1);
    QCOMPARE(worker.hidApi_WriteLight(buf), -1);
}

QTEST_MAIN(tst_HidCmdSend)
#include "tst_hidcmdsend.moc"
