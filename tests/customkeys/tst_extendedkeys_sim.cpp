// Extended key functions through the customisation tab against the simulator:
// light, side-light and connection functions on the VK87RGB, gamepad controls
// and an advanced key on the VK75HE-RGB; Download, then the key-table bytes the
// keyboard received and kept.
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <cstring>

#include "CustomButton.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"
#include "customKeys/DCustomKeysPage.h"
#include "customKeys/DSeniorKeysBindingPage.h"
#include "hooks/DFakeHookBackend.h"
#include "keyboardButCustom.h"
#include "velkansdk/VelkanHid.h"
#include "velkansdk/VelkanXml.h"

namespace {

// Spaces are removed before hex decoding, so expected entries can be written as spaced byte
// groups: "11 05 00 00" becomes the four bytes 0x11, 0x05, 0x00, 0x00.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

} // namespace

// Each test slot gets a freshly started fixture from init(), plugs one simulated keyboard, edits
// keys through the customisation tab, downloads, and then compares the simulator's received and
// kept bytes with expected entries.
class TestExtendedKeysSim : public QObject
{
    Q_OBJECT

    DevicePageFixture m_fx;
    // Holds the advanced-key XML files for gamePadAndAdvancedKey. The mode is part of each file
    // name, so the data rows never share a file.
    QTemporaryDir m_dir;

    // The entry of a key in layer 0 of the simulator's kept table.
    QByteArray kept(const QString &node, int keyDec)
    {
        // Missing JSON members read as empty values, so an unknown node or an absent layer gives
        // an empty array, and the key below comes back empty instead of failing here.
        const QJsonArray t0 = m_fx.sim->state(node)["keyTables"].toObject()["0"].toArray();
        // A negative or out-of-range index yields an empty QByteArray, which then fails any
        // QCOMPARE against a four-byte entry.
        const int i = DevicePageFixture::tableIndex(keyDec);
        if (i < 0 || i >= t0.size())
            return QByteArray();
        return QByteArray::fromHex(t0[i].toString().toLatin1());
    }

    // The entry of a key as it went over the wire: key-table reports of layer 0,
    // packet number in byte 4, 14 entries of 4 bytes from byte 6.
    QByteArray sentEntry(const QString &node, int keyDec)
    {
        const int index = DevicePageFixture::tableIndex(keyDec);
        QByteArray entry;
        // clearLog is called before each download, so only that download's reports are scanned.
        for (const QByteArray &r : m_fx.sim->receivedWithCommand(node, 0x17)) {
            if (quint8(r[2]) != 0)
                continue;
            // For example, index 30 lies in packet 2 (indices 28 to 41), so its entry starts at
            // byte 6 + 2 * 4 = 14. A later report of the same packet overwrites an earlier match,
            // so the last one sent wins.
            const int first = quint8(r[4]) * 14;
            if (index >= first && index < first + 14)
                entry = r.mid(6 + (index - first) * 4, 4);
        }
        // Stays empty when no layer-0 report covered the index.
        return entry;
    }

    // qWaitFor returns false on a 90 s timeout, which short-circuits the check. A download that
    // finishes but shows a different notice also counts as a failure.
    bool download(DDevicePage *page, DCustomKeysPage *tab)
    {
        tab->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
        return QTest::qWaitFor([&] { return !tab->isDownloading(); }, 90000)
               && page->noticeText() == QStringLiteral("Download config successful");
    }

private slots:
    void initTestCase()
    {
        DevicePageFixture::initStore();
        // Installed once for the whole run, before init() makes any page.
        DHookBackend::setInstance(std::make_unique<DFakeHookBackend>());
    }

    void init() { QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError())); }

    void cleanup() { m_fx.stop(); }

    // The knobs are handed to the simulator's fault() just before the download. Only the row that
    // unplugs the keyboard expects the download to fail.
    void lightAndConnection_data()
    {
        QTest::addColumn<QJsonObject>("knobs");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("plain") << QJsonObject() << true;
        QTest::newRow("late answers") << QJsonObject{{"replyDelayMs", 150}, {"ackDelayMs", 150}} << true;
        QTest::newRow("lost acknowledgements") << QJsonObject{{"dropAcks", 2}} << true;
        QTest::newRow("unplugged mid-download") << QJsonObject{{"disconnectAfter", 5}} << false;
    }

    void lightAndConnection()
    {
        QFETCH(QJsonObject, knobs);
        QFETCH(bool, succeeds);
        // The returned node name is the handle for every later simulator query and fault.
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage(DevicePageFixture::opened());
        QVERIFY(page);
        page->show();
        DCustomKeysPage *tab = page->customKeysPage();
        // Collects every toast the tab emits; last() reads the most recent one, so each check
        // refers to the edit just made.
        QSignalSpy toast(tab, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        auto button = [&](const char *name) { return tab->findChild<CustomButton *>(QLatin1String(name)); };
        // Looks up the radio button inside the page that the tab returns for a function id (20, 30
        // and 19 here).
        auto radio = [&](int function, const char *name) {
            return tab->pageForButton(function)->findChild<QRadioButton *>(QLatin1String(name));
        };

        QVERIFY(DevicePageFixture::clickKey(58)); // F1: Stop back light
        button("toolButton_KBLightAbout")->click();
        radio(20, "radioButton_StopBackLight")->click();
        QCOMPARE(toast.last().at(0).toString(), QStringLiteral("Operate successful"));
        QVERIFY(DDataManager::instance()->getKeyDecButtonMap().value(58)->isMarked());
        QVERIFY(DevicePageFixture::clickKey(59)); // F2: Close side light
        button("toolButton_SideLightAbout")->click();
        radio(30, "radioButton_CloseSideLight")->click();
        QVERIFY(DevicePageFixture::clickKey(60)); // F3: Bluetooth 2
        button("toolButton_KeyConfigFunction")->click();
        radio(19, "radioButton_Pattern2")->click();

        // F1 again: its page with "Stop back light" checked.
        QVERIFY(DevicePageFixture::clickKey(58));
        // Reselecting a key must bring back the function page and checked option stored for it,
        // not the one shown last.
        QCOMPARE(tab->currentButtonId(), 20);
        QVERIFY(radio(20, "radioButton_StopBackLight")->isChecked());
        QVERIFY(DevicePageFixture::clickKey(59));
        QCOMPARE(tab->currentButtonId(), 30);
        QVERIFY(radio(30, "radioButton_CloseSideLight")->isChecked());

        // The log is cleared before the fault is armed, so the edits above are unaffected by the
        // knobs and only download traffic is inspected.
        m_fx.sim->clearLog(node);
        if (!knobs.isEmpty())
            QVERIFY(m_fx.sim->fault(node, knobs));
        if (!succeeds) {
            // The keyboard leaves mid-way: a failure is reported, the stored functions stay.
            QVERIFY(!download(page.get(), tab));
            QCOMPARE(page->noticeText(), QStringLiteral("Download config failed, Please try again"));
            keyOperateInfo info;
            // Zeroed so the char fields compare as terminated strings even if the lookup fills
            // only part of them.
            std::memset(&info, 0, sizeof info);
            // On failure the profile XML must still hold key 59's record as type "34" and value
            // "2", the values the earlier edits produced.
            QVERIFY(CVelkanXML_SelectProFileKeyOperateInfo(
                page->xmlProfilePath().constData(), QByteArray::number(page->currentProfileIndex()).constData(),
                "59", &info));
            QCOMPARE(QByteArray(info.type), QByteArray("34"));
            QCOMPARE(QByteArray(info.value), QByteArray("2"));
            return;
        }
        QVERIFY(download(page.get(), tab));
        // Both checks are needed: the kept table proves the keyboard stored the entry, and the
        // sent entry proves it crossed the wire in that form, even with delayed or dropped
        // acknowledgements.
        QCOMPARE(kept(node, 58), hex("11 05 00 00"));
        QCOMPARE(kept(node, 59), hex("11 04 02 00"));
        QCOMPARE(kept(node, 60), hex("11 0B 00 01"));
        QCOMPARE(sentEntry(node, 58), hex("11 05 00 00"));
        QCOMPARE(sentEntry(node, 59), hex("11 04 02 00"));
        QCOMPARE(sentEntry(node, 60), hex("11 0B 00 01"));
    }

    void gamePadAndAdvancedKey_data()
    {
        QTest::addColumn<int>("mode");
        // Besides marking the advanced-key row, the empty control selects the else branch below;
        // title is then unused.
        QTest::addColumn<QString>("control"); // empty: an advanced key
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("Xbox 360 button 24") << 1 << "toolButton_Xbox360_25" << "GamePad Xbox360" << hex("19 18 00 00");
        QTest::newRow("Classical button 17") << 2 << "toolButton_Classical_18" << "GamePad Classical"
                                             << hex("18 11 00 00");
        QTest::newRow("advanced key") << 0 << QString() << QString() << hex("17 00 00 00");
    }

    void gamePadAndAdvancedKey()
    {
        QFETCH(int, mode);
        QFETCH(QString, control);
        QFETCH(QString, title);
        QFETCH(QByteArray, entry);
        // Advanced keys live in the user's folder; the main window names it.
        const QByteArray senior = (m_dir.path() + QStringLiteral("/SeniorKeyConfig%1.xml").arg(mode)).toUtf8();
        CVelkanXML_SeniorKey_CreateXMLFile(senior.constData());
        CVelkanXML_SeniorKey_CreateProFileXmlParentNode(senior.constData());
        DDataManager::instance()->setXmlSeniorKeyPath(senior.constData());

        const QString node = m_fx.sim->plug("VK75HE-RGB", QJsonObject{{"mode", mode}});
        QVERIFY(!node.isEmpty());
        auto page = m_fx.makePage(DevicePageFixture::opened());
        QVERIFY(page);
        page->show();
        QCOMPARE(DDataManager::instance()->getGamePadMode(), mode);
        DCustomKeysPage *tab = page->customKeysPage();
        QSignalSpy toast(tab, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        QVERIFY(DevicePageFixture::clickKey(58));
        if (!control.isEmpty()) {
            tab->findChild<CustomButton *>(QStringLiteral("toolButton_GamePad"))->click();
            // The gamepad page must be visible, and its label must show the title for the plugged
            // mode.
            QWidget *view = tab->pageForButton(45);
            QVERIFY(view->isVisible());
            QCOMPARE(view->findChild<QLabel *>(QStringLiteral("label"))->text(), title);
            auto *b = view->findChild<QToolButton *>(control);
            QVERIFY(b && b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        } else {
            // Builds advanced-key record id 3, "MT3", type 2, keys "4" and "5" with a 200 ms hold,
            // and adds it to the file before the binding page opens.
            seniorKeyInfo k;
            std::memset(&k, 0, sizeof k);
            k.id = 3;
            qstrncpy(k.name, "MT3", sizeof k.name);
            k.type = 2;
            qstrncpy(k.keys[0], "4", sizeof k.keys[0]);
            qstrncpy(k.keys[1], "5", sizeof k.keys[1]);
            k.holdMs = 200;
            QVERIFY(CVelkanXML_SeniorKey_AddInfoItem(senior.constData(), 2, k));
            tab->findChild<CustomButton *>(QStringLiteral("toolButton_SeniorKeys"))->click();
            auto *binding = static_cast<DSeniorKeysBindingPage *>(tab->pageForButton(40));
            // The binding page must load exactly the one record from the file.
            QCOMPARE(binding->loadedIds(), QList<int>{3});
            binding->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        }
        // Both branches must end with the success toast before anything is downloaded.
        QCOMPARE(toast.last().at(0).toString(), QStringLiteral("Operate successful"));

        m_fx.sim->clearLog(node);
        QVERIFY(download(page.get(), tab));
        QCOMPARE(kept(node, 58), entry);
        QCOMPARE(sentEntry(node, 58), entry);
        if (control.isEmpty()) {
            // The advanced key went first, into slot 0, as a mod-tap.
            const QList<QByteArray> sent = m_fx.sim->receivedWithCommand(node, 0x2A);
            QVERIFY(!sent.isEmpty());
            QCOMPARE(quint8(sent.first()[2]), quint8(0));
            QCOMPARE(quint8(sent.first()[6]), quint8(2));
            const QJsonObject kept = m_fx.sim->state(node)["seniorKeys"].toObject();
            QVERIFY(kept.contains(QStringLiteral("0")));
            // The kept slot's first byte must also be the type 2 that was set on the record.
            QCOMPARE(QByteArray::fromHex(kept["0"].toString().toLatin1()).at(0), char(2));
        }
    }
};

// Because the class is declared in this .cpp with Q_OBJECT, its moc output is included at the end.
QTEST_MAIN(TestExtendedKeysSim)
#include "tst_extendedkeys_sim.moc"
