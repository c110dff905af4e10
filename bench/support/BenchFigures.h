#pragma once
// Helpers of the benchmark programs: medians, a thread's CPU clock and the
// table line scripts/bench.sh prints (name, figure, baseline, ratio).
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0);
}

inline double threadCpuUs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

inline void line(const char *name, double figure, double limit, const char *unit)
{
    std::printf("%-48s %11.3f %-3s %11.3f %-3s %8.4f\n", name, figure, unit, limit, unit,
                limit > 0 ? figure / limit : 0.0);
}

} // namespace bench
