// The upgrade dialog as the user meets it on a real X server: the pointer
// (xdotool) clicks Update, the keyboard is flashed through the simulator and
// "Update successful" shows; the main window under the window-modal dialog
// takes no clicks; the close button closes it. With three keyboards: names
// that fit or are shortened with a tool tip, progress columns that line up,
// the busy row's button off while it flashes, and a failed row that says so
// with its bar back at 0. Screenshots go to VELKAN_SCREENSHOT_DIR when set.
#include "CbNotice.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "FirmwareTestImages.h"
#include "KbSimFixture.h"
#include "ToolTipOnScreen.h"
#include "X11Desk.h"
#include "ui_DMainWidget.h"
#include "ui_DUpdateFirmwareDia.h"
#include "ui_UpdateFirmwareInfoItem.h"
#include "upgrade/DFirmwareUpgrader.h"
#include "upgrade/DUpdateFirmwareDia.h"
#include "upgrade/UpdateFirmwareInfoItem.h"

#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool xdoClick(QWidget *w)
{
    const QPoint p = w->mapToGlobal(w->rect().center());
    return QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1"}) == 0;
}

// The screen as the X server shows it, or the part of it under a window.
void saveScreen(const QString &name, QWidget *window = nullptr)
{
    const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QRect r = window ? window->frameGeometry() : QRect(0, 0, -1, -1);
    QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(dir + "/" + name);
}

UpdateFirmwareInfoItem *rowOf(DUpdateFirmwareDia *dia, const QString &likeName)
{
    for (UpdateFirmwareInfoItem *r : dia->rows())
        if (r->getHidName() == likeName)
            return r;
    return nullptr;
}

} // namespace

class TstFirmwareDialogX11 : public QObject
{
    Q_OBJECT

private slots:
    void clickUpdateToSuccess();
    void rowsOfThreeKeyboards();
};

void TstFirmwareDialogX11::clickUpdateToSuccess()
{
    KbSimFixture sim;
    QVERIFY2(sim.start({"--no-pacing"}), qPrintable(sim.lastError()));
    QTemporaryDir dir;
    QVERIFY(fwtest::writeFile(dir.filePath("VK61EMB-RGB.bin"), fwtest::binImage(0x80000, "VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1")));
    DFirmwareUpgrader::setEmbeddedImageRoot(dir.path() + "/");
    const QString node = sim.plug("VK61EMB-RGB", {{"firmwareVersion", "V1.0.0"}});
    DMainWidget::setTrayAvailableOverride([] { return false; });
    DMainWidget w;
    w.endProcess = [](int) {};
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY_WITH_TIMEOUT(w.getFirmwareDialog(), 15000);
    DUpdateFirmwareDia *dia = w.getFirmwareDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dia));
    // The window under the dialog takes no clicks.
    QVERIFY(xdoClick(w.form()->pushButton_Setting));
    QTest::qWait(300);
    QVERIFY(w.findChildren<DSettingsDia *>().isEmpty());

    UpdateFirmwareInfoItem *row = dia->rows().first();
    QVERIFY(xdoClick(row->form()->pushButton_Update));
    QTRY_COMPARE(sim.receivedWithCommand(node, 0x0A).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(dia->toast()->text(), QString("Update successful"), 20000);
    QCOMPARE(row->form()->stackedWidget->currentWidget(), row->form()->page_2);
    QVERIFY(xdoClick(dia->form()->pushButton_Close));
    QTRY_VERIFY(!w.getFirmwareDialog());
    QVERIFY(!w.getFirmwareOverlay()->isVisible());
    DFirmwareUpgrader::setEmbeddedImageRoot(QString());
}

void TstFirmwareDialogX11::rowsOfThreeKeyboards()
{
    X11Desk desk;
    QVERIFY2(desk.start(), qPrintable(desk.lastError()));
    KbSimFixture sim;
    QVERIFY2(sim.start({"--no-pacing"}), qPrintable(sim.lastError()));
    QTemporaryDir dir;
    QVERIFY(fwtest::writeFile(dir.filePath("VK61EMB-RGB.bin"), fwtest::binImage(0x80000, "VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1")));
    QVERIFY(fwtest::writeFile(dir.filePath("VK87RGB.ufw"), fwtest::ufwImage("VK87RGB", "V2.2")));
    QVERIFY(fwtest::writeFile(dir.filePath("VK68W-RGB_Dongle.ufw"), fwtest::ufwImage("VK68W-RGB", "V1.5")));
    DFirmwareUpgrader::setEmbeddedImageRoot(dir.path() + "/");
    const QString emb = sim.plug("VK61EMB-RGB", {{"firmwareVersion", "V1.0.0"}});
    QVERIFY(!sim.plug("VK87RGB", {{"firmwareVersion", "V2.1.0"}}).isEmpty());
    QVERIFY(!sim.plug("VK68W-RGB", {{"dongle", true}, {"firmwareVersion", "V1.4.2"}}).isEmpty());
    // Every attempt at VK61EMB-RGB is refused at its end: four attempts, then "Update failed".
    QVERIFY(sim.fault(emb, {{"failEnd", 4}}));
    DMainWidget::setTrayAvailableOverride([] { return false; });
    DMainWidget w;
    w.endProcess = [](int) {};
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY_WITH_TIMEOUT(w.getFirmwareDialog(), 20000);
    DUpdateFirmwareDia *dia = w.getFirmwareDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dia));
    QCOMPARE(dia->rows().size(), 3);
    UpdateFirmwareInfoItem *embRow = rowOf(dia, "VK61EMB-RGB");
    UpdateFirmwareInfoItem *rgbRow = rowOf(dia, "VK87RGB");
    UpdateFirmwareInfoItem *wirelessRow = rowOf(dia, "VK68W-RGB");
    QVERIFY(embRow && rgbRow && wirelessRow);
    QTest::qWait(200); // painted
    saveScreen("firmware-rows.png");
    saveScreen("firmware-rows-dialog.png", dia);

    // A word the two name parts share is shown once.
    QCOMPARE(rgbRow->productText(), QString("VK87 RGB Keyboard"));
    QCOMPARE(wirelessRow->productText(), QString("VK68 Wireless 2.4G RGB Keyboard"));
    const int progressX = embRow->form()->progressBar->mapTo(dia, QPoint(0, 0)).x();
    for (UpdateFirmwareInfoItem *row : dia->rows()) {
        const QString who = row->getHidName();
        QLabel *name = row->form()->label_HidLikeName;
        // The name fits its column, or is shortened and whole in the tool tip.
        const int drawn = name->fontMetrics().horizontalAdvance(name->text());
        QVERIFY2(drawn <= name->contentsRect().width(), qPrintable(who + ": " + name->text()));
        if (name->text() != row->productText()) {
            QVERIFY2(name->text().endsWith(QChar(0x2026)), qPrintable(name->text()));
            QCOMPARE(name->toolTip(), row->productText());
        } else {
            QVERIFY(name->toolTip().isEmpty());
        }
        // Nothing runs into "Update progress:", and every row's bar starts and ends where the others do.
        const int nameRight = name->mapTo(dia, QPoint(name->width(), 0)).x();
        QVERIFY2(nameRight <= row->form()->label_3->mapTo(dia, QPoint(0, 0)).x(), qPrintable(who));
        QCOMPARE(row->form()->progressBar->mapTo(dia, QPoint(0, 0)).x(), progressX);
        QCOMPARE(row->form()->progressBar->width(), embRow->form()->progressBar->width());
        // The whole row is in the dialog: its button is not cut at the right.
        QPushButton *button = row->form()->pushButton_Update;
        const QWidget *view = dia->form()->scrollArea_2->viewport();
        QVERIFY2(button->mapTo(view, QPoint(button->width(), 0)).x() <= view->width() - 4, qPrintable(who));
    }

    // A shortened name reads whole in its tool tip, on the screen.
    int elided = 0;
    for (UpdateFirmwareInfoItem *row : dia->rows()) {
        QLabel *name = row->form()->label_HidLikeName;
        if (name->toolTip().isEmpty())
            continue;
        ++elided;
        ShownToolTip tip;
        QString why;
        QVERIFY2(ToolTipOnScreen::hover(desk, name, &tip, &why), qPrintable(why));
        saveScreen("firmware-name-tooltip.png", dia);
        QCOMPARE(tip.text, row->productText());
        QVERIFY2(tip.problem(ToolTipOnScreen::themeBackground()).isEmpty(), qPrintable(tip.problem(ToolTipOnScreen::themeBackground())));
    }
    QVERIFY2(elided > 0, "a name is shortened in this dialog");

    // While VK61EMB-RGB flashes its button is off too: a click does nothing.
    QPushButton *update = embRow->form()->pushButton_Update;
    QVERIFY(desk.click(update->mapToGlobal(update->rect().center())));
    QTRY_COMPARE(sim.receivedWithCommand(emb, 0x0A).size(), 1);
    QVERIFY(!update->isEnabled());
    for (UpdateFirmwareInfoItem *row : dia->rows())
        QVERIFY2(!row->form()->pushButton_Update->isEnabled(), qPrintable(row->getHidName()));
    QTest::qWait(200); // painted
    saveScreen("firmware-row-busy.png", dia);
    QVERIFY(desk.click(update->mapToGlobal(update->rect().center())));

    QTRY_COMPARE_WITH_TIMEOUT(dia->toast()->text(), QString("Update failed"), 30000);
    QCOMPARE(w.firmwareUpgrader()->attempts(), 4);
    QCOMPARE(sim.receivedWithCommand(emb, 0x0A).size(), 1);
    // The failed row: its button again, its bar back at 0 saying it failed.
    QCOMPARE(embRow->form()->stackedWidget->currentWidget(), embRow->form()->page_1);
    QVERIFY(update->isEnabled());
    QCOMPARE(embRow->form()->progressBar->value(), 0);
    QCOMPARE(embRow->form()->label_ProgressNum->text(), QString("0%"));
    QVERIFY(embRow->isShowingFailure());
    const QString said = embRow->form()->progressBar->text();
    QVERIFY2(said == "Update failed" || (said.endsWith(QChar(0x2026)) && QString("Update failed").startsWith(said.chopped(1))),
             qPrintable(said));
    QCOMPARE(embRow->form()->progressBar->toolTip(), QString("Update failed"));
    {
        ShownToolTip tip;
        QString why;
        QVERIFY2(ToolTipOnScreen::hover(desk, embRow->form()->progressBar, &tip, &why), qPrintable(why));
        saveScreen("firmware-failed-tooltip.png", dia);
        QCOMPARE(tip.text, QString("Update failed"));
        QVERIFY2(tip.problem(ToolTipOnScreen::themeBackground()).isEmpty(), qPrintable(tip.problem(ToolTipOnScreen::themeBackground())));
    }
    QVERIFY(!rgbRow->form()->pushButton_Update->isEnabled()); // only the failed one may start again
    QTest::qWait(200);
    saveScreen("firmware-row-failed.png", dia);
    QVERIFY(desk.click(dia->form()->pushButton_Close->mapToGlobal(dia->form()->pushButton_Close->rect().center())));
    QTRY_VERIFY(!w.getFirmwareDialog());
    w.firmwareUpgrader()->waitIdle();
    DFirmwareUpgrader::setEmbeddedImageRoot(QString());
}

QTEST_MAIN(TstFirmwareDialogX11)
#include "tst_firmwaredialog_x11.moc"
