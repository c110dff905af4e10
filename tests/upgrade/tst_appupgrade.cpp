// The application update end to end against a loopback FTP server: the
// start-up check as the main window runs it after its first device listing
// (offer, equal, skipped, case, missing key, bad version, unreachable, and the
// timed firmware check only without a dialog), the settings dialog's manual
// check, and Update Now through download, signed-list check, install question
// and hand-off to the upgrade program, with the server's faults. Releases are
// listed and signed with the release tool, and one goes all the way through
// the real upgrade program into an installation.
#include <QtTest>
#include <QtWidgets>

#include "CbNotice.h"
#include "DDataManager.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "FtpServerFixture.h"
#include "UpdateTreeHelpers.h"
#include "net/InternetState.h"
#include "upgrade/DAppUpdateCheck.h"
#include "upgrade/DAppUpdateDownloader.h"
#include "upgrade/DUpdateAppInfromDia.h"
#include "ui_DUpdateAppInfromDia.h"

#include <algorithm>
#include <functional>

using namespace updatetest;

namespace {

// Every message text collected since the last clear, in arrival order. init clears it before each
// test, and manualChecks clears it again before its second window, so each check sees only the
// lines of its own run.
QStringList g_log;
// Messages can be logged from threads other than the test's, so every read and write of g_log
// takes this mutex.
QMutex g_logMutex;
// The handler that was installed before collect; initTestCase installs collect only after the data
// manager has installed its own, so that handler is the one kept here and chained.
QtMessageHandler g_previous = nullptr;

// Records the text, then forwards the message to the previous handler so the usual log output
// still happens. The inner scope releases the lock first, so the previous handler never runs while
// the mutex is held.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log << text;
    }
    if (g_previous)
        g_previous(type, context, text);
}

// Whole-line match: a line that only starts or ends with the text does not count.
bool logged(const QString &line)
{
    QMutexLocker lock(&g_logMutex);
    return g_log.contains(line);
}

// True when any collected line satisfies match. The predicate runs while the non-recursive mutex
// is held, so it must not log anything itself; that would call collect and lock the mutex a second
// time.
bool loggedWhere(const std::function<bool(const QString &)> &match)
{
    QMutexLocker lock(&g_logMutex);
    return std::any_of(g_log.cbegin(), g_log.cend(), match);
}

// Substring match, used for failure reasons that sit inside longer log lines.
bool loggedContaining(const QString &part)
{
    return loggedWhere([&part](const QString &l) { return l.contains(part); });
}

// Prefix match, for lines whose tail varies, such as "Server AppOnlineVersion: " followed by the
// version and whatever else that line carries.
bool loggedStart(const QString &start)
{
    return loggedWhere([&start](const QString &l) { return l.startsWith(start); });
}

// The version the server offers after init. It is one step above the V_2.06.03 that init sets as
// the running version, and it also names the release folder AppDataUpdate_V_2.06.04 and its signed
// list.
const char kOffered[] = "V_2.06.04";

// Finds a message-box button by its exact text. Returns nullptr when no button has that text or
// when the matching button is not a QPushButton.
QPushButton *buttonWithText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == text)
            return qobject_cast<QPushButton *>(b);
    }
    return nullptr;
}

} // namespace

// One loopback server, one key folder and one user settings file serve every test. init rebuilds
// the release and the version file before each test, so the faults a test adds do not carry over
// to the next.
class tst_AppUpgrade : public QObject
{
    Q_OBJECT

private slots:
    // Runs once. It sets up the server, the account, the log handler, the keys and the overrides,
    // in that order.
    void initTestCase();
    // Runs before each test and puts the server files, the settings, the download folder and the
    // counters back to a known state.
    void init();
    // Runs after each test, even one that failed partway through.
    void cleanup();

    // Row table: the running version, the skipped version and the version file's content, with the
    // expected offer and the version the window remembers.
    void startupCheck_data();
    void startupCheck();
    void manualChecks();
    void updateNowEndToEnd();
    void releaseFromToolInstalls();
    void downloadRefused_data();
    void downloadRefused();
    void closeDuringDownload();
    void offline();
    void unreachable();

private:
    // The server folder of this build, VelkanUIV2/ followed by the code that the data manager
    // returns from getAppIndexAndId. It holds VersionInfo.ini and the release folders.
    QString buildFolder() const { return "VelkanUIV2/" + m_code; }
    // Gives <root>/VelkanUIV2/<code>/AppDataUpdate_V_2.06.04. The signed list sits beside this
    // folder as <folder>.sha256, and its signature as <folder>.sha256.sig.
    QString serverVersionFolder() const { return m_server.root() + "/" + buildFolder() + "/AppDataUpdate_" + kOffered; }
    void setVersionFile(const QByteArray &content);
    void makeRelease();
    std::unique_ptr<DMainWidget> startWindow();

    // Loopback FTP server. Faults are set per test through setFaults with a JSON object, and init
    // resets them to none.
    FtpServerFixture m_server;
    // Holds both key pairs and the recorder script for the whole run.
    QTemporaryDir m_keys;
    // The build's code, used both as the folder name and as the section name in VersionInfo.ini.
    QString m_code;
    // Path of the user settings file; the test edits its SkipAppVersion group directly.
    QString m_userIni;
    // Script registered as the upgrade program. It writes each argument on its own line to
    // <script>.args and the argument count to <script>.count.
    QString m_recorder;
    // Number of times the dialog's quit hook ran; it should be 1 after a hand-off and 0 after any
    // failure.
    int m_quits = 0;
};

void tst_AppUpgrade::initTestCase()
{
    // The server must be running before its address, user and password can be written into the
    // account.
    QVERIFY(m_server.start());
    // The account is the user's setting: in place before the data manager reads it.
    m_userIni = writeUpdateAccount(m_server.address(), m_server.user(), m_server.password());
    DDataManager *dm = DDataManager::instance();
    // After the data manager, which installs the log file's handler.
    g_previous = qInstallMessageHandler(collect);
    // Confirms that the data manager reads the same settings file the account was written to.
    QCOMPARE(dm->getUserSettingsFilePath(), m_userIni);
    QVERIFY(dm->isSupportAppOnLineUpgrade());
    // getConType is called each time the internet override changes, before the connection state is
    // read.
    dm->getConType();
    QVERIFY(dm->isInternetConnected());
    m_code = dm->getAppIndexAndId();
    QString error;
    // The release key signs every release. The foreign key signs lists that must be refused,
    // because only release.pub is set as the public key to check against.
    QVERIFY(SignedDigestList::generateKeyPair(m_keys.filePath("release.pem"), m_keys.filePath("release.pub"), &error));
    QVERIFY(SignedDigestList::generateKeyPair(m_keys.filePath("foreign.pem"), m_keys.filePath("foreign.pub"), &error));
    SignedDigestList::setPublicKeyPathOverride(m_keys.filePath("release.pub"));
    // The upgrade program is a recorder; the application's quit is counted.
    m_recorder = m_keys.filePath("recorder.sh");
    // $0 is the script's own path, so its output files are m_recorder + ".args" and m_recorder +
    // ".count". init removes both, and the tests read them.
    QVERIFY(writeFile(m_recorder,
                      "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\necho \"$#\" > \"$0.count\"\n", 0755));
    DUpdateAppInfromDia::setUpgradeProgramOverride(m_recorder);
    // The hook counts instead of quitting, so the test process survives the hand-off and can check
    // it.
    DUpdateAppInfromDia::setQuitHook([this] { ++m_quits; });
    // The main window is told that no system tray is available.
    DMainWidget::setTrayAvailableOverride([] { return false; });
}

// Resets everything a test may have changed. For example, the version file becomes
// "[<code>]\nVersion=V_2.06.04\n" against a running V_2.06.03, which is a plain one-step offer.
void tst_AppUpgrade::init()
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }
    m_server.setFaults(QJsonObject());
    // Removes the whole group, so a skip set by an earlier row or test cannot hide the offer.
    QSettings(m_userIni, QSettings::IniFormat).remove("SkipAppVersion");
    DDataManager::instance()->setAppVersion("V_2.06.03");
    // The download folder is emptied and made again, so a local update folder from an earlier test
    // (for example a partial download) is not reused. updateNowEndToEnd makes its own stale folder
    // on purpose.
    QDir(DDataManager::instance()->getDownloadDirPath()).removeRecursively();
    QDir().mkpath(DDataManager::instance()->getDownloadDirPath());
    QFile::remove(m_recorder + ".args");
    QFile::remove(m_recorder + ".count");
    m_quits = 0;
    // Rebuilt every time, because downloadRefused and other tests change files, lists or
    // signatures of the release.
    makeRelease();
    setVersionFile(QByteArray("[") + m_code.toUtf8() + "]\nVersion=" + kOffered + "\n");
}

// Clears the internet override, which offline and manualChecks set; doing it here also covers a
// test that stopped at a failed check.
void tst_AppUpgrade::cleanup() { velkan::sys::setInternetStateOverride({}); }

// Writes VersionInfo.ini in the build folder on the server.
void tst_AppUpgrade::setVersionFile(const QByteArray &content)
{
    QVERIFY(writeFile(m_server.root() + "/" + buildFolder() + "/VersionInfo.ini", content));
}

// Eight files at depths 0 to 2 under the release folder. It is then listed for kOffered and signed
// with the release tool, and the tool's output becomes the failure message.
void tst_AppUpgrade::makeRelease()
{
    // The folder is cleared first, so files that a previous test added (big.bin, .hidden,
    // second.png) are not part of the new release.
    QDir(serverVersionFolder()).removeRecursively();
    const QString v = serverVersionFolder();
    QVERIFY(writeFile(v + "/velkan", "new executable", 0755));
    QVERIFY(writeFile(v + "/readme.txt", "notes"));
    QVERIFY(writeFile(v + "/configDir/VelkanDefaultConfig.ini", "[AppVersion]\nVersion=V_2.06.04\n"));
    // Sizes of several KiB, so downloads take more than one read. The 5000-byte fw.bin is the file
    // that the "cut" fault ends after 1000 bytes.
    QVERIFY(writeFile(v + "/images/logo.png", QByteArray(3000, 'p')));
    QVERIFY(writeFile(v + "/images/hidImages/k.png", QByteArray(2000, 'k')));
    QVERIFY(writeFile(v + "/translation/en.qm", "qm"));
    QVERIFY(writeFile(v + "/UpdateFirmware/fw.bin", QByteArray(5000, 'f')));
    QVERIFY(writeFile(v + "/PreAddFolder01/pre.txt", "pre"));
    QString output;
    QVERIFY2(releaseWithTool(v, kOffered, m_keys.filePath("release.pem"), &output), qPrintable(output));
}

// Shows a new main window, whose start-up check the tests then wait for through the "APP Version
// Checked [Over]" log line. Resetting the returned pointer destroys the window between phases.
std::unique_ptr<DMainWidget> tst_AppUpgrade::startWindow()
{
    auto w = std::make_unique<DMainWidget>();
    w->endProcess = [](int) {};
    w->show();
    return w;
}

void tst_AppUpgrade::startupCheck_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("skip");
    QTest::addColumn<QByteArray>("versionLine"); // empty: the whole file below
    QTest::addColumn<QByteArray>("wholeFile");
    QTest::addColumn<QString>("offered");        // empty: no dialog
    // "V_1.00.00" is expected where the file was fetched but its version was refused. Empty is
    // expected where fetching the file failed.
    QTest::addColumn<QString>("serverVersion");  // remembered for the manual check

    QTest::newRow("one step above") << "V_2.06.03" << "" << QByteArray("V_2.06.04") << QByteArray() << "V_2.06.04"
                                    << "V_2.06.04";
    QTest::newRow("above the skipped one") << "V_2.06.03" << "V_2.06.03" << QByteArray("V_2.06.04") << QByteArray()
                                           << "V_2.06.04" << "V_2.06.04";
    QTest::newRow("equal") << "V_2.06.04" << "" << QByteArray("V_2.06.04") << QByteArray() << "" << "V_2.06.04";
    // A newer version that equals the skipped one gives no dialog. The next row shows that a
    // version above the skipped one is offered again.
    QTest::newRow("skipped") << "V_2.06.03" << "V_2.06.04" << QByteArray("V_2.06.04") << QByteArray() << ""
                             << "V_2.06.04";
    QTest::newRow("next after skipped") << "V_2.06.03" << "V_2.06.04" << QByteArray("V_2.06.05") << QByteArray()
                                        << "V_2.06.05" << "V_2.06.05";
    // The offer keeps the lower-case v exactly as the server wrote it.
    QTest::newRow("lower-case v") << "V_2.06.03" << "" << QByteArray("v_2.06.04") << QByteArray() << "v_2.06.04"
                                  << "v_2.06.04";
    // A minor part going from 09 to 10 still counts as newer.
    QTest::newRow("2.10 above 2.09.99") << "V_2.09.99" << "" << QByteArray("V_2.10.00") << QByteArray() << "V_2.10.00"
                                        << "V_2.10.00";
    QTest::newRow("lower") << "V_2.06.03" << "" << QByteArray("V_2.06.02") << QByteArray() << "" << "V_2.06.02";
    QTest::newRow("missing key") << "V_2.06.03" << "" << QByteArray() << QByteArray("[other]\nVersion=V_9.00.00\n")
                                 << "" << "V_1.00.00";
    QTest::newRow("path in version") << "V_2.06.03" << "" << QByteArray("V_2.06.04/../../x") << QByteArray() << ""
                                     << "V_1.00.00";
    QTest::newRow("not a version") << "V_2.06.03" << "" << QByteArray("latest") << QByteArray() << "" << "V_1.00.00";
    QTest::newRow("malformed file") << "V_2.06.03" << "" << QByteArray() << QByteArray("\xff\xfe[[[=\x01\n", 8) << ""
                                    << "V_1.00.00";
    // A 4-byte section line followed by 70000 bytes, so the file is over 64 KiB.
    QTest::newRow("over 64 KiB") << "V_2.06.03" << "" << QByteArray()
                                 << QByteArray("[x]\n") + QByteArray(70000, 'a') << "" << "V_1.00.00";
    // An empty array with an empty versionLine writes a zero-byte file. This is expected to end
    // like a failed download: no server version and the "[Start DownloadFile] Failed" line.
    QTest::newRow("empty file") << "V_2.06.03" << "" << QByteArray() << QByteArray(" ").left(0) << "" << "";
    QTest::newRow("no version file") << "V_2.06.03" << "" << QByteArray() << QByteArray("<none>") << "" << "";
}

// Prepares the settings and the server file for the row, starts a window, waits for its check to
// finish, then checks the remembered version, the log, and either the dialog or the firmware
// check.
void tst_AppUpgrade::startupCheck()
{
    QFETCH(QString, current);
    QFETCH(QString, skip);
    QFETCH(QByteArray, versionLine);
    QFETCH(QByteArray, wholeFile);
    QFETCH(QString, offered);
    QFETCH(QString, serverVersion);
    DDataManager::instance()->setAppVersion(current);
    if (!skip.isEmpty())
        QSettings(m_userIni, QSettings::IniFormat).setValue("SkipAppVersion/Version", skip);
    if (wholeFile == "<none>")
        QVERIFY(QFile::remove(m_server.root() + "/" + buildFolder() + "/VersionInfo.ini"));
    else if (!versionLine.isEmpty())
        setVersionFile("[" + m_code.toUtf8() + "]\nVersion=" + versionLine + "\n");
    else
        setVersionFile(wholeFile);

    auto w = startWindow();
    // The check runs after the window's first device listing, so the wait is long: up to 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(logged("APP Version Checked [Over]"), 30000);
    QVERIFY(logged("Connect To Server [SupportOnlineUpgrade==OK And Interner==OK]"));
    QVERIFY(logged("Connect To Server [Start] OK"));
    QCOMPARE(w->getServerAppVersion(), serverVersion);
    // An empty expected version marks the rows where the file could not be fetched.
    if (serverVersion.isEmpty())
        QVERIFY(logged("Connect To Server [Start DownloadFile] Failed"));
    else
        QVERIFY(loggedStart("Server AppOnlineVersion: " + serverVersion));
    // With no offer, the timed firmware check must run exactly once within 10 s, and no dimming
    // layer may be showing.
    if (offered.isEmpty()) {
        QVERIFY(!w->getUpdateDialog());
        QTRY_COMPARE_WITH_TIMEOUT(w->timedFirmwareChecks(), 1, 10000);
        QVERIFY(!w->getDimmingWidget() || !w->getDimmingWidget()->isVisible());
    } else {
        // An offer opens a visible, window-modal dialog above a visible dimming layer.
        QVERIFY(w->getUpdateDialog());
        QCOMPARE(w->getUpdateDialog()->newVersion(), offered);
        QVERIFY(w->getUpdateDialog()->isVisible());
        QCOMPARE(w->getUpdateDialog()->windowModality(), Qt::WindowModal);
        QVERIFY(w->getDimmingWidget() && w->getDimmingWidget()->isVisible());
        // No firmware check follows an offer.
        QTest::qWait(DMainWidget::kFirmwareCheckDelayMs + 500);
        QCOMPARE(w->timedFirmwareChecks(), 0);
        // Its close hides the dimming layer.
        QTest::mouseClick(w->getUpdateDialog()->form()->pushButton_Close, Qt::LeftButton);
        QTRY_VERIFY(!w->getUpdateDialog());
        QVERIFY(!w->getDimmingWidget() || !w->getDimmingWidget()->isVisible());
    }
    // The device page's signal comes once; a second one starts nothing.
    QMutexLocker lock(&g_logMutex);
    // The lock is held until the function returns, so the count reads a list that nothing else is
    // changing.
    QCOMPARE(g_log.count("Connect To Server [Start]"), 1);
}

// Four phases: a request made while the start-up check is still pending, a skipped version asked
// for by hand, no network, and an up-to-date version.
void tst_AppUpgrade::manualChecks()
{
    // Before any start-up check reached the version file there is no answer:
    // the failure is said, not "nothing found".
    m_server.setFaults(QJsonObject{{"answer_delay", 3}});
    auto w = startWindow();
    // The settings dialog is connected straight to the window's onUpdateApp. The notice is read
    // right after the emit, which relies on the slot running at once.
    DSettingsDia settings(nullptr);
    connect(&settings, &DSettingsDia::sigUpdateApp, w.get(), &DMainWidget::onUpdateApp);
    QTRY_VERIFY_WITH_TIMEOUT(logged("Connect To Server [Start DownloadFile]"), 30000);
    emit settings.sigUpdateApp();
    QCOMPARE(settings.notice()->text(), QString("Network abnormality, please check"));
    QVERIFY(!w->getUpdateDialog());
    // The pending start-up check still finishes and opens its normal offer, which is then closed.
    QTRY_VERIFY_WITH_TIMEOUT(logged("APP Version Checked [Over]"), 30000);
    QVERIFY(w->getUpdateDialog());
    QTest::mouseClick(w->getUpdateDialog()->form()->pushButton_Close, Qt::LeftButton);
    QTRY_VERIFY(!w->getUpdateDialog());
    // The first window is destroyed, so only the second window's checks are logged from here on.
    w.reset();

    // A skipped version is offered on request anyway, without the dimming layer.
    m_server.setFaults(QJsonObject());
    // Skipping the offered version makes the second start-up check offer nothing (see the check
    // below).
    QSettings(m_userIni, QSettings::IniFormat).setValue("SkipAppVersion/Version", kOffered);
    {
        QMutexLocker lock(&g_logMutex);
        // Cleared so that the count of "Connect To Server [Start]" below covers only the second
        // window.
        g_log.clear();
    }
    w = startWindow();
    DSettingsDia settings2(nullptr);
    connect(&settings2, &DSettingsDia::sigUpdateApp, w.get(), &DMainWidget::onUpdateApp);
    QTRY_VERIFY_WITH_TIMEOUT(logged("APP Version Checked [Over]"), 30000);
    QVERIFY(!w->getUpdateDialog());
    emit settings2.sigUpdateApp();
    QVERIFY(w->getUpdateDialog());
    QCOMPARE(w->getUpdateDialog()->newVersion(), QString(kOffered));
    // A dialog opened on request comes without the dimming layer.
    QVERIFY(!w->getDimmingWidget() || !w->getDimmingWidget()->isVisible());
    // A second request while it is open opens no second dialog.
    DUpdateAppInfromDia *first = w->getUpdateDialog();
    emit settings2.sigUpdateApp();
    // Both the child count and the pointer identity show that the open dialog was reused.
    QCOMPARE(w->findChildren<DUpdateAppInfromDia *>().size(), 1);
    QCOMPARE(w->getUpdateDialog(), first);
    {
        QMutexLocker lock(&g_logMutex);
        QCOMPARE(g_log.count("Connect To Server [Start]"), 1); // the server is not asked again
    }

    // Without a network the settings dialog says so.
    velkan::sys::setInternetStateOverride([] { return false; });
    DDataManager::instance()->getConType();
    emit settings2.sigUpdateApp();
    QCOMPARE(settings2.notice()->text(), QString("Network abnormality, please check"));
    velkan::sys::setInternetStateOverride({});
    DDataManager::instance()->getConType();

    // A check that reached the version file and found nothing newer says so.
    DDataManager::instance()->setAppVersion(kOffered);
    emit settings2.sigUpdateApp();
    QCOMPARE(settings2.notice()->text(), QString("No new software version found"));
}

// Runs Update Now in a dialog without a main window, from download to hand-off. QPointer tracks
// the dialog, which must delete itself once the install question is answered Yes.
void tst_AppUpgrade::updateNowEndToEnd()
{
    QPointer<DUpdateAppInfromDia> dia = new DUpdateAppInfromDia(kOffered);
    dia->show();
    // An update folder from an earlier try, with a folder missing, gets it made again.
    const QString local = DUpdateAppInfromDia::localUpdateFolder(kOffered);
    // The stale folder holds only configDir; the comparison below shows the download fills it in
    // completely.
    QVERIFY(QDir().mkpath(local + "/configDir"));
    QTest::mouseClick(dia->form()->pushButton_UpdateNow, Qt::LeftButton);
    // The install question appears only after the download and the check of the signed list have
    // passed.
    QTRY_VERIFY_WITH_TIMEOUT(dia->openQuestion(), 60000);
    QCOMPARE(dia->form()->stackedWidget->currentWidget(), dia->form()->page_DownloadOver);
    QCOMPARE(dia->openQuestion()->text(), QString("The new version has been downloaded, Do you want to install it now?"));
    QCOMPARE(dia->openQuestion()->windowTitle(), QString("Tip"));
    // The local tree equals the server's.
    // Same paths, same bytes (downloaded files get the folder's usual mode).
    auto bytesOnly = [](QMap<QString, QString> tree) {
        for (auto it = tree.begin(); it != tree.end(); ++it)
            it.value() = it.value().section(' ', 1);
        return tree;
    };
    QCOMPARE(bytesOnly(snapshot(local)), bytesOnly(snapshot(serverVersionFolder())));
    QCOMPARE(readFile(local + "/velkan"), QByteArray("new executable"));
    // The signed list is also fetched and stored beside the local update folder.
    QCOMPARE(readFile(local + ".sha256"), readFile(serverVersionFolder() + ".sha256"));
    QVERIFY(logged("Online Download -> Over Successful ..."));

    // The spy is attached before the click, so a close signal sent during the click is counted.
    QSignalSpy closed(dia.data(), &DUpdateAppInfromDia::sigUpdateAppInfromDiaClose);
    buttonWithText(dia->openQuestion(), "Yes")->click();
    QTRY_VERIFY(dia.isNull());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(m_quits, 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_recorder + ".count"), 10000);
    // Exactly four arguments are passed: the local update folder, the application's folder, its
    // executable's file name and the version, in that order.
    QCOMPARE(readFile(m_recorder + ".count").trimmed(), QByteArray("4"));
    QTRY_COMPARE(QString::fromUtf8(readFile(m_recorder + ".args")).split('\n', Qt::SkipEmptyParts),
                 (QStringList{local, QCoreApplication::applicationDirPath(),
                              QFileInfo(QCoreApplication::applicationFilePath()).fileName(), kOffered}));
}

// Installs a release made by the tool through the real upgrade program into a scratch
// installation, then checks how the new executable was started and which files were replaced.
void tst_AppUpgrade::releaseFromToolInstalls()
{
    // The release as the tool made it (init), with a hidden file and files at
    // every depth the application fetches.
    // The new executable records how it was started; the old one says it is the old one.
    QTemporaryDir place;
    const QString app = place.filePath("app");
    const QString started = place.filePath("started.txt");
    const QString v = serverVersionFolder();
    QVERIFY(writeFile(v + "/velkan", ("#!/bin/sh\necho \"$#:$*\" >> '" + started + "'\n").toUtf8(), 0755));
    QVERIFY(writeFile(v + "/.hidden", "dot"));
    QVERIFY(writeFile(v + "/images/hidImages/second.png", QByteArray(700, 's')));
    QString output;
    // Listed and signed again, because files were added after init made the list.
    QVERIFY2(releaseWithTool(v, kOffered, m_keys.filePath("release.pem"), &output), qPrintable(output));

    // An installation of the running version, with the real upgrade program and its key beside it.
    QVERIFY(writeFile(app + "/velkan", ("#!/bin/sh\necho \"old $#:$*\" >> '" + started + "'\n").toUtf8(), 0755));
    QVERIFY(writeFile(app + "/images/old.png", "old picture"));
    const QString tool = place.filePath("tool/UpgradeAppTool");
    QVERIFY(QDir().mkpath(place.filePath("tool")));
    QVERIFY(QFile::copy(qEnvironmentVariable("VELKAN_BIN_DIR") + "/UpgradeAppTool", tool));
    // The copy may not keep the execute bit, so the owner's execute bit is set explicitly.
    QVERIFY(QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner));
    // The upgrade program finds its public key beside itself, under the name velkan-update.pub.
    QVERIFY(QFile::copy(m_keys.filePath("release.pub"), place.filePath("tool/velkan-update.pub")));
    // The test's own folder and executable must not be replaced: a wrapper puts
    // the installation in their place and passes the rest on, environment included.
    const QString wrapper = place.filePath("upgrade.sh");
    // The wrapper keeps $1 (the update folder) and $4 (the version) and replaces $2 and $3 with
    // the scratch installation. Its error output goes to tool.err, which becomes the failure
    // message below.
    QVERIFY(writeFile(wrapper,
                      ("#!/bin/sh\nexec '" + tool + "' \"$1\" '" + app + "' velkan \"$4\" 2> '" +
                       place.filePath("tool.err") + "'\n")
                          .toUtf8(),
                      0755));
    DUpdateAppInfromDia::setUpgradeProgramOverride(wrapper);
    // Puts the recorder back when the test ends, even after a failed check.
    auto restore = qScopeGuard([this] { DUpdateAppInfromDia::setUpgradeProgramOverride(m_recorder); });

    QPointer<DUpdateAppInfromDia> dia = new DUpdateAppInfromDia(kOffered);
    dia->show();
    QTest::mouseClick(dia->form()->pushButton_UpdateNow, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dia->openQuestion(), 60000);
    buttonWithText(dia->openQuestion(), "Yes")->click();
    QTRY_VERIFY(dia.isNull());
    QCOMPARE(m_quits, 1);
    // The new version is started as the upgrade program starts it.
    QTRY_VERIFY2_WITH_TIMEOUT(readFile(started) == QByteArray("2:UpgradeAppOK V_2.06.04\n"),
                              readFile(place.filePath("tool.err")).constData(), 30000);
    // Every file of the release is installed, and what the release does not hold stays.
    const QMap<QString, QString> release = snapshot(v);
    // Directories in the snapshot are skipped; only regular files are compared byte for byte.
    for (auto it = release.cbegin(); it != release.cend(); ++it) {
        if (QFileInfo(v + "/" + it.key()).isFile())
            QVERIFY2(readFile(app + "/" + it.key()) == readFile(v + "/" + it.key()), qPrintable(it.key()));
    }
    QCOMPARE(readFile(app + "/.hidden"), QByteArray("dot"));
    // old.png is not in the release, so it must still be there after the upgrade.
    QCOMPARE(readFile(app + "/images/old.png"), QByteArray("old picture"));
}

// Each row damages the release or the local side in one way. Every row must end in the download
// failure, with no install question and no hand-off.
void tst_AppUpgrade::downloadRefused_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // a part of the logged reason, checked when not empty
    QTest::newRow("third folder missing") << "third" << QString();
    QTest::newRow("a folder empty") << "empty" << QString();
    QTest::newRow("digest mismatch") << "mismatch" << QString();
    QTest::newRow("signature missing") << "nosig" << QString();
    QTest::newRow("list missing") << "nolist" << QString();
    QTest::newRow("foreign key") << "foreign" << QString();
    QTest::newRow("signature corrupted") << "corrupt" << QString();
    QTest::newRow("absolute path in list") << "absolute" << QString();
    QTest::newRow("cut transfer") << "cut" << QString();
    QTest::newRow("local folder is a link out") << "locallink" << QString();
    QTest::newRow("older release replayed under a new number")
        << "replay" << "the digest list is signed for V_2.06.02, not for V_2.06.04";
    QTest::newRow("list signed for a later version")
        << "laterlist" << "the digest list is signed for V_2.06.05, not for V_2.06.04";
    QTest::newRow("list naming no version") << "unversioned" << "the digest list names no version";
    QTest::newRow("not newer than the running one") << "notnewer" << "is not newer than the running";
}

// Applies the row's fault, runs Update Now, then checks the failure message, the stopped
// indicator, the logged reason and what reached the local folder.
void tst_AppUpgrade::downloadRefused()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QString v = serverVersionFolder();
    const QString release = m_keys.filePath("release.pem");
    if (fault == "third") {
        // images is the third folder fetched, after the root and configDir; the checks below rely
        // on that order.
        QVERIFY(QDir(v + "/images").removeRecursively());
    } else if (fault == "empty") {
        // Leaves PreAddFolder01 with no files in it.
        QVERIFY(QFile::remove(v + "/PreAddFolder01/pre.txt"));
    } else if (fault == "mismatch") {
        // The content changes after the list was signed, so its digest no longer matches the list.
        QVERIFY(writeFile(v + "/translation/en.qm", "QM"));
    } else if (fault == "nosig") {
        QVERIFY(QFile::remove(v + ".sha256.sig"));
    } else if (fault == "nolist") {
        QVERIFY(QFile::remove(v + ".sha256"));
    } else if (fault == "foreign") {
        // The unchanged list is signed again with the key that is not trusted.
        QVERIFY(signList(v + ".sha256", m_keys.filePath("foreign.pem")));
    } else if (fault == "corrupt") {
        QByteArray sig = readFile(v + ".sha256.sig");
        // Flips one bit of the signature's first byte.
        sig[0] = char(sig[0] ^ 0x40);
        QVERIFY(writeFile(v + ".sha256.sig", sig));
    } else if (fault == "absolute") {
        QByteArray list = readFile(v + ".sha256");
        // The line carries the correct digest of "notes" but an absolute path, and the list is
        // then signed again with the release key. The signature is valid, so only the path can
        // cause the refusal.
        list += QCryptographicHash::hash("notes", QCryptographicHash::Sha256).toHex() + "  /etc/passwd\n";
        QVERIFY(writeFile(v + ".sha256", list));
        QVERIFY(signList(v + ".sha256", release));
    } else if (fault == "replay") {
        // The release of V_2.06.02 as it was published, offered again as V_2.06.04.
        const QString old = m_server.root() + "/" + buildFolder() + "/AppDataUpdate_V_2.06.02";
        QDir(old).removeRecursively();
        // The old list files must go first, because QFile::rename does not overwrite an existing
        // file when the new ones are moved back.
        for (const QString suffix : {".sha256", ".sha256.sig"})
            QVERIFY(QFile::remove(v + suffix));
        QVERIFY(QDir().rename(v, old));
        // Listed and signed for V_2.06.02, then moved back, so a correct signature names the wrong
        // version.
        QVERIFY(releaseWithTool(old, "V_2.06.02", release));
        QVERIFY(QDir().rename(old, v));
        for (const QString suffix : {".sha256", ".sha256.sig"})
            QVERIFY(QFile::rename(old + suffix, v + suffix));
    } else if (fault == "laterlist") {
        // A correctly signed list that names a later version than the one offered.
        QVERIFY(listAndSign(v, v + ".sha256", release, "V_2.06.05"));
    } else if (fault == "unversioned") {
        QVERIFY(listAndSign(v, v + ".sha256", release, QString()));
    } else if (fault == "notnewer") {
        // The offer now equals the running version; the check below requires that nothing was
        // fetched at all.
        DDataManager::instance()->setAppVersion(kOffered);
    } else if (fault == "cut") {
        // Only fw.bin is cut, after 1000 of its 5000 bytes.
        m_server.setFaults(QJsonObject{{"match", "fw.bin"}, {"cut_after", 1000}, {"cut_mode", "truncate"}});
    }
    QTemporaryDir outside;
    if (fault == "locallink") {
        const QString local = DUpdateAppInfromDia::localUpdateFolder(kOffered);
        QVERIFY(QDir().mkpath(local));
        // The local images folder is a link to a temporary folder outside the update folder.
        QVERIFY(QFile::link(outside.path(), local + "/images"));
    }
    QPointer<DUpdateAppInfromDia> dia = new DUpdateAppInfromDia(kOffered);
    dia->show();
    QTest::mouseClick(dia->form()->pushButton_UpdateNow, Qt::LeftButton);
    // Deletes the dialog if a check fails before it is closed below; once the dialog is gone the
    // pointer is null, and deleting null does nothing.
    auto closeDialog = qScopeGuard([&dia] { delete dia; });
    // A download that is wrongly taken ends at the install question: no need to wait longer.
    QTRY_VERIFY_WITH_TIMEOUT(!dia->toast()->text().isEmpty() || dia->openQuestion(), 60000);
    QVERIFY2(!dia->openQuestion(), "the download was taken");
    QCOMPARE(dia->toast()->text(), QString("Failed to download the new version of the app"));
    // On failure the dialog stays on the progress page.
    QCOMPARE(dia->form()->stackedWidget->currentWidget(), dia->form()->page_DownloadFileProgress);
    // Nothing turns any more; the dialog keeps saying what went wrong.
    QCOMPARE(dia->indicator()->state(), QMovie::NotRunning);
    QVERIFY(!dia->form()->label_Loading->movie());
    QTRY_COMPARE_WITH_TIMEOUT(dia->form()->label_Loading->text(),
                              QString("Failed to download the new version of the app"), 10000);
    if (!reason.isEmpty())
        QVERIFY2(loggedContaining(reason), qPrintable(reason));
    const QString local = DUpdateAppInfromDia::localUpdateFolder(kOffered);
    if (fault == "notnewer")
        QVERIFY2(!QFileInfo::exists(local), "an older offer was fetched");
    if (fault == "third") {
        // The first two folders arrived; nothing of the third or later.
        QCOMPARE(readFile(local + "/readme.txt"), QByteArray("notes"));
        QCOMPARE(readFile(local + "/configDir/VelkanDefaultConfig.ini"), readFile(v + "/configDir/VelkanDefaultConfig.ini"));
        QVERIFY(QDir(local + "/images").isEmpty(QDir::Files));
        QVERIFY(!QFile::exists(local + "/translation/en.qm"));
    }
    if (fault == "cut")
        QVERIFY(!QFile::exists(local + "/UpdateFirmware/fw.bin"));
    if (fault == "locallink") {
        // Nothing landed where the link points, nor anywhere else.
        QVERIFY(QDir(outside.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(!QFile::exists(local + "/readme.txt"));
    }
    // Neither the quit hook nor the upgrade program ran.
    QCOMPARE(m_quits, 0);
    QVERIFY(!QFile::exists(m_recorder + ".count"));
    dia->close();
    QTRY_VERIFY(dia.isNull());
}

// Closing during a slow download must end the dialog within 10 s and leave no partial file under
// its final name.
void tst_AppUpgrade::closeDuringDownload()
{
    QVERIFY(writeFile(serverVersionFolder() + "/UpdateFirmware/big.bin", QByteArray(400000, 'b')));
    // Listed and signed again, so that big.bin belongs to the release.
    QVERIFY(releaseWithTool(serverVersionFolder(), kOffered, m_keys.filePath("release.pem")));
    // Only big.bin is throttled, so the files before it arrive at normal speed.
    m_server.setFaults(QJsonObject{{"throttle", 20000}, {"match", "big.bin"}});
    QPointer<DUpdateAppInfromDia> dia = new DUpdateAppInfromDia(kOffered);
    dia->show();
    QTest::mouseClick(dia->form()->pushButton_UpdateNow, Qt::LeftButton);
    // Waits until the progress log names pre.txt or a file starting with fw, then checks that the
    // downloader is still running before the dialog is closed.
    QTRY_VERIFY_WITH_TIMEOUT(logged("------ allFilesDownloadProgressNumCallback Server->strFileName: pre.txt") ||
                                 loggedStart("------ allFilesDownloadProgressNumCallback Server->strFileName: fw"),
                             60000);
    QTest::qWait(500);
    QVERIFY(dia->downloader()->isRunning());
    QSignalSpy closed(dia.data(), &DUpdateAppInfromDia::sigUpdateAppInfromDiaClose);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dia->form()->pushButton_Close, Qt::LeftButton);
    QTRY_VERIFY(dia.isNull());
    QCOMPARE(closed.count(), 1);
    QVERIFY2(clock.elapsed() < 10000, "closing waited for the whole download");
    // The cut-off file never appears under its name.
    QVERIFY(!QFile::exists(DUpdateAppInfromDia::localUpdateFolder(kOffered) + "/UpdateFirmware/big.bin"));
    // A short wait, so a quit that came late would still be counted.
    QTest::qWait(200);
    QCOMPARE(m_quits, 0);
}

void tst_AppUpgrade::offline()
{
    // No network: the two log lines, no server contact, the firmware check.
    velkan::sys::setInternetStateOverride([] { return false; });
    // Reads the connection state again after setting the override, as initTestCase does.
    DDataManager::instance()->getConType();
    auto w = startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(logged("APP Version Checked [Over]"), 30000);
    QVERIFY(logged("[SupportOnlineUpgrade!=OK Or Interner!=OK]"));
    QVERIFY(!logged("Connect To Server [Start]"));
    QVERIFY(!w->getUpdateDialog());
    QTRY_COMPARE_WITH_TIMEOUT(w->timedFirmwareChecks(), 1, 10000);
    w.reset();
    // Clears the override and reads the state again, so later tests see the network.
    velkan::sys::setInternetStateOverride({});
    DDataManager::instance()->getConType();
}

void tst_AppUpgrade::unreachable()
{
    // With the server stopped, the connection fails before the version file is asked for.
    m_server.stop();
    auto w = startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(logged("APP Version Checked [Over]"), 30000);
    QVERIFY(logged("Connect To Server [Start] Failed"));
    QVERIFY(!w->getUpdateDialog());
    QCOMPARE(w->getServerAppVersion(), QString());
    // The firmware check still runs once after a failed connection.
    QTRY_COMPARE_WITH_TIMEOUT(w->timedFirmwareChecks(), 1, 10000);
    // Update Now with the server gone says so.
    QPointer<DUpdateAppInfromDia> dia = new DUpdateAppInfromDia(kOffered);
    dia->show();
    QTest::mouseClick(dia->form()->pushButton_UpdateNow, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dia->toast()->text(), QString("Failed to connect to server"), 30000);
    QCOMPARE(dia->indicator()->state(), QMovie::NotRunning);
    QTRY_COMPARE_WITH_TIMEOUT(dia->form()->label_Loading->text(), QString("Failed to connect to server"), 10000);
    dia->close();
    QTRY_VERIFY(dia.isNull());
    // No log line holds the password.
    QMutexLocker lock(&g_logMutex);
    // Every collected line is searched for the server password.
    QVERIFY(!g_log.join('\n').contains(m_server.password()));
}

QTEST_MAIN(tst_AppUpgrade)
#include "tst_appupgrade.moc"
