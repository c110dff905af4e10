// The lighting tab inside the device page against velkan-kbsim: the wired
// VK87RGB (with side light) and the VK68W-RGB behind its dongle. The bytes the
// simulated keyboard received and the light state it keeps are asserted for
// opening the tab, a new mode, a saved change, a side mode, a slot swap, a
// change the keyboard reports (nothing is sent back) and an unplug mid-drag.
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"
#include "MainHidInterFace.h"
#include "keyboardButCustom.h"
#include "lights/DCustomLightListItem.h"
#include "lights/DLightsConfigPage.h"
#include "lights/SVColorArea.h"
#include "screen/ScreenPixelReader.h"
#include "sliderCustomWidget.h"

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace {

QList<QByteArray> sets(const QList<QByteArray> &all, int command, int sub = 0)
{
    QList<QByteArray> out;
    for (const QByteArray &r : all)
        if (quint8(r.at(1)) == command && quint8(r.at(2)) == sub)
            out << r;
    return out;
}

void mouse(QWidget *w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TstLightsSim : public QObject
{
    Q_OBJECT

private:
    DevicePageFixture m_fx;
    QString m_node;
    std::unique_ptr<DDevicePage> m_page;

    // `alsoPlug`: a second keyboard plugged before the page starts, not opened.
    bool openKeyboard(bool dongle, const QString &alsoPlug = QString())
    {
        m_node = dongle ? m_fx.sim->plug("VK68W-RGB", QJsonObject{{"dongle", true}, {"reachable", false}})
                        : m_fx.sim->plug("VK87RGB");
        if (m_node.isEmpty())
            return false;
        if (!alsoPlug.isEmpty() && (m_other = m_fx.sim->plug(alsoPlug)).isEmpty())
            return false;
        m_page = m_fx.makePage();
        if (!m_page)
            return false;
        // The dongle's keyboard opens when its radio link comes up.
        if (dongle && !m_fx.bringIntoReach(*m_page, m_node))
            return false;
        QTest::qWait(300);
        return m_page->currentKeyboardLink() != nullptr;
    }
    QString m_other;
    DLightsConfigPage *lights() { return m_page->lightsConfigPage(); }
    QAbstractButton *button(const char *name)
    {
        return lights()->findChild<QAbstractButton *>(QLatin1String(name));
    }
    QJsonObject light(const char *zone) { return m_fx.sim->state(m_node)[QLatin1String(zone)].toObject(); }
    int count(int command) { return sets(m_fx.sim->received(m_node), command).size(); }
    // The key caps' colours as the 6 x 22 grid the keyboard keeps (black where no cap sits).
    QString capsHex()
    {
        QByteArray grid(132 * 3, '\0');
        for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList()) {
            const int at = (k->getIndexX() * 22 + k->getIndexY()) * 3;
            if (at < 0 || at + 2 >= grid.size())
                continue;
            const QColor c = k->getCustomLightColor();
            grid[at] = char(c.red());
            grid[at + 1] = char(c.green());
            grid[at + 2] = char(c.blue());
        }
        return QString::fromLatin1(grid.toHex());
    }

private slots:
    void initTestCase()
    {
        DevicePageFixture::initStore();
        auto reader = std::make_unique<FakeScreenPixelReader>();
        reader->setAnswer([](const QPoint &, QColor *out) {
            *out = QColor(0x21, 0x43, 0x65);
            return true;
        });
        ScreenPixelReader::setInstance(std::move(reader));
    }

    void init() { QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError())); }

    void cleanup()
    {
        m_page.reset();
        m_other.clear();
        m_fx.stop();
    }

    void tabModesAndSlots_data()
    {
        QTest::addColumn<bool>("dongle");
        QTest::addColumn<bool>("side");
        QTest::newRow("VK87RGB") << false << true;
        QTest::newRow("VK68W-RGB dongle") << true << false;
    }

    void tabModesAndSlots()
    {
        QFETCH(bool, dongle);
        QFETCH(bool, side);
        QVERIFY(openKeyboard(dongle));
        m_fx.sim->clearLog(m_node);
        const QByteArray path = lights()->profilePath();
        QVERIFY(!path.isEmpty());
        const QByteArray profile = QByteArray::number(lights()->profileIndex());

        // Opening the tab sends the profile's mode in use.
        m_page->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
        QTRY_COMPARE(count(0x06), 1);
        const int mode = CVelkanXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), profile.constData(), 0);
        QCOMPARE(light("keyboardLight")["mode"].toInt(), mode);
        colorInfoData stored{};
        QVERIFY(CVelkanXML_SelectProfileColorDataInfo(path.constData(), profile.constData(), 0, mode, &stored));
        QCOMPARE(light("keyboardLight")["brightness"].toInt(), stored.brightness - 1);
        QCOMPARE(light("keyboardLight")["color1"].toArray()[0].toInt(), stored.colorR1);

        // The modes the simulated keyboard reports have buttons.
        QVERIFY(!button("toolButton_Aurora")->isHidden());
        QVERIFY(!button("toolButton_Fireworks")->isHidden());

        // A new mode and a saved change reach the keyboard at once.
        button("toolButton_Breath")->click();
        QTRY_COMPARE(light("keyboardLight")["mode"].toInt(), 1);
        emit lights()->brightnessSlider()->sigBackCurrentPositionNum(4);
        QTRY_COMPARE(light("keyboardLight")["brightness"].toInt(), 4);
        QVERIFY(CVelkanXML_SelectProfileColorDataInfo(path.constData(), profile.constData(), 0, 1, &stored));
        QCOMPARE(stored.brightness, 5);
        QTRY_COMPARE(count(0x06), 3);

        // The side section: the switch sends nothing, a side mode sends 0x07.
        QSignalSpy tips(lights(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        button("toolButton_LightSelectTypeChanged")->click();
        QTest::qWait(100);
        QCOMPARE(count(0x06), 3);
        QCOMPARE(count(0x07), 0);
        if (side) {
            QVERIFY(!lights()->isKeyboardSectionShown());
            button("toolButton_SideNeon")->click();
            QTRY_COMPARE(light("sideLight")["mode"].toInt(), 4);
            QCOMPARE(count(0x07), 1);
            button("toolButton_LightSelectTypeChanged")->click();
        } else {
            QVERIFY(lights()->isKeyboardSectionShown());
            QCOMPARE(tips.count(), 1);
        }

        // A slot swap: the set's colours in the keyboard's custom set, the 0x06 after the eight 0x08.
        button("toolButton_CustomLed")->click();
        QTRY_COMPARE(light("keyboardLight")["mode"].toInt(), 10);
        QCOMPARE(lights()->customLightRows().size(), 5);
        m_fx.sim->clearLog(m_node);
        // Give the caps a pattern the set will carry.
        int n = 0;
        for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList()) {
            k->setLightColor(QColor(n % 256, k->getIndexX(), k->getIndexY()));
            k->setCustomLightColor(QColor(n++ % 256, k->getIndexX(), k->getIndexY()));
        }
        lights()->customLightRows()[0]->setSelectedStatus(false);
        QTest::mouseClick(lights()->customLightRows()[3], Qt::LeftButton, {}, QPoint(80, 10));
        QCOMPARE(lights()->currentCustomSlot(), -1);
        m_fx.sim->clearLog(m_node);
        lights()->customLightRows()[2]->findChild<QCheckBox *>(QStringLiteral("checkBox"))->click();
        QTRY_COMPARE(count(0x06), 1);
        const QList<QByteArray> received = m_fx.sim->received(m_node);
        QList<int> order;
        for (const QByteArray &r : received)
            // The lighting engine's own custom-LED packets to a dongle keyboard use index 2.
            if ((quint8(r.at(1)) == 0x08 && quint8(r.at(2)) != 2) || (quint8(r.at(1)) == 0x06 && quint8(r.at(2)) == 0))
                order << quint8(r.at(1));
        QCOMPARE(order, (QList<int>{8, 8, 8, 8, 8, 8, 8, 8, 6}));
        QCOMPARE(m_fx.sim->state(m_node)["customLed"].toObject()["0"].toString(), capsHex());
        const QByteArray close = sets(received, 0x06).last();
        QCOMPARE(quint8(close.at(6)), quint8(10));
        QCOMPARE(quint8(close.at(62)), quint8(0));
        QCOMPARE(quint8(close.at(63)), quint8(0));
        std::list<customLightNodeInfo> nodes;
        CVelkanXML_SelectProFileCustomLightAllNodes(path.constData(), profile.constData(), &nodes);
        QCOMPARE(QByteArray(std::next(nodes.begin(), 2)->isUsing), QByteArray("Using"));
        QCOMPARE(QByteArray(nodes.begin()->isUsing), QByteArray("UnUsing"));

        // A change the keyboard reports is shown and never sent back.
        m_fx.sim->clearLog(m_node);
        QSignalSpy changed(lights(), &DLightsConfigPage::sigLightConfigHaveChanged);
        QVERIFY(m_fx.sim->sendLightChange(m_node, 0));
        QTRY_VERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().at(0).toInt(), -1);
        QCOMPARE(lights()->keyboardModeInUse(), light("keyboardLight")["mode"].toInt());
        // The keyboard's custom slot (reply 0x09, slot 1): Custom selected, -2, nothing echoed.
        QVERIFY(m_fx.sim->sendRaw(m_node, QByteArray::fromHex("0109010000")));
        QTRY_COMPARE(changed.last().at(0).toInt(), -2);
        QCOMPARE(lights()->currentCustomSlot(), 1);
        QTest::qWait(300);
        for (const QByteArray &r : m_fx.sim->received(m_node)) {
            const int cmd = quint8(r.at(1));
            // Custom mode has the host drive the keyboard's lights: the lighting
            // engine's own custom-LED packets (index 2) are no echo.
            const bool engineOwn = cmd == 0x08 && quint8(r.at(2)) == 2;
            QVERIFY2(!((cmd == 0x06 || cmd == 0x07) && quint8(r.at(2)) == 0) && (cmd != 0x08 || engineOwn),
                     r.toHex().constData());
        }
    }

    void uploadUnderFaults_data()
    {
        QTest::addColumn<QJsonObject>("knobs");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<bool>("switchAway");
        QTest::newRow("late answers") << QJsonObject{{"replyDelayMs", 150}, {"ackDelayMs", 150}} << false << false;
        QTest::newRow("lost acknowledgements") << QJsonObject{{"dropAcks", 20}} << false << false;
        QTest::newRow("silent keyboard") << QJsonObject{{"silent", true}} << false << false;
        for (int k : {1, 4, 8, 9})
            QTest::newRow(qPrintable(QStringLiteral("unplug at report %1 of 9").arg(k)))
                << QJsonObject{{"disconnectAfter", k}} << true << false;
        QTest::newRow("another keyboard opened mid-upload") << QJsonObject() << false << true;
    }

    void uploadUnderFaults()
    {
        QFETCH(QJsonObject, knobs);
        QFETCH(bool, gone);
        QFETCH(bool, switchAway);
        QVERIFY(openKeyboard(false, switchAway ? QStringLiteral("VK75HE") : QString()));
        const QString other = m_other;
        DDeviceListItem *otherCard = nullptr;
        if (switchAway) {
            QVERIFY(!other.isEmpty());
            const auto findCard = [&] {
                for (DDeviceListItem *c : m_page->deviceCards())
                    if (QByteArray(c->getHidStructInfo().likeName).startsWith("VK75HE") && c->getOnlineStatus() == 1)
                        otherCard = c;
                return otherCard != nullptr;
            };
            const auto cards = [&] {
                QStringList out;
                for (DDeviceListItem *c : m_page->deviceCards())
                    out << QStringLiteral("%1/%2").arg(QString::fromLatin1(c->getHidStructInfo().likeName)).arg(c->getOnlineStatus());
                return out.join(QLatin1Char(' '));
            };
            QTRY_VERIFY2_WITH_TIMEOUT(findCard(), qPrintable(cards()), 20000);
        }
        m_page->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
        button("toolButton_CustomLed")->click();
        QTRY_COMPARE(light("keyboardLight")["mode"].toInt(), 10);
        QTest::mouseClick(lights()->customLightRows()[0], Qt::LeftButton, {}, QPoint(80, 10));
        QCOMPARE(lights()->currentCustomSlot(), 0);
        // Set 4 gets colours of its own, which the device page puts on the caps when it takes the slot.
        const QByteArray profileText = QByteArray::number(lights()->profileIndex());
        for (int c = 0; c < 6; ++c) {
            customLightDataInfo info{};
            qstrncpy(info.keyCode, "0", sizeof info.keyCode);
            info.indexX = 0;
            info.indexY = c;
            info.colorR = 200;
            info.colorG = c;
            info.colorB = 7;
            info.transparentNum = 128;
            QVERIFY(CVelkanXML_AddProFileCustomLightDataInfo(lights()->profilePath().constData(),
                                                             profileText.constData(), "4", info));
        }
        m_fx.sim->clearLog();
        QVERIFY(knobs.isEmpty() || m_fx.sim->fault(m_node, knobs));
        MainHidInterFace *worker = m_page->currentHidInterFace();
        if (switchAway) {
            // Reports ahead of the upload keep it in the queue while the user opens the other keyboard:
            // at one report a millisecond, enough for the profile's save to take a loaded disk's time.
            const QByteArray handshake = QByteArray::fromHex("000000000001").leftJustified(64, '\0');
            for (int i = 0; i < 400; ++i)
                QCOMPARE(worker->pushCmdData(handshake.constData()), 0);
        }
        // Storing never waits on the keyboard; the swap is in the profile whatever happens.
        lights()->customLightRows()[4]->findChild<QCheckBox *>(QStringLiteral("checkBox"))->click();
        const QByteArray path = lights()->profilePath();
        const QByteArray profile = QByteArray::number(lights()->profileIndex());
        std::list<customLightNodeInfo> nodes;
        CVelkanXML_SelectProFileCustomLightAllNodes(path.constData(), profile.constData(), &nodes);
        QCOMPARE(std::next(nodes.begin(), 4)->usingFlagIndex, 0);
        QCOMPARE(nodes.begin()->usingFlagIndex, -1);
        const QString caps = capsHex();
        if (switchAway) {
            QVERIFY(worker->pendingCommandCount() > 0);
            QSignalSpy opened(m_page.get(), &DDevicePage::sigDeviceOpened);
            QTest::mouseClick(otherCard, Qt::LeftButton);
            QVERIFY(opened.count() > 0 || opened.wait(30000));
            QVERIFY(m_page->currentHidInterFace() != worker);
            // The first keyboard gets its whole upload, in order; the other none of it.
            QTRY_COMPARE_WITH_TIMEOUT(count(0x06), 1, 10000);
            QList<int> order;
            for (const QByteArray &r : m_fx.sim->received(m_node))
                if (quint8(r.at(1)) == 0x08 || (quint8(r.at(1)) == 0x06 && quint8(r.at(2)) == 0))
                    order << quint8(r.at(1));
            QCOMPARE(order, (QList<int>{8, 8, 8, 8, 8, 8, 8, 8, 6}));
            QCOMPARE(m_fx.sim->state(m_node)["customLed"].toObject()["0"].toString(), caps);
            QTest::qWait(200);
            for (const QByteArray &r : m_fx.sim->received(other))
                QVERIFY2(quint8(r.at(1)) != 0x08, r.toHex().constData());
            // Only the first keyboard's profile holds the swap.
            const QByteArray otherPath = (m_page->deviceFolder() + QStringLiteral("/appProfile_Default.xml")).toLocal8Bit();
            QVERIFY(otherPath != path);
            std::list<customLightNodeInfo> otherNodes;
            CVelkanXML_SelectProFileCustomLightAllNodes(
                otherPath.constData(), QByteArray::number(lights()->profileIndex()).constData(), &otherNodes);
            QCOMPARE(otherNodes.size(), size_t(5));
            for (const customLightNodeInfo &n : otherNodes)
                QCOMPARE(n.usingFlagIndex, QByteArray(n.index).toInt() < 2 ? QByteArray(n.index).toInt() : -1);
            return;
        }
        if (gone) {
            QTRY_VERIFY_WITH_TIMEOUT(!m_page->currentHidInterFace()->isHidOpen(), 10000);
            // Every later report is refused and logged; nothing breaks.
            lights()->resendCustomLightColors();
            emit lights()->speedSlider()->sigBackCurrentPositionNum(1);
            QVERIFY(lights()->currentCustomLightRow());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(count(0x06), 1, 10000);
        QCOMPARE(count(0x08), 8);
        // The set that took the slot (the device page put its colours on the caps) is in the keyboard.
        QVERIFY(capsHex().startsWith(QStringLiteral("c80007c80107")));
        QCOMPARE(m_fx.sim->state(m_node)["customLed"].toObject()["0"].toString(), capsHex());
        QCOMPARE(light("keyboardLight")["mode"].toInt(), 10);
    }

    void unplugMidDrag()
    {
        QVERIFY(openKeyboard(false));
        m_page->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
        QTRY_COMPARE(count(0x06), 1);
        SVColorArea *wheel = lights()->colorArea();
        mouse(wheel, QEvent::MouseButtonPress, QPoint(59, 112));  // the ring
        mouse(wheel, QEvent::MouseMove, QPoint(100, 60));
        const QByteArray path = lights()->profilePath();
        const QByteArray profile = QByteArray::number(lights()->profileIndex());
        QVERIFY(m_fx.sim->unplug(m_node));
        QTRY_VERIFY(!m_page->currentHidInterFace()->isHidOpen());
        // The drag goes on and ends on a closed worker: refused, stored all the same.
        mouse(wheel, QEvent::MouseMove, QPoint(20, 60));
        mouse(wheel, QEvent::MouseButtonRelease, QPoint(20, 60));
        emit lights()->speedSlider()->sigBackCurrentPositionNum(2);
        const int mode = lights()->keyboardModeInUse();
        colorInfoData stored{};
        QVERIFY(CVelkanXML_SelectProfileColorDataInfo(path.constData(), profile.constData(), 0, mode, &stored));
        QCOMPARE(stored.speed, 3);
        // Then the keyboard is removed and its worker deleted: the page holds no dangling worker.
        m_page->hidDeviceConnectChanging(12, "hidPath");
        QTRY_VERIFY(!m_page->currentKeyboardLink());
        QTRY_VERIFY(!lights()->hidInterface() || !lights()->hidInterface()->isHidOpen());
        mouse(wheel, QEvent::MouseButtonPress, QPoint(60, 60));
        mouse(wheel, QEvent::MouseButtonRelease, QPoint(60, 60));
        button("toolButton_Radar")->click();
        lights()->resendCustomLightColors();
        QCOMPARE(lights()->keyboardModeInUse(), 4);
    }
};

QTEST_MAIN(TstLightsSim)
#include "tst_lightssim.moc"
