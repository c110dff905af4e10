#pragma once
// The worker thread of one opened keyboard. It alone reads, writes and closes
// the keyboard's handle; everyone else hands finished 64-byte reports to one of
// its two queues (commands, light frames) and receives what the keyboard sends
// as queued signals.
//
// Passes alternate write, read, write ...; each write waits for its 1 ms frame on
// the SDK's pacing timer (one report per frame towards the keyboard, as on
// full-speed USB), and a read takes only what has arrived, so a batch of
// reports goes out back to back, a frame apart. With nothing to write and
// nothing arriving the worker sleeps in the SDK's idle wait until a report
// arrives, a report is queued, the next handshake (once a second) is due or the
// device closes; it never spins. The worker keeps the handshake time itself, so
// an idle keyboard wakes no other thread.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <chrono>

class MainHidInterFace : public QThread
{
    Q_OBJECT

public:
    MainHidInterFace(int threadIndex, QString strHidName, QObject* parent = nullptr);
    ~MainHidInterFace() override;

    // 0 when open, -1 when the SDK cannot open the path. Called once, before start().
    int openHid(QString path);
    // Asks the worker to close the handle on its own thread and joins it; when the
    // thread never ran, closes here. Always 0. Call from the thread that owns this
    // object (the GUI thread), never from the worker.
    int closeHid();
    bool isHidOpen() const { return m_isOpen.load(); }

    // Reports the command queue holds at most.
    static constexpr int kMaxQueuedCommands = 512;

    // Copies one 64-byte report into the command queue. -1 when not open or the
    // queue is full, else 0. Any thread.
    int pushCmdData(const unsigned char* report);
    // Offers one 64-byte light frame under the batch rule: -1 not open, 0 queued or
    // light sending disabled, 1 refused because the batch is closed. Any thread.
    int hidApi_WriteLight(const unsigned char* frame);
    // The same for callers that hold reports as char buffers.
    int pushCmdData(const char* report)
    {
        return pushCmdData(reinterpret_cast<const unsigned char*>(report));
    }
    int hidApi_WriteLight(const char* frame)
    {
        return hidApi_WriteLight(reinterpret_cast<const unsigned char*>(frame));
    }
    void setLightSendEnabled(bool enabled);
    bool isLightSendEnabled() const { return m_lightSendEnabled.load(); }

    QString hidName() const { return m_strHidName; }
    int threadIndex() const { return m_threadIndex; }
    // Frames per light batch before the closing one (9 or 10).
    int lightBatchDepth() const;

    // Reports waiting in each queue (for tests and diagnostics).
    int pendingCommandCount() const;
    int pendingLightCount() const;

    // Watchdog step with an explicit stamp (milliseconds modulo 10^8); returns true
    // when it emitted sigUpdateAllKeysRgbTimeout. Called by hidApi_WriteLight.
    bool lightBatchWatchdog(qint64 stampMs);

    // Handshakes queued since the device was opened.
    int shakeHandsCount() const { return m_ShakeHandsRunNum.load(); }

public slots:
    // Queues one handshake (the worker calls it once a second while open).
    void onShakeHandsRuning();

signals:
    void sigOpenHidSuccessful();
    // Reports cross threads as copies; the receiver owns nothing it must free.
    void sigHidDataArrived(QByteArray data, int length, int threadIndex);
    void sigHidSnGetOver(QByteArray data, QString strHidName);
    void sigUpdateAllKeysRgbTimeout();

protected:
    void run() override;

private:
    bool takeNextReport(QByteArray& out);
    bool hasSendableWork() const;
    void wakeWorker();
    void closeHandleHere();
    // A write waits for its frame: one pacing period after the previous write ended.
    void waitForWriteFrame();
    void writeDone();

    int m_timerHandle = 0;
    int m_eventHandle = 0;
    bool m_pacingTimerValid = false;
    const int m_threadIndex;
    const QString m_strHidName;
    std::atomic<int> m_handle{0};
    std::atomic<bool> m_isOpen{false};
    std::atomic<bool> m_closeRequested{false};
    QString m_devicePath;
    QByteArray m_devicePathLatin1;
    std::atomic<int> m_ShakeHandsRunNum{0};
    std::atomic<bool> m_lightSendEnabled{false};
    bool m_readPhase = false;
    std::atomic<bool> m_lightBatchOpen{false};
    QList<QByteArray> m_cmdQueue;
    bool m_cmdQueueFull = false; // guarded by m_cmdMutex
    QList<QByteArray> m_lightQueue;
    mutable QMutex m_cmdMutex;
    mutable QMutex m_lightMutex;
    qint64 m_lastBatchStamp = 0;
    int m_slowBatchCount = 0;
    int m_lightBatchDepth = 9;
    std::chrono::steady_clock::time_point m_lastWrite{}; // without the SDK timer
};
