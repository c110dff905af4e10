// The whole firmware upgrade against the simulator: the main window's check,
// dialog and flashing through the bootloader (embedded image), the server
// images with their signed digests (cable and dongle), retries, failures,
// unrequested and missing bootloaders, two keyboards of one model, the
// result told by the flashed keyboard only, and images under a former name.
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "FirmwareTestImages.h"
#include "FtpServerFixture.h"
#include "JlUpgrade.h"
#include "SimKeyboards.h"
#include "LogLines.h"
#include "CbNotice.h"
#include "trust/SignedDigestList.h"
#include "upgrade/DFirmwareImage.h"
#include "upgrade/DFirmwareUpgrader.h"
#include "upgrade/DFirwareInfoItem.h"
#include "upgrade/DFirwareInfoShow.h"
#include "ui_DFirwareInfoItem.h"
#include "ui_DFirwareInfoShow.h"
#include "upgrade/DUpdateFirmwareDia.h"
#include "upgrade/UpdateFirmwareInfoItem.h"
#include "ui_UpdateFirmwareInfoItem.h"
#include "ui_DUpdateFirmwareDia.h"
#include <QCryptographicHash>
#include <QElapsedTimer>

#include <velkansdk/VelkanFirmware.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <list>

namespace {

hidStructInfoAll recordOf(const QJsonObject &dev, const QString &path, const QString &version)
{
    hidStructInfoAll r{};
    const QJsonObject fw = dev.value("fw").toObject();
    auto put = [](char *dst, size_t size, const QString &text) {
        const QByteArray b = text.toUtf8().left(int(size) - 1);
        std::memcpy(dst, b.constData(), size_t(b.size()));
    };
    put(r.hidPath, sizeof r.hidPath, path);
    put(r.likeName, sizeof r.likeName, dev.value("like").toString());
    put(r.firmwareVersion, sizeof r.firmwareVersion, version);
    put(r.firmwareInfo1, sizeof r.firmwareInfo1, fw.value("chip").toString());
    put(r.firmwareInfo2, sizeof r.firmwareInfo2, fw.value("number").toString());
    put(r.firmwareInfo3, sizeof r.firmwareInfo3, fw.value("maker").toString());
    r.isDongle = dev.value("dongle").toBool() ? 1 : 0;
    return r;
}

QString chipNodeOf(KbSimFixture *sim)
{
    for (const QJsonValue &v : sim->devices())
        if (v.toObject().value("chipvendor").toBool())
            return v.toObject().value("node").toString();
    return QString();
}

} // namespace

class TstFirmwareFlash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void embeddedThroughTheWindow();
    void notBackThroughTheWindow();
    void closingNeverStopsAFlash();
    void requestedCheckOpensAtOnce();
    void serverCableAndDongle_data();
    void serverCableAndDongle();
    void serverImageMustBeSigned_data();
    void serverImageMustBeSigned();
    void retries();
    void endJudgedByTheFlashedKeyboard_data();
    void endJudgedByTheFlashedKeyboard();
    void serialNumberBeforeTheFlash_data();
    void serialNumberBeforeTheFlash();
    void imagesUnderAFormerName_data();
    void imagesUnderAFormerName();
    void unrequestedArrivalIgnored();
    void noBootloaderFailsAfterTimeOut();
    void twoKeyboardsOfOneModel();
    void chipVendor_data();
    void firmwareList();
    void chipVendor();

private:
    QJsonObject device(const QString &node);
    QString bootNode();
    // Nodes of the keyboards of a model on the bus with this serial number.
    QStringList keyboardsWithSerial(const QString &like, const QString &serial);
    // Sends 0x0A to the keyboard as the row does.
    void intoFirmware(const QString &node);
    // The row's part of a flashing: the upgrader is asked for the keyboard,
    // which gets 0x0A and comes back as its bootloader. Returns the
    // bootloader's node, empty when none came.
    QString requestFlashing(DFirmwareUpgrader &up, const QString &node, int dongle = 0);
    bool serveSigned(const QString &name, const QByteArray &image, const QByteArray &listedImage = QByteArray(),
                     bool sign = true);
    DFirmwareUpgrader::CheckParams params() const;

    SimKeyboards m_kb;
    std::unique_ptr<FtpServerFixture> m_ftp;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_download;
    QString m_key;
    QString m_privateKey;
};

void TstFirmwareFlash::initTestCase()
{
    DDataManager::instance();
    // After the data manager, which installs the log file's handler.
    LogLines::install();
}

void TstFirmwareFlash::init()
{
    QVERIFY2(m_kb.start({"--no-pacing"}), qPrintable(m_kb.lastError()));
    m_dir.reset(new QTemporaryDir);
    m_download = m_dir->filePath("download");
    QDir().mkpath(m_download);
    m_key = m_dir->filePath("pub.pem");
    m_privateKey = m_dir->filePath("key.pem");
    QString error;
    QVERIFY2(SignedDigestList::generateKeyPair(m_privateKey, m_key, &error), qPrintable(error));
    DFirmwareUpgrader::setEmbeddedImageRoot(m_dir->filePath("embedded") + "/");
}

void TstFirmwareFlash::cleanup()
{
    m_ftp.reset();
    m_kb.stop();
    m_dir.reset();
    DFirmwareUpgrader::setEmbeddedImageRoot(QString());
}

QJsonObject TstFirmwareFlash::device(const QString &node)
{
    for (const QJsonValue &v : m_kb.sim->devices())
        if (v.toObject().value("node").toString() == node)
            return v.toObject();
    return {};
}

QString TstFirmwareFlash::bootNode()
{
    for (const QJsonValue &v : m_kb.sim->devices())
        if (v.toObject().value("bootloader").toBool())
            return v.toObject().value("node").toString();
    return QString();
}

QStringList TstFirmwareFlash::keyboardsWithSerial(const QString &like, const QString &serial)
{
    QStringList nodes;
    for (const QJsonValue &v : m_kb.sim->devices()) {
        const QJsonObject d = v.toObject();
        if (d.value("like").toString() == like && !d.value("bootloader").toBool() &&
            m_kb.sim->state(d.value("node").toString()).value("serial").toString() == serial)
            nodes << d.value("node").toString();
    }
    return nodes;
}

void TstFirmwareFlash::intoFirmware(const QString &node)
{
    const int h = CVelkanHid_OpenPath(m_kb.sim->pathOf(node).toLatin1().constData());
    QVERIFY(h);
    const QByteArray r = UpdateFirmwareInfoItem::intoFirmwareReport();
    CVelkanHid_HidWriteBuff(h, reinterpret_cast<const unsigned char *>(r.constData()), nullptr);
    CVelkanHid_Close(h);
}

QString TstFirmwareFlash::requestFlashing(DFirmwareUpgrader &up, const QString &node, int dongle)
{
    up.onStartHidUpgrade(m_kb.sim->pathOf(node), "SN", device(node).value("like").toString(), dongle);
    intoFirmware(node);
    return QTest::qWaitFor([this] { return !bootNode().isEmpty(); }, 5000) ? bootNode() : QString();
}

bool TstFirmwareFlash::serveSigned(const QString &name, const QByteArray &image, const QByteArray &listedImage, bool sign)
{
    if (!m_ftp) {
        m_ftp.reset(new FtpServerFixture);
        if (!m_ftp->start())
            return false;
    }
    const QByteArray listed = listedImage.isEmpty() ? image : listedImage;
    const QByteArray list = QCryptographicHash::hash(listed, QCryptographicHash::Sha256).toHex() + "  " + name.toUtf8() + "\n";
    QString error;
    const QByteArray sig = SignedDigestList::sign(list, m_privateKey, &error);
    return m_ftp->putFile("FirmwareKB/" + name, image) && m_ftp->putFile("FirmwareKB/" + name + ".sha256", list) &&
           (!sign || m_ftp->putFile("FirmwareKB/" + name + ".sha256.sig", sig));
}

DFirmwareUpgrader::CheckParams TstFirmwareFlash::params() const
{
    DFirmwareUpgrader::CheckParams p;
    if (m_ftp) {
        std::strncpy(p.account.serverAddress, m_ftp->address().toLatin1().constData(), sizeof p.account.serverAddress - 1);
        std::strncpy(p.account.userName, m_ftp->user().toLatin1().constData(), sizeof p.account.userName - 1);
        std::strncpy(p.account.password, m_ftp->password().toLatin1().constData(), sizeof p.account.password - 1);
    }
    p.downloadDir = m_download;
    p.internet = true;
    p.publicKeyPath = m_key;
    return p;
}

void TstFirmwareFlash::embeddedThroughTheWindow()
{
    const QByteArray image = fwtest::binImage(0x80000, "VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1");
    QVERIFY(fwtest::writeFile(m_dir->filePath("embedded/VK61EMB-RGB.bin"), image));
    const QString node = m_kb.sim->plug("VK61EMB-RGB", {{"firmwareVersion", "V1.0.0"}});
    DMainWidget::setTrayAvailableOverride([] { return false; });
    DMainWidget w;
    w.endProcess = [](int) {};
    w.show();
    // The automatic check lists the keyboard and opens the dialog over the overlay.
    QTRY_VERIFY_WITH_TIMEOUT(w.getFirmwareDialog(), 15000);
    DUpdateFirmwareDia *dia = w.getFirmwareDialog();
    QVERIFY(w.getFirmwareOverlay() && w.getFirmwareOverlay()->isVisible());
    QCOMPARE(dia->rows().size(), 1);
    UpdateFirmwareInfoItem *row = dia->rows().first();
    QCOMPARE(row->form()->label_NewVer->text(), QString("V1.0.1"));
    QCOMPARE(row->form()->label_OldVer->text(), QString("V1.0.0"));
    // The row gives the keyboard's own serial number: by it the flashing knows the keyboard when it comes back.
    const QString serial = m_kb.sim->state(node).value("serial").toString();
    QCOMPARE(row->getSN(), serial);
    const QString download = DDataManager::instance()->getDownloadDirPath() + "/VK61EMB-RGB.bin";
    QVERIFY(QFileInfo::exists(download)); // the embedded image, where flashing opens it

    QTest::mouseClick(row->form()->pushButton_Update, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dia->toast()->text(), QString("Update successful"), 20000);
    QCOMPARE(row->form()->stackedWidget->currentWidget(), row->form()->page_2);
    QCOMPARE(row->form()->label_ProgressNum->text(), QString("100%"));
    QCOMPARE(w.firmwareUpgrader()->attempts(), 1);
    QCOMPARE(w.firmwareUpgrader()->flashedSerial(), serial);
    // The keyboard comes back with the new version; the image is gone.
    QTRY_VERIFY_WITH_TIMEOUT(bootNode().isEmpty() && m_kb.sim->devices().size() == 1, 5000);
    QCOMPARE(m_kb.sim->devices().first().toObject()["fw"].toObject()["version"].toString(), QString("V1.0.1"));
    QTRY_VERIFY(!QFileInfo::exists(download));
    // Closing the dialog hides the overlay; no second dialog from a later check.
    QTest::mouseClick(dia->form()->pushButton_Close, Qt::LeftButton);
    QTRY_VERIFY(!w.getFirmwareDialog());
    QVERIFY(!w.getFirmwareOverlay()->isVisible());
}

void TstFirmwareFlash::notBackThroughTheWindow()
{
    const QByteArray image = fwtest::binImage(0x80000, "VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1");
    QVERIFY(fwtest::writeFile(m_dir->filePath("embedded/VK61EMB-RGB.bin"), image));
    const QString node = m_kb.sim->plug("VK61EMB-RGB", {{"firmwareVersion", "V1.0.0"}});
    // Its bootloader takes the image, answers the end and never restarts.
    QVERIFY(m_kb.sim->fault(node, {{"restartDelayMs", -1}}));
    DMainWidget::setTrayAvailableOverride([] { return false; });
    DMainWidget w;
    w.endProcess = [](int) {};
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.getFirmwareDialog(), 15000);
    DUpdateFirmwareDia *dia = w.getFirmwareDialog();
    UpdateFirmwareInfoItem *row = dia->rows().first();
    QSignalSpy ok(w.firmwareUpgrader(), &DFirmwareUpgrader::upgradeSucceeded);
    QVERIFY(dia->toast()->text().isEmpty());
    QTest::mouseClick(row->form()->pushButton_Update, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!bootNode().isEmpty(), 10000);
    const QString boot = bootNode();
    QTRY_COMPARE_WITH_TIMEOUT(m_kb.sim->receivedWithCommand(boot, 0xB4).size(), 1, 20000);
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    // The row says so once the keyboard's time to come back is over, with nothing on the bus.
    QTRY_VERIFY_WITH_TIMEOUT(!dia->toast()->text().isEmpty(), DFirmwareUpgrader::kReturnWaitMs + 10000);
    QCOMPARE(dia->toast()->text(), QString("Update failed"));
    QVERIFY2(sinceEnd.elapsed() >= DFirmwareUpgrader::kReturnWaitMs * 8 / 10, qPrintable(QString::number(sinceEnd.elapsed())));
    QVERIFY(bootNode().isEmpty() && m_kb.sim->devices().isEmpty());
    QCOMPARE(ok.count(), 0);
    QVERIFY(row->isShowingFailure());
    QCOMPARE(row->form()->stackedWidget->currentWidget(), row->form()->page_1);
}

void TstFirmwareFlash::closingNeverStopsAFlash()
{
    const QByteArray image = fwtest::binImage(0x80000, "VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1");
    QVERIFY(fwtest::writeFile(m_dir->filePath("embedded/VK61EMB-RGB.bin"), image));
    const QString node = m_kb.sim->plug("VK61EMB-RGB", {{"firmwareVersion", "V1.0.0"}});
    // Slow acknowledgements: the flashing takes a few seconds.
    QVERIFY(m_kb.sim->fault(node, {{"ackDelayMs", 150}}));
    DMainWidget::setTrayAvailableOverride([] { return false; });
    auto w = std::make_unique<DMainWidget>();
    w->endProcess = [](int) {};
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->getFirmwareDialog(), 15000);
    DUpdateFirmwareDia *dia = w->getFirmwareDialog();
    QTest::mouseClick(dia->rows().first()->form()->pushButton_Update, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->firmwareUpgrader()->isFlashing(), 10000);
    // Close the dialog mid-flash: progress and the result have nowhere to go.
    QTest::mouseClick(dia->form()->pushButton_Close, Qt::LeftButton);
    QTRY_VERIFY(!w->getFirmwareDialog());
    QVERIFY(w->firmwareUpgrader()->isFlashing());
    // The window goes too: it waits for the flashing, which ends written.
    w.reset();
    QTRY_VERIFY_WITH_TIMEOUT(bootNode().isEmpty() && m_kb.sim->devices().size() == 1, 5000);
    QCOMPARE(m_kb.sim->devices().first().toObject()["fw"].toObject()["version"].toString(), QString("V1.0.1"));
}

void TstFirmwareFlash::requestedCheckOpensAtOnce()
{
    const QByteArray image = fwtest::binImage(0x80000, "VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1");
    QVERIFY(fwtest::writeFile(m_dir->filePath("embedded/VK61EMB-RGB.bin"), image));
    m_kb.sim->plug("VK61EMB-RGB", {{"firmwareVersion", "V1.0.0"}});
    DMainWidget::setTrayAvailableOverride([] { return false; });
    DMainWidget w;
    w.endProcess = [](int) {};
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(!w.getDevicePage()->getConnectedHidMap().isEmpty(), 10000);
    // Asked for (settings dialog): the dialog opens when the check ends, no overlay.
    QVERIFY(w.checkUpgradeFirmware(1));
    QTRY_VERIFY_WITH_TIMEOUT(w.getFirmwareDialog(), 5000);
    QPointer<DUpdateFirmwareDia> first = w.getFirmwareDialog();
    QVERIFY(!w.getFirmwareOverlay() || !w.getFirmwareOverlay()->isVisible());
    QCOMPARE(w.getNeedUpdateHidList().size(), 1);
    QCOMPARE(QByteArray(w.getNeedUpdateHidList().first().newestFirmwareVersion), QByteArray("V1.0.1"));
    // A second check (the automatic one, or another request) keeps the open dialog.
    QTRY_VERIFY(!w.firmwareUpgrader()->isChecking());
    w.checkUpgradeFirmware(1); // false when the automatic one runs just then: either answers
    // While a check runs (on a worker) the last one's list stays: a dialog
    // whose opening is due meanwhile lists the keyboard, not nothing.
    QCOMPARE(w.getNeedUpdateHidList().size(), 1);
    QTRY_VERIFY(!w.firmwareUpgrader()->isChecking());
    QCOMPARE(w.getNeedUpdateHidList().size(), 1);
    // The automatic check comes after the start-up's application check; on a
    // loaded machine that can be late: wait for it to have run and ended.
    QTRY_COMPARE_WITH_TIMEOUT(w.timedFirmwareChecks(), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!w.firmwareUpgrader()->isChecking(), 10000);
    QCOMPARE(w.getFirmwareDialog(), first.data());
    QCOMPARE(w.findChildren<DUpdateFirmwareDia *>().size(), 1);
    // Two arrivals while one flashing runs start one flashing.
    QTest::mouseClick(first->rows().first()->form()->pushButton_Update, Qt::LeftButton);
    // A fast build flashes the unpaced simulator within one poll: then the
    // arrivals below come after it, and must start nothing either.
    QTRY_VERIFY_WITH_TIMEOUT(w.firmwareUpgrader()->isFlashing()
                                 || first->toast()->text() == QLatin1String("Update successful"),
                             10000);
    w.ontheHidIntoFirmwareUpgrade();
    w.ontheHidIntoFirmwareUpgrade();
    QTRY_COMPARE_WITH_TIMEOUT(first->toast()->text(), QString("Update successful"), 20000);
    QCOMPARE(w.firmwareUpgrader()->attempts(), 1);
}

void TstFirmwareFlash::serverCableAndDongle_data()
{
    QTest::addColumn<bool>("dongle");
    QTest::newRow("cable") << false;
    QTest::newRow("dongle") << true;
}

void TstFirmwareFlash::serverCableAndDongle()
{
    QFETCH(bool, dongle);
    const QString name = dongle ? "VK61SRV-RGB_Dongle.bin" : "VK61SRV-RGB.bin";
    const QByteArray image = fwtest::binImage(0x40000, "VKS32,99,KB,VELKAN,VK61SRV-RGB,V1.2.0"); // field 1 not compared
    QVERIFY(serveSigned(name, image));
    const QString node = m_kb.sim->plug("VK61SRV-RGB", {{"dongle", dongle}, {"firmwareVersion", "V1.1.0"}});
    const QString path = m_kb.sim->pathOf(node);
    DFirmwareUpgrader up;
    up.setDownloadDir(m_download);
    const QList<hidStructInfoAll> need = up.runCheck({recordOf(device(node), path, "V1.1.0")}, params());
    QCOMPARE(need.size(), 1);
    QCOMPARE(QByteArray(need.first().newestFirmwareVersion), QByteArray("V1.2.0"));
    QVERIFY(QFileInfo::exists(m_download + "/" + name));
    up.setListedKeyboards(need);

    QSignalSpy ok(&up, &DFirmwareUpgrader::upgradeSucceeded);
    QSignalSpy progress(&up, &DFirmwareUpgrader::upgradeProgress);
    const QString boot = requestFlashing(up, node, dongle ? 1 : 0);
    QVERIFY(!boot.isEmpty());
    QVERIFY(up.isPending());
    up.onBootloaderArrived();
    QTRY_COMPARE_WITH_TIMEOUT(ok.count(), 1, 10000);
    const QList<QByteArray> begin = m_kb.sim->receivedWithCommand(boot, 0xB0);
    QCOMPARE(begin.size(), 1);
    QCOMPARE(int(begin.first()[14]), dongle ? 1 : 0);
    QCOMPARE(m_kb.sim->receivedWithCommand(boot, 0xB1).size(), (image.size() + 55) / 56);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), image.size());
    QCOMPARE(progress.last().at(1).toInt(), image.size());
    QTRY_VERIFY_WITH_TIMEOUT(bootNode().isEmpty() && m_kb.sim->devices().size() == 1, 5000);
    QCOMPARE(m_kb.sim->devices().first().toObject()["fw"].toObject()["version"].toString(), QString("V1.2.0"));
    QTRY_VERIFY(!QFileInfo::exists(m_download + "/" + name));
}

void TstFirmwareFlash::serverImageMustBeSigned_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("no signature") << 0;
    QTest::newRow("digest of another image") << 1;
    QTest::newRow("signed with another key") << 2;
    QTest::newRow("not newer") << 3;
}

void TstFirmwareFlash::serverImageMustBeSigned()
{
    QFETCH(int, kind);
    const QByteArray image = fwtest::binImage(0x40000, kind == 3 ? "VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.1.0"
                                                                  : "VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.2.0");
    QVERIFY(serveSigned("VK61SRV-RGB.bin", image, kind == 1 ? QByteArray("other") : QByteArray(), kind != 0));
    if (kind == 2) {
        QString error;
        QVERIFY(SignedDigestList::generateKeyPair(m_privateKey, m_dir->filePath("other.pub"), &error));
        const QByteArray list = QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex() + "  VK61SRV-RGB.bin\n";
        QVERIFY(m_ftp->putFile("FirmwareKB/VK61SRV-RGB.bin.sha256.sig", SignedDigestList::sign(list, m_privateKey, &error)));
    }
    // An older copy in the download folder is not a reason to keep a bad one.
    const QString node = m_kb.sim->plug("VK61SRV-RGB", {{"firmwareVersion", "V1.1.0"}});
    DFirmwareUpgrader up;
    const QList<hidStructInfoAll> need = up.runCheck({recordOf(device(node), m_kb.sim->pathOf(node), "V1.1.0")}, params());
    QVERIFY(need.isEmpty());
    QVERIFY(!QFileInfo::exists(m_download + "/VK61SRV-RGB.bin"));
    QCOMPARE(QDir(m_download).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TstFirmwareFlash::retries()
{
    // Four failures: four attempts, one failure. One failure: success on the second.
    for (int failures : {4, 1}) {
        const QString node = m_kb.sim->plug("VK61SRV-RGB", {{"firmwareVersion", "V1.1.0"}});
        QVERIFY(m_kb.sim->fault(node, {{"failEnd", failures}}));
        const QByteArray image = fwtest::binImage(0x40000, "VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.2.0");
        QVERIFY(fwtest::writeFile(m_download + "/VK61SRV-RGB.bin", image));
        DFirmwareUpgrader up;
        up.setDownloadDir(m_download);
        QSignalSpy ok(&up, &DFirmwareUpgrader::upgradeSucceeded);
        QSignalSpy failed(&up, &DFirmwareUpgrader::upgradeFailed);
        const QString boot = requestFlashing(up, node);
        QVERIFY(!boot.isEmpty());
        up.onBootloaderArrived();
        QTRY_COMPARE_WITH_TIMEOUT(ok.count() + failed.count(), 1, 20000);
        QTest::qWait(100);
        if (failures == 4) {
            QCOMPARE(failed.count(), 1);
            QCOMPARE(up.attempts(), 4);
            QCOMPARE(up.retryCount(), 3);
            QCOMPARE(m_kb.sim->receivedWithCommand(boot, 0xB0).size(), 4);
            QVERIFY(QFileInfo::exists(m_download + "/VK61SRV-RGB.bin")); // kept after a failure
            QCOMPARE(m_kb.sim->state(boot).value("firmwareVersion").toString(), QString("V1.1.0"));
            m_kb.sim->unplug(boot);
        } else {
            QCOMPARE(ok.count(), 1);
            QCOMPARE(up.attempts(), 2);
            QTRY_VERIFY(!QFileInfo::exists(m_download + "/VK61SRV-RGB.bin"));
            QTRY_VERIFY_WITH_TIMEOUT(bootNode().isEmpty(), 5000);
        }
    }
}

void TstFirmwareFlash::endJudgedByTheFlashedKeyboard_data()
{
    QTest::addColumn<QJsonObject>("knobs");  // on the bootloader
    QTest::addColumn<int>("secondAt");       // ms after the bootloader came: another keyboard of the model arrives at V1.2.0; -1 none
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("backWith");   // the flashed keyboard's version when back; empty: it never is
    QTest::addColumn<QString>("told");       // the log line that says what it holds

    // begin, the data reports, end: a bus lost on the end loses the end.
    const int throughEnd = 2 + (fwtest::binImage(0x40000, "").size() + 55) / 56;
    QTest::newRow("late answer lost to the restart")
        << QJsonObject{{"replyDelayMs", 700}} << -1 << true << "V1.2.0" << "the keyboard came back with V1.2.0";
    QTest::newRow("bus lost on the end")
        << QJsonObject{{"disconnectAfter", throughEnd}} << -1 << false << "V1.1.0"
        << "the keyboard came back with V1.1.0, not V1.2.0";
    QTest::newRow("unplugged on the end")
        << QJsonObject{{"disconnectAfter", throughEnd}, {"restartDelayMs", -1}} << -1 << false << QString()
        << "the keyboard did not come back";
    // Only the flashed keyboard, by its serial number, is its result.
    QTest::newRow("answer lost, another keyboard at the new version comes instead")
        << QJsonObject{{"replyDelayMs", 700}, {"restartDelayMs", -1}} << 1500 << false << QString()
        << "the keyboard did not come back";
    QTest::newRow("answer kept, another keyboard at the new version comes instead")
        << QJsonObject{{"restartDelayMs", -1}} << 1500 << false << QString() << "the keyboard did not come back";
    QTest::newRow("answer kept, the bootloader never restarts")
        << QJsonObject{{"restartDelayMs", -1}} << -1 << false << QString() << "the keyboard did not come back";
    // Slow acknowledgements: the other keyboard arrives during the flashing, the flashed one later.
    QTest::newRow("answer kept, back after another keyboard at the new version")
        << QJsonObject{{"ackDelayMs", 200}, {"restartDelayMs", 1000}} << 1500 << true << "V1.2.0"
        << "Upgrade Firmware [End answered] the keyboard came back with V1.2.0";
}

void TstFirmwareFlash::endJudgedByTheFlashedKeyboard()
{
    QFETCH(QJsonObject, knobs);
    QFETCH(int, secondAt);
    QFETCH(bool, succeeds);
    QFETCH(QString, backWith);
    QFETCH(QString, told);
    const QByteArray image = fwtest::binImage(0x40000, "VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.2.0");
    QVERIFY(fwtest::writeFile(m_download + "/VK61SRV-RGB.bin", image));
    const QString node = m_kb.sim->plug("VK61SRV-RGB", {{"firmwareVersion", "V1.1.0"}});
    // Another keyboard of the model, there all along, is not the one that comes back.
    const QString other = m_kb.sim->plug("VK61SRV-RGB", {{"firmwareVersion", "V1.1.0"}});
    QVERIFY(!node.isEmpty() && !other.isEmpty());
    const QString serial = m_kb.sim->state(node).value("serial").toString();
    QVERIFY(!serial.isEmpty());
    DFirmwareUpgrader up;
    up.setDownloadDir(m_download);
    QSignalSpy ok(&up, &DFirmwareUpgrader::upgradeSucceeded);
    QSignalSpy failed(&up, &DFirmwareUpgrader::upgradeFailed);
    // Where the flashed keyboard is at the moment success is told, and whether the other one had come.
    QStringList backAtSuccess{"not told"};
    bool secondBeforeSuccess = false;
    QString second;
    connect(&up, &DFirmwareUpgrader::upgradeSucceeded, this, [&] {
        backAtSuccess = keyboardsWithSerial("VK61SRV-RGB", serial);
        secondBeforeSuccess = !second.isEmpty();
    });
    const QString boot = requestFlashing(up, node); // no serial number given: read before the flash
    QVERIFY(!boot.isEmpty());
    QVERIFY(m_kb.sim->fault(boot, knobs));
    if (secondAt >= 0)
        QTimer::singleShot(secondAt, this, [&] {
            // A serial number of its own: plugged where the flashed one left, the simulator would take it for that one.
            second = m_kb.sim->plug("VK61SRV-RGB", {{"firmwareVersion", "V1.2.0"}, {"serial", "SECONDKEYBOARD000000000000000001"}});
        });
    LogLines::clear();
    QElapsedTimer waited;
    up.onBootloaderArrived();
    QTRY_VERIFY_WITH_TIMEOUT(up.isAwaitingReturn() || ok.count() + failed.count() > 0, 60000);
    waited.start();
    QTRY_COMPARE_WITH_TIMEOUT(ok.count() + failed.count(), 1, 20000);
    QCOMPARE(up.flashedSerial(), serial);
    QCOMPARE(ok.count(), succeeds ? 1 : 0);
    QVERIFY2(LogLines::contains(told), qPrintable(LogLines::text()));
    QCOMPARE(up.attempts(), 1); // the end was sent once: no second flashing
    QVERIFY(!up.isPending() && !up.isAwaitingReturn());
    QCOMPARE(m_kb.sim->receivedWithCommand(boot, 0xB4).size(), 1);
    if (secondAt >= 0) {
        QVERIFY(!second.isEmpty());
        // Asked who it is, and not taken for the flashed keyboard.
        QVERIFY(!m_kb.sim->receivedWithCommand(second, 0x14).isEmpty());
    }
    if (succeeds) {
        QCOMPARE(backAtSuccess.size(), 1);
        QCOMPARE(secondBeforeSuccess, secondAt >= 0);
    }
    if (backWith.isEmpty()) {
        // Given its time to come back; it never did.
        QVERIFY2(waited.elapsed() >= DFirmwareUpgrader::kReturnWaitMs * 8 / 10, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(keyboardsWithSerial("VK61SRV-RGB", serial).isEmpty());
        QCOMPARE(m_kb.sim->state(other).value("firmwareVersion").toString(), QString("V1.1.0"));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(bootNode().isEmpty() && keyboardsWithSerial("VK61SRV-RGB", serial).size() == 1, 5000);
    for (const QJsonValue &v : m_kb.sim->devices()) {
        const QJsonObject d = v.toObject();
        const QString n = d["node"].toString();
        const QString version = d["fw"].toObject()["version"].toString();
        if (n == other)
            QCOMPARE(version, QString("V1.1.0"));
        else if (n == second)
            QCOMPARE(version, QString("V1.2.0"));
        else
            QCOMPARE(version, backWith);
    }
}

void TstFirmwareFlash::serialNumberBeforeTheFlash_data()
{
    QTest::addColumn<QJsonObject>("knobs"); // on the keyboard, before its request to restart
    QTest::addColumn<bool>("flashed");
    QTest::newRow("late answer") << QJsonObject{{"replyDelayMs", 100}} << true;
    QTest::newRow("no answer") << QJsonObject{{"silent", true}} << false;
    QTest::newRow("serial number of the wrong length") << QJsonObject{{"serialLength", 10}} << false;
}

void TstFirmwareFlash::serialNumberBeforeTheFlash()
{
    QFETCH(QJsonObject, knobs);
    QFETCH(bool, flashed);
    QVERIFY(fwtest::writeFile(m_download + "/VK61SRV-RGB.bin",
                              fwtest::binImage(0x40000, "VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.2.0")));
    const QString node = m_kb.sim->plug("VK61SRV-RGB", {{"firmwareVersion", "V1.1.0"}});
    const QString serial = m_kb.sim->state(node).value("serial").toString();
    QVERIFY(m_kb.sim->fault(node, knobs));
    DFirmwareUpgrader up;
    up.setDownloadDir(m_download);
    QSignalSpy ok(&up, &DFirmwareUpgrader::upgradeSucceeded);
    QSignalSpy failed(&up, &DFirmwareUpgrader::upgradeFailed);
    LogLines::clear();
    const QString boot = requestFlashing(up, node); // no serial number given
    QVERIFY(!boot.isEmpty());
    up.onBootloaderArrived();
    QTRY_COMPARE_WITH_TIMEOUT(ok.count() + failed.count(), 1, 30000);
    QVERIFY(!m_kb.sim->receivedWithCommand(node, 0x14).isEmpty()); // asked before the flash
    if (flashed) {
        QCOMPARE(ok.count(), 1);
        QCOMPARE(up.flashedSerial(), serial);
        return;
    }
    // Nothing would tell the flashed keyboard from another: nothing is written.
    QCOMPARE(failed.count(), 1);
    QVERIFY2(LogLines::contains("the serial number of VK61SRV-RGB could not be read"), qPrintable(LogLines::text()));
    QCOMPARE(up.attempts(), 0);
    QVERIFY(m_kb.sim->received(boot).isEmpty());
    QVERIFY(!up.isPending());
}

void TstFirmwareFlash::imagesUnderAFormerName_data()
{
    QTest::addColumn<QString>("like");
    QTest::addColumn<bool>("dongle");
    QTest::addColumn<QStringList>("served");   // server images: "<file>=<model field>,<version>"
    QTest::addColumn<QStringList>("embedded"); // embedded images, the same way
    QTest::addColumn<QString>("newest");       // what the check offers

    QTest::newRow("server, former file name and model")
        << "VK61SRV-RGB" << false << QStringList{"VK61SRV.bin=VK61SRV,V1.2.0"} << QStringList() << "V1.2.0";
    QTest::newRow("server dongle, former file name and model")
        << "VK61SRV-RGB" << true << QStringList{"VK61SRV_Dongle.bin=VK61SRV,V1.2.0"} << QStringList() << "V1.2.0";
    QTest::newRow("server, own file name, former model")
        << "VK61SRV-RGB" << false << QStringList{"VK61SRV-RGB.bin=vk61srv,V1.2.0"} << QStringList() << "V1.2.0";
    QTest::newRow("server, both names: the own one counts")
        << "VK61SRV-RGB" << false << QStringList{"VK61SRV-RGB.bin=VK61SRV-RGB,V1.2.0", "VK61SRV.bin=VK61SRV,V1.3.0"}
        << QStringList() << "V1.2.0";
    QTest::newRow("embedded, former file name and model")
        << "VK61EMB-RGB" << false << QStringList() << QStringList{"VK61EMB.bin=VK61EMB,V1.0.1"} << "V1.0.1";
}

void TstFirmwareFlash::imagesUnderAFormerName()
{
    QFETCH(QString, like);
    QFETCH(bool, dongle);
    QFETCH(QStringList, served);
    QFETCH(QStringList, embedded);
    QFETCH(QString, newest);
    const bool server = like == "VK61SRV-RGB";
    const QString current = server ? "V1.1.0" : "V1.0.0";
    // "<file>=<model>,<version>": an image of the keyboard's chip and maker.
    auto imageOf = [server](const QString &entry) {
        const QString info = entry.section('=', 1);
        return fwtest::binImage(server ? 0x40000 : 0x80000,
                                (server ? "VKS32,04,KB,VELKAN," : "VKE32,03,KB,VELKAN,") + info.toLatin1());
    };
    for (const QString &entry : served)
        QVERIFY(serveSigned(entry.section('=', 0, 0), imageOf(entry)));
    for (const QString &entry : embedded)
        QVERIFY(fwtest::writeFile(m_dir->filePath("embedded/" + entry.section('=', 0, 0)), imageOf(entry)));
    const QString node = m_kb.sim->plug(like, {{"dongle", dongle}, {"firmwareVersion", current}});
    DFirmwareUpgrader up;
    up.setDownloadDir(m_download);
    const QList<hidStructInfoAll> need = up.runCheck({recordOf(device(node), m_kb.sim->pathOf(node), current)}, params());
    QCOMPARE(need.size(), 1);
    QCOMPARE(QString::fromLatin1(need.first().newestFirmwareVersion), newest);
    // Flashing opens it under the keyboard's own name.
    const QString local = m_download + "/" + DFirmwareImage::binImageName(like, dongle);
    QVERIFY(QFileInfo::exists(local));
    QCOMPARE(QDir(m_download).entryList(QDir::Files), QStringList{QFileInfo(local).fileName()});

    // The bootloader takes an image made under the model's former name.
    up.setListedKeyboards(need);
    QSignalSpy ok(&up, &DFirmwareUpgrader::upgradeSucceeded);
    QSignalSpy failed(&up, &DFirmwareUpgrader::upgradeFailed);
    const QString boot = requestFlashing(up, node, dongle ? 1 : 0);
    QVERIFY(!boot.isEmpty());
    up.onBootloaderArrived();
    QTRY_COMPARE_WITH_TIMEOUT(ok.count() + failed.count(), 1, 20000);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(m_kb.sim->receivedWithCommand(boot, 0xB4).size(), 1);
    QList<QByteArray> endAnswers;
    for (const QByteArray &r : m_kb.sim->sent(boot))
        if (quint8(r[1]) == 0xB4)
            endAnswers << r;
    QCOMPARE(endAnswers.size(), 1);
    QCOMPARE(int(endAnswers.first()[2]), 0); // written and valid
    QTRY_VERIFY_WITH_TIMEOUT(bootNode().isEmpty() && m_kb.sim->devices().size() == 1, 5000);
    QCOMPARE(m_kb.sim->devices().first().toObject()["fw"].toObject()["version"].toString(), newest);
}

void TstFirmwareFlash::unrequestedArrivalIgnored()
{
    const QString node = m_kb.sim->plug("VK61SRV-RGB");
    DFirmwareUpgrader up;
    up.setDownloadDir(m_download);
    QSignalSpy failed(&up, &DFirmwareUpgrader::upgradeFailed);
    intoFirmware(node);
    QTRY_VERIFY(!bootNode().isEmpty());
    up.onBootloaderArrived();
    QTest::qWait(300);
    QVERIFY(!up.isFlashing());
    QVERIFY(m_kb.sim->received(bootNode()).isEmpty());
    QCOMPARE(failed.count(), 0);
    // A request for a model of no family fails at once rather than waiting.
    up.onStartHidUpgrade("x", "SN", "NOFAMILY", 0);
    QCOMPARE(failed.count(), 1);
}

void TstFirmwareFlash::noBootloaderFailsAfterTimeOut()
{
    const QString node = m_kb.sim->plug("VK61SRV-RGB");
    QVERIFY(m_kb.sim->fault(node, {{"noArrival", true}}));
    DFirmwareUpgrader up;
    up.setDownloadDir(m_download);
    QSignalSpy failed(&up, &DFirmwareUpgrader::upgradeFailed);
    QElapsedTimer t;
    t.start();
    up.onStartHidUpgrade(m_kb.sim->pathOf(node), "SN", "VK61SRV-RGB", 0);
    intoFirmware(node);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(t.elapsed() >= DFirmwareUpgrader::kNoBootloaderMs * 9 / 10, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!up.isPending());
    // The keyboard came back on its own, its image unchanged.
    QTRY_COMPARE(m_kb.sim->devices().size(), 1);
    QVERIFY(bootNode().isEmpty());
}

void TstFirmwareFlash::twoKeyboardsOfOneModel()
{
    const QByteArray image = fwtest::binImage(0x80000, "VKE32,03,KB,VELKAN,VK61EMB-RGB,V1.0.1");
    QVERIFY(fwtest::writeFile(m_dir->filePath("embedded/VK61EMB-RGB.bin"), image));
    const QString older = m_kb.sim->plug("VK61EMB-RGB", {{"firmwareVersion", "V1.0.0"}});
    const QString current = m_kb.sim->plug("VK61EMB-RGB", {{"firmwareVersion", "V1.0.1"}});
    DFirmwareUpgrader up;
    // Sorted by path as the device page's map is: the up-to-date one may come last or first.
    QList<hidStructInfoAll> records{recordOf(device(current), m_kb.sim->pathOf(current), "V1.0.1"),
                                    recordOf(device(older), m_kb.sim->pathOf(older), "V1.0.0")};
    for (int order = 0; order < 2; ++order) {
        const QList<hidStructInfoAll> need = up.runCheck(records, params());
        QCOMPARE(need.size(), 1);
        QCOMPARE(QString::fromLatin1(need.first().hidPath), m_kb.sim->pathOf(older));
        // The keyboard that needs it keeps its image although the other one does not.
        QVERIFY(QFileInfo::exists(m_download + "/VK61EMB-RGB.bin"));
        std::swap(records[0], records[1]);
    }
    // Without any keyboard that needs it, the image goes.
    records.removeLast();
    records.removeFirst();
    QVERIFY(up.runCheck({recordOf(device(current), m_kb.sim->pathOf(current), "V1.0.1")}, params()).isEmpty());
    QVERIFY(!QFileInfo::exists(m_download + "/VK61EMB-RGB.bin"));
}

void TstFirmwareFlash::chipVendor_data()
{
    QTest::addColumn<int>("jlCode");
    QTest::newRow("written") << 0;
    QTest::newRow("device error") << 24;
}

void TstFirmwareFlash::chipVendor()
{
    QFETCH(int, jlCode);
    // The image: our .ufw of VK87RGB, version "V2.2" (newer than V2.1.0 as text).
    const QByteArray ufw = fwtest::ufwImage("VK87RGB", "V2.2");
    const QByteArray h = ufw.left(fwtest::kUfwHeader);
    const QByteArray payload = ufw.mid(fwtest::kUfwHeader);
    QVERIFY(fwtest::writeFile(m_dir->filePath("embedded/VK87RGB.ufw"), h + payload));

    const QString node = m_kb.sim->plug("VK87RGB", {{"drive", "F"}, {"firmwareVersion", "V2.1.0"}});
    QVERIFY(m_kb.sim->fault(node, {{"jlCode", jlCode}, {"replyDelayMs", jlCode ? 0 : 30}}));
    DFirmwareUpgrader up;
    DFirmwareUpgrader::ChipVendorApi api;
    api.loadUfwData = JL_loadUfwData;
    api.getUfwCrc = JL_getUfwCrc;
    api.getUfwPidVid = JL_getUfwPidVid;
    api.upgradeDevice = JL_upgradeDevice;
    api.queryDevicePidVid = JL_queryDevicePidVid;
    up.setChipVendorApi(api);
    up.setDownloadDir(m_download);
    const QList<hidStructInfoAll> need = up.runCheck({recordOf(device(node), m_kb.sim->pathOf(node), "V2.1.0")}, params());
    QCOMPARE(need.size(), 1);
    QCOMPARE(QByteArray(need.first().newestFirmwareVersion), QByteArray("V2.2"));
    // Another image loaded meanwhile: flashing loads its own again.
    QCOMPARE(JL_loadUfwData(reinterpret_cast<const unsigned char *>(h.constData()), 10), -1);

    QSignalSpy ok(&up, &DFirmwareUpgrader::upgradeSucceeded);
    QSignalSpy failed(&up, &DFirmwareUpgrader::upgradeFailed);
    QSignalSpy progress(&up, &DFirmwareUpgrader::upgradeProgress);
    up.onStartHidUpgrade(m_kb.sim->pathOf(node), "SN", "VK87RGB", 0);
    intoFirmware(node);
    if (jlCode == 0) {
        // A check while the library writes this image does not load another one.
        QTRY_VERIFY_WITH_TIMEOUT(up.isFlashing(), 10000);
        QVERIFY(ok.count() == 0); // about 1 s of slow answers left
        {
            const QString other = m_kb.sim->plug("VK61JL-RGB", {{"firmwareVersion", "V0.0.1"}});
            QByteArray jl = h; // the same payload (same CRCs) under another model, newer
            jl.replace(4, 16, QByteArray("VK61JL-RGB").leftJustified(16, '\0'));
            QVERIFY(fwtest::writeFile(m_dir->filePath("embedded/VK61JL-RGB.ufw"), jl + payload));
            QVERIFY(up.runCheck({recordOf(device(other), m_kb.sim->pathOf(other), "V0.0.1")}, params()).isEmpty());
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(ok.count() + failed.count(), 1, 15000);
    QCOMPARE(up.chipVendorDrive(), QString("F:"));
    if (jlCode == 0) {
        QCOMPARE(ok.count(), 1);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QCOMPARE(progress.last().at(1).toInt(), 100);
        QTRY_VERIFY_WITH_TIMEOUT(chipNodeOf(m_kb.sim.get()).isEmpty(), 5000);
        QString version;
        for (const QJsonValue &v : m_kb.sim->devices())
            if (v.toObject()["like"].toString() == "VK87RGB")
                version = v.toObject()["fw"].toObject()["version"].toString();
        QCOMPARE(version, QString("V2.2"));
    } else {
        QCOMPARE(failed.count(), 1);
        QCOMPARE(DFirmwareUpgrader::chipVendorErrorText(-jlCode, false), QString("Error -%1").arg(jlCode));
    }
}

void TstFirmwareFlash::firmwareList()
{
    // Two keyboards of one model report the same texts: one row, the value read last.
    m_kb.sim->plug("VK61SRV-RGB", {{"firmwareVersion", "V1.1.0"}});
    m_kb.sim->plug("VK87RGB");
    m_kb.sim->plug("VK61SRV-RGB", {{"firmwareVersion", "V1.2.0"}});
    const QMap<QString, QString> entries = DFirwareInfoShow::collectFirmwareInfo();
    QCOMPARE(entries.keys(), (QStringList{"VKJ5101KBVELKAN,VK87RGB main board", "VKS3204KBVELKAN,VK61SRV main board"}));
    QCOMPARE(entries.value("VKS3204KBVELKAN,VK61SRV main board"), QString("V1.2.0---Nov 20 2025,16:45:30"));
    QCOMPARE(entries.value("VKJ5101KBVELKAN,VK87RGB main board"), QString("V2.1.0---Jan 12 2026,09:15:00"));

    QWidget parent;
    auto *list = new DFirwareInfoShow(&parent);
    QCOMPARE(list->windowTitle(), QString("Firmware Info"));
    QCOMPARE(list->size(), QSize(350, 370));
    QVERIFY(list->form()->frame_26->isHidden());
    QCOMPARE(list->form()->verticalLayout_17->count(), 1);
    QTRY_COMPARE(list->form()->verticalLayout_17->count(), 3); // filled 200 ms later, above the spacer
    auto row = [list](int i) { return qobject_cast<DFirwareInfoItem *>(list->form()->verticalLayout_17->itemAt(i)->widget()); };
    QCOMPARE(row(0)->form()->label_HidInfo->text(), QString("VKJ5101KBVELKAN,VK87RGB main board"));
    QCOMPARE(row(1)->form()->label_DataTimeInfo->text(), QString("V1.2.0---Nov 20 2025,16:45:30"));
    // Refilling replaces the rows; a text with "-" shows from after its first one.
    list->showFirmwareInfoList({{"chip-01-x,info", "V1---t"}});
    QCOMPARE(list->form()->verticalLayout_17->count(), 2);
    QCOMPARE(row(0)->form()->label_HidInfo->text(), QString("01-x,info"));
    list->showFirmwareInfoList({});
    QCOMPARE(list->form()->verticalLayout_17->count(), 1);
}

QTEST_MAIN(TstFirmwareFlash)
#include "tst_firmwareflash.moc"
