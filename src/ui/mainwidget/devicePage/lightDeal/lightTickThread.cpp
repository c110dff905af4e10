/*
 * Runs a tick loop that raises one tick per interval for the engine's GUI-thread slot. The loop in
 * run() sleeps on m_wake under m_mutex, and each setter changes its atomic under the same mutex
 * and wakes the loop, so a new interval, a pause or a stop is seen at once. A tick is raised only
 * when the last one was handled, and the mutex is released while it is emitted.
 */
#include "lightTickThread.h"

#include <algorithm>

lightTickThread::lightTickThread(int intervalMs, int minMs, int maxMs, QObject *parent)
    : QThread(parent)
    , m_min(minMs)
    , m_max(maxMs)
    , m_interval(std::max(minMs, std::min(maxMs, intervalMs)))
{
}

lightTickThread::~lightTickThread()
{
    stopAndWait();
}

void lightTickThread::setRunningStatus(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_running.store(on);
    if (on) {
        m_pending.store(false);
        m_paused.store(false);
    }
    m_wake.wakeAll();
}

void lightTickThread::setInterval(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_interval.store(std::max(m_min, std::min(m_max, ms)));
    m_wake.wakeAll();
}

void lightTickThread::setPaused(bool paused)
{
    QMutexLocker lock(&m_mutex);
    if (m_paused.load() == paused)
        return;
    m_paused.store(paused);
    if (!paused)
        m_kick = true;
    m_wake.wakeAll();
}

void lightTickThread::stopAndWait()
{
    setRunningStatus(false);
    if (isRunning() && QThread::currentThread() != this)
        wait();
}

void lightTickThread::run()
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = -1; // the first tick comes at once
    QMutexLocker lock(&m_mutex);
    while (m_running.load()) {
        if (m_paused.load()) {
            m_wake.wait(&m_mutex);
            continue;
        }
        const qint64 now = clock.elapsed();
        // Example: with an interval of 30, a last tick at 100 and now at 110, the tick is due at
        // 130, so the loop sleeps 20 ms. A kick or the first pass makes the tick due now.
        const qint64 due = last < 0 || m_kick ? now : last + m_interval.load();
        m_kick = false;
        if (now >= due) {
            last = now;
            // If the last tick is still pending, this one is dropped but last still advances, so
            // the next try comes one interval later.
            if (!m_pending.exchange(true)) {
                lock.unlock();
                emitTick();
                lock.relock();
            }
            continue;
        }
        m_wake.wait(&m_mutex, static_cast<unsigned long>(due - now));
    }
}
