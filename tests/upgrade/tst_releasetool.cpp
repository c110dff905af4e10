// The release tool (velkan-sign) run as a release is made: its list holds the
// signed version line and exactly the files the application downloads (those
// directly in the release folder and in its six subfolders), and it refuses,
// naming the reason, a release folder the application could not deliver.
// Its verify command reports the signed version and refuses a list that names
// none.
#include <QtTest>

#include "UpdateTreeHelpers.h"
#include "trust/AppRelease.h"

using namespace updatetest;

namespace {
const char kVersion[] = "V_2.06.04";

QByteArray digestLine(const QString &root, const QString &relative)
{
    return QCryptographicHash::hash(readFile(root + "/" + relative), QCryptographicHash::Sha256).toHex() + "  " +
           relative.toUtf8() + "\n";
}
} // namespace

class tst_ReleaseTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listsWhatTheApplicationFetches();
    void refusesWhatCannotBeDelivered_data();
    void refusesWhatCannotBeDelivered();
    void verifyNamesTheVersion();

private:
    QString release() const { return m_root->filePath(QString("AppDataUpdate_") + kVersion); }

    QTemporaryDir m_keys;
    std::unique_ptr<QTemporaryDir> m_root;
};

void tst_ReleaseTool::initTestCase()
{
    QString output;
    QVERIFY2(runReleaseTool({"keygen", m_keys.filePath("release.pem"), m_keys.filePath("release.pub")}, &output),
             qPrintable(output));
}

void tst_ReleaseTool::init()
{
    // A release with a file in every folder the application fetches.
    m_root = std::make_unique<QTemporaryDir>();
    const QString r = release();
    QVERIFY(writeFile(r + "/velkan", "executable", 0755));
    QVERIFY(writeFile(r + "/readme.txt", "notes"));
    QVERIFY(writeFile(r + "/.hidden", "dot"));
    QVERIFY(writeFile(r + "/configDir/VelkanDefaultConfig.ini", "[AppVersion]\nVersion=V_2.06.04\n"));
    QVERIFY(writeFile(r + "/images/logo.png", "logo"));
    QVERIFY(writeFile(r + "/images/hidImages/k.png", "k"));
    QVERIFY(writeFile(r + "/translation/en.qm", "qm"));
    QVERIFY(writeFile(r + "/UpdateFirmware/fw.bin", "fw"));
    QVERIFY(writeFile(r + "/PreAddFolder01/pre.txt", "pre"));
}

void tst_ReleaseTool::listsWhatTheApplicationFetches()
{
    // An empty folder deeper down holds nothing to deliver and is no obstacle.
    QVERIFY(QDir().mkpath(release() + "/images/hidImages/unused"));
    QString output;
    QVERIFY2(runReleaseTool({"list", release(), kVersion, release() + ".sha256"}, &output), qPrintable(output));
    QByteArray expected = QByteArray("version ") + kVersion + "\n";
    for (const char *file : {".hidden", "PreAddFolder01/pre.txt", "UpdateFirmware/fw.bin",
                             "configDir/VelkanDefaultConfig.ini", "images/hidImages/k.png", "images/logo.png",
                             "readme.txt", "translation/en.qm", "velkan"})
        expected += digestLine(release(), file);
    QCOMPARE(readFile(release() + ".sha256"), expected);
    // Signed, it verifies against the folder and names its version.
    QVERIFY2(runReleaseTool({"sign", m_keys.filePath("release.pem"), release() + ".sha256"}, &output),
             qPrintable(output));
    QVERIFY2(runReleaseTool({"verify", m_keys.filePath("release.pub"), release() + ".sha256", release()}, &output),
             qPrintable(output));
    QCOMPARE(output, QString("version V_2.06.04\n"));
    SignedDigestList list;
    QString error;
    QVERIFY2(AppRelease::loadList(list, release() + ".sha256", m_keys.filePath("release.pub"), kVersion, &error),
             qPrintable(error));
    QCOMPARE(list.entries().size(), 9);
}

void tst_ReleaseTool::refusesWhatCannotBeDelivered_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file in a deeper folder")
        << "deep" << "configDir/sub/deep.txt lies outside the folders the application fetches";
    QTest::newRow("file in another folder") << "other" << "lib/libx.so lies outside the folders";
    QTest::newRow("link") << "link" << "images/link.png is a link; the application fetches plain files only";
    QTest::newRow("subfolder missing") << "missing" << "translation is missing; the application fetches it";
    QTest::newRow("subfolder empty") << "empty" << "PreAddFolder01 is empty";
    QTest::newRow("subfolder holds only a deeper folder") << "onlydeeper" << "UpdateFirmware/old/fw.bin lies outside";
    QTest::newRow("name the download refuses") << "backslash" << "the name of images/a\\b.png is refused";
    QTest::newRow("folder named for another version")
        << "foldername" << "AppDataUpdate_V_2.06.04 is named for another version than V_2.06.05";
    QTest::newRow("malformed version") << "version" << "2.06.04 is not a version of the form V_x.yy.zz";
    QTest::newRow("no folder") << "nofolder" << "is not a folder";
}

void tst_ReleaseTool::refusesWhatCannotBeDelivered()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QString folder = release();
    QString version = kVersion;
    if (fault == "deep") {
        QVERIFY(writeFile(folder + "/configDir/sub/deep.txt", "deep"));
    } else if (fault == "other") {
        QVERIFY(writeFile(folder + "/lib/libx.so", "library"));
    } else if (fault == "link") {
        QVERIFY(QFile::link("../readme.txt", folder + "/images/link.png"));
    } else if (fault == "missing") {
        QVERIFY(QDir(folder + "/translation").removeRecursively());
    } else if (fault == "empty") {
        QVERIFY(QFile::remove(folder + "/PreAddFolder01/pre.txt"));
    } else if (fault == "onlydeeper") {
        QVERIFY(QFile::rename(folder + "/UpdateFirmware/fw.bin", folder + "/fw.bin"));
        QVERIFY(writeFile(folder + "/UpdateFirmware/old/fw.bin", "fw"));
    } else if (fault == "backslash") {
        QVERIFY(writeFile(folder + "/images/a\\b.png", "b"));
    } else if (fault == "foldername") {
        version = "V_2.06.05";
    } else if (fault == "version") {
        version = "2.06.04";
    } else if (fault == "nofolder") {
        folder = m_root->filePath("AppDataUpdate_V_9.00.00");
        version = "V_9.00.00";
    }
    const QString listPath = m_root->filePath("list.sha256");
    QString output;
    QVERIFY(!runReleaseTool({"list", folder, version, listPath}, &output));
    QVERIFY2(output.startsWith("velkan-sign: ") && output.contains(reason), qPrintable(output));
    QVERIFY(!QFile::exists(listPath));
}

void tst_ReleaseTool::verifyNamesTheVersion()
{
    // A list of the former kind (no version line), signed: the application refuses it, so verify does too.
    QVERIFY(listAndSign(release(), release() + ".sha256", m_keys.filePath("release.pem"), QString()));
    QString output;
    QVERIFY(!runReleaseTool({"verify", m_keys.filePath("release.pub"), release() + ".sha256"}, &output));
    QVERIFY2(output.contains("the list names no version"), qPrintable(output));
    SignedDigestList list;
    QString error;
    QVERIFY(!AppRelease::loadList(list, release() + ".sha256", m_keys.filePath("release.pub"), kVersion, &error));
    QCOMPARE(error, QString("the digest list names no version"));
    QVERIFY(list.entries().isEmpty());
    // The version line counts only first; further down it is a malformed line.
    QByteArray text = readFile(release() + ".sha256") + "version V_2.06.04\n";
    QVERIFY(!list.parse(text, &error));
    QVERIFY2(error.contains("malformed"), qPrintable(error));
    // The old two-argument form of list is refused with the usage, not run.
    QVERIFY(!runReleaseTool({"list", release(), release() + ".sha256"}, &output));
    QVERIFY2(output.contains("velkan-sign list <folder> <version> <list file>"), qPrintable(output));
}

QTEST_GUILESS_MAIN(tst_ReleaseTool)
#include "tst_releasetool.moc"
