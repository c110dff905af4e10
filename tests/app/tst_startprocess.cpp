// The executable as a whole, under an X server: one instance (a second start
// ends with 1 and brings the first window back, or says that a stopped first
// copy does not answer), the automatic start (hidden
// behind the tray, minimised where there is no tray),
// a start after a killed instance, and the upgrade arguments.
//
// Every process a case starts is killed and waited for in cleanup(), and the
// instance segment a killed copy leaves behind is removed there: the segment
// outlives the temp folder of this run, and a later run whose key file gets
// the same key would take it for a running first instance.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemSemaphore>
#include <QSystemTrayIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QtTest>

#include "X11Desk.h"

#include <memory>
#include <vector>

#include <csignal>

#include <unistd.h>

namespace {
const char kMachineKey[] = "TAVEROV2.0_1.2.0.1";
// The instance key is the user's own.
const QString kInstanceKey = QString::fromLatin1(kMachineKey) + QStringLiteral("-u") + QString::number(::getuid());
// Window and process waits: generous, as the suite runs in parallel under a sanitizer.
constexpr int kWaitMs = 30000;
} // namespace

class tst_StartProcess : public QObject
{
    Q_OBJECT

    QString velkan() const { return qEnvironmentVariable("VELKAN_BIN_DIR") + QStringLiteral("/velkan"); }
    QString dataDir() const { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/velkan"); }
    QString userIni() const { return dataDir() + QStringLiteral("/UserConfig/VelkanConfig.ini"); }
    // The first instance's local socket.
    static QString socketPath() { return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/velkan"); }

    std::vector<std::unique_ptr<QProcess>> m_processes;

    // A process owned by the test case; cleanup() ends it.
    QProcess &newProcess()
    {
        m_processes.push_back(std::make_unique<QProcess>());
        return *m_processes.back();
    }

    static void removeStaleInstanceSegment()
    {
        QSharedMemory stale(kInstanceKey);
        if (stale.attach())
            stale.detach(); // removed when no process is attached any more
        // The segment's lock semaphore stays too when its creator was killed;
        // opening it as creator removes it when this object goes.
        QSystemSemaphore lock(kInstanceKey, 1, QSystemSemaphore::Create);
    }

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
        search.waitForFinished(kWaitMs);
        const QStringList ids = QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                         Qt::SkipEmptyParts);
        QString best;
        for (const QString &id : ids) {
            QProcess info;
            info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
            info.waitForFinished(kWaitMs);
            const auto m = QRegularExpression(QStringLiteral("Map State: (\\w+)"))
                               .match(QString::fromUtf8(info.readAllStandardOutput()));
            if (m.hasMatch() && (best.isEmpty() || m.captured(1) == QLatin1String("IsViewable")))
                best = m.captured(1);
        }
        return best;
    }

    // Initial state the window of process `pid` asks for ("Iconic", "Normal"),
    // empty when none exists or it asks for none. Without a window manager an iconic request is
    // not acted on, so the request itself is what shows a minimised start.
    static QString initialState(qint64 pid)
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"), QString::number(pid),
                      QStringLiteral("--name"), QStringLiteral("^Velkan$")});
        search.waitForFinished(kWaitMs);
        const QStringList ids = QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                         Qt::SkipEmptyParts);
        QString state;
        for (const QString &id : ids) {
            QProcess prop;
            prop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_HINTS")});
            prop.waitForFinished(kWaitMs);
            const auto m = QRegularExpression(QStringLiteral("Initial state is (\\w+) State"))
                               .match(QString::fromUtf8(prop.readAllStandardOutput()));
            if (m.hasMatch() && (state.isEmpty() || m.captured(1) == QLatin1String("Iconic")))
                state = m.captured(1);
        }
        return state;
    }

    // X id of the message box ("Tip") that process `pid` shows; empty when none.
    static QString boxOf(qint64 pid)
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                      QString::number(pid), QStringLiteral("--name"), QStringLiteral("^Tip$")});
        search.waitForFinished(kWaitMs);
        return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
    }

    // A copy `p` that found a first copy not answering: it names the socket on
    // stderr and shows a message box, which waits for the user; closed with
    // Escape, the copy ends with 1.
    void closeNoAnswerBox(X11Desk &desk, QProcess &p)
    {
        const QString socket = socketPath();
        const qint64 pid = p.processId(); // 0 once the process has ended
        QString box;
        QTRY_VERIFY_WITH_TIMEOUT(p.state() != QProcess::Running || !(box = boxOf(pid)).isEmpty(), kWaitMs);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.state() == QProcess::Running,
                 qPrintable(QStringLiteral("the copy ended with %1 and no message box; stderr: %2")
                                .arg(p.exitCode())
                                .arg(err)));
        QVERIFY2(err.contains(socket) && err.contains(QStringLiteral("does not answer")), qPrintable(err));
        QVERIFY2(desk.activate(box.toULong()), qPrintable(desk.lastError()));
        QVERIFY2(desk.key(QStringLiteral("Escape")), qPrintable(desk.lastError()));
        QVERIFY(p.waitForFinished(kWaitMs));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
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
        return QTest::qWaitFor([&] { return p.state() != QProcess::Running || !mapState(p.processId()).isEmpty(); },
                               kWaitMs) &&
               p.state() == QProcess::Running;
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

    void cleanup()
    {
        for (auto &p : m_processes) {
            if (p->state() != QProcess::NotRunning) {
                // SIGTERM first: the copy then removes its segment and
                // semaphore itself (a killed one leaves them to the machine).
                p->terminate();
                if (!p->waitForFinished(kWaitMs / 3)) {
                    p->kill();
                    QVERIFY2(p->waitForFinished(kWaitMs), "a started copy did not end");
                }
            }
        }
        m_processes.clear();
        removeStaleInstanceSegment();
    }

    void cleanupTestCase() { removeStaleInstanceSegment(); }

    void autoStartKeepsWindowAwayAndSecondStartRaisesIt()
    {
        // The test's own display tells whether the copy finds a tray.
        const bool tray = QSystemTrayIcon::isSystemTrayAvailable();
        setUser(QStringLiteral("AutoStart/isAutoStart"), true);
        QProcess &first = newProcess();
        QVERIFY(startFirst(first, {QStringLiteral("--AutoUp")}));
        if (tray) {
            QTRY_COMPARE_WITH_TIMEOUT(mapState(first.processId()), QStringLiteral("IsUnMapped"), kWaitMs);
        } else {
            // No way back from a hidden window without a tray: it starts minimised.
            QTRY_COMPARE_WITH_TIMEOUT(initialState(first.processId()), QStringLiteral("Iconic"), kWaitMs);
        }

        QProcess &second = newProcess();
        second.start(velkan(), QStringList());
        QVERIFY(second.waitForFinished(kWaitMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(mapState(first.processId()), QStringLiteral("IsViewable"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(initialState(first.processId()), QStringLiteral("Normal"), kWaitMs);
        QCOMPARE(first.state(), QProcess::Running);
    }

    void autoUpWithoutAutoStartShowsWindow()
    {
        setUser(QStringLiteral("AutoStart/isAutoStart"), false);
        QProcess &first = newProcess();
        QVERIFY(startFirst(first, {QStringLiteral("--AutoUp")}));
        QTRY_COMPARE_WITH_TIMEOUT(mapState(first.processId()), QStringLiteral("IsViewable"), kWaitMs);
        QVERIFY(initialState(first.processId()) != QLatin1String("Iconic"));
    }

    void startAfterKilledInstanceIsFirstStart()
    {
        QProcess &first = newProcess();
        QVERIFY(startFirst(first));
        first.kill(); // SIGKILL: nothing is cleaned up
        QVERIFY(first.waitForFinished(kWaitMs));

        QProcess &again = newProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKAN_QUIT_AFTER_START"), QStringLiteral("1"));
        again.setProcessEnvironment(env);
        again.start(velkan(), QStringList());
        QVERIFY(again.waitForFinished(kWaitMs));
        QCOMPARE(again.exitStatus(), QProcess::NormalExit);
        QCOMPARE(again.exitCode(), 0); // a second instance would end with 1
    }

    void liveSegmentWithoutServerEndsTheCopy()
    {
        // Another process holds the instance segment but answers nobody (a
        // first copy still starting, or one whose channel failed): this copy
        // must not run as a second, windowless instance, nor end without a
        // word: it names the socket on stderr and in a message box, and ends
        // once the box is closed.
        X11Desk desk;
        QVERIFY2(desk.start(), qPrintable(desk.lastError()));
        QSharedMemory held(kInstanceKey);
        QVERIFY2(held.create(1), qPrintable(held.errorString()));
        QProcess &p = newProcess();
        p.start(velkan(), QStringList());
        QVERIFY(p.waitForStarted(kWaitMs));
        closeNoAnswerBox(desk, p);
        if (QTest::currentTestFailed())
            return;

        // A termination signal (a logout) ends a copy that shows the box too.
        QProcess &q = newProcess();
        q.start(velkan(), QStringList());
        QVERIFY(q.waitForStarted(kWaitMs));
        const qint64 qpid = q.processId();
        QTRY_VERIFY_WITH_TIMEOUT(q.state() != QProcess::Running || !boxOf(qpid).isEmpty(), kWaitMs);
        QCOMPARE(q.state(), QProcess::Running);
        q.terminate();
        QVERIFY(q.waitForFinished(kWaitMs));
        QCOMPARE(q.exitStatus(), QProcess::NormalExit);
        QCOMPARE(q.exitCode(), 1);
        // A live segment is never taken for a stale one.
        QVERIFY(held.isAttached());
        QSharedMemory probe(kInstanceKey);
        QVERIFY(probe.attach());
    }

    // A first copy that is stopped (or hung) keeps its listening socket: the
    // kernel accepts a second start's connection into its queue, but nobody
    // answers. The second start takes that for what it is: it says so on
    // stderr and in a message box, and ends with 1 once the box is closed.
    // The first copy, let go on, answers the next start again.
    void stoppedFirstCopyDoesNotAnswer()
    {
        X11Desk desk;
        QVERIFY2(desk.start(), qPrintable(desk.lastError()));
        QProcess &first = newProcess();
        QVERIFY(startFirst(first));
        const pid_t firstPid = pid_t(first.processId());
        QCOMPARE(::kill(firstPid, SIGSTOP), 0);
        auto resume = qScopeGuard([firstPid] { ::kill(firstPid, SIGCONT); });

        QProcess &second = newProcess();
        second.start(velkan(), QStringList());
        QVERIFY(second.waitForStarted(kWaitMs));
        closeNoAnswerBox(desk, second);
        if (QTest::currentTestFailed())
            return;

        resume.dismiss();
        QCOMPARE(::kill(firstPid, SIGCONT), 0);
        QProcess &third = newProcess();
        third.start(velkan(), QStringList());
        QVERIFY2(third.waitForFinished(kWaitMs), "a start beside a running first copy did not end");
        QCOMPARE(third.exitCode(), 1);
        QVERIFY2(!QString::fromLocal8Bit(third.readAllStandardError()).contains(QStringLiteral("does not answer")),
                 "a running first copy was taken for a silent one");
        QCOMPARE(first.state(), QProcess::Running);
    }

    // Another user's instance (the machine-wide key and socket name of old,
    // or any name in the shared temp folder) does not stop this user's start.
    void otherUsersInstanceDoesNotBlock()
    {
        QSharedMemory foreign(QString::fromLatin1(kMachineKey));
        QVERIFY2(foreign.create(1), qPrintable(foreign.errorString()));
        QLocalServer squatter;
        QVERIFY(squatter.listen(QDir::tempPath() + QStringLiteral("/velkan")));

        QProcess &p = newProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKAN_QUIT_AFTER_START"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(velkan(), QStringList());
        QVERIFY(p.waitForFinished(kWaitMs));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0); // a second instance would end with 1
    }

    // SIGTERM ends the first instance cleanly: its socket, shared-memory
    // segment and semaphore are gone, and the next start is a first start.
    void terminatedInstanceLeavesNothing()
    {
        const QString socket = socketPath();
        const QDir tmp(QDir::tempPath());
        QProcess &first = newProcess();
        QVERIFY(startFirst(first));
        QVERIFY(QFile::exists(socket));
        QVERIFY(!tmp.entryList({QStringLiteral("qipc_*")}, QDir::Files | QDir::System).isEmpty());

        first.terminate();
        QVERIFY(first.waitForFinished(kWaitMs));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QVERIFY(!QFile::exists(socket));
        // Key files of the segment and of its semaphore go with them.
        QCOMPARE(tmp.entryList({QStringLiteral("qipc_*")}, QDir::Files | QDir::System), QStringList());
        {
            QSharedMemory probe(kInstanceKey);
            QVERIFY(!probe.attach());
        }

        QProcess &again = newProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKAN_QUIT_AFTER_START"), QStringLiteral("1"));
        again.setProcessEnvironment(env);
        again.start(velkan(), QStringList());
        QVERIFY(again.waitForFinished(kWaitMs));
        QCOMPARE(again.exitCode(), 0);
    }

    // A copy started again that has not spoken yet when the first one ends:
    // closing its connection must not raise a window already gone.
    void terminatedWithAConnectionOpen()
    {
        QProcess &first = newProcess();
        QVERIFY(startFirst(first));
        QLocalSocket silent;
        silent.connectToServer(socketPath());
        QVERIFY(silent.waitForConnected(kWaitMs));
        QVERIFY(silent.waitForReadyRead(kWaitMs)); // the first copy took it up

        first.terminate();
        QVERIFY(first.waitForFinished(kWaitMs));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QVERIFY2(!QString::fromLocal8Bit(first.readAllStandardError()).contains(QStringLiteral("AddressSanitizer")),
                 "the first copy crashed on its way out");
    }

    void upgradeArgumentsWriteBothKeys()
    {
        QProcess &p = newProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKAN_QUIT_AFTER_START"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(velkan(), {QStringLiteral("UpgradeAppOK"), QStringLiteral("V_1.02.03")});
        QVERIFY(p.waitForFinished(kWaitMs));
        QCOMPARE(p.exitCode(), 0);
        QSettings s(userIni(), QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("SkipAppVersion/Version")).toString(), QStringLiteral("V_1.02.03"));
        QCOMPARE(s.value(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_1.02.03"));
    }

    // The start-up phase log: silent unless switched on; on, each phase once,
    // in the order the start-up goes through them, on a clock that never goes
    // back, with the peak memory never below the resident size.
    void phaseLog_data()
    {
        QTest::addColumn<QString>("value"); // empty: not set
        QTest::addColumn<bool>("on");
        QTest::newRow("unset") << QString() << false;
        QTest::newRow("zero") << QStringLiteral("0") << false;
        QTest::newRow("one") << QStringLiteral("1") << true;
    }
    void phaseLog()
    {
        QFETCH(QString, value);
        QFETCH(bool, on);
        QProcess &p = newProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKAN_QUIT_AFTER_START"), QStringLiteral("1"));
        env.remove(QStringLiteral("VELKAN_PHASE_LOG"));
        if (!value.isEmpty())
            env.insert(QStringLiteral("VELKAN_PHASE_LOG"), value);
        p.setProcessEnvironment(env);
        p.start(velkan(), QStringList());
        QVERIFY(p.waitForFinished(kWaitMs));
        QCOMPARE(p.exitCode(), 0);

        const QRegularExpression line(QStringLiteral(
            "^phase (\\S+) (\\d+) ([0-9.]+) rss-kib (\\d+) hwm-kib (\\d+)$"),
                                      QRegularExpression::MultilineOption);
        QStringList names;
        qint64 lastNs = 0;
        auto it = line.globalMatch(QString::fromLocal8Bit(p.readAllStandardError()));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            names << m.captured(1);
            const qint64 ns = m.captured(2).toLongLong();
            QVERIFY2(ns >= lastNs, qPrintable(m.captured(0)));
            lastNs = ns;
            QVERIFY2(m.captured(4).toLongLong() > 0, qPrintable(m.captured(0)));
            QVERIFY2(m.captured(5).toLongLong() >= m.captured(4).toLongLong(), qPrintable(m.captured(0)));
        }
        if (!on) {
            QCOMPARE(names, QStringList());
            return;
        }
        // The first paint may come before or after the first turn.
        names.removeAll(QStringLiteral("first-paint"));
        const QStringList expected = {
            QStringLiteral("main"),        QStringLiteral("qapplication"),       QStringLiteral("settings-language"),
            QStringLiteral("local-channel"), QStringLiteral("login"),            QStringLiteral("main-ui"),
            QStringLiteral("tray-notifications"), QStringLiteral("sdk"),        QStringLiteral("device-page"),
            QStringLiteral("theme"),       QStringLiteral("main-window-built"),  QStringLiteral("main-window-shown"),
            QStringLiteral("first-turn")};
        QCOMPARE(names, expected);
    }
};

QTEST_MAIN(tst_StartProcess)
#include "tst_startprocess.moc"
