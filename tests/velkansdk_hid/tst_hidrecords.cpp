// Records, paths, text helpers and the model table of the SDK's HID half.
#include <velkansdk/VelkanSdk.h>

#include "common/VelkanText.h"
#include "models/VelkanModelTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <cstring>

// Checks the SDK's plain records, path building and parsing, the UTF-8 and decimal text helpers,
// the JSON model table and the calls that must fail without a simulator or keyboard.
class TstHidRecords : public QObject
{
    Q_OBJECT
private slots:
    void recordLayout_data();
    void recordLayout();
    void buildPath_data();
    void buildPath();
    void parsePath_data();
    void parsePath();
    void copyTextCutsOnCharacterBoundary_data();
    void copyTextCutsOnCharacterBoundary();
    void decimalText_data();
    void decimalText();
    void modelTableCoversEveryBranch();
    void supportListHasEveryPid();
    void modelMapKeyedByLikeName();
    void shortNameTellsWhetherTheModelHasLights();
    void modelWithMissingFieldsIsSkipped();
    void brokenModelTableFailsInit();
    void versionText();
    void noSimulatorNoKeyboardsListsNothing();
    void pacingTimerRejectsUnknownHandles();
};

// The sizes and offsets are pinned so that any change to a field's size or order fails here. For
// example, supportDeviceInfo keeps vendorId at 128 and productId at 144, and
// supportListHasEveryPid reads those two offsets from raw bytes.
void TstHidRecords::recordLayout_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");
    QTest::newRow("supportHidInfo size") << int(sizeof(supportHidInfo)) << 532;
    QTest::newRow("supportHidInfo likeName") << int(offsetof(supportHidInfo, likeName)) << 144;
    QTest::newRow("supportHidInfo layoutCode") << int(offsetof(supportHidInfo, layoutCode)) << 272;
    QTest::newRow("supportHidInfo deviceName") << int(offsetof(supportHidInfo, deviceName)) << 404;
    QTest::newRow("supportDeviceInfo size") << int(sizeof(supportDeviceInfo)) << 292;
    QTest::newRow("supportDeviceInfo vendorId") << int(offsetof(supportDeviceInfo, vendorId)) << 128;
    QTest::newRow("supportDeviceInfo productId") << int(offsetof(supportDeviceInfo, productId)) << 144;
    QTest::newRow("hidDeviceInfo size") << int(sizeof(hidDeviceInfo)) << 656;
    QTest::newRow("hidDeviceInfo path") << int(offsetof(hidDeviceInfo, hidPath)) << 8;
    QTest::newRow("hidDeviceInfo product") << int(offsetof(hidDeviceInfo, productString)) << 392;
    QTest::newRow("hidDeviceInfo dongle") << int(offsetof(hidDeviceInfo, isDongle)) << 652;
    QTest::newRow("hidFirmwareInfo size") << int(sizeof(hidFirmwareInfo)) << 832;
    QTest::newRow("hidFirmwareInfo info4") << int(offsetof(hidFirmwareInfo, infoText4)) << 192;
    QTest::newRow("hidFirmwareInfo info5") << int(offsetof(hidFirmwareInfo, infoText5)) << 256;
    QTest::newRow("hidFirmwareInfo version") << int(offsetof(hidFirmwareInfo, firmwareVersion)) << 384;
    QTest::newRow("hidFirmwareInfo build") << int(offsetof(hidFirmwareInfo, buildTime)) << 448;
    QTest::newRow("hidStructInfoAll size") << int(sizeof(hidStructInfoAll)) << 1116;
    QTest::newRow("hidStructInfoAll onlineStatus") << int(offsetof(hidStructInfoAll, onlineStatus)) << 1024;
    QTest::newRow("hidStructInfoAll layoutCode") << int(offsetof(hidStructInfoAll, layoutCode)) << 1048;
    QTest::newRow("hidStructInfoAll newest") << int(offsetof(hidStructInfoAll, newestFirmwareVersion)) << 1052;
}

void TstHidRecords::recordLayout()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

// In the "too small" row the path for hidraw1 is 39 characters plus a NUL, so a 20-byte buffer
// must be refused. An mi of 100 does not fit the two-digit mi field, and an empty node name is
// rejected.
void TstHidRecords::buildPath_data()
{
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("mi");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("expected");
    QTest::newRow("gamepad") << 0x3d5c << 0x7473 << 1 << "kbsim4" << 256 << "\\\\?\\hid#vid_3d5c&pid_7473&mi_01#kbsim4";
    QTest::newRow("hidraw") << 0x3D5C << 0x8701 << 0 << "hidraw12" << 256 << "\\\\?\\hid#vid_3d5c&pid_8701&mi_00#hidraw12";
    QTest::newRow("too small") << 0x3d5c << 0x8701 << 1 << "hidraw1" << 20 << "";
    QTest::newRow("empty node") << 0x3d5c << 0x8701 << 1 << "" << 256 << "";
    QTest::newRow("bad interface") << 0x3d5c << 0x8701 << 100 << "n" << 256 << "";
}

void TstHidRecords::buildPath()
{
    QFETCH(int, vid);
    QFETCH(int, pid);
    QFETCH(int, mi);
    QFETCH(QString, node);
    QFETCH(int, size);
    QFETCH(QString, expected);
    // The buffer is filled with 'x' so that a missing terminator would show up in the fromLatin1
    // comparison below.
    QByteArray buf(size, 'x');
    const int n = CVelkanHid_BuildPath(vid, pid, mi, node.toLatin1().constData(), buf.data(), size);
    if (expected.isEmpty()) {
        QCOMPARE(n, -1);
        return;
    }
    // The return value is the text length without the NUL. For example, the gamepad row gives 31
    // characters up to "mi_01" plus "#kbsim4", which is 38.
    QCOMPARE(n, expected.size());
    QCOMPARE(QString::fromLatin1(buf.constData()), expected);
    // The gamepad mode digits are found in a built path as the main window looks for them.
    if (pid == 0x7473)
        QVERIFY(QString::fromLatin1(buf.constData()).indexOf(QLatin1String("7473")) > 0);
}

// Hex digits in either case are accepted. The vid must have four digits, the mi must be a number,
// and the node must be present and contain no '/'. A missing "\\?\" prefix or an empty path fails.
void TstHidRecords::parsePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("mi");
    QTest::addColumn<QString>("node");
    QTest::newRow("sim") << "\\\\?\\hid#vid_3d5c&pid_7474&mi_01#kbsim2" << true << 0x3d5c << 0x7474 << 1 << "kbsim2";
    QTest::newRow("upper hex") << "\\\\?\\hid#vid_3D5C&pid_6802&mi_02#hidraw0" << true << 0x3d5c << 0x6802 << 2 << "hidraw0";
    QTest::newRow("no prefix") << "hid#vid_3d5c&pid_7474&mi_01#kbsim2" << false << 0 << 0 << 0 << "";
    QTest::newRow("short vid") << "\\\\?\\hid#vid_3d5&pid_7474&mi_01#kbsim2" << false << 0 << 0 << 0 << "";
    QTest::newRow("no node") << "\\\\?\\hid#vid_3d5c&pid_7474&mi_01#" << false << 0 << 0 << 0 << "";
    QTest::newRow("slash in node") << "\\\\?\\hid#vid_3d5c&pid_7474&mi_01#../x" << false << 0 << 0 << 0 << "";
    QTest::newRow("bad mi") << "\\\\?\\hid#vid_3d5c&pid_7474&mi_x1#n" << false << 0 << 0 << 0 << "";
    QTest::newRow("empty") << "" << false << 0 << 0 << 0 << "";
}

void TstHidRecords::parsePath()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    // The outputs are preset to -1 but are only compared when parsing succeeds; what a failed
    // parse leaves in them is not asserted.
    int vid = -1, pid = -1, mi = -1;
    char node[64] = {};
    const bool r = CVelkanHid_ParsePath(path.toLatin1().constData(), &vid, &pid, &mi, node, sizeof node);
    QCOMPARE(r, ok);
    if (!ok)
        return;
    QTEST(vid, "vid");
    QTEST(pid, "pid");
    QTEST(mi, "mi");
    QTEST(QString::fromLatin1(node), "node");
}

// A field of size bytes holds at most size-1 bytes of text plus a NUL. copyText may only cut
// between whole UTF-8 characters, and it reports through its flag whether it cut anything.
void TstHidRecords::copyTextCutsOnCharacterBoundary_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("truncated");
    QTest::newRow("fits") << QByteArray("VK75HE") << 8 << QByteArray("VK75HE") << false;
    QTest::newRow("exact") << QByteArray("abcdefg") << 8 << QByteArray("abcdefg") << false;
    QTest::newRow("cut ascii") << QByteArray("abcdefgh") << 8 << QByteArray("abcdefg") << true;
    // "aé€" = 61 c3a9 e282ac: a 6-byte field holds 5 bytes, which would split the euro sign.
    QTest::newRow("cut before 3-byte char") << QByteArray("a\xc3\xa9\xe2\x82\xac") << 6 << QByteArray("a\xc3\xa9") << true;
    // A 4-byte field leaves room for 3 text bytes. The two bytes of é would take bytes 3 and 4, so
    // only "ab" is kept.
    QTest::newRow("cut before 2-byte char") << QByteArray("ab\xc3\xa9") << 4 << QByteArray("ab") << true;
    // The 4-byte character fills exactly the 4 text bytes of a 5-byte field, and the trailing 'z'
    // is dropped.
    QTest::newRow("4-byte char kept whole") << QByteArray("\xf0\x9f\x98\x80z") << 5 << QByteArray("\xf0\x9f\x98\x80") << true;
    QTest::newRow("empty") << QByteArray("") << 4 << QByteArray("") << false;
    // A 128-byte field keeps 127 'x' bytes and the NUL.
    QTest::newRow("200 chars into 128") << QByteArray(200, 'x') << 128 << QByteArray(127, 'x') << true;
}

void TstHidRecords::copyTextCutsOnCharacterBoundary()
{
    QFETCH(QByteArray, text);
    QFETCH(int, size);
    QFETCH(QByteArray, expected);
    QFETCH(bool, truncated);
    // Four 0x7f bytes after the field catch any write past size, and they are checked at the end
    // of the test.
    QByteArray field(size + 4, '\x7f'); // guard bytes after the field
    // The flag starts as the opposite of the expected value, so copyText has to set it in both
    // directions, not just leave it alone.
    bool cut = !truncated;
    const size_t n = velkan::text::copyText(field.data(), size_t(size), text.constData(), &cut);
    QCOMPARE(int(n), expected.size());
    QCOMPARE(QByteArray(field.constData()), expected);
    QCOMPARE(cut, truncated);
    // Every byte after the copied text, up to the end of the field, must be zeroed.
    for (int i = expected.size(); i < size; ++i)
        QCOMPARE(field.at(i), '\0');
    for (int i = size; i < size + 4; ++i)
        QCOMPARE(field.at(i), '\x7f');
    QVERIFY(velkan::text::isValidUtf8(field.constData(), n));
}

// Blanks around the number are accepted. An empty string, a lone sign, trailing letters, or a
// value past the long long range (20 nines is above about 9.22e18) fails.
void TstHidRecords::decimalText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qlonglong>("value");
    QTest::newRow("plain") << QByteArray("12") << true << 12LL;
    QTest::newRow("negative") << QByteArray("-1") << true << -1LL;
    QTest::newRow("blanks") << QByteArray(" 7 ") << true << 7LL;
    QTest::newRow("empty") << QByteArray("") << false << 0LL;
    QTest::newRow("sign only") << QByteArray("-") << false << 0LL;
    QTest::newRow("trailing junk") << QByteArray("3a") << false << 0LL;
    QTest::newRow("overflow") << QByteArray("99999999999999999999") << false << 0LL;
}

void TstHidRecords::decimalText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(qlonglong, value);
    // The 4242 marker proves that a failed parse leaves the output unchanged.
    long long v = 4242;
    QCOMPARE(velkan::text::parseDecimal(text.constData(), &v), ok);
    QCOMPARE(qlonglong(v), ok ? value : 4242LL);
    // Each value that parses is written back with writeDecimal and must match QByteArray::number,
    // so the two helpers round-trip.
    if (ok) {
        char buf[32];
        QVERIFY(velkan::text::writeDecimal(buf, sizeof buf, v));
        QCOMPARE(QByteArray(buf), QByteArray::number(value));
    }
    // A 2-byte buffer holds one digit and a NUL, so "123" (4 bytes) must be refused, and the
    // buffer must still be left as an empty string.
    char tiny[2];
    QVERIFY(!velkan::text::writeDecimal(tiny, sizeof tiny, 123));
    QCOMPARE(tiny[0], '\0');
}

// Init must succeed first so that the lookups run against the loaded table. The six models are
// chosen so that each feature and firmware-family branch of the table is read at least once.
void TstHidRecords::modelTableCoversEveryBranch()
{
    QCOMPARE(CVelkanHid_Init(), 0);
    velkanModelInfo he{}, rgb{}, wireless{}, emb{}, srv{}, jl{};
    QVERIFY(CVelkanHid_GetModelInfo("VK75HE-RGB", &he));
    QVERIFY(CVelkanHid_GetModelInfo("VK87RGB", &rgb));
    QVERIFY(CVelkanHid_GetModelInfo("VK68W-RGB", &wireless));
    QVERIFY(CVelkanHid_GetModelInfo("VK61EMB-RGB", &emb));
    QVERIFY(CVelkanHid_GetModelInfo("VK61SRV-RGB", &srv));
    QVERIFY(CVelkanHid_GetModelInfo("VK61JL-RGB", &jl));
    velkanModelInfo none{};
    QVERIFY(!CVelkanHid_GetModelInfo("VK00NONE", &none));

    QVERIFY(he.magnetic && he.snapTap);
    QCOMPARE(he.gamepadModes, 3);
    QCOMPARE(he.productIdCount, 3);
    QCOMPARE(he.productIds[0], 0x7472);
    QCOMPARE(he.productIds[1], 0x7473);
    QCOMPARE(he.productIds[2], 0x7474);
    QVERIFY(he.maxTravelSteps > 0 && he.maxTravelSteps <= 255); // travels in one byte
    QVERIFY(rgb.sideLight && rgb.sideLedCount > 0 && !rgb.magnetic);
    QCOMPARE(rgb.lightFrameDepth, 10);
    QVERIFY(wireless.donglePid != 0);
    // A wireless model's dongle uses its own product id, distinct from the keyboard's first one.
    QVERIFY(wireless.donglePid != wireless.productIds[0]);
    QCOMPARE(QByteArray(emb.firmwareFamily), QByteArray("embedded"));
    QCOMPARE(QByteArray(srv.firmwareFamily), QByteArray("server"));
    QCOMPARE(QByteArray(jl.firmwareFamily), QByteArray("chipvendor"));
    // Bootloader ids are the ones the main window tests for.
    QCOMPARE(QByteArray(emb.bootloaderVid) + ':' + QByteArray(emb.bootloaderPid), QByteArray("0416:3f00"));
    QCOMPARE(QByteArray(srv.bootloaderVid) + ':' + QByteArray(srv.bootloaderPid), QByteArray("0416:3f01"));
    // Each model needs a positive picture size and layout code and the type "keyboard". The models
    // other than the HE one must have no hex product id containing "747", so that a search for the
    // gamepad digits can only match the HE model.
    for (const velkanModelInfo *m : {&he, &rgb, &wireless, &emb, &srv, &jl}) {
        QVERIFY(m->pictureWidth > 0 && m->pictureHeight > 0);
        QVERIFY(m->layoutCode > 0);
        QCOMPARE(QByteArray(m->deviceType), QByteArray("keyboard"));
        // No other model's ids may contain the gamepad digits.
        if (m != &he) {
            for (int i = 0; i < m->productIdCount; ++i)
                QVERIFY(!QString::number(m->productIds[i], 16).contains(QLatin1String("747")));
        }
    }
    // A result above 0 and below the buffer size means the JSON fitted with room left for its
    // terminator.
    char json[4096];
    const int n = CVelkanHid_GetModelJson("VK75HE-RGB", json, sizeof json);
    QVERIFY(n > 0 && n < int(sizeof json));
    QCOMPARE(QJsonDocument::fromJson(QByteArray(json)).object().value("likeName").toString(), QString("VK75HE-RGB"));
}

void TstHidRecords::supportListHasEveryPid()
{
    std::list<supportDeviceInfo> list;
    // A null list gives -1; otherwise the return value must equal the number of entries appended.
    QCOMPARE(CVelkanHid_GetSupportInfoList(nullptr), -1);
    const int n = CVelkanHid_GetSupportInfoList(&list);
    QCOMPARE(n, int(list.size()));
    QSet<QByteArray> ids;
    for (const supportDeviceInfo &d : list) {
        // Read the two id texts where the main window reads them.
        const char *raw = reinterpret_cast<const char *>(&d);
        // Offsets 128 and 144 are the vendorId and productId offsets pinned in recordLayout, read
        // here as NUL-terminated texts.
        ids.insert(QByteArray(raw + 128) + ":" + QByteArray(raw + 144));
    }
    // The nine ids are the HE model's three pids, 8701, the wireless model's 6801 and 6802, and
    // 6110, 6120 and 6130.
    for (const char *id : {"3d5c:7472", "3d5c:7473", "3d5c:7474", "3d5c:8701", "3d5c:6801", "3d5c:6802",
                           "3d5c:6110", "3d5c:6120", "3d5c:6130"})
        QVERIFY2(ids.contains(id), id);
    // The set is the same size as the list, so no two entries share a vid:pid pair.
    QCOMPARE(ids.size(), n);
}

void TstHidRecords::modelMapKeyedByLikeName()
{
    std::map<std::string, supportHidInfo> models;
    // The map must hold exactly the six models and be keyed by likeName, with the record's own
    // likeName matching its key.
    QCOMPARE(CVelkanHid_GetHidInfoStuMapList(models), 6);
    const supportHidInfo &he = models.at("VK75HE-RGB");
    QCOMPARE(QByteArray(he.likeName), QByteArray("VK75HE-RGB"));
    QCOMPARE(QByteArray(he.deviceType), QByteArray("keyboard"));
    QCOMPARE(he.pictureWidth, 640);
    QCOMPARE(he.layoutCode, 75);
    std::list<std::string> depth10;
    // Only VK87RGB is listed for depth-10 lighting, in line with its lightFrameDepth of 10 checked
    // in modelTableCoversEveryBranch.
    CVelkanHid_GetLightDepth10Models(depth10);
    QCOMPARE(depth10, std::list<std::string>{"VK87RGB"});
}

// The device page offers a keyboard's lighting by its short name: every model
// with lights carries "RGB" in it, and no other does. A former short name
// finds only its own model's folders: it is no model's name now.
void TstHidRecords::shortNameTellsWhetherTheModelHasLights()
{
    std::map<std::string, supportHidInfo> models;
    QVERIFY(CVelkanHid_GetHidInfoStuMapList(models) > 0);
    QSet<QString> former;
    for (const auto &m : models) {
        const QString like = QString::fromStdString(m.first);
        velkanModelInfo info{};
        QVERIFY(CVelkanHid_GetModelInfo(m.first.c_str(), &info));
        // rgb must equal 1 exactly when the likeName contains "RGB" in any case, in both
        // directions.
        QVERIFY2((info.rgb == 1) == like.contains(QLatin1String("RGB"), Qt::CaseInsensitive), qPrintable(like));
        char json[4096];
        const int n = CVelkanHid_GetModelJson(m.first.c_str(), json, sizeof json);
        QVERIFY(n > 0 && n < int(sizeof json));
        // Each former name must be non-empty, must not be a current key, and may appear under only
        // one model, which the shared set former enforces across the loop.
        for (const QJsonValue &v : QJsonDocument::fromJson(QByteArray(json, n)).object().value("formerLikeNames").toArray()) {
            QVERIFY2(!v.toString().isEmpty() && models.count(v.toString().toStdString()) == 0, qPrintable(like));
            QVERIFY2(!former.contains(v.toString()), qPrintable(v.toString()));
            former.insert(v.toString());
        }
    }
}

// Entries missing pids, with a non-hex vid, or that are not objects are skipped, and parsing still
// succeeds with the one good model. A table that ends up with no usable model, or text that is not
// JSON, fails and fills error.
void TstHidRecords::modelWithMissingFieldsIsSkipped()
{
    const char *table = R"({"models":[
        {"likeName":"VKGOOD","productName":"P","deviceName":"D","deviceType":"keyboard","vid":"3d5c",
         "pids":["1234"],"interface":1,"layoutCode":1,"pictureWidth":10,"pictureHeight":10},
        {"likeName":"VKNOPIDS","productName":"P","deviceName":"D","deviceType":"keyboard","vid":"3d5c",
         "interface":1,"layoutCode":1,"pictureWidth":10,"pictureHeight":10},
        {"likeName":"VKBADVID","productName":"P","deviceName":"D","deviceType":"keyboard","vid":"zz",
         "pids":["1235"],"interface":1,"layoutCode":1,"pictureWidth":10,"pictureHeight":10},
        17
    ]})";
    // parsed and error are reused by all three calls; only the last failure's error is checked.
    std::vector<velkan::models::Model> parsed;
    std::string error;
    QVERIFY(velkan::models::parseTable(table, &parsed, &error));
    QCOMPARE(int(parsed.size()), 1);
    QCOMPARE(QString::fromStdString(parsed[0].likeName), QString("VKGOOD"));
    QVERIFY(!velkan::models::parseTable("{\"models\":[{}]}", &parsed, &error));
    QVERIFY(!velkan::models::parseTable("not json", &parsed, &error));
    QVERIFY(!error.empty());
}

void TstHidRecords::brokenModelTableFailsInit()
{
    // VELKAN_MODEL_TABLE points the loader at a truncated JSON file. While it is set, reload and
    // Init fail, the table JSON is null and the model map is empty.
    QTemporaryDir dir;
    const QString file = dir.filePath("models.json");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{\"models\": [ {\"likeName\": \"X\"} ");
    f.close();
    qputenv("VELKAN_MODEL_TABLE", file.toLocal8Bit());
    QVERIFY(!velkan::models::reload());
    QVERIFY(CVelkanHid_Init() != 0);
    QVERIFY(CVelkanHid_ModelTableJson() == nullptr);
    std::map<std::string, supportHidInfo> models;
    QCOMPARE(CVelkanHid_GetHidInfoStuMapList(models), 0);
    // The variable is cleared before reload, so the table loads again without the override and
    // Init succeeds; later tests rely on that.
    qunsetenv("VELKAN_MODEL_TABLE");
    QVERIFY(velkan::models::reload());
    QCOMPARE(CVelkanHid_Init(), 0);
}

void TstHidRecords::versionText()
{
    QByteArray buf(1024, '\0');
    // The version text goes into a 1024-byte buffer and must equal VELKANSDK_VERSION_TEXT; a null
    // buffer gives -1.
    QCOMPARE(CVelkanSDK_VersionStr(buf.data()), 0);
    QCOMPARE(QByteArray(buf.constData()), QByteArray(VELKANSDK_VERSION_TEXT));
    QCOMPARE(CVelkanSDK_VersionStr(nullptr), -1);
    QCOMPARE(CVelkanLight_Init(), 0);
}

void TstHidRecords::noSimulatorNoKeyboardsListsNothing()
{
    // The build machine has no keyboard of the model table; with no simulator
    // the hidapi backend runs and finds nothing.
    qunsetenv("VELKAN_SIM_SOCKET");
    // The list starts with a "stale" entry to prove that the call clears it, not just appends to
    // it.
    std::list<std::string> paths{"stale"};
    QCOMPARE(CVelkanHid_GetHidInfoList(paths), 0);
    QVERIFY(paths.empty());
    // Each open returns the handle 0: a missing hidraw node, a node name with "../", a vid:pid not
    // in the table, and a null path.
    QCOMPARE(CVelkanHid_OpenPath("\\\\?\\hid#vid_3d5c&pid_8701&mi_01#hidraw999"), 0);
    QCOMPARE(CVelkanHid_OpenPath("\\\\?\\hid#vid_3d5c&pid_8701&mi_01#../../etc/passwd"), 0);
    QCOMPARE(CVelkanHid_OpenPath("\\\\?\\hid#vid_1234&pid_5678&mi_01#hidraw0"), 0);
    QCOMPARE(CVelkanHid_OpenPath(nullptr), 0);
    hidDeviceInfo h;
    hidFirmwareInfo fw;
    // Filling the record with 0x55 shows that the failed lookup itself sets hidPath to an empty
    // string.
    std::memset(&h, 0x55, sizeof h);
    QVERIFY(!CVelkanHid_GetHidAndFirmwareInfoStu("\\\\?\\hid#vid_3d5c&pid_8701&mi_01#hidraw999", &h, &fw));
    QCOMPARE(h.hidPath[0], '\0');
    QCOMPARE(CVelkanHid_WatchOpen(), 0);
    unsigned char buf[64];
    // Handle 12345 was never opened, so read, write, close and wait must each return -1.
    QCOMPARE(CVelkanHid_HidReadBuff(12345, buf), -1);
    QCOMPARE(CVelkanHid_HidWriteBuff(12345, buf, nullptr), -1);
    QCOMPARE(CVelkanHid_Close(12345), -1);
    QCOMPARE(CVelkanHid_WaitReadable(12345, 0), -1);
}

void TstHidRecords::pacingTimerRejectsUnknownHandles()
{
    // The timer calls only accept handles returned by Init, and only while started. Init, then
    // Start, gives 0 from Runing. After Stop, Runing gives -1 and a second Stop gives -1.
    QCOMPARE(CVelkanHid_highPrecisionTimerRuning(100, 999, 999), -1);
    int a = 0, b = 0;
    QCOMPARE(CVelkanHid_highPrecisionTimerInit(&a, &b), 0);
    QCOMPARE(CVelkanHid_highPrecisionTimerRuning(100, a, b), -1); // not started
    QCOMPARE(CVelkanHid_highPrecisionTimerStart(a, b), 0);
    QCOMPARE(CVelkanHid_highPrecisionTimerRuning(100, a, b), 0);
    QCOMPARE(CVelkanHid_highPrecisionTimerStop(a, b), 0);
    QCOMPARE(CVelkanHid_highPrecisionTimerRuning(100, a, b), -1);
    QCOMPARE(CVelkanHid_highPrecisionTimerStop(a, b), -1);
}

QTEST_GUILESS_MAIN(TstHidRecords)
#include "tst_hidrecords.moc"
