// The macro export/import file: the writer against a golden file, the
// checked reader on good and bad files, round trips, and the index and name
// rules of Add and Import.
#include "DMacroFile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// Builds an event through the QByteArray overload of makeEvent, so each test can give raw UTF-8
// byte sequences such as "\xc3\x9c" exactly as written in the source.
macroEventInfo ev(const char *mark, const char *delay, const char *type, const char *code, const char *name,
                  const char *explain)
{
    return DMacroFile::makeEvent(QByteArray(mark), QByteArray(delay), QByteArray(type), QByteArray(code),
                                 QByteArray(name), QByteArray(explain));
}

// "mark:delay:type:code:name:explain" per event, joined with " | ".
QString describe(const std::list<macroEventInfo> &events)
{
    // Decodes codeName as UTF-8 and the other fields as Latin-1, so a whole event list can be
    // compared as one string; an empty list gives an empty string, which equals the QString()
    // expected by rows where every event is dropped.
    QStringList out;
    for (const macroEventInfo &e : events)
        out << QStringLiteral("%1:%2:%3:%4:%5:%6")
                   .arg(QString::fromLatin1(e.mark), QString::fromLatin1(e.delay), QString::fromLatin1(e.type),
                        QString::fromLatin1(e.keyCode), QString::fromUtf8(e.codeName),
                        QString::fromLatin1(e.operateExplain));
    return out.join(QStringLiteral(" | "));
}

// Attributes are pasted in raw, so rows can inject malformed or missing values that a real writer
// would never produce.
QByteArray item(const QByteArray &attributes) { return "  <item " + attributes + "/>\n"; }

// Wraps the items in a fixed prolog, a Parameters element and a macro with index 3 and name M;
// passing "" gives a macro with no children.
QByteArray file(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">\n"
           " <macro index=\"3\" name=\"M\">\n"
        + items + " </macro>\n</Parameters>\n";
}

// A matching down/up pair for key A under mark 1; most reader rows are built from these two and
// expect pairA back.
const QByteArray kDownA = "mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"";
const QByteArray kUpA = "mark=\"1\" delay=\"35\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\"";

} // namespace

class tst_MacroFile : public QObject
{
    Q_OBJECT

private slots:
    // The events cover delay 65535, interleaved marks, keyCode -1 and a codeName holding non-ASCII
    // bytes plus &, <, " and >, so the golden file pins both escaping and layout byte for byte;
    // comparing as QString makes a failure print readable text.
    void writerMatchesGoldenFile()
    {
        const std::list<macroEventInfo> events{
            ev("1", "0", "key", "4", "A", "down"),
            ev("2", "120", "mouse", "516", "Right Click", "down"),
            ev("1", "65535", "key", "4", "A", "up"),
            ev("2", "7", "mouse", "517", "Right Click", "up"),
            ev("3", "0", "key", "-1", "\xc3\x9c" "ber & <\"x\">", "down"),
            ev("3", "1", "key", "-1", "\xc3\x9c" "ber & <\"x\">", "up"),
        };
        const QByteArray written = DMacroFile::write(QStringLiteral("3"), QStringLiteral("Mäcro \"3\""), events);
        QFile golden(QFINDTESTDATA("fixtures/macro_golden.xml"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written), QString::fromUtf8(golden.readAll()));

        // An empty macro: the two elements and no item.
        QCOMPARE(DMacroFile::write(QStringLiteral("7"), QStringLiteral("E"), {}),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<Parameters profileIndex=\"1\">\n"
                            "    <macro index=\"7\" name=\"E\"/>\n"
                            "</Parameters>\n"));
    }

    void reader_data()
    {
        // logLines is the number of log entries the reader must produce for dropped events; it is
        // checked only when the read succeeds.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("logLines");

        const QString pairA = QStringLiteral("1:0:key:4:A:down | 1:35:key:4:A:up");
        QTest::newRow("good") << file(item(kDownA) + item(kUpA)) << true << pairA << 0;
        QTest::newRow("empty macro") << file("") << true << QString() << 0;
        // The prolog and first item take 184 bytes, so cutting at 200 ends inside the second item;
        // a file that is not well-formed must fail as a whole even though its first item is
        // complete.
        QTest::newRow("truncated") << file(item(kDownA) + item(kUpA)).left(200) << false << QString() << 0;
        QTest::newRow("empty file") << QByteArray() << false << QString() << 0;
        QTest::newRow("not xml") << QByteArray("mark=1 type=key") << false << QString() << 0;
        // A missing delay and an empty delay both read as 0.
        QTest::newRow("no delay is 0")
            << file(item("mark=\"4\" type=\"key\" keyCode=\"5\" codeName=\"B\" operateExplain=\"down\"")
                    + item("mark=\"4\" delay=\"\" type=\"key\" keyCode=\"5\" codeName=\"B\" operateExplain=\"up\""))
            << true << QStringLiteral("4:0:key:5:B:down | 4:0:key:5:B:up") << 0;
        // An element with no type is skipped silently, with no error and no log line, unlike a
        // missing explain or key code, which fails the read.
        QTest::newRow("no type: not an event")
            << file(item(kDownA) + item("mark=\"9\" delay=\"1\" keyCode=\"5\" operateExplain=\"down\"") + item(kUpA))
            << true << pairA << 0;
        // Events are taken from any element carrying mark and type, at any depth, not only from
        // item elements.
        QTest::newRow("other elements with mark and type")
            << file("  <step " + kDownA + "><deep " + kUpA + "/></step>\n") << true << pairA << 0;
        // A down with no matching up is dropped with one log line, while the complete pair under
        // mark 1 is kept.
        QTest::newRow("unpaired down dropped")
            << file(item(kDownA) + item(kUpA)
                    + item("mark=\"2\" delay=\"0\" type=\"key\" keyCode=\"5\" codeName=\"B\" operateExplain=\"down\""))
            << true << pairA << 1;
        // Order matters: an up before its down drops both events and logs one line.
        QTest::newRow("up before down dropped")
            << file(item(kUpA) + item(kDownA)) << true << QString() << 1;
        // Two downs and one up under the same mark drop all three events with a single log line.
        QTest::newRow("two downs one up dropped")
            << file(item(kDownA) + item(kDownA) + item(kUpA)) << true << QString() << 1;
        // Leading zeros are accepted and any delay above 65535 is clamped rather than rejected;
        // mark "01" comes back as "1" and pairs with the down under mark 1.
        QTest::newRow("delay above 65535 clamps")
            << file(item("mark=\"1\" delay=\"00000000099999999999\" type=\"mouse\" keyCode=\"513\" codeName=\"Left Click\""
                         " operateExplain=\"down\"")
                    + item("mark=\"01\" delay=\"65536\" type=\"mouse\" keyCode=\"514\" codeName=\"Left Click\""
                           " operateExplain=\"up\""))
            << true << QStringLiteral("1:65535:mouse:513:Left Click:down | 1:65535:mouse:514:Left Click:up") << 0;
        // A negative delay is not clamped to 0; it fails the whole read.
        QTest::newRow("negative delay") << file(item(kDownA) + item(QByteArray(kUpA).replace("\"35\"", "\"-5\"")))
                                        << false << QString() << 0;
        QTest::newRow("bad type") << file(item(QByteArray(kDownA).replace("\"key\"", "\"delay\"")) + item(kUpA))
                                  << false << QString() << 0;
        // The explain value is case-sensitive: "UP" is rejected.
        QTest::newRow("bad explain") << file(item(kDownA) + item(QByteArray(kUpA).replace("\"up\"", "\"UP\"")))
                                     << false << QString() << 0;
        QTest::newRow("missing explain")
            << file(item("mark=\"1\" type=\"key\" keyCode=\"4\"")) << false << QString() << 0;
        QTest::newRow("mark not decimal") << file(item(QByteArray(kDownA).replace("mark=\"1\"", "mark=\"1a\"")))
                                          << false << QString() << 0;
        // An oversized mark fails the read instead of being clamped the way delay is.
        QTest::newRow("mark too large")
            << file(item(QByteArray(kDownA).replace("mark=\"1\"", "mark=\"99999999999\""))) << false << QString() << 0;
        // Only keyCode contains "4" in kDownA, so the replace makes it hex; a 0x prefix is
        // rejected.
        QTest::newRow("key code not decimal")
            << file(item(QByteArray(kDownA).replace("\"4\"", "\"0x4\""))) << false << QString() << 0;
        QTest::newRow("missing key code")
            << file(item("mark=\"1\" type=\"key\" operateExplain=\"down\"")) << false << QString() << 0;
        // Mouse code 522 is rejected, while other rows accept codes 513 to 520.
        QTest::newRow("mouse code not a button")
            << file(item("mark=\"1\" type=\"mouse\" keyCode=\"522\" operateExplain=\"down\"")) << false << QString() << 0;
        // keyCode -1 is accepted for a key, and a missing codeName reads as empty.
        QTest::newRow("key -1 kept")
            << file(item("mark=\"2\" type=\"key\" keyCode=\"-1\" operateExplain=\"down\"")
                    + item("mark=\"2\" type=\"key\" keyCode=\"-1\" operateExplain=\"up\""))
            << true << QStringLiteral("2:0:key:-1::down | 2:0:key:-1::up") << 0;
        // One byte plus forty two-byte characters gives 81 bytes; the first 63 bytes are "A" plus
        // 31 whole characters, so left(63) is the expected cut.
        const QByteArray longName = QByteArray("A") + QByteArray(40, 'x').replace("x", "\xc3\xa4"); // 81 bytes
        QTest::newRow("long codeName cut at a character")
            << file(item("mark=\"1\" type=\"key\" keyCode=\"4\" codeName=\"" + longName + "\" operateExplain=\"down\"")
                    + item("mark=\"1\" type=\"key\" keyCode=\"4\" codeName=\"" + longName + "\" operateExplain=\"up\""))
            << true
            << QStringLiteral("1:0:key:4:%1:down | 1:0:key:4:%1:up").arg(QString::fromUtf8(longName.left(63)))
            << 0;
    }

    void reader()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QFETCH(QString, events);
        QFETCH(int, logLines);
        // On failure the reader must give a non-empty error and no events at all, never a partial
        // list.
        const DMacroFile::ReadResult r = DMacroFile::read(content);
        QCOMPARE(r.ok, ok);
        if (!ok) {
            QVERIFY(!r.error.isEmpty());
            QVERIFY(r.events.empty());
            return;
        }
        QCOMPARE(describe(r.events), events);
        QCOMPARE(r.log.size(), logLines);
        for (const macroEventInfo &e : r.events) {
            // strnlen bounded by the array size keeps the scan inside codeName; the round trip
            // through QString checks that the cut never splits a UTF-8 character.
            QVERIFY(strnlen(e.codeName, sizeof e.codeName) <= 63);
            QVERIFY(QString::fromUtf8(e.codeName).toUtf8() == QByteArray(e.codeName)); // whole characters
        }
    }

    void roundTrip()
    {
        // Marks 5 and 6 interleave, so pairing must work across other events; every mark has a
        // down then an up, so the log must stay empty.
        const std::list<macroEventInfo> events{
            ev("5", "10", "key", "999", "Enter", "down"), ev("6", "0", "mouse", "519", "Center Click", "down"),
            ev("5", "20", "key", "999", "Enter", "up"), ev("6", "65535", "mouse", "520", "Center Click", "up"),
            ev("7", "0", "key", "30", "\xe5\xad\x97", "down"), ev("7", "3", "key", "30", "\xe5\xad\x97", "up")};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Macro1.xml"));
        QString error;
        QVERIFY(DMacroFile::save(path, DMacroFile::write(QStringLiteral("1"), QStringLiteral("Macro1"), events), &error));
        const DMacroFile::ReadResult r = DMacroFile::readFile(path);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(describe(r.events), describe(events));
        QVERIFY(r.log.isEmpty());
        // A file in a folder that does not exist is not written, and says why.
        QVERIFY(!DMacroFile::save(dir.filePath(QStringLiteral("no/such.xml")), "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!DMacroFile::readFile(dir.filePath(QStringLiteral("missing.xml"))).ok);
    }

    void makeEventCutsFields()
    {
        // The QString overload cuts a 70-character mark to 63 bytes and clamps delay 70000 to
        // 65535; forty three-byte characters (120 bytes) fit only 21 whole characters in 63 bytes.
        const macroEventInfo e = DMacroFile::makeEvent(QString(70, QLatin1Char('9')), 70000, QStringLiteral("key"), 4,
                                                       QString(40, QChar(0x4e2d)), QStringLiteral("down"));
        QCOMPARE(QByteArray(e.mark).size(), 63);
        QCOMPARE(QByteArray(e.delay), QByteArray("65535"));
        QCOMPARE(QByteArray(e.codeName).size(), 63); // 21 characters of 3 bytes
        QCOMPARE(QString::fromUtf8(e.codeName), QString(21, QChar(0x4e2d)));
        // A limit of 2 falls inside the two-byte character, so cutUtf8 drops that character
        // entirely and keeps only "a".
        QCOMPARE(DMacroFile::cutUtf8("a\xc3\xa4", 2), QByteArray("a"));
        QCOMPARE(DMacroFile::cutUtf8("a\xc3\xa4", 3), QByteArray("a\xc3\xa4"));
    }

    void addIndex_data()
    {
        // Add takes the smallest positive index not yet listed: {1,2,5,6} gives 3, the first gap,
        // and an empty list gives 1.
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<int>("index");
        QTest::newRow("1,2,3") << QList<int>{1, 2, 3} << 4;
        QTest::newRow("1,3") << QList<int>{1, 3} << 2;
        QTest::newRow("2,3") << QList<int>{2, 3} << 1;
        QTest::newRow("none") << QList<int>{} << 1;
        QTest::newRow("1,2,5,6") << QList<int>{1, 2, 5, 6} << 3;
    }

    void addIndex()
    {
        QFETCH(QList<int>, listed);
        QFETCH(int, index);
        QCOMPARE(DMacroFile::addIndex(listed), index);
    }

    void importIndexAndName_data()
    {
        // Import instead takes the last listed index plus one, ignoring gaps: {1,2,5} gives 6, not
        // 3.
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("used"); // names of the stored macros
        QTest::newRow("last + 1") << QList<int>{1, 2, 5} << "/d/Macro1.xml" << 6 << "Macro1" << QStringList{"Macro2"};
        QTest::newRow("empty store") << QList<int>{} << "/d/Macro2.xml" << 1 << "Macro2" << QStringList();
        QTest::newRow("a.b.xml") << QList<int>{3} << "/d/a.b.xml" << 4 << "a" << QStringList{"ab"};
        QTest::newRow("no dot") << QList<int>{1} << "/d/plain" << 2 << "plain" << QStringList();
        // The name is the file name up to its first dot; here that is empty, so "Macro" plus the
        // new index 3 is used instead.
        QTest::newRow("empty derived name") << QList<int>{1, 2} << "/d/.x.xml" << 3 << "Macro3" << QStringList();
        QTest::newRow("name in use") << QList<int>{1} << "/d/Macro1.xml" << 2 << "Macro1 (2)" << QStringList{"Macro1"};
        // A name already in use gets " (n)" with n counting up from 2 until the name is free;
        // Macro1 and Macro1 (2) are taken, so the result is Macro1 (3).
        QTest::newRow("numbered name in use too")
            << QList<int>{1, 2} << "/d/Macro1.xml" << 3 << "Macro1 (3)" << QStringList{"Macro1", "Macro1 (2)"};
        // The counter starts at 2 and does not follow the index: index 4 gives Macro4, which is
        // taken, so the result is Macro4 (2).
        QTest::newRow("derived name in use") << QList<int>{3} << "/d/.x.xml" << 4 << "Macro4 (2)" << QStringList{"Macro4"};
    }

    void importIndexAndName()
    {
        QFETCH(QList<int>, listed);
        QFETCH(QString, file);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QStringList, used);
        QCOMPARE(DMacroFile::importIndex(listed), index);
        QCOMPARE(DMacroFile::importName(file, index, used), name);
    }
};

// Runs the tests under a QCoreApplication, since none of them need a GUI.
QTEST_GUILESS_MAIN(tst_MacroFile)
#include "tst_macrofile.moc"
