// The upgrade dialog as the user meets it on a real X server: the pointer
// (xdotool) clicks Update, the keyboard is flashed through the simulator and
// "Update successful" shows; the main window under the window-modal dialog
// takes no clicks; the close button closes it.
#include "CbNotice.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "FirmwareTestImages.h"
#include "KbSimFixture.h"
#include "ui_DMainWidget.h"
#include "ui_DUpdateFirmwareDia.h"
#include "ui_UpdateFirmwareInfoItem.h"
#include "upgrade/DFirmwareUpgrader.h"
#include "upgrade/DUpdateFirmwareDia.h"
#include "upgrade/UpdateFirmwareInfoItem.h"

#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool xdoClick(QWidget *w)
{
    const QPoint p = w->mapToGlobal(w->rect().center());
    return QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1"}) == 0;
}

} // namespace

class TstFirmwareDialogX11 : public QObject
{
    Q_OBJECT

private slots:
    void clickUpdateToSuccess();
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

QTEST_MAIN(TstFirmwareDialogX11)
#include "tst_firmwaredialog_x11.moc"
