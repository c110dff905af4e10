// The customisation tab inside the device page against the simulator: functions
// stored through the pages on both layers, Download, and the key-table bytes
// the keyboard received and kept; stored values the keyboard cannot hold are
// named in the notice; a text key pressed on the keyboard pastes.
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "CustomButton.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"
#include "customKeys/DCaptureBubblePage.h"
#include "customKeys/DCustomKeysPage.h"
#include "customKeys/DKeyFunctionStore.h"
#include "hooks/DFakeHookBackend.h"
#include "keyboardButCustom.h"
#include "keyinject/DKeyInjector.h"
#include "keyinject/DRecordingKeyInjector.h"
#include "velkansdk/VelkanHid.h"
#include "velkansdk/VelkanXml.h"

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

} // namespace

class TestCustomKeysSim : public QObject
{
    Q_OBJECT

    DevicePageFixture m_fx;
    DRecordingKeyInjector *m_keys = nullptr;

private slots:
    void initTestCase()
    {
        DevicePageFixture::initStore();
        DHookBackend::setInstance(std::make_unique<DFakeHookBackend>());
        auto rec = std::make_unique<DRecordingKeyInjector>();
        m_keys = rec.get();
        DKeyInjector::setInstance(std::move(rec));
    }

    void init() { QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError())); }

    void cleanup() { m_fx.stop(); }

    void storeAndDownload()
    {
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage(DevicePageFixture::opened());
        QVERIFY(page);
        page->show();
        DCustomKeysPage *tab = page->customKeysPage();
        auto *fake = static_cast<DFakeHookBackend *>(DHookBackend::instance());
        auto button = [&](const char *name) { return tab->findChild<CustomButton *>(QLatin1String(name)); };

        // Esc: Remap Key, B pressed on the keyboard while the bubble captures.
        QVERIFY(DevicePageFixture::clickKey(41));
        QCOMPARE(tab->keyCaptionLabel()->text(), QStringLiteral("Esc"));
        button("toolButton_RemapKey")->click();
        emit tab->pageForButton(2)->sigMesgStartOrStopHook(true);
        QVERIFY(fake->keyboardInstalled());
        fake->key(66, 0x30, 0);
        fake->key(66, 0x30, 0x80);
        emit tab->pageForButton(2)->sigMesgStartOrStopHook(false);
        QCOMPARE(static_cast<DChangeKeyPage *>(tab->pageForButton(2))->entryField()->text(), QStringLiteral("B"));
        QVERIFY(DDataManager::instance()->getKeyDecButtonMap().value(41)->isMarked());

        // F1: left Ctrl + C; F2: right mouse button; F3: mute; F4: disabled; F5: a text.
        QVERIFY(DevicePageFixture::clickKey(58));
        button("toolButton_CombinationKey")->click();
        auto *combo = static_cast<DKeyCombinationPage *>(tab->pageForButton(7));
        combo->inputKeyDec(224);
        combo->inputKeyDec(6);
        QVERIFY(DevicePageFixture::clickKey(59));
        button("toolButton_Mouse")->click();
        tab->findChild<QRadioButton *>(QStringLiteral("radioButton_mouseRight"))->click();
        QVERIFY(DevicePageFixture::clickKey(60));
        button("toolButton_Multimedia")->click();
        tab->findChild<QRadioButton *>(QStringLiteral("radioButton_mute"))->click();
        QVERIFY(DevicePageFixture::clickKey(61));
        tab->onKeyButtonClickedReturnKeyCodeAndKeyChar(61, QStringLiteral("F4"));
        QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(page->xmlProfilePath().constData(),
                                                          QByteArray::number(page->currentProfileIndex()).constData(),
                                                          "61", "F4", "5", "1", "1", "-1"));
        QVERIFY(DevicePageFixture::clickKey(62));
        button("toolButton_Text")->click();
        tab->pageForButton(4)->findChild<QTextEdit *>(QStringLiteral("textEdit_keyText"))->setPlainText(
            QStringLiteral("h\u00e9llo"));
        tab->pageForButton(4)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();

        // FN layer: A becomes Z.
        tab->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->click();
        QTRY_VERIFY(page->xmlProfilePath().endsWith("appProfile_FN.xml"));
        QVERIFY(DevicePageFixture::clickKey(4));
        button("toolButton_RemapKey")->click();
        static_cast<DChangeKeyPage *>(tab->pageForButton(2))->setTargetKeyDec(29);

        m_fx.sim->clearLog(node);
        tab->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(page->noticeText(), QStringLiteral("Download config successful"), 60000);
        QVERIFY(!tab->isDownloading());

        const QJsonObject state = m_fx.sim->state(node);
        const QJsonArray t0 = state["keyTables"].toObject()["0"].toArray();
        const QJsonArray t2 = state["keyTables"].toObject()["2"].toArray();
        QCOMPARE(t0.size(), 132);
        QCOMPARE(t2.size(), 132);
        auto at = [](const QJsonArray &t, int keyDec) {
            return QByteArray::fromHex(t[DevicePageFixture::tableIndex(keyDec)].toString().toLatin1());
        };
        QCOMPARE(at(t0, 41), hex("00 05 00 00"));              // Esc -> B
        QCOMPARE(at(t0, 58), hex("13 E0 06 00"));              // F1 -> Ctrl+C
        QCOMPARE(at(t0, 59), hex("12 00 02 00"));              // F2 -> right button
        QCOMPARE(at(t0, 60), hex("07 12 00 00"));              // F3 -> mute
        QCOMPARE(at(t0, 61), hex("00 00 00 00"));              // F4 disabled
        QCOMPARE(at(t0, 62), hex("16 00 00") + char(62));      // F5 -> text, host side
        QCOMPARE(at(t0, 4), hex("00 04 00 00"));               // A plain on the default layer
        QCOMPARE(at(t2, 4), hex("00 1D 00 00"));               // A -> Z on the FN layer
        QCOMPARE(at(t2, 41), hex("00 29 00 00"));              // Esc plain on the FN layer
        // The same bytes went over the wire: key-table reports of both layers.
        QList<QByteArray> sent = m_fx.sim->receivedWithCommand(node, 0x17);
        QVERIFY(!sent.isEmpty());
        bool sawLayer2 = false;
        for (const QByteArray &r : sent)
            sawLayer2 = sawLayer2 || quint8(r[2]) == 2;
        QVERIFY(sawLayer2);

        // The text key pressed on the keyboard: clipboard and Ctrl+V.
        tab->findChild<QPushButton *>(QStringLiteral("pushButton_DefaultLayer"))->click();
        QTRY_VERIFY(page->xmlProfilePath().endsWith("appProfile_Default.xml"));
        m_keys->clear();
        QVERIFY(m_fx.sim->sendKeyEvent(node, 62, true));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("h\u00e9llo"));
        QTRY_VERIFY(m_keys->events().contains(qMakePair(0x56, true)));
        QVERIFY(m_keys->events().contains(qMakePair(0x11, true)) || m_keys->events().contains(qMakePair(0xA2, true)));
    }

    void downloadAgainstFaults_data()
    {
        QTest::addColumn<QJsonObject>("knobs");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("late answers") << QJsonObject{{"replyDelayMs", 150}, {"ackDelayMs", 150}} << true;
        QTest::newRow("lost acknowledgements") << QJsonObject{{"dropAcks", 2}} << true;
        QTest::newRow("unplugged mid-download") << QJsonObject{{"disconnectAfter", 5}} << false;
    }

    void downloadAgainstFaults()
    {
        QFETCH(QJsonObject, knobs);
        QFETCH(bool, succeeds);
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage(DevicePageFixture::opened());
        QVERIFY(page);
        DCustomKeysPage *tab = page->customKeysPage();
        QVERIFY(DevicePageFixture::clickKey(41));
        tab->findChild<CustomButton *>(QStringLiteral("toolButton_RemapKey"))->click();
        static_cast<DChangeKeyPage *>(tab->pageForButton(2))->setTargetKeyDec(5);
        QVERIFY(m_fx.sim->fault(node, knobs));
        tab->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
        QVERIFY(tab->isDownloading());
        // Entering the tab again mid-download keeps the download's flag.
        tab->resetCustomKeysPage(0);
        QVERIFY(tab->isDownloading());
        QTRY_VERIFY_WITH_TIMEOUT(!tab->isDownloading(), 90000);
        if (succeeds) {
            QCOMPARE(page->noticeText(), QStringLiteral("Download config successful"));
            const QJsonArray t0 = m_fx.sim->state(node)["keyTables"].toObject()["0"].toArray();
            QCOMPARE(QByteArray::fromHex(t0[DevicePageFixture::tableIndex(41)].toString().toLatin1()), hex("00 05 00 00"));
        } else {
            QCOMPARE(page->noticeText(), QStringLiteral("Download config failed, Please try again"));
        }
    }

    // A profile holding values the keyboard cannot hold (from an older
    // program, or edited by hand): everything else is written, and the notice
    // names each key that went without its function and says it was not
    // written, instead of asking for another try that would fail the same
    // way. A download that fails outright keeps the plain failure text.
    void valuesTheKeyboardCannotHold_data()
    {
        QTest::addColumn<QJsonObject>("knobs");
        QTest::addColumn<bool>("written");
        QTest::newRow("answers") << QJsonObject() << true;
        QTest::newRow("late answers") << QJsonObject{{"replyDelayMs", 150}, {"ackDelayMs", 150}} << true;
        QTest::newRow("lost acknowledgements") << QJsonObject{{"dropAcks", 2}} << true;
        QTest::newRow("unplugged mid-download") << QJsonObject{{"disconnectAfter", 5}} << false;
    }

    void valuesTheKeyboardCannotHold()
    {
        QFETCH(QJsonObject, knobs);
        QFETCH(bool, written);
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage(DevicePageFixture::opened());
        QVERIFY(page);
        page->show();
        DCustomKeysPage *tab = page->customKeysPage();
        const int profile = page->currentProfileIndex();
        const QByteArray layer0 = (page->deviceFolder() + QStringLiteral("/appProfile_Default.xml")).toLocal8Bit();
        const QByteArray layer2 = (page->deviceFolder() + QStringLiteral("/appProfile_FN.xml")).toLocal8Bit();
        QVERIFY(DKeyFunctionStore::save({41, QStringLiteral("Esc"), profile, layer0}, 0, 1, 0, "601"));  // no such key
        QVERIFY(DKeyFunctionStore::save({59, QStringLiteral("F2"), profile, layer0}, 0, 1, 0, "5"));     // F2 -> B
        QVERIFY(DKeyFunctionStore::save({4, QStringLiteral("A"), profile, layer2}, 19, 1, 3, "70000")); // above 16 bits

        m_fx.sim->clearLog(node);
        QVERIFY(m_fx.sim->fault(node, knobs));
        tab->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!tab->isDownloading(), 90000);
        if (!written) {
            QCOMPARE(page->noticeText(), QStringLiteral("Download config failed, Please try again"));
            return;
        }
        QCOMPARE(page->noticeText(),
                 QStringLiteral("Not written to the keyboard: key Esc, key Fn+A. Everything else was written."));
        const QJsonObject tables = m_fx.sim->state(node)["keyTables"].toObject();
        auto kept = [&](const char *layer, int keyDec) {
            const QJsonArray t = tables[QLatin1String(layer)].toArray();
            return QByteArray::fromHex(t[DevicePageFixture::tableIndex(keyDec)].toString().toLatin1());
        };
        QCOMPARE(kept("0", 41), hex("00 29 00 00")); // Esc as a plain key, nothing cut
        QCOMPARE(kept("0", 59), hex("00 05 00 00")); // the rest as stored
        QCOMPARE(kept("2", 4), hex("00 04 00 00"));
        if (!knobs.isEmpty())
            return;
        // One attempt: another would leave the same keys out.
        int layer0Packets = 0;
        for (const QByteArray &r : m_fx.sim->receivedWithCommand(node, 0x17))
            layer0Packets += quint8(r[2]) == 0 && quint8(r[4]) == 0;
        QCOMPARE(layer0Packets, 1);
    }
};

QTEST_MAIN(TestCustomKeysSim)
#include "tst_customkeys_sim.moc"
