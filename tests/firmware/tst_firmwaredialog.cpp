// The upgrade row and dialog: report 0x0A on the wire (simulator), repeated
// and refused clicks, texts, progress rules, one upgrade at a time, success and
// failure states, rebuilding the list and closing.
#include "SimKeyboards.h"
#include "MainHidInterFace.h"
#include "upgrade/DUpdateFirmwareDia.h"
#include "upgrade/UpdateFirmwareInfoItem.h"
#include "ui_DUpdateFirmwareDia.h"
#include "ui_UpdateFirmwareInfoItem.h"

#include "CbNotice.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

namespace {

// Builds a device record for the rows. It is zero-initialised and each strncpy copies at most
// size-1 bytes, so every field stays NUL-terminated, and longer text is cut off.
hidStructInfoAll record(const char *path, const char *like, const char *product, const char *device,
                        const char *version, const char *newest, int dongle = 0)
{
    hidStructInfoAll r{};
    std::strncpy(r.hidPath, path, sizeof r.hidPath - 1);
    std::strncpy(r.likeName, like, sizeof r.likeName - 1);
    std::strncpy(r.productName, product, sizeof r.productName - 1);
    std::strncpy(r.deviceName, device, sizeof r.deviceName - 1);
    std::strncpy(r.firmwareVersion, version, sizeof r.firmwareVersion - 1);
    std::strncpy(r.newestFirmwareVersion, newest, sizeof r.newestFirmwareVersion - 1);
    r.isDongle = dongle;
    return r;
}

} // namespace

// Exercises the firmware rows and dialog, some against a simulated keyboard process that records
// the HID reports it receives.
class TstFirmwareDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rowTextsAndProgress();
    void productLine_data();
    void productLine();
    void rowSendsOneReportPerRequest();
    void refusedRequestFailsAtOnce();
    void progressOnlyRises();
    void oneUpgradeAtATime();
    void rebuildListsNewRows();
    void closeEmitsOnceAndDeletes();

private:
    // A row whose Update button reaches the simulated keyboard.
    UpdateFirmwareInfoItem *liveRow(QWidget *parent, const QString &node, int dongle = 0);
    // The simulator lives for the whole test case; m_workers holds every worker liveRow made so
    // cleanupTestCase can close and delete them.
    SimKeyboards m_kb;
    QList<MainHidInterFace *> m_workers;
};

void TstFirmwareDialog::initTestCase()
{
    // --no-pacing is passed to the simulator at start; on failure the simulator's last error
    // becomes the message.
    QVERIFY2(m_kb.start({"--no-pacing"}), qPrintable(m_kb.lastError()));
}

void TstFirmwareDialog::cleanupTestCase()
{
    // Each worker's HID is closed before the worker is deleted, and the simulator is stopped only
    // after all of them.
    for (MainHidInterFace *w : m_workers) {
        w->closeHid();
        delete w;
    }
    m_kb.stop();
}

UpdateFirmwareInfoItem *TstFirmwareDialog::liveRow(QWidget *parent, const QString &node, int dongle)
{
    // The worker is numbered by the current count and kept in the list before openHid, so even one
    // whose open fails is deleted in cleanup.
    auto *worker = new MainHidInterFace(m_workers.size(), QStringLiteral("VK87RGB"));
    m_workers << worker;
    // Returns null when the simulated node cannot be opened; callers check with QVERIFY.
    if (worker->openHid(m_kb.sim->pathOf(node)) != 0)
        return nullptr;
    worker->start();
    auto *row = new UpdateFirmwareInfoItem(parent);
    // The record's path is the simulated node's path, so the row's Update button talks to that
    // keyboard through the started worker.
    row->setDeviceInfo(record(m_kb.sim->pathOf(node).toLatin1().constData(), "VK87RGB", "VK87 RGB", "RGB Keyboard",
                              "V2.1.0", "V2.2.0", dongle),
                       worker, QStringLiteral("SN"));
    return row;
}

void TstFirmwareDialog::rowTextsAndProgress()
{
    // A row with no worker: only texts, labels and pages are checked, and nothing is sent.
    UpdateFirmwareInfoItem row;
    QCOMPARE(row.form()->stackedWidget->currentWidget(), row.form()->page_1);
    QCOMPARE(row.form()->label_ProgressNum->text(), QString("0%"));
    QCOMPARE(row.form()->progressBar->value(), 0);
    QCOMPARE(row.form()->pushButton_Update->text(), QString("Update"));
    row.setDeviceInfo(record("p1", "VK61SRV-RGB", "VK61 Server", "RGB Keyboard", "V1.1.0", "V1.2.0", 1), nullptr, "SN1");
    QCOMPARE(row.productText(), QString("VK61 Server RGB Keyboard"));
    // Shown whole when it fits its column, else shortened with the whole text as a tool tip.
    QLabel *name = row.form()->label_HidLikeName;
    // Whether the name fits depends on the font in use, so either outcome is accepted, but each
    // has its own rule.
    if (name->text() == row.productText()) {
        QVERIFY(name->toolTip().isEmpty());
    } else {
        QVERIFY2(name->text().endsWith(QChar(0x2026)), qPrintable(name->text()));
        QCOMPARE(name->toolTip(), row.productText());
    }
    // Under both outcomes the shown text never exceeds the column width kNameWidth.
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= UpdateFirmwareInfoItem::kNameWidth);
    // Setting short parts after a long one shows the whole text again and clears the earlier tool
    // tip.
    row.setDeviceInfo(record("p1", "VK61SRV-RGB", "X", "Y", "V1.1.0", "V1.2.0", 1), nullptr, "SN1");
    QCOMPARE(name->text(), QString("X Y"));
    QVERIFY(name->toolTip().isEmpty());
    QCOMPARE(row.form()->label_OldVer->text(), QString("V1.1.0"));
    QCOMPARE(row.form()->label_NewVer->text(), QString("V1.2.0"));
    QCOMPARE(row.getHidName(), QString("VK61SRV-RGB"));
    QCOMPARE(row.getHidPath(), QString("p1"));
    QCOMPARE(row.getSN(), QString("SN1"));
    QCOMPARE(row.getHidUsbOrDongle(), 1);
    row.setDeviceInfo(record("p1", "VK61SRV-RGB", "VK61 Server", "", "V1.1.0", "V1.2.0"), nullptr, "SN1");
    // An empty device name still leaves the joining space, and the short text is shown whole.
    QCOMPARE(row.productText(), QString("VK61 Server ")); // ends in the space
    QCOMPARE(name->text(), row.productText());
    // One call sets both the bar and the percent label.
    row.setProgressNum(37);
    QCOMPARE(row.form()->progressBar->value(), 37);
    QCOMPARE(row.form()->label_ProgressNum->text(), QString("37%"));
    // Completion switches the row to the second page with the "Complete" text.
    row.showUpgradeComplete();
    QCOMPARE(row.form()->stackedWidget->currentWidget(), row.form()->page_2);
    QCOMPARE(row.form()->label_SuccessfulTip->text(), QString("Complete"));
}

// Words ending the first part and starting the second, compared whole-word and case-insensitively,
// are written once: "VK90 Pro RGB" + "pro rgb Keyboard" gives "VK90 Pro RGB Keyboard", keeping the
// first part's case. A repeat elsewhere, or a partial word like "RG", stays.
void TstFirmwareDialog::productLine_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("line");
    QTest::newRow("two parts") << "VK61 Server" << "RGB Keyboard" << "VK61 Server RGB Keyboard";
    QTest::newRow("a shared word once") << "VK87 RGB" << "RGB Keyboard" << "VK87 RGB Keyboard";
    QTest::newRow("shared words, any case") << "VK90 Pro RGB" << "pro rgb Keyboard" << "VK90 Pro RGB Keyboard";
    QTest::newRow("second part within the first") << "VK87 RGB Keyboard" << "RGB Keyboard" << "VK87 RGB Keyboard";
    QTest::newRow("a word inside, not at the joint") << "VK75 HE" << "Magnetic HE Keyboard"
                                                     << "VK75 HE Magnetic HE Keyboard";
    QTest::newRow("part of a word is no word") << "VK68 RG" << "RGB Keyboard" << "VK68 RG RGB Keyboard";
    QTest::newRow("empty second part") << "VK61 Server" << "" << "VK61 Server ";
    QTest::newRow("empty first part") << "" << "RGB Keyboard" << " RGB Keyboard";
}

void TstFirmwareDialog::productLine()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, line);
    QCOMPARE(UpdateFirmwareInfoItem::productLine(first, second), line);
}

void TstFirmwareDialog::rowSendsOneReportPerRequest()
{
    const QString cable = m_kb.sim->plug("VK87RGB");
    const QString dongle = m_kb.sim->plug("VK68W-RGB", {{"dongle", true}});
    // The cable keyboard stays for the second request (as one whose first was
    // not followed); the dongle goes into its upgrade mode as it should.
    QVERIFY(m_kb.sim->fault(cable, {{"ignoreIntoFirmware", true}}));
    QWidget host;
    UpdateFirmwareInfoItem *row = liveRow(&host, cable);
    UpdateFirmwareInfoItem *dongleRow = liveRow(&host, dongle, 1);
    QVERIFY(row && dongleRow);
    QSignalSpy started(row, &UpdateFirmwareInfoItem::sigStartUpgradeing);
    QTest::mouseClick(row->form()->pushButton_Update, Qt::LeftButton);
    // The second click, made while the first request is pending, must not start another upgrade.
    QTest::mouseClick(row->form()->pushButton_Update, Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    // Waits until the simulator has recorded the report, since it arrives through the worker
    // thread.
    QTRY_COMPARE(m_kb.sim->receivedWithCommand(cable, 0x0A).size(), 1);
    // The report is bytes 01 0A followed by 62 zero bytes: 124 hex zeros make 62 bytes, so 64
    // bytes in all.
    QCOMPARE(UpdateFirmwareInfoItem::intoFirmwareReport().toHex(),
             QByteArray("010a") + QByteArray(124, '0'));
    // Gives a late duplicate time to arrive, so that a count of one still holds afterwards.
    QTest::qWait(100);
    QList<QByteArray> got = m_kb.sim->receivedWithCommand(cable, 0x0A);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.first(), UpdateFirmwareInfoItem::intoFirmwareReport());
    // After a failure the row takes a new click.
    row->showUpdateButton();
    QTest::mouseClick(row->form()->pushButton_Update, Qt::LeftButton);
    QCOMPARE(started.count(), 2);
    QVERIFY(!row->lastRequestRefused());
    QTRY_COMPARE(m_kb.sim->receivedWithCommand(cable, 0x0A).size(), 2);
    // The dongle keyboard gets the very same bytes (read after it has left too).
    QTest::mouseClick(dongleRow->form()->pushButton_Update, Qt::LeftButton);
    QTRY_COMPARE(m_kb.sim->receivedWithCommand(dongle, 0x0A).size(), 1);
    got = m_kb.sim->receivedWithCommand(dongle, 0x0A);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.first(), UpdateFirmwareInfoItem::intoFirmwareReport());
}

void TstFirmwareDialog::refusedRequestFailsAtOnce()
{
    // The path "gone" names no plugged keyboard, and the click's request is refused.
    DUpdateFirmwareDia dia;
    dia.setUpdateDeviceList({record("gone", "VK61SRV-RGB", "VK61 Server", "RGB Keyboard", "V1.1.0", "V1.2.0")}, {});
    QCOMPARE(dia.rows().size(), 1);
    UpdateFirmwareInfoItem *row = dia.rows().first();
    QSignalSpy start(&dia, &DUpdateFirmwareDia::sigStartHidUpgrade);
    QTest::mouseClick(row->form()->pushButton_Update, Qt::LeftButton);
    QVERIFY(row->lastRequestRefused());
    QCOMPARE(start.count(), 0); // nothing will arrive: no flashing is asked for
    QCOMPARE(dia.toast()->text(), QString("Update failed"));
    // A refused request leaves the row as before the click: not requested, enabled, on the first
    // page.
    QVERIFY(!row->isUpdateRequested());
    QVERIFY(row->form()->pushButton_Update->isEnabled());
    QCOMPARE(row->form()->stackedWidget->currentWidget(), row->form()->page_1);
}

void TstFirmwareDialog::progressOnlyRises()
{
    const QString node = m_kb.sim->plug("VK87RGB");
    DUpdateFirmwareDia dia;
    QSignalSpy shown(&dia, &DUpdateFirmwareDia::sigUpgradeProgress);
    // Before any row started, reports have nowhere to go.
    dia.reportUpgradeProgress(100, 50);
    QCOMPARE(shown.count(), 0);
    UpdateFirmwareInfoItem *row = liveRow(nullptr, node);
    QVERIFY(row);
    // The empty list leaves the dialog with no rows of its own, so the live row added next is the
    // only one.
    dia.setUpdateDeviceList({}, {});
    row->setParent(dia.form()->scrollAreaWidgetContents_2);
    connect(row, SIGNAL(sigStartUpgradeing()), &dia, SLOT(onStartUpgradeing()));
    QTest::mouseClick(row->form()->pushButton_Update, Qt::LeftButton);
    QCOMPARE(dia.busyRow(), row);
    // Percent of 100: 0 and 5 are shown, the repeated 5 and the lower 3 are dropped, and 10 is
    // shown, giving three emissions.
    for (int done : {0, 5, 5, 3, 10})
        dia.reportUpgradeProgress(100, done);
    QList<int> values;
    for (const QList<QVariant> &a : shown)
        values << a.first().toInt();
    QCOMPARE(values, (QList<int>{0, 5, 10}));
    QCOMPARE(row->form()->label_ProgressNum->text(), QString("10%"));
    // A total of 0 or below gives no percent and emits nothing, so the count stays at 3.
    dia.reportUpgradeProgress(0, 5);
    dia.reportUpgradeProgress(-1, 5);
    QCOMPARE(shown.count(), 3);
    // 250 of 1000 is 25%.
    dia.reportUpgradeProgress(1000, 250);
    QCOMPARE(row->form()->label_ProgressNum->text(), QString("25%"));
    // 150 of 100 gives 150%, which the label shows as is.
    dia.reportUpgradeProgress(100, 150);
    QCOMPARE(row->form()->label_ProgressNum->text(), QString("150%"));
    QCOMPARE(row->form()->progressBar->value(), 25); // out of range: the bar keeps its value
}

void TstFirmwareDialog::oneUpgradeAtATime()
{
    const QString a = m_kb.sim->plug("VK87RGB");
    const QString b = m_kb.sim->plug("VK87RGB");
    // Both stay on the bus, so that the second start reaches its keyboard.
    QVERIFY(m_kb.sim->fault(a, {{"ignoreIntoFirmware", true}}));
    QVERIFY(m_kb.sim->fault(b, {{"ignoreIntoFirmware", true}}));
    DUpdateFirmwareDia dia;
    UpdateFirmwareInfoItem *first = liveRow(dia.form()->scrollAreaWidgetContents_2, a);
    UpdateFirmwareInfoItem *second = liveRow(dia.form()->scrollAreaWidgetContents_2, b);
    QVERIFY(first && second);
    // setUpdateDeviceList builds rows from links; here the rows are wired as it wires them.
    for (UpdateFirmwareInfoItem *r : {first, second})
        connect(r, SIGNAL(sigStartUpgradeing()), &dia, SLOT(onStartUpgradeing()));
    QSignalSpy start(&dia, &DUpdateFirmwareDia::sigStartHidUpgrade);
    QTest::mouseClick(second->form()->pushButton_Update, Qt::LeftButton);
    QCOMPARE(start.count(), 1);
    // Argument 2 is the model name that is given as the like-name, and argument 0 is the clicked
    // row's keyboard path, not the first row's.
    QCOMPARE(start.first().at(2).toString(), QString("VK87RGB"));
    QCOMPARE(start.first().at(0).toString(), m_kb.sim->pathOf(b));
    QCOMPARE(dia.busyRow(), second);
    // While it flashes its button is off too.
    QVERIFY(!second->form()->pushButton_Update->isEnabled());
    dia.reportUpgradeProgress(100, 100);
    QCOMPARE(second->form()->label_ProgressNum->text(), QString("100%"));
    // A failure raises the "Update failed" toast and resets the busy row.
    dia.reportUpgradeFailure();
    QCOMPARE(dia.toast()->text(), QString("Update failed"));
    // The failed row: Update again, its bar back at 0 and saying so.
    QCOMPARE(second->form()->stackedWidget->currentWidget(), second->form()->page_1);
    QVERIFY(second->form()->pushButton_Update->isEnabled());
    QCOMPARE(second->form()->progressBar->value(), 0);
    QCOMPARE(second->form()->label_ProgressNum->text(), QString("0%"));
    QVERIFY(second->isShowingFailure());
    QCOMPARE(second->form()->progressBar->toolTip(), QString("Update failed"));
    // Starting again resets the shown progress and the failure.
    dia.reportUpgradeProgress(100, 60);
    QTest::mouseClick(second->form()->pushButton_Update, Qt::LeftButton);
    QVERIFY(!second->lastRequestRefused());
    QVERIFY(!second->isShowingFailure());
    QCOMPARE(start.count(), 2);
    QCOMPARE(dia.lastShownPercent(), -1);
    // Success goes to the busy row, which moves to its completion page.
    dia.reportUpgradeSuccess();
    QCOMPARE(second->form()->stackedWidget->currentWidget(), second->form()->page_2);
    QCOMPARE(dia.toast()->text(), QString("Update successful"));
}

void TstFirmwareDialog::rebuildListsNewRows()
{
    DUpdateFirmwareDia dia;
    dia.setUpdateDeviceList({record("p1", "VK61SRV-RGB", "A", "1", "V1", "V2"), record("p2", "VK61EMB-RGB", "B", "2", "V1", "V2")},
                            {});
    QCOMPARE(dia.rows().size(), 2);
    // QPointer turns null once the old row is deleted, which the rebuild checks below.
    QPointer<UpdateFirmwareInfoItem> old = dia.rows().first();
    // Two rows: starting one disables the other; a refused start fails at
    // once, and only the failed row takes a new start.
    QTest::mouseClick(dia.rows().at(1)->form()->pushButton_Update, Qt::LeftButton);
    QVERIFY(!dia.rows().at(0)->form()->pushButton_Update->isEnabled());
    QVERIFY(dia.rows().at(1)->form()->pushButton_Update->isEnabled());
    // The clicked row's path "p2" names no keyboard, so it fails at once and shows the failure
    // while staying enabled.
    QVERIFY(dia.rows().at(1)->isShowingFailure());
    QVERIFY(!dia.rows().at(0)->isShowingFailure());

    // Three new rows replace the two; the old ones are scheduled for deletion.
    dia.setUpdateDeviceList({record("p3", "VK75HE-RGB", "C", "3", "V1", "V2"), record("p4", "VK61JL-RGB", "D", "4", "V1", "V2"),
                             record("p5", "VK87RGB", "E", "5", "V1", "V2")},
                            {});
    QCOMPARE(dia.rows().size(), 3);
    QVERIFY(old); // deleted later, not at once
    // QTRY runs the event loop, in which the deferred deletion happens.
    QTRY_VERIFY(!old);
    QLayout *l = dia.form()->verticalLayout_17;
    // The rows sit in list order, with the spacer last, keeping them packed at the top.
    QCOMPARE(l->count(), 4); // three rows above the spacer
    QVERIFY(l->itemAt(3)->spacerItem());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(qobject_cast<UpdateFirmwareInfoItem *>(l->itemAt(i)->widget()), dia.rows().at(i));
    QCOMPARE(dia.rows().at(0)->getHidPath(), QString("p3"));
    QCOMPARE(dia.rows().at(2)->getHidPath(), QString("p5"));
}

void TstFirmwareDialog::closeEmitsOnceAndDeletes()
{
    QPointer<DUpdateFirmwareDia> dia = new DUpdateFirmwareDia;
    QCOMPARE(dia->size(), QSize(790, 550));
    QCOMPARE(dia->form()->label_Title->text(), QString("Update Firmware"));
    // The dialog deletes itself once closed, so the QPointer becoming null shows it went.
    QVERIFY(dia->testAttribute(Qt::WA_DeleteOnClose));
    dia->show();
    QSignalSpy closed(dia.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
    QTest::mouseClick(dia->form()->pushButton_Close, Qt::LeftButton);
    // One click gives one close signal, even though the close also deletes the dialog.
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(!dia);

    // Escape and the window manager's close say so too, once: the owner's
    // overlay goes with the dialog, whichever way it went.
    for (int how = 0; how < 2; ++how) {
        QPointer<DUpdateFirmwareDia> other = new DUpdateFirmwareDia;
        other->show();
        // The window must be exposed before the Escape key event can reach it.
        QVERIFY(QTest::qWaitForWindowExposed(other));
        QSignalSpy told(other.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        if (how == 0)
            QTest::keyClick(other.data(), Qt::Key_Escape);
        else
            QVERIFY(other->close());
        QCOMPARE(told.count(), 1);
        QTRY_VERIFY(!other);
    }
}

// A full QApplication main, since the rows and dialog are widgets.
QTEST_MAIN(TstFirmwareDialog)
#include "tst_firmwaredialog.moc"
