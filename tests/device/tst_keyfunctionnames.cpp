// Type labels and details of key functions, through the data manager's entry
// point, with names from the key-name map and the XML stores.
#include <QtTest>

#include <cstring>

#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DKeyFunctionNames.h"

namespace {
// Checks how a key-function entry becomes a type label and a detail text. It goes both through
// DDataManager::functionDisplayName, which leaves the detail for getFunctionDetailName, and
// through DKeyFunctionNames::displayName with empty name sources. entry builds the keyOperateInfo
// each row feeds in. initTestCase must run first: it fills the data manager's key-name map and
// points it at macro, profile and senior-key XML files whose names the rows expect. Further tests
// cover fields without a terminating NUL and the clamping rules of DKeyFunctionNames::toInt.
keyOperateInfo entry(const char* type, const char* mode, const QByteArray& value)
{
    keyOperateInfo k;
    // Zeroing first keeps every field NUL-terminated, since qstrncpy and the memcpy below both
    // stop short of a field's last byte.
    std::memset(&k, 0, sizeof(k));
    qstrncpy(k.keyIndex, "4", sizeof(k.keyIndex));
    qstrncpy(k.type, type, sizeof(k.type));
    qstrncpy(k.mode, mode, sizeof(k.mode));
    // At most sizeof(k.value) - 1 bytes are copied, so an over-long value is cut and the final
    // byte stays 0.
    std::memcpy(k.value, value.constData(), static_cast<size_t>(qMin<int>(value.size(), sizeof(k.value) - 1)));
    return k;
}
} // namespace

class tst_KeyFunctionNames : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void names_data();
    void names();
    void fullWidthFields();
    void toInt_data();
    void toInt();
};

void tst_KeyFunctionNames::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CVelkanXML_Init();
    DDataManager* dm = DDataManager::instance();
    // Code 0 is named so the empty-type row has a detail; 41 and 65 are the codes the remap and
    // combination rows look up.
    dm->setKeyCodeNameMap({{0, "Zero"}, {4, "A"}, {65, "A"}, {41, "Esc"}});

    const QByteArray macros = m_dir.filePath("macros.xml").toLocal8Bit();
    QVERIFY(CVelkanXML_CreateXMLFile(macros.constData()));
    // Indices 3 and 12 exist; 4 is left out for the missing-macro row, and 12 is reached through
    // the value "012".
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(macros.constData(), "3", "Combo ß"));
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(macros.constData(), "12", "Twelve"));
    QVERIFY(dm->setXmlMacroPath(macros.constData()));

    const QByteArray profiles = m_dir.filePath("profiles.xml").toLocal8Bit();
    QVERIFY(CVelkanXML_CreateXMLFile(profiles.constData()));
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(profiles.constData(), "1", "Work", 0));
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(profiles.constData(), "2", "Spiele", 0));
    QVERIFY(dm->setXmlProfilePath(profiles.constData()));

    const QByteArray senior = m_dir.filePath("senior.xml").toLocal8Bit();
    QVERIFY(CVelkanXML_SeniorKey_CreateXMLFile(senior.constData()));
    seniorKeyInfo key{};
    key.id = 7;
    qstrncpy(key.name, "MT7", sizeof(key.name));
    key.type = 2;
    QVERIFY(CVelkanXML_SeniorKey_AddInfoItem(senior.constData(), key.type, key));
    QVERIFY(dm->setXmlSeniorKeyPath(senior.constData()));
}

void tst_KeyFunctionNames::names_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("detail");

    auto row = [](const char* name, const char* t, const char* m, const QByteArray& v, const char* l,
                  const QString& d) {
        QTest::newRow(name) << QByteArray(t) << QByteArray(m) << v << QString(l) << d;
    };
    // An empty or non-numeric type reads as 0 (remap), and an empty value reads as code 0, named
    // "Zero".
    row("empty type is remap of code 0", "", "0", "", "Remap Key", "Zero");
    row("non-numeric type", "abc", "0", "41", "Remap Key", "Esc");
    row("remap unknown code", "0", "0", "200", "Remap Key", "");
    row("macro by index", "1", "0", "3", "Macro", QString::fromUtf8("Combo ß"));
    // "012" is read as decimal 12, not octal 10, so it finds the macro named Twelve.
    row("macro index is decimal", "1", "0", "012", "Macro", "Twelve");
    row("macro missing", "1", "0", "4", "Macro", "Unknow");
    row("combination 0,65", "2", "0", "0,65", "Key Combination", "A");
    // A combination value is "modifier bits,key code": bits 0 to 7 add the names in the order of
    // the 255 row and the code goes through the name map, so 3 (bits 0 and 1) with 65 gives
    // L_CTRL+L_SHIFT+A.
    row("combination 3,65", "2", "0", "3,65", "Key Combination", "L_CTRL+L_SHIFT+A");
    row("combination 255,65", "2", "0", "255,65", "Key Combination",
        "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A");
    // 768 sets only bits 8 and 9, which add nothing, and code 200 has no name, so the detail is
    // empty.
    row("combination bits past 7 ignored", "2", "0", "768,200", "Key Combination", "");
    // Without a comma the value holds only modifier bits: 16 is bit 4, R_CTRL.
    row("combination without comma", "2", "0", "16", "Key Combination", "R_CTRL");
    row("multimedia 0", "3", "0", "0", "Multimedia", "Volume +");
    row("multimedia 7 unused", "3", "0", "7", "Multimedia", "Unknow");
    row("multimedia 15", "3", "0", "15", "Multimedia", "Search");
    row("multimedia 16", "3", "0", "16", "Multimedia", "Unknow");
    row("mouse 7", "4", "0", "7", "Mouse", "Sniper Key");
    row("mouse -1", "4", "0", "-1", "Mouse", "Unknow");
    row("disable", "5", "0", "", "Disable", "Disable");
    row("text", "6", "0", QByteArray("héllo, \"you\""), "Text", QString::fromUtf8("héllo, \"you\""));
    row("switch profile", "7", "0", "2", "Switch Profile", "Spiele");
    row("switch to a missing profile", "7", "0", "9", "Switch Profile", "Unknow");
    row("launch", "8", "0", "/usr/bin/xterm", "Launch Application", "/usr/bin/xterm");
    row("shortcut 11", "9", "0", "11", "Shortcuts", "Save");
    row("shortcut 12", "9", "0", "12", "Shortcuts", "Unknow");
    // Type 10 gets the label "Unknow", while 12, 28 and negative types fall back to "Default".
    row("type 10", "10", "0", "1", "Unknow", "Unknow");
    row("type 12", "12", "0", "1", "Default", "Unknow");
    row("negative type", "-3", "0", "1", "Default", "Unknow");
    row("lock keyboard", "19", "0", "5", "Key Config", "Lock keyboard");
    // For type 19 the mode field chooses the name table, so value 2 under mode 2 differs from
    // value 1 under mode 8.
    row("win key 2", "19", "2", "2", "Key Config", "Unlock win");
    row("win key 3", "19", "2", "3", "Key Config", "Unknow");
    row("layer 1", "19", "8", "1", "Key Config", "FN layer");
    row("power query", "19", "10", "0", "Key Config", "Power query");
    // Mode 11 reads a pair: 0 with channel 2 gives "Bluetooth 3" but channel 3 has no name, while
    // kinds 1 and 2 ignore the second number.
    row("bluetooth 3", "19", "11", "0,2", "Key Config", "Bluetooth 3");
    row("bluetooth channel 3", "19", "11", "0,3", "Key Config", "Unknow");
    row("2.4G", "19", "11", "1,0", "Key Config", "2.4G switching");
    row("USB", "19", "11", "2,5", "Key Config", "USB switching");
    row("key config 4", "19", "4", "1", "Key Config", "Unknow");
    row("light list 3", "20", "0", "3", "Keyboard Light", "Static");
    row("brightness -", "21", "0", "1", "Keyboard Light", "Brightness -");
    row("speed 2", "22", "0", "2", "Keyboard Light", "Unknow");
    row("direction loop", "23", "0", "2", "Keyboard Light", "Direction Loop");
    row("colour bottom", "24", "0", "2", "Keyboard Light", "Bottom color changed");
    row("custom 2", "25", "0", "1", "Keyboard Light", "Custom 2");
    row("close back light", "26", "0", "1", "Keyboard Light", "Close back light");
    row("stop back light", "26", "1", "5", "Keyboard Light", "Stop back light");
    row("26 mode 2", "26", "2", "0", "Keyboard Light", "Unknow");
    row("recording", "27", "0", "9", "Keyboard Light", "Light recording");
    row("side all light", "30", "0", "2", "Atmosphere Light", "All light");
    row("side 3", "30", "0", "3", "Atmosphere Light", "Unknow");
    row("side speed +", "32", "0", "0", "Atmosphere Light", "Speed +");
    row("close side light", "34", "0", "7", "Atmosphere Light", "Close side light");
    row("stop side light", "34", "1", "0", "Atmosphere Light", "Stop side light");
    row("type 28", "28", "0", "0", "Default", "Unknow");
    row("senior key", "40", "0", "7", "Senior Keys", "MT7");
    row("senior key missing", "40", "0", "8", "Senior Keys", "Unknow");
    row("classical 17", "45", "0", "17", "GamePad", "Button 1");
    row("classical 32", "45", "0", "32", "GamePad", "Arrow Right");
    row("classical 33", "45", "0", "33", "GamePad", "Unknow");
    row("xbox 24", "46", "0", "24", "GamePad", "Right Bumper");
    row("xbox 25", "46", "0", "25", "GamePad", "Unknow");
}

void tst_KeyFunctionNames::names()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, label);
    QFETCH(QString, detail);
    DDataManager* dm = DDataManager::instance();
    // A stale detail is set first, so each row proves the call overwrites it, the empty one
    // included.
    dm->setFunctionDetailName("stale");
    QCOMPARE(dm->functionDisplayName(entry(type.constData(), mode.constData(), value)), label);
    QCOMPARE(dm->getFunctionDetailName(), detail);
}

void tst_KeyFunctionNames::fullWidthFields()
{
    // Fields without a terminating NUL are read to their width and no further.
    keyOperateInfo k;
    // Every byte is '7', so no field ends in a NUL; the type becomes "6" with its terminator.
    std::memset(&k, '7', sizeof(k));
    std::memcpy(k.type, "6", 2);
    DKeyFunctionNames::Sources none;
    QString detail;
    QCOMPARE(DKeyFunctionNames::displayName(k, none, &detail), QString("Text"));
    // The detail is exactly the 5120 bytes of the value field, with nothing read from the bytes
    // after it.
    QCOMPARE(detail, QString(5120, '7'));

    std::memset(&k, '9', sizeof(k));
    // An unterminated type of all '9's reads as a number that matches no type, so the label is
    // Default.
    QCOMPARE(DKeyFunctionNames::displayName(k, none, &detail), QString("Default"));
    QCOMPARE(detail, QString("Unknow"));
}

void tst_KeyFunctionNames::toInt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QByteArray("42") << 42;
    // Leading blanks are skipped, a sign is taken, and reading stops at the first non-digit.
    QTest::newRow("blanks and sign") << QByteArray("  -17x") << -17;
    QTest::newRow("plus") << QByteArray("+8") << 8;
    QTest::newRow("no digits") << QByteArray("x1") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // Overflow clamps to INT_MAX or INT_MIN rather than wrapping.
    QTest::newRow("huge") << QByteArray("99999999999999999999") << INT_MAX;
    QTest::newRow("huge negative") << QByteArray("-99999999999999999999") << INT_MIN;
}

void tst_KeyFunctionNames::toInt()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(DKeyFunctionNames::toInt(text.constData(), static_cast<std::size_t>(text.size())), value);
}

QTEST_MAIN(tst_KeyFunctionNames)
#include "tst_keyfunctionnames.moc"
