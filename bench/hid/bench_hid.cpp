// One 64-byte request and its reply through the SDK, the socket and the
// simulator, with the simulator's pacing off and on; and the CPU an idle open
// keyboard costs (handshake once a second, the worker asleep in between).
// Figures are medians, with their ratio to the limit they are measured against.
#include "BenchSim.h"

#include <velkansdk/VelkanHid.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <list>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include "BenchFigures.h"

namespace {

int openFirst(const BenchSim &sim)
{
    setenv("VELKAN_SIM_SOCKET", sim.socket.c_str(), 1);
    std::list<std::string> paths;
    CVelkanHid_GetHidInfoList(paths);
    if (paths.empty())
        return 0;
    const int h = CVelkanHid_OpenPath(paths.front().c_str());
    CVelkanHid_SetNonblocking(h, 1);
    return h;
}

void requestReply(benchmark::State &state, bool pacing)
{
    BenchSim sim;
    if (!sim.start(pacing ? "paced" : "unpaced", pacing)) {
        state.SkipWithError("simulator did not start");
        sim.stop();
        return;
    }
    const int h = openFirst(sim);
    if (!h) {
        state.SkipWithError("no simulated keyboard");
        sim.stop();
        return;
    }
    unsigned char req[64] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    unsigned char buf[64];
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        CVelkanHid_HidWriteBuff(h, req, nullptr);
        int got = 0;
        while (!got) {
            if (CVelkanHid_WaitReadable(h, 1000) < 0)
                break;
            got = CVelkanHid_HidReadBuff(h, buf) == 64;
        }
        const auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    const double m = bench::median(us);
    state.counters["median_us"] = m;
    // Unpaced: against the 100 us target. Paced: against 2 ms, one USB frame each way.
    state.counters["ratio"] = pacing ? m / 2000.0 : m / 100.0;
    CVelkanHid_Close(h);
    sim.stop();
}

void BM_RequestReplyNoPacing(benchmark::State &state)
{
    requestReply(state, false);
}
void BM_RequestReplyPaced(benchmark::State &state)
{
    requestReply(state, true);
}

// An open keyboard with nothing to do: the worker sleeps in the idle wait and
// wakes once a second to write the handshake, and once for its answer. On a
// virtual machine every wake-up itself costs CPU time, so the same run
// measures bare sleeps of the same count as a baseline.
double threadCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_IdleOpenKeyboardCpu(benchmark::State &state)
{
    BenchSim sim;
    if (!sim.start("idle", true)) {
        state.SkipWithError("simulator did not start");
        sim.stop();
        return;
    }
    const int h = openFirst(sim);
    std::vector<double> msPerS, wakeups;
    for (auto _ : state) {
        std::atomic<bool> run{true};
        std::atomic<long> wakes{0};
        std::atomic<double> workerCpu{0};
        const auto w0 = std::chrono::steady_clock::now();
        std::thread worker([&] {
            const double c0 = threadCpuMs();
            unsigned char hs[64] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
            unsigned char buf[64];
            auto next = std::chrono::steady_clock::now();
            while (run) {
                const auto now = std::chrono::steady_clock::now();
                if (now >= next) {
                    CVelkanHid_HidWriteBuff(h, hs, nullptr);
                    next = now + std::chrono::seconds(1);
                }
                while (CVelkanHid_HidReadBuff(h, buf) == 64) {
                }
                const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(next - std::chrono::steady_clock::now()).count());
                if (left > 0) {
                    ++wakes;
                    if (CVelkanHid_WaitReadable(h, left) < 0)
                        break;
                }
            }
            workerCpu = threadCpuMs() - c0;
        });
        std::this_thread::sleep_for(std::chrono::seconds(3));
        run = false;
        CVelkanHid_WakeReader(h);
        worker.join();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        msPerS.push_back(workerCpu / wall);
        wakeups.push_back(double(wakes) / wall);
    }
    // Baseline: the same number of bare sleeps (poll with a timeout).
    const int n = 20;
    const double b0 = threadCpuMs();
    for (int i = 0; i < n; ++i)
        poll(nullptr, 0, 5);
    const double perWake = (threadCpuMs() - b0) / n;
    const double m = bench::median(msPerS);
    const double w = bench::median(wakeups);
    state.counters["cpu_ms_per_s"] = m;
    state.counters["wakeups_per_s"] = w;
    state.counters["bare_wakeup_cpu_ms_per_s"] = w * perWake;
    state.counters["ratio"] = m / 1.0; // against the 1 ms/s limit
    CVelkanHid_Close(h);
    sim.stop();
}

} // namespace

BENCHMARK(BM_RequestReplyNoPacing)->Iterations(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RequestReplyPaced)->Iterations(300)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_IdleOpenKeyboardCpu)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
