// The pacing timer of device workers: one sleep per pass, never a spin.
#include "velkansdk/VelkanHid.h"

#include <cerrno>
#include <ctime>
#include <map>
#include <mutex>

namespace {

struct Timer {
    timespec last{};
    bool running = false;
};

std::mutex g_lock;
// Timers by handle. Ids come from g_next, which starts at 1 and only increases, so 0 is never a
// handle and ids are not reused.
std::map<int, Timer> g_timers;
int g_next = 1;

timespec now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

timespec addUs(timespec t, long us)
{
    // A single carry is enough, because both nanosecond terms stay below 1e9. Example: {5 s,
    // 800000000 ns} plus 1500000 us gives 6 s and 1300000000 ns, carried to {7 s, 300000000 ns}.
    t.tv_sec += us / 1000000;
    t.tv_nsec += (us % 1000000) * 1000;
    if (t.tv_nsec >= 1000000000L) {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    }
    return t;
}

bool before(const timespec &a, const timespec &b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

} // namespace

int CVelkanHid_highPrecisionTimerInit(int *timerHandle, int *eventHandle)
{
    if (!timerHandle || !eventHandle)
        return -1;
    std::lock_guard<std::mutex> lk(g_lock);
    const int id = g_next++;
    // Both handles get the same id; Start, Runing and Stop refuse any call where the two differ.
    g_timers[id] = Timer();
    *timerHandle = id;
    *eventHandle = id;
    return 0;
}

int CVelkanHid_highPrecisionTimerStart(int timerHandle, int eventHandle)
{
    std::lock_guard<std::mutex> lk(g_lock);
    auto it = g_timers.find(timerHandle);
    if (it == g_timers.end() || timerHandle != eventHandle)
        return -1;
    it->second.running = true;
    it->second.last = now();
    return 0;
}

int CVelkanHid_highPrecisionTimerRuning(int period, int timerHandle, int eventHandle)
{
    timespec deadline;
    {
        std::lock_guard<std::mutex> lk(g_lock);
        auto it = g_timers.find(timerHandle);
        if (it == g_timers.end() || timerHandle != eventHandle || !it->second.running)
            return -1;
        // period is counted in 10 us units, and a negative period counts as 0: a period of 100
        // puts the deadline 1000 us after the last one.
        deadline = addUs(it->second.last, long(period < 0 ? 0 : period) * 10);
    }
    const timespec t = now();
    if (before(t, deadline)) {
        // Sleeps to an absolute deadline, so an interrupted call resumes toward the same moment
        // without drift.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
    } else {
        deadline = t; // overran: the next period starts now
    }
    // The lock is dropped during the sleep, so Stop may erase the timer meanwhile; this second
    // lookup then finds nothing to update.
    std::lock_guard<std::mutex> lk(g_lock);
    auto it = g_timers.find(timerHandle);
    // Storing the deadline rather than the wake time keeps passes on a fixed grid even when the
    // sleep returns late.
    if (it != g_timers.end())
        it->second.last = deadline;
    return 0;
}

int CVelkanHid_highPrecisionTimerStop(int timerHandle, int eventHandle)
{
    std::lock_guard<std::mutex> lk(g_lock);
    auto it = g_timers.find(timerHandle);
    if (it == g_timers.end() || timerHandle != eventHandle)
        return -1;
    g_timers.erase(it);
    return 0;
}
