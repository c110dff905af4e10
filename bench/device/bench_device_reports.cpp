// Report encoding and parsing of the device link (no keyboard): the per-report
// cost on the GUI thread, to set against the 1 ms a report takes on the bus.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "DDataManager.h"
#include "DDeviceHidCmdSend.h"
#include "DDeviceKeyboardLink.h"

namespace {

// Builds a 64-byte report: byte 0 is 1, byte 1 is the code, and each (index, value) pair is
// written over zeros. Indexes must stay below 64.
QByteArray report(int code, std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray r(64, '\0');
    r[0] = 1;
    r[1] = char(code);
    for (const auto& b : bytes)
        r[b.first] = char(b.second);
    return r;
}

void BM_BuildSixKey(benchmark::State& state)
{
    const unsigned char keys[8] = {2, 0, 4, 5, 6, 0, 0, 0};
    // DoNotOptimize keeps each built report from being discarded.
    for (auto _ : state) {
        hidReportData r = DDeviceHidCmdSend::buildSixKey(keys);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BuildSixKey);

void BM_ParseKeyReports(benchmark::State& state)
{
    DDeviceKeyboardLink link;
    const QByteArray down = report(0x04, {{6, 2}, {8, 4}, {9, 5}});
    const QByteArray up = report(0x04, {});
    // Alternates a report with bytes 6, 8 and 9 set and an empty one of the same code, so
    // successive parses see a change.
    bool flip = false;
    for (auto _ : state) {
        const QByteArray& r = flip ? up : down;
        link.parseReply(reinterpret_cast<const unsigned char*>(r.constData()), 64);
        flip = !flip;
    }
}
BENCHMARK(BM_ParseKeyReports);

void BM_ParseStatus(benchmark::State& state)
{
    DDeviceKeyboardLink link;
    const QByteArray r = report(0x01, {{5, 1}, {9, 1}, {10, 80}, {15, 1}});
    // Parses the same status report on one link each iteration.
    for (auto _ : state)
        link.parseReply(reinterpret_cast<const unsigned char*>(r.constData()), 64);
}
BENCHMARK(BM_ParseStatus);

void BM_ScanModeList(benchmark::State& state)
{
    // Sets bytes 6 to 13 in a 0x0A report; scanModeList is static, so no link is built.
    const QByteArray r = report(0x0A, {{6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 5}, {11, 0xA5}, {12, 4}, {13, 5}});
    for (auto _ : state) {
        auto half = DDeviceKeyboardLink::scanModeList(reinterpret_cast<const unsigned char*>(r.constData()));
        benchmark::DoNotOptimize(half);
    }
}
BENCHMARK(BM_ScanModeList);

} // namespace

int main(int argc, char** argv)
{
    // The application and the shared data manager exist before any benchmark runs, and Qt messages
    // are dropped so the output holds only benchmark rows.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    DDataManager::instance();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
