// The SnapTap editor through the main window against a simulated VK75HE-RGB: the
// status query and switch as the keyboard receives them, pairs made in the
// page written by "Save to device", and a save whose acknowledgements never
// come.
#include <QtTest>
#include <QtWidgets>

#include "CbNotice.h"
#include "DAllKeysItemKey.h"
#include "DAllKeysShowPage.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DevicePageFixture.h"
#include "LogLines.h"
#include "seniorKeys/DSnapTapEventListItem.h"
#include "seniorKeys/DSnapTapPage.h"
#include "ui_DSnapTapEventListItem.h"
#include "ui_DSnapTapPage.h"

#include <cstring>
#include <memory>

namespace {

QByteArray report(const char *hexBytes)
{
    QByteArray r = QByteArray::fromHex(QByteArray(hexBytes).replace(' ', ""));
    r.append(QByteArray(64 - r.size(), '\0'));
    return r;
}

const QString kSaved = QStringLiteral("Successfully saved QMRX configuration");
const QString kSaveFailed = QStringLiteral("Failed to save QMRX configuration, please try again");

} // namespace

class tst_SnapTapE2e : public QObject
{
    Q_OBJECT

private:
    DevicePageFixture m_fx;
    QString m_node;

    QPointer<DSnapTapPage> open()
    {
        emit m_fx.window->getDevicePage()->sigShowSnapTapPage();
        QPointer<DSnapTapPage> page = m_fx.window->getSnapTapPage();
        if (!page || !QTest::qWaitFor([&] { return page && page->keyPicker(); }, 10000))
            return nullptr;
        return page;
    }
    static void pick(DSnapTapPage *page, int code)
    {
        for (int g = 0; g < 3; ++g)
            for (DAllKeysItemKey *b : page->keyPicker()->groupButtons(g))
                if (b->keyDec() == code) {
                    b->click();
                    return;
                }
        QFAIL(qPrintable(QString("the picker has no key %1").arg(code)));
    }
    static void chooseMode(DSnapTapEventListItem *row, int mode)
    {
        row->form()->comboBox_ModeSel->setCurrentIndex(mode);
        emit row->form()->comboBox_ModeSel->activated(mode);
    }
    void close(QPointer<DSnapTapPage> &page)
    {
        page->form()->pushButton_Close->click();
        QTRY_VERIFY(page.isNull());
    }

private slots:
    void initTestCase()
    {
        DDataManager::instance();
        LogLines::install();
        m_node = m_fx.startWithWindow({"--no-pacing", "--plug", "VK75HE-RGB"});
        QVERIFY2(!m_node.isEmpty(), qPrintable(m_fx.lastError()));
        QVERIFY(DDataManager::instance()->isSnapTapSupport());
    }

    void cleanupTestCase() { m_fx.closeWindow(); }

    void openingQueriesAndSwitchSends()
    {
        QVERIFY(m_fx.sim->clearLog(m_node));
        QSignalSpy answer(DDataManager::instance(), &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo);
        QPointer<DSnapTapPage> page = open();
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, 10000);
        QCOMPARE(m_fx.sim->receivedWithCommand(m_node, 0x90), QList<QByteArray>{report("01 90 02 00 00 01 00")});
        QVERIFY(!page->isSnapTapOn()); // the keyboard starts with SnapTap off

        QPushButton *sw = page->form()->pushButton_SnapTapStatus;
        sw->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.sim->state(m_node)["snapTapStatus"].toInt(), 1, 10000);
        QVERIFY(page->isSnapTapOn());
        QCOMPARE(page->notice()->text(), QString("Open QMRX function"));
        sw->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.sim->state(m_node)["snapTapStatus"].toInt(), 0, 10000);
        QCOMPARE(page->notice()->text(), QString("Close QMRX function"));
        QCOMPARE(m_fx.sim->receivedWithCommand(m_node, 0x90, 3),
                 (QList<QByteArray>{report("01 90 03 00 00 01 01"), report("01 90 03 00 00 01 00")}));
        sw->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.sim->state(m_node)["snapTapStatus"].toInt(), 1, 10000);
        close(page);

        // Opened again: the switch shows what the keyboard says.
        answer.clear();
        page = open();
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, 10000);
        QVERIFY(page->isSnapTapOn());
        QVERIFY(page->form()->pushButton_SnapTapStatus->styleSheet().contains("snapTapOpen.png"));
        close(page);
    }

    void pairsMadeInThePageAreSaved()
    {
        QPointer<DSnapTapPage> page = open();
        QVERIFY(page);
        Ui::DSnapTapPage *ui = page->form();
        QVERIFY(page->rows().isEmpty());
        // A + D, Model3.
        ui->pushButton_NewCreate->click();
        QCOMPARE(page->rows().size(), 1);
        pick(page, 4);
        ui->toolButton_Key02->click();
        pick(page, 7);
        chooseMode(page->rows().at(0), 3);
        // W + S, Model0.
        ui->pushButton_NewCreate->click();
        QCOMPARE(page->rows().size(), 2);
        QTest::mouseClick(page->rows().at(1)->form()->label_Name, Qt::LeftButton);
        pick(page, 26);
        ui->toolButton_Key02->click();
        pick(page, 22);
        chooseMode(page->rows().at(1), 0);

        QVERIFY(m_fx.sim->clearLog(m_node));
        LogLines::clear();
        ui->pushButton_SaveToDevice->click();
        QVERIFY(page->isSaving());
        QTRY_COMPARE_WITH_TIMEOUT(page->notice()->text(), kSaved, 60000);
        QVERIFY(!page->isSaving());
        QVERIFY(!page->loadingIndicator()->isVisible());

        // One save, one download. The download writes the table once per
        // attempt and makes a second attempt only when the first failed (on a
        // loaded machine an acknowledgement can come later than it waits);
        // the first may have stopped after the table's first report.
        const QString log = LogLines::text();
        QCOMPARE(log.count("[Download start]"), 1);
        const bool firstFailed = log.contains("not acknowledged") || log.contains("macro acknowledgement");
        const QList<QByteArray> table = m_fx.sim->receivedWithCommand(m_node, 0x90, 0);
        QVERIFY2(table.size() == 2 || (table.size() > 2 && table.size() <= 4 && firstFailed),
                 qPrintable(QString("%1 table reports; log:\n%2").arg(table.size()).arg(log)));
        QCOMPARE(quint8(table.at(table.size() - 2)[4]), quint8(0));
        QCOMPARE(quint8(table.last()[4]), quint8(1));
        for (const QByteArray &r : table) {
            if (r[4] == 0) {
                QCOMPARE(r.mid(6, 8), QByteArray::fromHex("0103040701001A16"));
                QCOMPARE(r.mid(14, 32), QByteArray(32, '\0'));
            } else {
                QCOMPARE(r.mid(6, 40), QByteArray(40, '\0'));
            }
        }
        const QJsonArray pairs = m_fx.sim->state(m_node)["snapTapPairs"].toArray();
        QCOMPARE(pairs.size(), 20);
        QCOMPARE(pairs.at(0).toString(), QString("01030407"));
        QCOMPARE(pairs.at(1).toString(), QString("01001a16"));
        for (int i = 2; i < 20; ++i)
            QCOMPARE(pairs.at(i).toString(), QString("00000000"));
        close(page);

        // The pairs survive reopening; the keyboard now reports A and D.
        page = open();
        QVERIFY(page);
        QCOMPARE(page->rows().size(), 2);
        QCOMPARE(page->rows().at(0)->form()->label_Key01->text(), QString("A"));
        QCOMPARE(page->rows().at(0)->form()->label_Key02->text(), QString("D"));
        QCOMPARE(page->rows().at(0)->form()->comboBox_ModeSel->currentText(), QString("Model3"));
        QCOMPARE(page->rows().at(1)->form()->label_Key01->text(), QString("W"));
        QCOMPARE(page->rows().at(1)->form()->label_Key02->text(), QString("S"));
        QTRY_COMPARE_WITH_TIMEOUT(page->form()->lineEdit_Key01->text(), QString("A"), 10000);
        QCOMPARE(page->form()->lineEdit_Key02->text(), QString("D"));
        close(page);
    }

    void saveWithoutAcknowledgementsFails()
    {
        QPointer<DSnapTapPage> page = open();
        QVERIFY(page);
        QVERIFY(m_fx.sim->fault(m_node, QJsonObject{{"noAck", true}}));
        page->form()->pushButton_SaveToDevice->click();
        QVERIFY(page->loadingIndicator()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(page->notice()->text(), kSaveFailed, 60000);
        QVERIFY(!page->isSaving());
        QVERIFY(!page->loadingIndicator()->isVisible());
        QVERIFY(m_fx.sim->fault(m_node, QJsonObject{{"noAck", false}}));
        // The user can try again, and this time it goes in.
        page->form()->pushButton_SaveToDevice->click();
        QTRY_COMPARE_WITH_TIMEOUT(page->notice()->text(), kSaved, 60000);
        close(page);
    }

    // A SnapTap file edited by hand: a pair whose values the keyboard cannot
    // hold, and 21 pairs where the keyboard has room for 20. Nothing cut is
    // sent (the bad pair goes as an empty entry, the 21st not at all), the
    // good pairs go as stored, and the user hears which pairs were not
    // written (trying again would not write them either).
    void pairsTheKeyboardCannotHold()
    {
        char path[256] = {};
        DDataManager::instance()->getXmlSnapTapPath(path);
        QVERIFY(path[0]);
        QFile::remove(QString::fromLocal8Bit(path));
        QVERIFY(CVelkanXML_SnapTap_CreateXMLFile(path));
        auto pair = [](int id, int mode, int key1, int key2) {
            snapTapInfo s;
            std::memset(&s, 0, sizeof s);
            s.id = id;
            s.inUse = 1;
            s.mode = mode;
            s.key1Code = key1;
            s.key2Code = key2;
            return s;
        };
        QVERIFY(CVelkanXML_SnapTap_CreateNode(path, pair(1, 3, 4, 7)));
        QVERIFY(CVelkanXML_SnapTap_CreateNode(path, pair(2, 99, 99999, 22)));
        for (int id = 3; id <= 21; ++id)
            QVERIFY(CVelkanXML_SnapTap_CreateNode(path, pair(id, id % 4, 3 + id, 40 + id)));

        QPointer<DSnapTapPage> page = open();
        QVERIFY(page);
        // The keyboard's answers go through the window's event loop: on a
        // machine loaded enough to miss them twice, the save fails plainly
        // and the user tries again, as the notice asks.
        for (int tries = 0; tries < 3; ++tries) {
            QVERIFY(m_fx.sim->clearLog(m_node));
            page->form()->pushButton_SaveToDevice->click();
            QTRY_VERIFY_WITH_TIMEOUT(!page->isSaving(), 60000);
            if (page->notice()->text() != kSaveFailed)
                break;
        }
        QCOMPARE(page->notice()->text(),
                 QString("Not written to the keyboard: Snap Tap pair 2, Snap Tap pair 21. Everything else was written."));

        // Two table reports per attempt (a loaded machine may need the second
        // attempt); every one of them as below.
        const QList<QByteArray> table = m_fx.sim->receivedWithCommand(m_node, 0x90, 0);
        QVERIFY2(!table.isEmpty() && table.size() % 2 == 0, qPrintable(QString::number(table.size())));
        QByteArray expected = QByteArray::fromHex("01030407") + QByteArray(4, '\0');
        for (int id = 3; id <= 20; ++id)
            expected += QByteArray::fromHex("01") + char(id % 4) + char(3 + id) + char(40 + id);
        for (int i = 0; i < table.size(); i += 2)
            QCOMPARE((table.at(i).mid(6, 40) + table.at(i + 1).mid(6, 40)).toHex(' '), expected.toHex(' '));
        const QJsonArray pairs = m_fx.sim->state(m_node)["snapTapPairs"].toArray();
        QCOMPARE(pairs.size(), 20);
        QCOMPARE(pairs.at(1).toString(), QString("00000000"));
        // The rest of the profile went in all the same.
        QVERIFY(!m_fx.sim->receivedWithCommand(m_node, 0x17).isEmpty());
        close(page);

        // With the pairs put right, the same save succeeds.
        QVERIFY(CVelkanXML_SnapTap_DeleteNode(path, 2));
        QVERIFY(CVelkanXML_SnapTap_DeleteNode(path, 21));
        page = open();
        QVERIFY(page);
        page->form()->pushButton_SaveToDevice->click();
        QTRY_COMPARE_WITH_TIMEOUT(page->notice()->text(), kSaved, 60000);
        close(page);
    }

    void lateStatusAnswer()
    {
        QCOMPARE(m_fx.sim->state(m_node)["snapTapStatus"].toInt(), 1);
        QVERIFY(m_fx.sim->fault(m_node, QJsonObject{{"replyDelayMs", 1500}}));
        QSignalSpy answer(DDataManager::instance(), &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo);
        QPointer<DSnapTapPage> page = open();
        QVERIFY(page);
        // Until the keyboard answers the switch shows the form's picture and reads "off".
        QVERIFY(!page->isSnapTapOn());
        QCOMPARE(page->form()->lineEdit_Key01->text(), QString("FN"));
        QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, 10000);
        QVERIFY(page->isSnapTapOn());
        QCOMPARE(page->form()->lineEdit_Key01->text(), QString("A"));
        QVERIFY(m_fx.sim->fault(m_node, QJsonObject{{"replyDelayMs", 0}}));
        close(page);
    }

    void unplugDuringTheDownloadClosesTheEditor()
    {
        QPointer<DSnapTapPage> page = open();
        QVERIFY(page);
        QVERIFY(m_fx.sim->clearLog(m_node));
        QVERIFY(m_fx.sim->fault(m_node, QJsonObject{{"disconnectAfter", 30}}));
        page->form()->pushButton_SaveToDevice->click();
        // The keyboard goes away mid-download: the main window closes the editor.
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), 30000);
        QVERIFY(!m_fx.window->getSnapTapPage());
        QVERIFY(!m_fx.window->getDimmingWidget());
        // A late result finds no editor.
        QTest::qWait(500);
    }

    void unplugInThePause()
    {
        QSignalSpy opened(m_fx.window->getDevicePage(), &DDevicePage::sigDeviceOpened);
        m_node = m_fx.sim->plug("VK75HE-RGB");
        QVERIFY(!m_node.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(opened.count() > 0 && opened.last().at(0).toBool(), 60000);
        QPointer<DSnapTapPage> page = open();
        QVERIFY(page);
        QSignalSpy result(m_fx.window->getDevicePage(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_QMRX);
        page->form()->pushButton_SaveToDevice->click();
        QVERIFY(m_fx.sim->unplug(m_node));
        // Whether the request left before the unplug was seen or not, the editor
        // closes with the keyboard, and a download that started ends as a failure.
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), 30000);
        QTest::qWait(1500);
        for (const QList<QVariant> &r : result)
            QCOMPARE(r.at(0).toInt(), 0);
    }
};

QTEST_MAIN(tst_SnapTapE2e)
#include "tst_snaptap_e2e.moc"
