// The upgrade program, run as a process on a throw-away installation: a good
// update is installed (files, kept modes, links, restart arguments); every
// refusal (signature, digests, paths, a list signed for another version or
// naming none, a version not newer than the running one), and a kill right
// after staging, leave the installed folder byte-identical.
#include <QtTest>

#include "UpdateTreeHelpers.h"

#include <csignal>

using namespace updatetest;

namespace {
// The version the update is listed and signed for, and the fourth tool argument.
const char kVersion[] = "V_2.00.00";
// startTool passes this as VELKAN_RUNNING_VERSION; it is older than kVersion, so default runs pass
// the newer-than check.
const char kRunning[] = "V_1.09.00";
// A shell script installed as the application: each start appends "<argument count>:<arguments>"
// to the file named by VELKAN_TEST_RECORD, so a start with "UpgradeAppOK V_2.00.00" writes
// "2:UpgradeAppOK V_2.00.00".
const char kRecorder[] = "#!/bin/sh\necho \"$#:$*\" >> \"$VELKAN_TEST_RECORD\"\n";
} // namespace

class tst_UpgradeTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void installs();
    void refusals_data();
    void refusals();
    void stillRunning();
    void killAfterStaging();

private:
    // The downloaded release sits under dl/ as AppDataUpdate_V_2.00.00; its list lies beside it,
    // and the signature at the list path plus ".sig".
    QString updateDir() const { return m_root->filePath(QString("dl/AppDataUpdate_") + kVersion); }
    QString appDir() const { return m_root->filePath("app"); }
    QString listPath() const { return updateDir() + ".sha256"; }
    // The process is parented to the test object; runTool takes it over and deletes it itself,
    // giving -1 on timeout and -2 on a crash.
    QProcess *startTool(const QStringList &arguments, const QStringList &extraEnv = {});
    int runTool(const QStringList &arguments, QString *stderrText, const QStringList &extraEnv = {});
    // These are the update folder, the installed folder, the executable name and the version;
    // refusal rows change index 2 or 3, or drop the last one.
    QStringList defaultArguments() const { return {updateDir(), appDir(), "velkan", kVersion}; }

    QTemporaryDir m_keys;
    // init replaces m_root, so every test starts from a fresh installation, while the keys made
    // once in initTestCase stay for the whole run.
    std::unique_ptr<QTemporaryDir> m_root;
    // No file exists here until the recorder runs, and the tests expect readFile to give
    // "<missing>" for it until then.
    QString m_record;
};

void tst_UpgradeTool::initTestCase()
{
    QString error;
    QVERIFY2(SignedDigestList::generateKeyPair(m_keys.filePath("release.pem"), m_keys.filePath("release.pub"), &error),
             qPrintable(error));
    // The foreign pair signs lists with a key whose public half the installed tool does not have.
    QVERIFY(SignedDigestList::generateKeyPair(m_keys.filePath("foreign.pem"), m_keys.filePath("foreign.pub"), &error));
}

void tst_UpgradeTool::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_record = m_root->filePath("record.txt");
    // The installed application.
    QVERIFY(writeFile(appDir() + "/velkan", kRecorder, 0755));
    QVERIFY(writeFile(appDir() + "/data.txt", "old data", 0644));
    QVERIFY(writeFile(appDir() + "/secret.cfg", "old secret", 0600));
    QVERIFY(writeFile(appDir() + "/images/a.png", "old picture", 0644));
    QVERIFY(writeFile(appDir() + "/lib/libx.so.1", "library", 0755));
    // The link is relative; installs checks that it is still a link to libx.so.1 afterwards.
    QVERIFY(QFile::link("libx.so.1", appDir() + "/lib/libx.so"));
    // The downloaded update.
    QVERIFY(writeFile(updateDir() + "/data.txt", "new data"));
    QVERIFY(writeFile(updateDir() + "/secret.cfg", "new secret"));
    QVERIFY(writeFile(updateDir() + "/images/a.png", "new picture"));
    QVERIFY(writeFile(updateDir() + "/images/new.png", "added picture"));
    QVERIFY(writeFile(updateDir() + "/configDir/c.ini", "[a]\nb=1\n"));
    // This writes a list signed for kVersion, so an unmodified run must succeed.
    QVERIFY(listAndSign(updateDir(), listPath(), m_keys.filePath("release.pem"), kVersion));
    // The program with its key, as installed.
    QVERIFY(QDir().mkpath(m_root->filePath("tool")));
    const QString tool = m_root->filePath("tool/UpgradeAppTool");
    QVERIFY(QFile::copy(qEnvironmentVariable("VELKAN_BIN_DIR") + "/UpgradeAppTool", tool));
    QVERIFY(QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner));
    // The tool finds its public key beside itself under this name; it matches release.pem, which
    // signed the list.
    QVERIFY(QFile::copy(m_keys.filePath("release.pub"), m_root->filePath("tool/velkan-update.pub")));
}

QProcess *tst_UpgradeTool::startTool(const QStringList &arguments, const QStringList &extraEnv)
{
    auto *p = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELKAN_TEST_RECORD", m_record);
    env.insert("VELKAN_UPGRADETOOL_WAIT_MS", "2000");
    env.insert("VELKAN_RUNNING_VERSION", kRunning);
    for (const QString &kv : extraEnv)
        env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p->setProcessEnvironment(env);
    p->start(m_root->filePath("tool/UpgradeAppTool"), arguments);
    return p;
}

int tst_UpgradeTool::runTool(const QStringList &arguments, QString *stderrText, const QStringList &extraEnv)
{
    std::unique_ptr<QProcess> p(startTool(arguments, extraEnv));
    // The limit is 60 s; on timeout the unique_ptr still deletes the process.
    if (!p->waitForFinished(60000))
        return -1;
    if (stderrText)
        *stderrText = QString::fromLocal8Bit(p->readAllStandardError());
    // A crash gives -2, which matches none of the exit codes the rows expect.
    return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -2;
}

void tst_UpgradeTool::installs()
{
    QString err;
    QCOMPARE(runTool(defaultArguments(), &err), 0);
    // The recorder writes after the tool has exited, so QTRY polls for it; "2:" shows the new
    // version was started with two arguments.
    QTRY_COMPARE(readFile(m_record), QByteArray("2:UpgradeAppOK V_2.00.00\n"));
    const QMap<QString, QString> tree = snapshot(appDir());
    QCOMPARE(readFile(appDir() + "/data.txt"), QByteArray("new data"));
    QCOMPARE(readFile(appDir() + "/secret.cfg"), QByteArray("new secret"));
    QCOMPARE(readFile(appDir() + "/images/a.png"), QByteArray("new picture"));
    QCOMPARE(readFile(appDir() + "/images/new.png"), QByteArray("added picture"));
    QCOMPARE(readFile(appDir() + "/configDir/c.ini"), QByteArray("[a]\nb=1\n"));
    QCOMPARE(readFile(appDir() + "/velkan"), QByteArray(kRecorder));
    // Replaced files keep their mode; links stay links.
    QVERIFY(tree.value("secret.cfg").startsWith("100600 "));
    // The modes are octal st_mode values with the file-type bits: 100 marks a regular file and 120
    // a symbolic link, so 0600 and 0644 survive the replacement.
    QVERIFY(tree.value("data.txt").startsWith("100644 "));
    QVERIFY(tree.value("velkan").startsWith("100755 "));
    QVERIFY(tree.value("lib/libx.so").startsWith("120777 "));
    QCOMPARE(QFile::symLinkTarget(appDir() + "/lib/libx.so"), appDir() + "/lib/libx.so.1");
    QCOMPARE(tree.size(), 11);
    // Nothing is left beside the installation.
    QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"app", "dl", "record.txt", "tool"}));
}

void tst_UpgradeTool::refusals_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason"); // checked when not empty
    // Rows with exit code 4 refuse the update itself; 2 marks bad arguments or a missing running
    // version, and 7 a new version that fails to start.
    QTest::newRow("signature flipped") << "flip" << 4 << QString();
    QTest::newRow("signature missing") << "nosig" << 4 << QString();
    QTest::newRow("foreign key") << "foreign" << 4 << QString();
    QTest::newRow("digest mismatch") << "mismatch" << 4 << QString();
    QTest::newRow("listed file missing") << "missing" << 4 << QString();
    QTest::newRow("path out of the folder") << "escape" << 4 << QString();
    QTest::newRow("link in the update") << "link" << 4 << QString();
    QTest::newRow("list missing") << "nolist" << 4 << QString();
    QTest::newRow("older release's list replayed")
        << "replay" << 4 << QString("signed for V_1.08.00, not for V_2.00.00");
    QTest::newRow("list signed for a later version")
        << "laterlist" << 4 << QString("signed for V_2.00.01, not for V_2.00.00");
    QTest::newRow("list naming no version") << "unversioned" << 4 << QString("names no version");
    QTest::newRow("same version as the running one")
        << "same" << 4 << QString("V_2.00.00 is not newer than the running V_2.00.00");
    QTest::newRow("older than the running one")
        << "older" << 4 << QString("V_2.00.00 is not newer than the running v_2.00.01");
    QTest::newRow("running version not given") << "norunning" << 2 << QString("the running version is not given");
    QTest::newRow("malformed version") << "version" << 2 << QString();
    QTest::newRow("executable with a path") << "exe" << 2 << QString();
    QTest::newRow("three arguments") << "three" << 2 << QString();
    QTest::newRow("new version does not start") << "nostart" << 7 << QString();
}

void tst_UpgradeTool::refusals()
{
    QFETCH(QString, fault);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);
    const QString release = m_keys.filePath("release.pem");
    QStringList arguments = defaultArguments();
    QStringList extraEnv;
    if (fault == "flip") {
        QByteArray sig = readFile(listPath() + ".sig");
        // This flips the lowest bit of byte 10, so the signature no longer matches the list.
        sig[10] = char(sig[10] ^ 0x01);
        QVERIFY(writeFile(listPath() + ".sig", sig));
    } else if (fault == "nosig") {
        QVERIFY(QFile::remove(listPath() + ".sig"));
    } else if (fault == "foreign") {
        // The list stays the same but is re-signed with the foreign key, replacing the .sig file.
        QVERIFY(signList(listPath(), m_keys.filePath("foreign.pem")));
    } else if (fault == "mismatch") {
        QVERIFY(writeFile(updateDir() + "/data.txt", "tampered"));
    } else if (fault == "missing") {
        QVERIFY(QFile::remove(updateDir() + "/images/new.png"));
    } else if (fault == "escape") {
        QVERIFY(writeFile(m_root->filePath("dl/escape.txt"), "x"));
        QByteArray list = readFile(listPath());
        // The appended entry carries the correct digest and the list is re-signed with the trusted
        // key, so only the path check can refuse it.
        list += QCryptographicHash::hash("x", QCryptographicHash::Sha256).toHex() + "  ../escape.txt\n";
        QVERIFY(writeFile(listPath(), list));
        QVERIFY(signList(listPath(), release));
    } else if (fault == "link") {
        QVERIFY(writeFile(m_root->filePath("elsewhere.png"), "added picture"));
        QVERIFY(QFile::remove(updateDir() + "/images/new.png"));
        // The link target has the listed content, so only the check for links refuses it.
        QVERIFY(QFile::link(m_root->filePath("elsewhere.png"), updateDir() + "/images/new.png"));
    } else if (fault == "nolist") {
        QVERIFY(QFile::remove(listPath()));
    } else if (fault == "version") {
        arguments[3] = "../V_2.00.00";
    } else if (fault == "exe") {
        arguments[2] = "../velkan";
    } else if (fault == "three") {
        arguments.removeLast();
    } else if (fault == "replay") {
        QVERIFY(listAndSign(updateDir(), listPath(), release, "V_1.08.00"));
    } else if (fault == "laterlist") {
        QVERIFY(listAndSign(updateDir(), listPath(), release, "V_2.00.01"));
    } else if (fault == "unversioned") {
        QVERIFY(listAndSign(updateDir(), listPath(), release, QString()));
    } else if (fault == "same") {
        extraEnv << QString("VELKAN_RUNNING_VERSION=") + kVersion;
    } else if (fault == "older") {
        extraEnv << "VELKAN_RUNNING_VERSION=v_2.00.01";
    } else if (fault == "norunning") {
        extraEnv << "VELKAN_RUNNING_VERSION=";
    } else if (fault == "nostart") {
        // The update carries a broken executable: its start fails and the old one comes back.
        QVERIFY(writeFile(updateDir() + "/velkan", QByteArray("\x7f" "ELF broken", 10)));
        QVERIFY(listAndSign(updateDir(), listPath(), release, kVersion));
    }
    const QMap<QString, QString> before = snapshot(appDir());
    QString err;
    QCOMPARE(runTool(arguments, &err, extraEnv), exitCode);
    // With an empty reason, contains is always true, so only the prefix is checked.
    QVERIFY2(err.startsWith("UpgradeAppTool: "), qPrintable(err));
    QVERIFY2(err.contains(reason), qPrintable(err));
    // The installed tree must be unchanged after every refusal.
    QCOMPARE(snapshot(appDir()), before);
    if (fault == "nostart")
        QTRY_COMPARE(readFile(m_record), QByteArray("0:\n")); // the old version, started plainly
    else
        QCOMPARE(readFile(m_record), QByteArray("<missing>"));
    // A leftover entry whose name contains "app" would appear in the filtered list and fail this
    // check.
    QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter("app"),
             QStringList{"app"});
}

void tst_UpgradeTool::stillRunning()
{
    // The installed executable is a copy of sleep that keeps running.
    QVERIFY(QFile::remove(appDir() + "/velkan"));
    QVERIFY(QFile::copy("/bin/sleep", appDir() + "/velkan"));
    // Copying the permissions of /bin/sleep keeps the copy executable; it runs for 30 s, holding
    // the installed executable in use.
    QVERIFY(QFile::setPermissions(appDir() + "/velkan", QFile::permissions("/bin/sleep")));
    QProcess app;
    app.start(appDir() + "/velkan", {"30"});
    QVERIFY(app.waitForStarted());
    const QMap<QString, QString> before = snapshot(appDir());
    QString err;
    // With only 300 ms of waiting, the tool gives up with exit code 3 and changes nothing.
    QCOMPARE(runTool(defaultArguments(), &err, {"VELKAN_UPGRADETOOL_WAIT_MS=300"}), 3);
    QVERIFY(err.contains("still running"));
    QCOMPARE(snapshot(appDir()), before);
    app.kill();
    app.waitForFinished();
}

void tst_UpgradeTool::killAfterStaging()
{
    const QMap<QString, QString> before = snapshot(appDir());
    std::unique_ptr<QProcess> p(startTool(defaultArguments(), {"VELKAN_UPGRADETOOL_HOLD=1"}));
    QVERIFY(p->waitForStarted());
    QByteArray out; // QTRY evaluates more than once: collect, do not consume
    // With VELKAN_UPGRADETOOL_HOLD set, the tool prints "staged" and then waits, which gives the
    // test time to kill it at that point.
    QTRY_VERIFY_WITH_TIMEOUT((out += p->readAllStandardOutput()).contains("staged"), 30000);
    ::kill(pid_t(p->processId()), SIGKILL);
    QVERIFY(p->waitForFinished());
    QCOMPARE(snapshot(appDir()), before);
    // The recorder never ran, so the killed tool started no version.
    QCOMPARE(readFile(m_record), QByteArray("<missing>"));
    // A later run cleans the half-made folder up and installs.
    QString err;
    // Run again with no hold, the tool must succeed despite what the killed run left behind.
    QCOMPARE(runTool(defaultArguments(), &err), 0);
    QCOMPARE(readFile(appDir() + "/data.txt"), QByteArray("new data"));
    QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"app", "dl", "record.txt", "tool"}));
}

QTEST_GUILESS_MAIN(tst_UpgradeTool)
#include "tst_upgradetool.moc"
