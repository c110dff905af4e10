// The installed program: `cmake --install` into a temporary prefix gives a
// Linux-shaped tree, and the installed executable starts (offscreen, until its
// first event-loop turn) with its SDK found through its RUNPATH and a
// translation loaded from share/velkan. Also the data lookup on its own.
#include "DAppPaths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_Install : public QObject
{
    Q_OBJECT

private slots:
    // Beside the executable first (build tree, copied folder), then ../share/velkan.
    void dataLookup_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("expected"); // relative to the prefix
        QTest::newRow("both") << true << true << "bin/translation";
        QTest::newRow("beside only") << true << false << "bin/translation";
        QTest::newRow("installed") << false << true << "share/velkan/translation";
        QTest::newRow("neither") << false << false << "bin/translation";
    }
    void dataLookup()
    {
        QFETCH(bool, beside);
        QFETCH(bool, shared);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        QVERIFY(QDir().mkpath(prefix.filePath("bin")));
        if (beside)
            QVERIFY(QDir().mkpath(prefix.filePath("bin/translation")));
        if (shared)
            QVERIFY(QDir().mkpath(prefix.filePath("share/velkan/translation")));
        QCOMPARE(DAppPaths::dataPathFrom(prefix.filePath("bin"), "translation"), prefix.filePath(expected));
    }

    void installedProgramStarts()
    {
        const QString cmake = qEnvironmentVariable("VELKAN_CMAKE");
        const QString build = qEnvironmentVariable("VELKAN_BUILD_DIR");
        if (cmake.isEmpty() || build.isEmpty())
            QSKIP("VELKAN_CMAKE and VELKAN_BUILD_DIR name the build to install");
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(cmake, {"--install", build, "--prefix", prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());

        const QStringList present = {
            "bin/velkan", "lib/libvelkansdk.so", "share/velkan/images/hidImages/Keyboard_VK75HE-RGB.png",
            "share/velkan/images/bgImageMain_Black.png", "share/velkan/translation/German.qm",
            "share/velkan/translation/English.qm", "share/applications/velkan.desktop",
            "share/icons/hicolor/64x64/apps/velkan.png", "lib/udev/rules.d/70-velkan.rules"};
        for (const QString &f : present)
            QVERIFY2(QFile::exists(prefix.filePath(f)), qPrintable(f));
        // Nothing but programs under bin/.
        for (const char *f : {"bin/images", "bin/translation", "bin/libvelkansdk.so"})
            QVERIFY2(!QFile::exists(prefix.filePath(QLatin1String(f))), f);
        // The desktop entry's icon name is the installed icon's.
        QFile desktop(prefix.filePath("share/applications/velkan.desktop"));
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        QVERIFY(desktop.readAll().contains("\nIcon=velkan\n"));

        // Started from the prefix with nothing pointing at the build tree.
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LD_LIBRARY_PATH");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VELKAN_QUIT_AFTER_START", "1");
        env.insert("LC_ALL", "de_DE.UTF-8");
        env.insert("LANG", "de_DE.UTF-8");
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(prefix.path());
        app.start(prefix.filePath("bin/velkan"), QStringList());
        QVERIFY(app.waitForFinished(120000));
        const QByteArray err = app.readAllStandardError();
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, err.constData());
        QVERIFY2(err.contains("first-turn-ns"), err.constData());

        // The log says which translation was loaded: the installed German one.
        const QString log = qEnvironmentVariable("XDG_DATA_HOME") + "/velkan/logDir/" +
                            QDate::currentDate().toString("yyyy-MM-dd") + ".log";
        QFile f(log);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(log));
        const QByteArray text = f.readAll();
        const QByteArray loaded = "Translation loaded: " + QFile::encodeName(prefix.filePath("share/velkan/translation/German.qm"));
        QVERIFY2(text.contains(loaded), text.right(2000).constData());
    }
};

QTEST_MAIN(tst_Install)
#include "tst_install.moc"
