// The firmware dialog at start, as a user meets it: VK61SRV behind its dongle
// and VK61EMB on the cable, a newer signed image for the dongle on the update
// server and a newer embedded image: the window's automatic check dims the
// window and the dialog follows, every time. Started many times over, since
// a race shows on some starts only.
#include "CbNotice.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "FirmwareTestImages.h"
#include "FtpServerFixture.h"
#include "KbSimFixture.h"
#include "net/InternetState.h"
#include "trust/SignedDigestList.h"
#include "ui_DUpdateFirmwareDia.h"
#include "upgrade/DFirmwareUpgrader.h"
#include "upgrade/DUpdateFirmwareDia.h"
#include "upgrade/UpdateFirmwareInfoItem.h"

#include <QCryptographicHash>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TstFirmwareStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogFollowsTheDimmingEveryStart();

private:
    FtpServerFixture m_ftp;
    QTemporaryDir m_dir;
};

void TstFirmwareStart::initTestCase()
{
    QVERIFY(m_ftp.start());
    // The account is the user's setting: in place before the data manager reads it.
    const QString ini =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig/VelkanConfig.ini";
    QDir().mkpath(QFileInfo(ini).absolutePath());
    {
        QSettings user(ini, QSettings::IniFormat);
        user.setValue("UpdateServer/ServerAddress", m_ftp.address());
        user.setValue("UpdateServer/UserName", m_ftp.user());
        user.setValue("UpdateServer/Password", m_ftp.password());
    }
    velkan::sys::setInternetStateOverride([] { return true; });
    DDataManager *dm = DDataManager::instance();
    dm->getConType();
    QVERIFY(dm->isInternetConnected());

    QString error;
    const QString key = m_dir.filePath("release.pem"), pub = m_dir.filePath("release.pub");
    QVERIFY2(SignedDigestList::generateKeyPair(key, pub, &error), qPrintable(error));
    SignedDigestList::setPublicKeyPathOverride(pub);
    const QByteArray image = fwtest::binImage(0x40000, "VKS32,04,KB,VELKAN,VK61SRV,V1.2.0");
    const QByteArray list =
        QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex() + "  VK61SRV_Dongle.bin\n";
    QVERIFY(m_ftp.putFile("FirmwareKB/VK61SRV_Dongle.bin", image));
    QVERIFY(m_ftp.putFile("FirmwareKB/VK61SRV_Dongle.bin.sha256", list));
    QVERIFY(m_ftp.putFile("FirmwareKB/VK61SRV_Dongle.bin.sha256.sig", SignedDigestList::sign(list, key, &error)));
    QVERIFY(fwtest::writeFile(m_dir.filePath("embedded/VK61EMB.bin"),
                              fwtest::binImage(0x80000, "VKE32,03,KB,VELKAN,VK61EMB,V1.0.1")));
    DFirmwareUpgrader::setEmbeddedImageRoot(m_dir.filePath("embedded") + "/");
    DMainWidget::setTrayAvailableOverride([] { return false; });
}

void TstFirmwareStart::cleanupTestCase()
{
    DFirmwareUpgrader::setEmbeddedImageRoot(QString());
    SignedDigestList::setPublicKeyPathOverride(QString());
    velkan::sys::setInternetStateOverride({});
}

void TstFirmwareStart::dialogFollowsTheDimmingEveryStart()
{
    const int starts = qEnvironmentVariableIntValue("VELKAN_FIRMWARE_STARTS") > 0
                           ? qEnvironmentVariableIntValue("VELKAN_FIRMWARE_STARTS")
                           : 12;
    for (int start = 1; start <= starts; ++start) {
        const QString at = QStringLiteral("start %1 of %2").arg(start).arg(starts);
        KbSimFixture sim;
        QVERIFY2(sim.start({"--no-pacing"}), qPrintable(sim.lastError()));
        QVERIFY(!sim.plug("VK61SRV", {{"dongle", true}, {"firmwareVersion", "V1.1.0"}}).isEmpty());
        QVERIFY(!sim.plug("VK61EMB", {{"firmwareVersion", "V1.0.0"}}).isEmpty());
        DMainWidget w;
        w.endProcess = [](int) {};
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The automatic check: the overlay, then the dialog over it with both keyboards.
        QTRY_VERIFY2_WITH_TIMEOUT(w.getFirmwareOverlay() && w.getFirmwareOverlay()->isVisible(), qPrintable(at),
                                  60000);
        QTRY_VERIFY2_WITH_TIMEOUT(w.getFirmwareDialog() && w.getFirmwareDialog()->isVisible(), qPrintable(at), 5000);
        DUpdateFirmwareDia *dia = w.getFirmwareDialog();
        QVERIFY2(QTest::qWaitForWindowExposed(dia), qPrintable(at));
        QCOMPARE(dia->rows().size(), 2);
        QStringList names;
        for (UpdateFirmwareInfoItem *row : dia->rows())
            names << row->getHidName();
        names.sort();
        QCOMPARE(names, (QStringList{"VK61EMB", "VK61SRV"}));
        // It stays: the window under it is dimmed only while it is there.
        QTest::qWait(300);
        QVERIFY2(w.getFirmwareDialog() == dia && dia->isVisible(), qPrintable(at));
        QTest::mouseClick(dia->form()->pushButton_Close, Qt::LeftButton);
        QTRY_VERIFY(!w.getFirmwareDialog());
        QVERIFY(!w.getFirmwareOverlay()->isVisible());
        w.firmwareUpgrader()->waitIdle();
    }
}

QTEST_MAIN(TstFirmwareStart)
#include "tst_firmwarestart.moc"
