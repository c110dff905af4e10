/*
 * Installs handlers for five fatal signals; each writes a plain-text crash report into the last
 * configured folder and starts a notice program, using only state prepared at install.
 * installCrashHandler copies the folders, the notice program and its arguments into fixed static
 * buffers. It also takes the UTC offset, warms backtrace() and sets an alternate stack, so the
 * handler needs neither allocation nor localtime(). crashHandler writes the dump and starts the
 * notice at most once in the process. It then restores the handler that was there before, or the
 * default, and raises the signal again.
 */
#include "CrashHandler.h"

#include <QByteArray>
#include <QFile>
#include <QVector>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// The notice program is started with the process's own environment.
extern char **environ;

namespace velkan {
namespace sys {

namespace {

// Each path must be below kPathMax bytes so that its terminating NUL fits.
constexpr int kMaxFolders = 8;
constexpr int kPathMax = 4096;
constexpr int kMaxArgs = 16;

// Prepared at install; read-only afterwards.
char g_folders[kMaxFolders][kPathMax];
int g_folderCount = 0;
char g_noticeProgram[kPathMax];
char g_noticeArgStore[kMaxArgs][kPathMax];
// The program, up to kMaxArgs arguments and a null terminator.
char *g_noticeArgv[kMaxArgs + 2];
long g_utcOffset = 0;
// Never reset: a second fault, on another thread or during the dump, skips straight to
// re-delivery.
std::atomic<int> g_inHandler{0};
// The handler runs here, so it can still run when a stack overflow raised the SIGSEGV.
char g_altStack[64 * 1024];

const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = int(sizeof kSignals / sizeof kSignals[0]);
// What was installed before us (the default, or a sanitizer's reporter).
struct sigaction g_previous[kSignalCount];

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

// --- async-signal-safe helpers ------------------------------------------------------------

size_t cstrlen(const char *s)
{
    size_t n = 0;
    while (s[n])
        ++n;
    return n;
}

void writeAll(int fd, const char *data, size_t len)
{
    while (len > 0) {
        // A partial write advances and loops; EINTR retries; any other error gives up silently.
        const ssize_t w = ::write(fd, data, len);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += w;
        len -= size_t(w);
    }
}

void writeStr(int fd, const char *s) { writeAll(fd, s, cstrlen(s)); }

// Unsigned number into buf (no terminator), returns length.
int formatUnsigned(char *buf, unsigned long long v, unsigned base, int minDigits)
{
    char tmp[32];
    int n = 0;
    // Digits go into tmp least significant first and are reversed below; the do-while makes 0 give
    // "0".
    do {
        const unsigned d = unsigned(v % base);
        tmp[n++] = char(d < 10 ? '0' + d : 'a' + d - 10);
        v /= base;
    } while (v && n < 32);
    // Padding is appended after the digits, so the reversal puts it in front: 7 with minDigits 2
    // gives "07".
    while (n < minDigits && n < 32)
        tmp[n++] = '0';
    for (int i = 0; i < n; ++i)
        buf[i] = tmp[n - 1 - i];
    return n;
}

void writeNumber(int fd, unsigned long long v, unsigned base = 10)
{
    char buf[32];
    writeAll(fd, buf, size_t(formatUnsigned(buf, v, base, 1)));
}

// Civil date from days since 1970-01-01 (proleptic Gregorian).
void civilFromDays(long long z, int &y, unsigned &m, unsigned &d)
{
    // Shifts the epoch to 0000-03-01, so each leap day ends a year, and splits time into 400-year
    // eras of 146097 days. Trace for z = 0: doe 135080, yoe 369, doy 306, mp 10, giving day 1,
    // month 1 and year 1970.
    z += 719468;
    // Floor division, so negative day counts land in the era before.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the following civil year.
    y = int(yy + (m <= 2));
}

// "yyyy_MM_dd_hh_mm_ss.dmp" into out (at least 24 bytes), NUL-terminated.
void formatDumpName(std::time_t when, long offset, char *out)
{
    // The stored offset makes the name local time.
    const long long t = (long long)when + offset;
    long long days = t / 86400;
    long long secs = t % 86400;
    // Integer division truncates toward zero, so t = -1 gives secs -1; borrowing a day yields
    // 1969-12-31 23:59:59.
    if (secs < 0) {
        secs += 86400;
        days -= 1;
    }
    int y;
    unsigned mo, d;
    civilFromDays(days, y, mo, d);
    const unsigned vals[] = {unsigned(y), mo, d, unsigned(secs / 3600), unsigned((secs % 3600) / 60),
                             unsigned(secs % 60)};
    const int widths[] = {4, 2, 2, 2, 2, 2};
    int p = 0;
    for (int i = 0; i < 6; ++i) {
        if (i)
            out[p++] = '_';
        p += formatUnsigned(out + p, vals[i], 10, widths[i]);
    }
    // Copies ".dmp" and its NUL: 19 characters of fields and separators, plus 5, make 24 bytes.
    std::memcpy(out + p, ".dmp", 5);
}

void copyFileInto(int outFd, const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    char buf[4096];
    for (;;) {
        const ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        writeAll(outFd, buf, size_t(r));
    }
    ::close(fd);
}

void writeDump(int sig, siginfo_t *info)
{
    // Folders are made in the configured order, so a parent listed before its child builds the
    // chain. Failures such as an existing folder are ignored; the open below decides.
    for (int i = 0; i < g_folderCount; ++i)
        ::mkdir(g_folders[i], 0700);
    if (g_folderCount == 0)
        return;
    // The last configured folder holds the dump.
    const char *dir = g_folders[g_folderCount - 1];
    // Room for a directory below kPathMax, the slash and the 24-byte name.
    char path[kPathMax + 32];
    const size_t dirLen = cstrlen(dir);
    std::memcpy(path, dir, dirLen);
    path[dirLen] = '/';
    formatDumpName(std::time(nullptr), g_utcOffset, path + dirLen + 1);

    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return; // the dump is lost; the notice still follows
    writeStr(fd, "Velkan crash dump\nsignal: ");
    writeStr(fd, signalName(sig));
    writeStr(fd, " (");
    writeNumber(fd, unsigned(sig));
    writeStr(fd, ")\ncode: ");
    // info may be null, and then code and address read as 0.
    const int code = info ? info->si_code : 0;
    if (code < 0)
        writeStr(fd, "-");
    // writeNumber is unsigned, so a negative code is written as a sign and its magnitude.
    writeNumber(fd, (unsigned long long)(code < 0 ? -(long long)code : code));
    writeStr(fd, "\naddress: 0x");
    writeNumber(fd, info ? (unsigned long long)(uintptr_t)info->si_addr : 0, 16);
    writeStr(fd, "\npid: ");
    writeNumber(fd, unsigned(::getpid()));
    writeStr(fd, "\ntid: ");
    writeNumber(fd, unsigned(::gettid()));
    writeStr(fd, "\n\nbacktrace:\n");
    void *frames[128];
    // backtrace_symbols_fd writes straight to the descriptor instead of returning allocated
    // strings.
    const int n = ::backtrace(frames, 128);
    ::backtrace_symbols_fd(frames, n, fd);
    writeStr(fd, "\nmaps:\n");
    // The memory map lets the raw frame addresses be matched to the loaded objects.
    copyFileInto(fd, "/proc/self/maps");
    ::close(fd);
}

void startNotice()
{
    if (!g_noticeProgram[0])
        return;
    // The parent does not wait; a failed fork starts no notice.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Detach from the dying process so the notice outlives it.
        ::setsid();
        ::execve(g_noticeProgram, g_noticeArgv, environ);
        ::_exit(127);
    }
}

void crashHandler(int sig, siginfo_t *info, void *)
{
    if (g_inHandler.exchange(1) == 0) {
        writeDump(sig, info);
        startNotice();
    }
    // Let the fault take its normal course: whatever handled it before us (the
    // default action, or a sanitizer's report), then re-deliver.
    struct sigaction next;
    std::memset(&next, 0, sizeof next);
    next.sa_handler = SIG_DFL;
    sigemptyset(&next.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) {
        // The earlier disposition is used only if it would act: a SA_SIGINFO handler that is set,
        // or a plain handler other than SIG_IGN. Otherwise the default stays, so the raise ends
        // the process.
        if (kSignals[i] == sig && (g_previous[i].sa_flags & SA_SIGINFO
                                       ? g_previous[i].sa_sigaction != nullptr
                                       : g_previous[i].sa_handler != SIG_IGN))
            next = g_previous[i];
    }
    ::sigaction(sig, &next, nullptr);
    ::raise(sig);
}

bool copyBounded(char *dst, const QByteArray &src)
{
    // Leaves an empty string when refused, so a failed notice copy reads as no notice program.
    if (src.size() >= kPathMax) {
        dst[0] = 0;
        return false;
    }
    std::memcpy(dst, src.constData(), size_t(src.size()));
    dst[src.size()] = 0;
    return true;
}

} // namespace

QString crashDumpFileName(std::time_t when, long utcOffsetSeconds)
{
    // 40 bytes is above the 24 the formatter needs.
    char name[40];
    formatDumpName(when, utcOffsetSeconds, name);
    return QString::fromLatin1(name);
}

bool installCrashHandler(const CrashHandlerConfig &config)
{
    // Paths that do not fit the prepared buffers are refused as a whole.
    if (config.folders.isEmpty() || config.folders.size() > kMaxFolders ||
        config.noticeArguments.size() > kMaxArgs)
        return false;
    // A failure part-way leaves the entries copied so far counted, and no handler is installed.
    g_folderCount = 0;
    for (const QString &f : config.folders) {
        // Folder paths are encoded with the file-name encoding; the arguments below use
        // toLocal8Bit.
        if (!copyBounded(g_folders[g_folderCount], QFile::encodeName(f)))
            return false;
        ++g_folderCount;
    }
    // With no notice program, startNotice returns at once and the argument vector is never read.
    g_noticeProgram[0] = 0;
    if (!config.noticeProgram.isEmpty()) {
        if (!copyBounded(g_noticeProgram, QFile::encodeName(config.noticeProgram)))
            return false;
        g_noticeArgv[0] = g_noticeProgram;
        int i = 0;
        for (; i < config.noticeArguments.size(); ++i) {
            if (!copyBounded(g_noticeArgStore[i], config.noticeArguments.at(i).toLocal8Bit()))
                return false;
            g_noticeArgv[i + 1] = g_noticeArgStore[i];
        }
        g_noticeArgv[i + 1] = nullptr;
    }

    // Local time without localtime() in the handler: the offset is taken now.
    std::time_t now = std::time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    // Fixed at install, so a daylight-saving change later shifts dump names by the difference.
    g_utcOffset = local.tm_gmtoff;

    // backtrace() loads its unwinder on first use, which allocates: do it here.
    void *warm[4];
    ::backtrace(warm, 4);

    // sigaltstack affects the calling thread only; other threads' faults run on their own stacks.
    stack_t ss;
    std::memset(&ss, 0, sizeof ss);
    ss.ss_sp = g_altStack;
    ss.ss_size = sizeof g_altStack;
    ::sigaltstack(&ss, nullptr);

    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = crashHandler;
    // No SA_RESETHAND: crashHandler itself resets the disposition before re-raising.
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    bool ok = true;
    for (int i = 0; i < kSignalCount; ++i)
        ok = ::sigaction(kSignals[i], &sa, &g_previous[i]) == 0 && ok;
    return ok;
}

void crashIfRequestedForTest()
{
    // The variable names a signal without its SIG prefix; "SEGV" raises SIGSEGV, and an unknown
    // value does nothing.
    const QByteArray which = qgetenv("VELKAN_TEST_CRASH");
    if (which.isEmpty())
        return;
    static const struct { const char *name; int sig; } table[] = {
        {"SEGV", SIGSEGV}, {"BUS", SIGBUS}, {"FPE", SIGFPE}, {"ILL", SIGILL}, {"ABRT", SIGABRT}};
    for (const auto &e : table) {
        if (which == e.name) {
            ::raise(e.sig);
            return;
        }
    }
}

} // namespace sys
} // namespace velkan
