// The daily log: line format with its line end, debug-only filtering, the
// 7-day clean-up and the start-up banner.
#include "DDataManager.h"
#include "DLogFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

class tst_LogFile : public QObject
{
    Q_OBJECT

    QString m_dir;

    QString todayFile() const
    {
        return m_dir + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
               QStringLiteral(".log");
    }
    QByteArray readToday() const
    {
        QFile f(todayFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private slots:
    void initTestCase()
    {
        m_dir = clearOldLogFiles(QString());
        QVERIFY(m_dir.endsWith(QStringLiteral("/logDir")));
        QVERIFY(QDir(m_dir).exists());
        qInstallMessageHandler(logMessageHandler);
    }
    void init() { QFile::remove(todayFile()); }

    void lineFormat()
    {
        const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
        QCOMPARE(formatLogLine(QString(), 0, when, QStringLiteral("hello")),
                 QStringLiteral("[Debug]-[flie:    line:0    datetime:2024-03-05 07:08:09]--------------------> hello"));
        QCOMPARE(formatLogLine(QStringLiteral("a.cpp"), 12, when, QString()),
                 QStringLiteral("[Debug]-[flie:a.cpp    line:12    datetime:2024-03-05 07:08:09]--------------------> "));
    }

    void debugOnlyWithCrLf()
    {
        qDebug() << "first";
        qWarning() << "a warning";
        qCritical() << "a critical";
        qInfo() << "an info";
        qDebug().noquote() << "second" << QStringLiteral("text");
        const QByteArray all = readToday();
        const QList<QByteArray> lines = all.split('\n');
        QCOMPARE(lines.size(), 3); // two lines and the empty rest after the last "\n"
        QVERIFY(all.endsWith("\r\n"));
        const QRegularExpression re(QStringLiteral(
            "^\\[Debug\\]-\\[flie:    line:0    datetime:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\]-{20}> (.*)\\r$"));
        const auto m1 = re.match(QString::fromUtf8(lines.at(0)));
        const auto m2 = re.match(QString::fromUtf8(lines.at(1)));
        QVERIFY2(m1.hasMatch(), lines.at(0).constData());
        QVERIFY2(m2.hasMatch(), lines.at(1).constData());
        QCOMPARE(m1.captured(1), QStringLiteral("first"));
        QCOMPARE(m2.captured(1), QStringLiteral("second text"));
        QVERIFY(!all.contains("warning"));
        QVERIFY(!all.contains("critical"));
        QVERIFY(!all.contains("info"));
    }

    void twoWritersAppendToOneFile()
    {
        qDebug() << "run one";
        qDebug() << "run two";
        QCOMPARE(readToday().count("\r\n"), 2);
    }

    void bannerFirstLineIsExact()
    {
        auto dm = std::make_unique<DDataManager>(DDataManager::defaultSettingsFilePath());
        QFile::remove(todayFile());
        dm->logStartupBanner();
        const QList<QByteArray> lines = readToday().split('\n');
        QVERIFY(lines.size() >= 8);
        const QByteArray first = lines.at(0);
        const int arrow = first.indexOf("--------------------> ");
        QVERIFY(arrow > 0);
        QCOMPARE(first.mid(arrow + 22),
                 QByteArray("------------------------- *** App Runing *** ------------------------------\r"));
        QVERIFY(lines.at(1).contains("> UserConfig FullPath: \"" + dm->getUserConfigDirPath().toUtf8() + "\"\r"));
        QVERIFY(lines.at(2).contains("> System Cpu: "));
        QVERIFY(QRegularExpression(QStringLiteral("> Memory Describe: \"FreeMem \\d+\\.\\d\\d GB / TotalMem \\d+\\.\\d\\d GB\"\\r$"))
                    .match(QString::fromUtf8(lines.at(3))).hasMatch());
        QVERIFY(lines.at(4).contains("> System Version: "));
        QVERIFY(lines.at(4).contains("64bit") || lines.at(4).contains("32bit"));
        QVERIFY(QRegularExpression(QStringLiteral("> Screen Size: \\d+  \\*  \\d+\\r$"))
                    .match(QString::fromUtf8(lines.at(5))).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("> Rapporto zoom Num: \\d+\\r$"))
                    .match(QString::fromUtf8(lines.at(6))).hasMatch());
    }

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
    void oldFilesRemoved()
    {
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, kept);
        const QDateTime now = QDateTime::currentDateTime().addSecs(-3600); // whole seconds below
        const QDateTime stamp = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch() - ageSeconds);
        const QString name = m_dir + QStringLiteral("/old.log");
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        QVERIFY(f.flush());
        QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
        f.close();
        QDir().mkpath(m_dir + QStringLiteral("/subfolder"));
        clearOldLogFiles(QString(), QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch()));
        QCOMPARE(QFile::exists(name), kept);
        QVERIFY(QDir(m_dir + QStringLiteral("/subfolder")).exists()); // folders are never removed
        QFile::remove(name);
    }

    void unwritableFolderLosesLinesOnly()
    {
        const QString saved = m_dir;
        // Point the handler at a folder that cannot exist.
        QFile blocker(QDir::tempPath() + QStringLiteral("/blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray original = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName()));
        const QString bad = clearOldLogFiles(QString());
        qDebug() << "lost line";
        QVERIFY(!QFile::exists(bad + QStringLiteral("/") +
                               QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log")));
        qputenv("XDG_DATA_HOME", original);
        m_dir = clearOldLogFiles(QString());
        QCOMPARE(m_dir, saved);
    }
};

QTEST_MAIN(tst_LogFile)
#include "tst_logfile.moc"
