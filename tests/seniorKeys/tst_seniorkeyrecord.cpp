// The advanced-key record rules: a slot text's display text and the key entry
// the keyboard receives for it (one reading for both), the combination entry,
// the new-record rule against a real store, the travel text.
#include "DOnboardEncoder.h"
#include "DSeniorKeyCombo.h"
#include "DSeniorKeyRecord.h"
#include "DSeniorKeyStore.h"

#include <velkansdk/VelkanXml.h>

#include <QtTest>

#include <cstring>

namespace {

// Drops the spaces from a text such as "13 E0 E1 04" and decodes the rest with
// QByteArray::fromHex.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Copies exactly four bytes from the entry's data(), so entries are compared as four-byte arrays.
QByteArray bytes(const DOnboardEncoder::Entry &e)
{
    return QByteArray(reinterpret_cast<const char *>(e.data()), 4);
}

} // namespace

// Checks the pure record helpers on built data. Only idsFromTheStore and unreadableStore use real
// store files in temporary folders.
class TstSeniorKeyRecord : public QObject
{
    Q_OBJECT

private slots:
    // Initialises the SDK's XML layer once, before the store slots create and edit files through
    // it.
    void initTestCase() { CVelkanXML_Init(); }

    // Each slot text goes to both displayText and seniorSlotEntry, so display and onboard entry
    // come from one input. A bare code puts the key in the second byte. A "mask,key" text lists
    // the modifier usages in mask-bit order, then the key. For example, mask 3 gives E0 E1 and key
    // 4 gives 04.
    void slotText_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("single") << "4" << "A" << hex("00 04 00 00");
        QTest::newRow("two modifiers") << "3,4" << "L_CTRL+L_SHIFT+A" << hex("13 E0 E1 04");
        QTest::newRow("empty") << "" << "" << hex("00 00 00 00");
        QTest::newRow("no modifier") << "0,4" << "A" << hex("13 00 04 00");
        QTest::newRow("one modifier") << "1,4" << "L_CTRL+A" << hex("13 E0 04 00");
        QTest::newRow("left shift") << "2,4" << "L_SHIFT+A" << hex("13 E1 04 00");
        // A key the keyboard cannot hold is not sent cut to a byte.
        QTest::newRow("all eight, unknown key")
            << "255,999" << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN" << hex("00 00 00 00");
        // With all eight bits set, the entry keeps only E0 and E7 and then key 30 as 1E, while the
        // display names all eight.
        QTest::newRow("all eight, key 30")
            << "255,30" << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN" << hex("13 E0 E7 1E");
        QTest::newRow("unreadable") << "x" << "" << hex("00 00 00 00");
        // A negative mask names no modifier, yet the entry still takes the combination form with a
        // zero modifier byte, as mask 0 does.
        QTest::newRow("negative mask names none") << "-1,4" << "A" << hex("13 00 04 00");
        // 257 is 256 + 1. Only the low eight bits count, leaving bit 0, which is L_CTRL.
        QTest::newRow("bits above 7 ignored") << "257,4" << "L_CTRL+A" << hex("13 E0 04 00");
        // Code 5 has no caption in the names map, so the display is empty while the entry still
        // carries 05.
        QTest::newRow("code without caption") << "5" << "" << hex("00 05 00 00");
        // Spaces around both numbers are ignored in the display and in the entry.
        QTest::newRow("blank around") << " 1 , 4 " << "L_CTRL+A" << hex("13 E0 04 00");
    }

    void slotText()
    {
        QFETCH(QString, slot);
        QFETCH(QString, display);
        QFETCH(QByteArray, entry);
        // Only code 4 has a caption, so every other key code displays as nothing.
        const QMap<int, QString> names{{4, "A"}};
        QCOMPARE(DSeniorKeySlotText::displayText(slot, names), display);
        QCOMPARE(bytes(DOnboardEncoder::seniorSlotEntry(slot)), entry);
    }

    // Usages 224 to 231 map to bits 1 to 128, so 225 gives 2 and 231 gives 128. Every other value
    // tried, including -1 and 232, gives 0.
    void modifierBits()
    {
        for (int usage = 224; usage <= 231; ++usage)
            QCOMPARE(DSeniorKeySlotText::modifierBit(usage), 1 << (usage - 224));
        for (int other : {0, 4, 223, 232, 250, -1})
            QCOMPARE(DSeniorKeySlotText::modifierBit(other), 0);
    }

    // Each slot index from 0 to 3 is a 16-byte char field. Longer text is cut to 15 characters so
    // byte 15 stays NUL. A shorter text replaces the old one and zero-fills the rest, as writing
    // "4" over "3,4" shows.
    void slotFieldsRoundTrip()
    {
        seniorKeyInfo info = DSeniorKeyRecord::zeroRecord();
        DSeniorKeyRecord::setSlotText(info, 1, "3,4");
        QCOMPARE(DSeniorKeyRecord::slotText(info, 1), QString("3,4"));
        // Cut to the field (15 bytes and the NUL), the rest of it zero.
        DSeniorKeyRecord::setSlotText(info, 2, QString(40, '7'));
        QCOMPARE(DSeniorKeyRecord::slotText(info, 2), QString(15, '7'));
        QCOMPARE(info.keys[2][15], '\0');
        DSeniorKeyRecord::setSlotText(info, 1, "4");
        QCOMPARE(QByteArray(info.keys[1], 16), QByteArray("4").leftJustified(16, '\0'));
        // Out of range slots are left alone.
        DSeniorKeyRecord::setSlotText(info, 4, "9");
        QCOMPARE(DSeniorKeyRecord::slotText(info, 4), QString());
    }

    // The label shows captions upper-cased, in the order pressed. The stored text is the OR of the
    // modifier bits, then the key. Shift then ctrl gives 2 | 1 = 3, so "3,4". Right alt, 230, is
    // bit 6, which is 64.
    void combination_data()
    {
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("shift, ctrl, A") << QList<int>{225, 224, 4} << "L_SHIFT+L_CTRL+A" << "3,4";
        QTest::newRow("A first is ignored") << QList<int>{4, 224, 4} << "L_CTRL+A" << "1,4";
        QTest::newRow("ctrl twice") << QList<int>{224, 224, 4} << "L_CTRL+A" << "1,4";
        QTest::newRow("third modifier ignored") << QList<int>{224, 225, 226, 4} << "L_CTRL+L_SHIFT+A" << "3,4";
        QTest::newRow("right alt") << QList<int>{230, 4} << "R_ALT+A" << "64,4";
        // Key 999 has no caption, so the combination is dropped without a commit, though the label
        // keeps L_CTRL.
        QTest::newRow("no caption drops it") << QList<int>{224, 999} << "L_CTRL" << "";
        QTest::newRow("nothing but a key") << QList<int>{4} << "" << "";
    }

    // committed takes slotText only when add reports Committed, so rows that never commit compare
    // an empty string.
    void combination()
    {
        QFETCH(QList<int>, picks);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        const QMap<int, QString> names{{4, "A"}, {224, "L_Ctrl"}, {225, "L_Shift"}, {226, "L_Alt"}, {230, "R_Alt"}};
        DSeniorKeyCombo combo;
        QString committed;
        for (int k : picks)
            if (combo.add(k, names) == DSeniorKeyCombo::Committed)
                committed = combo.slotText();
        QCOMPARE(combo.labelText(), shown);
        QCOMPARE(committed, stored);
        // A committed or dropped combination starts afresh; an ignored first key keeps it open.
        QCOMPARE(combo.isActive(), picks.size() == 1);
    }

    // After a commit, the next modifier starts a fresh combination. The label shows only L_SHIFT,
    // and the second commit stores mask 2 with key 5, keeping nothing from the first.
    void comboStartsAfreshAfterCommit()
    {
        const QMap<int, QString> names{{4, "A"}, {5, "B"}};
        DSeniorKeyCombo combo;
        combo.add(224, names);
        QCOMPARE(combo.add(4, names), DSeniorKeyCombo::Committed);
        QCOMPARE(combo.add(225, names), DSeniorKeyCombo::Labelled);
        QCOMPARE(combo.labelText(), QString("L_SHIFT"));
        QCOMPARE(combo.add(5, names), DSeniorKeyCombo::Committed);
        QCOMPARE(combo.slotText(), QString("2,5"));
    }

    void newRecordDefaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("DKS") << 1 << "DKS1";
        QTest::newRow("MT") << 2 << "MT1";
        QTest::newRow("TGL") << 3 << "TGL1";
        QTest::newRow("unknown kind") << 9 << "";
    }

    // With no taken ids, the record gets id 1 and a name made of the kind's prefix and that id. An
    // unknown kind gets an empty name.
    void newRecordDefaults()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        const seniorKeyInfo r = DSeniorKeyRecord::newRecord(kind, {});
        QCOMPARE(r.id, 1);
        QCOMPARE(r.type, kind);
        QCOMPARE(DSeniorKeyRecord::name(r), name);
        // Starting at name.size() skips the name's characters and requires every later byte of the
        // 256-byte field to be zero.
        QCOMPARE(QByteArray(r.name + name.size(), 256 - name.size()), QByteArray(256 - name.size(), '\0'));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QByteArray(r.keys[i], 16), QByteArray(16, '\0'));
        for (int v : r.dksMatrix)
            QCOMPARE(v, 0);
        // These default travels read as 1.5 and 3.6 mm through travelText.
        QCOMPARE((QList<int>{r.travel[0], r.travel[1], r.travel[2], r.travel[3]}), (QList<int>{15, 36, 36, 15}));
        QCOMPARE(r.holdMs, 150);
        QCOMPARE(r.toggleKeySet, 0);
    }

    // Against the SDK's store in a temporary folder.
    void idsFromTheStore()
    {
        // The SDK creates a fresh store file in a temporary folder, so each run starts empty.
        QTemporaryDir dir;
        const QByteArray path = (dir.path() + "/SeniorKeyConfig.xml").toLocal8Bit();
        QVERIFY(CVelkanXML_SeniorKey_CreateXMLFile(path.constData()));
        DSeniorKeyStore store(path);
        QMap<int, seniorKeyInfo> map;
        QVERIFY(store.list(&map));
        QCOMPARE(DSeniorKeyRecord::newRecord(DSeniorKeyRecord::ModTap, map.keys()).id, 1);
        // newRecord is told only id - 1 is taken and returns one more than it, so storing 1, 2 and
        // 5 leaves 3 and 4 free.
        for (int id : {1, 2, 5}) {
            seniorKeyInfo r = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, {id - 1});
            QCOMPARE(r.id, id);
            QVERIFY(store.add(r));
        }
        QVERIFY(store.list(&map));
        // The next id is the largest taken plus one, not the first gap. With 1, 2 and 5 stored,
        // that is 6, and the name carries it.
        seniorKeyInfo six = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Toggle, map.keys());
        QCOMPARE(six.id, 6);
        QCOMPARE(DSeniorKeyRecord::name(six), QString("TGL6"));
        QVERIFY(store.add(six));
        QVERIFY(store.list(&map));
        // sameRecord compares the record read back against the one added.
        QVERIFY(DSeniorKeyRecord::sameRecord(map.value(6), six));
        // Deleting the largest id frees it; deleting a smaller one leaves the gap.
        QVERIFY(store.remove(six.type, 6));
        QVERIFY(store.list(&map));
        // With 6 removed, 5 is largest again, so 6 is handed out anew.
        QCOMPARE(DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, map.keys()).id, 6);
        QVERIFY(store.remove(1, 2));
        QVERIFY(store.list(&map));
        // After removing 2, the largest id is still 5, so the next id is still 6.
        QCOMPARE(DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, map.keys()).id, 6);
        // Refusals: a taken id, an id that is gone.
        QVERIFY(!store.add(map.value(1)));
        QVERIFY(!store.remove(1, 2));
        seniorKeyInfo gone = map.value(1);
        gone.id = 2;
        QVERIFY(!store.modify(gone));
    }

    // A file that is not XML makes list fail. list also empties the map it is given, even though
    // it held a record before.
    void unreadableStore()
    {
        QTemporaryDir dir;
        const QString file = dir.path() + "/SeniorKeyConfig.xml";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<not xml");
        f.close();
        DSeniorKeyStore store(file.toLocal8Bit());
        QMap<int, seniorKeyInfo> map{{1, DSeniorKeyRecord::zeroRecord()}};
        QVERIFY(!store.list(&map));
        QVERIFY(map.isEmpty());
    }

    void travelText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("15") << 15 << "1.5mm";
        QTest::newRow("36") << 36 << "3.6mm";
        QTest::newRow("1") << 1 << "0.1mm";
        QTest::newRow("40") << 40 << "4.0mm";
        QTest::newRow("20") << 20 << "2.0mm";
    }

    // Values are tenths of a millimetre, printed with one decimal place: 1 gives 0.1mm and 40
    // gives 4.0mm.
    void travelText()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(DSeniorKeyRecord::travelText(value), text);
    }
};

// No widgets are created, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TstSeniorKeyRecord)
#include "tst_seniorkeyrecord.moc"
