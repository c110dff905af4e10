// The executable as a whole, under an X server: one instance (a second start
// ends with 1 and brings the first window back), the hidden automatic start,
// a start after a killed instance, and the upgrade arguments.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

class tst_StartProcess : public QObject
{
    Q_OBJECT

    QString velkan() const { return qEnvironmentVariable("VELKAN_BIN_DIR") + QStringLiteral("/velkan"); }
    QString dataDir() const { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/velkan"); }
    QString userIni() const { return dataDir() + QStringLiteral("/UserConfig/VelkanConfig.ini"); }

    void setUser(const QString &key, const QVariant &value)
    {
        QDir().mkpath(dataDir() + QStringLiteral("/UserConfig"));
        QSettings s(userIni(), QSettings::IniFormat);
        s.setValue(key, value);
    }

    // Map state of the main window of process `pid` ("IsViewable", "IsUnMapped"),
    // empty when none exists. By process, as other tests may show windows too.
    static QString mapState(qint64 pid)
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"), QString::number(pid),
                      QStringLiteral("--name"), QStringLiteral("^Velkan$")});
        search.waitForFinished(5000);
        const QStringList ids = QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                         Qt::SkipEmptyParts);
        QString best;
        for (const QString &id : ids) {
            QProcess info;
            info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
            info.waitForFinished(5000);
            const auto m = QRegularExpression(QStringLiteral("Map State: (\\w+)"))
                               .match(QString::fromUtf8(info.readAllStandardOutput()));
            if (m.hasMatch() && (best.isEmpty() || m.captured(1) == QLatin1String("IsViewable")))
                best = m.captured(1);
        }
        return best;
    }

    // Starts a first instance and waits until its window exists.
    bool startFirst(QProcess &p, const QStringList &args = {})
    {
        p.setProgram(velkan());
        p.setArguments(args);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start();
        if (!p.waitForStarted())
            return false;
        return QTest::qWaitFor([&] { return p.state() != QProcess::Running || !mapState(p.processId()).isEmpty(); }, 30000) &&
               p.state() == QProcess::Running;
    }

    void stop(QProcess &p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariable("DISPLAY").isEmpty(), "needs an X server (scripts/test.sh starts Xvfb)");
        QVERIFY(QFile::exists(velkan()));
    }

    void init()
    {
        QDir(dataDir()).removeRecursively();
        qunsetenv("VELKAN_QUIT_AFTER_START");
        qunsetenv("VELKAN_TEST_CRASH");
    }

    void autoStartKeepsWindowHiddenAndSecondStartRaisesIt()
    {
        setUser(QStringLiteral("AutoStart/isAutoStart"), true);
        QProcess first;
        QVERIFY(startFirst(first, {QStringLiteral("--AutoUp")}));
        QTRY_COMPARE(mapState(first.processId()), QStringLiteral("IsUnMapped"));

        QProcess second;
        second.start(velkan(), QStringList());
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(mapState(first.processId()), QStringLiteral("IsViewable"), 10000);
        QCOMPARE(first.state(), QProcess::Running);
        stop(first);
    }

    void autoUpWithoutAutoStartShowsWindow()
    {
        setUser(QStringLiteral("AutoStart/isAutoStart"), false);
        QProcess first;
        QVERIFY(startFirst(first, {QStringLiteral("--AutoUp")}));
        QTRY_COMPARE(mapState(first.processId()), QStringLiteral("IsViewable"));
        stop(first);
    }

    void startAfterKilledInstanceIsFirstStart()
    {
        QProcess first;
        QVERIFY(startFirst(first));
        first.kill(); // SIGKILL: nothing is cleaned up
        QVERIFY(first.waitForFinished(10000));

        QProcess again;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKAN_QUIT_AFTER_START"), QStringLiteral("1"));
        again.setProcessEnvironment(env);
        again.start(velkan(), QStringList());
        QVERIFY(again.waitForFinished(30000));
        QCOMPARE(again.exitStatus(), QProcess::NormalExit);
        QCOMPARE(again.exitCode(), 0); // a second instance would end with 1
    }

    void liveSegmentWithoutServerEndsTheCopy()
    {
        // Another process holds the instance segment but answers nobody (a
        // first copy still starting, or one whose channel failed): this copy
        // must not run as a second, windowless instance.
        QSharedMemory held(QStringLiteral("TAVEROV2.0_1.2.0.1"));
        QVERIFY2(held.create(1), qPrintable(held.errorString()));
        QProcess p;
        p.start(velkan(), QStringList());
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        // A live segment is never taken for a stale one.
        QVERIFY(held.isAttached());
        QSharedMemory probe(QStringLiteral("TAVEROV2.0_1.2.0.1"));
        QVERIFY(probe.attach());
    }

    void upgradeArgumentsWriteBothKeys()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKAN_QUIT_AFTER_START"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(velkan(), {QStringLiteral("UpgradeAppOK"), QStringLiteral("V_1.02.03")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QSettings s(userIni(), QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("SkipAppVersion/Version")).toString(), QStringLiteral("V_1.02.03"));
        QCOMPARE(s.value(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_1.02.03"));
    }

};

QTEST_GUILESS_MAIN(tst_StartProcess)
#include "tst_startprocess.moc"
