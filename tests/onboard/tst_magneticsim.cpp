// Magnetic key settings and calibration against velkan-kbsim through the
// device link's worker: what the keyboard keeps, the statuses it answers,
// and what is stored in the trigger-data file.
#include "DMagneticSdkTriggerStore.h"
#include "DMagneticSettings.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "SimKeyboards.h"
#include "MainHidInterFace.h"

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Finds the keyboard's stored trigger entry for one key. An empty object means the keyboard holds
// none yet, which is the condition the QTRY checks wait on.
QJsonObject triggerAt(const QJsonObject &state, int row, int column)
{
    for (const QJsonValue &v : state["trigger"].toArray()) {
        const QJsonObject o = v.toObject();
        if (o["row"].toInt() == row && o["column"].toInt() == column)
            return o;
    }
    return QJsonObject();
}

} // namespace

class TstMagneticSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void applyAndResend();
    void applyRefusedAfterUnplug();
    void trackingAndSettings();
    void singleKeyCalibration();
    void allKeysCalibration();
    void snapTapStatus();

private:
    SimKeyboards m_kb;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
    std::shared_ptr<DMagneticSdkTriggerStore> m_store;
    DMagneticSettings *m_settings = nullptr;
    QString m_node;
};

void TstMagneticSim::initTestCase()
{
    // The HID library is set up once, before any link opens a device.
    QCOMPARE(CVelkanHid_Init(), 0);
}

void TstMagneticSim::init()
{
    QVERIFY2(m_kb.start(), qPrintable(m_kb.lastError()));
    // Each test gets a freshly plugged keyboard, so state from one test never carries into the
    // next.
    m_node = m_kb.sim->plug("VK75HE-RGB");
    QVERIFY(!m_node.isEmpty());
    m_dir = std::make_unique<QTemporaryDir>();
    const QByteArray def = (m_dir->path() + "/appProfile_Default.xml").toLocal8Bit();
    CVelkanXML_CreateXMLFile(def.constData());
    // The default profile file gets two profiles with 2 as current. The settings store their
    // records under that profile, as applyAndResend checks.
    CVelkanXML_CreateProFileXmlParentNode(def.constData(), "1", "Profile1", 0);
    CVelkanXML_CreateProFileXmlParentNode(def.constData(), "2", "Profile2", 0);
    CVelkanXML_ModifyXMLFileProfileIndex(def.constData(), 2);
    const QByteArray trig = (m_dir->path() + "/MagneticAxisTriggerData.xml").toLocal8Bit();
    CVelkanXML_CreateXMLFile(trig.constData());
    // The trigger-data file starts empty, so selectAll finds no records until an apply writes
    // some.
    m_store = std::make_shared<DMagneticSdkTriggerStore>(m_dir->path(), QString::fromLocal8Bit(trig));

    m_link = std::make_unique<DDeviceKeyboardLink>();
    m_link->init(0, SimKeyboards::record("VK75HE-RGB", m_kb.sim->pathOf(m_node)));
    MainHidInterFace *worker = m_link->getMainHidInterFace();
    QVERIFY(worker && worker->isHidOpen());
    // The wait lets the link's opening exchange finish. The log is then cleared, so command counts
    // cover only the test's own reports.
    QTest::qWait(800);  // opening exchange
    m_kb.sim->clearLog(m_node);

    m_settings = new DMagneticSettings(this);
    m_settings->setTriggerStore(m_store);
    // The sink hands each 64-byte report to the worker's queue, and the queue's return value
    // becomes the send result.
    m_settings->setReportSink([worker](const QByteArray &r) {
        return worker->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData()));
    });
}

void TstMagneticSim::cleanup()
{
    // The settings are deleted before the link, because the sink holds a raw pointer to the link's
    // worker. The simulator stops after the link, and the files go last.
    delete m_settings;
    m_settings = nullptr;
    m_link.reset();
    m_kb.stop();
    m_dir.reset();
}

void TstMagneticSim::applyAndResend()
{
    QCOMPARE(m_settings->applyTrigger({{30, 2, 3}, {31, 1, 4}}, 13, 20, 18, 3, 2),
             DMagneticSettings::Outcome::Successful);
    // Reports reach the keyboard through the worker's queue, so the test waits until the second
    // key shows up.
    QTRY_VERIFY(!triggerAt(m_kb.sim->state(m_node), 1, 4).isEmpty());
    const QJsonObject k = triggerAt(m_kb.sim->state(m_node), 2, 3);
    QCOMPARE(k["mode"].toInt(), 13);
    QCOMPARE(k["press"].toInt(), 20);
    QCOMPARE(k["release"].toInt(), 18);
    QCOMPARE(k["quickPress"].toInt(), 3);
    QCOMPARE(k["quickRelease"].toInt(), 2);

    // Stored under the current profile (2) of the trigger-data file.
    QVector<DMagneticTriggerRecord> stored;
    QVERIFY(m_store->selectAll(2, &stored));
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[0].keyDec, 30);
    QCOMPARE(stored[0].press, 20);

    // Default sensitivity clears the keyboard's values; the resend restores
    // them from the file, one report per key.
    QVERIFY(m_settings->defaultSensitivity());
    QTRY_VERIFY(m_kb.sim->state(m_node)["trigger"].toArray().isEmpty());
    // Clearing the log here makes the count below cover only the resend.
    m_kb.sim->clearLog(m_node);
    QCOMPARE(m_settings->resendTriggerData(true, 0, 2).size(), 2);
    QTRY_COMPARE(m_kb.sim->state(m_node)["trigger"].toArray().size(), 2);
    // The resend sends one 0x29 report per stored key.
    QCOMPARE(m_kb.sim->receivedWithCommand(m_node, 0x29).size(), 2);
    QCOMPARE(triggerAt(m_kb.sim->state(m_node), 1, 4)["press"].toInt(), 20);
}

void TstMagneticSim::applyRefusedAfterUnplug()
{
    MainHidInterFace *worker = m_link->getMainHidInterFace();
    QVERIFY(m_kb.sim->unplug(m_node));
    // The worker must notice the unplug before sends are refused.
    QTRY_VERIFY(!worker->isHidOpen());
    QCOMPARE(m_settings->applyTrigger({{30, 2, 3}}, 1, 20, 18, 3, 2), DMagneticSettings::Outcome::Failed);
    QCOMPARE(m_settings->setAntiShake(4), DMagneticSettings::Outcome::Failed);
    QCOMPARE(m_settings->setRateOfReturn(4), DMagneticSettings::Outcome::Failed);
    m_settings->setCalibrationMode(1);
    m_settings->setCalibrationPoint(1, 1);
    QCOMPARE(m_settings->startKeyCalibration(), DMagneticSettings::Outcome::Failed);
    QVector<DMagneticTriggerRecord> stored;
    // The return value is not checked, because profile 2 has nothing written either way, so stored
    // stays empty.
    m_store->selectAll(2, &stored);
    QVERIFY(stored.isEmpty());
}

void TstMagneticSim::trackingAndSettings()
{
    m_settings->setTracking(true);
    QVERIFY(m_settings->selectionChanged(true, {QPoint(1, 4), QPoint(2, 4)}));
    QTRY_VERIFY(m_kb.sim->state(m_node)["tracking"].toBool());
    // trackMask is hex text with two characters per column. Characters 8 and 9 are column 4, where
    // rows 1 and 2 give 06.
    QCOMPARE(m_kb.sim->state(m_node)["trackMask"].toString().mid(8, 2), QString("06"));
    QVERIFY(m_settings->setTracking(false));
    QTRY_VERIFY(!m_kb.sim->state(m_node)["tracking"].toBool());

    QCOMPARE(m_settings->setAntiShake(7), DMagneticSettings::Outcome::Successful);
    QCOMPARE(m_settings->setRateOfReturn(4), DMagneticSettings::Outcome::Successful);
    QTRY_COMPARE(m_kb.sim->state(m_node)["antiShake"].toInt(), 7);
    QTRY_COMPARE(m_kb.sim->state(m_node)["rateOfReturn"].toInt(), 4);
}

void TstMagneticSim::singleKeyCalibration()
{
    QSignalSpy status(DDataManager::instance(), &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);
    QCOMPARE(m_settings->startKeyCalibration(), DMagneticSettings::Outcome::SwitchToCalibrationModeFirst);
    QVERIFY(m_settings->setCalibrationMode(1));
    QCOMPARE(m_settings->startKeyCalibration(), DMagneticSettings::Outcome::SelectKeyFirst);
    QVERIFY(m_settings->setCalibrationPoint(3, 7));
    // Characters 14 and 15 are column 7, where row 3 sets 08.
    QTRY_COMPARE(m_kb.sim->state(m_node)["trackMask"].toString().mid(14, 2), QString("08"));
    QCOMPARE(m_settings->startKeyCalibration(), DMagneticSettings::Outcome::Successful);
    // The keyboard answers the calibration with a single status, relayed through DDataManager;
    // status 0 reads as success.
    QTRY_COMPARE(status.size(), 1);
    QCOMPARE(DMagneticSettings::calibrationStatusText(status.first().at(0).toInt()),
             QString("The key calibration successful"));
    const QList<QByteArray> cal = m_kb.sim->receivedWithCommand(m_node, 0x29);
    // Bytes 5 to 8 of the last 0x29 report are 18, then subcommand 07, then row 3 and column 7.
    QCOMPARE(cal.last().mid(5, 4).toHex(' '), QByteArray("18 07 03 07"));
}

void TstMagneticSim::allKeysCalibration()
{
    QSignalSpy status(DDataManager::instance(), &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);
    QVERIFY(m_settings->allKeysCalibration(0, 1));
    QTRY_COMPARE(status.size(), 1);
    // Status 1 means the run is going, and status 0 means it is done.
    QCOMPARE(status.last().at(0).toInt(), 1);  // running
    QVERIFY(m_kb.sim->state(m_node)["calibrating"].toBool());
    QVERIFY(m_settings->allKeysCalibration(0, 0));
    QTRY_COMPARE(status.size(), 2);
    QCOMPARE(status.last().at(0).toInt(), 0);  // done
    QVERIFY(!m_kb.sim->state(m_node)["calibrating"].toBool());

    QVERIFY(m_settings->allKeysCalibration(1, 1));
    QTRY_VERIFY(m_kb.sim->state(m_node)["calibrating"].toBool());
    QVERIFY(m_settings->allKeysCalibration(1, 0));
    QTRY_VERIFY(!m_kb.sim->state(m_node)["calibrating"].toBool());
    const QList<QByteArray> sent = m_kb.sim->receivedWithCommand(m_node, 0x29);
    // Only the four start and stop reports were sent since init cleared the log: two for type 0,
    // then two for type 1, whose subcommands 0F and 10 sit at byte 6.
    QCOMPARE(sent.size(), 4);
    QCOMPARE(quint8(sent[2][6]), quint8(0x0F));
    QCOMPARE(quint8(sent[3][6]), quint8(0x10));
}

void TstMagneticSim::snapTapStatus()
{
    QVERIFY(m_settings->setSnapTapStatus(1));
    QTRY_COMPARE(m_kb.sim->state(m_node)["snapTapStatus"].toInt(), 1);
    QVERIFY(m_settings->querySnapTapStatus());
    // The query is the 0x90 report with 02 in the following byte.
    QTRY_COMPARE(m_kb.sim->receivedWithCommand(m_node, 0x90, 2).size(), 1);
}

QTEST_MAIN(TstMagneticSim)
#include "tst_magneticsim.moc"
