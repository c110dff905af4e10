// The session autostart entry that stands in for the Run value: where it is
// written, how the command line is quoted, and removal.
#include <QtTest>

#include "autostart/AutoStart.h"

using namespace velkan::sys;

class tst_AutoStart : public QObject
{
    Q_OBJECT

private:
    // The temporary folder serves as XDG_CONFIG_HOME and is removed together with the test object.
    QTemporaryDir m_dir;

    // Returns the text after "Exec=" on the first line that has it, or an empty string when the
    // file cannot be opened or has no such line.
    static QString execOf(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.startsWith("Exec="))
                return QString::fromUtf8(line.mid(5));
        return QString();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // init runs before each test function, and removing the autostart folder means each test
        // starts with no entry.
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
        QDir(m_dir.path() + "/autostart").removeRecursively();
    }

    void filePathFollowsConfigHome()
    {
        QCOMPARE(autoStartFilePath("velkan"), m_dir.path() + "/autostart/velkan.desktop");
        // A name cannot leave the autostart folder.
        QCOMPARE(autoStartFilePath("../x/y"), m_dir.path() + "/autostart/_x_y.desktop");
    }

    void execLine_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/velkan/velkan" << "\"/opt/velkan/velkan\" --AutoUp";
        QTest::newRow("space") << "/home/a b/velkan" << "\"/home/a b/velkan\" --AutoUp";
        // These are C++ literals: the expected line puts two backslashes before $ and before the
        // quote, four for each backslash, and doubles %; a newline or an empty path gives an empty
        // line.
        QTest::newRow("dollar and quote") << "/tmp/$x\"y" << "\"/tmp/\\\\$x\\\\\"y\" --AutoUp";
        QTest::newRow("backslash") << "/tmp/a\\b" << "\"/tmp/a\\\\\\\\b\" --AutoUp";
        QTest::newRow("percent") << "/tmp/100%" << "\"/tmp/100%%\" --AutoUp";
        QTest::newRow("newline refused") << "/tmp/a\nExec=evil" << "";
        QTest::newRow("empty refused") << "" << "";
    }

    void execLine()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(autoStartExecLine(path), exec);
    }

    void writeAndRemove()
    {
        QVERIFY(!isAutoStartSet("velkan"));
        // Removing an entry that does not exist still reports success.
        QVERIFY(removeAutoStart("velkan")); // nothing to remove is not a failure
        QVERIFY(setAutoStart("velkan", "/opt/velkan/velkan"));
        QVERIFY(isAutoStartSet("velkan"));
        const QString file = autoStartFilePath("velkan");
        QVERIFY(execOf(file).endsWith(" --AutoUp"));
        QCOMPARE(execOf(file), QString("\"/opt/velkan/velkan\" --AutoUp"));
        // Rewriting replaces the entry.
        QVERIFY(setAutoStart("velkan", "/usr/bin/velkan"));
        QCOMPARE(execOf(file), QString("\"/usr/bin/velkan\" --AutoUp"));
        QVERIFY(removeAutoStart("velkan"));
        QVERIFY(!QFileInfo::exists(file));
    }

    void refusedPathWritesNothing()
    {
        QVERIFY(!setAutoStart("velkan", "/tmp/a\nb"));
        QVERIFY(!isAutoStartSet("velkan"));
    }

    void unwritableFolderFails()
    {
        // A file where the folder should be: the entry cannot be written.
        QFile blocker(m_dir.path() + "/autostart");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // With a plain file named autostart in the config home, the folder cannot be made, so
        // writing the entry fails.
        QVERIFY(!setAutoStart("velkan", "/opt/velkan/velkan"));
        QVERIFY(blocker.remove());
    }
};

QTEST_GUILESS_MAIN(tst_AutoStart)
#include "tst_autostart.moc"
