// Keyboard picture hot paths, on the offscreen platform:
// - BM_LoadAndBuild: read and check the layout of the largest test model and
//   build its 132 caps and side-light buttons (limit 20 ms);
// - BM_ZoomStep: one zoom step of the shown picture: relayout of the caps and
//   side lights and a synchronous repaint (limit 16 ms, one frame at 60 Hz).
// Each reports its time per operation as a ratio to its limit ("of_limit").
#include "DDataManager.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLayout>

#include <chrono>
#include <cstring>

namespace {

const char *kModel = "VK87RGB"; // widest picture, side lights

void report(benchmark::State &state, double seconds, double limitMs)
{
    const double ms = seconds * 1000.0 / double(state.iterations());
    state.counters["ms"] = ms;
    state.counters["of_limit"] = ms / limitMs;
}

void BM_LoadAndBuild(benchmark::State &state)
{
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        keySelectFrame layer;
        layer.loadKeyboardInfo(QString::fromLatin1(kModel));
        benchmark::DoNotOptimize(layer.getKeyButtonList().size());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // (the layer's destruction is outside the measured load)
    }
    report(state, total, 20.0);
}
BENCHMARK(BM_LoadAndBuild)->Unit(benchmark::kMillisecond);

void BM_ZoomStep(benchmark::State &state)
{
    hidDeviceJoinFrame host;
    hidStructInfoAll info;
    memset(&info, 0, sizeof info);
    strcpy(info.likeName, kModel);
    host.resize(2800, 1000);
    host.setHidStructInfo(info);
    host.getKeySelectFrame()->setSideLightShowStatus(true);
    host.show();
    QCoreApplication::processEvents();
    int step = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const float ratio = 1.0f + 0.1f * float(step % 11); // 1.0 .. 2.0 and back to 1.0
        host.setZoomRatio(ratio);
        host.layout()->activate();
        host.repaint();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++step;
    }
    report(state, total, 16.0);
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DDataManager::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
