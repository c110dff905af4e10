#pragma once
// The longest stall of this thread's event loop, as the benchmarks that
// report a GUI stall take it: the largest gap between two passes of a precise
// timer, the first counted from the start. Needs Qt Core and an event loop.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace bench {

class LoopStall
{
public:
    // Starts the clock, and a timer every `intervalMs`.
    explicit LoopStall(int intervalMs = 1)
    {
        m_beat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_beat, &QTimer::timeout, [this] { pass(); });
        m_clock.start();
        m_beat.start(intervalMs);
    }

    // The longest gap so far, the one up to now included (ms).
    double longestMs()
    {
        pass();
        return double(m_longest) / 1e6;
    }

private:
    void pass()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QElapsedTimer m_clock;
    QTimer m_beat;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace bench
