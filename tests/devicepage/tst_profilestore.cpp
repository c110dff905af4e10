// The device page's profile rules against the XML store alone: numbering and
// limits, default names, the defaults of a new profile (light entries, the five
// custom-light sets from the resource that fits the layout, trigger data), the
// per-device folders, export and import, restore, and the trigger read-back
// that keeps the data of keys the keyboard did not answer for.
#include <QtTest>

#include <velkansdk/VelkanXml.h>

#include "DProfileNameValidator.h"
#include "DProfileStore.h"

#include <list>

namespace {

// Turns an int into the decimal byte string that the VelkanXml C functions take for profile and
// set numbers; for example, 11 becomes "11".
QByteArray num(int n)
{
    return QByteArray::number(n);
}

// Lists profile numbers in the order DProfileStore::profiles returns them. The tests compare that
// order with the order of creation, so {4, 2} must come back as {4, 2}, not sorted. A file with no
// profiles gives an empty list.
QList<int> numbers(const QByteArray &path)
{
    QList<int> out;
    for (const DProfileStore::Node &n : DProfileStore::profiles(path))
        out << n.number;
    return out;
}

// With no arguments, uses layout code 999 and like-name "VKNONE", which no resource is expected to
// match, so the general custom-light sets are chosen. Light synchronisation is off, so a new
// profile should store 0 as its status.
DProfileStore::Defaults defaults(int layoutCode = 999, const QString &likeName = QStringLiteral("VKNONE"))
{
    DProfileStore::Defaults d;
    d.layoutCode = layoutCode;
    d.likeName = likeName;
    d.lightSynchronize = false;
    return d;
}

// Five key triples used by every creation test. The key with code 0 gets no trigger entry, so
// defaultTriggerList yields four. Code 20 is the Q key of readBackKeepsUnansweredKeys, and code 26
// at (2, 2) is the W key looked for in customLightResourceByModelTable.
QList<DProfileStore::Key> someKeys()
{
    return {{41, 0, 0}, {0, 0, 16}, {20, 2, 1}, {26, 2, 2}, {4, 3, 1}};
}

// Reads every key entry of custom-light set `set` in profile `profile`. The select call's return
// value is ignored, so a set with no entries simply gives an empty list, which the check on set 2
// depends on.
std::list<customLightDataInfo> setColours(const QByteArray &path, int profile, int set)
{
    std::list<customLightDataInfo> list;
    CVelkanXML_ProFileCustomLightInfoSelectAll(path.constData(), num(profile).constData(), num(set).constData(), &list);
    return list;
}

} // namespace

// Each test builds its own XML files under one temporary folder. Checks go through DProfileStore
// and, where the stored result matters, straight through the VelkanXml C functions.
class tst_ProfileStore : public QObject
{
    Q_OBJECT

private:
    // The shared folder for every file the tests make. QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // Grows with every file or folder made by layerFile, importGetsAFreeName and the folder tests,
    // so no two tests share a path.
    int m_fileNo = 0;

    // A fresh layer file holding profiles with the given numbers, in that order.
    QByteArray layerFile(const QList<int> &profiles, int layer = 0)
    {
        // The path goes to the C functions as local 8-bit bytes, and each call gets a new number,
        // for example layer1.xml, then layer2.xml.
        const QByteArray path = (m_dir.path() + QStringLiteral("/layer%1.xml").arg(++m_fileNo)).toLocal8Bit();
        CVelkanXML_CreateXMLFile(path.constData());
        for (int n : profiles) {
            // Names come from defaultName for the given layer, so a file for layer 1 holds the
            // Fn-layer names that createNumbersAndNames expects, such as "ProfileFN6".
            const QByteArray name = DProfileStore::defaultName(layer, n).toUtf8();
            CVelkanXML_CreateProFileXmlParentNode(path.constData(), num(n).constData(), name.constData(), 0);
        }
        // The first listed profile is made current, not the smallest; with {3, 1, 2} profile 3 is
        // current. For an empty list the index is left as the new file has it.
        if (!profiles.isEmpty())
            CVelkanXML_ModifyXMLFileProfileIndex(path.constData(), profiles.first());
        return path;
    }

private slots:
    // Runs once, before any other slot, so the temporary folder is checked and CVelkanXML_Init has
    // run before any XML file is touched.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CVelkanXML_Init();
    }

    // The new number is the last profile in file order plus one. So {1, 2, 5} gives 6 and {4, 2}
    // gives 3, while {3, 2} gives 3, which is taken, so AlreadyExists is expected. Ten profiles
    // give LimitReached with no number. The empty file's row expects 2.
    void createNumbersAndNames_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("newNumber");
        QTest::addColumn<QString>("newName");
        // On layer 1 only the name differs: the same number 6 is named "ProfileFN6" instead of
        // "Profile6".
        QTest::newRow("after 1, 2, 5 on the default layer") << QList<int>{1, 2, 5} << 0 << int(DProfileStore::Result::Ok) << 6
                                                            << "Profile6";
        QTest::newRow("after 1, 2, 5 on the Fn layer") << QList<int>{1, 2, 5} << 1 << int(DProfileStore::Result::Ok) << 6
                                                       << "ProfileFN6";
        QTest::newRow("file order, not the largest") << QList<int>{4, 2} << 0 << int(DProfileStore::Result::Ok) << 3
                                                     << "Profile3";
        QTest::newRow("empty file") << QList<int>{} << 0 << int(DProfileStore::Result::Ok) << 2 << "Profile2";
        QTest::newRow("ten profiles") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 0
                                      << int(DProfileStore::Result::LimitReached) << 0 << "";
        QTest::newRow("next number taken") << QList<int>{3, 2} << 0 << int(DProfileStore::Result::AlreadyExists) << 3 << "";
    }

    // Builds the layer file from the row, tries to create one profile and checks the result, the
    // new profile's position and name, and that the current profile is kept.
    void createNumbersAndNames()
    {
        QFETCH(QList<int>, existing);
        QFETCH(int, layer);
        QFETCH(int, result);
        QFETCH(int, newNumber);
        QFETCH(QString, newName);
        const QByteArray path = layerFile(existing, layer);
        int n = 0;
        // An empty trigger path is passed, so this test touches no trigger file; the same key list
        // and 40 are used as in the other creation tests.
        const DProfileStore::Result r =
            DProfileStore::createProfile(path, layer, defaults(), QByteArray(), someKeys(), 40, &n);
        // The result is compared as an int because the data column holds the enum as an int.
        QCOMPARE(int(r), result);
        if (r == DProfileStore::Result::Ok) {
            QCOMPARE(n, newNumber);
            // The new profile is appended after the existing ones rather than sorted in: {4, 2}
            // becomes {4, 2, 3}.
            QCOMPARE(numbers(path), existing + QList<int>{newNumber});
            QCOMPARE(DProfileStore::profileName(path, n), newName);
        } else {
            // A refused creation must leave the profile list exactly as it was.
            QCOMPARE(numbers(path), existing);
        }
        // Creating never changes the current profile.
        if (!existing.isEmpty())
            QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(path.constData()), existing.first());
    }

    // Creates profile 2 in a file holding profile 1 with the general defaults. It then reads back
    // the three light entries, the five custom-light sets and the sync status, and repeats the
    // creation on the Fn layer and with synchronisation on.
    void newProfileDefaults()
    {
        const QByteArray path = layerFile({1});
        int n = 0;
        QCOMPARE(DProfileStore::createProfile(path, 0, defaults(), QByteArray(), someKeys(), 40, &n),
                 DProfileStore::Result::Ok);
        for (int zone = 0; zone < 3; ++zone) {
            // Filling the struct with 0xAB first means a field that the select leaves unwritten
            // cannot pass by happening to be zero.
            colorInfoData c;
            memset(&c, 0xAB, sizeof(c));
            // The entries for zones 0, 1 and 2 are read with ledType 2, and each must report its
            // own zone in hidType.
            QVERIFY(CVelkanXML_SelectProfileColorDataInfo(path.constData(), num(n).constData(), zone, 2, &c));
            QCOMPARE(c.hidType, zone);
            QCOMPARE(c.ledType, 2);
            QCOMPARE(c.brightness, 3);
            QCOMPARE(c.speed, 3);
            QCOMPARE(c.colorR1, 255);
            QCOMPARE(c.colorG1, 0);
            QCOMPARE(c.colorB1, 0);
            QCOMPARE(c.fullColorFlag, 1);
        }
        std::list<customLightNodeInfo> sets;
        QVERIFY(CVelkanXML_SelectProFileCustomLightAllNodes(path.constData(), num(n).constData(), &sets));
        QStringList names;
        for (const customLightNodeInfo &s : sets)
            names << QString::fromUtf8(s.name) + "/" + s.isUsing + "/" + QString::number(s.usingFlagIndex);
        // The first two sets are in use with flag indexes 0 and 1, and the three numbered sets are
        // unused with index -1.
        QCOMPARE(names, (QStringList{"Alphabets/Using/0", "WASD+Arrows/Using/1", "Custom 3/UnUsing/-1",
                                     "Custom 4/UnUsing/-1", "Custom 5/UnUsing/-1"}));
        // A layout with no file of its own gets the general sets.
        const auto alpha = setColours(path, n, 0);
        const auto wasd = setColours(path, n, 1);
        // From the general resource, the alphabet set holds 34 keys, all blue with transparency
        // 128, and the WASD+Arrows set holds 8 keys, all red.
        QCOMPARE(int(alpha.size()), 34);
        QCOMPARE(int(wasd.size()), 8);
        for (const customLightDataInfo &k : alpha)
            QVERIFY(k.colorR == 0 && k.colorG == 0 && k.colorB == 255 && k.transparentNum == 128);
        for (const customLightDataInfo &k : wasd)
            QVERIFY(k.colorR == 255 && k.colorG == 0 && k.colorB == 0);
        // The third set exists as a node but holds no key entries.
        QCOMPARE(int(setColours(path, n, 2).size()), 0);
        QCOMPARE(CVelkanXML_SelectProFileLightSynchronizeStatus(path.constData(), num(n).constData()), 0);

        // On the Fn layer: light entries, but no custom-light sets.
        const QByteArray fn = layerFile({1}, 1);
        // The number in n is overwritten here; on layer 1 the profile gets its light entry for
        // zone 0 and ledType 2.
        QCOMPARE(DProfileStore::createProfile(fn, 1, defaults(), QByteArray(), someKeys(), 40, &n), DProfileStore::Result::Ok);
        QVERIFY(CVelkanXML_IsProFileAlreadyHaveLightInfo(fn.constData(), num(n).constData(), 0, 2));
        std::list<customLightNodeInfo> none;
        // The return value is ignored; only the count matters, and an Fn-layer profile must have
        // zero sets.
        CVelkanXML_SelectProFileCustomLightAllNodes(fn.constData(), num(n).constData(), &none);
        QCOMPARE(int(none.size()), 0);

        // Light synchronisation on in the default configuration: stored as 1.
        DProfileStore::Defaults sync = defaults();
        sync.lightSynchronize = true;
        const QByteArray synced = layerFile({1});
        QCOMPARE(DProfileStore::createProfile(synced, 0, sync, QByteArray(), someKeys(), 40, &n), DProfileStore::Result::Ok);
        QCOMPARE(CVelkanXML_SelectProFileLightSynchronizeStatus(synced.constData(), num(n).constData()), 1);
    }

    // The resource is chosen by layout code, with a file named after the model taking precedence.
    // "VK61JL-RGB" gets its own file although its layout code is 61, and layout 12345 falls back
    // to the general file. The expected WASD counts are 8, but 4 for the 61-key layouts.
    void customLightResourceByModelTable_data()
    {
        QTest::addColumn<int>("layoutCode");
        QTest::addColumn<QString>("likeName");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("redKeys");
        QTest::newRow("tenkeyless") << 87 << "VK87RGB" << "customLightDefaultConfig.xml" << 8;
        QTest::newRow("75 percent") << 75 << "VK75HE-RGB" << "customLightDefaultConfig_75.xml" << 8;
        QTest::newRow("65 percent shares the 75 file") << 68 << "VK68W-RGB" << "customLightDefaultConfig_68.xml" << 8;
        QTest::newRow("60 percent has no arrows") << 61 << "VK61EMB-RGB" << "customLightDefaultConfig_61.xml" << 4;
        QTest::newRow("model override in a layout") << 61 << "VK61JL-RGB" << "customLightDefaultConfig_VK61JL-RGB.xml" << 4;
        QTest::newRow("unknown layout") << 12345 << "VKX" << "customLightDefaultConfig.xml" << 8;
    }

    void customLightResourceByModelTable()
    {
        QFETCH(int, layoutCode);
        QFETCH(QString, likeName);
        QFETCH(QString, file);
        QFETCH(int, redKeys);
        // Only the file name is compared, so the folder the resource lives in does not affect the
        // check.
        QCOMPARE(QFileInfo(DProfileStore::customLightResource(layoutCode, likeName)).fileName(), file);
        const QByteArray path = layerFile({1});
        // addDefaultCustomLightNodes is called directly on profile 1 of a fresh file, without
        // createProfile, so the sets come only from the chosen resource.
        DProfileStore::addDefaultCustomLightNodes(path, 1, defaults(layoutCode, likeName));
        const auto wasd = setColours(path, 1, 1);
        QCOMPARE(int(wasd.size()), redKeys);
        // W is at row 2, column 2 in every shipped layout.
        bool w = false;
        // keyCode is stored as a string, so it is compared as bytes with "26". The loop succeeds
        // if any entry has that code at column 2, row 2.
        for (const customLightDataInfo &k : wasd)
            w = w || (QByteArray(k.keyCode) == "26" && k.indexX == 2 && k.indexY == 2);
        QVERIFY(w);
    }

    // With profiles {3, 1, 2} and 2 current, deleting 2 makes 3 current: the first one left in
    // file order, not the smallest number. The remaining order is kept.
    void deleteMakesTheFirstRemainingCurrent()
    {
        const QByteArray path = layerFile({3, 1, 2});
        CVelkanXML_ModifyXMLFileProfileIndex(path.constData(), 2);
        int current = 0;
        // No trigger path is given, so no trigger data is cleared.
        QCOMPARE(DProfileStore::deleteProfile(path, 2, QByteArray(), &current), DProfileStore::Result::Ok);
        QCOMPARE(current, 3);
        QCOMPARE(numbers(path), (QList<int>{3, 1}));
        QCOMPARE(CVelkanXML_GetCreateXMLFileProfileIndex(path.constData()), 3);

        const QByteArray single = layerFile({1});
        // A file must keep at least one profile: deleting the only one gives TooFew and leaves the
        // file as it was.
        QCOMPARE(DProfileStore::deleteProfile(single, 1, QByteArray(), &current), DProfileStore::Result::TooFew);
        QCOMPARE(numbers(single), QList<int>{1});
    }

    // The rename field takes no more than the name field holds, counted in UTF-8 bytes.
    void nameValidator_data()
    {
        // The rows are derived from the byte limit, not a fixed length. "é" takes two bytes in
        // UTF-8 and U+4E2D takes three. For a limit of 31, that means 15 é plus one 'a' is exactly
        // 31 bytes, 16 é is 32, 10 CJK characters are 30 and 11 are 33.
        const int max = DProfileNameValidator::maxNameBytes();
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        // An empty name counts as Acceptable for the validator, while renameProfile itself refuses
        // an empty name with NoSelection.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("blanks") << QStringLiteral("My Game 1") << true;
        QTest::newRow("ascii at the limit") << QString(max, 'a') << true;
        QTest::newRow("ascii one over") << QString(max + 1, 'a') << false;
        QTest::newRow("two-byte at the limit") << QString(max / 2, QChar(0xe9)) + QString(max % 2, 'a') << true;
        QTest::newRow("two-byte one over") << QString(max / 2 + 1, QChar(0xe9)) << false;
        QTest::newRow("CJK three-byte") << QString(max / 3, QChar(0x4e2d)) << true;
        QTest::newRow("CJK one over") << QString(max / 3 + 1, QChar(0x4e2d)) << false;
    }
    void nameValidator()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        DProfileNameValidator v;
        // The cursor is placed at the end of the text, where a user's typing would leave it.
        int pos = name.size();
        QString text = name;
        // Only Acceptable counts as accepted; Intermediate or Invalid both count as refused.
        QCOMPARE(v.validate(text, pos) == QValidator::Acceptable, accepted);
        // Whatever validate said, fixup must leave text that fits and is a prefix of the input. An
        // accepted name must come through unchanged.
        v.fixup(text);
        QVERIFY(DProfileNameValidator::fits(text));
        QVERIFY(name.startsWith(text));
        if (accepted)
            QCOMPARE(text, name);
    }
    // Builds a string just over the byte limit from four-byte characters, then checks that fixup
    // cuts only between whole characters.
    void fixupNeverSplitsACharacter()
    {
        // Four-byte characters are two UTF-16 units: a cut keeps both or neither.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xAE");
        QString text;
        // The loop stops at the first length over the limit, so fixup always has something to cut.
        while (text.toUtf8().size() <= DProfileNameValidator::maxNameBytes())
            text += emoji;
        DProfileNameValidator().fixup(text);
        QVERIFY(DProfileNameValidator::fits(text));
        // Each character is a surrogate pair, so an even length with no high surrogate at the end
        // means only whole pairs remain.
        QCOMPARE(text.size() % 2, 0);
        QVERIFY(!QChar(text.back()).isHighSurrogate());
        // A round trip through UTF-8 would change any lone surrogate, so equality shows that none
        // was left.
        QCOMPARE(QString::fromUtf8(text.toUtf8()), text);
    }

    // Works on one two-profile file through rename, restore, export and import, keeping profile 4
    // named "Gaming" for the later steps.
    void renameRestoreExportImport()
    {
        const QByteArray path = layerFile({1, 4});
        QCOMPARE(DProfileStore::renameProfile(path, 4, QStringLiteral("Gaming")), DProfileStore::Result::Ok);
        // An empty name is refused as NoSelection, and the earlier name stays.
        QCOMPARE(DProfileStore::renameProfile(path, 4, QString()), DProfileStore::Result::NoSelection);
        QCOMPARE(DProfileStore::profileName(path, 4), QStringLiteral("Gaming"));
        // The longest name the name field holds comes back whole; a longer one is refused.
        const QString longest = QString(DProfileNameValidator::maxNameBytes() / 2, QChar(0xe9)) +
                                QString(DProfileNameValidator::maxNameBytes() % 2, QLatin1Char('a'));
        // The name is built to hit the byte limit exactly, as in the "two-byte at the limit"
        // validator row.
        QCOMPARE(longest.toUtf8().size(), DProfileNameValidator::maxNameBytes());
        QCOMPARE(DProfileStore::renameProfile(path, 4, longest), DProfileStore::Result::Ok);
        QCOMPARE(DProfileStore::profileName(path, 4), longest);
        // One byte over the limit is refused with Failed, and the stored name is not cut or
        // changed.
        QCOMPARE(DProfileStore::renameProfile(path, 4, longest + "b"), DProfileStore::Result::Failed);
        QCOMPARE(DProfileStore::profileName(path, 4), longest);
        // The name is set back to "Gaming" so that restore and export below work with a known
        // plain name.
        QCOMPARE(DProfileStore::renameProfile(path, 4, QStringLiteral("Gaming")), DProfileStore::Result::Ok);

        // Restore: same number and name, key functions gone, defaults back.
        QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(path.constData(), "4", "20", "Q", "0", "1", "0", "21"));
        // Restoring on layer 0 with the general defaults brings back the 34-key alphabet set and
        // empties the key list, but keeps the number and name.
        QCOMPARE(DProfileStore::restoreProfile(path, 4, 0, defaults()), DProfileStore::Result::Ok);
        QCOMPARE(DProfileStore::profileName(path, 4), QStringLiteral("Gaming"));
        std::vector<std::string> keys;
        CVelkanXML_ProFileKeyInfoSelectAll(path.constData(), "4", &keys);
        QVERIFY(keys.empty());
        QCOMPARE(int(setColours(path, 4, 0).size()), 34);

        // Export of "Gaming" into a folder writes Gaming.xml there.
        QTemporaryDir out;
        QString target;
        QCOMPARE(DProfileStore::exportProfile(path, 4, out.path(), &target), DProfileStore::Result::Ok);
        QCOMPARE(target, out.path() + "/Gaming.xml");
        QVERIFY(QFileInfo::exists(target));
        // A second export, and one over a file of the user's: nothing is
        // replaced, the next free name is taken.
        QFile mine(out.path() + "/Gaming (2).xml");
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("my own notes");
        mine.close();
        QFile first(target);
        QVERIFY(first.open(QIODevice::ReadOnly));
        // The first export's bytes are kept so the test can show that the second export did not
        // rewrite it.
        const QByteArray firstBytes = first.readAll();
        first.close();
        QCOMPARE(DProfileStore::exportProfile(path, 4, out.path(), &target), DProfileStore::Result::Ok);
        // Gaming.xml and "Gaming (2).xml" both exist, so the next free name is "Gaming (3).xml";
        // both earlier files are checked unchanged below.
        QCOMPARE(target, out.path() + "/Gaming (3).xml");
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), firstBytes);
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("my own notes"));
        // The exported file holds only the one exported profile, not the whole layer.
        QCOMPARE(DProfileStore::profiles(target.toLocal8Bit()).size(), 1);
        // A folder that cannot take a file: refused, nothing left behind.
        QCOMPARE(DProfileStore::exportProfile(path, 4, out.path() + "/missing", &target),
                 DProfileStore::Result::Failed);
        // Profile 9 does not exist, so NotFound; an empty folder gives NoSelection.
        QCOMPARE(DProfileStore::exportProfile(path, 9, out.path(), &target), DProfileStore::Result::NotFound);
        QCOMPARE(DProfileStore::exportProfile(path, 4, QString(), &target), DProfileStore::Result::NoSelection);

        // Import takes the last profile of the file: of profiles 1 and 4, profile 4.
        const QByteArray into = layerFile({1});
        QCOMPARE(DProfileStore::importProfile(into, QString::fromLocal8Bit(path)), DProfileStore::Result::Ok);
        const QList<DProfileStore::Node> nodes = DProfileStore::profiles(into);
        QCOMPARE(nodes.size(), 2);
        QCOMPARE(nodes.last().name, QStringLiteral("Gaming"));
        // The source file is left as it was.
        QCOMPARE(numbers(path), (QList<int>{1, 4}));
    }

    // Import is refused on a full store, with an empty source, and with an XML file that holds no
    // profile. The refused cases must change neither side.
    void importRefusals()
    {
        // The store is full at ten profiles, so even a valid one-profile source is refused with
        // LimitReached.
        const QByteArray full = layerFile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        const QByteArray source = layerFile({1});
        QCOMPARE(DProfileStore::importProfile(full, QString::fromLocal8Bit(source)), DProfileStore::Result::LimitReached);
        QCOMPARE(DProfileStore::importProfile(source, QString()), DProfileStore::Result::NoSelection);

        // A file of the wrong kind: refused, the store and the file untouched.
        const QString junk = m_dir.path() + "/notes.xml";
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body>not a profile</body></html>");
        f.close();
        const QByteArray into = layerFile({1});
        QCOMPARE(DProfileStore::importProfile(into, junk), DProfileStore::Result::Failed);
        QCOMPARE(numbers(into), QList<int>{1});
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("<html><body>not a profile</body></html>"));
        // No file named notes.xml followed by a dot and a suffix may have been made beside the
        // source.
        QVERIFY(QDir(m_dir.path()).entryList({"notes.xml.*"}).isEmpty());
    }

    // An imported profile whose name the keyboard's profiles already use
    // comes in numbered, as an export names its file; the file is not changed.
    void importGetsAFreeName_data()
    {
        QTest::addColumn<QStringList>("present"); // names in the keyboard's file, profiles 1, 2, ...
        QTest::addColumn<QString>("imported");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{"Profile1"} << "Gaming" << "Gaming";
        QTest::newRow("second Profile2") << QStringList{"Profile1", "Profile2"} << "Profile2" << "Profile2 (2)";
        QTest::newRow("numbered one taken too")
            << QStringList{"Profile2", "Profile2 (2)", "Profile2 (3)"} << "Profile2" << "Profile2 (4)";
        // Only the numbered name is taken, so the plain "Profile2" is free and is kept as it is.
        QTest::newRow("only the number taken") << QStringList{"Profile2 (2)"} << "Profile2" << "Profile2";
        const int max = int(sizeof(profileNodeInfo::name)) - 1;
        // "longest" fills the field exactly. To add " (2)", two é (four bytes) are dropped, and
        // the trailing 'a' when max is odd. For max 31, that turns 15 é plus 'a' (31 bytes) into
        // 13 é plus " (2)" (30 bytes).
        const QString longest = QString(max / 2, QChar(0xe9)) + QString(max % 2, QLatin1Char('a'));
        // A name the field holds only just: cut on a character to make room for the number.
        QTest::newRow("longest name") << QStringList{longest} << longest
                                      << QString(max / 2 - 2, QChar(0xe9)) + QStringLiteral(" (2)");
    }

    // Builds the keyboard's file with the row's names, imports a one-profile file renamed to the
    // row's name, and checks the name given to the imported profile.
    void importGetsAFreeName()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, imported);
        QFETCH(QString, expected);
        // The keyboard's file is built by hand because its names are arbitrary, not the
        // defaultName values that layerFile writes.
        const QByteArray into = (m_dir.path() + QStringLiteral("/names%1.xml").arg(++m_fileNo)).toLocal8Bit();
        QVERIFY(CVelkanXML_CreateXMLFile(into.constData()));
        for (int i = 0; i < present.size(); ++i)
            QVERIFY(CVelkanXML_CreateProFileXmlParentNode(into.constData(), num(i + 1).constData(),
                                                          present.at(i).toUtf8().constData(), 0));
        const QByteArray source = layerFile({1});
        // The source's only profile takes the row's name, so that is the name import has to fit
        // in.
        QCOMPARE(DProfileStore::renameProfile(source, 1, imported), DProfileStore::Result::Ok);
        QFile file(QString::fromLocal8Bit(source));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The source bytes are kept so the test can show that import did not rewrite the file to
        // change the name.
        const QByteArray before = file.readAll();
        file.close();

        QCOMPARE(DProfileStore::importProfile(into, QString::fromLocal8Bit(source)), DProfileStore::Result::Ok);
        const QList<DProfileStore::Node> nodes = DProfileStore::profiles(into);
        // The existing profiles keep their names and order, and the import is appended last with
        // the free name.
        QCOMPARE(nodes.size(), present.size() + 1);
        QCOMPARE(nodes.last().name, expected);
        QVERIFY(expected.toUtf8().size() < int(sizeof(profileNodeInfo::name)));
        for (int i = 0; i < present.size(); ++i)
            QCOMPARE(nodes.at(i).name, present.at(i));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // Each row is a profile name that must become one plain file name inside the export folder.
    void safeExportNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Gaming";
        QTest::newRow("parent folder") << "../../etc/passwd";
        QTest::newRow("separators") << "a/b\\c";
        QTest::newRow("control characters") << QString("a\nb\tc") + QChar(0x7f);
        QTest::newRow("dots only") << "..";
        QTest::newRow("empty") << "";
        QTest::newRow("hidden") << ".profile";
        // 400 three-byte characters are 1200 bytes in UTF-8, far over the 200-byte cap checked
        // below.
        QTest::newRow("long") << QString(400, QChar(0x4e2d));
    }

    void safeExportNames()
    {
        QFETCH(QString, name);
        const QString safe = DProfileStore::safeFileName(name);
        // The result is never empty, contains no ".." or path separators, does not start with a
        // dot, has no control characters and is at most 200 UTF-8 bytes.
        QVERIFY(!safe.isEmpty());
        QVERIFY(!safe.contains(".."));
        QVERIFY(!safe.contains('/') && !safe.contains('\\'));
        QVERIFY(!safe.startsWith('.'));
        for (const QChar c : safe)
            QVERIFY(c.category() != QChar::Other_Control);
        QVERIFY(safe.toUtf8().size() <= 200);
        // A name that is already plain must come through unchanged.
        if (name == "Gaming")
            QCOMPARE(safe, name);
    }

    // The folder is base/model/serial, plus a subfolder by gamepad mode: none for -1, then
    // GamePadDisable, GamePadXbox360 and GamePadClassical for 0, 1 and 2. A serial number that is
    // empty, 31 characters long, holds path parts or a '-' gives an empty folder.
    void foldersNeedAUsableSerialNumber_data()
    {
        QTest::addColumn<QString>("sn");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("folder");
        const QString sn = QStringLiteral("0123456789abcdefABCDEF0123456789");
        QTest::newRow("no gamepad") << sn << -1 << "U/VK/" + sn;
        QTest::newRow("gamepad off") << sn << 0 << "U/VK/" + sn + "/GamePadDisable";
        QTest::newRow("xbox") << sn << 1 << "U/VK/" + sn + "/GamePadXbox360";
        QTest::newRow("classical") << sn << 2 << "U/VK/" + sn + "/GamePadClassical";
        QTest::newRow("empty") << QString() << -1 << QString();
        QTest::newRow("short") << sn.left(31) << -1 << QString();
        QTest::newRow("path inside") << QStringLiteral("../../../../../../../tmp/xxxxxxxx") << -1 << QString();
        QTest::newRow("not alphanumeric") << QStringLiteral("0123456789abcdef-BCDEF0123456789") << 1 << QString();
    }

    void foldersNeedAUsableSerialNumber()
    {
        QFETCH(QString, sn);
        QFETCH(int, mode);
        QFETCH(QString, folder);
        // profileFolder is checked as a string with the base "U", before anything is made on disk.
        QCOMPARE(DProfileStore::profileFolder("U", "VK", sn, mode), folder);
        const QString user = m_dir.path() + "/user" + QString::number(++m_fileNo);
        // ensureFolders is expected to report success exactly when profileFolder gives a folder.
        QCOMPARE(DProfileStore::ensureFolders(user, "VK", sn, mode), !folder.isEmpty());
        if (folder.isEmpty())
            QVERIFY(!QFileInfo::exists(user + "/VK/" + sn) || sn.isEmpty());
        else
            QVERIFY(QFileInfo(DProfileStore::profileFolder(user, "VK", sn, mode)).isDir());
    }

    // A model renamed in the model table: the profiles a keyboard got under
    // the former short name are moved to the current one in one rename, or
    // used where they lie when they cannot be moved; nothing is lost.
    void foldersUnderAFormerModelName_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("currentExists");    // a folder under the current name is there too
        QTest::addColumn<bool>("currentBlocked");   // the current name's folder cannot be made
        QTest::addColumn<bool>("otherKeyboard");    // the former folder holds another serial number too
        QTest::addColumn<QString>("used");          // "current" or "former"
        QTest::addColumn<bool>("formerStays");      // the keyboard's folder under the former name
        QTest::newRow("moved") << "VK61JL-RGB" << -1 << false << false << false << "current" << false;
        QTest::newRow("moved, gamepad folder") << "VK75HE-RGB" << 0 << false << false << false << "current" << false;
        QTest::newRow("moved, another keyboard stays") << "VK61JL-RGB" << -1 << false << false << true << "current" << false;
        QTest::newRow("current one already there") << "VK61JL-RGB" << -1 << true << false << false << "current" << true;
        QTest::newRow("cannot be moved") << "VK61JL-RGB" << -1 << false << true << false << "former" << true;
    }

    // Lays out a folder under the model's former name holding a 4-byte profile file. It then sets
    // up the row's other conditions, calls ensureFolders, and checks which folder is used and
    // where the file ended up.
    void foldersUnderAFormerModelName()
    {
        QFETCH(QString, model);
        QFETCH(int, mode);
        QFETCH(bool, currentExists);
        QFETCH(bool, currentBlocked);
        QFETCH(bool, otherKeyboard);
        QFETCH(QString, used);
        QFETCH(bool, formerStays);
        // Drops the last four characters: "VK61JL-RGB" gives "VK61JL" and "VK75HE-RGB" gives
        // "VK75HE".
        const QString former = model.left(model.size() - 4); // the name before "-RGB"
        const QString sn = QStringLiteral("0123456789abcdefABCDEF0123456789");
        const QString user = m_dir.path() + "/former" + QString::number(++m_fileNo);
        const QString formerFolder = user + "/" + former + "/" + sn;
        // With a gamepad mode this lies one level below formerFolder, so the move has to carry the
        // subfolder along.
        const QString formerProfiles = DProfileStore::profileFolder(user, former, sn, mode);
        QVERIFY(QDir().mkpath(formerProfiles));
        QFile kept(formerProfiles + "/appProfile_Default.xml");
        // The 4-byte file marks the profiles; its size is later looked for where the keyboard now
        // finds them.
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4);
        kept.close();
        if (otherKeyboard)
            QVERIFY(QDir().mkpath(user + "/" + former + "/ABCDEF0123456789abcdef0123456789"));
        const QString currentFolder = user + "/" + model + "/" + sn;
        if (currentExists)
            QVERIFY(QDir().mkpath(currentFolder));
        if (currentBlocked) {
            // A plain file at the model's path stops the model folder from being made, which
            // forces the former folder to be used.
            QFile file(user + "/" + model); // a file where the model's folder would go
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        QVERIFY(DProfileStore::ensureFolders(user, model, sn, mode));
        const QString expected = used == "current" ? currentFolder : formerFolder;
        // serialFolder must resolve to the folder in use: the current one after a move, the former
        // one when the move was blocked.
        QCOMPARE(DProfileStore::serialFolder(user, model, sn), expected);
        const QString profiles = DProfileStore::profileFolder(user, model, sn, mode);
        QVERIFY(profiles.startsWith(expected));
        QVERIFY(QFileInfo(profiles).isDir());
        // The former folder is gone only after a move. It stays when a current folder already
        // existed or when the move could not be made.
        QCOMPARE(QFileInfo::exists(formerFolder), formerStays);
        // The profile file is where the keyboard now finds it, or still where it was.
        if (!currentExists)
            QCOMPARE(QFileInfo(profiles + "/appProfile_Default.xml").size(), qint64(4));
        else
            QCOMPARE(QFileInfo(formerProfiles + "/appProfile_Default.xml").size(), qint64(4));
        // The other keyboard's folder under the former name is left in place.
        if (otherKeyboard)
            QVERIFY(QFileInfo(user + "/" + former + "/ABCDEF0123456789abcdef0123456789").isDir());
        // A model that never had another name looks nowhere else.
        QCOMPARE(DProfileStore::serialFolder(user, "VK87RGB", sn), user + "/VK87RGB/" + sn);
    }

    // Checks the default trigger entries and which profiles of an existing file get them. It also
    // checks that createProfile and deleteProfile add and clear the trigger data of the profile
    // they handle.
    void triggerDataDefaults()
    {
        const QByteArray profiles = layerFile({1, 3});
        const QByteArray trigger = (m_dir.path() + "/trigger.xml").toLocal8Bit();
        // Entries are built from someKeys with 40; only the first entry's press, release and quick
        // values are checked here.
        const auto list = DProfileStore::defaultTriggerList(someKeys(), 40);
        QCOMPARE(int(list.size()), 4); // the key with code 0 has none
        QCOMPARE(list.front().press, 20);
        QCOMPARE(list.front().release, 20);
        QCOMPARE(list.front().quickPress, 1);
        QCOMPARE(list.front().quickRelease, 1);
        // The first call creates the trigger file; a second call on the same path is expected to
        // fail.
        QVERIFY(DProfileStore::createTriggerFile(trigger, profiles, 1, list));
        QVERIFY(!DProfileStore::createTriggerFile(trigger, profiles, 1, list));
        // Profiles 1 to 10 are read: only profile 3 has four entries. Profile 1 is current in the
        // layer file and gets none, and numbers not in the file have none.
        for (int n = 1; n <= 10; ++n) {
            std::list<axisTriggerDataInfo> stored;
            QVERIFY2(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(trigger.constData(), num(n).constData(), &stored),
                     qPrintable(QString::number(n)));
            // Only the listed profiles other than the current one get the defaults.
            QCOMPARE(int(stored.size()), n == 3 ? 4 : 0);
        }

        // A new profile numbered 11 gets its node first, then the defaults.
        const QByteArray gappy = layerFile({1, 10});
        int n = 0;
        // The trigger path is given this time, so creation also adds profile 11's trigger node and
        // its defaults to the file made above.
        QCOMPARE(DProfileStore::createProfile(gappy, 0, defaults(), trigger, someKeys(), 40, &n), DProfileStore::Result::Ok);
        QCOMPARE(n, 11);
        std::list<axisTriggerDataInfo> eleven;
        QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(trigger.constData(), "11", &eleven));
        QCOMPARE(int(eleven.size()), 4);
        // Deleting it clears its trigger data.
        int current = 0;
        QCOMPARE(DProfileStore::deleteProfile(gappy, 11, trigger, &current), DProfileStore::Result::Ok);
        // The list is emptied so that entries from the earlier read cannot count; the select
        // result is not checked, since only the count matters.
        eleven.clear();
        CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(trigger.constData(), "11", &eleven);
        QCOMPARE(int(eleven.size()), 0);
    }

    // Stores defaults for four keys under profile 1, hands storeTriggerReadback an answer for Q
    // only, and checks that all four keys remain, with only Q changed.
    void readBackKeepsUnansweredKeys()
    {
        const QByteArray trigger = (m_dir.path() + "/readback.xml").toLocal8Bit();
        CVelkanXML_CreateXMLFile(trigger.constData());
        // The trigger file needs the profile's parent node before any entry can be added under it.
        CVelkanXML_AxisTriggerData_CreateXmlParentNode(trigger.constData(), "1", "TriggerData1");
        std::list<axisTriggerDataInfo> before = DProfileStore::defaultTriggerList(someKeys(), 40);
        QVERIFY(CVelkanXML_AxisTriggerData_AddDataInfoItem(trigger.constData(), before, "1"));
        // The keyboard answered for Q only.
        axisTriggerDataInfo q{20, 2, 1, 12, 33, 34, 5, 6};
        QVERIFY(DProfileStore::storeTriggerReadback(trigger, 1, {q}));
        std::list<axisTriggerDataInfo> after;
        QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(trigger.constData(), "1", &after));
        // Still four entries: the keys the keyboard did not answer for are kept, not dropped.
        QCOMPARE(int(after.size()), 4);
        for (const axisTriggerDataInfo &t : after) {
            if (t.keyCode == 20) {
                QCOMPARE(t.mode, 12);
                QCOMPARE(t.press, 33);
                QCOMPARE(t.quickRelease, 6);
            } else {
                // Unanswered keys keep their defaults, a press of 20 and mode 0.
                QCOMPARE(t.press, 20);
                QCOMPARE(t.mode, 0);
            }
        }
    }
};

// Creates the application object and runs every private slot in declaration order, starting with
// initTestCase.
QTEST_MAIN(tst_ProfileStore)
#include "tst_profilestore.moc"
