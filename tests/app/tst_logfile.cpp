// The daily log: line format with its line end, every level with its word
// (warnings and errors on stderr too), the 7-day clean-up of its own files and
// the start-up banner.
#include "DDataManager.h"
#include "DLogFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

class tst_LogFile : public QObject
{
    Q_OBJECT

    QString m_dir;

    // The date gives the file name, so 5 March 2024 maps to <log folder>/2024-03-05.log.
    QString todayFile() const
    {
        return m_dir + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
               QStringLiteral(".log");
    }
    // A failed open is ignored, so a missing file reads as an empty array.
    QByteArray readToday() const
    {
        QFile f(todayFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private slots:
    // With an empty argument, clearOldLogFiles returns the folder it cleaned. The handler is
    // installed only after that call, so every later message in this test class goes to the daily
    // file.
    void initTestCase()
    {
        m_dir = clearOldLogFiles(QString());
        QVERIFY(m_dir.endsWith(QStringLiteral("/logDir")));
        QVERIFY(QDir(m_dir).exists());
        qInstallMessageHandler(logMessageHandler);
    }
    // Each test starts without today's file, so the counts it makes see only its own lines.
    void init() { QFile::remove(todayFile()); }

    // No level is passed, and the line carries Debug. An empty file name leaves "flie:" followed
    // directly by the four spaces. An empty message leaves the line ending in "> ".
    void lineFormat()
    {
        const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
        QCOMPARE(formatLogLine(QString(), 0, when, QStringLiteral("hello")),
                 QStringLiteral("[Debug]-[flie:    line:0    datetime:2024-03-05 07:08:09]--------------------> hello"));
        QCOMPARE(formatLogLine(QStringLiteral("a.cpp"), 12, when, QString()),
                 QStringLiteral("[Debug]-[flie:a.cpp    line:12    datetime:2024-03-05 07:08:09]--------------------> "));
    }

    void everyLevelWithItsWordAndCrLf()
    {
        // Catch what goes to stderr while the messages are logged.
        QTemporaryFile err;
        QVERIFY(err.open());
        // stderr is flushed before it is redirected and again before it is restored, so buffered
        // bytes land in the right file.
        fflush(stderr);
        // The duplicate keeps the real stderr open so dup2 can put it back. Without that step,
        // later output would keep going to the temporary file.
        const int saved = dup(fileno(stderr));
        QVERIFY(saved >= 0);
        QVERIFY(dup2(err.handle(), fileno(stderr)) >= 0);
        qDebug() << "first";
        qWarning() << "a warning";
        qCritical() << "a critical";
        qInfo() << "an info";
        // noquote with two parts joins them with one space, giving "second text".
        qDebug().noquote() << "second" << QStringLiteral("text");
        fflush(stderr);
        dup2(saved, fileno(stderr));
        ::close(saved);

        const QByteArray all = readToday();
        const QList<QByteArray> lines = all.split('\n');
        // Each line ends in "\r\n", so after a split on '\n' every element keeps a trailing "\r",
        // and one empty element follows the last line.
        QCOMPARE(lines.size(), 6); // five lines and the empty rest after the last "\n"
        QVERIFY(all.endsWith("\r\n"));
        const QRegularExpression re(QStringLiteral(
            "^\\[(\\w+)\\]-\\[flie:    line:0    datetime:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\]-{20}> (.*)\\r$"));
        const QStringList levels = {"Debug", "Warning", "Critical", "Info", "Debug"};
        const QStringList texts = {"first", "a warning", "a critical", "an info", "second text"};
        for (int i = 0; i < 5; ++i) {
            const auto m = re.match(QString::fromUtf8(lines.at(i)));
            QVERIFY2(m.hasMatch(), lines.at(i).constData());
            QCOMPARE(m.captured(1), levels.at(i));
            QCOMPARE(m.captured(2), texts.at(i));
        }

        // Only warnings and errors reach stderr.
        QFile errFile(err.fileName());
        QVERIFY(errFile.open(QIODevice::ReadOnly));
        const QByteArray stderrText = errFile.readAll();
        QVERIFY2(stderrText.contains("[Warning]") && stderrText.contains("a warning"), stderrText.constData());
        QVERIFY2(stderrText.contains("[Critical]") && stderrText.contains("a critical"), stderrText.constData());
        QVERIFY(!stderrText.contains("first"));
        QVERIFY(!stderrText.contains("an info"));
    }

    // A warning written to a stderr nobody reads any more (a closed pipe) is
    // lost there, never the program with it, and still reaches the log.
    void warningToAClosedPipe()
    {
        // The read end is closed at once, so the write end has no reader. On POSIX such a write
        // raises SIGPIPE, which ends the process unless it is ignored. Reaching the log check
        // shows the warning did not end it.
        int fds[2];
        QCOMPARE(pipe(fds), 0);
        ::close(fds[0]);
        fflush(stderr);
        const int saved = dup(fileno(stderr));
        QVERIFY(dup2(fds[1], fileno(stderr)) >= 0);
        qWarning() << "nobody reads this";
        dup2(saved, fileno(stderr));
        ::close(saved);
        ::close(fds[1]);
        // The log line is written even though the write to stderr failed.
        QVERIFY(readToday().contains("nobody reads this"));
    }

    // Two messages must add exactly two CRLF endings to the same file: the second append neither
    // truncates the first nor repeats it.
    void twoWritersAppendToOneFile()
    {
        qDebug() << "run one";
        qDebug() << "run two";
        QCOMPARE(readToday().count("\r\n"), 2);
    }

    void bannerFirstLineIsExact()
    {
        // The manager is built before the file is removed, so anything logged while it is
        // constructed does not shift the banner to a later line.
        auto dm = std::make_unique<DDataManager>(DDataManager::defaultSettingsFilePath());
        QFile::remove(todayFile());
        dm->logStartupBanner();
        const QList<QByteArray> lines = readToday().split('\n');
        // At least eight elements: the seven banner lines checked below plus the empty rest after
        // the last "\n".
        QVERIFY(lines.size() >= 8);
        const QByteArray first = lines.at(0);
        // The arrow is twenty dashes, '>' and a space, 22 bytes in all. Skipping past it drops the
        // time-dependent prefix, so the rest can be compared exactly.
        const int arrow = first.indexOf("--------------------> ");
        QVERIFY(arrow > 0);
        QCOMPARE(first.mid(arrow + 22),
                 QByteArray("------------------------- *** App Runing *** ------------------------------\r"));
        QVERIFY(lines.at(1).contains("> UserConfig FullPath: \"" + dm->getUserConfigDirPath().toUtf8() + "\"\r"));
        QVERIFY(lines.at(2).contains("> System Cpu: "));
        // Both memory figures must show two decimals, for example "FreeMem 3.25 GB / TotalMem
        // 15.60 GB".
        QVERIFY(QRegularExpression(QStringLiteral("> Memory Describe: \"FreeMem \\d+\\.\\d\\d GB / TotalMem \\d+\\.\\d\\d GB\"\\r$"))
                    .match(QString::fromUtf8(lines.at(3))).hasMatch());
        QVERIFY(lines.at(4).contains("> System Version: "));
        QVERIFY(lines.at(4).contains("64bit") || lines.at(4).contains("32bit"));
        QVERIFY(QRegularExpression(QStringLiteral("> Screen Size: \\d+  \\*  \\d+\\r$"))
                    .match(QString::fromUtf8(lines.at(5))).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("> Rapporto zoom Num: \\d+\\r$"))
                    .match(QString::fromUtf8(lines.at(6))).hasMatch());
    }

    // The limit is 7 * 86400 = 604800 seconds. A file exactly that old is kept, and one second
    // more removes it.
    void oldFilesRemoved_data()
    {
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<bool>("kept");
        QTest::newRow("today") << qint64(0) << true;
        QTest::newRow("six days") << qint64(6 * 86400) << true;
        QTest::newRow("exactly seven days") << qint64(7 * 86400) << true;
        QTest::newRow("seven days and a second") << qint64(7 * 86400 + 1) << false;
        QTest::newRow("thirty days") << qint64(30 * 86400) << false;
    }
    // Ages count from a file's creation (birth time where the file system keeps
    // one, else its last change); the clean-up runs at creation + age.
    void oldFilesRemoved()
    {
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, kept);
        const QString name = m_dir + QStringLiteral("/old.log");
        const QString other = m_dir + QStringLiteral("/notes.txt");
        // Both a .log file and a file of another kind get a modification time 40 days back. Only a
        // file of the log's own kind may go, and then only by its creation age.
        for (const QString &path : {name, other}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            QVERIFY(f.flush());
            // An old change time alone does not make a young file old where birth times exist.
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-40), QFileDevice::FileModificationTime));
        }
        QDir().mkpath(m_dir + QStringLiteral("/subfolder"));
        // The clean-up is asked to judge at creation plus the row's age, so the age is exact and
        // does not depend on the wall clock.
        const QDateTime created = logFileCreationTime(name);
        QVERIFY(created.isValid());
        clearOldLogFiles(QString(), created.addSecs(ageSeconds));
        QCOMPARE(QFile::exists(name), kept);
        QVERIFY(QFile::exists(other)); // only the log's own files go
        QVERIFY(QDir(m_dir + QStringLiteral("/subfolder")).exists()); // folders are never removed
        QFile::remove(name);
        QFile::remove(other);
    }

    void creationTimeIsBirthTimeWhereKept()
    {
        const QString name = m_dir + QStringLiteral("/born.log");
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QDateTime before = logFileCreationTime(name);
        // Reopening and setting a modification time three days back changes only the change time.
        // Where a birth time is kept, the creation time must not follow it.
        QVERIFY(QFile(name).open(QIODevice::ReadWrite) &&
                f.open(QIODevice::ReadWrite) && f.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
        f.close();
        const QDateTime after = logFileCreationTime(name);
        // statx reports a birth time only when the file system keeps one. The STATX_BTIME bit in
        // stx_mask tells which of the two cases applies.
        struct statx sx {};
        QVERIFY(::statx(AT_FDCWD, QFile::encodeName(name).constData(), 0, STATX_BTIME, &sx) == 0);
        if (sx.stx_mask & STATX_BTIME)
            QCOMPARE(after, before); // a new change time leaves the birth time alone
        else
            QVERIFY(after < before); // no birth time: the change time stands in
        QFile::remove(name);
    }

    void unwritableFolderLosesLinesOnly()
    {
        const QString saved = m_dir;
        // Point the handler at a folder that cannot exist.
        QFile blocker(QDir::tempPath() + QStringLiteral("/blocker"));
        // A regular file is created to serve as XDG_DATA_HOME, so no folder can be created beneath
        // it.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray original = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName()));
        const QString bad = clearOldLogFiles(QString());
        // This message has nowhere to go. It must be dropped without ending the program, and no
        // file may appear.
        qDebug() << "lost line";
        QVERIFY(!QFile::exists(bad + QStringLiteral("/") +
                               QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log")));
        qputenv("XDG_DATA_HOME", original);
        // After the variable is restored, asking again must give back the original folder, so
        // later tests log where they did before.
        m_dir = clearOldLogFiles(QString());
        QCOMPARE(m_dir, saved);
    }
};

QTEST_MAIN(tst_LogFile)
#include "tst_logfile.moc"
