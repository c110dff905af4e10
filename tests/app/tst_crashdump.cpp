// The test-only crash switch: a crash leaves a dump file written by the signal
// handler and a notice from a separate process, and the next start is a first
// start again.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class tst_CrashDump : public QObject
{
    Q_OBJECT

    QString velkan() const { return qEnvironmentVariable("VELKAN_BIN_DIR") + QStringLiteral("/velkan"); }
    QString dataDir() const { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/velkan"); }

private slots:
    void init() { QDir(dataDir()).removeRecursively(); }

    void crashSwitchLeavesDumpAndNotice_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("signalName");
        QTest::newRow("segv") << "SEGV" << "SIGSEGV";
        QTest::newRow("abort") << "ABRT" << "SIGABRT";
    }
    void crashSwitchLeavesDumpAndNotice()
    {
        QFETCH(QString, which);
        QFETCH(QString, signalName);
        const QString notice = QDir::tempPath() + QStringLiteral("/notice-") + which + QStringLiteral(".txt");
        QFile::remove(notice);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKAN_TEST_CRASH"), which);
        env.insert(QStringLiteral("VELKAN_TEST_NOTICE_FILE"), notice);
        p.setProcessEnvironment(env);
        p.start(velkan(), QStringList());
        QVERIFY(p.waitForFinished(30000));
        // Killed by the signal, or ended by a sanitizer's report of it.
        QVERIFY(p.exitStatus() == QProcess::CrashExit || p.exitCode() != 0);

        const QStringList dumps = QDir(dataDir() + QStringLiteral("/dump")).entryList({QStringLiteral("*.dmp")});
        QCOMPARE(dumps.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.dmp$"))
                     .match(dumps.first()).hasMatch(),
                 qPrintable(dumps.first()));
        QFile dump(dataDir() + QStringLiteral("/dump/") + dumps.first());
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray text = dump.readAll();
        QVERIFY(text.contains("signal: " + signalName.toLatin1()));
        QVERIFY(text.contains("backtrace:\n"));
        QVERIFY(text.contains("maps:\n"));

        // The notice comes from a separate process.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(notice) && QFileInfo(notice).size() > 0, 20000);
        QFile n(notice);
        QVERIFY(n.open(QIODevice::ReadOnly));
        const QByteArray shown = n.readAll();
        QVERIFY(shown.startsWith("Software exit\n"));
        QVERIFY(shown.contains("<FONT size=3><div><b>Conflict, software out of operation!</b></div>"));

        // And the next start is a first start again.
        QProcess again;
        QProcessEnvironment env2 = QProcessEnvironment::systemEnvironment();
        env2.insert(QStringLiteral("VELKAN_QUIT_AFTER_START"), QStringLiteral("1"));
        again.setProcessEnvironment(env2);
        again.start(velkan(), QStringList());
        QVERIFY(again.waitForFinished(30000));
        QCOMPARE(again.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_CrashDump)
#include "tst_crashdump.moc"
