/*
 * Writes timed start-up marks to stderr when the environment switch is on: mark() stamps the
 * monotonic clock and the memory figures, and markFirstPaint() leaves a one-shot filter that marks
 * the window's first paint.
 */
#include "DPhaseLog.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Resident and peak resident size in KiB, from /proc (0 where unreadable).
void memoryKib(long &rss, long &hwm)
{
    rss = hwm = 0;
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        // A line "VmRSS:   5120 kB" gives 5120: strtol skips the blanks and stops at " kB".
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            rss = std::strtol(line + 6, nullptr, 10);
        else if (std::strncmp(line, "VmHWM:", 6) == 0)
            hwm = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(f);
}

// Set by the first mark, which therefore prints 0.00 ms; a mark 1,500,000 ns later prints 1.50.
long long g_startNs = 0;

class FirstPaintFilter : public QObject
{
public:
    // The phase pointer is kept, not copied, so the text must outlive the filter.
    FirstPaintFilter(QWidget *window, const char *phase) : QObject(window), m_phase(phase) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            DPhaseLog::mark(m_phase);
            watched->removeEventFilter(this);
            // deleteLater, because this runs inside the filter's own call; returning false lets
            // the paint go on.
            deleteLater();
        }
        return false;
    }

private:
    const char *m_phase;
};
} // namespace

namespace DPhaseLog {
bool enabled()
{
    // Read once per process; only an unset, empty or exactly "0" value turns marks off.
    static const bool on = [] {
        const QByteArray v = qgetenv("VELKAN_PHASE_LOG");
        return !v.isEmpty() && v != "0";
    }();
    return on;
}

void mark(const char *phase)
{
    if (!enabled())
        return;
    const long long now = monotonicNs();
    if (!g_startNs)
        g_startNs = now;
    long rss = 0, hwm = 0;
    memoryKib(rss, hwm);
    std::fprintf(stderr, "phase %s %lld %.2f rss-kib %ld hwm-kib %ld\n", phase, now, (now - g_startNs) / 1e6, rss,
                 hwm);
    std::fflush(stderr);
}

void markFirstPaint(QWidget *window, const char *phase)
{
    if (!enabled() || !window)
        return;
    window->installEventFilter(new FirstPaintFilter(window, phase));
}
} // namespace DPhaseLog
