// The FTP client against a loopback server: listing (MLSD and LIST), single
// file and folder downloads with their progress, the server's faults (cut,
// truncated and stalled transfers), names that must not become local files,
// the account kept out of every log, upload, cancel.
#include <QtNetwork>
#include <QtTest>

#include "FtpServerFixture.h"
#include "ftp/FTPManagerV2.h"

#include <atomic>
#include <thread>
#include <unistd.h>

namespace {

// Collects the text of every Qt message the client logs, so tests can count or search them. init()
// clears it for each test.
QStringList g_log;
// Guards g_log because cancelStopsTransfer runs a download on a std::thread that may log while the
// main thread reads.
QMutex g_logMutex;

// Keeps each message and also echoes it to stderr. passwordInNoLog's redirect therefore captures
// handler output as well.
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&g_logMutex);
    g_log << text;
    fprintf(stderr, "%s\n", qPrintable(text));
}

// Deterministic content: byte i is (i*31+seed) & 0xff. For example, seed 1 gives 1, 32, 63 for
// bytes 0 to 2. Different seeds give different content, so a stale file of the same size cannot
// pass as the downloaded one.
QByteArray pattern(int size, int seed = 1)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + seed) & 0xff);
    return data;
}

// Returns "<missing>" when the file cannot be opened, so a comparison with expected data fails
// instead of matching empty content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed open records a test failure and returns from this helper only.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Files in a folder, temporary parts included.
QStringList entriesOf(const QString &dir)
{
    // Hidden and system entries are listed too, so a leftover partial file shows up. Sorting by
    // name gives a fixed order for comparisons.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class tst_FtpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notConnected();
    void connectAndAccount_data();
    void connectAndAccount();
    void passwordInNoLog();
    void silentServer();
    void listing_data();
    void listing();
    void hostileNames_data();
    void hostileNames();
    void singleFile_data();
    void singleFile();
    void progressSteps();
    void faultsKeepOlderFile_data();
    void faultsKeepOlderFile();
    void folderDownload();
    void folderFailureOnSecond();
    void linkAtTargetIsReplaced();
    void upload();
    void cancelStopsTransfer();

private:
    bool connectClient(FTPManagerV2 &ftp);

    FtpServerFixture m_server;
    // Replaced in init() for each test and data row, so every run downloads into a fresh, empty
    // folder. The old folder goes when the old QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> m_local;
};

void tst_FtpClient::initTestCase()
{
    // The handler is installed before any client exists, so every client message lands in g_log.
    qInstallMessageHandler(collect);
    QVERIFY(m_server.start());
    // Server tree: dir holds four files (10000 bytes, empty, a mixed-case name, 200000 bytes).
    // three holds three small files. empty has nothing. onlydirs has only subfolders. incoming
    // takes uploads.
    QVERIFY(m_server.putFile("dir/ten.bin", pattern(10000)));
    QVERIFY(m_server.putFile("dir/zero.bin", QByteArray()));
    QVERIFY(m_server.putFile("dir/Mixed.txt", "mixed"));
    QVERIFY(m_server.putFile("dir/big.bin", pattern(200000, 5)));
    QVERIFY(m_server.putFile("three/a.txt", "first"));
    QVERIFY(m_server.putFile("three/b.txt", "second"));
    QVERIFY(m_server.putFile("three/c.txt", "third"));
    QVERIFY(QDir().mkpath(m_server.root() + "/empty"));
    QVERIFY(QDir().mkpath(m_server.root() + "/onlydirs/sub1"));
    QVERIFY(QDir().mkpath(m_server.root() + "/onlydirs/sub2"));
    QVERIFY(QDir().mkpath(m_server.root() + "/incoming"));
}

void tst_FtpClient::init()
{
    m_local = std::make_unique<QTemporaryDir>();
    // Clears faults a previous test may have left on the shared server.
    m_server.setFaults(QJsonObject());
    QMutexLocker lock(&g_logMutex);
    g_log.clear();
}

void tst_FtpClient::cleanup() { m_server.setFaults(QJsonObject()); }

bool tst_FtpClient::connectClient(FTPManagerV2 &ftp)
{
    return ftp.connectServerW(m_server.address(), m_server.user(), m_server.password());
}

void tst_FtpClient::notConnected()
{
    FTPManagerV2 ftp;
    QList<ftpFileInfo> list;
    QVERIFY(!ftp.listDirectoryW("dir", list));
    QVERIFY(!ftp.downloadFileW("dir/ten.bin", m_local->path(), "ten.bin", {}));
    QVERIFY(!ftp.downloadFolderW("three", m_local->path(), {}));
    QVERIFY(connectClient(ftp));
    ftp.disconnectServer();
    QVERIFY(!ftp.listDirectoryW("dir", list));
    // Three calls before connecting and one after disconnecting each log the message once, giving
    // 4.
    QCOMPARE(g_log.count("Not connected to FTP server"), 4);
    QVERIFY(entriesOf(m_local->path()).isEmpty());
}

void tst_FtpClient::connectAndAccount_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ok");
    const QString good = "Upd4te-Pass";
    // An empty server column means the fixture's own address. The first row only succeeds if the
    // fixture accepts this user and password.
    QTest::newRow("right account") << QString() << "velkan" << good << true;
    QTest::newRow("wrong password") << QString() << "velkan" << "nope" << false;
    QTest::newRow("unknown user") << QString() << "nobody" << good << false;
    // Port 1 has no listener. The rows after it are malformed addresses that must be refused: a
    // path, an account part, a port above 65535. A CR LF in the user name would otherwise carry a
    // second command.
    QTest::newRow("nobody listens") << "127.0.0.1:1" << "velkan" << good << false;
    QTest::newRow("path in address") << "127.0.0.1/evil" << "velkan" << good << false;
    QTest::newRow("account in address") << "user:pw@127.0.0.1" << "velkan" << good << false;
    QTest::newRow("port out of range") << "127.0.0.1:70000" << "velkan" << good << false;
    QTest::newRow("line break in user") << QString() << "velkan\r\nDELE x" << good << false;
}

void tst_FtpClient::connectAndAccount()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, ok);
    FTPManagerV2 ftp;
    QCOMPARE(ftp.connectServerW(server.isEmpty() ? m_server.address() : server, user, password), ok);
    // isConnected() must agree with what connectServerW returned.
    QCOMPARE(ftp.isConnected(), ok);
}

void tst_FtpClient::passwordInNoLog()
{
    const QString secret = "S3cret-Not-Logged";
    // The process's own standard error goes to a file for the length of the attempt.
    const QString errPath = m_local->filePath("stderr.txt");
    // Flushes first, so text buffered before the redirect still reaches the real stderr.
    fflush(stderr);
    // Keeps a copy of descriptor 2 so it can be restored. dup2 then points descriptor 2 at the
    // capture file.
    const int saved = dup(2);
    FILE *capture = fopen(errPath.toUtf8().constData(), "w");
    QVERIFY(capture);
    dup2(fileno(capture), 2);
    bool connected = true;
    {
        FTPManagerV2 ftp;
        connected = ftp.connectServerW(m_server.address(), m_server.user(), secret);
        QList<ftpFileInfo> list;
        ftp.listDirectoryW("dir", list);
    }
    // Restore order: flush the captured text, point descriptor 2 back, then close the saved copy
    // and the file.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    fclose(capture);
    QVERIFY(!connected);
    const QByteArray err = readFile(errPath);
    // The connect failure message must be in the capture, which proves the redirect worked, while
    // the password must not be.
    QVERIFY2(err.contains("InternetConnect failed:"), err.constData());
    QVERIFY(!err.contains(secret.toUtf8()));
    QVERIFY(!g_log.join('\n').contains(secret));
    // Neither the wrong password nor the fixture's real one may reach the message log.
    QVERIFY(!g_log.join('\n').contains(m_server.password()));
}

void tst_FtpClient::silentServer()
{
    // A server that takes the connection and never greets: the time-out ends the wait.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    FTPManagerV2 ftp;
    ftp.setTimeouts(1000, 2);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!ftp.connectServerW(QString("127.0.0.1:%1").arg(silent.serverPort()), "velkan", "x"));
    // The only check is that the attempt ends well under 15 s.
    QVERIFY2(clock.elapsed() < 15000, "no time-out on a silent server");
    QVERIFY(!ftp.isConnected());
}

void tst_FtpClient::listing_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("noMlsd");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("names");
    const QStringList dir{"Mixed.txt", "big.bin", "ten.bin", "zero.bin"};
    QTest::newRow("MLSD") << "dir" << false << true << dir;
    QTest::newRow("MLSD, trailing slash") << "dir/" << false << true << dir;
    QTest::newRow("MLSD, ./ prefix") << "./dir" << false << true << dir;
    QTest::newRow("LIST") << "dir" << true << true << dir;
    QTest::newRow("only folders") << "onlydirs" << false << true << QStringList();
    QTest::newRow("only folders, LIST") << "onlydirs" << true << true << QStringList();
    QTest::newRow("empty folder") << "empty" << false << false << QStringList();
    QTest::newRow("missing folder") << "nosuch" << false << false << QStringList();
}

void tst_FtpClient::listing()
{
    QFETCH(QString, folder);
    QFETCH(bool, noMlsd);
    QFETCH(bool, ok);
    QFETCH(QStringList, names);
    // no_mlsd makes the server refuse MLSD, so the client must fall back to LIST.
    m_server.setFaults(QJsonObject{{"no_mlsd", noMlsd}});
    FTPManagerV2 ftp;
    QVERIFY(connectClient(ftp));
    // Seeded with one entry. A failed listing must leave it in place, while a successful one must
    // drop it, since its path "kept" would fail the check below.
    QList<ftpFileInfo> list{ftpFileInfo{"kept", "kept", 1, 0}};
    QCOMPARE(ftp.listDirectoryW(folder, list), ok);
    if (!ok) {
        QCOMPARE(list.size(), 1); // a failed listing leaves the list as it was
        QVERIFY(g_log.join('\n').contains("FtpFindFirstFile failed:"));
        return;
    }
    QStringList got;
    for (const ftpFileInfo &info : list) {
        got << info.name;
        // Each entry's path is the folder argument exactly as passed, so "dir/" and "./dir" stay
        // unchanged.
        QCOMPARE(info.path, folder);
        // Listings hold files only: onlydirs succeeds with an empty list, while an empty folder
        // counts as a failure.
        QCOMPARE(info.isDirectory, 0);
        if (info.name == "ten.bin")
            QCOMPARE(info.size, qint64(10000));
    }
    got.sort();
    QCOMPARE(got, names);
}

void tst_FtpClient::hostileNames_data()
{
    QTest::addColumn<bool>("noMlsd");
    QTest::addColumn<QString>("line");
    // 300 characters, longer than the 255-byte name limit common to local file systems.
    const QString longName(300, QLatin1Char('n'));
    QTest::newRow("MLSD ..") << false << "type=file;size=3; ..";
    QTest::newRow("MLSD .") << false << "type=file;size=3; .";
    QTest::newRow("MLSD parent path") << false << "type=file;size=3; ../../escape.txt";
    QTest::newRow("MLSD absolute") << false << "type=file;size=3; /tmp/escape.txt";
    QTest::newRow("MLSD backslash") << false << "type=file;size=3; ..\\escape.txt";
    QTest::newRow("MLSD control") << false << "type=file;size=3; bad\x01name";
    QTest::newRow("MLSD over-long") << false << "type=file;size=3; " + longName;
    QTest::newRow("LIST parent path") << true << "-rw-r--r--   1 u g 3 Dec 14 13:00 ../escape.txt";
    QTest::newRow("LIST ..") << true << "-rw-r--r--   1 u g 3 Dec 14 13:00 a/../../b";
}

void tst_FtpClient::hostileNames()
{
    QFETCH(bool, noMlsd);
    QFETCH(QString, line);
    const QString key = noMlsd ? "extra_list" : "extra_mlsd";
    // The extra line is appended to the listing of "three". The whole listing must then fail
    // rather than skip that one entry.
    m_server.setFaults(QJsonObject{{"no_mlsd", noMlsd}, {key, QJsonArray{line}}});
    FTPManagerV2 ftp;
    QVERIFY(connectClient(ftp));
    QList<ftpFileInfo> list;
    QVERIFY(!ftp.listDirectoryW("three", list));
    const QString inner = m_local->filePath("inner");
    QVERIFY(QDir().mkpath(inner));
    // The folder download must also fail and write none of the three good files.
    QVERIFY(!ftp.downloadFolderW("three", inner, {}));
    // Nothing at all was written: not inside, not beside the folder.
    QVERIFY(entriesOf(inner).isEmpty());
    QVERIFY(entriesOf(m_local->path()).isEmpty());
    QVERIFY(!QFile::exists("/tmp/escape.txt"));
}

void tst_FtpClient::singleFile_data()
{
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("localName");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << "dir/ten.bin" << "ten.bin" << true;
    QTest::newRow("other local name") << "./dir/ten.bin" << "copy.bin" << true;
    // A zero-size file counts as a failure. The server matches names by case, so "mixed.txt" does
    // not find "Mixed.txt".
    QTest::newRow("zero size") << "dir/zero.bin" << "zero.bin" << false;
    QTest::newRow("case differs") << "dir/mixed.txt" << "mixed.txt" << false;
    QTest::newRow("missing") << "dir/none.bin" << "none.bin" << false;
    QTest::newRow("missing folder") << "nosuch/ten.bin" << "ten.bin" << false;
    // Local names holding a path or "..", which would land outside the target folder, are refused.
    QTest::newRow("local name with path") << "dir/ten.bin" << "../ten.bin" << false;
    QTest::newRow("local name ..") << "dir/ten.bin" << ".." << false;
}

void tst_FtpClient::singleFile()
{
    QFETCH(QString, remote);
    QFETCH(QString, localName);
    QFETCH(bool, ok);
    FTPManagerV2 ftp;
    QVERIFY(connectClient(ftp));
    const QString inner = m_local->filePath("inner");
    QVERIFY(QDir().mkpath(inner));
    QCOMPARE(ftp.downloadFileW(remote, inner, localName, {}), ok);
    if (ok) {
        // Exactly one file arrives under the local name, with no temporary leftovers beside it.
        QCOMPARE(entriesOf(inner), QStringList{localName});
        QCOMPARE(readFile(inner + "/" + localName), pattern(10000));
    } else {
        QVERIFY(entriesOf(inner).isEmpty());
        QVERIFY(entriesOf(m_local->path()).isEmpty());
    }
}

void tst_FtpClient::progressSteps()
{
    FTPManagerV2 ftp;
    QVERIFY(connectClient(ftp));
    QList<QPair<int, int>> calls;
    QVERIFY(ftp.downloadFileW("dir/ten.bin", m_local->path(), "ten.bin",
                              [&](int done, int total) { calls << qMakePair(done, total); }));
    // Every step is at most 1024 bytes, so 10000 bytes need at least ceil(10000/1024) = 10 calls.
    // The total is always 10000, the count rises strictly, and the last call reaches 10000.
    QVERIFY(calls.size() >= 10);
    int previous = 0;
    for (const auto &c : calls) {
        QCOMPARE(c.second, 10000);
        QVERIFY(c.first > previous);
        QVERIFY2(c.first - previous <= 1024, qPrintable(QString("step %1").arg(c.first - previous)));
        previous = c.first;
    }
    QCOMPARE(calls.last().first, 10000);
}

void tst_FtpClient::faultsKeepOlderFile_data()
{
    QTest::addColumn<QJsonObject>("faults");
    // The first two rows cut the 200000-byte file after 70000 bytes, either by aborting or by the
    // server reporting success. The last two stall after 70000 bytes or before any data.
    QTest::newRow("cut, aborted") << QJsonObject{{"cut_after", 70000}, {"cut_mode", "abort"}};
    QTest::newRow("cut, claimed complete") << QJsonObject{{"cut_after", 70000}, {"cut_mode", "truncate"}};
    QTest::newRow("stalled") << QJsonObject{{"stall_after", 70000}};
    QTest::newRow("stalled at the start") << QJsonObject{{"stall_after", 0}};
}

void tst_FtpClient::faultsKeepOlderFile()
{
    QFETCH(QJsonObject, faults);
    writeFile(m_local->filePath("big.bin"), "older version");
    m_server.setFaults(faults);
    FTPManagerV2 ftp;
    ftp.setTimeouts(3000, 2);
    QVERIFY(connectClient(ftp));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!ftp.downloadFileW("dir/big.bin", m_local->path(), "big.bin", {}));
    QVERIFY2(clock.elapsed() < 20000, "the stall time-out did not end the transfer");
    // The older local file must stay untouched, and no partial file may be left beside it.
    QCOMPARE(readFile(m_local->filePath("big.bin")), QByteArray("older version"));
    QCOMPARE(entriesOf(m_local->path()), QStringList{"big.bin"});
    // The same client works again once the server behaves.
    m_server.setFaults(QJsonObject());
    // After disconnecting, the same object reconnects and downloads the full file.
    ftp.disconnectServer();
    QVERIFY(connectClient(ftp));
    QVERIFY(ftp.downloadFileW("dir/big.bin", m_local->path(), "big.bin", {}));
    QCOMPARE(readFile(m_local->filePath("big.bin")), pattern(200000, 5));
}

void tst_FtpClient::folderDownload()
{
    FTPManagerV2 ftp;
    QVERIFY(connectClient(ftp));
    QList<int> done;
    QList<int> counts;
    QStringList names;
    // The trailing slash is accepted. The callback gets each file name, how many are done so far
    // and the total count.
    QVERIFY(ftp.downloadFolderW("three/", m_local->path(), [&](const QString &name, int d, int c) {
        names << name;
        done << d;
        counts << c;
    }));
    QCOMPARE(done, (QList<int>{1, 2, 3}));
    QCOMPARE(counts, (QList<int>{3, 3, 3}));
    QCOMPARE(entriesOf(m_local->path()), (QStringList{"a.txt", "b.txt", "c.txt"}));
    QCOMPARE(readFile(m_local->filePath("b.txt")), QByteArray("second"));

    int calls = 0;
    // A folder with only subfolders succeeds without calling back. An empty folder fails for both
    // folder functions.
    QVERIFY(ftp.downloadFolderW("onlydirs", m_local->path(), [&](const QString &, int, int) { ++calls; }));
    QCOMPARE(calls, 0);
    QVERIFY(!ftp.downloadFolderW("empty", m_local->path(), {}));
    QVERIFY(!ftp.downloadFolderFilesW("empty", m_local->path()));
}

void tst_FtpClient::folderFailureOnSecond()
{
    FTPManagerV2 ftp;
    QVERIFY(connectClient(ftp));
    // The folder download follows the server's order: fault whichever comes second.
    QList<ftpFileInfo> order;
    QVERIFY(ftp.listDirectoryW("three", order));
    QCOMPARE(order.size(), 3);
    // The fault applies only to the second file in the server's order: it is cut after 2 bytes and
    // reported complete.
    m_server.setFaults(QJsonObject{{"match", order.at(1).name}, {"cut_after", 2}, {"cut_mode", "truncate"}});
    QList<int> done;
    QVERIFY(!ftp.downloadFolderW("three", m_local->path(), [&](const QString &, int d, int) { done << d; }));
    // Only the first file reports done and stays on disk. Nothing of the second remains.
    QCOMPARE(done, QList<int>{1});
    QCOMPARE(entriesOf(m_local->path()), QStringList{order.at(0).name});
}

void tst_FtpClient::linkAtTargetIsReplaced()
{
    // A link where the file lands is replaced, not written through.
    const QString outside = m_local->filePath("outside.txt");
    writeFile(outside, "outside");
    const QString inner = m_local->filePath("inner");
    QVERIFY(QDir().mkpath(inner));
    // A symbolic link named like the target points at a file beside the download folder.
    QVERIFY(QFile::link(outside, inner + "/ten.bin"));
    FTPManagerV2 ftp;
    QVERIFY(connectClient(ftp));
    QVERIFY(ftp.downloadFileW("dir/ten.bin", inner, "ten.bin", {}));
    // The link's target keeps its content, and the link itself is replaced by a regular file
    // holding the download.
    QCOMPARE(readFile(outside), QByteArray("outside"));
    QVERIFY(!QFileInfo(inner + "/ten.bin").isSymLink());
    QCOMPARE(readFile(inner + "/ten.bin"), pattern(10000));
}

void tst_FtpClient::upload()
{
    const QString local = m_local->filePath("up.bin");
    writeFile(local, pattern(5000, 9));
    FTPManagerV2 ftp;
    QVERIFY(connectClient(ftp));
    QVERIFY(ftp.uploadFile("incoming/up.bin", local.toUtf8().constData()));
    QCOMPARE(readFile(m_server.root() + "/incoming/up.bin"), pattern(5000, 9));
    // Uploads fail into a missing remote folder, from a missing local file and after
    // disconnecting. createDirectory does not create missing parents.
    QVERIFY(!ftp.uploadFile("nosuch/up.bin", local.toUtf8().constData()));
    QVERIFY(!ftp.uploadFile("incoming/x.bin", m_local->filePath("missing").toUtf8().constData()));
    QVERIFY(ftp.createDirectory("incoming/made"));
    QVERIFY(QFileInfo(m_server.root() + "/incoming/made").isDir());
    QVERIFY(!ftp.createDirectory("nosuch/deeper/made"));
    ftp.disconnectServer();
    QVERIFY(!ftp.uploadFile("incoming/late.bin", local.toUtf8().constData()));
}

void tst_FtpClient::cancelStopsTransfer()
{
    writeFile(m_local->filePath("big.bin"), "older version");
    // Throttling slows the server's sending, so cancel() arrives while bytes are still flowing.
    m_server.setFaults(QJsonObject{{"throttle", 8192}});
    FTPManagerV2 ftp;
    QVERIFY(connectClient(ftp));
    std::atomic<bool> started{false};
    // Starts true, so only a false return from the worker passes.
    std::atomic<bool> result{true};
    // The download runs on its own thread, so the main thread can call cancel() while it blocks.
    std::thread worker([&] {
        result = ftp.downloadFileW("dir/big.bin", m_local->path(), "big.bin", [&](int, int) { started = true; });
    });
    QTRY_VERIFY_WITH_TIMEOUT(started.load(), 10000);
    QElapsedTimer clock;
    clock.start();
    ftp.cancel();
    worker.join();
    QVERIFY(!result.load());
    // Cancelling must end the transfer within 5 s, leave the older file as it was and leave no
    // partial file.
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(readFile(m_local->filePath("big.bin")), QByteArray("older version"));
    QCOMPARE(entriesOf(m_local->path()), QStringList{"big.bin"});
    QList<ftpFileInfo> list;
    // The cancel stays in force for later calls until clearCancel() resets it.
    QVERIFY(!ftp.listDirectoryW("dir", list));
    ftp.clearCancel();
    QVERIFY(ftp.listDirectoryW("dir", list));
}

QTEST_GUILESS_MAIN(tst_FtpClient)
#include "tst_ftpclient.moc"
