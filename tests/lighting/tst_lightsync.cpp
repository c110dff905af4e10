// Light sync end to end: the device page's engine drives the simulated
// keyboards' lights in Custom mode; asserted on the reports the simulator got.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"
#include "keyboardButCustom.h"
#include "lightDeal/lightDealMain.h"
#include "LightsTab.h"
#include "lights/DLightsConfigPage.h"

#include <memory>

namespace {

int byteAt(const QByteArray &r, int i)
{
    // QByteArray::at returns a char that may be negative; the cast gives the byte as 0..255.
    return int(quint8(r.at(i)));
}

// Zone and packet of every 0x0E report, in the order received.
QList<QPair<int, int>> packetOrder(const QList<QByteArray> &reports)
{
    // Byte 2 is the zone (0 keys, 1 side) and byte 4 the packet index, as holdsWholeFrame matches
    // them.
    QList<QPair<int, int>> order;
    for (const QByteArray &r : reports)
        order.append({byteAt(r, 2), byteAt(r, 4)});
    return order;
}

// True when `order` holds one whole frame: 8 key packets, then `side` side packets.
bool holdsWholeFrame(const QList<QPair<int, int>> &order, int side)
{
    // Builds (0, 0)..(0, 7) then (1, 0)..(1, side - 1) and slides it over `order`; with side 3 it
    // looks for an unbroken run of 11 entries. Packets out of order, or an order shorter than a
    // frame, give false.
    QList<QPair<int, int>> frame;
    for (int p = 0; p < 8; ++p)
        frame.append({0, p});
    for (int p = 0; p < side; ++p)
        frame.append({1, p});
    for (int i = 0; i + frame.size() <= order.size(); ++i)
        if (order.mid(i, frame.size()) == frame)
            return true;
    return false;
}

} // namespace

class tst_LightSync : public QObject
{
    Q_OBJECT

    DevicePageFixture m_fx;

    // Only two buttons are used: 10 picks Custom, any other value picks Static, which is how tests
    // leave Custom mode.
    void selectMode(DDevicePage &page, int ledType)
    {
        QVERIFY(LightsTab::selectMode(page, ledType == 10 ? "toolButton_CustomLed" : "toolButton_Static"));
    }

private slots:
    void initTestCase() { DevicePageFixture::initStore(); }

    // Each test gets a freshly started fixture and fails with the fixture's error text.
    void init() { QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError())); }

    void cleanup() { m_fx.stop(); }

    void usbCustomModeStreamsFrames()
    {
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        lightDealMain *engine = page->lightDeal();
        // Clearing the log first leaves only the reports caused by the mode switch.
        m_fx.sim->clearLog(node);
        selectMode(*page, 10);
        // The user gives key (0, 0) a colour of its own in the custom set.
        keyboardButCustom *first = engine->keyButton(0, 0);
        QVERIFY(first);
        first->setCustomLightColor(QColor(12, 34, 56));
        engine->updateCustomKeyColors(1, 0);
        QTRY_VERIFY(!m_fx.sim->receivedWithCommand(node, 0x16).isEmpty());
        // Byte 6 of the first 0x16 report is 1 when sync starts; it is 0 after leaving Custom
        // mode.
        QCOMPARE(byteAt(m_fx.sim->receivedWithCommand(node, 0x16).first(), 6), 1);
        QCOMPARE(byteAt(m_fx.sim->receivedWithCommand(node, 0x16).first(), 5), 1);
        // 8 key packets and 3 side packets (45 side LEDs) a frame, in order.
        QTRY_VERIFY(holdsWholeFrame(packetOrder(m_fx.sim->receivedWithCommand(node, 0x0E)), 3));
        // Waits up to 10 s until the simulator has counted more than 20 light frames.
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.sim->state(node).value("lightFrames").toInt() > 20, 10000);
        // The last argument selects a zone: 0 for key packets here, 1 for side packets in the next
        // test.
        const QList<QByteArray> frames = m_fx.sim->receivedWithCommand(node, 0x0E, 0);
        QVERIFY(!frames.isEmpty());
        bool sawColour = false;
        // Packet 0 with bytes 6..8 equal to 12, 34, 56 shows key (0, 0)'s own colour reached the
        // stream.
        for (const QByteArray &r : frames)
            if (byteAt(r, 4) == 0 && byteAt(r, 6) == 12 && byteAt(r, 7) == 34 && byteAt(r, 8) == 56)
                sawColour = true;
        QVERIFY(sawColour);
        // The keyboard hears again that the host drives it, every 3 s.
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.sim->receivedWithCommand(node, 0x16).size() >= 2, 6000);

        // Off: one off report, then no more frames.
        selectMode(*page, 0);
        QTRY_VERIFY(byteAt(m_fx.sim->receivedWithCommand(node, 0x16).last(), 6) == 0);
        // Frames queued before the switch may still arrive; the log is cleared after them, then
        // 300 ms must pass without any 0x0E or 0x16 report.
        QTest::qWait(100); // frames already queued drain
        m_fx.sim->clearLog(node);
        QTest::qWait(300);
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x0E).size(), 0);
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x16).size(), 0);
    }

    void keyboardWithoutSideLightSendsFramesOfTen()
    {
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        m_fx.sim->clearLog(node);
        selectMode(*page, 10);
        // This keyboard still sends two side packets a frame, so a frame is 8 + 2 = 10 packets.
        QTRY_VERIFY(holdsWholeFrame(packetOrder(m_fx.sim->receivedWithCommand(node, 0x0E)), 2));
        const QList<QByteArray> side = m_fx.sim->receivedWithCommand(node, 0x0E, 1);
        QVERIFY(!side.isEmpty());
        for (const QByteArray &r : side)
            QCOMPARE(byteAt(r, 5), byteAt(r, 4) == 0 ? 54 : 45);
        selectMode(*page, 0);
    }

    void dongleKeyboardGetsCompactFramesAndCustomColours()
    {
        // The dongle starts out of reach, so the page has no open keyboard until setReachable
        // makes it reachable.
        const QString node = m_fx.sim->plug("VK68W-RGB", QJsonObject{{"dongle", true}, {"reachable", false}});
        auto page = m_fx.makePage();
        QVERIFY(page);
        // A dongle's keyboard opens once it comes into reach.
        QSignalSpy opened(page.get(), &DDevicePage::sigDeviceOpened);
        QVERIFY(m_fx.sim->setReachable(node, true));
        QTRY_COMPARE(opened.count(), 1);
        QVERIFY(page->currentKeyboardLink());
        lightDealMain *engine = page->lightDeal();
        QCOMPARE(engine->hidStructInfo().isDongle, 1);
        m_fx.sim->clearLog(node);
        selectMode(*page, 10);
        // In Custom mode the dongle gets at least three 0x28 reports and no 0x0E frames; the last
        // 0x28 report carries mode 10 in byte 4. `modes` lists them all for the failure message.
        QTRY_VERIFY(m_fx.sim->receivedWithCommand(node, 0x28).size() >= 3);
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x0E).size(), 0);
        QString modes;
        for (const QByteArray &r : m_fx.sim->receivedWithCommand(node, 0x28))
            modes += QString::number(byteAt(r, 4)) + " ";
        QVERIFY2(byteAt(m_fx.sim->receivedWithCommand(node, 0x28).last(), 4) == 10, qPrintable(modes));

        QVERIFY(engine->keyButton(0, 1));
        engine->keyButton(0, 1)->setCustomLightColor(QColor(1, 2, 3));
        // Waiting before clearLog keeps the page's own upload out of the count below.
        QTest::qWait(100); // the lighting page's own upload of the set has gone out
        m_fx.sim->clearLog(node);
        engine->updateCustomKeyColors(0, 4);
        // Editing set 0 sends eight 0x08 packets: byte 2 is 2, byte 4 the packet index, and byte 5
        // is 54 for the first seven and 18 for the last.
        QTRY_COMPARE(m_fx.sim->receivedWithCommand(node, 0x08).size(), 8);
        const QList<QByteArray> custom = m_fx.sim->receivedWithCommand(node, 0x08);
        for (int p = 0; p < 8; ++p) {
            QCOMPARE(byteAt(custom.at(p), 2), 2);
            QCOMPARE(byteAt(custom.at(p), 4), p);
            QCOMPARE(byteAt(custom.at(p), 5), p < 7 ? 54 : 18);
        }
        // Key (0, 1)'s colour appears at bytes 9..11 of packet 0.
        QCOMPARE(QByteArray(custom.at(0).mid(9, 3)), QByteArray("\x01\x02\x03", 3));
        // An edit of a set other than the one in use sends nothing.
        m_fx.sim->clearLog(node);
        engine->updateCustomKeyColors(1, 3);
        QTest::qWait(200);
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x08).size(), 0);
        selectMode(*page, 0);
    }

    void unplugDuringSyncHandsOverToTheNextKeyboard()
    {
        const QString a = m_fx.sim->plug("VK87RGB");
        const QString b = m_fx.sim->plug("VK75HE-RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        // The page opens one of the two keyboards; its hid path decides which one is unplugged.
        const QString openPath = QString::fromLatin1(page->currentDeviceListItem()->getHidStructInfo().hidPath);
        const QString gone = openPath == m_fx.sim->pathOf(a) ? a : b;
        const QString stays = gone == a ? b : a;
        selectMode(*page, 10);
        QTRY_VERIFY(!m_fx.sim->receivedWithCommand(gone, 0x0E).isEmpty());
        m_fx.sim->clearLog(stays);

        QSignalSpy opened(page.get(), &DDevicePage::sigDeviceOpened);
        QVERIFY(m_fx.sim->unplug(gone));
        // Tells the page the connection changed, with the arguments as given, so it reopens the
        // remaining keyboard.
        page->hidDeviceConnectChanging(12, "hidPath");
        QTRY_COMPARE(opened.count(), 1);
        // Sync must still be running after the reopen, so the remaining keyboard gets an on report
        // (byte 6 = 1) and frames.
        QVERIFY(page->lightDeal()->isSynchronizing());
        // The next keyboard hears the on report and gets frames.
        QTRY_VERIFY(!m_fx.sim->receivedWithCommand(stays, 0x16).isEmpty());
        QCOMPARE(byteAt(m_fx.sim->receivedWithCommand(stays, 0x16).first(), 6), 1);
        QTRY_VERIFY(!m_fx.sim->receivedWithCommand(stays, 0x0E).isEmpty());
        selectMode(*page, 0);
    }
};

QTEST_MAIN(tst_LightSync)
#include "tst_lightsync.moc"
