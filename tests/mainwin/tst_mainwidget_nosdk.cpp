// The main window when the device SDK does not start (its model table cannot
// be read): the start-up goes on silently without the SDK's files, the chip
// vendor's library or a supported-device list, and the device page is still there.
#include <QtTest>
#include <QtWidgets>

#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "ui_DMainWidget.h"

namespace {
QStringList g_log;
QtMessageHandler g_previous = nullptr;
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_log << text;
    if (g_previous)
        g_previous(type, context, text);
}
} // namespace

class tst_MainWidgetNoSdk : public QObject
{
    Q_OBJECT

private slots:
    void sdkFailureIsSilent()
    {
        QVERIFY(!qEnvironmentVariable("VELKAN_MODEL_TABLE").isEmpty());
        DDataManager *dm = DDataManager::instance();
        g_previous = qInstallMessageHandler(collect);
        const QString dir = dm->getUserConfigDirPath();
        QFile::remove(dir + "/appMacro.xml");
        QFile::remove(dir + "/SeniorKeyConfig.xml");
        DMainWidget::setTrayAvailableOverride([] { return false; });
        {
            DMainWidget w;
            QVERIFY(g_log.contains("2.Init Velkan Sdk"));
            QVERIFY(g_log.contains("3.Init Widgets"));
            QVERIFY(!g_log.contains("-------------------- *** [ Load JL dll Failed ] *** -----------------------"));
            QVERIFY(!QFileInfo::exists(dir + "/appMacro.xml"));
            QVERIFY(!QFileInfo::exists(dir + "/SeniorKeyConfig.xml"));
            QCOMPARE(QByteArray(w.getMacroXmlPath()), QByteArray());
            QCOMPARE(QByteArray(w.getSeniorKeyXmlPath()), QByteArray());
            char path[256] = {'x', 0};
            dm->getXmlMacroPath(path);
            QCOMPARE(QByteArray(path), QByteArray());
            QVERIFY(w.supportedDevices().isEmpty());
            QVERIFY(w.getDevicePage());
            QCOMPARE(w.getDevicePage()->parentWidget(), w.form()->page_Device);
            // Nothing is recognised any more, but a bootloader still is.
            QSignalSpy into(&w, &DMainWidget::sigHidDeviceConnectChanging_Into);
            w.handleDeviceArrival("\\\\?\\hid#vid_3d5c&pid_75a1&mi_01#x");
            w.handleDeviceArrival("\\\\?\\usb#vid_0416&pid_3f00&mi_00#usb-1-1");
            QCOMPARE(into.count(), 0);
            QTRY_COMPARE(w.firmwareUpgradeEntries(), 1);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
        qInstallMessageHandler(g_previous);
    }
};

QTEST_MAIN(tst_MainWidgetNoSdk)
#include "tst_mainwidget_nosdk.moc"
