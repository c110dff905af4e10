// Byte-exact checks of the onboard download's report builders.
#include "DOnboardEncoder.h"

#include <QtTest>

// Registering both structs with Qt's metatype system lets them serve as data-table columns that
// QFETCH can read back.
Q_DECLARE_METATYPE(DOnboardKeyFunction)
Q_DECLARE_METATYPE(DOnboardMacroEvent)

namespace {

// Strips the spaces before decoding, so expectations can be written one byte per group, such as
// "00 29 00 00".
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Copies only the first four bytes of an encoder entry, which is the size of every key-table and
// slot entry checked here, so the entry can be compared by hex.
QByteArray bytes(const DOnboardEncoder::Entry &e)
{
    return QByteArray(reinterpret_cast<const char *>(e.data()), 4);
}

// With the defaults, mode is "0", value is "0" and count is "1", so fn("5") is a function of type
// 5 with nothing else set.
DOnboardKeyFunction fn(const char *type, const char *mode = "0", const char *value = "0",
                       const char *count = "1")
{
    DOnboardKeyFunction f;
    f.type = QString::fromLatin1(type);
    f.mode = QString::fromLatin1(mode);
    f.value = QString::fromLatin1(value);
    f.count = QString::fromLatin1(count);
    return f;
}

// All four fields are given as text, the form in which the encoder receives macro events.
DOnboardMacroEvent ev(const char *code, const char *type, const char *dir, const char *delay)
{
    DOnboardMacroEvent e;
    e.keyCode = QString::fromLatin1(code);
    e.type = QString::fromLatin1(type);
    e.direction = QString::fromLatin1(dir);
    e.delay = QString::fromLatin1(delay);
    return e;
}

} // namespace

// Each slot ending in _data supplies rows to the test slot of the same name, and QTest runs that
// slot once for each row.
class TstOnboardEncoder : public QObject
{
    Q_OBJECT
private slots:
    void keyEntry_data();
    void keyEntry();
    void keyValuesTheKeyboardCannotHold_data();
    void keyValuesTheKeyboardCannotHold();
    void lookupTables();
    void keyTablePacket();
    void macroData_data();
    void macroData();
    void macroDataLimits();
    void macroPackets();
    void emptyMacroPackets();
    void seniorKeyReports();
    void seniorKeysTheKeyboardCannotHold_data();
    void seniorKeysTheKeyboardCannotHold();
    void seniorSlotEntry_data();
    void seniorSlotEntry();
    void snapTapTable();
};

// Each row gives a key code, a stored function, a macro or advanced-key slot (-1 for none) and the
// four entry bytes. For example, Esc is code 41 and gives type 00 with code byte 0x29.
void TstOnboardEncoder::keyEntry_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<DOnboardKeyFunction>("function");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("expected");

    // A default-built function stands for nothing stored, so the entry comes from the key code
    // alone.
    const DOnboardKeyFunction none;
    QTest::newRow("esc, nothing stored") << 41 << none << -1 << hex("00 29 00 00");
    // Codes of 255 and above, including the knob's 801, give FF in the code byte, while 254 is
    // kept as FE.
    QTest::newRow("knob 801, nothing stored") << 801 << none << -1 << hex("00 FF 00 00");
    QTest::newRow("code 300, nothing stored") << 300 << none << -1 << hex("00 FF 00 00");
    QTest::newRow("code 255 clamps") << 255 << none << -1 << hex("00 FF 00 00");
    QTest::newRow("code 254 kept") << 254 << none << -1 << hex("00 FE 00 00");
    // The Fn key -10 becomes type 01 with a zero code byte. Calculator, mute and the volume keys
    // become type 07 with their own consumer codes.
    QTest::newRow("fn, nothing stored") << -10 << none << -1 << hex("01 00 00 00");
    QTest::newRow("calculator") << 215 << none << -1 << hex("07 32 00 00");
    QTest::newRow("mute") << 127 << none << -1 << hex("07 12 00 00");
    QTest::newRow("volume up") << 128 << none << -1 << hex("07 10 00 00");
    QTest::newRow("volume down") << 129 << none << -1 << hex("07 11 00 00");
    // Code 0 is an empty cell, so the stored remap to 4 is ignored and the entry stays all zero.
    QTest::newRow("empty cell ignores stored") << 0 << fn("0", "0", "4") << -1 << hex("00 00 00 00");
    QTest::newRow("remap 255") << 4 << fn("0", "0", "255") << -1 << hex("00 FF 00 00");
    // Remap values of -10 and -20 turn into type bytes, 01 and 0x14, not code bytes.
    QTest::newRow("remap -10") << 4 << fn("0", "0", "-10") << -1 << hex("01 00 00 00");
    QTest::newRow("remap -20") << 4 << fn("0", "0", "-20") << -1 << hex("14 00 00 00");
    // A macro in slot 3 gives 10, then code 0x1E (30), then the slot. With no slot, or with slot
    // 10, the key falls back to a plain entry.
    QTest::newRow("macro slot 3") << 30 << fn("1", "1", "7") << 3 << hex("10 1E 03 00");
    // In a macro entry the Fn key's code byte is the low byte of -10, which is F6.
    QTest::newRow("macro on fn key code byte") << -10 << fn("1", "1", "7") << 0 << hex("10 F6 00 00");
    QTest::newRow("macro without slot") << 30 << fn("1", "1", "7") << -1 << hex("00 1E 00 00");
    QTest::newRow("macro slot 10 refused") << 30 << fn("1", "1", "7") << 10 << hex("00 1E 00 00");
    // A combination value is "mask,key". Mask 5 sets bits 0 and 2, which give E0 and E2 before key
    // 04. Mask 7 names three modifiers, but only two fit before the key, so E1 is dropped. Mask
    // 384 (0x180) gives only E7.
    QTest::newRow("combo mask 5") << 30 << fn("2", "0", "5,4") << -1 << hex("13 E0 E2 04");
    QTest::newRow("combo mask 2") << 30 << fn("2", "0", "2,4") << -1 << hex("13 E1 04 00");
    QTest::newRow("combo mask 7 drops middle") << 30 << fn("2", "0", "7,4") << -1 << hex("13 E0 E2 04");
    QTest::newRow("combo mask 0") << 30 << fn("2", "0", "0,4") << -1 << hex("13 00 04 00");
    QTest::newRow("combo mask 0x180 keeps bit 7 only") << 30 << fn("2", "0", "384,4") << -1 << hex("13 E7 04 00");
    // Multimedia value 12 maps to 0x20 under type 07. Value 16 lies past the 16-entry table and
    // gives 00.
    QTest::newRow("multimedia email") << 30 << fn("3", "0", "12") << -1 << hex("07 20 00 00");
    QTest::newRow("multimedia out of table") << 30 << fn("3", "0", "16") << -1 << hex("07 00 00 00");
    // Mouse entries are 12, then a flag byte, then a code byte. Scroll down is flag 01 with code
    // FF, and the left button is flag 00 with code 01.
    QTest::newRow("mouse scroll down") << 30 << fn("4", "0", "4") << -1 << hex("12 01 FF 00");
    QTest::newRow("mouse left") << 30 << fn("4", "0", "0") << -1 << hex("12 00 01 00");
    QTest::newRow("mouse sniper") << 30 << fn("4", "0", "7") << -1 << hex("12 00 00 00");
    QTest::newRow("disable") << 30 << fn("5") << -1 << hex("00 00 00 00");
    // Text, profile switch and application launch all send type 16 with the key's own code in the
    // last byte. The knob's 801 becomes FF there too.
    QTest::newRow("text") << 30 << fn("6", "0", "hello") << -1 << hex("16 00 00 1E");
    QTest::newRow("switch profile") << 30 << fn("7", "0", "2") << -1 << hex("16 00 00 1E");
    QTest::newRow("launch application knob") << 801 << fn("8", "0", "/bin/true") << -1 << hex("16 00 00 FF");
    // Shortcut 11 gives modifier E0 and key 0x16. Index 12 is outside the table, so only the 13
    // type byte remains.
    QTest::newRow("shortcut save") << 30 << fn("9", "0", "11") << -1 << hex("13 E0 16 00");
    QTest::newRow("shortcut alt f4") << 30 << fn("9", "0", "0") << -1 << hex("13 E2 3D 00");
    QTest::newRow("shortcut unknown") << 30 << fn("9", "0", "12") << -1 << hex("13 00 00 00");
    // Config type 19 puts the mode in byte 1. Mode 0 drops the value, while modes 1, 8 and 10 put
    // it in byte 2.
    QTest::newRow("config lock") << 30 << fn("19", "0", "5") << -1 << hex("11 00 00 00");
    QTest::newRow("config win key") << 30 << fn("19", "1", "1") << -1 << hex("11 01 01 00");
    QTest::newRow("config layer") << 30 << fn("19", "8", "2") << -1 << hex("11 08 02 00");
    QTest::newRow("config power query") << 30 << fn("19", "10", "0") << -1 << hex("11 0A 00 00");
    // Mode 3 splits its value big-endian over bytes 2 and 3, so 300 = 0x012C gives 01 2C and 65535
    // gives FF FF.
    QTest::newRow("config 3 value 300") << 30 << fn("19", "3", "300") << -1 << hex("11 03 01 2C");
    QTest::newRow("config 3 value 20") << 30 << fn("19", "3", "20") << -1 << hex("11 03 00 14");
    QTest::newRow("config 3 value 65535") << 30 << fn("19", "3", "65535") << -1 << hex("11 03 FF FF");
    // Mode 11 takes "a,b" and puts a and b into bytes 2 and 3. Mode 12 is unknown, so the key
    // falls back to plain.
    QTest::newRow("config connection 2,0") << 30 << fn("19", "11", "2,0") << -1 << hex("11 0B 02 00");
    QTest::newRow("config connection 1,2") << 30 << fn("19", "11", "1,2") << -1 << hex("11 0B 01 02");
    QTest::newRow("config unknown sub") << 30 << fn("19", "12", "1") << -1 << hex("00 1E 00 00");
    // Light types 20 to 25 map to entry types 02 to 06 and 08, with the value in byte 1.
    QTest::newRow("light list") << 30 << fn("20", "0", "3") << -1 << hex("02 03 00 00");
    QTest::newRow("light brightness") << 30 << fn("21", "0", "1") << -1 << hex("03 01 00 00");
    QTest::newRow("light speed") << 30 << fn("22", "0", "0") << -1 << hex("04 00 00 00");
    QTest::newRow("light direction") << 30 << fn("23", "0", "1") << -1 << hex("05 01 00 00");
    QTest::newRow("light colour") << 30 << fn("24", "0", "2") << -1 << hex("06 02 00 00");
    QTest::newRow("light custom") << 30 << fn("25", "0", "1") << -1 << hex("08 01 00 00");
    // Light off (26) gives 11 04 plus the value in mode 0, and 11 05 in mode 1. Mode 2 falls back
    // to a plain key.
    QTest::newRow("light off mode 0") << 30 << fn("26", "0", "1") << -1 << hex("11 04 01 00");
    QTest::newRow("light off mode 1 value 0") << 30 << fn("26", "1", "0") << -1 << hex("11 05 00 00");
    QTest::newRow("light off mode 2") << 30 << fn("26", "2", "0") << -1 << hex("00 1E 00 00");
    // Light recording writes type 09 and ignores its value of 9.
    QTest::newRow("light recording") << 30 << fn("27", "0", "9") << -1 << hex("09 00 00 00");
    // Side-light types 30 to 33 map to entry types 0A to 0D, with the value in byte 1.
    QTest::newRow("side list") << 30 << fn("30", "0", "2") << -1 << hex("0A 02 00 00");
    QTest::newRow("side brightness") << 30 << fn("31", "0", "2") << -1 << hex("0B 02 00 00");
    QTest::newRow("side speed") << 30 << fn("32", "0", "2") << -1 << hex("0C 02 00 00");
    QTest::newRow("side colour") << 30 << fn("33", "0", "2") << -1 << hex("0D 02 00 00");
    // Side off (34) mirrors light off, with 04 for mode 0 and 06 for mode 1.
    QTest::newRow("side off mode 0 value 2") << 30 << fn("34", "0", "2") << -1 << hex("11 04 02 00");
    QTest::newRow("side off mode 1 value 0") << 30 << fn("34", "1", "0") << -1 << hex("11 06 00 00");
    QTest::newRow("side off mode 2") << 30 << fn("34", "2", "0") << -1 << hex("00 1E 00 00");
    // An advanced key (type 40) puts its slot in byte 1, so 39 = 0x27. With no slot it is a plain
    // key.
    QTest::newRow("senior slot 39") << 30 << fn("40", "0", "3") << 39 << hex("17 27 00 00");
    QTest::newRow("senior without slot") << 30 << fn("40", "0", "3") << -1 << hex("00 1E 00 00");
    // The two gamepad types give 18 and 19, with the value in byte 1.
    QTest::newRow("gamepad classical") << 30 << fn("45", "0", "5") << -1 << hex("18 05 00 00");
    QTest::newRow("gamepad xbox") << 30 << fn("46", "0", "6") << -1 << hex("19 06 00 00");
    // Type 50 gives 1A 00 01 00. Types 10, 28 and 51 and a non-numeric type all fall back to a
    // plain key, and code 301 becomes FF.
    QTest::newRow("type 50") << 30 << fn("50") << -1 << hex("1A 00 01 00");
    QTest::newRow("type 10 other") << 30 << fn("10", "0", "6") << -1 << hex("00 1E 00 00");
    QTest::newRow("type 28 other") << 30 << fn("28", "0", "6") << -1 << hex("00 1E 00 00");
    QTest::newRow("type 51 other") << 301 << fn("51", "0", "6") << -1 << hex("00 FF 00 00");
    QTest::newRow("garbage type other") << 30 << fn("x", "0", "6") << -1 << hex("00 1E 00 00");
}

// fits starts false, so each row also proves that the encoder reports a function it could store.
void TstOnboardEncoder::keyEntry()
{
    QFETCH(int, code);
    QFETCH(DOnboardKeyFunction, function);
    QFETCH(int, slot);
    QFETCH(QByteArray, expected);
    bool fits = false;
    QCOMPARE(bytes(DOnboardEncoder::keyEntry(code, function, slot, &fits)).toHex(' '), expected.toHex(' '));
    QVERIFY(fits);
}

// A stored number the keyboard's byte cannot hold is never cut: the key goes
// as a key without stored function, and the caller hears of it.
void TstOnboardEncoder::keyValuesTheKeyboardCannotHold_data()
{
    // Each row is a value one past the range of its byte or 16-bit field, a negative value, or a
    // number beyond int.
    QTest::addColumn<DOnboardKeyFunction>("function");
    QTest::newRow("remap 601") << fn("0", "0", "601");
    QTest::newRow("remap 256") << fn("0", "0", "256");
    QTest::newRow("remap -1") << fn("0", "0", "-1");
    QTest::newRow("remap beyond int") << fn("0", "0", "99999999999");
    QTest::newRow("combination key 300") << fn("2", "0", "1,300");
    QTest::newRow("combination key -4") << fn("2", "0", "1,-4");
    QTest::newRow("config win key 256") << fn("19", "1", "256");
    QTest::newRow("config 3 value 65536") << fn("19", "3", "65536");
    QTest::newRow("config 3 value -1") << fn("19", "3", "-1");
    QTest::newRow("config connection 2,300") << fn("19", "11", "2,300");
    QTest::newRow("light list 300") << fn("20", "0", "300");
    QTest::newRow("light brightness -1") << fn("21", "0", "-1");
    QTest::newRow("light off value 256") << fn("26", "0", "256");
    QTest::newRow("side colour 999") << fn("33", "0", "999");
    QTest::newRow("side off value -2") << fn("34", "1", "-2");
    QTest::newRow("gamepad classical 256") << fn("45", "0", "256");
    QTest::newRow("gamepad xbox -1") << fn("46", "0", "-1");
}

// Code 30 with no slot must give the plain entry 00 1E 00 00. fits starts true, so the check
// proves the encoder clears it.
void TstOnboardEncoder::keyValuesTheKeyboardCannotHold()
{
    QFETCH(DOnboardKeyFunction, function);
    bool fits = true;
    QCOMPARE(bytes(DOnboardEncoder::keyEntry(30, function, -1, &fits)).toHex(' '), hex("00 1E 00 00").toHex(' '));
    QVERIFY(!fits);
}

// Checks the three lookup tables and the key-text parser value by value, apart from keyEntry.
void TstOnboardEncoder::lookupTables()
{
    const int mm[16] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                        0x30, 0x32, 0x34, 0x23, 0x20, 0x38, 0x39, 0x21};
    for (int v = 0; v < 16; ++v)
        QCOMPARE(DOnboardEncoder::multimediaFunctionCode(v), mm[v]);
    // A negative index gives 0, just as index 16 does.
    QCOMPARE(DOnboardEncoder::multimediaFunctionCode(-1), 0);

    // Each pair is {flag, code} for mouse values 0 to 7. Values 3 and 4 are the only ones with
    // flag 1.
    const int mouse[8][2] = {{0, 1}, {0, 4}, {0, 2}, {1, 1}, {1, 0xFF}, {0, 0x10}, {0, 8}, {0, 0}};
    for (int v = 0; v < 8; ++v) {
        QCOMPARE(DOnboardEncoder::mouseFunctionFlag(v), mouse[v][0]);
        QCOMPARE(DOnboardEncoder::mouseFunctionCode(v), mouse[v][1]);
    }

    // Shortcut usages are a modifier, a middle slot that stays 0, and a key.
    const int sc[12][2] = {{0xE2, 0x3D}, {0xE2, 0x2B}, {0xE3, 0x07}, {0xE3, 0x08}, {0xE3, 0x0F}, {0xE0, 0x06},
                           {0xE0, 0x1B}, {0xE0, 0x19}, {0xE0, 0x09}, {0xE0, 0x11}, {0xE0, 0x13}, {0xE0, 0x16}};
    for (int v = 0; v < 12; ++v) {
        const auto u = DOnboardEncoder::shortcutToUsages(v);
        QCOMPARE(u[0], sc[v][0]);
        QCOMPARE(u[1], 0);
        QCOMPARE(u[2], sc[v][1]);
    }
    // An index past the 12 shortcuts gives three zero usages.
    QCOMPARE(DOnboardEncoder::shortcutToUsages(12), (DOnboardEncoder::Usages{0, 0, 0}));

    // Mask 136 = 0x88 sets bits 3 and 7, so "136,30" gives E3 and E7 before key 30. Mask 0 gives
    // no modifiers.
    QCOMPARE(DOnboardEncoder::keyTextToUsages("5,4"), (DOnboardEncoder::Usages{0xE0, 0xE2, 4}));
    QCOMPARE(DOnboardEncoder::keyTextToUsages("136,30"), (DOnboardEncoder::Usages{0xE3, 0xE7, 30}));
    QCOMPARE(DOnboardEncoder::keyTextToUsages("0,4"), (DOnboardEncoder::Usages{0, 0, 4}));
}

void TstOnboardEncoder::keyTablePacket()
{
    // 30 keys: 56, 56 and 8 bytes in packets 0, 1, 2.
    QByteArray entries;
    // Codes 4 to 33 with nothing stored give 120 bytes of plain entries.
    for (int i = 0; i < 30; ++i)
        entries.append(bytes(DOnboardEncoder::keyEntry(4 + i, DOnboardKeyFunction())));
    // The header is 01 17, layer 2, 00, packet index, and payload length (0x38 = 56). Entries
    // start at byte 6, and the report is zero-padded to 64 bytes.
    const QByteArray p0 = DOnboardEncoder::keyTablePacket(2, 0, entries.mid(0, 56));
    // The last 8 bytes hold codes 32 and 33, which appear in hex as 0x20 and 0x21.
    const QByteArray p2 = DOnboardEncoder::keyTablePacket(2, 2, entries.mid(112));
    QCOMPARE(p0.size(), 64);
    QCOMPARE(p0.left(6).toHex(' '), hex("01 17 02 00 00 38").toHex(' '));
    QCOMPARE(p0.mid(6, 56), entries.mid(0, 56));
    QCOMPARE(p0.mid(62), QByteArray(2, '\0'));
    QCOMPARE(p2.left(6).toHex(' '), hex("01 17 02 00 02 08").toHex(' '));
    QCOMPARE(p2.mid(6, 8).toHex(' '), hex("00 20 00 00 00 21 00 00").toHex(' '));
    QCOMPARE(p2.mid(14), QByteArray(50, '\0'));
}

// Each event encodes to four bytes: the code, a flag byte (key down 10, key up 00, mouse 11 or
// 01), and a big-endian 16-bit pause taken from the next event's delay. The last event's pause is
// therefore 0.
void TstOnboardEncoder::macroData_data()
{
    QTest::addColumn<QVector<DOnboardMacroEvent>>("events");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("count");

    QTest::newRow("key press with pause")
        << QVector<DOnboardMacroEvent>{ev("4", "key", "down", "0"), ev("4", "key", "up", "50")}
        << hex("04 10 00 32 04 00 00 00") << 2;
    // Mouse codes 513/514 map to button 01, 516/517 to 02 and 519/520 to 04. The pause of 120 is
    // 0x78.
    QTest::newRow("left click")
        << QVector<DOnboardMacroEvent>{ev("513", "mouse", "down", "0"), ev("514", "mouse", "up", "120")}
        << hex("01 11 00 78 01 01 00 00") << 2;
    QTest::newRow("right and middle")
        << QVector<DOnboardMacroEvent>{ev("516", "mouse", "down", "0"), ev("517", "mouse", "up", "0"),
                                       ev("519", "mouse", "down", "0"), ev("520", "mouse", "up", "0")}
        << hex("02 11 00 00 02 01 00 00 04 11 00 00 04 01 00 00") << 4;
    // The first event's own delay of 7 is never sent. The 300 of the next event becomes 01 2C.
    QTest::newRow("delay 300 on the first")
        << QVector<DOnboardMacroEvent>{ev("4", "key", "down", "7"), ev("4", "key", "up", "300")}
        << hex("04 10 01 2C 04 00 00 00") << 2;
    QTest::newRow("delays shift by one")
        << QVector<DOnboardMacroEvent>{ev("4", "key", "down", "0"), ev("5", "key", "down", "500"),
                                       ev("6", "key", "up", "20")}
        << hex("04 10 01 F4 05 10 00 14 06 00 00 00") << 3;
    // 255 gives 00 FF and 256 gives 01 00, so pauses use the full 16 bits.
    QTest::newRow("delay 255 and 256")
        << QVector<DOnboardMacroEvent>{ev("4", "key", "down", "0"), ev("4", "key", "up", "255"),
                                       ev("5", "key", "down", "256")}
        << hex("04 10 00 FF 04 00 01 00 05 10 00 00") << 3;
    // "Down" with a capital letter does not match "down", so the event encodes as up (00). 260 =
    // 0x104 keeps only its low byte 04.
    QTest::newRow("down is exact, key code low byte")
        << QVector<DOnboardMacroEvent>{ev("260", "key", "Down", "0")}
        << hex("04 00 00 00") << 1;
    // Mouse message 522 is unknown and gives code 00 with flag 11. The kind "pen" gives code 00
    // with flag 10.
    QTest::newRow("unknown mouse message and kind")
        << QVector<DOnboardMacroEvent>{ev("522", "mouse", "down", "0"), ev("9", "pen", "down", "10")}
        << hex("00 11 00 0A 00 10 00 00") << 2;
    // 70000 exceeds 16 bits, so the pause becomes FF FF.
    QTest::newRow("delay above 16 bits clamps")
        << QVector<DOnboardMacroEvent>{ev("4", "key", "down", "0"), ev("4", "key", "up", "70000")}
        << hex("04 10 FF FF 04 00 00 00") << 2;
    // No events give an all-zero block and a count of 0.
    QTest::newRow("empty") << QVector<DOnboardMacroEvent>{} << QByteArray() << 0;
}

// The block is always 248 bytes, room for 62 four-byte events. Every byte past the encoded ones
// must be zero.
void TstOnboardEncoder::macroData()
{
    QFETCH(QVector<DOnboardMacroEvent>, events);
    QFETCH(QByteArray, expected);
    QFETCH(int, count);
    int encoded = -1;
    bool truncated = true;
    const QByteArray data = DOnboardEncoder::macroData(events, &encoded, &truncated);
    QCOMPARE(data.size(), 248);
    QCOMPARE(encoded, count);
    QVERIFY(!truncated);
    QCOMPARE(data.left(expected.size()).toHex(' '), expected.toHex(' '));
    QCOMPARE(data.mid(expected.size()), QByteArray(248 - expected.size(), '\0'));
}

void TstOnboardEncoder::macroDataLimits()
{
    // 62 events fill the block exactly; the 63rd and later are dropped, and
    // the 62nd carries the pause before the 63rd.
    QVector<DOnboardMacroEvent> events;
    // 70 events alternate down and up, cycle through codes 4 to 23, and carry delays equal to
    // their index, so each pause shows which event it came from.
    for (int i = 0; i < 70; ++i)
        events.append(ev(QByteArray::number(4 + i % 20).constData(), "key", i % 2 ? "up" : "down",
                         QByteArray::number(i).constData()));
    int encoded = 0;
    bool truncated = false;
    const QByteArray data = DOnboardEncoder::macroData(events, &encoded, &truncated);
    QCOMPARE(data.size(), 248);
    QCOMPARE(encoded, 62);
    QVERIFY(truncated);
    QCOMPARE(data.mid(244).toHex(' '), hex("05 00 00 3E").toHex(' '));  // event 61: code 4+61%20, up, pause 62
    // Byte 9 of the first macro packet is the event bytes, 62 × 4 = 248.
    const auto packets = DOnboardEncoder::macroPackets(0, 1, 1, data, encoded);
    QCOMPARE(static_cast<uint8_t>(packets[0][9]), uint8_t(248));

    // Exactly 62 events fit, so nothing is reported as truncated.
    events.resize(62);
    DOnboardEncoder::macroData(events, &encoded, &truncated);
    QCOMPARE(encoded, 62);
    QVERIFY(!truncated);
}

void TstOnboardEncoder::macroPackets()
{
    // Data bytes run 1 to 248, so each packet's slice shows which offsets it carries.
    QByteArray data(248, '\0');
    for (int i = 0; i < 248; ++i)
        data[i] = static_cast<char>(i + 1);
    // Arguments are slot 7, mode 2, count 5, the data and 3 events. The header is 01 18, slot, 00,
    // index, length 0x3A (58). Byte 7 is mode − 1, byte 9 is 3 × 4 = 12, and byte 11 is the count.
    const auto p = DOnboardEncoder::macroPackets(7, 2, 5, data, 3);
    QCOMPARE(p[0].left(14).toHex(' '), hex("01 18 07 00 00 3A 00 01 00 0C 00 05 00 00").toHex(' '));
    // Packet 0 carries only 50 data bytes after its 14-byte header. Packets 1 to 3 carry 58 each
    // from byte 6, and packet 4 carries the last 24 (0x18): 50 + 3 × 58 + 24 = 248.
    QCOMPARE(p[0].mid(14), data.mid(0, 50));
    QCOMPARE(p[1].left(6).toHex(' '), hex("01 18 07 00 01 3A").toHex(' '));
    QCOMPARE(p[1].mid(6), data.mid(50, 58));
    QCOMPARE(p[2].mid(6), data.mid(108, 58));
    QCOMPARE(p[3].left(6).toHex(' '), hex("01 18 07 00 03 3A").toHex(' '));
    QCOMPARE(p[3].mid(6), data.mid(166, 58));
    QCOMPARE(p[4].left(6).toHex(' '), hex("01 18 07 00 04 18").toHex(' '));
    QCOMPARE(p[4].mid(6, 24), data.mid(224, 24));
    QCOMPARE(p[4].mid(30), QByteArray(34, '\0'));
    for (const QByteArray &r : p)
        QCOMPARE(r.size(), 64);

    // Play once, count 1: byte 7 = 0, byte 11 = 1; an empty event list still
    // carries mode and count.
    const auto once = DOnboardEncoder::macroPackets(0, 1, 1, QByteArray(248, '\0'), 0);
    QCOMPARE(once[0].left(14).toHex(' '), hex("01 18 00 00 00 3A 00 00 00 00 00 01 00 00").toHex(' '));
    QCOMPARE(once[0].mid(14), QByteArray(50, '\0'));
    const auto held = DOnboardEncoder::macroPackets(9, 4, 1, QByteArray(248, '\0'), 0);
    // Mode 4 gives byte 7 = 3, which again is mode − 1.
    QCOMPARE(static_cast<uint8_t>(held[0][7]), uint8_t(3));
}

void TstOnboardEncoder::emptyMacroPackets()
{
    // The argument goes into the slot byte. The five reports keep the usual index and length
    // bytes, but every data and settings byte stays zero.
    const auto p = DOnboardEncoder::emptyMacroPackets(5);
    for (int i = 0; i < 5; ++i) {
        QByteArray expected(64, '\0');
        expected[0] = 0x01;
        expected[1] = 0x18;
        expected[2] = 5;
        expected[4] = static_cast<char>(i);
        expected[5] = i < 4 ? 0x3A : 0x18;
        QCOMPARE(p[i].toHex(' '), expected.toHex(' '));
    }
}

// The report starts 01 2A, id (12 = 0x0C), 00 00, 0x32, kind. Kind 1 adds four travel bytes, then
// four 8-byte blocks, each a 4-byte slot entry followed by that slot's four stroke cells: 7 + 4 +
// 32 = 43 bytes.
void TstOnboardEncoder::seniorKeyReports()
{
    DOnboardSeniorKey dks;
    dks.id = 3;
    dks.kind = 1;
    const int travel[4] = {15, 36, 36, 15};
    for (int i = 0; i < 4; ++i) {
        dks.travel[i] = travel[i];
        for (int s = 0; s < 4; ++s)
            dks.dks[i][s] = (i + s) % 4;
    }
    dks.slotText[0] = "4";
    dks.slotText[1] = "1,5";
    // An empty slot text gives an all-zero entry in the third block.
    dks.slotText[2] = "";
    dks.slotText[3] = "5,6";
    const QByteArray r = DOnboardEncoder::seniorKeyReport(12, dks);
    QCOMPARE(r.size(), 64);
    QCOMPARE(r.left(43).toHex(' '),
             hex("01 2A 0C 00 00 32 01 0F 24 24 0F"
                 " 00 04 00 00 00 01 02 03"
                 " 13 E0 05 00 01 02 03 00"
                 " 00 00 00 00 02 03 00 01"
                 " 13 E0 E2 06 03 00 01 02").toHex(' '));
    QCOMPARE(r.mid(43), QByteArray(21, '\0'));

    // Mod-tap (kind 2) sends slot 0's entry at byte 7 and slot 1's at byte 11. Byte 15 is the hold
    // time in tens of milliseconds, so 150 gives 0x0F.
    DOnboardSeniorKey mt;
    mt.kind = 2;
    mt.slotText[0] = "30";
    mt.slotText[1] = "1,4";
    mt.holdTimeMs = 150;
    QCOMPARE(DOnboardEncoder::seniorKeyReport(0, mt).left(17).toHex(' '),
             hex("01 2A 00 00 00 32 02 00 1E 00 00 13 E0 04 00 0F 00").toHex(' '));
    // 155 ms also gives 15, so the division rounds down.
    mt.holdTimeMs = 155;
    QCOMPARE(static_cast<uint8_t>(DOnboardEncoder::seniorKeyReport(0, mt)[15]), uint8_t(15));

    // Toggle (kind 3) has only the slot-0 entry after the kind byte. The rest of the report is
    // zero.
    DOnboardSeniorKey tgl;
    tgl.kind = 3;
    tgl.slotText[0] = "2,4";
    tgl.slotText[1] = "9";  // toggle sends slot 0 only
    QCOMPARE(DOnboardEncoder::seniorKeyReport(39, tgl).toHex(' '),
             (hex("01 2A 27 00 00 32 03 13 E1 04 00") + QByteArray(53, '\0')).toHex(' '));

    // An empty report keeps only the header with its id, here 20 = 0x14.
    QCOMPARE(DOnboardEncoder::emptySeniorKeyReport(20).toHex(' '),
             (hex("01 2A 14 00 00 32") + QByteArray(58, '\0')).toHex(' '));
    // The largest values a byte holds go as they are.
    DOnboardSeniorKey edge;
    edge.kind = 1;
    for (int i = 0; i < 4; ++i)
        edge.travel[i] = 255;
    edge.dks[3][3] = 3;
    edge.slotText[0] = "255";
    bool fits = false;
    // Travel values of 255 and a stroke cell of 3 are the largest accepted. Bytes 7 to 11 show the
    // four travels and then the first byte of the slot-0 entry.
    QCOMPARE(DOnboardEncoder::seniorKeyReport(1, edge, &fits).mid(7, 5).toHex(' '), hex("FF FF FF FF 00").toHex(' '));
    QVERIFY(fits);
    // 2559 ms gives 255 after rounding down. One millisecond more is rejected in the table below.
    mt.holdTimeMs = 2559;
    QCOMPARE(static_cast<uint8_t>(DOnboardEncoder::seniorKeyReport(0, mt, &fits)[15]), uint8_t(255));
    QVERIFY(fits);
}

// An advanced key the keyboard cannot hold leaves its slot empty; nothing of
// it is cut to a byte.
void TstOnboardEncoder::seniorKeysTheKeyboardCannotHold_data()
{
    // Row names say which member is spoiled. Field -1 leaves every member valid, so only the kind
    // can be at fault.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("field");  // 0 travel[1], 1 dks[2][3], 2 slot text 1, 3 hold time
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("kind 0") << 0 << -1 << 0 << "";
    QTest::newRow("kind 9") << 9 << -1 << 0 << "";
    QTest::newRow("travel 256") << 1 << 0 << 256 << "";
    QTest::newRow("travel -1") << 1 << 0 << -1 << "";
    QTest::newRow("stroke cell 4") << 1 << 1 << 4 << "";
    QTest::newRow("stroke cell -1") << 1 << 1 << -1 << "";
    QTest::newRow("dks key 300") << 1 << 2 << 0 << "300";
    QTest::newRow("mod-tap key 1,999") << 2 << 2 << 0 << "1,999";
    QTest::newRow("hold 2560 ms") << 2 << 3 << 2560 << "";
    QTest::newRow("hold -10 ms") << 2 << 3 << -10 << "";
}

// Each row must produce exactly the empty report for id 7 and clear fits. Kinds 0 and 9 are
// outside 1 to 3.
void TstOnboardEncoder::seniorKeysTheKeyboardCannotHold()
{
    QFETCH(int, kind);
    QFETCH(int, field);
    QFETCH(int, number);
    QFETCH(QString, text);
    DOnboardSeniorKey key;
    key.kind = kind;
    // A valid hold time and slot-0 text mean the one field a row sets is the only thing out of
    // range.
    key.holdTimeMs = 150;
    key.slotText[0] = "4";
    switch (field) {
    case 0: key.travel[1] = number; break;
    case 1: key.dks[2][3] = number; break;
    case 2: key.slotText[1] = text; break;
    case 3: key.holdTimeMs = number; break;
    default: break;
    }
    bool fits = true;
    QCOMPARE(DOnboardEncoder::seniorKeyReport(7, key, &fits), DOnboardEncoder::emptySeniorKeyReport(7));
    QVERIFY(!fits);
}

// Slot text is either a plain key number or "mask,key". Mask 3 gives E0 and E1 before key 04.
void TstOnboardEncoder::seniorSlotEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("mask 1 key 4") << "1,4" << hex("13 E0 04 00");
    QTest::newRow("number 4") << "4" << hex("00 04 00 00");
    QTest::newRow("empty") << "" << hex("00 00 00 00");
    QTest::newRow("two modifiers") << "3,4" << hex("13 E0 E1 04");
    QTest::newRow("number 255") << "255" << hex("00 FF 00 00");
    // Numbers the keyboard cannot hold give no entry at all.
    QTest::newRow("number 300") << "300" << QByteArray();
    QTest::newRow("number -5") << "-5" << QByteArray();
    QTest::newRow("mask 1 key 256") << "1,256" << QByteArray();
    QTest::newRow("beyond int") << "99999999999" << QByteArray();
}

// An empty expectation marks an unstorable number. The entry must then be all zero and fits false.
void TstOnboardEncoder::seniorSlotEntry()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    bool fits = false;
    const QByteArray got = bytes(DOnboardEncoder::seniorSlotEntry(text, &fits));
    QCOMPARE(fits, !expected.isEmpty());
    QCOMPARE(got.toHex(' '), (expected.isEmpty() ? hex("00 00 00 00") : expected).toHex(' '));
}

// The header is 01 90 00 00, index, length 0x28 (40). Each pair takes four bytes: 01, mode, first
// key, second key. Ten pairs fit in one report, and the second report is sent even when empty.
void TstOnboardEncoder::snapTapTable()
{
    QVector<DOnboardSnapTapPair> pairs;
    pairs.append({0, 4, 7});
    pairs.append({3, 26, 22});
    pairs.append({1, 80, 79});
    auto p = DOnboardEncoder::snapTapPackets(pairs);
    QCOMPARE(p[0].left(18).toHex(' '),
             hex("01 90 00 00 00 28 01 00 04 07 01 03 1A 16 01 01 50 4F").toHex(' '));
    QCOMPARE(p[0].mid(18), QByteArray(46, '\0'));
    QCOMPARE(p[1].toHex(' '), (hex("01 90 00 00 01 28") + QByteArray(58, '\0')).toHex(' '));

    // 25 pairs: the first 20 are sent, 10 per report.
    pairs.clear();
    // With 25 pairs the 20 slots fill up. Pair 10 is mode 2 with keys 20 (0x14) and 50 (0x32),
    // which appears at the start of report 1.
    for (int i = 0; i < 25; ++i)
        pairs.append({i % 4, 10 + i, 40 + i});
    p = DOnboardEncoder::snapTapPackets(pairs);
    QCOMPARE(p[1].mid(6, 4).toHex(' '), hex("01 02 14 32").toHex(' '));   // pair 10
    QCOMPARE(p[1].mid(42, 4).toHex(' '), hex("01 03 1D 3B").toHex(' '));  // pair 19
    QCOMPARE(p[1].mid(46), QByteArray(18, '\0'));

    // A pair the keyboard cannot hold goes as an empty entry; its neighbours
    // keep their places.
    const QVector<DOnboardSnapTapPair> bad = {{0, 4, 7}, {99, 99999, 22}, {4, 4, 7}, {3, 256, 7},
                                              {-1, 4, 7}, {1, 4, -1}, {3, 255, 0}};
    // Modes 0 to 3 and key codes 0 to 255 are accepted. 99, 4, -1, 256, 99999 and -1 all fail, and
    // {3, 255, 0} is the largest pair that fits.
    const QList<bool> fits = {true, false, false, false, false, false, true};
    for (int i = 0; i < bad.size(); ++i)
        QCOMPARE(DOnboardEncoder::snapTapPairFits(bad[i]), fits[i]);
    // Each unstorable pair leaves four zero bytes in its place, so the seventh pair still lands at
    // offset 30.
    p = DOnboardEncoder::snapTapPackets(bad);
    QCOMPARE(p[0].mid(6, 28).toHex(' '),
             (hex("01 00 04 07") + QByteArray(20, '\0') + hex("01 03 FF 00")).toHex(' '));
    QCOMPARE(p[0].mid(34), QByteArray(30, '\0'));
}

// Runs the tests under a QCoreApplication, because nothing here needs a GUI.
QTEST_GUILESS_MAIN(TstOnboardEncoder)
#include "tst_onboardencoder.moc"
