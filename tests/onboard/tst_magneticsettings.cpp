// Magnetic key settings and calibration: the reports queued on the worker,
// the outcome shown to the user and what is stored.
#include "DMagneticReports.h"
#include "DMagneticSettings.h"

#include <QtTest>

#include <memory>

namespace {

QByteArray hex(const char *text)
{
    // Spaces are stripped first, so expected bytes can be written in the readable "01 29 ..." form
    // used throughout these tests.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray magnetic(const char *from6)
{
    // Every magnetic-axis report starts with these six bytes, so test rows give only the bytes
    // from offset 6 on. The padding brings the total to 64 bytes, the length each builder's report
    // is compared against.
    QByteArray r = hex("01 29 00 00 00 18") + hex(from6);
    return r + QByteArray(64 - r.size(), '\0');
}

// Holds trigger records in memory, one list per profile. It reports profile 2 as current, which is
// where applyTrigger's records are expected to land.
struct MemoryStore : DMagneticTriggerStore
{
    int profile = 2;
    QMap<int, QVector<DMagneticTriggerRecord>> records;  // by profile
    int currentProfileIndex() override { return profile; }
    // Replaces the record with the same keyDec, or else appends, so applying a key again never
    // duplicates it. records[p] creates the profile entry, so a store that modify never touched
    // stays empty.
    bool modify(int p, const DMagneticTriggerRecord &r) override
    {
        auto &list = records[p];
        for (auto &x : list) {
            if (x.keyDec == r.keyDec) {
                x = r;
                return true;
            }
        }
        list.append(r);
        return true;
    }
    // Fails for a profile that was never written, as a file without that profile would.
    // resendTriggerData then sends nothing.
    bool selectAll(int p, QVector<DMagneticTriggerRecord> *out) override
    {
        if (!records.contains(p))
            return false;
        *out = records.value(p);
        return true;
    }
};

// A worker that records what it is given, or refuses as a closed device does.
struct Worker
{
    QList<QByteArray> sent;
    bool open = true;
    DMagneticSettings::ReportSink sink()
    {
        return [this](const QByteArray &r) {
            // A closed worker answers -1 and records nothing, so a refused send leaves sent
            // unchanged.
            if (!open)
                return -1;
            sent.append(r);
            return 0;
        };
    }
};

} // namespace

class TstMagneticSettings : public QObject
{
    Q_OBJECT
private slots:
    void keyMask();
    void reportBuilders_data();
    void reportBuilders();
    void applyTrigger();
    void applyRefusedStoresNothing();
    void applyWithoutSelectionOrDevice();
    void antiShakeAndRateOfReturn_data();
    void antiShakeAndRateOfReturn();
    void tracking();
    void singleKeyCalibration();
    void allKeysCalibration_data();
    void allKeysCalibration();
    void calibratedKeys();
    void statusTexts();
    void calibrationSteps_data();
    void calibrationSteps();
    void progressTextFollowsTheType();
    void triggerDataResend();
};

void TstMagneticSettings::keyMask()
{
    // Points are (row, column). Rows 0 and 2 of column 3 set bits 0 and 2, giving 0x05 in byte 3,
    // and row 5 of column 21 gives 0x20. Row 6, column 22 and row -1 lie outside the 6-row by
    // 22-column grid and set nothing, which leaves 20 of the 22 bytes zero.
    const QByteArray mask = DMagneticReports::keyMask({QPoint(2, 3), QPoint(0, 3), QPoint(5, 21),
                                                       QPoint(6, 0), QPoint(0, 22), QPoint(-1, 1)});
    QCOMPARE(mask.size(), 22);
    QCOMPARE(static_cast<uint8_t>(mask[3]), uint8_t(0x05));
    QCOMPARE(static_cast<uint8_t>(mask[21]), uint8_t(0x20));
    QCOMPARE(mask.count('\0'), 20);
}

void TstMagneticSettings::reportBuilders_data()
{
    QTest::addColumn<QByteArray>("actual");
    QTest::addColumn<QByteArray>("expected");
    // Row 1 of column 0 sets bit 1 of byte 0, so the track report reads 02 02: the track
    // subcommand, then the mask starting at byte 7.
    const QByteArray oneKey = DMagneticReports::keyMask({QPoint(1, 0)});
    QTest::newRow("track") << DMagneticReports::trackKeys(oneKey) << magnetic("02 02");
    QTest::newRow("stop tracking") << DMagneticReports::stopTracking() << magnetic("03");
    QTest::newRow("query row 1 column 5") << DMagneticReports::queryKeySensitivity(1, 5) << magnetic("05 01 05");
    QTest::newRow("default") << DMagneticReports::defaultSensitivity() << magnetic("06");
    QTest::newRow("single calibration") << DMagneticReports::startKeyCalibration(3, 7) << magnetic("07 03 07");
    QTest::newRow("all keys start") << DMagneticReports::allKeysCalibration(false) << magnetic("08 00");
    QTest::newRow("all keys stop") << DMagneticReports::allKeysCalibration(true) << magnetic("08 01");
    QTest::newRow("rate of return") << DMagneticReports::rateOfReturn(4) << magnetic("09 01 04");
    QTest::newRow("anti-shake") << DMagneticReports::antiShake(9) << magnetic("0A 01 09");
    QTest::newRow("pressed keys start") << DMagneticReports::keysCalibrationStart() << magnetic("0F");
    QTest::newRow("pressed keys stop") << DMagneticReports::keysCalibrationStop() << magnetic("10");
    // SnapTap reports use command 0x90 rather than the magnetic prefix, but they are still 64
    // bytes long.
    QTest::newRow("snaptap query") << DMagneticReports::snapTapQueryStatus()
                                   << hex("01 90 02 00 00 01") + QByteArray(58, '\0');
    QTest::newRow("snaptap set") << DMagneticReports::snapTapSetStatus(1)
                                 << hex("01 90 03 00 00 01 01") + QByteArray(57, '\0');
}

void TstMagneticSettings::reportBuilders()
{
    QFETCH(QByteArray, actual);
    QFETCH(QByteArray, expected);
    // Comparing hex text makes a failure print both reports byte by byte.
    QCOMPARE(actual.toHex(' '), expected.toHex(' '));
}

void TstMagneticSettings::applyTrigger()
{
    Worker w;
    auto store = std::make_shared<MemoryStore>();
    DMagneticSettings m;
    m.setReportSink(w.sink());
    m.setTriggerStore(store);

    // Keys are given as {keyDec, row, column}. The remaining arguments are mode 13, press 20,
    // release 18, quick press 3 and quick release 2.
    const auto outcome = m.applyTrigger({{30, 2, 3}, {31, 0, 3}}, 13, 20, 18, 3, 2);
    QCOMPARE(outcome, DMagneticSettings::Outcome::Successful);
    // Both keys travel in one report, with their positions merged into a single mask.
    QCOMPARE(w.sent.size(), 1);
    const QByteArray &r = w.sent.first();
    QCOMPARE(static_cast<uint8_t>(r[6]), uint8_t(13));
    QCOMPARE(static_cast<uint8_t>(r[10]), uint8_t(0x05));  // column 3: rows 0 and 2
    // The mask fills bytes 7 to 28, so the four travel values start at byte 29: 20, 18, 3 and 2
    // appear as 14 12 03 02, with zeros after them.
    QCOMPARE(r.mid(29, 4).toHex(' '), hex("14 12 03 02").toHex(' '));
    QCOMPARE(r.mid(33), QByteArray(31, '\0'));

    // Profile 2 is MemoryStore's current profile, and the records keep the order in which the keys
    // were given.
    const auto stored = store->records.value(2);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[0].keyDec, 30);
    QCOMPARE(stored[0].row, 2);
    QCOMPARE(stored[0].column, 3);
    QCOMPARE(stored[0].mode, 13);
    QCOMPARE(stored[0].press, 20);
    QCOMPARE(stored[0].release, 18);
    QCOMPARE(stored[0].quickPress, 3);
    QCOMPARE(stored[0].quickRelease, 2);
}

void TstMagneticSettings::applyRefusedStoresNothing()
{
    Worker w;
    w.open = false;
    auto store = std::make_shared<MemoryStore>();
    DMagneticTriggerRecord before;
    before.keyDec = 30;
    before.press = 7;
    // A record already stored for key 30, with press 7, shows whether a refused apply touches the
    // store.
    store->records[2] = {before};
    DMagneticSettings m;
    m.setReportSink(w.sink());
    m.setTriggerStore(store);

    // The sink refuses the report, so the outcome is Failed and the earlier record keeps its press
    // value.
    QCOMPARE(m.applyTrigger({{30, 2, 3}}, 1, 20, 18, 3, 2), DMagneticSettings::Outcome::Failed);
    QCOMPARE(store->records.value(2).size(), 1);
    QCOMPARE(store->records.value(2)[0].press, 7);
    QCOMPARE(DMagneticSettings::outcomeText(DMagneticSettings::Outcome::Failed), QString("Operate failed"));
}

void TstMagneticSettings::applyWithoutSelectionOrDevice()
{
    Worker w;
    auto store = std::make_shared<MemoryStore>();
    DMagneticSettings m;
    m.setTriggerStore(store);
    // With no sink the outcome is None even though a key is selected, so the device check comes
    // before the selection check.
    QCOMPARE(m.applyTrigger({{30, 2, 3}}, 1, 20, 18, 3, 2), DMagneticSettings::Outcome::None);
    m.setReportSink(w.sink());
    QCOMPARE(m.applyTrigger({}, 1, 20, 18, 3, 2), DMagneticSettings::Outcome::SelectKeyFirst);
    QVERIFY(w.sent.isEmpty());
    // records stays empty, so modify was never called; any call would have created the profile
    // entry.
    QVERIFY(store->records.isEmpty());
    QCOMPARE(DMagneticSettings::outcomeText(DMagneticSettings::Outcome::SelectKeyFirst),
             QString("Please select one Key first"));
}

void TstMagneticSettings::antiShakeAndRateOfReturn_data()
{
    QTest::addColumn<bool>("antiShake");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("report");
    QTest::newRow("anti-shake queued") << true << true << int(DMagneticSettings::Outcome::Successful) << magnetic("0A 01 05");
    QTest::newRow("anti-shake refused") << true << false << int(DMagneticSettings::Outcome::Failed) << QByteArray();
    QTest::newRow("rate queued") << false << true << int(DMagneticSettings::Outcome::Successful) << magnetic("09 01 05");
    QTest::newRow("rate refused") << false << false << int(DMagneticSettings::Outcome::Failed) << QByteArray();
}

void TstMagneticSettings::antiShakeAndRateOfReturn()
{
    QFETCH(bool, antiShake);
    QFETCH(bool, open);
    QFETCH(int, outcome);
    QFETCH(QByteArray, report);
    Worker w;
    w.open = open;
    DMagneticSettings m;
    m.setReportSink(w.sink());
    // Both setters take 5. The report carries it after the 01 byte, under subcommand 0A for
    // anti-shake or 09 for rate of return.
    const auto got = antiShake ? m.setAntiShake(5) : m.setRateOfReturn(5);
    QCOMPARE(int(got), outcome);
    // value(0) yields an empty array when nothing was sent, which is what the refused rows expect.
    QCOMPARE(w.sent.value(0), report);

    // A settings object with no sink answers None rather than Failed.
    DMagneticSettings none;
    QCOMPARE(none.setAntiShake(5), DMagneticSettings::Outcome::None);
}

void TstMagneticSettings::tracking()
{
    Worker w;
    DMagneticSettings m;
    m.setReportSink(w.sink());
    const QList<QPoint> keys{QPoint(1, 4), QPoint(2, 4)};
    // While tracking is off, a selection change sends nothing.
    QVERIFY(!m.selectionChanged(true, keys));  // tracking off
    // Turning tracking on returns false and sends nothing, yet isTracking becomes true. The mask
    // goes out with the next selection change.
    QVERIFY(!m.setTracking(true));
    QVERIFY(m.isTracking());
    QVERIFY(!m.selectionChanged(false, keys));  // trigger page not shown
    // Rows 1 and 2 of column 4 give 0x06 in mask byte 4, which is report byte 11.
    QVERIFY(m.selectionChanged(true, keys));
    // Turning tracking off sends the stop report (subcommand 03) and returns true.
    QVERIFY(m.setTracking(false));
    QCOMPARE(w.sent.size(), 2);
    QCOMPARE(w.sent[0].toHex(' '), magnetic("02 00 00 00 00 06").toHex(' '));
    QCOMPARE(w.sent[1].toHex(' '), magnetic("03").toHex(' '));
    // queryKey sends subcommand 05 followed by the row and column, even after tracking is off.
    QVERIFY(m.queryKey(1, 5));
    QCOMPARE(w.sent[2].toHex(' '), magnetic("05 01 05").toHex(' '));
}

void TstMagneticSettings::singleKeyCalibration()
{
    Worker w;
    DMagneticSettings m;
    m.setReportSink(w.sink());
    // The mode warning comes before anything is sent.
    QCOMPARE(m.startKeyCalibration(), DMagneticSettings::Outcome::SwitchToCalibrationModeFirst);
    // Entering mode 1 sends a track report with an empty mask before any key is chosen.
    QVERIFY(m.setCalibrationMode(1));
    QVERIFY(m.isCalibrationMode());
    QCOMPARE(m.startKeyCalibration(), DMagneticSettings::Outcome::SelectKeyFirst);
    // Choosing row 3, column 7 sends a fresh track mask: bit 3 of column 7, which is 0x08 at
    // report byte 14.
    QVERIFY(m.setCalibrationPoint(3, 7));
    QCOMPARE(m.startKeyCalibration(), DMagneticSettings::Outcome::Successful);
    QCOMPARE(w.sent.size(), 3);
    QCOMPARE(w.sent[0].toHex(' '), magnetic("02").toHex(' '));  // empty mask
    QCOMPARE(w.sent[1].toHex(' '), magnetic("02 00 00 00 00 00 00 00 08").toHex(' '));
    // The calibration report names the row and column directly rather than through a mask.
    QCOMPARE(w.sent[2].toHex(' '), magnetic("07 03 07").toHex(' '));

    w.open = false;
    QCOMPARE(m.startKeyCalibration(), DMagneticSettings::Outcome::Failed);

    w.open = true;
    // Leaving calibration mode resets the point to (-1, -1) and sends the stop report.
    QVERIFY(m.setCalibrationMode(0));
    QVERIFY(!m.isCalibrationMode());
    QCOMPARE(m.calibrationPoint(), QPoint(-1, -1));
    QCOMPARE(w.sent.last().toHex(' '), magnetic("03").toHex(' '));
    // Mode 2 counts as calibration mode, but it sends the stop report just as mode 0 does.
    QVERIFY(m.setCalibrationMode(2));  // on, but not mode 1: stop report
    QVERIFY(m.isCalibrationMode());
    QCOMPARE(w.sent.last().toHex(' '), magnetic("03").toHex(' '));

    // Without a keyboard the warnings still come, nothing is sent.
    DMagneticSettings none;
    QCOMPARE(none.startKeyCalibration(), DMagneticSettings::Outcome::SwitchToCalibrationModeFirst);
    none.setCalibrationMode(1);
    none.setCalibrationPoint(1, 1);
    // With both mode and point set but no sink, the result is None, not Successful.
    QCOMPARE(none.startKeyCalibration(), DMagneticSettings::Outcome::None);
}

void TstMagneticSettings::allKeysCalibration_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("stop");
    // Type 0 starts and stops with subcommand 08 plus a flag; type 1 uses its own subcommands, 0F
    // and 10.
    QTest::newRow("all keys") << 0 << magnetic("08 00") << magnetic("08 01");
    QTest::newRow("pressed keys") << 1 << magnetic("0F") << magnetic("10");
}

void TstMagneticSettings::allKeysCalibration()
{
    QFETCH(int, type);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, stop);
    Worker w;
    DMagneticSettings m;
    m.setReportSink(w.sink());
    // Mode 1 and the point each send a track report first, so start and stop land at indexes 2 and
    // 3.
    m.setCalibrationMode(1);
    m.setCalibrationPoint(2, 2);
    QVERIFY(m.allKeysCalibration(type, 1));
    // Starting an all-keys run clears the single-key point.
    QCOMPARE(m.calibrationPoint(), QPoint(-1, -1));
    QVERIFY(m.allKeysCalibration(type, 0));
    QCOMPARE(w.sent.size(), 4);
    QCOMPARE(w.sent[2].toHex(' '), start.toHex(' '));
    QCOMPARE(w.sent[3].toHex(' '), stop.toHex(' '));
    w.open = false;
    // A refused start returns false.
    QVERIFY(!m.allKeysCalibration(type, 1));
}

void TstMagneticSettings::calibratedKeys()
{
    // Map keys are columns and values are row bits. Column 5 with 0x21 gives rows 0 and 5, and
    // column 0 with 0x02 gives row 1.
    QMap<int, int> map;
    map[5] = 0x21;
    map[0] = 0x02;
    map[30] = 0x01;  // outside the grid
    map[7] = 0x40;   // row 6 does not exist
    const QList<QPoint> keys = DMagneticSettings::calibratedKeys(map);
    // Results run by column, then by row within each column: (1,0) first, then (0,5) and (5,5).
    QCOMPARE(keys, (QList<QPoint>{QPoint(1, 0), QPoint(0, 5), QPoint(5, 5)}));
}

void TstMagneticSettings::statusTexts()
{
    QCOMPARE(DMagneticSettings::calibrationStatusText(0), QString("The key calibration successful"));
    QCOMPARE(DMagneticSettings::calibrationStatusText(1), QString("The key calibration runing"));
    QCOMPARE(DMagneticSettings::calibrationStatusText(2), QString("The key calibration failed"));
    // Any status other than 0, 1 and 2 gives this text.
    QCOMPARE(DMagneticSettings::calibrationStatusText(9), QString("Unknow"));
    // None has no text, so nothing is shown.
    QCOMPARE(DMagneticSettings::outcomeText(DMagneticSettings::Outcome::None), QString());
}

void TstMagneticSettings::calibrationSteps_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("text");
    QTest::newRow("done") << 0 << true << false << true << "The key calibration successful";
    // Status 1 marks the keys as calibrated and keeps the run going, without a message.
    QTest::newRow("running: marks, no toast") << 1 << true << true << false << "";
    QTest::newRow("failed") << 2 << false << false << false << "The key calibration failed";
    // calibrationStatusText calls an unknown status unknown, but the step treats any status other
    // than 0 and 1 as a failure, up to the byte maximum of 255.
    QTest::newRow("unknown ends as failed") << 7 << false << false << false << "The key calibration failed";
    QTest::newRow("byte maximum") << 255 << false << false << false << "The key calibration failed";
}

void TstMagneticSettings::calibrationSteps()
{
    QFETCH(int, status);
    QFETCH(bool, mark);
    QFETCH(bool, running);
    QFETCH(bool, success);
    QFETCH(QString, text);
    const DMagneticSettings::CalibrationStep step = DMagneticSettings::allKeysCalibrationStep(status);
    QCOMPARE(step.markCalibrated, mark);
    QCOMPARE(step.running, running);
    QCOMPARE(step.success, success);
    QCOMPARE(step.text, text);
}

void TstMagneticSettings::progressTextFollowsTheType()
{
    Worker w;
    DMagneticSettings m;
    m.setReportSink(w.sink());
    // No calibration mode is needed here; calibrationType follows the last type passed to
    // allKeysCalibration.
    QVERIFY(m.allKeysCalibration(1, 1));
    QCOMPARE(DMagneticSettings::calibrationProgressText(m.calibrationType()),
             QString("Keys calibration in progress ...(Please press keys)"));
    QVERIFY(m.allKeysCalibration(0, 1));
    QCOMPARE(DMagneticSettings::calibrationProgressText(m.calibrationType()),
             QString("All keys calibration in progress ...(Please press all keys)"));
}

void TstMagneticSettings::triggerDataResend()
{
    Worker w;
    auto store = std::make_shared<MemoryStore>();
    // The fields in order are keyDec, row, column, mode, press, release, quick press and quick
    // release.
    DMagneticTriggerRecord a{30, 2, 3, 13, 20, 18, 3, 2};
    DMagneticTriggerRecord b{4, 3, 1, 0, 10, 10, 1, 1};
    store->records[1] = {a, b};
    DMagneticSettings m;
    m.setReportSink(w.sink());
    m.setTriggerStore(store);

    // The arguments are the magnetic flag, the layer and the profile. Each of these three calls
    // returns empty and sends nothing.
    QVERIFY(m.resendTriggerData(false, 0, 1).isEmpty());  // not magnetic
    QVERIFY(m.resendTriggerData(true, 2, 1).isEmpty());   // Fn layer
    // Profile 5 was never written, so selectAll fails.
    QVERIFY(m.resendTriggerData(true, 0, 5).isEmpty());   // nothing stored
    QVERIFY(w.sent.isEmpty());

    // One report is sent per stored record, in stored order.
    const auto records = m.resendTriggerData(true, 0, 1);
    QCOMPARE(records.size(), 2);
    QCOMPARE(w.sent.size(), 2);
    // Record a gives mode 13 at byte 6, then row 2 of column 3 as 0x04 at byte 10, then 14 12 03
    // 02 from byte 29.
    QCOMPARE(w.sent[0].toHex(' '),
             magnetic("0D 00 00 00 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 14 12 03 02").toHex(' '));
    // Record b gives mode 0, then row 3 of column 1 as 0x08 at byte 8, then 10, 10, 1 and 1.
    QCOMPARE(w.sent[1].toHex(' '),
             magnetic("00 00 08 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0A 0A 01 01").toHex(' '));
}

QTEST_GUILESS_MAIN(TstMagneticSettings)
#include "tst_magneticsettings.moc"
