// The layout reader: its lenient JSON, the caption rule, what it refuses, and
// the bundled layouts and photos of every model in the model table.
#include "KeyLayoutFile.h"
#include "KeyboardModelFacts.h"
#include "LayoutJson.h"

#include <velkansdk/VelkanHid.h>

#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

// Builds one key object with qtDec 0; the caption is inserted unescaped, and extra is appended as
// it stands, so it must begin with a comma.
QByteArray entry(int x, int y, int w, int h, int dec, const char *ch, const char *extra = "")
{
    return QStringLiteral("{\"PosX\": %1, \"PosY\": %2, \"Width\": %3, \"Height\": %4, \"Dec\": %5, "
                          "\"qtDec\": 0, \"Character\": \"%6\"%7}")
        .arg(x).arg(y).arg(w).arg(h).arg(dec).arg(QLatin1String(ch)).arg(QLatin1String(extra))
        .toLatin1();
}

// A hole written with 00 values, which only the lenient parser accepts; its code and width are 0.
QByteArray hole() { return "{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, \"Character\": \"-\"}"; }

// A full picture layout: 6 rows of 22 entries, row r column c = key code 100*r+c+1
// for the first three columns, holes elsewhere. `edit` may change the text.
QByteArray gridLayout(const QByteArray &header = "\"Keyboard\": {\"sideLightHave\": 0, \"specialEnterKey\": 0, "
                                                 "\"hidDeviceType\": 2}",
                      int rows = 6, int entries = 22)
{
    QByteArray t = "{" + header;
    for (int r = 1; r <= rows; ++r) {
        // A comma goes before each row except one that directly follows the opening brace, as
        // happens when the header is empty.
        t += (t.endsWith('{') ? "" : ",");
        t += "\"EveryKeyInfo_Row0" + QByteArray::number(r) + "\": [";
        for (int c = 0; c < entries; ++c) {
            if (c)
                t += ",";
            t += c < 3 ? entry(10 + 40 * c, 10 + 40 * (r - 1), 36, 36, 100 * r + c + 1, "K") : hole();
        }
        t += "]";
    }
    return t + "}";
}

} // namespace

// Tests KeyLayoutFile and LayoutJson directly, without any widgets.
class TestLayoutFile : public QObject
{
    Q_OBJECT
private slots:
    void json_data();
    void json();
    void caseInsensitiveFirstKey();
    void caption_data();
    void caption();
    void refused_data();
    void refused();
    void acceptedGrid();
    void sideLightsOnlyWhenHeaderSays();
    void softAndListUses();
    void bundledModels();
};

// The value column is only read in rows where ok is true.
void TestLayoutFile::json_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value"); // value of member "v" when ok

    QTest::newRow("leading zeros") << QByteArray("{\"v\": 00}") << true << 0.0;
    QTest::newRow("leading zeros 0042") << QByteArray("{\"v\": 0042}") << true << 42.0;
    QTest::newRow("negative") << QByteArray("{\"v\": -1}") << true << -1.0;
    QTest::newRow("fraction") << QByteArray("{\"v\": 2.5e1}") << true << 25.0;
    // The explicit size keeps the NUL and the bytes after it; parsing stops at the NUL and accepts
    // the object.
    QTest::newRow("nul terminated") << QByteArray("{\"v\": 7}\0garbage", 17) << true << 7.0;
    QTest::newRow("whitespace crlf") << QByteArray("\r\n{ \"v\" :\t3 }\r\n") << true << 3.0;
    QTest::newRow("truncated object") << QByteArray("{\"v\": 1") << false << 0.0;
    QTest::newRow("truncated string") << QByteArray("{\"v") << false << 0.0;
    QTest::newRow("trailing text") << QByteArray("{\"v\": 1} x") << false << 0.0;
    QTest::newRow("bare minus") << QByteArray("{\"v\": -}") << false << 0.0;
    // 1e999 does not fit in a double and is refused.
    QTest::newRow("huge exponent") << QByteArray("{\"v\": 1e999}") << false << 0.0;
    QTest::newRow("bad escape") << QByteArray("{\"v\": \"\\q\"}") << false << 0.0;
    // A high surrogate with no low half after it is refused.
    QTest::newRow("lone surrogate") << QByteArray("{\"v\": \"\\ud800\"}") << false << 0.0;
    QTest::newRow("missing colon") << QByteArray("{\"v\" 1}") << false << 0.0;
    QTest::newRow("empty") << QByteArray() << false << 0.0;
    // One hundred nested arrays are refused as too deep.
    QTest::newRow("too deep") << QByteArray(100, '[') << false << 0.0;
}

void TestLayoutFile::json()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    LayoutJson root;
    QString error;
    // On failure the root stays Null and an error text is set.
    QCOMPARE(LayoutJson::parse(text, &root, &error), ok);
    if (ok) {
        QVERIFY(root.member("v"));
        QCOMPARE(root.member("v")->number(), value);
    } else {
        QVERIFY(!error.isEmpty());
        QCOMPARE(root.type(), LayoutJson::Null);
    }
}

void TestLayoutFile::caseInsensitiveFirstKey()
{
    LayoutJson root;
    // Member lookup ignores case and the first match wins, so "posx" is shadowed; the bytes e9 are
    // not valid UTF-8 and are stored as they are.
    QVERIFY(LayoutJson::parse("{\"PosX\": 1, \"posx\": 2, \"Caption\": \"\xe9t\xe9\"}", &root));
    QCOMPARE(root.member("POSX")->toInt(), 1);
    QCOMPARE(root.member("posX")->toInt(), 1);
    // bytes of the local code page pass through untouched
    QCOMPARE(root.member("caption")->bytes(), QByteArray("\xe9t\xe9"));
    QVERIFY(!root.member("Pos"));
    // 3000000000 is above INT_MAX (2147483647), and toInt() clamps it.
    QVERIFY(LayoutJson::parse("{\"v\": 3000000000}", &root));
    QCOMPARE(root.member("v")->toInt(), INT_MAX);
}

// The caption keeps escapes as written in the file, so a\\b stays two backslashes and \t stays a
// backslash and t, while an escaped quote turns into a single backslash.
void TestLayoutFile::caption_data()
{
    QTest::addColumn<QByteArray>("stored"); // JSON text of the value
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << QByteArray("\"Esc\"") << QStringLiteral("Esc");
    QTest::newRow("quote bar is backslash bar") << QByteArray("\"\\\"|\"") << QStringLiteral("\\|");
    QTest::newRow("quote blank bar") << QByteArray("\"\\\" |\"") << QStringLiteral("\\ |");
    QTest::newRow("lone quote is lone backslash") << QByteArray("\"\\\"\"") << QStringLiteral("\\");
    QTest::newRow("backslash doubles") << QByteArray("\"a\\\\b\"") << QStringLiteral("a\\\\b");
    QTest::newRow("tab escaped") << QByteArray("\"a\\tb\"") << QStringLiteral("a\\tb");
    QTest::newRow("control escaped") << QByteArray("\"\\u0001\"") << QStringLiteral("\\u0001");
    // Two UTF-8 bytes decode to the single character U+00C7.
    QTest::newRow("utf8 text") << QByteArray("\"\xc3\x87\"") << QString(QChar(0xC7));
}

void TestLayoutFile::caption()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, caption);
    LayoutJson root;
    QVERIFY(LayoutJson::parse("{\"c\": " + stored + "}", &root));
    QCOMPARE(KeyLayoutFile::captionFromRaw(root.member("c")->bytes()), caption);
}

void TestLayoutFile::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason"); // part of the error text

    // replace() changes t in place, so t is reset from good before every edit.
    const QByteArray good = gridLayout();
    QTest::newRow("missing row") << gridLayout(
        "\"Keyboard\": {\"sideLightHave\": 0, \"specialEnterKey\": 0, \"hidDeviceType\": 2}", 5)
                                 << QStringLiteral("EveryKeyInfo_Row06 missing");
    QTest::newRow("short row") << gridLayout(
        "\"Keyboard\": {\"sideLightHave\": 0, \"specialEnterKey\": 0, \"hidDeviceType\": 2}", 6, 21)
                               << QStringLiteral("21 entries");
    QTest::newRow("long row") << gridLayout(
        "\"Keyboard\": {\"sideLightHave\": 0, \"specialEnterKey\": 0, \"hidDeviceType\": 2}", 6, 23)
                              << QStringLiteral("23 entries");
    // Half of a valid text is not a complete JSON value.
    QTest::newRow("truncated") << good.left(good.size() / 2) << QStringLiteral("not a layout text");
    QTest::newRow("not an object") << QByteArray("[1,2]") << QStringLiteral("not an object");
    QTest::newRow("header field missing")
        << gridLayout("\"Keyboard\": {\"sideLightHave\": 0, \"hidDeviceType\": 2}")
        << QStringLiteral("specialEnterKey");
    QTest::newRow("enter shape missing")
        << gridLayout("\"Keyboard\": {\"sideLightHave\": 0, \"specialEnterKey\": 1, \"hidDeviceType\": 2}")
        << QStringLiteral("specialEnterKeyShape");
    QByteArray t = good;
    // replace() changes every match, here the first entry of each row.
    QTest::newRow("position out of range") << t.replace("\"PosX\": 10,", "\"PosX\": 99999,")
                                           << QStringLiteral("PosX");
    t = good;
    QTest::newRow("negative width") << t.replace("\"Width\": 36,", "\"Width\": -36,")
                                    << QStringLiteral("Width");
    t = good;
    // "Dec": 101 occurs only once, at row 1, column 0.
    QTest::newRow("code out of range") << t.replace("\"Dec\": 101,", "\"Dec\": -11,") << QStringLiteral("Dec");
    t = good;
    QTest::newRow("text as number") << t.replace("\"PosY\": 10,", "\"PosY\": \"10\",")
                                    << QStringLiteral("not a number");
    t = good;
    QTest::newRow("caption missing") << t.replace("\"Character\": \"K\"", "\"Char\": \"K\"")
                                     << QStringLiteral("Character");
    t = good;
    // Side lights are switched on and a row 0 is added whose SidePosition, 7, is refused.
    QTest::newRow("side light out of range")
        << t.replace("\"sideLightHave\": 0", "\"sideLightHave\": 1")
               .replace("\"EveryKeyInfo_Row01\"",
                        "\"EveryKeyInfo_Row00\": [{\"PosX\": 0, \"PosY\": 0, \"Width\": 10, \"Height\": 50, "
                        "\"Index\": 1, \"validStatus\": 1, \"SidePosition\": 7}], \"EveryKeyInfo_Row01\"")
        << QStringLiteral("SidePosition");
}

void TestLayoutFile::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    KeyLayoutFile f;
    // Picture mode is the strict one: it needs all six rows with 22 entries each.
    QVERIFY(!f.parse(text, KeyLayoutFile::Picture));
    QVERIFY2(f.errorString().contains(reason), qPrintable(f.errorString()));
}

void TestLayoutFile::acceptedGrid()
{
    KeyLayoutFile f;
    QVERIFY2(f.parse(gridLayout(), KeyLayoutFile::Picture), qPrintable(f.errorString()));
    QVERIFY(f.hasHeader());
    QCOMPARE(f.hidDeviceType(), 2);
    for (int r = 1; r <= 6; ++r)
        QCOMPARE(f.row(r).size(), 22);
    QCOMPARE(f.row(2).at(1).dec, 202);
    QCOMPARE(f.row(2).at(1).posX, 50);
    QCOMPARE(f.row(6).at(21).dec, 0);
    QCOMPARE(f.row(6).at(21).width, 0);

    // without a header the rows are read all the same
    KeyLayoutFile g;
    // The header is replaced by an unrelated member, and all six rows still parse.
    QVERIFY(g.parse(gridLayout("\"Note\": 1"), KeyLayoutFile::Picture));
    QVERIFY(!g.hasHeader());
}

void TestLayoutFile::sideLightsOnlyWhenHeaderSays()
{
    // Two side lights: the second is all zero apart from its index, with validStatus 0.
    const QByteArray row0 = "\"EveryKeyInfo_Row00\": [{\"PosX\": -10, \"PosY\": 4, \"Width\": 10, \"Height\": 55, "
                            "\"Index\": 1, \"validStatus\": 1, \"SidePosition\": 1, \"Mark\": \"0x01\"}, "
                            "{\"PosX\": 0, \"PosY\": 0, \"Width\": 0, \"Height\": 0, \"Index\": 2, "
                            "\"validStatus\": 0, \"SidePosition\": 0}], ";
    QByteArray off = gridLayout();
    // Inserting at position 1 puts row 0 right after the opening brace.
    off.insert(1, row0);
    KeyLayoutFile f;
    QVERIFY(f.parse(off, KeyLayoutFile::Picture));
    // With sideLightHave 0 the row 0 entries are ignored, even though they are present.
    QVERIFY(f.sideLights().isEmpty());

    QByteArray on = off;
    on.replace("\"sideLightHave\": 0", "\"sideLightHave\": 1");
    // Parsing again into the same object replaces the earlier result.
    QVERIFY2(f.parse(on, KeyLayoutFile::Picture), qPrintable(f.errorString()));
    QCOMPARE(f.sideLights().size(), 2);
    QCOMPARE(f.sideLights().at(0).posX, -10);
    QCOMPARE(f.sideLights().at(0).sidePosition, 1);
    QCOMPARE(f.sideLights().at(1).validStatus, 0);
}

void TestLayoutFile::softAndListUses()
{
    // The soft keyboard skips a missing row and any entry count is fine.
    QByteArray soft = "{\"EveryKeyInfo_Row02\": [{\"PosX\": 4, \"PosY\": 49, \"Width\": 30, \"Height\": 33, \"Dec\": 4, "
           "\"qtDec\": 65, \"Character\": \"A\"}]}";
    KeyLayoutFile g;
    QVERIFY2(g.parse(soft, KeyLayoutFile::SoftKeyboard), qPrintable(g.errorString()));
    QVERIFY(!g.hasRow(1));
    QCOMPARE(g.row(2).size(), 1);
    QCOMPARE(g.row(2).at(0).qtDec, 65);
    // the key list needs only Dec and Character, and never reads row 4
    KeyLayoutFile h;
    // In KeyList mode an entry without Character is refused.
    QVERIFY(!h.parse("{\"EveryKeyInfo_Row01\": [{\"Dec\": 225}]}", KeyLayoutFile::KeyList));
    QVERIFY(h.parse("{\"EveryKeyInfo_Row01\": [{\"Dec\": 225, \"Character\": \"L_Shift\"}], "
                    "\"EveryKeyInfo_Row04\": 5}",
                    KeyLayoutFile::KeyList));
    QCOMPARE(h.row(1).at(0).dec, 225);
}

void TestLayoutFile::bundledModels()
{
    // Each model in the SDK's model table is checked against its bundled layout, photo size and
    // side-light count.
    std::map<std::string, supportHidInfo> models;
    QVERIFY(CVelkanHid_GetHidInfoStuMapList(models) > 0);
    // Photos are read from the source tree named by VELKAN_SOURCE_DIR, not from the resources.
    const QString photoDir = qEnvironmentVariable("VELKAN_SOURCE_DIR") + QStringLiteral("/src/resources/hidImages");
    for (const auto &m : models) {
        const QString model = QString::fromStdString(m.first);
        QByteArray text;
        QVERIFY2(KeyLayoutFile::readFile(":/images/configDir/KeyInfo_" + model + ".config", &text),
                 qPrintable(model));
        KeyLayoutFile f;
        QVERIFY2(f.parse(text, KeyLayoutFile::Picture), qPrintable(model + ": " + f.errorString()));
        const KeyboardModelFacts facts = KeyboardModelFacts::forModel(model);
        QVERIFY(facts.pictureWidth > 0 && facts.pictureHeight > 0);
        QSet<int> codes;
        for (int r = 1; r <= 6; ++r) {
            for (const KeyLayoutEntry &e : f.row(r)) {
                // Holes must have width 0 and are skipped by the duplicate and range checks.
                if (e.dec == 0) {
                    QCOMPARE(e.width, 0);
                    continue;
                }
                QVERIFY2(!codes.contains(e.dec), qPrintable(model + " duplicate " + QString::number(e.dec)));
                codes.insert(e.dec);
                // every key lies on the photo
                QVERIFY2(e.posX >= 0 && e.posY >= 0 && e.posX + e.width <= facts.pictureWidth
                             && e.posY + e.height <= facts.pictureHeight,
                         qPrintable(model + " key " + QString::number(e.dec)));
            }
        }
        QVERIFY(codes.contains(41) || codes.contains(53)); // Esc or grave
        QVERIFY(codes.contains(-10));                      // every test model has Fn
        // side lights exactly when the model table says so, one per side LED
        velkanModelInfo info;
        QVERIFY(CVelkanHid_GetModelInfo(m.first.c_str(), &info));
        QCOMPARE(f.sideLightHave(), info.sideLight != 0);
        if (info.sideLight)
            QCOMPARE(f.sideLights().size(), int(info.sideLedCount));
        // the photo exists at the picture size, and one per gamepad mode
        QStringList photos{"Keyboard_" + model + ".png"};
        // Models with gamepad modes also need photos _0, _1 and _2, each at the same size.
        if (info.gamepadModes > 0)
            photos << "Keyboard_" + model + "_0.png" << "Keyboard_" + model + "_1.png"
                   << "Keyboard_" + model + "_2.png";
        for (const QString &p : photos) {
            const QImage img(photoDir + "/" + p);
            QVERIFY2(!img.isNull(), qPrintable(p));
            QCOMPARE(img.size(), QSize(facts.pictureWidth, facts.pictureHeight));
        }
    }
    // the soft keyboard and the picker lists are there too
    QByteArray text;
    KeyLayoutFile f;
    QVERIFY(KeyLayoutFile::readFile(":/images/configDir/softKeyInfoNormalUS.config", &text));
    QVERIFY2(f.parse(text, KeyLayoutFile::SoftKeyboard), qPrintable(f.errorString()));
    QVERIFY(KeyLayoutFile::readFile(":/images/configDir/AllKeysInfo.config", &text));
    QVERIFY2(f.parse(text, KeyLayoutFile::KeyList), qPrintable(f.errorString()));
}

// No GUI application object is created, since these tests use no widgets.
QTEST_GUILESS_MAIN(TestLayoutFile)
#include "tst_layoutfile.moc"
