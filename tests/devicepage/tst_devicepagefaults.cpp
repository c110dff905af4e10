// The device page's opening against a misbehaving keyboard: every answer
// late, a dongle whose keyboard comes into and out of reach while the page
// links and opens, and a flood of serial-number replies nobody asked for.
// Run under ASan, a list rebuilt under the page's own loops shows up as a
// heap-use-after-free; the checks below look at what the page and the
// simulator hold afterwards.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"

namespace {

QByteArray serialReply(const QByteArray &serial)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = 0x15;
    r[4] = 0x20;
    r.replace(6, serial.size(), serial);
    return r.left(64);
}

int cardsFor(DDevicePage &page, const QString &likeName)
{
    int n = 0;
    for (DDeviceListItem *c : page.deviceCards())
        n += QString::fromUtf8(c->getHidStructInfo().likeName) == likeName;
    return n;
}

} // namespace

class tst_DevicePageFaults : public QObject
{
    Q_OBJECT

private:
    DevicePageFixture m_fx;

private slots:
    void initTestCase() { DevicePageFixture::initStore(); }

    void init() { QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError())); }

    void cleanup() { m_fx.stop(); }

    // Answers late or not, the dongle's reach steady or flipping every 20 ms
    // through the whole listing and opening: the page ends with one card per
    // keyboard, a link for each, the wired keyboard open, and the dongle's
    // last reported reach.
    void openingUnderFaults_data()
    {
        QTest::addColumn<int>("replyDelayMs");
        QTest::addColumn<bool>("flipReach");
        QTest::newRow("prompt, steady") << 0 << false;
        QTest::newRow("prompt, reach flipping") << 0 << true;
        QTest::newRow("300 ms late, steady") << 300 << false;
        QTest::newRow("300 ms late, reach flipping") << 300 << true;
    }

    void openingUnderFaults()
    {
        QFETCH(int, replyDelayMs);
        QFETCH(bool, flipReach);
        // Listed in path order: the dongle (pid 6802) is linked before the
        // wired keyboard (8701), so its status reports land while the page
        // still waits for the wired one.
        const QString dongle = m_fx.sim->plug("VK68W-RGB", QJsonObject{{"dongle", true}, {"reachable", true}});
        const QString wired = m_fx.sim->plug("VK87RGB");
        QVERIFY(!dongle.isEmpty() && !wired.isEmpty());
        for (const QString &n : {dongle, wired})
            QVERIFY(m_fx.sim->fault(n, QJsonObject{{"replyDelayMs", replyDelayMs}}));

        bool reachable = true;
        QTimer flipper;
        flipper.setInterval(20);
        KbSimFixture *sim = m_fx.sim.get();
        connect(&flipper, &QTimer::timeout, this, [&reachable, sim, dongle] {
            reachable = !reachable;
            sim->setReachable(dongle, reachable);
        });
        if (flipReach)
            flipper.start();

        DevicePageFixture::PageOptions slow;
        slow.listTimeoutMs = 60000;
        const std::unique_ptr<DDevicePage> built = m_fx.makePage(slow);
        QVERIFY2(built, qPrintable(m_fx.lastError()));
        DDevicePage &page = *built;
        // Keep flipping a little after the first opening, then settle out of
        // reach so that the page must end showing the wired keyboard.
        if (flipReach)
            QTest::qWait(400);
        flipper.stop();
        if (reachable)
            QVERIFY(m_fx.sim->setReachable(dongle, false));
        QTRY_VERIFY_WITH_TIMEOUT(!page.isDeviceOpening() && !page.isHotPlugBusy(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(page.dongleStatusMap().value(m_fx.sim->pathOf(dongle), -1), 1, 20000);

        QCOMPARE(cardsFor(page, "VK68W-RGB"), 1);
        QCOMPARE(cardsFor(page, "VK87RGB"), 1);
        QStringList links = page.linkPaths();
        links.sort();
        QStringList want{m_fx.sim->pathOf(dongle), m_fx.sim->pathOf(wired)};
        want.sort();
        QCOMPARE(links, want);
        QTRY_VERIFY_WITH_TIMEOUT(page.currentKeyboardLink() && !page.isDeviceOpening(), 30000);
        QCOMPARE(QString::fromLatin1(page.currentDeviceListItem()->getHidStructInfo().hidPath), m_fx.sim->pathOf(wired));
        // The open keyboard still works: a key press comes back as its echo.
        m_fx.sim->clearLog(wired);
        QVERIFY(m_fx.sim->sendKeys(wired, QByteArray::fromHex("0000040000000000")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_fx.sim->receivedWithCommand(wired, 0x03).isEmpty(), 10000);
    }

    // Serial-number replies that answer no query, invalid and valid, sent
    // during the opening and after it: the keyboard's serial number is
    // written at most once (on the opening's own invalid answer), the open
    // keyboard keeps its identity, and a key press still comes back promptly.
    void straySerialReplies_data()
    {
        QTest::addColumn<bool>("blankSerial");
        QTest::newRow("keyboard with a serial number") << false;
        QTest::newRow("keyboard without one") << true;
    }

    void straySerialReplies()
    {
        QFETCH(bool, blankSerial);
        const QString node = m_fx.sim->plug("VK87RGB", QJsonObject{{"blankSerial", blankSerial}});
        QVERIFY(!node.isEmpty());
        KbSimFixture *sim = m_fx.sim.get();
        int sent = 0;
        QTimer flood;
        flood.setInterval(1);
        bool opened = false;
        connect(&flood, &QTimer::timeout, this, [&sent, &opened, sim, node] {
            // Invalid (empty) ones throughout; once the keyboard is open, also
            // valid foreign ones (before that, one could pass for the answer).
            const bool foreign = opened && sent % 2;
            sim->sendRaw(node, serialReply(foreign ? QByteArray("STRAY0123456789abcdefSTRAY012345") : QByteArray()));
            ++sent;
        });
        flood.start();
        DevicePageFixture::PageOptions slow;
        slow.listTimeoutMs = 60000;
        const std::unique_ptr<DDevicePage> built = m_fx.makePage(slow);
        QVERIFY2(built, qPrintable(m_fx.lastError()));
        DDevicePage &page = *built;
        QTRY_VERIFY_WITH_TIMEOUT(page.currentKeyboardLink() && !page.isDeviceOpening(), 30000);
        const QString serial = page.currentKeyboardLink()->getSN();
        QVERIFY(DDeviceKeyboardLink::isValidSerialNumber(serial.toLatin1()));
        // Go on flooding the open keyboard for a while.
        opened = true;
        const int before = sent;
        QTRY_VERIFY_WITH_TIMEOUT(sent >= before + 300, 60000);
        flood.stop();
        QCOMPARE(page.currentKeyboardLink()->getSN(), serial);
        // Written once when the opening's answer was blank (or a stray blank
        // one came first and passed for it), never again.
        const int writes = m_fx.sim->receivedWithCommand(node, 0x15).size();
        QVERIFY2(writes <= 1, qPrintable(QString::number(writes)));
        if (blankSerial)
            QCOMPARE(writes, 1);
        QCOMPARE(m_fx.sim->state(node)["serial"].toString(), serial);

        m_fx.sim->clearLog(node);
        QVERIFY(m_fx.sim->sendKeys(node, QByteArray::fromHex("0000040000000000")));
        // A key echo normally takes a few milliseconds; behind a flooded
        // queue it took many seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fx.sim->receivedWithCommand(node, 0x03).isEmpty(), 3000);
    }
};

QTEST_MAIN(tst_DevicePageFaults)
#include "tst_devicepagefaults.moc"
