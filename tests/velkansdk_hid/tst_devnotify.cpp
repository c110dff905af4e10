// Device-change notifications: udev event paths, and the simulator's plug and
// unplug events reaching a listener (also after the simulator restarts).
#include "devnotify/DeviceChangeNotifier.h"

#include "KbSimFixture.h"

#include <QSignalSpy>
#include <QtTest>

// Drives DeviceChangeNotifier two ways: through the pure udev-to-path mapping, and through live
// deviceArrived and deviceRemoved signals caused by a KbSimFixture simulator process.
class TstDevNotify : public QObject
{
    Q_OBJECT
private slots:
    void udevPath_data();
    void udevPath();
    void simulatorPlugAndUnplug();
    void simulatorComesBack();
};

void TstDevNotify::udevPath_data()
{
    QTest::addColumn<QString>("subsystem");
    QTest::addColumn<QString>("sysname");
    QTest::addColumn<QString>("hidId");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("mi");
    QTest::addColumn<QString>("expected");
    // Vendor and product come from the second and third hid-id fields (00003D5C, 00007473),
    // written as four lowercase hex digits, and the node name is kept at the end of the path.
    QTest::newRow("hidraw") << "hidraw" << "hidraw3" << "0003:00003D5C:00007473" << "" << "01"
                            << "\\\\?\\hid#vid_3d5c&pid_7473&mi_01#hidraw3";
    // A usb node with no hid id takes its ids from the product column (416 becomes 0416), gets
    // mi_00 and has "usb-" put before the node name.
    QTest::newRow("bootloader usb") << "usb" << "1-2.4" << "" << "416/3f00/100" << ""
                                    << "\\\\?\\hid#vid_0416&pid_3f00&mi_00#usb-1-2.4";
    // Each row with an empty expected path must make the mapping return an empty string: a missing
    // hid id, non-hex digits, a node name with "../", or a subsystem other than hidraw and usb.
    QTest::newRow("no hid id") << "hidraw" << "hidraw3" << "" << "" << "01" << "";
    QTest::newRow("bad hex") << "hidraw" << "hidraw3" << "0003:zz:00007473" << "" << "01" << "";
    QTest::newRow("bad node") << "hidraw" << "../x" << "0003:00003D5C:00007473" << "" << "01" << "";
    QTest::newRow("other subsystem") << "input" << "event3" << "0003:00003D5C:00007473" << "" << "" << "";
}

void TstDevNotify::udevPath()
{
    QFETCH(QString, subsystem);
    QFETCH(QString, sysname);
    QFETCH(QString, hidId);
    QFETCH(QString, product);
    QFETCH(QString, mi);
    QTEST(DeviceChangeNotifier::pathForUdevDevice(subsystem, sysname, hidId, product, mi), "expected");
}

void TstDevNotify::simulatorPlugAndUnplug()
{
    KbSimFixture sim;
    QVERIFY2(sim.start({"--no-pacing"}), qPrintable(sim.lastError()));
    DeviceChangeNotifier n;
    QVERIFY(n.start());
    QVERIFY(n.simulatorActive());
    // The spies are attached only after start() and the simulatorActive() check, so only the plug
    // below can be counted as an arrival.
    QSignalSpy arrived(&n, &DeviceChangeNotifier::deviceArrived);
    QSignalSpy removed(&n, &DeviceChangeNotifier::deviceRemoved);
    const QString node = sim.plug("VK75HE-RGB", {{"mode", 2}});
    const QString path = sim.pathOf(node);
    QVERIFY(path.contains("7474"));
    QTRY_COMPARE(arrived.count(), 1);
    QCOMPARE(arrived.at(0).at(0).toString(), path);
    QVERIFY(sim.unplug(node));
    QTRY_COMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), path);
    // The arrival count is checked again so that an unplug must raise deviceRemoved only, and
    // never a second deviceArrived.
    QCOMPARE(arrived.count(), 1);
}

void TstDevNotify::simulatorComesBack()
{
    KbSimFixture sim;
    QVERIFY2(sim.start({"--no-pacing"}), qPrintable(sim.lastError()));
    DeviceChangeNotifier n;
    QVERIFY(n.start());
    QSignalSpy arrived(&n, &DeviceChangeNotifier::deviceArrived);
    // The notifier is not restarted here: it must notice on its own that the simulator stopped,
    // and reconnect when it comes back.
    sim.stop();
    QTRY_VERIFY(!n.simulatorActive());
    QVERIFY(sim.start({"--no-pacing"}));
    QTRY_VERIFY_WITH_TIMEOUT(n.simulatorActive(), 5000);
    sim.plug("VK87RGB");
    // An arrival after the reconnect shows that the new connection delivers events, and not only
    // that the active flag turned back on.
    QTRY_COMPARE(arrived.count(), 1);
}

QTEST_GUILESS_MAIN(TstDevNotify)
#include "tst_devnotify.moc"
