#pragma once
// Base of the lighting engine's tick threads. A tick thread only wakes the GUI
// thread: it emits a parameterless signal once per interval, and the engine's
// slot does the work there. The loop sleeps on a wait condition until the next
// tick is due, so a changed interval or a stop takes effect at once without
// polling. A tick is not emitted again until the engine has handled the last
// one, so a busy GUI thread never finds a backlog of ticks in its queue.
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class lightTickThread : public QThread
{
    Q_OBJECT

public:
    lightTickThread(int intervalMs, int minMs, int maxMs, QObject *parent);
    ~lightTickThread() override;

    // On before start(); off ends the loop at once (see stopAndWait).
    void setRunningStatus(bool on);
    bool runningStatus() const { return m_running.load(); }
    // Clamped to the thread's range; the next tick follows the new interval.
    void setInterval(int ms);
    int interval() const { return m_interval.load(); }
    // A paused loop sleeps until resumed (an effect that shows the same colours
    // every step needs no ticks); resuming ticks at once.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused.load(); }
    // The engine has handled the last tick.
    void tickHandled() { m_pending.store(false); }
    // Ends the loop and waits for it, so that a start() right after finds the
    // thread finished and really starts it again.
    void stopAndWait();

protected:
    void run() override;
    virtual void emitTick() = 0;

private:
    const int m_min;
    const int m_max;
    std::atomic<bool> m_running{false};
    std::atomic<int> m_interval;
    std::atomic<bool> m_pending{false};
    std::atomic<bool> m_paused{false};
    bool m_kick = false; // under m_mutex: tick at once
    QMutex m_mutex;
    QWaitCondition m_wake;
};
