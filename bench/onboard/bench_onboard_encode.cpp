// Encoding cost of the onboard download's reports.
#include "DOnboardEncoder.h"

#include <benchmark/benchmark.h>

namespace {

void BM_KeyTableLayer(benchmark::State &state)
{
    // One layer of 132 keys: entries plus ten key-table reports.
    DOnboardKeyFunction combo;
    // Keys with i divisible by 3 get this type "2" function, and the others get a default-built
    // one.
    combo.type = "2";
    combo.value = "5,4";
    for (auto _ : state) {
        QByteArray entries;
        int packets = 0;
        for (int i = 0; i < 132; ++i) {
            const auto e = DOnboardEncoder::keyEntry(4 + i, i % 3 ? DOnboardKeyFunction() : combo);
            entries.append(reinterpret_cast<const char *>(e.data()), 4);
            // A packet is flushed at 56 bytes, which is 14 four-byte entries, or at the last key.
            // So 132 keys make 9 full packets and one packet of 6 entries.
            if (entries.size() == 56 || i == 131) {
                benchmark::DoNotOptimize(DOnboardEncoder::keyTablePacket(0, packets++, entries));
                entries.clear();
            }
        }
    }
    // Throughput is reported per key, 132 per iteration.
    state.SetItemsProcessed(state.iterations() * 132);
}
BENCHMARK(BM_KeyTableLayer);

// 62 events alternate down and up over 20 key codes, with delay i × 7. `macroData` returns the
// event count through `n`, and `macroPackets` uses that count.
void BM_MacroFull(benchmark::State &state)
{
    QVector<DOnboardMacroEvent> events;
    for (int i = 0; i < 62; ++i)
        events.append({QString::number(4 + i % 20), "key", i % 2 ? "up" : "down", QString::number(i * 7)});
    for (auto _ : state) {
        int n = 0;
        const QByteArray data = DOnboardEncoder::macroData(events, &n);
        benchmark::DoNotOptimize(DOnboardEncoder::macroPackets(0, 2, 3, data, n));
    }
}
BENCHMARK(BM_MacroFull);

// One kind-1 key with a single code in slot 0 and the text "5,6" in slot 1.
void BM_SeniorDks(benchmark::State &state)
{
    DOnboardSeniorKey k;
    k.kind = 1;
    k.slotText[0] = "4";
    k.slotText[1] = "5,6";
    for (auto _ : state)
        benchmark::DoNotOptimize(DOnboardEncoder::seniorKeyReport(3, k));
}
BENCHMARK(BM_SeniorDks);

} // namespace

BENCHMARK_MAIN();
