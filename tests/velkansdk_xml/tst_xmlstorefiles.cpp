// The store's files: format, atomic writes, unreadable files kept aside, long
// paths, outside changes, profile export and import, two threads at once, and
// new files built in memory.
#include <QtTest>

#include <atomic>
#include <future>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "xmltesthelpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace xmltest;

namespace {
struct WriteCounts
{
    unsigned long long files = 0;
    unsigned long long syncs = 0;
};
WriteCounts writeCounts()
{
    WriteCounts c;
    // Snapshots the store's counters of file writes and syncs. Tests compare two snapshots to show
    // whether anything reached the disk.
    CVelkanXML_GetWriteCounts(&c.files, &c.syncs);
    return c;
}

// The log callback can run on the worker threads of twoThreads, so every access to g_log takes
// this lock.
std::mutex g_logMutex;
QStringList g_log;
// The level is ignored; only the text is kept, for substring checks through logText().
void captureLog(int, const char *message)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log << QString::fromUtf8(message);
}
QString logText()
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    return g_log.join('\n');
}
} // namespace

class tst_XmlStoreFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fileFormat();
    void noTemporaryFilesLeft();
    void unreadableFileKeptAside_data();
    void unreadableFileKeptAside();
    void createStartsAFreshStore_data();
    void createStartsAFreshStore();
    void foreignFileLeftAlone();
    void tooLongPathRefused();
    void outsideChangeIsSeen();

    void exportThenImport();
    void importRefusesBadFiles_data();
    void importRefusesBadFiles();
    void exportNeverOntoTheStore();

    void twoThreads();
    void permissionsKept();
    void newFilesFollowTheUmask_data();
    void newFilesFollowTheUmask();
    void nonRegularFilesRefused();
    void symlinkedFileWrittenThrough();
    void killedSaveTemporariesRemoved();

    void newFileBuiltInMemory();
    void newFileNotHeld_data();
    void newFileNotHeld();

private:
    // Gives a path inside this test's own folder, encoded to local 8-bit because the C API takes
    // byte strings.
    QByteArray path(const char *name) const { return QFile::encodeName(m_dir->filePath(name)); }
    QByteArray filledProfileFile(const char *name = "appProfile_Default.xml");
    // Held by pointer so that init() can replace it for every test function and data row. reset()
    // removes the old folder.
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_XmlStoreFiles::initTestCase()
{
    // Installed once, for the whole run. init() only empties the log between tests.
    CVelkanXML_SetLogCallback(captureLog);
}

void tst_XmlStoreFiles::init()
{
    // init() runs before each test function and before each data row. Every case starts from an
    // empty folder, a store that has just been initialised (Init returns 0) and an empty log.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QCOMPARE(CVelkanXML_Init(), 0);
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.clear();
}

// A default-layer file whose profile 2 uses every family of the profile file.
QByteArray tst_XmlStoreFiles::filledProfileFile(const char *name)
{
    const QByteArray p = makeProfileFile(*m_dir, name);
    CVelkanXML_CreateProFileXmlParentNode(p, "2", "Gäming <\"2\">", 0);
    CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "2", "4", "A", "0", "1", "1", "5");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "2", "5", "B", "1", "3", "2", "7");
    // A value of exactly 5119 characters, stored and exported. The "value too long" import row
    // uses 5200.
    CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "2", "6", "Ç", "6", "1", "1",
                                              std::string(5119, 'v').c_str());
    // "\xa7" is a Latin-1 byte, which fileFormat expects to find stored as UTF-8. The value mixes
    // a newline, <, >, & and quotes, which the file has to escape and give back unchanged.
    CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "2", "7", "\xa7", "6", "1", "1", "a\nb<c>&\"d\"");
    // Mode 2 for zones 0 to 2, plus zone 0 in mode 10. exportThenImport walks exactly these zones
    // × {2, 10}.
    for (int z = 0; z < 3; ++z)
        CVelkanXML_AddProFileLightInfoItem(p, "2", colorInfoData{z, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    CVelkanXML_AddProFileLightInfoItem(p, "2", colorInfoData{0, 10, 1, 5, 1, 2, 3, 4, 5, 6, 7, 0, 9, 10});
    CVelkanXML_ModifyProFileMouseLightUsingIndex(p, "2", 0, 10);
    CVelkanXML_ModifyProFileLightSynchronizeStatus(p, "2", 1);
    CVelkanXML_AddProFileFunctionInfo(p, "2", "1", "0", "0", "1");
    CVelkanXML_SetProFileIntoSleepTimeInfo(p, "2", 120, 10);
    CVelkanXML_AddProFileCustomLightNode(p, "2", "0", "Alphabets", "Using", 0);
    CVelkanXML_AddProFileCustomLightNode(p, "2", "1", "WASD+Arrows", "UnUsing", -1);
    customLightDataInfo d;
    std::memset(&d, 0, sizeof d);
    setField(d.keyCode, "26");
    setField(d.codeName, "W");
    d.indexX = 2;
    d.indexY = 2;
    d.colorB = 255;
    d.transparentNum = 128;
    CVelkanXML_AddProFileCustomLightDataInfo(p, "2", "0", d);
    // Binds a macro of two events to key 7 as "Macro7". exportThenImport reads it back through key
    // "7".
    CVelkanXML_AddProFileBindMacroItem(p, "2",
                                       {macroEvent("0", "0", "key", "4", "A", "down"),
                                        macroEvent("0", "12", "key", "4", "A", "up")},
                                       "7", "Macro7");
    // importRefusesBadFiles counts two profiles in the file this returns.
    return p;
}

void tst_XmlStoreFiles::fileFormat()
{
    const QByteArray p = filledProfileFile();
    const QByteArray data = readAll(p);
    QVERIFY(data.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(data.contains("<velkanStore version=\"1\""));
    // The file is UTF-8 even where a caller passed Latin-1 text.
    QVERIFY(!QString::fromUtf8(data).contains(QChar::ReplacementCharacter));
    // The UTF-8 name given to CreateProFileXmlParentNode is in the file as it was given.
    QVERIFY(data.contains("Gäming"));
}

void tst_XmlStoreFiles::noTemporaryFilesLeft()
{
    const QByteArray p = filledProfileFile();
    // Twenty more saves, for keys 0 to 19 of profile 1. Hidden files are listed too, so a leftover
    // temporary file of any of these saves would show up.
    for (int i = 0; i < 20; ++i)
        CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", QByteArray::number(i), "k", "0", "1",
                                                  "1", "1");
    const QStringList files = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files, QStringList{"appProfile_Default.xml"});
}

void tst_XmlStoreFiles::unreadableFileKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("garbage") << QByteArray("\x01\x02 this is not xml \xff\xfe", 22);
    QTest::newRow("empty") << QByteArray();
    // Cut off inside an attribute, so the document never closes.
    QTest::newRow("truncated")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<velkanStore version=\"1\" "
                      "current=\"1\">\n  <profile index=\"1\" name=\"Profile1\">\n    <key code=\"4\" na");
}

void tst_XmlStoreFiles::unreadableFileKeptAside()
{
    QFETCH(QByteArray, content);
    const QByteArray p = path("appProfile_Default.xml");
    QVERIFY(writeAll(p, content));

    // A write is refused and does not replace the file with an empty one.
    QVERIFY(!CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "5"));
    const QStringList aside = entries(m_dir->path(), "appProfile_Default.xml.corrupt-");
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readAll(QFile::encodeName(m_dir->filePath(aside.first()))), content);
    QVERIFY(logText().contains("does not parse"));
    QVERIFY(logText().contains(aside.first()));

    // Nothing is at the path now: reads fail, creating starts a fresh file.
    VelkanXmlNodeList list;
    // The path is empty now: a select fails, while CreateXMLFile makes a fresh file with no
    // profiles.
    QVERIFY(!CVelkanXML_SelectProFileAllNodes(p, &list));
    QVERIFY(!QFile::exists(QString::fromLocal8Bit(p)));
    QVERIFY(CVelkanXML_CreateXMLFile(p));
    QVERIFY(CVelkanXML_SelectProFileAllNodes(p, &list));
    QVERIFY(list.empty());
    // A second bad file goes aside under another name.
    QVERIFY(writeAll(p, content + "x"));
    QVERIFY(!CVelkanXML_SelectProFileAllNodes(p, &list));
    QCOMPARE(entries(m_dir->path(), "appProfile_Default.xml.corrupt-").size(), 2);
}

// The per-user stores and the SnapTap store: a create after the file was set
// aside (or removed) starts a fresh file, and one given an unreadable file
// puts it aside first; the first record is then the only one.
void tst_XmlStoreFiles::createStartsAFreshStore_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    // Each of the three stores gets two rows: no file at all (empty content) and an unreadable
    // file.
    for (const char *file : {"appMacro.xml", "SeniorKeyConfig.xml", "SnapTapConfig.xml"}) {
        QTest::addRow("%s missing", file) << QString::fromLatin1(file) << QByteArray();
        QTest::addRow("%s unreadable", file) << QString::fromLatin1(file) << QByteArray("<velkanStore version=\"1\"><mac");
    }
}

void tst_XmlStoreFiles::createStartsAFreshStore()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    // path() copies the qPrintable buffer, which lives only until the end of this full expression.
    const QByteArray p = path(qPrintable(file));
    if (!content.isEmpty())
        QVERIFY(writeAll(p, content));
    int listed = -1;
    // Each store has its own create and list calls. Each branch stores one record with id 1 and
    // counts what the list gives back.
    if (file == QLatin1String("appMacro.xml")) {
        QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "1", "Macro1"));
        VelkanXmlNodeList list;
        QVERIFY(CVelkanXML_SelectMacroAllNodes(p, &list));
        listed = int(list.size());
    } else if (file == QLatin1String("SeniorKeyConfig.xml")) {
        seniorKeyInfo k;
        std::memset(&k, 0, sizeof k);
        k.id = 1;
        k.type = 1;
        QVERIFY(CVelkanXML_SeniorKey_AddInfoItem(p, 1, k));
        std::list<seniorKeyInfo> list;
        QVERIFY(CVelkanXML_SeniorKey_SelectAllInfoItem(p, &list));
        listed = int(list.size());
    } else {
        snapTapInfo t;
        std::memset(&t, 0, sizeof t);
        t.id = 1;
        t.inUse = 1;
        QVERIFY(CVelkanXML_SnapTap_CreateNode(p, t));
        std::list<snapTapInfo> list;
        QVERIFY(CVelkanXML_SnapTap_SelectAllNodes(p, &list));
        listed = int(list.size());
    }
    // Exactly one record: nothing of an unreadable file survives into the fresh store.
    QCOMPARE(listed, 1);
    QVERIFY(readAll(p).contains("<velkanStore version=\"1\""));
    const QStringList aside = entries(m_dir->path(), file + ".corrupt-");
    // With no file nothing is set aside. With an unreadable one, exactly one copy is kept, holding
    // the original bytes.
    if (content.isEmpty()) {
        QVERIFY(aside.isEmpty());
    } else {
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(QFile::encodeName(m_dir->filePath(aside.first()))), content);
    }
}

void tst_XmlStoreFiles::foreignFileLeftAlone()
{
    // This parses, but under another root. Reads, writes and creates are all refused, and the
    // bytes stay.
    const QByteArray p = path("appMacro.xml");
    const QByteArray foreign = "<?xml version=\"1.0\"?><other><macro index=\"1\"/></other>";
    QVERIFY(writeAll(p, foreign));
    VelkanXmlNodeList list;
    QVERIFY(!CVelkanXML_SelectMacroAllNodes(p, &list));
    QVERIFY(!CVelkanXML_CreateMacroXmlParentNode(p, "2", "m"));
    QVERIFY(!CVelkanXML_CreateXMLFile(p));
    QCOMPARE(readAll(p), foreign);
    // A newer format is not written over either.
    const QByteArray newer = "<?xml version=\"1.0\"?><velkanStore version=\"2\"/>";
    QVERIFY(writeAll(p, newer));
    QVERIFY(!CVelkanXML_CreateMacroXmlParentNode(p, "2", "m"));
    QCOMPARE(readAll(p), newer);
    // Unlike a file that does not parse, a foreign or newer file is not moved aside.
    QVERIFY(entries(m_dir->path(), "appMacro.xml.corrupt-").isEmpty());
}

void tst_XmlStoreFiles::tooLongPathRefused()
{
    // Pads the folder path with 'd' to 256 bytes and adds ".xml", giving 260 bytes, over the
    // limit.
    QByteArray p = QFile::encodeName(m_dir->path()) + "/";
    while (p.size() < 256)
        p += "d";
    p += ".xml";
    QVERIFY(!CVelkanXML_CreateXMLFile(p));
    QVERIFY(!QFile::exists(QString::fromLocal8Bit(p)));
    QVERIFY(logText().contains("path longer than 255 bytes refused"));
    VelkanXmlNodeList list;
    QVERIFY(!CVelkanXML_SelectMacroAllNodes(p, &list));
    // A null path is refused as well.
    QVERIFY(!CVelkanXML_SelectMacroAllNodes(nullptr, &list));
    // 255 bytes is still a path.
    QByteArray ok = QFile::encodeName(m_dir->path()) + "/";
    // Fills with 'e' so that the whole path, ".xml" included, is exactly 255 bytes. Example: a
    // 40-byte prefix with the slash gets 211 e's. 255 is accepted, so the limit is inclusive.
    ok += QByteArray(255 - ok.size() - 4, 'e') + ".xml";
    QCOMPARE(ok.size(), 255);
    QVERIFY(CVelkanXML_CreateXMLFile(ok));
}

void tst_XmlStoreFiles::outsideChangeIsSeen()
{
    const QByteArray p = path("appMacro.xml");
    QVERIFY(CVelkanXML_CreateXMLFile(p));
    // This call leaves "cached" in the store's view of the file before another program replaces
    // it.
    QVERIFY(CVelkanXML_CreateMacroXmlParentNode(p, "1", "cached"));
    VelkanXmlNodeList list;
    QVERIFY(CVelkanXML_SelectMacroAllNodes(p, &list));
    QCOMPARE(list.front().second, std::string("cached"));
    // Another program replaces the file: the next call reads the new one.
    QVERIFY(writeAll(p, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<velkanStore version=\"1\">"
                        "<macro index=\"3\" name=\"outside\"/></velkanStore>\n"));
    // Cleared first, so that the comparison below sees only this call's result.
    list.clear();
    QVERIFY(CVelkanXML_SelectMacroAllNodes(p, &list));
    QCOMPARE(list, (VelkanXmlNodeList{{"3", "outside"}}));
}

// --- export and import ----------------------------------------------------------------

void tst_XmlStoreFiles::exportThenImport()
{
    const QByteArray src = filledProfileFile();
    const QByteArray target = path("Gäming.xml");
    QVERIFY(CVelkanXML_CreateXMLFile(target));
    // Writes profile 2 into its own file. A profile that does not exist (9) cannot be exported.
    QVERIFY(CVelkanXML_ProFileExport(src, target, "2", 0));
    QVERIFY(!CVelkanXML_ProFileExport(src, target, "9", 0));

    // Another keyboard's file with profiles 1 and 4.
    const QByteArray dst = path("other.xml");
    QVERIFY(CVelkanXML_CreateXMLFile(dst));
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(dst, "1", "Profile1", 0));
    // dst holds indices 1 and 4. The import below must give the new profile 5, after the highest
    // index, not the free 2 or 3.
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(dst, "4", "Profile4", 0));
    VelkanXmlNodeList exported;
    QVERIFY(CVelkanXML_SelectProFileAllNodes(target, &exported));
    // The exported file holds only profile 2, with its name unchanged, < and quotes included.
    QCOMPARE(exported, (VelkanXmlNodeList{{"2", "Gäming <\"2\">"}}));
    QVERIFY(CVelkanXML_ProFileImport(dst, target, exported.back().first.c_str()));

    VelkanXmlNodeList list;
    QVERIFY(CVelkanXML_SelectProFileAllNodes(dst, &list));
    QCOMPARE(list.back(), (std::pair<std::string, std::string>{"5", "Gäming <\"2\">"}));

    // The imported profile 5 equals the source profile 2, family by family.
    std::vector<std::string> keysA, keysB;
    QVERIFY(CVelkanXML_ProFileKeyInfoSelectAll(src, "2", &keysA));
    QVERIFY(CVelkanXML_ProFileKeyInfoSelectAll(dst, "5", &keysB));
    QCOMPARE(keysB, keysA);
    for (const std::string &k : keysA) {
        keyOperateInfo a, b;
        // Both structures are zeroed before the select, so memcmp compares only what the selects
        // filled and not stack leftovers or padding.
        std::memset(&a, 0, sizeof a);
        std::memset(&b, 0, sizeof b);
        QVERIFY(CVelkanXML_SelectProFileKeyOperateInfo(src, "2", k.c_str(), &a));
        QVERIFY(CVelkanXML_SelectProFileKeyOperateInfo(dst, "5", k.c_str(), &b));
        QVERIFY2(std::memcmp(&a, &b, sizeof a) == 0, k.c_str());
    }
    for (int zone = 0; zone < 3; ++zone) {
        for (int mode : {2, 10}) {
            colorInfoData a, b;
            std::memset(&a, 0, sizeof a);
            std::memset(&b, 0, sizeof b);
            // A zone may have no colours in a mode. Then neither file may have them, and both
            // structures stay zero.
            const bool hasA = CVelkanXML_SelectProfileColorDataInfo(src, "2", zone, mode, &a);
            QCOMPARE(CVelkanXML_SelectProfileColorDataInfo(dst, "5", zone, mode, &b), hasA);
            QVERIFY(std::memcmp(&a, &b, sizeof a) == 0);
        }
        QCOMPARE(CVelkanXML_SelectProFileMouseLightTypeUsingIndex(dst, "5", zone),
                 CVelkanXML_SelectProFileMouseLightTypeUsingIndex(src, "2", zone));
    }
    // 1 is the synchronize status that filledProfileFile set on profile 2.
    QCOMPARE(CVelkanXML_SelectProFileLightSynchronizeStatus(dst, "5"), 1);
    profileFunctionInfo fa, fb;
    std::memset(&fa, 0, sizeof fa);
    std::memset(&fb, 0, sizeof fb);
    QVERIFY(CVelkanXML_GetProFileFunctionInfo(src, "2", &fa));
    QVERIFY(CVelkanXML_GetProFileFunctionInfo(dst, "5", &fb));
    QVERIFY(std::memcmp(&fa, &fb, sizeof fa) == 0);
    sleepTimeInfo s{0, 0};
    QVERIFY(CVelkanXML_GetProFileIntoSleepTimeInfo(dst, "5", &s));
    QCOMPARE(s.lightSleepTime, 120);
    QCOMPARE(s.keyboardSleepTime, 10);
    std::list<customLightNodeInfo> setsA, setsB;
    QVERIFY(CVelkanXML_SelectProFileCustomLightAllNodes(src, "2", &setsA));
    QVERIFY(CVelkanXML_SelectProFileCustomLightAllNodes(dst, "5", &setsB));
    QCOMPARE(setsB.size(), setsA.size());
    QVERIFY(std::equal(setsA.begin(), setsA.end(), setsB.begin(),
                       [](const auto &x, const auto &y) { return !std::memcmp(&x, &y, sizeof x); }));
    std::list<customLightDataInfo> itemsA, itemsB;
    QVERIFY(CVelkanXML_ProFileCustomLightInfoSelectAll(src, "2", "0", &itemsA));
    QVERIFY(CVelkanXML_ProFileCustomLightInfoSelectAll(dst, "5", "0", &itemsB));
    // Set 0 has the single light item that filledProfileFile added.
    QCOMPARE(itemsB.size(), size_t(1));
    QVERIFY(std::memcmp(&itemsA.front(), &itemsB.front(), sizeof itemsA.front()) == 0);
    std::list<macroEventInfo> eventsA, eventsB;
    QVERIFY(CVelkanXML_ProFileMacroWithKeyInfoSelectAll(src, "2", "7", "", &eventsA));
    QVERIFY(CVelkanXML_ProFileMacroWithKeyInfoSelectAll(dst, "5", "7", "", &eventsB));
    QVERIFY(std::equal(eventsA.begin(), eventsA.end(), eventsB.begin(), eventsB.end(), sameEvent));
}

void tst_XmlStoreFiles::importRefusesBadFiles_data()
{
    // Each row edits the exported good file. 'from' is replaced by 'to', except in two rows:
    // "truncated" cuts the file at 'from', and "garbage" replaces all of it with 'to'. An empty
    // 'from' leaves the file valid, and the profile column then asks for a missing or non-numeric
    // profile.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QByteArray>("profile");

    QTest::newRow("valid file, other profile") << QByteArray() << QByteArray() << QByteArray("3");
    QTest::newRow("profile not a number") << QByteArray() << QByteArray() << QByteArray("two");
    QTest::newRow("garbage") << QByteArray("<velkanStore") << QByteArray("\x01<<garbage") << QByteArray("2");
    QTest::newRow("truncated") << QByteArray("</profile>") << QByteArray("") << QByteArray("2");
    QTest::newRow("other root") << QByteArray("velkanStore") << QByteArray("profiles") << QByteArray("2");
    QTest::newRow("newer version") << QByteArray("version=\"1\"") << QByteArray("version=\"9\"") << QByteArray("2");
    QTest::newRow("key code not a number") << QByteArray("code=\"5\"") << QByteArray("code=\"x5\"") << QByteArray("2");
    // Key 4 already has an entry, so renaming key 5 to 4 gives two entries for one key.
    QTest::newRow("two entries for one key") << QByteArray("code=\"5\"") << QByteArray("code=\"4\"") << QByteArray("2");
    // 256 is one past the largest byte value.
    QTest::newRow("colour out of range") << QByteArray("colorR1=\"255\"") << QByteArray("colorR1=\"256\"") << QByteArray("2");
    QTest::newRow("zone out of range") << QByteArray("hidType=\"2\"") << QByteArray("hidType=\"7\"") << QByteArray("2");
    // 5200 characters, against the 5119 that filledProfileFile stores and exports without trouble.
    QTest::newRow("value too long") << QByteArray("value=\"7\"") << QByteArray("value=\"" + QByteArray(5200, 'z') + "\"") << QByteArray("2");
    QTest::newRow("Win-lock flag") << QByteArray("altTab=\"1\"") << QByteArray("altTab=\"yes\"") << QByteArray("2");
    QTest::newRow("custom-light row") << QByteArray("indexX=\"2\"") << QByteArray("indexX=\"6\"") << QByteArray("2");
    QTest::newRow("macro event kind") << QByteArray("type=\"key\"") << QByteArray("type=\"pen\"") << QByteArray("2");
    QTest::newRow("negative sleep") << QByteArray("light=\"120\"") << QByteArray("light=\"-1\"") << QByteArray("2");
}

void tst_XmlStoreFiles::importRefusesBadFiles()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, profile);
    const QByteArray src = filledProfileFile();
    const QByteArray good = path("good.xml");
    // The good export of profile 2 that each row breaks in its own way.
    QVERIFY(CVelkanXML_ProFileExport(src, good, "2", 0));
    QByteArray content = readAll(good);
    if (!from.isEmpty()) {
        const int at = content.indexOf(from);
        QVERIFY2(at >= 0, from.constData());
        if (QByteArray(QTest::currentDataTag()) == "truncated")
            content.truncate(at);
        else if (QByteArray(QTest::currentDataTag()) == "garbage")
            content = to;
        else
            content.replace(at, from.size(), to);
    }
    const QByteArray bad = path("bad.xml");
    QVERIFY(writeAll(bad, content));

    // Whatever the row, a refused import leaves src byte for byte as it was, with its two
    // profiles.
    const QByteArray before = readAll(src);
    QVERIFY(!CVelkanXML_ProFileImport(src, bad, profile));
    QCOMPARE(readAll(src), before);
    QCOMPARE(readAll(bad), content); // an outside file is never moved or changed
    VelkanXmlNodeList list;
    QVERIFY(CVelkanXML_SelectProFileAllNodes(src, &list));
    QCOMPARE(list.size(), size_t(2));
}

void tst_XmlStoreFiles::exportNeverOntoTheStore()
{
    const QByteArray src = filledProfileFile();
    const QByteArray before = readAll(src);
    // The target is the store itself. The second call names the same file through "/./", so the
    // refusal cannot come from comparing the path strings alone.
    QVERIFY(!CVelkanXML_ProFileExport(src, src, "2", 0));
    const QByteArray viaDot = QFile::encodeName(m_dir->path()) + "/./appProfile_Default.xml";
    QVERIFY(!CVelkanXML_ProFileExport(src, viaDot, "2", 0));
    QCOMPARE(readAll(src), before);
}

// --- two threads ---------------------------------------------------------------------

void tst_XmlStoreFiles::twoThreads()
{
    // The GUI thread and the download thread use one file at once (also run
    // clean under a -fsanitize=thread build): each
    // thread replaces key entries of its own profile, and reads the other's.
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(p, "2", "Profile2", 0));
    const QByteArray snap = path("SnapTapConfig.xml");
    QVERIFY(CVelkanXML_SnapTap_CreateXMLFile(snap));
    constexpr int Rounds = 60;
    constexpr int Keys = 12;
    std::atomic<int> failures{0};

    auto worker = [&](const char *profile, const char *other, int idBase) {
        for (int i = 0; i < Rounds; ++i) {
            const std::string key = std::to_string(4 + i % Keys);
            const std::string value = std::string(profile) + ":" + std::to_string(i);
            // The delete may find nothing in the first 12 rounds; only the add is counted as a
            // failure.
            CVelkanXML_DeleteProFileMacroWithKeyInfoItem(p, profile, key.c_str(), "k");
            if (!CVelkanXML_AddProFileMacroWithKeyInfoItem(p, profile, key.c_str(), "k", "0", "1",
                                                           "1", value.c_str()))
                ++failures;
            keyOperateInfo k;
            std::memset(&k, 0, sizeof k);
            CVelkanXML_SelectProFileKeyOperateInfo(p, other, key.c_str(), &k);
            snapTapInfo s;
            std::memset(&s, 0, sizeof s);
            // Ids start at 1000 for one worker and 2000 for the other, so all 120 nodes are
            // different.
            s.id = idBase + i;
            s.inUse = 1;
            if (!CVelkanXML_SnapTap_CreateNode(snap, s))
                ++failures;
            std::list<snapTapInfo> pairs;
            if (!CVelkanXML_SnapTap_SelectAllNodes(snap, &pairs))
                ++failures;
        }
    };
    std::thread a(worker, "1", "2", 1000);
    std::thread b(worker, "2", "1", 2000);
    a.join();
    b.join();
    QCOMPARE(failures.load(), 0);

    // No update was lost: read back from disk.
    CVelkanXML_Init();
    for (const char *profile : {"1", "2"}) {
        std::vector<std::string> keys;
        QVERIFY(CVelkanXML_ProFileKeyInfoSelectAll(p, profile, &keys));
        QCOMPARE(int(keys.size()), Keys);
        for (int k = 0; k < Keys; ++k) {
            keyOperateInfo info;
            std::memset(&info, 0, sizeof info);
            const std::string key = std::to_string(4 + k);
            QVERIFY(CVelkanXML_SelectProFileKeyOperateInfo(p, profile, key.c_str(), &info));
            // Key 4 + k was last written in round Rounds - Keys + k. Example: key "4" (k = 0) in
            // round 48, key "15" (k = 11) in round 59.
            const int last = Rounds - Keys + k; // last round that wrote this key
            QCOMPARE(field(info.value), std::string(profile) + ":" + std::to_string(last));
        }
    }
    std::list<snapTapInfo> pairs;
    QVERIFY(CVelkanXML_SnapTap_SelectAllNodes(snap, &pairs));
    // Every SnapTap node of both workers is there: 2 × 60 = 120.
    QCOMPARE(int(pairs.size()), 2 * Rounds);
    QVERIFY(entries(m_dir->path(), "").filter(".tmp-").isEmpty());
}

void tst_XmlStoreFiles::permissionsKept()
{
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    QFile f(QString::fromLocal8Bit(p));
    // The file is made owner-only before a save. Afterwards it must still carry no group or other
    // bits, whatever the umask is.
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(CVelkanXML_SetProFileIntoSleepTimeInfo(p, "1", 60, 5));
    const QFile::Permissions perms = QFile(QString::fromLocal8Bit(p)).permissions();
    QVERIFY(perms.testFlag(QFile::ReadOwner) && perms.testFlag(QFile::WriteOwner));
    QVERIFY(!(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
    sleepTimeInfo s{0, 0};
    QVERIFY(CVelkanXML_GetProFileIntoSleepTimeInfo(p, "1", &s));
    QCOMPARE(s.lightSleepTime, 60);
}

void tst_XmlStoreFiles::newFilesFollowTheUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    // New files get 0666 with the umask taken off. Example: 027 gives 0666 & ~027 = 0640.
    QTest::newRow("022") << 022 << 0644;
    QTest::newRow("077") << 077 << 0600;
    QTest::newRow("027") << 027 << 0640;
    QTest::newRow("002") << 002 << 0664;
}

void tst_XmlStoreFiles::newFilesFollowTheUmask()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    const mode_t before = ::umask(mode_t(mask));
    const QByteArray p = path("SnapTapConfig.xml");
    const bool created = CVelkanXML_SnapTap_CreateXMLFile(p);
    ::umask(before);
    QVERIFY(created);
    struct stat st;
    QCOMPARE(::stat(p.constData(), &st), 0);
    // Masks off the file-type bits and compares all permission bits.
    QCOMPARE(int(st.st_mode & 07777), mode);
}

// A FIFO (or any non-regular file) where a store file should be: reads and
// writes are refused at once instead of blocking for good; the FIFO stays.
void tst_XmlStoreFiles::nonRegularFilesRefused()
{
    const QByteArray fifo = path("appProfile_Default.xml");
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    const QByteArray into = path("into.xml");
    // The calls run on another thread, so a call that blocks in open is caught by the 10-second
    // wait instead of hanging the whole test.
    auto reads = std::async(std::launch::async, [fifo, into] {
        const bool got = CVelkanXML_GetCreateXMLFileProfileIndex(fifo) != -1;
        const bool wrote = CVelkanXML_CreateProFileXmlParentNode(fifo, "1", "Profile1", 0);
        const bool imported = CVelkanXML_ProFileImport(into, fifo, "1");
        return !got && !wrote && !imported;
    });
    const bool finished = reads.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!finished) {
        // Unblock the store so that the test can end.
        for (int i = 0; i < 4; ++i) {
            // A non-blocking open for writing succeeds only while a reader is waiting on the FIFO,
            // and it releases that reader. Four tries cover the calls still to run.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }
    QVERIFY2(finished, "the store blocked on a FIFO");
    QVERIFY(reads.get());
    struct stat st;
    // lstat looks at the path itself, so this shows the FIFO is still there and was not replaced.
    QCOMPARE(::lstat(fifo.constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QVERIFY(logText().contains("not a regular file"));
}

// A store file that is a link: the link stays, its target gets the new data.
void tst_XmlStoreFiles::symlinkedFileWrittenThrough()
{
    QTemporaryDir elsewhere;
    const QByteArray target = QFile::encodeName(elsewhere.filePath("real.xml"));
    QVERIFY(CVelkanXML_CreateXMLFile(target));
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(target, "1", "Profile1", 0));
    const QByteArray link = path("appProfile_Default.xml");
    QCOMPARE(::symlink(target.constData(), link.constData()), 0);

    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(link, "2", "Through the link", 0));
    struct stat st;
    QCOMPARE(::lstat(link.constData(), &st), 0);
    // The path is still a link after the write, and the target holds the new profile. The save
    // wrote through the link and did not put a new file in its place.
    QVERIFY(S_ISLNK(st.st_mode));
    QVERIFY(readAll(target).contains("Through the link"));
    QVERIFY(CVelkanXML_IsExistenceSelectProfileNode(link, "1"));
    QVERIFY(CVelkanXML_IsExistenceSelectProfileNode(link, "2"));
    // No temporary file left beside the link or the target.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"appProfile_Default.xml"});
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"real.xml"});
}

// Temporary files of saves a killed process never finished are removed;
// the store files and anything else are kept, in sub-folders too.
void tst_XmlStoreFiles::killedSaveTemporariesRemoved()
{
    // Nested folders show that the sweep also goes down into sub-folders.
    QVERIFY(QDir(m_dir->path()).mkpath("VK75HE-RGB/0123/GamePadDisable"));
    // Both stale names are store file names followed by ".tmp-" and six letters or digits. Every
    // kept name with ".tmp-" differs in its base name, in its suffix, or in both.
    const QStringList stale{"appMacro.xml.tmp-a1B2c3", "VK75HE-RGB/0123/GamePadDisable/appProfile_FN.xml.tmp-XYZ789"};
    const QStringList kept{"appMacro.xml", "notes.tmp-1", "backup.tmp-abcdefg", "VK75HE-RGB/0123/SeniorKeyConfig.xml",
                           "VK75HE-RGB/x.tmp-ab_cde"};
    for (const QString &name : stale + kept) {
        QFile f(m_dir->filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // The return value is the number of files removed.
    QCOMPARE(CVelkanXML_RemoveStaleTemporaryFiles(QFile::encodeName(m_dir->path())), 2);
    for (const QString &name : stale)
        QVERIFY2(!QFile::exists(m_dir->filePath(name)), qPrintable(name));
    for (const QString &name : kept)
        QVERIFY2(QFile::exists(m_dir->filePath(name)), qPrintable(name));
}


// A new file begun in memory: the calls that fill it write nothing, each reads
// what the earlier ones stored, and the save writes once the very file those
// calls make on disk.
void tst_XmlStoreFiles::newFileBuiltInMemory()
{
    // The same calls fill a file on disk (reference) and a file held in memory (held). Their bytes
    // are compared after the save.
    const QByteArray reference = filledProfileFile();
    const QByteArray held = path("held.xml");
    QVERIFY(CVelkanXML_BeginNewFile(held));
    QVERIFY(!CVelkanXML_BeginNewFile(held)); // one holder
    const WriteCounts before = writeCounts();
    // Every fill call goes to the held file, and none may write or sync: no file named "held"
    // appears and both counters stay put.
    filledProfileFile("held.xml");
    QVERIFY(!QFile::exists(QFile::decodeName(held)));
    QCOMPARE(entries(m_dir->path(), "held"), QStringList());
    QCOMPARE(writeCounts().files, before.files);
    QCOMPARE(writeCounts().syncs, before.syncs);
    VelkanXmlNodeList nodes;
    QVERIFY(CVelkanXML_SelectProFileAllNodes(held, &nodes));
    QCOMPARE(nodes.size(), size_t(2));
    // Reads see the held content: two profiles, and the profile index 1 that an empty held file
    // reports as -1.
    QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(held), 1);

    QVERIFY(CVelkanXML_SaveNewFile(held));
    QCOMPARE(writeCounts().files, before.files + 1);
    QCOMPARE(writeCounts().syncs, before.syncs + 2); // the file and its folder
    // The saved file equals the one built on disk, byte for byte.
    QCOMPARE(readAll(held), readAll(reference));
    QCOMPARE(entries(m_dir->path(), "held"), QStringList{"held.xml"});

    // Let go: the next edit is written at once, and there is nothing to save.
    QVERIFY(!CVelkanXML_SaveNewFile(held));
    QVERIFY(CVelkanXML_ModifyProfileNodeInfo(held, "1", "Renamed"));
    QCOMPARE(writeCounts().files, before.files + 2);
    QVERIFY(readAll(held).contains("Renamed"));
}

// What is not held, or cannot be written as built, is left as it is.
void tst_XmlStoreFiles::newFileNotHeld_data()
{
    QTest::addColumn<QString>("case_");
    QTest::newRow("begun on an existing file") << "existing";
    QTest::newRow("never begun") << "never";
    QTest::newRow("begun, nothing stored") << "empty";
    QTest::newRow("a file appeared meanwhile") << "appeared";
}

void tst_XmlStoreFiles::newFileNotHeld()
{
    QFETCH(QString, case_);
    const QByteArray p = path("appProfile_FN.xml");
    // A file that already exists cannot be held. Edits to it are written at once, and there is
    // nothing to save.
    if (case_ == "existing") {
        makeProfileFile(*m_dir, "appProfile_FN.xml");
        QVERIFY(!CVelkanXML_BeginNewFile(p));
        const WriteCounts before = writeCounts();
        QVERIFY(CVelkanXML_ModifyProfileNodeInfo(p, "1", "Renamed"));
        QCOMPARE(writeCounts().files, before.files + 1);
        QVERIFY(readAll(p).contains("Renamed"));
        QVERIFY(!CVelkanXML_SaveNewFile(p));
    } else if (case_ == "never") {
        QVERIFY(!CVelkanXML_SaveNewFile(p));
        QVERIFY(!QFile::exists(QFile::decodeName(p)));
    } else if (case_ == "empty") {
        // A held file with nothing stored reports -1, as a missing file does. Saving it writes
        // nothing and creates no file, and it frees the path for a new Begin.
        QVERIFY(CVelkanXML_BeginNewFile(p));
        QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(p), -1); // missing, as on disk
        const WriteCounts before = writeCounts();
        QVERIFY(CVelkanXML_SaveNewFile(p));
        QCOMPARE(writeCounts().files, before.files);
        QVERIFY(!QFile::exists(QFile::decodeName(p)));
        QVERIFY(CVelkanXML_BeginNewFile(p)); // free again
        QVERIFY(CVelkanXML_SaveNewFile(p));
    } else if (case_ == "appeared") {
        // While the path is held, CreateXMLFile and then an outside write leave a file there. The
        // save refuses to replace it, keeps the other bytes, logs "appeared" and releases the
        // hold.
        QVERIFY(CVelkanXML_BeginNewFile(p));
        QVERIFY(CVelkanXML_CreateXMLFile(p));
        QVERIFY(writeAll(p, "somebody else's"));
        QVERIFY(!CVelkanXML_SaveNewFile(p));
        QCOMPARE(readAll(p), QByteArray("somebody else's"));
        QVERIFY(logText().contains("appeared"));
        QVERIFY(!CVelkanXML_SaveNewFile(p)); // let go
    }
}

QTEST_APPLESS_MAIN(tst_XmlStoreFiles)
#include "tst_xmlstorefiles.moc"
