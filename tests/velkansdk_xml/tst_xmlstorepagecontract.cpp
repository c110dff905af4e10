// What the extended key-function pages rely on in the store: a read that finds
// nothing leaves the caller's pre-filled record as it was, a write replaces the
// key's entry (one entry per key, the texts back unchanged), and the list of
// advanced keys with its result.
#include <QtTest>

#include <cstring>
#include <list>

#include "velkansdk/VelkanXml.h"
#include "xmltesthelpers.h"

using namespace xmltest;

// Every test gets a fresh temporary folder and a reset store from init. It builds its files
// through the store's own calls, then checks a call's result together with the exact bytes of a
// record or file. Records handed to reads that must fail are filled with a byte pattern and copied
// first, so a memcmp afterwards catches a write to any byte. The data-driven tests choose the
// file's state per row, either through the file and content columns or through a state number from
// 0 to 4.
class tst_XmlStorePageContract : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Encodes a path inside the current temporary folder into the local 8-bit bytes the store's
    // calls take; m_dir exists only after init has run.
    QByteArray path(const char *name) const { return QFile::encodeName(m_dir->filePath(name)); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Called once the new folder exists, so no store state carries over from an earlier test
        // or row.
        CVelkanXML_Init();
    }

    void missLeavesRecord_data();
    void missLeavesRecord();
    void replaceKeepsOneEntry();
    void refusedWriteKeepsEntry();
    void advancedKeyList_data();
    void advancedKeyList();
};

void tst_XmlStorePageContract::missLeavesRecord_data()
{
    QTest::addColumn<QString>("file");    // "" the prepared file, else a name in the folder
    QTest::addColumn<QByteArray>("content"); // written over the file when not empty
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QByteArray>("key");
    // Keys 41 and 59 exist only in profile 2, so profile 1 asking for 41, profile 2 asking for 58
    // and profile 9 asking for anything must all miss.
    QTest::newRow("key of another profile") << QString() << QByteArray() << QByteArray("1") << QByteArray("41");
    QTest::newRow("other keys only") << QString() << QByteArray() << QByteArray("2") << QByteArray("58");
    QTest::newRow("missing profile") << QString() << QByteArray() << QByteArray("9") << QByteArray("41");
    QTest::newRow("missing file") << QString("none.xml") << QByteArray() << QByteArray("1") << QByteArray("41");
    QTest::newRow("corrupt file") << QString() << QByteArray("<velkanStore version=\"1\"><prof")
                                  << QByteArray("2") << QByteArray("41");
    // A single space rather than an empty value, because an empty content column leaves the
    // prepared file as it is.
    QTest::newRow("empty file") << QString() << QByteArray(" ") << QByteArray("2") << QByteArray("41");
}

void tst_XmlStorePageContract::missLeavesRecord()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, profile);
    QFETCH(QByteArray, key);
    QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    QVERIFY(CVelkanXML_CreateProFileXmlParentNode(p, "2", "Profile2", 0));
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "2", "41", "Esc", "46", "1", "1", "10"));
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "2", "59", "F2", "26", "1", "1", "0"));
    if (!file.isEmpty())
        p = path(file.toLatin1().constData());
    if (!content.isEmpty())
        QVERIFY(writeAll(p, content));

    // As the pages prepare it: key index and type "-1", everything else left over.
    keyOperateInfo k;
    // 0x5A reaches every byte, including those past each field's text, so the memcmp below fails
    // on a write anywhere in the record.
    std::memset(&k, 0x5A, sizeof k);
    setField(k.keyIndex, "-1");
    setField(k.type, "-1");
    const keyOperateInfo before = k;
    QVERIFY(!CVelkanXML_SelectProFileKeyOperateInfo(p, profile, key, &k));
    QVERIFY2(std::memcmp(&k, &before, sizeof k) == 0, "the record was touched");
}

void tst_XmlStorePageContract::replaceKeepsOneEntry()
{
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "59", "F2", "3", "1", "1", "5"));
    // Every page's entry in turn on one key, each written twice: the last stays, alone.
    struct Write
    {
        const char *type, *mode, *value;
    };
    // Type 19 comes twice, first with mode 11 and last with mode 2, so the final write must
    // replace even an entry of the same type.
    const Write writes[] = {{"19", "11", "0,1"}, {"26", "0", "1"}, {"34", "0", "2"}, {"27", "1", "0"},
                            {"40", "1", "7"},    {"45", "1", "32"}, {"46", "1", "24"}, {"19", "2", "0"}};
    for (const Write &w : writes) {
        for (int i = 0; i < 2; ++i)
            QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "58", "F1", w.type, "1", w.mode, w.value));
        std::vector<std::string> keys;
        QVERIFY(CVelkanXML_ProFileKeyInfoSelectAll(p, "1", &keys));
        QCOMPARE(keys, (std::vector<std::string>{"59", "58"}));
        keyOperateInfo k;
        std::memset(&k, 0, sizeof k);
        QVERIFY(CVelkanXML_SelectProFileKeyOperateInfo(p, "1", "58", &k));
        QCOMPARE(field(k.keyIndex), std::string("58"));
        QCOMPARE(field(k.keyName), std::string("F1"));
        QCOMPARE(field(k.type), std::string(w.type));
        QCOMPARE(field(k.count), std::string("1"));
        QCOMPARE(field(k.mode), std::string(w.mode));
        QCOMPARE(field(k.value), std::string(w.value));
    }
    // The neighbour is untouched.
    keyOperateInfo n;
    std::memset(&n, 0, sizeof n);
    // Type 3 and value 5 from the first write must survive all sixteen writes to key 58.
    QVERIFY(CVelkanXML_SelectProFileKeyOperateInfo(p, "1", "59", &n));
    QCOMPARE(field(n.type), std::string("3"));
    QCOMPARE(field(n.value), std::string("5"));
}

void tst_XmlStorePageContract::refusedWriteKeepsEntry()
{
    const QByteArray p = makeProfileFile(*m_dir, "appProfile_Default.xml");
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "58", "F1", "26", "1", "1", "0"));
    // A write into a profile that does not exist is refused and changes nothing.
    const QByteArray bytes = readAll(p);
    QVERIFY(!CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "4", "58", "F1", "46", "1", "1", "3"));
    QCOMPARE(readAll(p), bytes);
    // A file that does not parse is refused and kept aside, never overwritten.
    QVERIFY(writeAll(p, "<velkanStore"));
    QVERIFY(!CVelkanXML_AddProFileMacroWithKeyInfoItem(p, "1", "58", "F1", "46", "1", "1", "3"));
    // The broken file must end up under a name that starts with the store file's name followed by
    // ".corrupt-".
    QVERIFY(!entries(m_dir->path(), "appProfile_Default.xml.corrupt-").isEmpty());
}

void tst_XmlStorePageContract::advancedKeyList_data()
{
    // State 0 writes ids 5, 2 and 9; 1 creates only the file and parent node; 2 creates nothing; 3
    // overwrites the file with broken XML; 4 adds a hand-written second id 2 to state 0's file.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<int>>("ids"); // ids in the order listed
    QTest::newRow("ids 5, 2, 9 as stored") << 0 << true << QList<int>{5, 2, 9};
    QTest::newRow("empty file") << 1 << true << QList<int>{};
    QTest::newRow("missing file") << 2 << false << QList<int>{};
    QTest::newRow("corrupt file") << 3 << false << QList<int>{};
    QTest::newRow("duplicate id from an edited file") << 4 << true << QList<int>{5, 2, 9, 2};
}

void tst_XmlStorePageContract::advancedKeyList()
{
    QFETCH(int, state);
    QFETCH(bool, result);
    QFETCH(QList<int>, ids);
    const QByteArray p = path("SeniorKeyConfig.xml");
    if (state != 2) {
        QVERIFY(CVelkanXML_SeniorKey_CreateXMLFile(p));
        QVERIFY(CVelkanXML_SeniorKey_CreateProFileXmlParentNode(p));
    }
    if (state == 0 || state == 4) {
        // Written as 5, 2, 9 rather than sorted, so the expected list shows that the listing keeps
        // stored order.
        for (int id : {5, 2, 9}) {
            seniorKeyInfo k;
            std::memset(&k, 0, sizeof k);
            k.id = id;
            setField(k.name, "Key " + std::to_string(id));
            // Gives types 3, 3 and 1 for ids 5, 2 and 9.
            k.type = 1 + id % 3;
            QVERIFY(CVelkanXML_SeniorKey_AddInfoItem(p, k.type, k));
        }
    }
    if (state == 3)
        QVERIFY(writeAll(p, "<velkanStore version=\"1\"><seniorKey id="));
    if (state == 4) {
        QByteArray text = readAll(p);
        // indexOf gives -1 when the closing tag is absent; the duplicate goes just before that
        // tag, so it is listed last.
        const int at = text.indexOf("</velkanStore>");
        QVERIFY(at > 0);
        text.insert(at, "<seniorKey id=\"2\" name=\"Again\" type=\"2\" />\n");
        QVERIFY(writeAll(p, text));
        CVelkanXML_Init();
    }
    std::list<seniorKeyInfo> list;
    QCOMPARE(CVelkanXML_SeniorKey_SelectAllInfoItem(p, &list), result);
    QList<int> got;
    for (const seniorKeyInfo &k : list) {
        got << k.id;
        // got already holds this id, so a count of 2 marks the second id 2, which must be the
        // hand-written "Again"; every other entry must carry its own "Key n".
        QCOMPARE(QByteArray(k.name), k.id == 2 && got.count(2) == 2 ? QByteArray("Again")
                                                                      : QByteArray("Key ") + QByteArray::number(k.id));
    }
    QCOMPARE(got, ids);
    // A failed read also sets the broken file aside.
    if (state == 3)
        QVERIFY(!entries(m_dir->path(), "SeniorKeyConfig.xml.corrupt-").isEmpty());
}

QTEST_GUILESS_MAIN(tst_XmlStorePageContract)
#include "tst_xmlstorepagecontract.moc"
