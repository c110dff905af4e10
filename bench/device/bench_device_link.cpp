// The device link against velkan-kbsim with its default pacing (one report per
// millisecond in each direction, as full-speed USB):
//  - key echo latency: a key report 0x04 leaving the simulator to the echo 0x03
//    arriving back (from the simulator's log, millisecond stamps), and the part
//    inside this process (the worker's read of 0x04 to its write of 0x03);
//  - commands per second through one worker, against one write every two passes;
//  - CPU of an idle open keyboard, handshake included, and the worker's wake-ups.
// Prints rows of scripts/bench.sh's table: figure, limit, ratio. Never fails on a time.
#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>
#include <poll.h>
#include <thread>
#include <vector>

#include <velkansdk/VelkanHid.h>

#include "DDataManager.h"
#include "DDeviceHidCmdSend.h"
#include "DDeviceKeyboardLink.h"
#include "KbSimFixture.h"
#include "MainHidInterFace.h"
#include "BenchFigures.h"

namespace {

using Clock = std::chrono::steady_clock;

// Guards the three stamp vectors, which the worker's SDK calls fill and the main thread reads and
// clears.
std::mutex g_mutex;
std::vector<Clock::time_point> g_reads04; // worker read a 0x04
std::vector<Clock::time_point> g_writes03; // worker wrote a 0x03
// Holds every write of any report code, used for the commands-per-second figures.
std::vector<Clock::time_point> g_writesAll;
// These are bumped on the worker's thread and read on the main thread, hence atomic.
std::atomic<int> g_waits{0};
std::atomic<int> g_reads{0};
// The first thread to call WaitReadable is taken as the worker; its kernel thread id locates its
// schedstat.
std::atomic<bool> g_haveWorker{false};
std::atomic<int> g_workerTid{0};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Runs the event loop (sleeping) until pred() or timeoutMs.
template <typename Pred>
bool waitFor(Pred pred, int timeoutMs)
{
    // Pred is tried before any sleep, and the deadline only between 1 ms slices, so a wait can
    // overshoot by one slice.
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (Clock::now() >= end)
            return false;
        // A nested loop quit by a 1 ms single-shot keeps timers and queued signals running while
        // waiting.
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// CPU time of the whole process from the scheduler's exact run-time counters
// (/proc/self/task/*/schedstat), not from tick-sampled rusage.
double cpuSeconds()
{
    // Sums the first schedstat field, nanoseconds run, over the threads alive at this call;
    // threads that have ended drop out of the total.
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            total += f.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return total;
}

// Returns the run time of one thread in ms, or -1 if its schedstat cannot be opened, as for an
// exited thread.
double threadCpuMsOf(int tid)
{
    QFile f(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(0).toDouble() / 1e6;
}

void idle(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

// Builds the device record passed to init; qstrncpy cuts each string to its field and terminates
// it.
hidStructInfoAll record(const QString& likeName, const QString& path)
{
    hidStructInfoAll d{};
    qstrncpy(d.likeName, likeName.toUtf8().constData(), sizeof(d.likeName));
    qstrncpy(d.hidPath, path.toLatin1().constData(), sizeof(d.hidPath));
    qstrncpy(d.deviceType, "keyboard", sizeof(d.deviceType));
    return d;
}

// Pairs "TX ... 04" with the next "RX ... 03" in the simulator's log; ms stamps.
std::vector<double> logLatencies(const QString& logPath, const QString& node)
{
    std::vector<double> out;
    QFile f(logPath);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // Holds the stamp of the last unanswered TX 04. A newer TX 04 replaces it, and an RX 03 with
    // none pending is ignored. For example, TX 04 at .100 then RX 03 at .102 gives 2 ms.
    qint64 pending = -1;
    while (!f.atEnd()) {
        const QList<QByteArray> parts = f.readLine().trimmed().split(' ');
        // date time node dir b0 b1 ...
        if (parts.size() < 6 || parts.at(2) != node.toLatin1())
            continue;
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(parts.at(0) + ' ' + parts.at(1)),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        const QByteArray dir = parts.at(3);
        const QByteArray cmd = parts.at(5).toUpper();
        if (dir == "TX" && cmd == "04")
            pending = t.toMSecsSinceEpoch();
        else if (dir == "RX" && cmd == "03" && pending >= 0) {
            out.push_back(double(t.toMSecsSinceEpoch() - pending));
            pending = -1;
        }
    }
    return out;
}

} // namespace

// The SDK calls the worker makes, observed on their way through (the real ones
// in libvelkansdk are found with RTLD_NEXT).
extern "C" int CVelkanHid_HidReadBuff(int handle, unsigned char* buffer)
{
    using Fn = int (*)(int, unsigned char*);
    // Looked up once on the first call; RTLD_NEXT finds the SDK's own function behind this one of
    // the same name.
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "CVelkanHid_HidReadBuff"));
    const int n = real(handle, buffer);
    if (n > 0)
        ++g_reads;
    // Byte 1 is the report code; a read that returned data with code 0x04 is stamped for the
    // in-process pairing.
    if (n > 0 && buffer[1] == 0x04) {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_reads04.push_back(Clock::now());
    }
    return n;
}

extern "C" int CVelkanHid_HidWriteBuff(int handle, const unsigned char* report, const char* path)
{
    using Fn = int (*)(int, const unsigned char*, const char*);
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "CVelkanHid_HidWriteBuff"));
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        const auto now = Clock::now();
        // Stamps are taken before the real write, so they mark when the worker starts writing.
        g_writesAll.push_back(now);
        if (report[1] == 0x03)
            g_writes03.push_back(now);
    }
    return real(handle, report, path);
}

extern "C" int CVelkanHid_WaitReadable(int handle, int timeoutMs)
{
    using Fn = int (*)(int, int);
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "CVelkanHid_WaitReadable"));
    ++g_waits;
    // exchange lets only the first caller record its thread id.
    if (!g_haveWorker.exchange(true))
        g_workerTid = int(syscall(SYS_gettid));
    return real(handle, timeoutMs);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    DDataManager::instance();
    // All Qt messages are dropped so nothing prints among the rows.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The first argument sets the echo sample count, default 200; text that is not a number gives
    // 0.
    const int samples = argc > 1 ? QByteArray(argv[1]).toInt() : 200;

    KbSimFixture sim;
    if (!sim.start()) {
        std::printf("device link: simulator did not start (%s)\n", qPrintable(sim.lastError()));
        return 0;
    }
    CVelkanHid_Init();
    const QString node = sim.plug(QStringLiteral("VK87RGB"));

    // Idle baseline of this process before any keyboard is open.
    idle(500);
    // Measures five seconds of whole-process CPU after a half-second settle, with the simulator
    // plugged but no keyboard open, as seconds per second.
    double c0 = cpuSeconds();
    idle(5000);
    const double baselineCpu = (cpuSeconds() - c0) / 5.0;

    DDeviceKeyboardLink link;
    link.init(1, record(QStringLiteral("VK87RGB"), sim.pathOf(node)));
    // Setup failures print a line and exit with 0, so the bench script never sees a failure.
    if (!waitFor([&] { return link.isDeviceInfoReady(); }, 5000)) {
        std::printf("device link: opening exchange did not finish\n");
        return 0;
    }
    idle(1500);

    // --- idle CPU, handshake included ---
    const int waits0 = g_waits.load();
    const int reads0 = g_reads.load();
    const int guiTid = int(syscall(SYS_gettid));
    // Worker CPU is read only once a WaitReadable call has named the worker thread.
    const double worker0 = g_haveWorker ? threadCpuMsOf(g_workerTid) : 0;
    const double gui0 = threadCpuMsOf(guiTid);
    // Same-run reference: a bare thread that only sleeps and wakes as often as an
    // idle keyboard's threads do together (worker and GUI, about 5 times a second).
    std::atomic<bool> refStop{false};
    std::atomic<int> refTid{0};
    std::atomic<int> refWakes{0};
    // Sleeps in a descriptor-less poll of 200 ms, about five wake-ups a second. Its CPU is taken
    // off the process total so only the keyboard's cost remains.
    std::thread reference([&] {
        refTid = int(syscall(SYS_gettid));
        while (!refStop) {
            poll(nullptr, 0, 200);
            ++refWakes;
        }
    });
    // The reference's starting CPU is read only after it has published its thread id.
    while (refTid == 0)
        idle(1);
    const double ref0 = threadCpuMsOf(refTid);
    c0 = cpuSeconds();
    // The idle span is 10 s unless VELKAN_LINK_IDLE_SECONDS is a positive number.
    const int idleSeconds = qEnvironmentVariableIntValue("VELKAN_LINK_IDLE_SECONDS") > 0
                                ? qEnvironmentVariableIntValue("VELKAN_LINK_IDLE_SECONDS")
                                : 10;
    idle(idleSeconds * 1000);
    const double refMs = threadCpuMsOf(refTid) - ref0;
    const double idleCpu = (cpuSeconds() - c0 - refMs / 1000.0) / idleSeconds;
    refStop = true;
    reference.join();
    const double refMsPerS = refMs / idleSeconds;
    const double wakeups = double(g_waits.load() - waits0) / idleSeconds;
    const double readsPerS = double(g_reads.load() - reads0) / idleSeconds;
    const double workerMsPerS = g_haveWorker ? (threadCpuMsOf(g_workerTid) - worker0) / idleSeconds : -1;
    const double guiMsPerS = (threadCpuMsOf(guiTid) - gui0) / idleSeconds;
    // Example: over 10 s, 0.05 s of process CPU with 2 ms of it the reference's gives 0.0048 s/s.
    // Less a 0.0008 s/s baseline that is 4 ms/s, and a negative difference reads as 0.
    const double idleMsPerS = std::max(0.0, idleCpu - baselineCpu) * 1000.0;

    // --- key echo latency ---
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_reads04.clear();
        g_writes03.clear();
    }
    sim.clearLog(node);
    // The log file is emptied too, so logLatencies sees only this phase's exchanges.
    QFile::resize(sim.logFile(), 0);
    for (int i = 0; i < samples; ++i) {
        const size_t before = g_writes03.size();
        QByteArray keys(8, '\0');
        // Even samples press one key in byte 2, codes 0x04 to 0x17 cycling over 20; odd samples
        // send all zeros, so presses and releases alternate.
        if (i % 2 == 0)
            keys[2] = char(0x04 + (i / 2) % 20);
        sim.sendKeys(node, keys);
        // Waits up to a second for one more 0x03 write, then 3 ms more; a timeout is not counted
        // as a failure.
        waitFor([&] {
            std::lock_guard<std::mutex> lock(g_mutex);
            return g_writes03.size() > before;
        }, 1000);
        idle(3);
    }
    std::vector<double> inProcess;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The i-th 0x04 read is paired with the i-th 0x03 write, over the shorter of the two
        // lists.
        const size_t n = std::min(g_reads04.size(), g_writes03.size());
        for (size_t i = 0; i < n; ++i)
            inProcess.push_back(ms(g_writes03[i] - g_reads04[i]));
    }
    // Waits 50 ms for the simulator's last log lines before the log is parsed.
    idle(50);
    const std::vector<double> wire = logLatencies(sim.logFile(), node);

    // --- commands per second ---
    const int commands = 1000;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_writesAll.clear();
    }
    MainHidInterFace* worker = link.getMainHidInterFace();
    const unsigned char keysUp[8] = {};
    const hidReportData cmd = DDeviceHidCmdSend::buildSixKey(keysUp);
    // The same all-zero six-key report is queued 1000 times on the worker's command queue at once.
    for (int i = 0; i < commands; ++i)
        worker->pushCmdData(cmd.data());
    waitFor([&] {
        std::lock_guard<std::mutex> lock(g_mutex);
        return int(g_writesAll.size()) >= commands;
    }, 20000);
    double perSecond = 0;
    double medianGapMs = 0;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_writesAll.size() >= 2) {
            const double span = ms(g_writesAll.back() - g_writesAll.front()) / 1000.0;
            // The rate counts intervals over the span: 1000 writes spanning 1.998 s give 999 /
            // 1.998 = 500 per second.
            perSecond = span > 0 ? (g_writesAll.size() - 1) / span : 0;
            std::vector<double> gaps;
            for (size_t i = 1; i < g_writesAll.size(); ++i)
                gaps.push_back(ms(g_writesAll[i] - g_writesAll[i - 1]));
            // The median gap is less swayed by single stalls; a 2 ms median gap reads as 500 /s.
            medianGapMs = bench::median(gaps);
            // Setting VELKAN_LINK_GAPS also prints the spread of the gaps.
            if (qEnvironmentVariableIsSet("VELKAN_LINK_GAPS"))
                std::printf("gaps p10 %.3f p50 %.3f p90 %.3f p99 %.3f max %.3f\n", bench::percentile(gaps, 0.1),
                            bench::percentile(gaps, 0.5), bench::percentile(gaps, 0.9), bench::percentile(gaps, 0.99),
                            *std::max_element(gaps.begin(), gaps.end()));
        }
    }

    // Both echo figures use a 3 ms limit; a 1.5 ms median gives a ratio of 0.5.
    const double limitMs = 3.0;
    bench::row("link key echo 0x04->0x03 at the simulator (median)",
        QString("%1 ms").arg(bench::median(wire), 0, 'f', 1), "3 ms", bench::median(wire) / limitMs);
    bench::row("link key echo inside the process (median)",
        QString("%1 ms").arg(bench::median(inProcess), 0, 'f', 2), "3 ms", bench::median(inProcess) / limitMs);
    bench::row("link commands per second, one worker", QString("%1 /s").arg(perSecond, 0, 'f', 0), "500 /s",
        perSecond / 500.0);
    bench::row("link commands per second, from the median gap",
        QString("%1 /s").arg(medianGapMs > 0 ? 1000.0 / medianGapMs : 0, 0, 'f', 0), "500 /s",
        medianGapMs > 0 ? 1000.0 / medianGapMs / 500.0 : 0);
    // Limits are 1 ms/s of CPU and 1000 wake-ups per second; worker CPU reads -1 if no worker
    // thread was seen.
    bench::row("link idle open keyboard CPU (over baseline)", QString("%1 ms/s").arg(idleMsPerS, 0, 'f', 3),
        "1 ms/s", idleMsPerS / 1.0);
    // The ratio is 0 when the reference thread shows no CPU.
    bench::row("link idle CPU vs bare sleep/wake thread (same run)",
        QString("%1 ms/s").arg(idleMsPerS, 0, 'f', 3), QString("%1 ms/s").arg(refMsPerS, 0, 'f', 3),
        refMsPerS > 0 ? idleMsPerS / refMsPerS : 0);
    bench::row("link idle worker wake-ups", QString("%1 /s").arg(wakeups, 0, 'f', 1), "1000 /s", wakeups / 1000.0);
    bench::row("link idle worker thread CPU", QString("%1 ms/s").arg(workerMsPerS, 0, 'f', 3), "1 ms/s",
        workerMsPerS / 1.0);
    std::printf("(idle: %.1f reports read/s, GUI thread %.3f ms/s)\n", readsPerS, guiMsPerS);
    std::printf("(%zu echo samples at the simulator, %zu in process; baseline process CPU %.3f ms/s)\n",
                wire.size(), inProcess.size(), baselineCpu * 1000.0);
    return 0;
}
