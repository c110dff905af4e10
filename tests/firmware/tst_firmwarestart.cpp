// The firmware dialog at start, as a user meets it on an X server with a
// window manager that gives a new window the focus only when its program asks:
// VK61SRV-RGB behind its dongle and VK61EMB-RGB on the cable, a newer signed image for
// the dongle on the update server and a newer embedded image. Every start the
// window dims, the dialog comes up above it with the focus and both keyboards,
// and once it is gone (Escape, or its close button) the window takes clicks
// again. Started many times over, since a race shows on some starts only.
#include "DDataManager.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "FirmwareTestImages.h"
#include "FtpServerFixture.h"
#include "KbSimFixture.h"
#include "X11Desk.h"
#include "net/InternetState.h"
#include "trust/SignedDigestList.h"
#include "ui_DMainWidget.h"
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

namespace {

// The managed windows, bottom to top, as the window manager stacks them.
QList<WId> stacking()
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<WId> ids;
    if (!p.waitForFinished(10000))
        return ids;
    const QString out = QString::fromLatin1(p.readAllStandardOutput());
    const int hash = out.indexOf(QLatin1Char('#'));
    for (const QString &id : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << WId(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

} // namespace

class TstFirmwareStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogComesUpOverTheWindowEveryStart();

private:
    X11Desk m_desk;
    FtpServerFixture m_ftp;
    QTemporaryDir m_dir;
};

void TstFirmwareStart::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QVERIFY2(m_desk.start(), qPrintable(m_desk.lastError()));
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
    const QByteArray image = fwtest::binImage(0x40000, "VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.2.0");
    const QByteArray list =
        QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex() + "  VK61SRV-RGB_Dongle.bin\n";
    QVERIFY(m_ftp.putFile("FirmwareKB/VK61SRV-RGB_Dongle.bin", image));
    QVERIFY(m_ftp.putFile("FirmwareKB/VK61SRV-RGB_Dongle.bin.sha256", list));
    QVERIFY(m_ftp.putFile("FirmwareKB/VK61SRV-RGB_Dongle.bin.sha256.sig", SignedDigestList::sign(list, key, &error)));
    QVERIFY(fwtest::writeFile(m_dir.filePath("embedded/VK61EMB-RGB.bin"),
                              fwtest::binImage(0x80000, "VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1")));
    DFirmwareUpgrader::setEmbeddedImageRoot(m_dir.filePath("embedded") + "/");
    DMainWidget::setTrayAvailableOverride([] { return false; });
}

void TstFirmwareStart::cleanupTestCase()
{
    DFirmwareUpgrader::setEmbeddedImageRoot(QString());
    SignedDigestList::setPublicKeyPathOverride(QString());
    velkan::sys::setInternetStateOverride({});
}

void TstFirmwareStart::dialogComesUpOverTheWindowEveryStart()
{
    const int starts = qEnvironmentVariableIntValue("VELKAN_FIRMWARE_STARTS") > 0
                           ? qEnvironmentVariableIntValue("VELKAN_FIRMWARE_STARTS")
                           : 8;
    for (int start = 1; start <= starts; ++start) {
        const QByteArray at = QStringLiteral("start %1 of %2").arg(start).arg(starts).toLatin1();
        KbSimFixture sim;
        // Paced like the bus, as the application meets keyboards.
        QVERIFY2(sim.start(), qPrintable(sim.lastError()));
        QVERIFY(!sim.plug("VK61SRV-RGB", {{"dongle", true}, {"firmwareVersion", "V1.1.0"}}).isEmpty());
        QVERIFY(!sim.plug("VK61EMB-RGB", {{"firmwareVersion", "V1.0.0"}}).isEmpty());
        DMainWidget w;
        w.endProcess = [](int) {};
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The automatic check dims the window, and the dialog is there over it.
        QTRY_VERIFY2_WITH_TIMEOUT(w.getFirmwareOverlay() && w.getFirmwareOverlay()->isVisible(), at, 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(w.getFirmwareDialog() && w.getFirmwareDialog()->isVisible(), at, 5000);
        DUpdateFirmwareDia *dia = w.getFirmwareDialog();
        QVERIFY2(QTest::qWaitForWindowExposed(dia), at);
        QStringList names;
        for (UpdateFirmwareInfoItem *row : dia->rows())
            names << row->getHidName();
        names.sort();
        QCOMPARE(names, (QStringList{"VK61EMB-RGB", "VK61SRV-RGB"}));
        // Above the window, and the one that has the keyboard.
        QTRY_VERIFY2(dia->isActiveWindow(), at);
        QTRY_VERIFY2(stacking().indexOf(dia->winId()) > stacking().indexOf(w.winId()), at);
        QVERIFY2(stacking().indexOf(w.winId()) >= 0, at);
        QTest::qWait(300);
        QVERIFY2(w.getFirmwareDialog() == dia && dia->isVisible(), at);

        // Gone by Escape (odd starts) or its close button (even ones): the
        // window is usable again, its settings gear opens the settings.
        if (start % 2)
            QVERIFY(m_desk.key("Escape"));
        else
            QVERIFY(m_desk.click(dia->form()->pushButton_Close->mapToGlobal(
                dia->form()->pushButton_Close->rect().center())));
        QTRY_VERIFY2(!w.getFirmwareDialog(), at);
        QVERIFY2(!w.getFirmwareOverlay()->isVisible(), at);
        QPushButton *gear = w.form()->pushButton_Setting;
        QVERIFY(m_desk.click(gear->mapToGlobal(gear->rect().center())));
        QTRY_VERIFY2(w.findChild<DSettingsDia *>(), at);
        w.findChild<DSettingsDia *>()->reject();
        w.firmwareUpgrader()->waitIdle();
    }
}

QTEST_MAIN(TstFirmwareStart)
#include "tst_firmwarestart.moc"
