#pragma once
// Helpers of the benchmark programs: medians and percentiles, a thread's CPU
// clock and the table lines scripts/bench.sh prints (name, figure, baseline,
// ratio). Every benchmark prints through these, so that the table keeps one
// layout: a 48-wide name, then 14-wide figure and baseline columns.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#ifdef QT_CORE_LIB
#include <QString>
#endif

namespace bench {

// Median of the samples (the mean of the middle two for an even count); 0
// for none. Takes any container of numbers (std::vector, QVector, ...).
template <typename Samples>
double median(Samples v)
{
    std::sort(v.begin(), v.end());
    const size_t n = size_t(v.size());
    return n == 0 ? 0.0 : (n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2.0);
}

// The sample at fraction p (0..1) of the sorted samples, nearest rank; 0 for none.
template <typename Samples>
double percentile(Samples v, double p)
{
    if (v.size() == 0)
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t last = size_t(v.size()) - 1;
    return double(v[std::min(last, size_t(p * double(last) + 0.5))]);
}

// The count of runs the program's first argument asks for (at least
// `least`), or `fallback` without one.
inline int runsArg(int argc, char **argv, int fallback, int least = 1)
{
    return argc > 1 ? std::max(least, std::atoi(argv[1])) : fallback;
}

inline double threadCpuUs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// A number with its unit, as the table shows it: {12.345, 3, "ms"} is "12.345 ms".
struct Figure
{
    double value;
    int decimals;
    const char *unit;

    std::string text() const
    {
        char out[64];
        std::snprintf(out, sizeof out, "%.*f %s", decimals, value, unit);
        return out;
    }
};

// One row: name, figure, baseline (texts with their units), ratio.
inline void row(const char *name, const char *figure, const char *baseline, double ratio)
{
    std::printf("%-48s %14s %14s %8.3f\n", name, figure, baseline, ratio);
    std::fflush(stdout);
}

inline void row(const char *name, const std::string &figure, const std::string &baseline, double ratio)
{
    row(name, figure.c_str(), baseline.c_str(), ratio);
}

// A row of two numbers; the ratio is figure / baseline (0 without a baseline).
inline void row(const char *name, const Figure &figure, const Figure &baseline)
{
    row(name, figure.text(), baseline.text(), baseline.value > 0 ? figure.value / baseline.value : 0.0);
}

// A row whose run failed: `what` stands in the figure's column, no ratio.
inline void failed(const char *name, const char *what, const char *baseline)
{
    std::printf("%-48s %14s %14s %8s\n", name, what, baseline, "-");
    std::fflush(stdout);
}

// A row whose figure could not be taken: name, and why.
inline void note(const char *name, const char *why)
{
    std::printf("%-48s %14s\n", name, why);
    std::fflush(stdout);
}

// A row of two numbers in one unit; the ratio is figure / limit.
inline void line(const char *name, double figure, double limit, const char *unit)
{
    std::printf("%-48s %11.3f %-3s %11.3f %-3s %8.4f\n", name, figure, unit, limit, unit,
                limit > 0 ? figure / limit : 0.0);
}

#ifdef QT_CORE_LIB
inline void row(const QString &name, const QString &figure, const QString &baseline, double ratio)
{
    row(name.toLocal8Bit().constData(), figure.toLocal8Bit().constData(), baseline.toLocal8Bit().constData(), ratio);
}

inline void row(const QString &name, const Figure &figure, const Figure &baseline)
{
    row(name.toLocal8Bit().constData(), figure, baseline);
}
#endif

} // namespace bench
