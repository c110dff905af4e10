// The application update as the user meets it in the main window on an X
// server with a window manager, the pointer driven by xdotool: Update Now in
// the offered dialog when the download fails (the indicator stops and the
// dialog keeps saying why), and Settings -> Software upgrade after a start-up
// check that never reached the server (the failure is said, not "No new
// software version found"). Screenshots are written when
// VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "CbNotice.h"
#include "DDataManager.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "FtpServerFixture.h"
#include "UpdateTreeHelpers.h"
#include "X11Desk.h"
#include "trust/AppRelease.h"
#include "ui_DMainWidget.h"
#include "ui_DUpdateAppInfromDia.h"
#include "upgrade/DAppUpdateCheck.h"
#include "upgrade/DUpdateAppInfromDia.h"

#include <memory>

using namespace updatetest;

namespace {

const char kOffered[] = "V_2.06.04";

QPoint centreOf(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

} // namespace

class tst_AppUpgradeX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void failedDownloadStopsTheIndicator();
    void manualCheckAfterFailedStartupCheck();

private:
    void saveScreen(const QString &name);
    // The main window shown and active, its start-up check over.
    bool startWindow();

    X11Desk m_desk;
    FtpServerFixture m_server;
    QTemporaryDir m_keys;
    std::unique_ptr<DMainWidget> m_window;
};

void tst_AppUpgradeX11::saveScreen(const QString &name)
{
    const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name));
}

void tst_AppUpgradeX11::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server");
    QVERIFY2(m_desk.start(), qPrintable(m_desk.lastError()));
    QVERIFY(m_server.start());
    // The account is the user's setting: in place before the data manager reads it.
    writeUpdateAccount(m_server.address(), m_server.user(), m_server.password());
    DDataManager *dm = DDataManager::instance();
    QVERIFY(dm->isSupportAppOnLineUpgrade());
    dm->getConType();
    QVERIFY(dm->isInternetConnected());
    dm->setAppVersion("V_2.06.03");
    QString error;
    QVERIFY(SignedDigestList::generateKeyPair(m_keys.filePath("release.pem"), m_keys.filePath("release.pub"), &error));
    SignedDigestList::setPublicKeyPathOverride(m_keys.filePath("release.pub"));
    DUpdateAppInfromDia::setQuitHook([] {});
    DMainWidget::setTrayAvailableOverride([] { return false; });
}

void tst_AppUpgradeX11::cleanup()
{
    m_window.reset();
    QTest::qWait(50);
}

bool tst_AppUpgradeX11::startWindow()
{
    m_window = std::make_unique<DMainWidget>();
    m_window->endProcess = [](int) {};
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()) || !m_desk.activate(m_window->winId()) ||
        !QTest::qWaitForWindowActive(m_window.get()))
        return false;
    // The check starts after the first device listing and answers queued.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        DAppUpdateCheck *check = m_window->appUpdateCheck();
        if (m_window->getUpdateDialog() || (check && !check->isRunning()))
            return true;
        QTest::qWait(50);
    }
    return false;
}

void tst_AppUpgradeX11::failedDownloadStopsTheIndicator()
{
    // A newer version is offered, but one of its files does not match the signed list.
    const QString code = DDataManager::instance()->getAppIndexAndId();
    const QString v = m_server.root() + "/VelkanUIV2/" + code + "/AppDataUpdate_" + kOffered;
    QVERIFY(writeFile(v + "/velkan", "new executable", 0755));
    for (const QString &sub : AppRelease::subfolders())
        QVERIFY(writeFile(v + "/" + sub + "/file.txt", sub.toUtf8()));
    QString output;
    QVERIFY2(releaseWithTool(v, kOffered, m_keys.filePath("release.pem"), &output), qPrintable(output));
    QVERIFY(writeFile(v + "/translation/file.txt", "tampered"));
    QVERIFY(writeFile(m_server.root() + "/VelkanUIV2/" + code + "/VersionInfo.ini",
                      "[" + code.toUtf8() + "]\nVersion=" + kOffered + "\n"));

    QVERIFY(startWindow());
    QTRY_VERIFY_WITH_TIMEOUT(m_window->getUpdateDialog(), 30000);
    QPointer<DUpdateAppInfromDia> dia = m_window->getUpdateDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dia));
    Ui::DUpdateAppInfromDia *ui = dia->form();
    QVERIFY(m_desk.click(centreOf(ui->pushButton_UpdateNow)));
    QTRY_COMPARE(ui->stackedWidget->currentWidget(), ui->page_DownloadFileProgress);
    QCOMPARE(dia->indicator()->state(), QMovie::Running);
    QTRY_COMPARE_WITH_TIMEOUT(dia->toast()->text(), QString("Failed to download the new version of the app"), 60000);
    QTest::qWait(300);
    saveScreen("appupgrade-download-failed.png");
    // While the toast says it, nothing lies under it.
    if (dia->toast()->isVisible())
        QVERIFY(ui->label_Loading->text().isEmpty());
    // Once the toast has gone the dialog still says what happened, and nothing turns.
    QTRY_VERIFY_WITH_TIMEOUT(!dia->toast()->isVisible(), 15000);
    QTest::qWait(300);
    saveScreen("appupgrade-download-failed-later.png");
    QCOMPARE(dia->indicator()->state(), QMovie::NotRunning);
    QVERIFY(!ui->label_Loading->movie());
    QCOMPARE(ui->label_Loading->text(), QString("Failed to download the new version of the app"));
    QVERIFY(ui->label_Loading->isVisible());
    // The close button still closes it.
    QVERIFY(m_desk.click(centreOf(ui->pushButton_Close)));
    QTRY_VERIFY(dia.isNull());
}

void tst_AppUpgradeX11::manualCheckAfterFailedStartupCheck()
{
    // The server is gone: the start-up check cannot connect.
    m_server.stop();
    QVERIFY(startWindow());
    QVERIFY(!m_window->getUpdateDialog());
    QCOMPARE(m_window->getServerAppVersion(), QString());

    // Settings gear, then "Software upgrade", with the pointer.
    QVERIFY(m_desk.click(centreOf(m_window->form()->pushButton_Setting)));
    QPointer<DSettingsDia> settings;
    QTRY_VERIFY((settings = m_window->findChild<DSettingsDia *>()) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    auto *upgrade = settings->findChild<QPushButton *>("pushButton_SoftwareUpgrade");
    QVERIFY(upgrade);
    QTRY_VERIFY(upgrade->isVisible());
    QVERIFY(m_desk.click(centreOf(upgrade)));
    QTRY_VERIFY(settings->notice()->isVisible() && !settings->notice()->text().isEmpty());
    QTest::qWait(300);
    saveScreen("appupgrade-manual-check-unreached.png");
    QCOMPARE(settings->notice()->text(), QString("Network abnormality, please check"));
    QVERIFY(!m_window->getUpdateDialog());
    m_desk.key("Escape");
    QTRY_VERIFY(!settings || !settings->isVisible());
}

QTEST_MAIN(tst_AppUpgradeX11)
#include "tst_appupgrade_x11.moc"
