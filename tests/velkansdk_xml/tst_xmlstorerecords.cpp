// Records through the XML store: round trips per family, the untouched-record
// rule, one entry per key, macro event operations, advanced-key and SnapTap ids.
#include <QtTest>

#include <list>
#include <utility>
#include <vector>
#include <string>

#include "xmltesthelpers.h"

using namespace xmltest;

// Each test drives one record family of the store through its public calls inside a fresh
// temporary folder: key functions, profiles, lights, custom light sets, trigger data, macros,
// advanced keys and SnapTap pairs. A typical test creates the file and its parent nodes and
// writes. It then calls CVelkanXML_Init so the read-back parses the file again, and compares the
// result field by field or with memcmp against what it wrote. Refused calls must return false and
// leave output records and lists as they were. std::string is registered as a metatype so it can
// serve as a data column type.
Q_DECLARE_METATYPE(std::string)

class tst_XmlStoreRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void keyRoundTrip_data();
    void keyRoundTrip();
    void oneEntryPerKey();
    void keyCountsAndList();

    void untouchedRecord_data();
    void untouchedRecord();

    void profiles();
    void currentProfile();

    void lightRoundTrip_data();
    void lightRoundTrip();
    void lightModeInUse();
    void winLockAndSleep();

    void customLights();
    void customLightDefaultsFile();

    void triggerData();

    void macroList();
    void macroEventsAppendAndUpdate();
    void macroEventMove_data();
    void macroEventMove();
    void macroEventDelete();
    void macroEventsReplace();
    void profileMacroCopies();

    void seniorKeys();
    void snapTapPairs();

private:
    // Encodes a name inside the current temporary folder into the local 8-bit bytes the store's
    // calls take; m_dir exists only after init.
    QByteArray path(const char *name) const { return QFile::encodeName(m_dir->filePath(name)); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_XmlStoreRecords::init()
{
    // Resetting destroys the previous QTemporaryDir and, with it, the previous folder and its
    // files.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Here the store's reset must also report 0.
    QCOMPARE(CVelkanXML_Init(), 0);
}

// --- key functions ------------------------------------------------------------------

void tst_XmlStoreRecords::keyRoundTrip_data()
{
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("type");
    QTest::addColumn<std::string>("value");
    QTest::addColumn<std::string>("expectedValue");

    QTest::newRow("remap") << std::string("A") << std::string("0") << std::string("5")
                           << std::string("5");
    // 5119 single-byte characters must come back whole, with the field's last byte still zero.
    const std::string full(5119, 'x');
    QTest::newRow("value of full width") << std::string("B") << std::string("6") << full << full;
    // The already escaped &amp; must come back as those five characters, not unescaped, and the
    // raw quotes, brackets and ampersands exactly as written.
    const std::string markup = "say \"hi\" <b>&amp;</b> 'it' > 2 < 3 & done";
    QTest::newRow("quotes and brackets")
        << std::string("Caption \"<&>\" 'q'") << std::string("6") << markup << markup;
    // Two-, three- and four-byte UTF-8 characters in both the name and the value.
    QTest::newRow("non-ASCII") << std::string("Ä€漢字") << std::string("6")
                               << std::string("Grüße – 你好 – 🎹") << std::string("Grüße – 你好 – 🎹");
    // Leading and trailing spaces, a tab and both kinds of line ending must survive unchanged.
    QTest::newRow("line breaks and tabs")
        << std::string("Tab") << std::string("6") << std::string(" line1\n\tline2\r\nend  ")
        << std::string(" line1\n\tline2\r\nend  ");
    // These two bytes are not valid UTF-8; the test expects exactly them back as the name.
    QTest::newRow("Latin-1 name") << std::string("\xa7\xe9") << std::string("0")
                                  << std::string("7") << std::string("7");
    // 2600 two-byte characters do not fit: the value is cut on a character
    // boundary below the field width.
    std::string longUtf8;
    // 2600 two-byte characters make 5200 bytes. The row above shows that 5119 bytes fit, but a cut
    // there would split the 2560th character, so 5118 bytes (2559 whole characters) are expected.
    for (int i = 0; i < 2600; ++i)
        longUtf8 += "é";
    QTest::newRow("too long, cut on a character")
        << std::string("C") << std::string("6") << longUtf8 << longUtf8.substr(0, 5118);
    // An empty name must be stored and read back as empty.
    QTest::newRow("empty name") << std::string() << std::string("1") << std::string("3")
                                << std::string("3");
}

void tst_XmlStoreRecords::keyRoundTrip()
{
    QFETCH(std::string, name);
    QFETCH(std::string, type);
    QFETCH(std::string, value);
    QFETCH(std::string, expectedValue);
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");

    // Profile 1, key 30, count 1 and mode 2 are fixed; only name, type and value vary per row.
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "30", name.c_str(), type.c_str(),
                                                      "1", "2", value.c_str()));
    CVelkanXML_Init(); // read from disk, not from the cache
    keyOperateInfo k;
    // The 0x5A fill and the "-1" key index must all be replaced: the checks below expect each
    // field's text followed only by zeros.
    std::memset(&k, 0x5A, sizeof k);
    setField(k.keyIndex, "-1");
    QVERIFY(CVelkanXML_SelectProFileKeyOperateInfo(p, "1", "30", &k));
    QCOMPARE(field(k.keyIndex), std::string("30"));
    QCOMPARE(field(k.keyName), name);
    QCOMPARE(field(k.type), type);
    QCOMPARE(field(k.count), std::string("1"));
    QCOMPARE(field(k.mode), std::string("2"));
    // Lengths first, so a cut in the wrong place reports the two sizes.
    QCOMPARE(field(k.value).size(), expectedValue.size());
    QCOMPARE(field(k.value), expectedValue);
    // Every field is terminated and zero after its text.
    QCOMPARE(k.value[sizeof k.value - 1], '\0');
    for (size_t i = expectedValue.size(); i < sizeof k.value; ++i)
        QCOMPARE(k.value[i], '\0');
}

void tst_XmlStoreRecords::oneEntryPerKey()
{
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    // Delete then add, with the name once in UTF-8 and once in Latin-1.
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "51", "Ä", "0", "1", "1", "4"));
    QVERIFY(CVelkanXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "51", "\xc4"));
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "51", "Ä", "2", "1", "1", "2,4"));
    // Add alone also replaces; the name plays no part (empty here).
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "51", "", "0", "1", "1", "9"));
    // The key code is a number: "051" is key 51.
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "051", "x", "0", "1", "1", "10"));
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "52", "y", "0", "1", "1", "11"));

    std::vector<std::string> keys;
    QVERIFY(CVelkanXML_ProFileKeyInfoSelectAll(p, "1", &keys));
    // Five writes hit key 51, one of them as "051", and one hits 52, yet exactly two keys remain,
    // listed as "51" and "52".
    QCOMPARE(keys, (std::vector<std::string>{"51", "52"}));
    keyOperateInfo k;
    std::memset(&k, 0, sizeof k);
    QVERIFY(CVelkanXML_SelectProFileKeyOperateInfo(p, "1", "51", &k));
    // 10 comes from the "051" write, so the last write replaced every earlier entry of key 51.
    QCOMPARE(field(k.value), std::string("10"));

    // Deleting an absent key changes nothing and says so.
    QVERIFY(!CVelkanXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "99", "z"));
    // Matching is by key code alone: an unrelated name still deletes key 51.
    QVERIFY(CVelkanXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "51", "whatever"));
    keys.clear();
    QVERIFY(CVelkanXML_ProFileKeyInfoSelectAll(p, "1", &keys));
    QCOMPARE(keys, (std::vector<std::string>{"52"}));
}

void tst_XmlStoreRecords::keyCountsAndList()
{
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(p, "2", "Profile2", 0));
    // These return values are left unchecked; the counts below show whether each write landed.
    CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "1", "1", "1", "3");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "5", "B", "1", "2", "1", "3");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "6", "C", "1", "1", "1", "4");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "7", "D", "0", "1", "1", "3");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "2", "4", "A", "1", "1", "1", "3");
    // Profile 1 holds value 3 on keys 4, 5 and 7, yet 2 is expected, so the "1" argument filters
    // one of them out.
    QCOMPARE(CVelkanXML_GetProFileValueNum(p, "1", "1", "3"), 2);
    QCOMPARE(CVelkanXML_GetProFileValueNum(p, "1", "1", "4"), 1);
    QCOMPARE(CVelkanXML_GetProFileValueNum(p, "1", "1", "8"), 0);
    // Counts are per profile: profile 2's single key 4 gives 1.
    QCOMPARE(CVelkanXML_GetProFileValueNum(p, "2", "1", "3"), 1);
    // A missing profile gives -1, unlike the 0 for a value that no entry has.
    QCOMPARE(CVelkanXML_GetProFileValueNum(p, "9", "1", "3"), -1);
    std::vector<std::string> keys;
    QVERIFY(CVelkanXML_ProFileKeyInfoSelectAll(p, "2", &keys));
    QCOMPARE(keys, (std::vector<std::string>{"4"}));
    // Profile 3 was never created.
    QVERIFY(!CVelkanXML_ProFileKeyInfoSelectAll(p, "3", &keys));
}

// --- the untouched-record rule -----------------------------------------------------

void tst_XmlStoreRecords::untouchedRecord_data()
{
    // 0 reads a file never written, 1 an absent profile, 2 an absent key and zone in profile 1,
    // and 3 a key code with a letter in it.
    QTest::addColumn<int>("where");
    QTest::newRow("missing file") << 0;
    QTest::newRow("missing profile") << 1;
    QTest::newRow("missing entry") << 2;
    QTest::newRow("key code not a number") << 3;
}

void tst_XmlStoreRecords::untouchedRecord()
{
    QFETCH(int, where);
    const QByteArray existing = makeProfileFile(*m_dir, "appProfile_Default.xml");
    // Profile 1 gets one record of each kind, so rows 2 and 3 miss only on the key or zone they
    // ask for.
    CVelkanXML_AddProFileMacroWithKeyInfoItem(existing, "1", "4", "A", "0", "1", "1", "5");
    CVelkanXML_AddProFileLightInfoItem(existing, "1", colorInfoData{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    CVelkanXML_AddProFileFunctionInfo(existing, "1", "1", "1", "1", "1");
    CVelkanXML_SetProFileIntoSleepTimeInfo(existing, "1", 5, 6);
    // Row 0 swaps in a name that is never written in the folder.
    const QByteArray p = where == 0 ? path("nothing.xml") : existing;
    const char *profile = where == 1 ? "7" : "1";
    // Row 3 asks for "A4" and row 2 for "99"; the other rows ask for key 4, which exists in
    // profile 1.
    const char *key = where == 3 ? "A4" : (where == 2 ? "99" : "4");
    const int zone = where >= 2 ? 1 : 0; // profile 1 has no side light

    keyOperateInfo k, k0;
    // Filled before the pre-set fields, so the copy k0 holds both the pattern and the "-1" texts
    // the read must keep.
    std::memset(&k, 0xA5, sizeof k);
    setField(k.keyIndex, "-1");
    setField(k.type, "-1");
    k0 = k;
    QVERIFY(!CVelkanXML_SelectProFileKeyOperateInfo(p, profile, key, &k));
    QVERIFY(std::memcmp(&k, &k0, sizeof k) == 0);

    colorInfoData c, c0;
    std::memset(&c, 0x3C, sizeof c);
    c0 = c;
    // Only zone 0 with mode 2 was written; rows 2 and 3 ask for zone 1.
    QVERIFY(!CVelkanXML_SelectProfileColorDataInfo(p, profile, zone, 2, &c));
    QVERIFY(std::memcmp(&c, &c0, sizeof c) == 0);

    if (where >= 2)
        return; // the next records exist for profile 1
    profileNodeInfo n, n0;
    std::memset(&n, 0x11, sizeof n);
    n0 = n;
    QVERIFY(!CVelkanXML_SelectProfileNodeInfo(p, profile, &n));
    QVERIFY(std::memcmp(&n, &n0, sizeof n) == 0);

    profileFunctionInfo f, f0;
    // Zeroed and then set to "0" as a caller's defaults; the failing read must leave all of it.
    std::memset(&f, 0, sizeof f);
    setField(f.disableAltTab, "0");
    setField(f.disableAltF4, "0");
    setField(f.disableShiftTab, "0");
    setField(f.disableWinKey, "0");
    f0 = f;
    QVERIFY(!CVelkanXML_GetProFileFunctionInfo(p, profile, &f));
    QVERIFY(std::memcmp(&f, &f0, sizeof f) == 0);

    // The values set before the call must remain after a failed read.
    sleepTimeInfo s{600, 30};
    QVERIFY(!CVelkanXML_GetProFileIntoSleepTimeInfo(p, profile, &s));
    QCOMPARE(s.lightSleepTime, 600);
    QCOMPARE(s.keyboardSleepTime, 30);

    // A missing file or profile gives -1 for the light mode in use.
    QCOMPARE(CVelkanXML_SelectProFileMouseLightTypeUsingIndex(p, profile, 0), -1);
    // The list already holds one event; a failed read must neither clear it nor append to it, so
    // its size stays 1.
    std::list<macroEventInfo> events{macroEvent("9", "9", "key", "9", "9", "down")};
    QVERIFY(!CVelkanXML_ProFileMacroWithKeyInfoSelectAll(p, profile, "3", "", &events));
    QCOMPARE(events.size(), size_t(1));
}

// --- profiles -----------------------------------------------------------------------

void tst_XmlStoreRecords::profiles()
{
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    // Created as 5 and then 2 after profile 1, to show that the listing keeps file order rather
    // than sorting.
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(p, "5", "Profile5", 0));
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(p, "2", "Ünïcode <\"&\">", 0));
    // Index 2 is already used, so this create is refused.
    QVERIFY(!CVelkanXML_CreateProFileXmlParentNode(p, "2", "again", 0));
    // A non-numeric index is refused.
    QVERIFY(!CVelkanXML_CreateProFileXmlParentNode(p, "two", "bad number", 0));
    VelkanXmlNodeList list;
    QVERIFY(CVelkanXML_SelectProFileAllNodes(p, &list));
    // The expected list shows that the prepared file already holds profile 1, named Profile1.
    const VelkanXmlNodeList expected{{"1", "Profile1"}, {"5", "Profile5"}, {"2", "Ünïcode <\"&\">"}};
    QCOMPARE(list, expected); // file order
    QVERIFY(CVelkanXML_IsExistenceSelectProfileNode(p, "5"));
    QVERIFY(!CVelkanXML_IsExistenceSelectProfileNode(p, "3"));

    QVERIFY(CVelkanXML_ModifyProfileNodeInfo(p, "5", "Gaming"));
    profileNodeInfo n;
    std::memset(&n, 0, sizeof n);
    QVERIFY(CVelkanXML_SelectProfileNodeInfo(p, "5", &n));
    QCOMPARE(field(n.index), std::string("5"));
    QCOMPARE(field(n.name), std::string("Gaming"));

    // A name longer than the record keeps a whole character at the end.
    std::string longName;
    // 300 three-byte characters make 900 bytes; the expected 639 bytes are 213 whole characters,
    // so no character is split.
    for (int i = 0; i < 300; ++i)
        longName += "漢"; // 3 bytes each
    QVERIFY(CVelkanXML_ModifyProfileNodeInfo(p, "5", longName.c_str()));
    QVERIFY(CVelkanXML_SelectProfileNodeInfo(p, "5", &n));
    QCOMPARE(field(n.name), longName.substr(0, 639 / 3 * 3));

    // Restore: delete then create keeps the number and loses the contents.
    CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "5", "4", "A", "0", "1", "1", "5");
    QVERIFY(CVelkanXML_DeleteProFileSelectedNode(p, "5"));
    // A second delete of the same profile must fail.
    QVERIFY(!CVelkanXML_DeleteProFileSelectedNode(p, "5"));
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(p, "5", "Gaming", 0));
    std::vector<std::string> keys;
    // Key 4, written before the delete, is gone from the recreated profile.
    QVERIFY(CVelkanXML_ProFileKeyInfoSelectAll(p, "5", &keys));
    QVERIFY(keys.empty());
}

void tst_XmlStoreRecords::currentProfile()
{
    const QByteArray p = path("appProfile_FN.xml");
    // -1 covers both a missing file and a file with no profiles.
    QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(p), -1); // no file
    QVERIFY(CVelkanXML_CreateXMLFile(p));
    QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(p), -1); // no profile
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(p, "3", "ProfileFN3", 0));
    QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(p), 3); // first listed
    QVERIFY(CVelkanXML_ModifyXMLFileProfileIndex(p, 7));    // not checked against the list
    QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(p), 7);
    // After a reset the 7 is still returned, so the choice is written to the file.
    CVelkanXML_Init();
    QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(p), 7);
    QVERIFY(!CVelkanXML_ModifyXMLFileProfileIndex(path("missing.xml"), 1));
    // The failed modify must not create the file either.
    QVERIFY(!QFile::exists(path("missing.xml")));
}

// --- lights -----------------------------------------------------------------------

void tst_XmlStoreRecords::lightRoundTrip_data()
{
    // Zones 0 to 2 with modes 1, 2 and 100; extValue and its negation fill the last two fields, so
    // 2147483647 also stores -2147483647.
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("extValue");
    QTest::newRow("keyboard wave") << 0 << 2 << 0;
    QTest::newRow("side static") << 1 << 1 << 7;
    QTest::newRow("zone 2") << 2 << 2 << -5;
    QTest::newRow("musical rhythm") << 0 << 100 << 2147483647;
}

void tst_XmlStoreRecords::lightRoundTrip()
{
    QFETCH(int, zone);
    QFETCH(int, mode);
    QFETCH(int, extValue);
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    // The record is built positionally: zone and mode first, extValue and its negation last, with
    // fixed values between.
    const colorInfoData in{zone, mode, 4, 2, 1, 2, 3, 250, 251, 252, 7, 0, extValue, -extValue};
    // Presence is keyed by zone and mode: false before the add, true after it, and false for mode
    // + 1.
    QVERIFY(!CVelkanXML_IsProFileAlreadyHaveLightInfo(p, "1", zone, mode));
    QVERIFY(CVelkanXML_AddProFileLightInfoItem(p, "1", in));
    QVERIFY(CVelkanXML_IsProFileAlreadyHaveLightInfo(p, "1", zone, mode));
    QVERIFY(!CVelkanXML_IsProFileAlreadyHaveLightInfo(p, "1", zone, mode + 1));
    CVelkanXML_Init();
    colorInfoData out;
    // Zeroed, so the memcmp fails if the read leaves any field out.
    std::memset(&out, 0, sizeof out);
    QVERIFY(CVelkanXML_SelectProfileColorDataInfo(p, "1", zone, mode, &out));
    QVERIFY(std::memcmp(&in, &out, sizeof in) == 0);

    colorInfoData changed = in;
    changed.brightness = 1;
    changed.colorR1 = 0;
    // Only brightness and colorR1 change, and the whole record must read back as changed.
    QVERIFY(CVelkanXML_ModifyProFileLightInfoItem(p, "1", zone, mode, changed));
    QVERIFY(CVelkanXML_SelectProfileColorDataInfo(p, "1", zone, mode, &out));
    QVERIFY(std::memcmp(&changed, &out, sizeof in) == 0);
    // Modify never adds.
    QVERIFY(!CVelkanXML_ModifyProFileLightInfoItem(p, "1", zone, mode + 1, changed));
    QVERIFY(!CVelkanXML_IsProFileAlreadyHaveLightInfo(p, "1", zone, mode + 1));
}

void tst_XmlStoreRecords::lightModeInUse()
{
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    // -1 before the profile has any light record.
    QCOMPARE(CVelkanXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0), -1);
    for (int z = 0; z < 3; ++z)
        CVelkanXML_AddProFileLightInfoItem(p, "1", colorInfoData{z, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    // Without a mark the zone's first record gives the mode.
    QCOMPARE(CVelkanXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 1), 2);
    // Marks zone 0 with 10 and zone 1 with 5; the reads below return these values although no
    // records with those modes exist.
    QVERIFY(CVelkanXML_ModifyProFileMouseLightUsingIndex(p, "1", 0, 10));
    QVERIFY(CVelkanXML_ModifyProFileMouseLightUsingIndex(p, "1", 1, 5));
    QCOMPARE(CVelkanXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0), 10);
    QCOMPARE(CVelkanXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 1), 5);
    // Both statuses read 0 when never set; the synchronise status reads -1 for profile 4, which
    // does not exist.
    QCOMPARE(CVelkanXML_SelectProFileLightTypeRuningStatus(p, "1"), 0);
    QCOMPARE(CVelkanXML_SelectProFileLightSynchronizeStatus(p, "1"), 0);
    QVERIFY(CVelkanXML_ModifyProFileLightSynchronizeStatus(p, "1", 1));
    QCOMPARE(CVelkanXML_SelectProFileLightSynchronizeStatus(p, "1"), 1);
    QCOMPARE(CVelkanXML_SelectProFileLightSynchronizeStatus(p, "4"), -1);
}

void tst_XmlStoreRecords::winLockAndSleep()
{
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    // The four flags in the order the read-back checks them: Alt+Tab 1, Alt+F4 0, Shift+Tab 1, Win
    // key 0.
    QVERIFY(CVelkanXML_AddProFileFunctionInfo(p, "1", "1", "0", "1", "0"));
    // A light sleep time of 0 must be stored and come back as 0, not be replaced by the 600 set
    // before the read.
    QVERIFY(CVelkanXML_SetProFileIntoSleepTimeInfo(p, "1", 0, 5));
    CVelkanXML_Init();
    profileFunctionInfo f;
    // The 0x77 fill means each flag must be overwritten with its own text.
    std::memset(&f, 0x77, sizeof f);
    QVERIFY(CVelkanXML_GetProFileFunctionInfo(p, "1", &f));
    QCOMPARE(field(f.disableAltTab), std::string("1"));
    QCOMPARE(field(f.disableAltF4), std::string("0"));
    QCOMPARE(field(f.disableShiftTab), std::string("1"));
    QCOMPARE(field(f.disableWinKey), std::string("0"));
    sleepTimeInfo s{600, 30};
    QVERIFY(CVelkanXML_GetProFileIntoSleepTimeInfo(p, "1", &s));
    QCOMPARE(s.lightSleepTime, 0);
    QCOMPARE(s.keyboardSleepTime, 5);
    // Profile 2 is absent from this file.
    QVERIFY(!CVelkanXML_AddProFileFunctionInfo(p, "2", "1", "1", "1", "1"));
}

// --- custom lights ------------------------------------------------------------------

void tst_XmlStoreRecords::customLights()
{
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    // Three sets: 0 and 1 in use on flags 0 and 1, and set 2 unused with flag -1.
    QVERIFY(CVelkanXML_AddProFileCustomLightNode(p, "1", "0", "Alphabets", "Using", 0));
    QVERIFY(CVelkanXML_AddProFileCustomLightNode(p, "1", "1", "WASD+Arrows", "Using", 1));
    QVERIFY(CVelkanXML_AddProFileCustomLightNode(p, "1", "2", "Custom 3", "UnUsing", -1));
    // Set index 2 already exists.
    QVERIFY(!CVelkanXML_AddProFileCustomLightNode(p, "1", "2", "dup", "UnUsing", -1));

    customLightDataInfo a;
    std::memset(&a, 0, sizeof a);
    setField(a.keyCode, "26");
    setField(a.codeName, "W");
    a.indexX = 2;
    a.indexY = 2;
    a.colorR = 255;
    a.transparentNum = 128;
    // b starts as a copy of a, then differs in key code, caption, position and blue.
    customLightDataInfo b = a;
    setField(b.keyCode, "4");
    setField(b.codeName, "\xa7"); // Latin-1 caption
    b.indexX = 3;
    b.indexY = 1;
    b.colorB = 9;
    QVERIFY(CVelkanXML_AddProFileCustomLightDataInfo(p, "1", "1", a));
    QVERIFY(CVelkanXML_AddProFileCustomLightDataInfo(p, "1", "1", b));
    // No set 9 exists in profile 1.
    QVERIFY(!CVelkanXML_AddProFileCustomLightDataInfo(p, "1", "9", a));

    CVelkanXML_Init();
    std::list<customLightDataInfo> items;
    QVERIFY(CVelkanXML_ProFileCustomLightInfoSelectAll(p, "1", "1", &items));
    QCOMPARE(items.size(), size_t(2));
    // Items come back in the order written, with every field equal byte for byte.
    QVERIFY(std::memcmp(&items.front(), &a, sizeof a) == 0);
    QVERIFY(std::memcmp(&items.back(), &b, sizeof b) == 0);

    // A whole list in one write: appended after what the set holds, in order;
    // a missing set takes none of it; an empty list changes nothing.
    QVERIFY(CVelkanXML_AddProFileCustomLightDataList(p, "1", "0", {b, a, b}));
    QVERIFY(!CVelkanXML_AddProFileCustomLightDataList(p, "1", "9", {a}));
    QVERIFY(CVelkanXML_AddProFileCustomLightDataList(p, "1", "2", {}));
    CVelkanXML_Init();
    // Expected contents: set 0 from the list write, set 1 still a then b from the single writes,
    // and set 2 empty.
    for (const auto &want : {std::make_pair("0", std::vector<customLightDataInfo>{b, a, b}),
                             std::make_pair("1", std::vector<customLightDataInfo>{a, b}),
                             std::make_pair("2", std::vector<customLightDataInfo>{})}) {
        std::list<customLightDataInfo> got;
        QVERIFY(CVelkanXML_ProFileCustomLightInfoSelectAll(p, "1", want.first, &got));
        QCOMPARE(got.size(), want.second.size());
        size_t n = 0;
        for (const customLightDataInfo &g : got)
            QVERIFY2(std::memcmp(&g, &want.second[n++], sizeof g) == 0, want.first);
    }
    std::list<customLightDataInfo> none;
    QVERIFY(!CVelkanXML_ProFileCustomLightInfoSelectAll(p, "1", "9", &none));
    // The refused read leaves the list empty.
    QVERIFY(none.empty());

    QVERIFY(CVelkanXML_ModifyProFileCustomLightNodeName(p, "1", "2", "Mine «2»"));
    QVERIFY(CVelkanXML_ModifyProFileCustomLightNodeUsingStatus(p, "1", "1", "UnUsing", -1));
    QVERIFY(CVelkanXML_ModifyProFileCustomLightNodeUsingStatus(p, "1", "2", "Using", 1));
    std::list<customLightNodeInfo> sets;
    QVERIFY(CVelkanXML_SelectProFileCustomLightAllNodes(p, "1", &sets));
    // The sets come back in index order 0, 1, 2 with the changed names and flags.
    QCOMPARE(sets.size(), size_t(3));
    auto it = sets.begin();
    QCOMPARE(field(it->index), std::string("0"));
    QCOMPARE(field(it->isUsing), std::string("Using"));
    QCOMPARE(it->usingFlagIndex, 0);
    ++it;
    QCOMPARE(field(it->name), std::string("WASD+Arrows"));
    QCOMPARE(field(it->isUsing), std::string("UnUsing"));
    QCOMPARE(it->usingFlagIndex, -1);
    ++it;
    QCOMPARE(field(it->name), std::string("Mine «2»"));
    QCOMPARE(it->usingFlagIndex, 1);

    // A set taking a slot from another: both in one write, or neither.
    const auto usingOf = [&](const char *index) {
        std::list<customLightNodeInfo> all;
        CVelkanXML_SelectProFileCustomLightAllNodes(p, "1", &all);
        for (const customLightNodeInfo &n : all)
            if (field(n.index) == index)
                return field(n.isUsing) + "/" + std::to_string(n.usingFlagIndex);
        return std::string("missing");
    };
    // Each refused pair names the absent set 9 on one side, or the same set twice; after each
    // attempt, sets 2 and 1 keep their states.
    for (const auto &refused : {std::make_pair("2", "9"), std::make_pair("9", "1"), std::make_pair("2", "2")}) {
        QVERIFY(!CVelkanXML_MoveProFileCustomLightSlot(p, "1", refused.first, refused.second, 1));
        QCOMPARE(usingOf("2"), std::string("Using/1"));
        QCOMPARE(usingOf("1"), std::string("UnUsing/-1"));
    }
    QVERIFY(!CVelkanXML_MoveProFileCustomLightSlot(p, "7", "2", "1", 1));
    // Set 1 takes flag 1 from set 2: after a reset, set 2 reads UnUsing/-1 and set 1 reads
    // Using/1.
    QVERIFY(CVelkanXML_MoveProFileCustomLightSlot(p, "1", "2", "1", 1));
    CVelkanXML_Init();
    QCOMPARE(usingOf("2"), std::string("UnUsing/-1"));
    QCOMPARE(usingOf("1"), std::string("Using/1"));
    // Set 0, not named in the move, keeps Using/0.
    QCOMPARE(usingOf("0"), std::string("Using/0"));

    // Clearing empties the items but keeps the set, so the read still succeeds.
    QVERIFY(CVelkanXML_ClearProFileCustomLightNode(p, "1", "1"));
    items.clear();
    QVERIFY(CVelkanXML_ProFileCustomLightInfoSelectAll(p, "1", "1", &items));
    QVERIFY(items.empty());
    QVERIFY(!CVelkanXML_ClearProFileCustomLightNode(p, "1", "7"));
}

void tst_XmlStoreRecords::customLightDefaultsFile()
{
    const QByteArray p = path("customLightDefaultConfig.xml");
    // A hand-written file: set 0 with two items, set 1 with one, and set 2 with none.
    QVERIFY(writeAll(p, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<customLight>\n"
                        " <customLed index=\"0\" name=\"a\" isUsing=\"Using\" usingFlagIndex=\"0\">\n"
                        "  <item keyCode=\"20\" codeName=\"Q\" indexX=\"2\" indexY=\"1\" colorR=\"0\" colorG=\"0\" colorB=\"255\" transparentNum=\"128\"/>\n"
                        "  <item keyCode=\"26\" codeName=\"W\" indexX=\"2\" indexY=\"2\" colorR=\"0\" colorG=\"0\" colorB=\"255\" transparentNum=\"128\"/>\n"
                        " </customLed>\n"
                        " <customLed index=\"1\" name=\"b\" isUsing=\"Using\" usingFlagIndex=\"1\">\n"
                        "  <item keyCode=\"82\" codeName=\"Up\" indexX=\"9\" indexY=\"0\" colorR=\"255\" colorG=\"0\" colorB=\"0\" transparentNum=\"128\"/>\n"
                        " </customLed>\n"
                        " <customLed index=\"2\" name=\"c\" isUsing=\"UnUsing\" usingFlagIndex=\"-1\"/>\n"
                        "</customLight>\n"));
    std::list<customLightDataInfo> items;
    QVERIFY(CVelkanXML_XmlCustomLightInfoSelectAll(p, "0", &items));
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(field(items.back().keyCode), std::string("26"));
    QCOMPARE(field(items.back().codeName), std::string("W"));
    QCOMPARE(items.back().indexY, 2);
    QCOMPARE(items.back().colorB, 255);
    // Set 1 holds a row outside the grid: refused, the list stays as it was.
    QVERIFY(!CVelkanXML_XmlCustomLightInfoSelectAll(p, "1", &items));
    QCOMPARE(items.size(), size_t(2));
    items.clear();
    // Set 2 has no item elements, which gives success with an empty list.
    QVERIFY(CVelkanXML_XmlCustomLightInfoSelectAll(p, "2", &items));
    QVERIFY(items.empty());
    // An absent set and an absent file are both refused.
    QVERIFY(!CVelkanXML_XmlCustomLightInfoSelectAll(p, "3", &items));
    QVERIFY(!CVelkanXML_XmlCustomLightInfoSelectAll(path("none.xml"), "0", &items));
}

// --- trigger data -------------------------------------------------------------------

void tst_XmlStoreRecords::triggerData()
{
    const QByteArray p = path("MagneticAxisTriggerData.xml");
    QVERIFY(CVelkanXML_CreateXMLFile(p));
    // Nodes for profiles 1 to 10, each named TriggerData plus its number.
    for (int n = 1; n <= 10; ++n) {
        const QByteArray num = QByteArray::number(n);
        QVERIFY(CVelkanXML_AxisTriggerData_CreateXmlParentNode(p, num, "TriggerData" + num));
    }
    // Profile 3 already has its node.
    QVERIFY(!CVelkanXML_AxisTriggerData_CreateXmlParentNode(p, "3", "TriggerData3"));
    // Two defaults for key codes 4 and 5; the key code is the first field, as the read-back below
    // shows.
    std::list<axisTriggerDataInfo> defaults{{4, 3, 1, 0, 20, 20, 1, 1}, {5, 4, 2, 0, 20, 20, 1, 1}};
    QVERIFY(CVelkanXML_AxisTriggerData_AddDataInfoItem(p, defaults, "2"));
    // The stored {5, 4, 2, …} entry is overwritten in place with the new values.
    QVERIFY(CVelkanXML_AxisTriggerData_ModifyNode(p, "2", axisTriggerDataInfo{5, 4, 2, 13, 8, 9, 2, 3}));
    // No stored entry has key code 6, and the expected list shows this one appended last.
    QVERIFY(CVelkanXML_AxisTriggerData_ModifyNode(p, "2", axisTriggerDataInfo{6, 4, 3, 1, 1, 1, 1, 1}));
    // A profile beyond ten gets its node on the first write.
    QVERIFY(CVelkanXML_AxisTriggerData_AddDataInfoItem(p, defaults, "11"));

    CVelkanXML_Init();
    std::list<axisTriggerDataInfo> out;
    QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(p, "2", &out));
    const std::vector<axisTriggerDataInfo> expected{
        {4, 3, 1, 0, 20, 20, 1, 1}, {5, 4, 2, 13, 8, 9, 2, 3}, {6, 4, 3, 1, 1, 1, 1, 1}};
    QCOMPARE(out.size(), expected.size());
    size_t i = 0;
    for (const auto &a : out)
        QVERIFY(std::memcmp(&a, &expected[i++], sizeof a) == 0);
    out.clear();
    QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(p, "11", &out));
    // Profile 11 got the two default entries.
    QCOMPARE(out.size(), size_t(2));

    // Clean then add replaces the whole profile (the reset path).
    QVERIFY(CVelkanXML_AxisTriggerData_CleanNode(p, "2"));
    QVERIFY(CVelkanXML_AxisTriggerData_AddDataInfoItem(p, {{9, 0, 0, 12, 1, 2, 3, 4}}, "2"));
    out.clear();
    QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(p, "2", &out));
    QCOMPARE(out.size(), size_t(1));
    QCOMPARE(out.front().keyCode, 9);
    out.clear();
    // Profile 1 has a node but no entries, which gives success with an empty list.
    QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(p, "1", &out));
    QVERIFY(out.empty());
    // Profile 12 was never written, so both the read and the clean are refused.
    QVERIFY(!CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(p, "12", &out));
    QVERIFY(!CVelkanXML_AxisTriggerData_CleanNode(p, "12"));
}

// --- macros -------------------------------------------------------------------------

void tst_XmlStoreRecords::macroEventsReplace()
{
    const QByteArray p = path("appMacro.xml");
    QVERIFY(CVelkanXML_CreateXMLFile(p));
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "1", "one"));
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "2", "two"));
    const std::list<macroEventInfo> old{macroEvent("1", "0", "key", "4", "A", "down"),
                                        macroEvent("1", "9", "key", "4", "A", "up")};
    const std::list<macroEventInfo> other{macroEvent("5", "3", "mouse", "513", "Left Click", "down")};
    QVERIFY(CVelkanXML_AddKeyOrMouseEventItem(p, old, "1"));
    QVERIFY(CVelkanXML_AddKeyOrMouseEventItem(p, other, "2"));
    // The new list repeats macro 1's old events in the middle, so a plain append would leave six
    // events instead of four.
    const std::list<macroEventInfo> fresh{macroEvent("3", "0", "key", "5", "B", "down"),
                                          macroEvent("1", "0", "key", "4", "A", "down"),
                                          macroEvent("1", "9", "key", "4", "A", "up"),
                                          macroEvent("3", "7", "key", "5", "B", "up")};
    QVERIFY(CVelkanXML_ReplaceMacroEvents(p, "1", fresh));
    CVelkanXML_Init(); // read back from the file, not the cache
    std::list<macroEventInfo> out;
    QVERIFY(CVelkanXML_SelectAllKeyOrMouseEvent(p, "1", &out));
    QCOMPARE(out.size(), fresh.size());
    QVERIFY(std::equal(out.begin(), out.end(), fresh.begin(), sameEvent));
    // Name, index and the other macro are untouched.
    VelkanXmlNodeList list;
    QVERIFY(CVelkanXML_SelectMacroAllNodes(p, &list));
    const VelkanXmlNodeList expected{{"1", "one"}, {"2", "two"}};
    QCOMPARE(list, expected);
    out.clear();
    QVERIFY(CVelkanXML_SelectAllKeyOrMouseEvent(p, "2", &out));
    QCOMPARE(out.size(), size_t(1));
    QVERIFY(sameEvent(out.front(), other.front()));
    // An empty list empties the macro and keeps it.
    QVERIFY(CVelkanXML_ReplaceMacroEvents(p, "1", {}));
    out.clear();
    QVERIFY(CVelkanXML_SelectAllKeyOrMouseEvent(p, "1", &out));
    QVERIFY(out.empty());
    // A missing macro is refused and nothing is created.
    QVERIFY(!CVelkanXML_ReplaceMacroEvents(p, "7", fresh));
    // Reading macro 7 still fails, so the refused replace created no node.
    QVERIFY(!CVelkanXML_SelectAllKeyOrMouseEvent(p, "7", &out));
}

void tst_XmlStoreRecords::macroList()
{
    const QByteArray p = path("appMacro.xml");
    QVERIFY(CVelkanXML_CreateXMLFile(p));
    VelkanXmlNodeList list;
    // A file with no macros lists successfully as empty.
    QVERIFY(CVelkanXML_SelectMacroAllNodes(p, &list));
    QVERIFY(list.empty());
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "10", "ten"));
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "2", "two"));
    // A name with markup and a non-ASCII letter must round trip.
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "9", "nine <ü>"));
    // Number 9 already exists.
    QVERIFY(!CVelkanXML_CreateMacroXmlParentNode(p, "9", "again"));
    QVERIFY(CVelkanXML_ModifyMacroNodeName(p, "2", "Zwei"));
    QVERIFY(!CVelkanXML_ModifyMacroNodeName(p, "3", "none"));
    CVelkanXML_Init();
    // list is still empty from the first read, so the comparison sees only this read.
    QVERIFY(CVelkanXML_SelectMacroAllNodes(p, &list));
    const VelkanXmlNodeList expected{{"2", "Zwei"}, {"9", "nine <ü>"}, {"10", "ten"}};
    QCOMPARE(list, expected); // ascending by number, not by text
    QVERIFY(CVelkanXML_DeleteMacroNode(p, "9"));
    // The second delete of 9 fails.
    QVERIFY(!CVelkanXML_DeleteMacroNode(p, "9"));
    list.clear();
    QVERIFY(CVelkanXML_SelectMacroAllNodes(p, &list));
    QCOMPARE(list.size(), size_t(2));
}

void tst_XmlStoreRecords::macroEventsAppendAndUpdate()
{
    const QByteArray p = path("appMacro.xml");
    QVERIFY(CVelkanXML_CreateXMLFile(p));
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "1", "m"));
    const std::list<macroEventInfo> first{macroEvent("1", "0", "key", "4", "A", "down"),
                                          macroEvent("1", "35", "key", "4", "A", "up")};
    const std::list<macroEventInfo> second{macroEvent("2", "10", "mouse", "513", "Left Click", "down"),
                                           macroEvent("2", "65535", "mouse", "514", "Left Click", "up")};
    QVERIFY(CVelkanXML_AddKeyOrMouseEventItem(p, first, "1"));
    QVERIFY(CVelkanXML_AddKeyOrMouseEventItem(p, second, "1")); // appended after
    // Macro 5 was never created.
    QVERIFY(!CVelkanXML_AddKeyOrMouseEventItem(p, second, "5"));
    CVelkanXML_Init();
    std::list<macroEventInfo> out;
    QVERIFY(CVelkanXML_SelectAllKeyOrMouseEvent(p, "1", &out));
    std::list<macroEventInfo> all = first;
    all.insert(all.end(), second.begin(), second.end());
    QCOMPARE(out.size(), all.size());
    QVERIFY(std::equal(out.begin(), out.end(), all.begin(), sameEvent));

    // Update by mark and direction: only that event changes.
    const macroEventInfo upd = macroEvent("1", "77", "key", "5", "B", "up");
    // Macro 1, mark 1, direction 1: the test expects mark 1's up event, second in the list, to
    // become upd, key and all.
    QVERIFY(CVelkanXML_UpdateEventItem(p, "1", "1", 1, upd));
    // No event has mark 3.
    QVERIFY(!CVelkanXML_UpdateEventItem(p, "1", "3", 0, upd));
    out.clear();
    QVERIFY(CVelkanXML_SelectAllKeyOrMouseEvent(p, "1", &out));
    auto it = out.begin();
    QVERIFY(sameEvent(*it++, first.front()));
    QVERIFY(sameEvent(*it++, upd));
    // The third event, mark 2's down, is unchanged.
    QCOMPARE(field(it->operateExplain), std::string("down"));
    // Deleting and re-creating the macro empties it and keeps its name.
    QVERIFY(CVelkanXML_DeleteMacroNode(p, "1"));
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "1", "m"));
    out.clear();
    QVERIFY(CVelkanXML_SelectAllKeyOrMouseEvent(p, "1", &out));
    QVERIFY(out.empty());
}

void tst_XmlStoreRecords::macroEventMove_data()
{
    QTest::addColumn<QString>("mark");
    // up 1 moves the chosen event one place toward the front and 0 toward the end; direction 0
    // picks the mark's down event and 1 its up event, as the rows' results show.
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("order"); // marks and directions afterwards

    // Stored order: 1d 2d 2u 1u
    QTest::newRow("down moves over another pair") << "2" << 1 << 0 << true << "2d 1d 2u 1u";
    QTest::newRow("up moves over another pair") << "1" << 1 << 1 << true << "1d 2d 1u 2u";
    // Moving 2d toward the end would pass 2u, so the move is refused and the order stays.
    QTest::newRow("never passes its partner (down)") << "2" << 0 << 0 << false << "1d 2d 2u 1u";
    QTest::newRow("never passes its partner (up)") << "2" << 1 << 1 << false << "1d 2d 2u 1u";
    QTest::newRow("first cannot move up") << "1" << 1 << 0 << false << "1d 2d 2u 1u";
    QTest::newRow("last cannot move down") << "1" << 0 << 1 << false << "1d 2d 2u 1u";
    QTest::newRow("unknown mark") << "7" << 1 << 0 << false << "1d 2d 2u 1u";
}

void tst_XmlStoreRecords::macroEventMove()
{
    QFETCH(QString, mark);
    QFETCH(int, up);
    QFETCH(int, direction);
    QFETCH(bool, moved);
    QFETCH(QString, order);
    const QByteArray p = path("appMacro.xml");
    QVERIFY(CVelkanXML_CreateXMLFile(p));
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "4", "m"));
    QVERIFY(CVelkanXML_AddKeyOrMouseEventItem(
        p,
        {macroEvent("1", "0", "key", "4", "A", "down"), macroEvent("2", "0", "key", "5", "B", "down"),
         macroEvent("2", "0", "key", "5", "B", "up"), macroEvent("1", "0", "key", "4", "A", "up")},
        "4"));
    // The result must match whether the order changed.
    QCOMPARE(CVelkanXML_MacroEventItemUpOrDownOperate(p, "4", mark.toLatin1(), up, direction),
             moved);
    CVelkanXML_Init();
    std::list<macroEventInfo> out;
    QVERIFY(CVelkanXML_SelectAllKeyOrMouseEvent(p, "4", &out));
    QStringList got;
    for (const auto &e : out)
        got << QString::fromStdString(field(e.mark) + field(e.operateExplain).substr(0, 1));
    QCOMPARE(got.join(' '), order);
}

void tst_XmlStoreRecords::macroEventDelete()
{
    const QByteArray p = path("appMacro.xml");
    QVERIFY(CVelkanXML_CreateXMLFile(p));
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "1", "m"));
    QVERIFY(CVelkanXML_AddKeyOrMouseEventItem(
        p,
        {macroEvent("1", "0", "key", "4", "A", "down"), macroEvent("12", "0", "key", "5", "B", "down"),
         macroEvent("1", "0", "key", "4", "A", "up"), macroEvent("12", "0", "key", "5", "B", "up")},
        "1"));
    QVERIFY(CVelkanXML_DeleteEventItem(p, "1", "1")); // both events of mark 1, not mark 12
    // Nothing of mark 1 is left, so a second delete fails.
    QVERIFY(!CVelkanXML_DeleteEventItem(p, "1", "1"));
    std::list<macroEventInfo> out;
    QVERIFY(CVelkanXML_SelectAllKeyOrMouseEvent(p, "1", &out));
    QCOMPARE(out.size(), size_t(2));
    for (const auto &e : out)
        QCOMPARE(field(e.mark), std::string("12"));
}

void tst_XmlStoreRecords::profileMacroCopies()
{
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    const std::list<macroEventInfo> v1{macroEvent("0", "0", "key", "4", "A", "down"),
                                       macroEvent("0", "20", "key", "4", "A", "up")};
    const std::list<macroEventInfo> v2{macroEvent("0", "5", "key", "6", "C", "down")};
    // Macros 3 and 4 get copies of the same events in profile 1.
    QVERIFY(CVelkanXML_AddProFileBindMacroItem(p, "1", v1, "3", "Macro3"));
    QVERIFY(CVelkanXML_AddProFileBindMacroItem(p, "1", v1, "4", "Macro4"));
    std::list<macroEventInfo> out;
    // An empty name still finds macro 3's copy.
    QVERIFY(CVelkanXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "3", "", &out));
    QVERIFY(std::equal(out.begin(), out.end(), v1.begin(), v1.end(), sameEvent));
    // Delete then add replaces the copy of macro 3 only.
    QVERIFY(CVelkanXML_DeleteProFileBindMacroNode(p, "1", "3", "Macro3"));
    QVERIFY(!CVelkanXML_DeleteProFileBindMacroNode(p, "1", "3", "Macro3"));
    QVERIFY(CVelkanXML_AddProFileBindMacroItem(p, "1", v2, "3", "Macro3"));
    // Adding again without deleting still leaves one copy.
    QVERIFY(CVelkanXML_AddProFileBindMacroItem(p, "1", v2, "3", "Macro3"));
    CVelkanXML_Init();
    out.clear();
    QVERIFY(CVelkanXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "3", "", &out));
    QVERIFY(std::equal(out.begin(), out.end(), v2.begin(), v2.end(), sameEvent));
    out.clear();
    // Macro 4's copy keeps its two events through the changes to macro 3.
    QVERIFY(CVelkanXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "4", "Macro4", &out));
    QCOMPARE(out.size(), v1.size());
    // Macro 5 was never bound.
    QVERIFY(!CVelkanXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "5", "", &out));
}

// --- advanced keys and SnapTap --------------------------------------------------------

static seniorKeyInfo seniorKey(int id, int type)
{
    // Builds a zeroed advanced key whose name is a type prefix plus the id, with fixed travel and
    // holdMs 150; for example, type 3 with id 5 gives "TGL5".
    seniorKeyInfo k;
    std::memset(&k, 0, sizeof k);
    k.id = id;
    const char *prefix = type == 1 ? "DKS" : (type == 2 ? "MT" : "TGL");
    setField(k.name, prefix + std::to_string(id));
    k.type = type;
    const int travel[4] = {15, 36, 36, 15};
    std::memcpy(k.travel, travel, sizeof travel);
    k.holdMs = 150;
    return k;
}

void tst_XmlStoreRecords::seniorKeys()
{
    const QByteArray p = path("SeniorKeyConfig.xml");
    QVERIFY(CVelkanXML_SeniorKey_CreateXMLFile(p));
    QVERIFY(CVelkanXML_SeniorKey_CreateProFileXmlParentNode(p));
    std::list<seniorKeyInfo> out;
    QVERIFY(CVelkanXML_SeniorKey_SelectAllInfoItem(p, &out));
    QVERIFY(out.empty());

    seniorKeyInfo dks = seniorKey(1, 1);
    // Key slots 0, 1 and 3 get texts, slot 2 stays empty, and the matrix repeats 0 to 3.
    setField(dks.keys[0], "4");
    setField(dks.keys[1], "2,4");
    setField(dks.keys[3], "17,250");
    for (int i = 0; i < 16; ++i)
        dks.dksMatrix[i] = i % 4;
    seniorKeyInfo mt = seniorKey(2, 2);
    mt.holdMs = 1000;
    seniorKeyInfo tgl = seniorKey(5, 3);
    tgl.toggleKeySet = 1;
    QVERIFY(CVelkanXML_SeniorKey_AddInfoItem(p, 1, dks));
    QVERIFY(CVelkanXML_SeniorKey_AddInfoItem(p, 2, mt));
    QVERIFY(CVelkanXML_SeniorKey_AddInfoItem(p, 3, tgl));
    QVERIFY(!CVelkanXML_SeniorKey_AddInfoItem(p, 2, seniorKey(2, 2))); // id taken
    QVERIFY(!CVelkanXML_SeniorKey_AddInfoItem(p, 1, seniorKey(0, 1))); // ids start at 1

    // Travel becomes {7, 36, 36, 7} and is written over the stored entry with id 1.
    dks.travel[0] = dks.travel[3] = 7;
    QVERIFY(CVelkanXML_SeniorKey_ModifyInfoItem(p, 1, dks));
    // No entry has id 9.
    QVERIFY(!CVelkanXML_SeniorKey_ModifyInfoItem(p, 1, seniorKey(9, 1)));
    CVelkanXML_Init();
    out.clear();
    QVERIFY(CVelkanXML_SeniorKey_SelectAllInfoItem(p, &out));
    // Back in the order added, each record equal byte for byte, including the modified travel.
    const std::vector<seniorKeyInfo> expected{dks, mt, tgl};
    QCOMPARE(out.size(), expected.size());
    size_t i = 0;
    for (const auto &k : out)
        QVERIFY2(std::memcmp(&k, &expected[i++], sizeof k) == 0, "advanced key differs");

    // mt has type 2 and id 2.
    QVERIFY(CVelkanXML_SeniorKey_DeleteInfoItem(p, 2, 2));
    QVERIFY(!CVelkanXML_SeniorKey_DeleteInfoItem(p, 2, 2));
    out.clear();
    QVERIFY(CVelkanXML_SeniorKey_SelectAllInfoItem(p, &out));
    QCOMPARE(out.size(), size_t(2));
    // dks and tgl remain, with tgl last.
    QCOMPARE(out.back().id, 5);
}

void tst_XmlStoreRecords::snapTapPairs()
{
    const QByteArray p = path("SnapTapConfig.xml");
    QVERIFY(CVelkanXML_SnapTap_CreateXMLFile(p));
    // Builds a zeroed, in-use pair named "QMRX" plus the id.
    auto pair = [](int id, int mode, int c1, const char *n1, int c2, const char *n2) {
        snapTapInfo s;
        std::memset(&s, 0, sizeof s);
        s.id = id;
        setField(s.name, "QMRX" + std::to_string(id));
        s.inUse = 1;
        s.mode = mode;
        s.key1Code = c1;
        setField(s.key1Name, n1);
        s.key2Code = c2;
        setField(s.key2Name, n2);
        return s;
    };
    // a has zero codes and empty names, b the same key on both sides, and c a code of 300 with a
    // Latin-1 caption; all three must be accepted and round trip.
    const snapTapInfo a = pair(1, 0, 0, "", 0, "");
    const snapTapInfo b = pair(2, 3, 4, "A", 4, "A");
    const snapTapInfo c = pair(5, 1, 300, "\xe9t\xe9", 7, "D"); // Latin-1 caption
    QVERIFY(CVelkanXML_SnapTap_CreateNode(p, a));
    QVERIFY(CVelkanXML_SnapTap_CreateNode(p, b));
    QVERIFY(CVelkanXML_SnapTap_CreateNode(p, c));
    // Id 2 is taken.
    QVERIFY(!CVelkanXML_SnapTap_CreateNode(p, pair(2, 0, 0, "", 0, "")));
    snapTapInfo b2 = b;
    b2.mode = 2;
    b2.key2Code = 22;
    setField(b2.key2Name, "S");
    // The changed mode and second key are stored under id 2.
    QVERIFY(CVelkanXML_SnapTap_ModifyNode(p, b2));
    // No pair has id 9.
    QVERIFY(!CVelkanXML_SnapTap_ModifyNode(p, pair(9, 1, 1, "x", 1, "x")));

    CVelkanXML_Init();
    std::list<snapTapInfo> out;
    QVERIFY(CVelkanXML_SnapTap_SelectAllNodes(p, &out));
    const std::vector<snapTapInfo> expected{a, b2, c};
    QCOMPARE(out.size(), expected.size());
    size_t i = 0;
    for (const auto &s : out)
        QVERIFY2(std::memcmp(&s, &expected[i++], sizeof s) == 0, "pair differs");

    QVERIFY(CVelkanXML_SnapTap_DeleteNode(p, 2));
    QVERIFY(!CVelkanXML_SnapTap_DeleteNode(p, 2));
    out.clear();
    QVERIFY(CVelkanXML_SnapTap_SelectAllNodes(p, &out));
    QCOMPARE(out.size(), size_t(2));
    // Deleting id 2 leaves ids 1 and 5 in their order.
    QCOMPARE(out.front().id, 1);
    QCOMPARE(out.back().id, 5);
    out.clear();
    QVERIFY(!CVelkanXML_SnapTap_SelectAllNodes(path("nothing.xml"), &out));
    // The refused read leaves the list empty.
    QVERIFY(out.empty());
}

// Runs without an application object, since nothing here needs one.
QTEST_APPLESS_MAIN(tst_XmlStoreRecords)
#include "tst_xmlstorerecords.moc"
