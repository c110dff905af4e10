#pragma once

// Magnetic key settings and calibration of the device page: builds and queues
// the magnetic-axis and SnapTap status reports, keeps the calibration state
// and stores trigger values. The page keeps the widgets: it asks this class
// what to send and which toast to show, and updates key caps and views.
//
// A report that the worker refuses is a failure: the page shows
// "Operate failed" and nothing is stored.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

// One key's trigger values (axisTriggerDataInfo), device steps.
struct DMagneticTriggerRecord
{
    int keyDec = 0;
    int row = 0;
    int column = 0;
    int mode = 0;
    int press = 0;
    int release = 0;
    int quickPress = 0;
    int quickRelease = 0;
};

// A key of the picture: its code and matrix position.
struct DMagneticKey
{
    int keyDec = 0;
    int row = 0;
    int column = 0;
};

// Where trigger values are kept (the profile's trigger-data file).
class DMagneticTriggerStore
{
public:
    virtual ~DMagneticTriggerStore() = default;
    // Current profile of the device's default-layer profile file; -1 if none.
    virtual int currentProfileIndex() = 0;
    virtual bool modify(int profile, const DMagneticTriggerRecord &record) = 0;
    // Several keys at once; stores that can write them in one go override it.
    virtual bool modifyAll(int profile, const QVector<DMagneticTriggerRecord> &records)
    {
        bool ok = true;
        for (const DMagneticTriggerRecord &r : records)
            ok = modify(profile, r) && ok;
        return ok;
    }
    virtual bool selectAll(int profile, QVector<DMagneticTriggerRecord> *out) = 0;
};

class DMagneticSettings : public QObject
{
    Q_OBJECT
public:
    using ReportSink = std::function<int(const QByteArray &report)>;

    enum class Outcome {
        None,                          // no keyboard shown: nothing sent, nothing shown
        Successful,                    // "Operate successful"
        Failed,                        // "Operate failed": the worker refused the report
        SelectKeyFirst,                // "Please select one Key first"
        SwitchToCalibrationModeFirst,  // "Please switch to key calibration mode first"
    };

    explicit DMagneticSettings(QObject *parent = nullptr);

    // The shown keyboard's worker; an empty sink means no keyboard is shown.
    void setReportSink(ReportSink sink);
    bool hasDevice() const { return static_cast<bool>(m_sink); }
    void setTriggerStore(std::shared_ptr<DMagneticTriggerStore> store);

    // Translated toast text of an outcome (empty for None).
    static QString outcomeText(Outcome outcome);
    // Translated text of a single-key or all-keys calibration status.
    static QString calibrationStatusText(int status);

    // Apply: sends one report for all selected keys; on success stores one
    // record per key under the current profile and returns Successful (the
    // page then updates the key caps' display).
    Outcome applyTrigger(const QList<DMagneticKey> &selected, int selMode, int press,
                         int release, int quickPress, int quickRelease);
    bool defaultSensitivity();
    // On success the page stores the value in the data manager.
    Outcome setAntiShake(int value);
    Outcome setRateOfReturn(int value);

    // Tracking (live travel display).
    bool isTracking() const { return m_tracking; }
    // Off sends stop-tracking; on only stores the flag (the page then runs
    // selectionChanged). Returns whether a report was queued.
    bool setTracking(bool on);
    // Sends the tracked mask when the trigger page is shown and tracking is
    // on; returns true when it was queued (the page resets its live display).
    bool selectionChanged(bool triggerPageShown, const QList<QPoint> &selectedRowColumn);
    bool queryKey(int row, int column);

    // Single-key calibration.
    bool isCalibrationMode() const { return m_calibrationMode; }
    QPoint calibrationPoint() const { return m_point; }  // (-1, -1) when none
    // Sets the mode (selMode != 0 on), clears the point, sends track (selMode
    // 1) or stop with an empty mask. Returns whether the report was queued.
    bool setCalibrationMode(int selMode);
    bool setCalibrationPoint(int row, int column);
    Outcome startKeyCalibration();

    // All-keys calibration (type 0) or calibration of pressed keys (other
    // types); start when selMode != 0. Clears the point.
    bool allKeysCalibration(int type, int selMode);
    void clearCalibrationPoint() { m_point = QPoint(-1, -1); }
    // Type of the all-keys or pressed-keys calibration last started or stopped.
    int calibrationType() const { return m_calibrationType; }
    // The scrolling progress text of a calibration type: "... in progress ..."
    // first, then the bracketed request.
    static QString calibrationProgressText(int type);

    // What a calibration status of reply 0x21 sub 8 / 0x0F means for the page.
    struct CalibrationStep
    {
        bool markCalibrated = false;  // mark the keys of the calibration map
        bool running = false;         // status 1: the run goes on, nothing else
        bool success = false;         // status 0
        QString text;                 // toast at the end of a run
    };
    static CalibrationStep allKeysCalibrationStep(int status);
    // Keys reported calibrated so far in the running calibration (row, column).
    QList<QPoint> calibratingKeys() const { return m_calibrating; }
    void setCalibratingKeys(const QList<QPoint> &keys) { m_calibrating = keys; }

    // Keys of a calibration map (column -> row bits), ascending column, rows 0-5.
    static QList<QPoint> calibratedKeys(const QMap<int, int> &columnRowBits);

    bool querySnapTapStatus();
    bool setSnapTapStatus(int status);

    // Trigger data resend after a profile change: only for magnetic keyboards
    // on the default layer. Sends one one-key apply report per stored record
    // and returns the records (for the key caps' display).
    QVector<DMagneticTriggerRecord> resendTriggerData(bool magnetic, int layer, int profile);

private:
    int push(const QByteArray &report, const char *failText);

    ReportSink m_sink;
    std::shared_ptr<DMagneticTriggerStore> m_store;
    bool m_tracking = false;
    bool m_calibrationMode = false;
    QPoint m_point{-1, -1};
    int m_calibrationType = 0;
    QList<QPoint> m_calibrating;
};
