// Where scripts/run.sh puts the simulator's socket: the session's runtime
// folder, or without one a new private folder, never a guessable name in a
// folder every user can write to.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class tst_RunSocket : public QObject
{
    Q_OBJECT

    // Runs kbsim_socket_dir in bash with XDG_RUNTIME_DIR set to `runtime`
    // (unset when null) and returns the folder it printed.
    static QString socketDir(const QString &runtime)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!runtime.isNull())
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        QProcess bash;
        bash.setProcessEnvironment(env);
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"), QStringLiteral(". \"$1\"/scripts/lib/kbsim-socket.sh && kbsim_socket_dir"),
                    QStringLiteral("bash"), qEnvironmentVariable("VELKAN_SOURCE_DIR")});
        if (!bash.waitForFinished(30000) || bash.exitCode() != 0)
            return QString();
        return QString::fromLocal8Bit(bash.readAllStandardOutput()).trimmed();
    }

private slots:
    void runtimeFolderOfTheSession()
    {
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(socketDir(runtime.path()), runtime.path());
    }

    void privateFolderWithoutOne_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::newRow("unset") << QString();
        QTest::newRow("empty") << QString("");
        QTest::newRow("missing folder") << QString("/nonexistent/runtime");
    }

    void privateFolderWithoutOne()
    {
        QFETCH(QString, runtime);
        const QString a = socketDir(runtime);
        const QString b = socketDir(runtime);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        for (const QString &dir : {a, b}) {
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(dir).constData(), &st), 0);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(int(st.st_mode & 0777), 0700);
            QCOMPARE(st.st_uid, ::getuid());
        }
        // A new folder each time: nothing another user could make beforehand.
        QVERIFY(a != b);
        QVERIFY(QDir(a).removeRecursively() && QDir(b).removeRecursively());
    }
};

QTEST_APPLESS_MAIN(tst_RunSocket)
#include "tst_runsocket.moc"
