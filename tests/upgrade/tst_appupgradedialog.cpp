// The application-update dialog on the offscreen platform: the form's tree,
// texts and pages, the running indicator, the close button, the skip flow
// (answered "No" and "Yes"), and Update Now without a network (the indicator
// stops and the dialog says why).
#include <QtTest>
#include <QtWidgets>

#include "CbNotice.h"
#include "DDataManager.h"
#include "upgrade/DAppUpdateDownloader.h"
#include "upgrade/DUpdateAppInfromDia.h"
#include "ui_DUpdateAppInfromDia.h"

namespace {

// Looks up a message box button by its visible text. Returns nullptr when no button has that text,
// or when the match is not a QPushButton. The skip test uses it to answer "No" or "Yes" by text
// rather than by standard button role.
QPushButton *buttonWithText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == text)
            return qobject_cast<QPushButton *>(b);
    }
    return nullptr;
}

// The user settings file lives in the directory the data manager reports. The skip flow writes
// SkipAppVersion/Version there, and the tests read that key back.
QString userIni() { return DDataManager::instance()->getUserConfigDirPath() + "/VelkanConfig.ini"; }

} // namespace

class tst_AppUpgradeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void texts();
    void closeButton();
    void skip_data();
    void skip();
    void updateNowOffline();
};

void tst_AppUpgradeDialog::initTestCase()
{
    // The data manager is created first so that its config directory is known before userIni()
    // asks for it.
    DDataManager::instance();
    // Removes a skip recorded by an earlier run, so the offer is not suppressed before any test
    // starts.
    QSettings(userIni(), QSettings::IniFormat).remove("SkipAppVersion");
}

void tst_AppUpgradeDialog::form()
{
    // The dialog is made on the heap under a QPointer because it sets WA_DeleteOnClose. The
    // pointer then reads null once the dialog has deleted itself.
    QPointer<DUpdateAppInfromDia> dia = new DUpdateAppInfromDia("V_2.06.04");
    Ui::DUpdateAppInfromDia *ui = dia->form();
    QCOMPARE(dia->objectName(), QString("DUpdateAppInfromDia"));
    // Size, minimum and maximum are all 600x250, so the dialog cannot be resized.
    QCOMPARE(dia->size(), QSize(600, 250));
    QCOMPARE(dia->minimumSize(), QSize(600, 250));
    QCOMPARE(dia->maximumSize(), QSize(600, 250));
    QVERIFY(dia->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dia->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(dia->testAttribute(Qt::WA_TranslucentBackground));
    // Pages in order; the offer first.
    QCOMPARE(ui->stackedWidget->count(), 4);
    // The stacked pages in index order: the offer at 0, then running, byte progress and finished.
    const QStringList pages{"page_IntoUpdate", "page_DownloadRuning", "page_DownloadFileProgress", "page_DownloadOver"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(ui->stackedWidget->widget(i)->objectName(), pages.at(i));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_IntoUpdate);
    QCOMPARE(ui->frame_Title->minimumHeight(), 45);
    QCOMPARE(ui->frame_Title->maximumHeight(), 45);
    QCOMPARE(ui->pushButton_Close->maximumSize(), QSize(20, 20));
    QCOMPARE(ui->frame_4->maximumHeight(), 50);
    QCOMPARE(ui->pushButton_UpdateNow->minimumSize(), QSize(180, 30));
    QCOMPARE(ui->label_2->maximumSize(), QSize(128, 128));
    QCOMPARE(ui->frame_9->maximumSize(), QSize(30, 25));
    QVERIFY(ui->frame_9->styleSheet().contains(":/images/publicIco/toSel.png"));
    QVERIFY(ui->label_2->styleSheet().contains(":/images/ftpDownloadOK.png"));
    QVERIFY(!ui->progressBar->isTextVisible());
    QCOMPARE(ui->progressBar->value(), 0);
    QCOMPARE(ui->label_ProgressNum->text(), QString("0%"));
    // Pictures the form names exist in the resources.
    QVERIFY(!QPixmap(":/images/publicIco/toSel.png").isNull());
    QVERIFY(!QPixmap(":/images/ftpDownloadOK.png").isNull());
    // The running indicator replaces "Loading..." and turns.
    QVERIFY(dia->indicator()->isValid());
    // The label shows the dialog's own movie in place of its designer text.
    QCOMPARE(ui->label_Loading->movie(), dia->indicator());
    QVERIFY(dia->indicator()->frameCount() > 1);
    QCOMPARE(dia->indicator()->state(), QMovie::Running);
    const QImage frame = dia->indicator()->currentImage();
    QVERIFY(!frame.isNull());
    // The top-left pixel of the current frame must be fully transparent, so the indicator draws no
    // square behind itself on the translucent dialog.
    QCOMPARE(frame.pixelColor(0, 0).alpha(), 0);
    // Deleted by hand because it was never shown or closed, so WA_DeleteOnClose never fired.
    delete dia;
}

void tst_AppUpgradeDialog::texts()
{
    // Kept on the stack and never shown or closed, so the destructor frees it at the end of the
    // scope.
    DUpdateAppInfromDia dia("V_2.06.04");
    Ui::DUpdateAppInfromDia *ui = dia.form();
    QCOMPARE(ui->label_Title->text(), QString("Software upgrade"));
    QCOMPARE(ui->label->text(), QString("Found a new version of APP, Will it be updated?"));
    QCOMPARE(ui->checkBox_SkipCurrentVersion->text(), QString("Skip current version"));
    QCOMPARE(ui->pushButton_UpdateNow->text(), QString("Update Now"));
    QCOMPARE(ui->label_3->text(), QString("Download progress:"));
    QCOMPARE(ui->pushButton_Close->text(), QString());
    QCOMPARE(dia.windowTitle(), QString("DUpdateAppInfromDia"));
    QCOMPARE(dia.newVersion(), QString("V_2.06.04"));
    // The byte progress page's slot.
    emit dia.sigProgressNumUpgrade(42);
    QCOMPARE(ui->progressBar->value(), 42);
    QCOMPARE(ui->label_ProgressNum->text(), QString("42%"));
}

void tst_AppUpgradeDialog::closeButton()
{
    QPointer<DUpdateAppInfromDia> dia = new DUpdateAppInfromDia("V_2.06.04");
    dia->show();
    QSignalSpy closed(dia.data(), &DUpdateAppInfromDia::sigUpdateAppInfromDiaClose);
    // One click must emit the close signal exactly once. Deletion then happens later through the
    // event loop, which is why the next line polls.
    QTest::mouseClick(dia->form()->pushButton_Close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(dia.isNull());
}

void tst_AppUpgradeDialog::skip_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("No") << "No";
    QTest::newRow("Yes") << "Yes";
}

void tst_AppUpgradeDialog::skip()
{
    QFETCH(QString, answer);
    // Each data row starts with no skip stored, so the "No" row cannot see the version written by
    // "Yes".
    QSettings(userIni(), QSettings::IniFormat).remove("SkipAppVersion");
    QPointer<DUpdateAppInfromDia> dia = new DUpdateAppInfromDia("V_2.06.04");
    dia->show();
    QSignalSpy closed(dia.data(), &DUpdateAppInfromDia::sigUpdateAppInfromDiaClose);
    QCheckBox *box = dia->form()->checkBox_SkipCurrentVersion;
    // Clicks at x=8, half way down the box, where the check indicator sits, so the click toggles
    // the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(box->isChecked());
    // The question is polled for rather than expected at once after the click.
    QTRY_VERIFY(dia->openQuestion() && dia->openQuestion()->isVisible());
    QMessageBox *question = dia->openQuestion();
    QCOMPARE(question->windowTitle(), QString("Tip"));
    QCOMPARE(question->text(), QString("Choose to skip the current version, and there will be no update prompts for "
                                       "the current version"));
    QCOMPARE(question->icon(), QMessageBox::Warning);
    QPushButton *button = buttonWithText(question, answer);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // Answering "No" unchecks the box, keeps the dialog open, emits no close signal and writes no
    // skip setting.
    if (answer == "No") {
        QTRY_VERIFY(!box->isChecked());
        QCOMPARE(closed.count(), 0);
        QVERIFY(!dia.isNull());
        QVERIFY(!QSettings(userIni(), QSettings::IniFormat).contains("SkipAppVersion/Version"));
        // Checking it again asks again.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(dia->openQuestion());
        // Answers the repeated question and waits until the dialog no longer holds it.
        buttonWithText(dia->openQuestion(), "No")->click();
        QTRY_VERIFY(!dia->openQuestion());
        delete dia;
        return;
    }
    // Answering "Yes" closes and deletes the dialog, emits the close signal once and stores the
    // offered version as the skipped one.
    QTRY_VERIFY(dia.isNull());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(QSettings(userIni(), QSettings::IniFormat).value("SkipAppVersion/Version").toString(),
             QString("V_2.06.04"));
}

void tst_AppUpgradeDialog::updateNowOffline()
{
    // VELKAN_NET_STATE=offline: the worker ends at once and the user is told.
    QPointer<DUpdateAppInfromDia> dia = new DUpdateAppInfromDia("V_2.06.04");
    dia->show();
    QTest::mouseClick(dia->form()->pushButton_UpdateNow, Qt::LeftButton);
    QCOMPARE(dia->form()->stackedWidget->currentWidget(), dia->form()->page_DownloadFileProgress);
    // The progress page shows the offered version next to the version the data manager holds.
    QCOMPARE(dia->form()->label_NewVer_2->text(), QString("V_2.06.04"));
    QCOMPARE(dia->form()->label_OldVer_2->text(), DDataManager::instance()->getAppVersion());
    QVERIFY(!dia->downloader()->isRunning()); // the 300 ms pause comes first
    // The toast carries the reason first.
    QTRY_COMPARE(dia->toast()->text(), QString("Failed to connect to server"));
    QVERIFY(dia->toast()->isVisible());
    QCOMPARE(dia->form()->stackedWidget->currentWidget(), dia->form()->page_DownloadFileProgress);
    // The indicator stops and the reason stays in its place.
    QCOMPARE(dia->indicator()->state(), QMovie::NotRunning);
    QVERIFY(!dia->form()->label_Loading->movie());
    // The label takes the same text only later, so this waits up to 10 s for it.
    QTRY_COMPARE_WITH_TIMEOUT(dia->form()->label_Loading->text(), QString("Failed to connect to server"), 10000);
    // close() triggers WA_DeleteOnClose, and the QPointer then reads null.
    dia->close();
    QTRY_VERIFY(dia.isNull());
}

QTEST_MAIN(tst_AppUpgradeDialog)
#include "tst_appupgradedialog.moc"
