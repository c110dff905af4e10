#pragma once
// Crash dumps on Linux: a handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT
// that writes a backtrace, the fault and the memory map into
// "<dump dir>/yyyy_MM_dd_hh_mm_ss.dmp" with async-signal-safe calls only, then
// starts a separate notice process and lets the fault take its course.
// Everything the handler needs is prepared by installCrashHandler().
#include <QString>
#include <QStringList>

#include <ctime>

namespace velkan {
namespace sys {

struct CrashHandlerConfig
{
    // Folders to create (in order) at crash time; the last is the dump folder.
    QStringList folders;
    // Program started for the notice, with its arguments (empty: no notice).
    QString noticeProgram;
    QStringList noticeArguments;
};

bool installCrashHandler(const CrashHandlerConfig &config);

// The dump file name for a moment, given the local offset from UTC in seconds;
// the same computation the handler does. "yyyy_MM_dd_hh_mm_ss.dmp".
QString crashDumpFileName(std::time_t when, long utcOffsetSeconds);

// The test-only crash switch: when VELKAN_TEST_CRASH names one of the handled
// signals (SEGV, BUS, FPE, ILL, ABRT), raises it. Returns only otherwise.
void crashIfRequestedForTest();

} // namespace sys
} // namespace velkan
