// The ".bin" information block (both layouts, short and odd images), the
// version rule and the model families.
#include "upgrade/DFirmwareImage.h"
#include "upgrade/DFirmwareUpgrader.h"

#include <velkansdk/VelkanHid.h>

#include <QFile>
#include <QTest>

using namespace DFirmwareImage;

namespace {

// Builds a fake image of exactly length bytes with the build date (12 bytes), build time (9 bytes)
// and comma-separated info text (50 bytes) placed at the offsets of the layout picked by
// blockSize; callers choose length independently of blockSize to produce short images.
QByteArray imageWith(int blockSize, int length, const QByteArray &info, const QByteArray &date = "Mar 26 2026",
                     const QByteArray &time = "20:50:50")
{
    // Filler is 0xAA rather than NUL, so a reader that runs past a field's width picks up non-zero
    // bytes instead of stopping by luck on a zero.
    QByteArray img(length, '\xAA');
    auto put = [&img](int at, const QByteArray &text, int width) {
        // Each field is cut to its width, or NUL-padded up to it; e.g. "20:50:50" (8 bytes) gets
        // one NUL to fill 9.
        QByteArray f = text.left(width);
        f.append(QByteArray(width - f.size(), 0));
        // Writes past the image end are dropped, so a short image keeps its length and holds only
        // the leading part of a field.
        for (int i = 0; i < width && at + i < img.size(); ++i)
            img[at + i] = f[i];
    };
    // Only the embedded size selects the 0x108xx offsets; every other block size, including
    // unknown ones, writes at the 0x1FExx offsets.
    const bool emb = blockSize == kEmbeddedBlockSize;
    put(emb ? 0x10810 : 0x1FE0C, date, 12);
    put(emb ? 0x10820 : 0x1FE00, time, 9);
    put(emb ? 0x10840 : 0x1FE1C, info, 50);
    return img;
}

} // namespace

class TstFirmwareImage : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs initTestCase before every other slot, so each test starts after a successful
    // CVelkanHid_Init call.
    void initTestCase() { QCOMPARE(CVelkanHid_Init(), 0); }
    void bothLayouts_data();
    void bothLayouts();
    void shortAndOddImages_data();
    void shortAndOddImages();
    void versionRule_data();
    void versionRule();
    void families();
    void names();
    void builtImages();
    void chipVendorErrorTexts_data();
    void chipVendorErrorTexts();
};

// Expected texts: the listed codes keep their own number in both modes; -10 keeps it only when
// upgrading and becomes "Error -1" when querying; every other non-zero code becomes "Error -1"; 0
// stays "Error 0".
void TstFirmwareImage::chipVendorErrorTexts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("upgrade");
    for (int known : {-3, -5, -6, -9, -18, -20, -21, -22, -23, -24, -25, -26})
        QTest::addRow("%d", known) << known << QString("Error %1").arg(known) << QString("Error %1").arg(known);
    QTest::newRow("-10") << -10 << QString("Error -1") << QString("Error -10");
    QTest::newRow("other negative") << -7 << QString("Error -1") << QString("Error -1");
    QTest::newRow("positive") << 3 << QString("Error -1") << QString("Error -1");
    QTest::newRow("success") << 0 << QString("Error 0") << QString("Error 0");
}

void TstFirmwareImage::chipVendorErrorTexts()
{
    QFETCH(int, result);
    QFETCH(QString, query);
    QFETCH(QString, upgrade);
    QCOMPARE(DFirmwareUpgrader::chipVendorErrorText(result, true), query);
    QCOMPARE(DFirmwareUpgrader::chipVendorErrorText(result, false), upgrade);
}

// The images the build embeds in the application (tools/fwimage).
void TstFirmwareImage::builtImages()
{
    // An unset variable gives an empty directory, so the path becomes "/VK61EMB-RGB.bin" and the
    // read fails; QVERIFY2 prints the directory to show this.
    const QString dir = qEnvironmentVariable("VELKAN_FW_IMAGES");
    Info info;
    // The block size comes from the model name, so the file is read with the embedded layout.
    QVERIFY2(readInfoFromFile(dir + "/VK61EMB-RGB.bin", blockSizeOf("VK61EMB-RGB"), &info), qPrintable(dir));
    QCOMPARE(info.fields, (QStringList{"VKE32", "03", "KB", "VELKAN", "VK61EMB-RGB", "V1.0.1"}));
    QCOMPARE(info.buildDate, QString("Dec 14 2026"));
    QCOMPARE(info.buildTime, QString("12:00:00"));
    // Field 5 is the version, and it must be newer than V1.0.0.
    QVERIFY(isNewerVersion(info.fields[5].toLatin1(), "V1.0.0"));
}

void TstFirmwareImage::bothLayouts_data()
{
    QTest::addColumn<int>("blockSize");
    QTest::newRow("embedded 0x80000") << kEmbeddedBlockSize;
    QTest::newRow("server 0x40000") << kServerBlockSize;
}

void TstFirmwareImage::bothLayouts()
{
    QFETCH(int, blockSize);
    // The image is exactly one block long, so every field lies inside it.
    const QByteArray img = imageWith(blockSize, blockSize, "VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1");
    const Info info = readInfo(img, blockSize);
    QCOMPARE(info.fields, (QStringList{"VKE32", "03", "KB", "VELKAN", "VK61EMB-RGB", "V1.0.1"}));
    QCOMPARE(info.buildDate, QString("Mar 26 2026"));
    QCOMPARE(info.buildTime, QString("20:50:50"));
    // The other layout reads other bytes: not this text.
    const int other = blockSize == kEmbeddedBlockSize ? kServerBlockSize : kEmbeddedBlockSize;
    // Calling at(4) relies on readInfo returning six entries even when the bytes hold no text, as
    // the 0x1000 check below also expects.
    QVERIFY(readInfo(img, other).fields.at(4) != QString("VK61EMB-RGB"));
    // An unknown block size has no layout.
    QCOMPARE(readInfo(img, 0x1000).fields, (QStringList{"", "", "", "", "", ""}));
}

void TstFirmwareImage::shortAndOddImages_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("fields");
    // Start of the info text in the server layout.
    const int at = 0x1FE1C;
    QTest::newRow("empty") << 0 << QByteArray("A,B,C,D,E,F") << (QStringList{"", "", "", "", "", ""});
    // The image ends right where the text would start, so no text byte exists.
    QTest::newRow("ends before the text") << at << QByteArray("A,B,C,D,E,F") << (QStringList{"", "", "", "", "", ""});
    // Only "AB,CD" (5 bytes) fits, so the first two fields survive and the rest come back empty
    // instead of the read failing.
    QTest::newRow("ends inside the text") << at + 5 << QByteArray("AB,CD,EF") << (QStringList{"AB", "CD", "", "", "", ""});
    // With no comma the whole text is field 0 and the other five are empty.
    QTest::newRow("no commas") << at + 50 << QByteArray("VK61SRV-RGB V1.2.0") << (QStringList{"VK61SRV-RGB V1.2.0", "", "", "", "", ""});
    // 11+10+9+8+7+5 = 50 bytes, so no NUL ends the text; the last field must stop at "V1234" and
    // not run into the 0xAA filler behind it.
    QTest::newRow("fifty bytes, no NUL")
        << at + 60 << QByteArray("ABCDEFGHIJ,BCDEFGHIJ,CDEFGHIJ,DEFGHIJ,EFGHIJ,V1234")
        << (QStringList{"ABCDEFGHIJ", "BCDEFGHIJ", "CDEFGHIJ", "DEFGHIJ", "EFGHIJ", "V1234"});
    // Only six fields are kept; the seventh, "x", is dropped.
    QTest::newRow("seven fields") << at + 50 << QByteArray("a,b,c,d,e,V1,x") << (QStringList{"a", "b", "c", "d", "e", "V1"});
}

void TstFirmwareImage::shortAndOddImages()
{
    QFETCH(int, length);
    QFETCH(QByteArray, info);
    QFETCH(QStringList, fields);
    const QByteArray img = imageWith(kServerBlockSize, length, info);
    // The helper must not grow the image even when a field reaches past its end.
    QCOMPARE(img.size(), length);
    QCOMPARE(readInfo(img, kServerBlockSize).fields, fields);
}

void TstFirmwareImage::versionRule_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<bool>("newer");
    // The expected rule compares text character by character, ignoring case, not as numbers.
    QTest::newRow("next patch") << QByteArray("V1.00.06") << QByteArray("V1.00.05") << true;
    QTest::newRow("lower-case v is newer") << QByteArray("v1.00.06") << QByteArray("V1.00.05") << true;
    QTest::newRow("equal but for case") << QByteArray("v1.00.05") << QByteArray("V1.00.05") << false;
    QTest::newRow("equal") << QByteArray("V1.00.05") << QByteArray("V1.00.05") << false;
    QTest::newRow("older") << QByteArray("V1.00.04") << QByteArray("V1.00.05") << false;
    // The fourth characters decide: '1' (0x31) is below '9' (0x39).
    QTest::newRow("V1.10.0 sorts before V1.9.0") << QByteArray("V1.10.0") << QByteArray("V1.9.0") << false;
    QTest::newRow("V1.9.0 sorts after V1.10.0") << QByteArray("V1.9.0") << QByteArray("V1.10.0") << true;
    QTest::newRow("prefix sorts first") << QByteArray("V1.0") << QByteArray("V1.0.1") << false;
    QTest::newRow("longer after prefix") << QByteArray("V1.0.1") << QByteArray("V1.0") << true;
    // An empty device version counts as older than any non-empty one.
    QTest::newRow("anything after empty") << QByteArray("V1") << QByteArray() << true;
    QTest::newRow("empty image") << QByteArray() << QByteArray("V1") << false;
    QTest::newRow("underscores") << QByteArray("V1_00_06") << QByteArray("V1_00_05") << true;
    // 0xC3 (195) beats 'z' (122) only when bytes are unsigned; as a signed char it would be -61.
    QTest::newRow("high bytes compare unsigned") << QByteArray("V\xC3") << QByteArray("Vz") << true;
}

void TstFirmwareImage::versionRule()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, device);
    QFETCH(bool, newer);
    QCOMPARE(isNewerVersion(image, device), newer);
}

void TstFirmwareImage::families()
{
    // Sets make the checks independent of list order.
    const auto asSet = [](const QStringList &l) { return QSet<QString>(l.begin(), l.end()); };
    QCOMPARE(asSet(chipVendorModels()), (QSet<QString>{"VK87RGB", "VK68W-RGB", "VK61JL-RGB"}));
    QCOMPARE(embeddedBinModels(), QStringList{"VK61EMB-RGB"});
    QCOMPARE(asSet(serverBinModels()), (QSet<QString>{"VK61SRV-RGB", "VK75HE-RGB"}));
    QCOMPARE(familyOf("VK87RGB"), Family::ChipVendor);
    QCOMPARE(familyOf("VK61EMB-RGB"), Family::EmbeddedBin);
    QCOMPARE(familyOf("VK61SRV-RGB"), Family::ServerBin);
    QCOMPARE(familyOf("VK75HE-RGB"), Family::ServerBin);
    QCOMPARE(familyOf("Other he board"), Family::ServerBin); // "he" in any case
    QCOMPARE(familyOf("vk87rgb"), Family::None);             // tables compare exactly
    QCOMPARE(familyOf("VK99X"), Family::None);
    QCOMPARE(familyOf(QString()), Family::None);
    // The embedded layout uses a block twice the size of the server one.
    QCOMPARE(blockSizeOf("VK61EMB-RGB"), 0x80000);
    QCOMPARE(blockSizeOf("VK61SRV-RGB"), 0x40000);
    QCOMPARE(blockSizeOf("VK75HE-RGB"), 0x40000);
}

void TstFirmwareImage::names()
{
    // The flag adds the "_Dongle" suffix before the extension.
    QCOMPARE(binImageName("VK61SRV-RGB", false), QString("VK61SRV-RGB.bin"));
    QCOMPARE(binImageName("VK61SRV-RGB", true), QString("VK61SRV-RGB_Dongle.bin"));
    QCOMPARE(ufwImageName("VK61JL-RGB", false), QString("VK61JL-RGB.ufw"));
    QCOMPARE(ufwImageName("VK68W-RGB", true), QString("VK68W-RGB_Dongle.ufw"));
    QVERIFY(isSafeModelName("VK61SRV-RGB"));
    // Each rejected name contains a slash, backslash or newline, or is empty.
    QVERIFY(!isSafeModelName("../etc"));
    QVERIFY(!isSafeModelName("a/b"));
    QVERIFY(!isSafeModelName("a\\b"));
    QVERIFY(!isSafeModelName(QString("a\nb")));
    QVERIFY(!isSafeModelName(QString()));
}

// QTEST_GUILESS_MAIN runs the tests under QCoreApplication; the .moc include is needed because
// this Q_OBJECT class is declared in the .cpp.
QTEST_GUILESS_MAIN(TstFirmwareImage)
#include "tst_firmwareimage.moc"
