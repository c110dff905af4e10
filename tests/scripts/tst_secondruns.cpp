// The test script names every test that passed only on its second run: a
// small CTest project with a test that fails once, one that times out once,
// one that always passes and one that always fails, run as scripts/test.sh
// runs CTest; the script reads CTest's own log of that run.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

class tst_SecondRuns : public QObject
{
    Q_OBJECT

    static bool run(const QString &program, const QStringList &args, const QString &dir, QByteArray *out = nullptr)
    {
        QProcess p;
        p.setWorkingDirectory(dir);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(120000)) {
            qWarning("%s did not finish", qPrintable(program));
            return false;
        }
        if (out)
            *out = p.readAll();
        return p.exitStatus() == QProcess::NormalExit;
    }

private slots:
    void namesTestsThatPassedOnTheirSecondRun()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString once = dir.filePath("once"), late = dir.filePath("late");
        QFile project(dir.filePath("CMakeLists.txt"));
        QVERIFY(project.open(QIODevice::WriteOnly));
        project.write(QStringLiteral(
                          "cmake_minimum_required(VERSION 3.16)\nproject(t NONE)\nenable_testing()\n"
                          "add_test(NAME tst_once COMMAND sh -c \"[ -e '%1' ] || { touch '%1'; exit 1; }\")\n"
                          "add_test(NAME tst_late COMMAND sh -c \"[ -e '%2' ] || { touch '%2'; sleep 30; }\")\n"
                          "set_tests_properties(tst_late PROPERTIES TIMEOUT 2)\n"
                          "add_test(NAME tst_steady COMMAND true)\n"
                          "add_test(NAME tst_broken COMMAND false)\n")
                          .arg(once, late)
                          .toUtf8());
        project.close();
        const QString build = dir.filePath("build");
        QVERIFY(run("cmake", {"-S", dir.path(), "-B", build, "-G", "Ninja"}, dir.path()));
        const QString log = dir.filePath("ctest.log");
        QByteArray out;
        QVERIFY(run("ctest", {"--repeat", "until-pass:2", "-j", "4", "--output-on-failure", "--output-log", log},
                    build, &out));
        QVERIFY2(out.contains("tst_broken"), out.constData());

        const QString script = qEnvironmentVariable("VELKAN_SOURCE_DIR") + "/scripts/ctest-second-runs.sh";
        QVERIFY(run("bash", {script, log}, dir.path(), &out));
        QCOMPARE(QString::fromUtf8(out), QStringLiteral("tst_late\ntst_once\n"));

        // A run where everything passed at once names nothing.
        QVERIFY(run("ctest", {"--repeat", "until-pass:2", "-R", "tst_steady|tst_once", "--output-log", log}, build));
        QVERIFY(run("bash", {script, log}, dir.path(), &out));
        QCOMPARE(out, QByteArray());
    }
};

QTEST_GUILESS_MAIN(tst_SecondRuns)
#include "tst_secondruns.moc"
