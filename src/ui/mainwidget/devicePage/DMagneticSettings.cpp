/*
 * Turns device-page actions on magnetic keys into reports for a report sink, and maps results to
 * translated toast texts. Every send goes through push, where a missing sink or a negative return
 * counts as failure. Trigger values reach the trigger store only after their report was queued,
 * and resendTriggerData reads them back, one report per key. Single-key calibration keeps a mode
 * flag and a point between calls: setCalibrationMode, then setCalibrationPoint, must come before
 * startKeyCalibration can succeed. setCalibrationMode and allKeysCalibration clear the point.
 */
#include "DMagneticSettings.h"

#include "DMagneticReports.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

const char *const kSensFail = "USB serial port [Write Sensitivity-data] Failed ...";

// Appends the number to the shared message, so failText(2) gives that message followed by " 2".
// The number tells the failing sends apart in the log.
QString failText(int n)
{
    return QString::fromLatin1("%1 %2").arg(QLatin1String(kSensFail)).arg(n);
}

} // namespace

DMagneticSettings::DMagneticSettings(QObject *parent)
    : QObject(parent)
{
}

void DMagneticSettings::setReportSink(ReportSink sink)
{
    m_sink = std::move(sink);
}

void DMagneticSettings::setTriggerStore(std::shared_ptr<DMagneticTriggerStore> store)
{
    m_store = std::move(store);
}

QString DMagneticSettings::outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Successful:
        return QCoreApplication::translate("QObject", "Operate successful");
    case Outcome::Failed:
        return QCoreApplication::translate("QObject", "Operate failed");
    case Outcome::SelectKeyFirst:
        return QCoreApplication::translate("QObject", "Please select one Key first");
    case Outcome::SwitchToCalibrationModeFirst:
        return QCoreApplication::translate("QObject", "Please switch to key calibration mode first");
    case Outcome::None:
        break;
    }
    // None, and any value outside the enum, give an empty string, so the page shows no toast.
    return QString();
}

// Statuses 0, 1 and 2 have their own text; any other value, negative included, gives the unknown
// text.
QString DMagneticSettings::calibrationStatusText(int status)
{
    switch (status) {
    case 0: return QCoreApplication::translate("QObject", "The key calibration successful");
    case 1: return QCoreApplication::translate("QObject", "The key calibration runing");
    case 2: return QCoreApplication::translate("QObject", "The key calibration failed");
    default: return QCoreApplication::translate("QObject", "Unknow");
    }
}

// Returns -1 without logging when no sink is set. Otherwise it returns the sink's value and logs
// the text only when that value is negative. Callers count any value >= 0 as queued.
int DMagneticSettings::push(const QByteArray &report, const char *text)
{
    if (!m_sink)
        return -1;
    const int rc = m_sink(report);
    if (rc < 0)
        qDebug().noquote() << text;
    return rc;
}

DMagneticSettings::Outcome DMagneticSettings::applyTrigger(const QList<DMagneticKey> &selected,
                                                           int selMode, int press, int release,
                                                           int quickPress, int quickRelease)
{
    // Checked before the selection, so with no keyboard an empty selection still gives None, not
    // the select-key toast.
    if (!hasDevice())
        return Outcome::None;
    if (selected.isEmpty())
        return Outcome::SelectKeyFirst;

    // All selected keys share one mask, so one report gives every key the same values. For
    // example, keys at (1,3) and (2,5) both get the given press and release.
    QList<QPoint> positions;
    for (const DMagneticKey &k : selected)
        positions.append(QPoint(k.row, k.column));
    const QByteArray report = DMagneticReports::applyTrigger(
        selMode, DMagneticReports::keyMask(positions), press, release, quickPress, quickRelease);
    if (push(report, qPrintable(failText(2))) < 0)
        return Outcome::Failed;  // the keyboard did not get it: keep the stored values

    // Without a store the report is still sent and Successful is returned, but nothing is kept for
    // a later resend.
    if (m_store) {
        // One record per key, written in one go: a per-key write of the whole
        // file would hold the GUI thread for frames with every key selected.
        const int profile = m_store->currentProfileIndex();
        QVector<DMagneticTriggerRecord> records;
        records.reserve(selected.size());
        for (const DMagneticKey &k : selected)
            records.append(DMagneticTriggerRecord{k.keyDec, k.row, k.column, selMode, press, release, quickPress,
                                                  quickRelease});
        m_store->modifyAll(profile, records);
    }
    return Outcome::Successful;
}

bool DMagneticSettings::defaultSensitivity()
{
    return push(DMagneticReports::defaultSensitivity(), qPrintable(failText(3))) >= 0;
}

DMagneticSettings::Outcome DMagneticSettings::setAntiShake(int value)
{
    if (!hasDevice())
        return Outcome::None;
    return push(DMagneticReports::antiShake(value), qPrintable(failText(5))) >= 0
        ? Outcome::Successful : Outcome::Failed;
}

DMagneticSettings::Outcome DMagneticSettings::setRateOfReturn(int value)
{
    if (!hasDevice())
        return Outcome::None;
    return push(DMagneticReports::rateOfReturn(value), qPrintable(failText(6))) >= 0
        ? Outcome::Successful : Outcome::Failed;
}

bool DMagneticSettings::setTracking(bool on)
{
    m_tracking = on;
    // Turning tracking on sends nothing and returns false; the first tracked mask goes out through
    // selectionChanged.
    if (on)
        return false;
    return push(DMagneticReports::stopTracking(), qPrintable(failText(11))) >= 0;
}

bool DMagneticSettings::selectionChanged(bool triggerPageShown, const QList<QPoint> &selectedRowColumn)
{
    if (!triggerPageShown || !m_tracking)
        return false;
    return push(DMagneticReports::trackKeys(DMagneticReports::keyMask(selectedRowColumn)),
                qPrintable(failText(1))) >= 0;
}

bool DMagneticSettings::queryKey(int row, int column)
{
    return push(DMagneticReports::queryKeySensitivity(row, column), qPrintable(failText(4))) >= 0;
}

bool DMagneticSettings::setCalibrationMode(int selMode)
{
    // Any nonzero selMode turns the mode on, but only selMode 1 sends a track report. Every other
    // value, 0 included, sends stop-tracking.
    m_calibrationMode = selMode != 0;
    m_point = QPoint(-1, -1);
    const QByteArray empty(22, '\0');
    const QByteArray report = selMode == 1 ? DMagneticReports::trackKeys(empty)
                                           : DMagneticReports::stopTracking();
    return push(report, qPrintable(failText(7))) >= 0;
}

bool DMagneticSettings::setCalibrationPoint(int row, int column)
{
    // The point is kept even when the report is refused, so startKeyCalibration can still use it.
    m_point = QPoint(row, column);
    return push(DMagneticReports::trackKeys(DMagneticReports::keyMask({QPoint(row, column)})),
                qPrintable(failText(8))) >= 0;
}

DMagneticSettings::Outcome DMagneticSettings::startKeyCalibration()
{
    // The order of checks decides the toast: mode, then point, then device. With the mode on and
    // the point at (-1,-1), the result is SelectKeyFirst even with no keyboard.
    if (!m_calibrationMode)
        return Outcome::SwitchToCalibrationModeFirst;
    if (m_point.x() < 0 || m_point.y() < 0)
        return Outcome::SelectKeyFirst;
    if (!hasDevice())
        return Outcome::None;
    return push(DMagneticReports::startKeyCalibration(m_point.x(), m_point.y()),
                qPrintable(failText(9))) >= 0
        ? Outcome::Successful : Outcome::Failed;
}

QString DMagneticSettings::calibrationProgressText(int type)
{
    const QString start = type == 0 ? QCoreApplication::translate("QObject", "All keys calibration in progress ...")
                                    : QCoreApplication::translate("QObject", "Keys calibration in progress ...");
    const QString ask = type == 0 ? QCoreApplication::translate("QObject", "Please press all keys")
                                  : QCoreApplication::translate("QObject", "Please press keys");
    return start + QStringLiteral("(") + ask + QStringLiteral(")");
}

DMagneticSettings::CalibrationStep DMagneticSettings::allKeysCalibrationStep(int status)
{
    CalibrationStep step;
    // Statuses 0 and 1 both mark keys. Status 1 only sets running and leaves the text empty.
    // Status 0 gives the success text. Any other value gives the failed text, marks nothing and
    // leaves success false.
    step.markCalibrated = status == 0 || status == 1;
    step.running = status == 1;
    step.success = status == 0;
    if (!step.running)
        step.text = calibrationStatusText(step.success ? 0 : 2);
    return step;
}

bool DMagneticSettings::allKeysCalibration(int type, int selMode)
{
    m_point = QPoint(-1, -1);
    m_calibrationType = type;
    const bool start = selMode != 0;
    QByteArray report;
    // Nonzero types use separate start and stop reports. Type 0 uses one report with a stop flag,
    // so selMode 0 passes true.
    if (type != 0)
        report = start ? DMagneticReports::keysCalibrationStart() : DMagneticReports::keysCalibrationStop();
    else
        report = DMagneticReports::allKeysCalibration(!start);
    return push(report, qPrintable(failText(10))) >= 0;
}

QList<QPoint> DMagneticSettings::calibratedKeys(const QMap<int, int> &columnRowBits)
{
    QList<QPoint> keys;
    for (auto it = columnRowBits.constBegin(); it != columnRowBits.constEnd(); ++it) {
        // Columns outside 0–21 are skipped, and only bits 0–5 are read as rows. For example, {3:
        // 0b101, 25: 1} gives (0,3) and (2,3). QMap's key order makes the result ascend by column.
        if (it.key() < 0 || it.key() > 21)
            continue;
        for (int row = 0; row < 6; ++row) {
            if (it.value() & (1 << row))
                keys.append(QPoint(row, it.key()));
        }
    }
    return keys;
}

bool DMagneticSettings::querySnapTapStatus()
{
    return push(DMagneticReports::snapTapQueryStatus(),
                "USB serial port [Query Snaptap Binding Key Status] Failed ... 10") >= 0;
}

bool DMagneticSettings::setSnapTapStatus(int status)
{
    return push(DMagneticReports::snapTapSetStatus(status),
                "USB serial port [Set Snaptap Binding Key Status] Failed ... 10") >= 0;
}

QVector<DMagneticTriggerRecord> DMagneticSettings::resendTriggerData(bool magnetic, int layer, int profile)
{
    QVector<DMagneticTriggerRecord> records;
    // Returns an empty list and sends nothing when the keyboard is not magnetic, the layer is not
    // 0, or there is no store or keyboard.
    if (!magnetic || layer != 0 || !m_store || !hasDevice())
        return records;
    if (!m_store->selectAll(profile, &records))
        return {};
    // One report per stored record, in store order. Push results are ignored, so the records come
    // back even if some reports were refused.
    for (const DMagneticTriggerRecord &r : records) {
        push(DMagneticReports::applyTrigger(r.mode, DMagneticReports::keyMask({QPoint(r.row, r.column)}),
                                            r.press, r.release, r.quickPress, r.quickRelease),
             qPrintable(failText(2)));
    }
    return records;
}
