// The application's own device worker on an idle open keyboard: the worker
// thread, its handshake timer and the queued signals, over three seconds of
// an event loop. Reports the process's CPU per second against the 1 ms/s
// limit, and the CPU one bare sleep/wake-up costs on this machine.
#include "BenchSim.h"

#include "MainHidInterFace.h"

#include <velkansdk/VelkanHid.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <list>
#include <poll.h>
#include <ctime>
#include "BenchFigures.h"

namespace {

double processCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_IdleWorkerCpu(benchmark::State &state)
{
    BenchSim sim;
    if (!sim.start("worker", true)) {
        state.SkipWithError("simulator did not start");
        sim.stop();
        return;
    }
    setenv("VELKAN_SIM_SOCKET", sim.socket.c_str(), 1);
    std::list<std::string> paths;
    CVelkanHid_GetHidInfoList(paths);
    if (paths.empty()) {
        state.SkipWithError("no simulated keyboard");
        sim.stop();
        return;
    }
    std::vector<double> msPerS;
    for (auto _ : state) {
        MainHidInterFace worker(0, QStringLiteral("VK87RGB"));
        if (worker.openHid(QString::fromStdString(paths.front())) != 0) {
            state.SkipWithError("open failed");
            break;
        }
        worker.start();
        // Let the opening exchange settle, then measure the idle keyboard.
        QTimer::singleShot(500, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        const double c0 = processCpuMs();
        timespec w0, w1;
        clock_gettime(CLOCK_MONOTONIC, &w0);
        QTimer::singleShot(3000, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        clock_gettime(CLOCK_MONOTONIC, &w1);
        const double wall = (w1.tv_sec - w0.tv_sec) + (w1.tv_nsec - w0.tv_nsec) / 1e9;
        msPerS.push_back((processCpuMs() - c0) / wall);
        worker.closeHid();
        worker.wait();
    }
    const int n = 20;
    const double b0 = processCpuMs();
    for (int i = 0; i < n; ++i)
        poll(nullptr, 0, 5);
    const double m = bench::median(msPerS);
    state.counters["cpu_ms_per_s"] = m;
    state.counters["bare_wakeup_cpu_ms"] = (processCpuMs() - b0) / n;
    state.counters["ratio"] = m / 1.0;
    sim.stop();
}

} // namespace

BENCHMARK(BM_IdleWorkerCpu)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
