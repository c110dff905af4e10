// The light-setting reports byte for byte: 0x06 and 0x07 effects, the 0x06
// that closes a custom upload, and the eight 0x08 packets of a colour grid.
#include "DLightReports.h"

#include <QtTest>

#include <cstring>

namespace {

colorInfoData record(int zone, int mode, int brightness, int speed, int fullColour)
{
    colorInfoData r;
    std::memset(&r, 0, sizeof r);
    r.hidType = zone;
    r.ledType = mode;
    r.brightness = brightness;
    r.speed = speed;
    r.colorR1 = 0x11;
    r.colorG1 = 0x22;
    r.colorB1 = 0x33;
    r.colorR2 = 0x44;
    r.colorG2 = 0x55;
    r.colorB2 = 0x66;
    r.direction = 6;
    r.fullColorFlag = fullColour;
    r.extValue1 = 0;
    r.extValue2 = 0x7777;  // never sent
    return r;
}

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

} // namespace

class TstLightReports : public QObject
{
    Q_OBJECT
private slots:
    void effect_data();
    void effect();
    void stamp();
    void customClose();
    void customPackets();
    void customPacketDirect();
};

void TstLightReports::effect_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("fullColour");
    QTest::addColumn<int>("field12");
    QTest::addColumn<QByteArray>("head");  // bytes 0 to 17

    // Static forces full colour to 0; Breath keeps it.
    QTest::newRow("static full colour") << false << 0 << 3 << 3 << 1 << 0
                                        << hex("01060000000e000202112233445566060000");
    QTest::newRow("breath full colour") << false << 1 << 3 << 3 << 1 << 0
                                        << hex("01060000000e010202112233445566060100");
    // Level 1 goes out as 0, the highest level n + 1 of a count n as n.
    QTest::newRow("levels 1") << false << 2 << 1 << 1 << 0 << 0
                              << hex("01060000000e020000112233445566060000");
    QTest::newRow("levels n+1 of 5") << false << 2 << 6 << 6 << 0 << 0
                                     << hex("01060000000e020505112233445566060000");
    QTest::newRow("musical rhythm") << false << 100 << 2 << 2 << 1 << 0
                                    << hex("01060000000e640101112233445566060100");
    QTest::newRow("field 12 carried") << false << 3 << 2 << 2 << 0 << 0x1AB
                                      << hex("01060000000e0301011122334455660600ab");
    // Damaged levels are clamped, never wrapped (0 would be 0xFF).
    QTest::newRow("level 0 clamped") << false << 2 << 0 << -7 << 0 << 0
                                     << hex("01060000000e020000112233445566060000");
    QTest::newRow("level 300 clamped") << false << 2 << 300 << 257 << 0 << 0
                                       << hex("01060000000e02ffff112233445566060000");
    QTest::newRow("side static") << true << 0 << 4 << 2 << 1 << 0
                                 << hex("01070000000d000301112233445566060000");
    QTest::newRow("side breath") << true << 1 << 4 << 2 << 1 << 5
                                 << hex("01070000000d010301112233445566060105");
}

void TstLightReports::effect()
{
    QFETCH(bool, side);
    QFETCH(int, mode);
    QFETCH(int, brightness);
    QFETCH(int, speed);
    QFETCH(int, fullColour);
    QFETCH(int, field12);
    QFETCH(QByteArray, head);
    colorInfoData r = record(side ? 1 : 0, mode, brightness, speed, fullColour);
    r.extValue1 = field12;
    const QByteArray report = side ? DLightReports::sideLight(r, 0xBEEF) : DLightReports::keyboardLight(r, 0xBEEF);
    QCOMPARE(report.size(), 64);
    QCOMPARE(report.left(18).toHex(), head.toHex());
    QCOMPARE(report.mid(18, 44), QByteArray(44, '\0'));
    QCOMPARE(quint8(report.at(62)), quint8(0xBE));
    QCOMPARE(quint8(report.at(63)), quint8(0xEF));
}

void TstLightReports::stamp()
{
    // The low 16 bits of the millisecond clock, high byte first; it repeats every 65536 ms.
    QCOMPARE(DLightReports::stampOf(0x123456789ALL), quint16(0x789A));
    QCOMPARE(DLightReports::stampOf(0x10000LL + 5), DLightReports::stampOf(5));
    const colorInfoData r = record(0, 2, 3, 3, 0);
    QCOMPARE(DLightReports::keyboardLight(r, 7), DLightReports::keyboardLight(r, 7));
    const QByteArray a = DLightReports::keyboardLight(r, DLightReports::stampOf(0x0102));
    QCOMPARE(quint8(a.at(62)), quint8(0x01));
    QCOMPARE(quint8(a.at(63)), quint8(0x02));
}

void TstLightReports::customClose()
{
    // Static keeps its stored full colour here, and bytes 62, 63 stay 0.
    colorInfoData r = record(0, 0, 3, 3, 1);
    r.extValue1 = 9;
    const QByteArray close = DLightReports::customUploadClose(r);
    QCOMPARE(close.size(), 64);
    QCOMPARE(close.left(18).toHex(), hex("01060000000e000202112233445566060109").toHex());
    QCOMPARE(close.mid(18), QByteArray(46, '\0'));
}

void TstLightReports::customPackets()
{
    // A grid whose colour encodes the position: red = row, green = column, blue = 200.
    QVector<QColor> grid;
    for (int k = 0; k < 132; ++k)
        grid << QColor(k / 22, k % 22, 200);
    const QList<QByteArray> packets = DLightReports::customLedPackets(1, grid);
    QCOMPARE(packets.size(), 8);
    for (int p = 0; p < 8; ++p) {
        const QByteArray &r = packets.at(p);
        QCOMPARE(r.size(), 64);
        QCOMPARE(quint8(r.at(0)), quint8(0x01));
        QCOMPARE(quint8(r.at(1)), quint8(0x08));
        QCOMPARE(quint8(r.at(2)), quint8(1));
        QCOMPARE(quint8(r.at(3)), quint8(0));
        QCOMPARE(quint8(r.at(4)), quint8(p));
        const int keys = p < 7 ? 18 : 6;
        QCOMPARE(quint8(r.at(5)), quint8(keys * 3));
        for (int i = 0; i < keys; ++i) {
            const int k = p * 18 + i;
            QCOMPARE(quint8(r.at(6 + 3 * i)), quint8(k / 22));
            QCOMPARE(quint8(r.at(7 + 3 * i)), quint8(k % 22));
            QCOMPARE(quint8(r.at(8 + 3 * i)), quint8(200));
        }
        QCOMPARE(r.mid(6 + keys * 3), QByteArray(64 - 6 - keys * 3, '\0'));
    }
    // Packet 7 is row 5, columns 16 to 21.
    QCOMPARE(packets.at(7).mid(6, 3).toHex(), QByteArray("0510c8"));
    QCOMPARE(packets.at(7).mid(21, 3).toHex(), QByteArray("0515c8"));

    // A short grid goes out black where it has no entry.
    const QList<QByteArray> shortGrid = DLightReports::customLedPackets(0, QVector<QColor>(3, QColor(9, 9, 9)));
    QCOMPARE(shortGrid.size(), 8);
    QCOMPARE(shortGrid.at(0).mid(6, 12).toHex(), QByteArray("090909090909090909000000"));
    QCOMPARE(shortGrid.at(7).mid(6, 18), QByteArray(18, '\0'));
}

void TstLightReports::customPacketDirect()
{
    // Values' low bytes from byte 6; the count is the number of values, at most 58.
    const QByteArray r = DLightReports::customLedPacket(0x102, 3, {1, 256 + 2, -1});
    QCOMPARE(r.left(9).toHex(), QByteArray("010802000303" "0102ff"));
    QList<int> many;
    for (int i = 0; i < 70; ++i)
        many << i;
    const QByteArray full = DLightReports::customLedPacket(0, 0, many);
    QCOMPARE(quint8(full.at(5)), quint8(58));
    QCOMPARE(quint8(full.at(63)), quint8(57));
}

QTEST_APPLESS_MAIN(TstLightReports)
#include "tst_lightreports.moc"
