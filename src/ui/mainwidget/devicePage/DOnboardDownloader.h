#pragma once

// The onboard download: writes the current profile (both layers' key tables,
// macros, advanced keys, SnapTap table) into the keyboard on a thread of its
// own, waits for the keyboard's acknowledgements, retries once and hands the
// result (1 or 0) back by a queued signal.
//
// Lifetime: the thread is owned and joined. cancel() (device removed, another
// device opened, page going away) wakes every wait, cuts the report sink off
// and joins; the running download then reports 0. The destructor cancels.
//
// Wiring in the device page (GUI thread):
//   startOnboardDownload(int from): collect the key codes of
//     DDataManager::getKeyButtonList() (getKeyDec, list order) into a
//     DOnboardDownloadRequest with the profile folder and the magnetic and
//     SnapTap flags, then
//     m_onboard->start(req, std::make_shared<DOnboardSdkSource>(seniorPath, snapTapPath),
//                      [w](const QByteArray &r) { return w->pushCmdData(
//                          reinterpret_cast<const unsigned char *>(r.constData())); });
//     (w = the open link's MainHidInterFace; an empty sink when there is none:
//     nothing is then queued or logged, and the download ends with 0).
//   sigFinished(requester, result): requester 0 -> the key page's status
//     slot/toast, 1 -> sigTheKeyboardDownloadingStatusBack_QMRX.
//   onRuningOnboard0x19Cmd / 0x18 / 0x24 / onRuningOnboardDownloadStatus ->
//     onMacroAck / onKeyTableAck / onSnapTapAck / onOnboardStatus.
//   Before the link (and its worker) is closed or replaced: m_onboard->cancel().

#include "DOnboardTypes.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Where the download reads the profile. Called on the download thread only.
class DOnboardProfileSource
{
public:
    virtual ~DOnboardProfileSource() = default;
    // Number of the profile marked current in that profile file; -1 when none.
    virtual int currentProfileIndex(const QString &profileFile) = 0;
    // Fills fn with the key's stored function; leaves it untouched when none.
    virtual void keyFunction(const QString &profileFile, int profile, int keyCode,
                             DOnboardKeyFunction *fn) = 0;
    // Events of the profile's copy of macro macroIndex, in playing order.
    virtual QVector<DOnboardMacroEvent> macroEvents(const QString &profileFile, int profile,
                                                    const QString &macroIndex) = 0;
    virtual bool seniorKeys(QVector<DOnboardSeniorKey> *out) = 0;
    virtual bool snapTapPairs(QVector<DOnboardSnapTapPair> *out) = 0;
};

struct DOnboardDownloadRequest
{
    int requester = 0;        // 0 key customisation page, 1 SnapTap page
    QString profileFolder;    // the open device's profile folder
    QVector<int> keyCodes;    // key codes of the loaded layout, key-list order
    QStringList keyNames;     // their names, same order; a key without one is named by its code
    bool magnetic = false;
    bool snapTapSupported = false;
};

class DOnboardDownloader : public QObject
{
    Q_OBJECT
public:
    // Queues one report on the device worker; negative when refused.
    using ReportSink = std::function<int(const QByteArray &report)>;
    // How many queued reports the worker has not written yet.
    using QueueProbe = std::function<int()>;

    explicit DOnboardDownloader(QObject *parent = nullptr);
    ~DOnboardDownloader() override;

    // Starts a download. While one runs, the new requester gets 0 (queued)
    // and false is returned.
    // With a probe, an acknowledgement wait starts when the report has been
    // written, not while it still waits behind others in the worker's queue.
    bool start(const DOnboardDownloadRequest &request,
               std::shared_ptr<DOnboardProfileSource> source, ReportSink sink, QueueProbe probe = QueueProbe());
    // Ends a running download with result 0 and joins its thread; after it
    // returns the sink is never called again. Safe to call when idle.
    void cancel();
    bool isRunning() const { return m_running; }

    // Keyboard answers relayed by the device link (any thread).
    void onMacroAck();          // reply 0x19
    void onKeyTableAck();       // reply 0x18
    void onSnapTapAck();        // reply 0x24 sub 0
    void onOnboardStatus(int status);

    int onboardStatus() const { return m_onboardStatus.load(); }

    // What the download whose result was delivered last left out because the
    // keyboard cannot hold it (GUI thread). Empty after a success and after a
    // plain failure: only a download that wrote everything else names them.
    QVector<DOnboardLeftOut> lastLeftOut() const { return m_lastLeftOut; }
    // The notice naming what was left out: a few of them and how many more.
    static QString leftOutNotice(const QVector<DOnboardLeftOut> &leftOut);
    static constexpr int kNamedLeftOut = 3;

    // Fixed waits of the download, in milliseconds.
    static constexpr int kAckWaitMs = 100;
    static constexpr int kPauseMs = 400;
    static constexpr int kMacroResends = 3;
    static constexpr int kAttempts = 2;

signals:
    // GUI thread; exactly one per start() call.
    void sigFinished(int requester, int result);

private:
    void run(DOnboardDownloadRequest request, std::shared_ptr<DOnboardProfileSource> source);
    bool runAttempt(const DOnboardDownloadRequest &request, DOnboardProfileSource &source);
    void finish(int requester, int result, const QVector<DOnboardLeftOut> &leftOut);

    int push(const QByteArray &report, const char *failText);
    bool waitFlag(std::atomic<bool> &flag, int ms);
    void pause(int ms);
    void waitWritten();
    bool cancelled() const { return m_cancel.load(); }

    void writeMacroPacket(const QByteArray &report);
    bool waitPreviousMacroAck();
    int sendMacro(const DOnboardKeyFunction &fn, const QString &file, int profile,
                  DOnboardProfileSource &source);
    // key: the key that plays it, named when the advanced key is left out.
    int sendSeniorKey(const DOnboardKeyFunction &fn, const DOnboardLeftOut &key);
    void sendKeyPacket(int layer, int packet, const QByteArray &entries);
    void sendSnapTapTable(DOnboardProfileSource &source);
    // A stored value left out because the keyboard cannot hold it: logged,
    // named to the user, and the download then ends with 0.
    void unsendable(const DOnboardLeftOut &item, const QString &what, const QString &instead);

    std::thread m_thread;
    bool m_running = false;  // GUI thread: from start() until the result is delivered

    std::mutex m_sinkMutex;
    ReportSink m_sink;
    QueueProbe m_probe;

    std::mutex m_waitMutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_cancel{false};

    std::atomic<bool> m_macroAcked{true};
    std::atomic<bool> m_keyTableAcked{true};
    std::atomic<bool> m_snapTapAcked{true};
    std::atomic<int> m_onboardStatus{-1};
    std::atomic<int> m_macroAcks{0};   // 0x19 replies counted in this attempt
    std::atomic<int> m_macroSent{0};   // macro reports queued in this attempt, resends included

    // Download-thread state of the running attempt.
    int m_macroSlot = -1;
    int m_seniorSlot = -1;
    bool m_healthy = true;
    bool m_refused = false; // a report was not queued: the attempt ends
    QVector<DOnboardLeftOut> m_leftOut;  // stored values of this attempt left out
    QVector<DOnboardLeftOut> m_lastLeftOut; // GUI thread: of the result delivered last
    QByteArray m_lastMacroReport;
    QVector<DOnboardSeniorKey> m_seniorKeys;
};
