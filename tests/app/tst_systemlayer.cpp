// The platform pieces of the application core: default-route test, system
// facts from /proc-format files, crash dump file names.
#include "crash/CrashHandler.h"
#include "net/InternetState.h"
#include "sysinfo/SystemFacts.h"

#include <fstream>
#include <string>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each case hands the functions under test a path to a file written here, so results do not depend
// on the machine's own /proc, except in realProcFiles, which checks against it.
class tst_SystemLayer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;

    // Writes `text` under `name` in the temporary folder, truncating what an earlier call left
    // under that name, and returns the path.
    QString write(const char *name, const QByteArray &text)
    {
        const QString path = m_tmp.filePath(QLatin1String(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return path;
    }

private slots:
    void defaultRoute_data()
    {
        // The header row of the route table; each row below gives one route in the same
        // tab-separated columns.
        const QByteArray head = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<bool>("online");
        QTest::newRow("default via eth0") << head + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                                                 "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
                                          << true;
        QTest::newRow("only local net") << head + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
                                        << false;
        // The same default route as the first row of "default via eth0" except for its Flags
        // field, which here lacks the up bit, so a default route that is down must count as
        // offline.
        QTest::newRow("default route down") << head + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"
                                            << false;
        // A default destination on the loopback interface alone is not taken as a way out.
        QTest::newRow("loopback only") << head + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n" << false;
        // Neither an empty file nor one with no readable rows may read as online.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a table\n\n\t\t\n") << false;
    }
    void defaultRoute()
    {
        QFETCH(QByteArray, table);
        QFETCH(bool, online);
        QCOMPARE(velkan::sys::hasDefaultRoute(write("route", table)), online);
    }

    void missingRouteTableIsOffline()
    {
        // A path that was never written: the missing table reads as offline rather than failing.
        QVERIFY(!velkan::sys::hasDefaultRoute(m_tmp.filePath(QStringLiteral("absent"))));
    }

    void overrideWins()
    {
        // An installed override decides alone, and the two calls show it is asked at each check
        // rather than once.
        velkan::sys::setInternetStateOverride([] { return true; });
        QVERIFY(velkan::sys::isInternetConnected());
        velkan::sys::setInternetStateOverride([] { return false; });
        QVERIFY(!velkan::sys::isInternetConnected());
        // Clearing the override with an empty function hands the answer to VELKAN_NET_STATE, which
        // is unset at the end so it does not reach other cases.
        velkan::sys::setInternetStateOverride({});
        qputenv("VELKAN_NET_STATE", "online");
        QVERIFY(velkan::sys::isInternetConnected());
        qputenv("VELKAN_NET_STATE", "offline");
        QVERIFY(!velkan::sys::isInternetConnected());
        qunsetenv("VELKAN_NET_STATE");
    }

    void processorName()
    {
        // Only the first "model name" line counts: the second processor's "Other" is ignored, and
        // the vendor line before it does not match.
        QCOMPARE(velkan::sys::processorName(write("cpuinfo", "processor\t: 0\nvendor_id\t: X\nmodel name\t: Test CPU @ 3.00GHz\n\n"
                                                              "processor\t: 1\nmodel name\t: Other\n")),
                 QStringLiteral("Test CPU @ 3.00GHz"));
        QVERIFY(velkan::sys::processorName(write("cpuinfo2", "processor\t: 0\nHardware\t: board\n")).isEmpty());
    }

    void memory()
    {
        // kB values become bytes, 16384000 kB giving 16384000 × 1024; MemFree is not what
        // availableBytes reports.
        const auto m = velkan::sys::memoryFacts(
            write("meminfo", "MemTotal:       16384000 kB\nMemFree:         1000 kB\nMemAvailable:    8192000 kB\n"));
        QCOMPARE(m.totalBytes, quint64(16384000) * 1024);
        QCOMPARE(m.availableBytes, quint64(8192000) * 1024);
        // An absent file must still give a nonzero total.
        const auto fallback = velkan::sys::memoryFacts(m_tmp.filePath(QStringLiteral("absent")));
        QVERIFY(fallback.totalBytes > 0);
    }

    // The real /proc files report no size: every line must still be read.
    void realProcFiles()
    {
        // Returns the trimmed text after the first colon of the first line whose trimmed part
        // before it equals `key`, or empty; "MemTotal:  16384000 kB" gives "16384000 kB", whose
        // first field is the number in kB.
        auto field = [](const char *path, const QByteArray &key) {
            std::ifstream in(path);
            std::string line;
            while (std::getline(in, line)) {
                const QByteArray l = QByteArray::fromStdString(line);
                const int colon = l.indexOf(':');
                if (colon > 0 && l.left(colon).trimmed() == key)
                    return l.mid(colon + 1).trimmed();
            }
            return QByteArray();
        };
        const QByteArray model = field("/proc/cpuinfo", "model name");
        // A machine whose cpuinfo has no "model name" line skips the processor check.
        if (!model.isEmpty())
            QCOMPARE(velkan::sys::processorName(), QString::fromUtf8(model));
        const quint64 total = field("/proc/meminfo", "MemTotal").split(' ').value(0).toULongLong() * 1024;
        const quint64 available = field("/proc/meminfo", "MemAvailable").split(' ').value(0).toULongLong() * 1024;
        QVERIFY(total > 0 && available > 0);
        const auto m = velkan::sys::memoryFacts();
        QCOMPARE(m.totalBytes, total);
        // MemAvailable moves a little between two reads; sysinfo's free RAM is far smaller on a busy machine.
        const double ratio = double(m.availableBytes) / double(available);
        QVERIFY2(ratio > 0.9 && ratio < 1.1, qPrintable(QString::number(ratio)));
    }

    void dumpFileName_data()
    {
        QTest::addColumn<qint64>("when");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("name");
        // Names run year_month_day_hour_minute_second, the UTC time plus `offset` seconds.
        QTest::newRow("epoch") << qint64(0) << 0 << "1970_01_01_00_00_00.dmp";
        // 3723 seconds is 1 h 2 min 3 s past midnight, shown as 01_02_03 on 29 February 2000.
        QTest::newRow("leap day") << qint64(951782400 + 3723) << 0 << "2000_02_29_01_02_03.dmp";
        // One second before the new year in UTC; an offset of 3600 moves it to 00:59:59 of the
        // next day and year.
        QTest::newRow("east of UTC crosses midnight") << qint64(1704067199) << 3600 << "2024_01_01_00_59_59.dmp";
        // Midnight UTC at the new year; 18000 seconds (5 h) back lands at 19:00 on the last day of
        // the old year.
        QTest::newRow("west of UTC goes back a day") << qint64(1704067200) << -18000 << "2023_12_31_19_00_00.dmp";
    }
    void dumpFileName()
    {
        QFETCH(qint64, when);
        QFETCH(int, offset);
        QFETCH(QString, name);
        QCOMPARE(velkan::sys::crashDumpFileName(std::time_t(when), offset), name);
    }
};

QTEST_GUILESS_MAIN(tst_SystemLayer)
#include "tst_systemlayer.moc"
