// XML store: a layer file with 10 profiles of 132 key entries (some with long
// values) and a macro store of 40 macros. Reports medians and their ratio to
// the targets: a key-entry select at most 100 us, a delete plus add at most
// 1 ms without the flush to disk (the flushed figure is reported beside it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <unistd.h>

#include "velkansdk/VelkanXml.h"

namespace velkan {
namespace xml {
// Turned off while buildFiles writes the fixtures and set per run by deleteAdd, which separates
// the "no fsync" figure from the flushed one.
void setSyncOnSave(bool enabled);
// Switched on only around BM_DeleteAddInMemory, whose timed loop then covers the edit and the
// whole-file serialisation.
void setSerializeOnlyForBenchmark(bool enabled);
}
} // namespace velkan

namespace {

// KeysPerProfile bounds the key codes that keyCode and the select loops use; Macros bounds the
// macro indices in both the layer file and the macro store.
constexpr int Profiles = 10;
constexpr int KeysPerProfile = 132;
constexpr int Macros = 40;

// Filled by buildFiles, which main calls before any benchmark runs; every benchmark reads these
// paths.
std::string g_dir, g_layer, g_macros, g_senior, g_snap;

// Discards the store's log lines so they don't mix with the benchmark output.
void quiet(int, const char *) {}

// Key i maps to code 4 + i, so the 132 keys are "4" to "135"; for example, key 36 is "40", the
// code BM_SelectKeyUncached looks up.
std::string keyCode(int i)
{
    return std::to_string(4 + i);
}

void buildFiles()
{
    // An empty TMPDIR counts as unset. mkdtemp rewrites the XXXXXX in place, hence &buf[0].
    // Without the directory no benchmark can run, so failure exits.
    const char *base = std::getenv("TMPDIR");
    std::string buf = std::string(base && *base ? base : "/tmp") + "/bench_xmlstore.XXXXXX";
    if (!mkdtemp(&buf[0])) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    g_dir = buf;
    g_layer = g_dir + "/appProfile_Default.xml";
    g_macros = g_dir + "/appMacro.xml";
    g_senior = g_dir + "/SeniorKeyConfig.xml";
    g_snap = g_dir + "/SnapTapConfig.xml";
    velkan::xml::setSyncOnSave(false); // building only
    const char *p = g_layer.c_str();
    CVelkanXML_CreateXMLFile(p);
    // Key 0 gets the 5119-character value and keys 20, 40 … 120 get the 2000-character one; all of
    // them are type "6".
    const std::string longText(2000, 'L');
    const std::string fullText(5119, 'F');
    for (int n = 1; n <= Profiles; ++n) {
        const std::string num = std::to_string(n);
        CVelkanXML_CreateProFileXmlParentNode(p, num.c_str(), ("Profile" + num).c_str(), 0);
        for (int z = 0; z < 3; ++z)
            CVelkanXML_AddProFileLightInfoItem(p, num.c_str(),
                                               colorInfoData{z, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
        for (int k = 0; k < KeysPerProfile; ++k) {
            const char *type = "0";
            std::string value = std::to_string(k);
            // The multiple-of-20 test comes first, so key 0 stays type "6" although 0 % 11 is also
            // 0. Key 22 becomes type "1" with value 1 + 22 % 40 = 23.
            if (k % 20 == 0) {
                type = "6";
                value = (k == 0) ? fullText : longText;
            } else if (k % 11 == 0) {
                type = "1";
                value = std::to_string(1 + k % Macros);
            }
            CVelkanXML_AddProFileMacroWithKeyInfoItem(p, num.c_str(), keyCode(k).c_str(), "Key",
                                                      type, "1", "1", value.c_str());
        }
        for (int m = 1; m <= 3; ++m) {
            // Each event is zeroed before its text fields are copied in, so unset fields are empty
            // strings.
            std::list<macroEventInfo> ev(20);
            for (auto &e : ev) {
                std::memset(&e, 0, sizeof e);
                std::strcpy(e.mark, "1");
                std::strcpy(e.delay, "10");
                std::strcpy(e.type, "key");
                std::strcpy(e.keyCode, "4");
                std::strcpy(e.codeName, "A");
                std::strcpy(e.operateExplain, "down");
            }
            // With m = 1, 2 and 3 the indices are 12, 23 and 34, the same values keys 11, 22 and
            // 33 carry as type "1".
            const std::string idx = std::to_string(1 + (m * 11) % Macros);
            CVelkanXML_AddProFileBindMacroItem(p, num.c_str(), ev, idx.c_str(), ("Macro" + idx).c_str());
        }
    }
    // Profile 5 is the one every benchmark reads or edits; BM_FullProfileRead fetches this index
    // instead of hard-coding it.
    CVelkanXML_ModifyXMLFileProfileIndex(p, 5);
    CVelkanXML_CreateXMLFile(g_macros.c_str());
    // The macros are created in descending order, 40 down to 1.
    for (int m = Macros; m >= 1; --m) {
        const std::string idx = std::to_string(m);
        CVelkanXML_CreateMacroXmlParentNode(g_macros.c_str(), idx.c_str(), ("Macro " + idx).c_str());
    }
    // No items are added to these two files, so the reads in BM_FullProfileRead find empty stores.
    CVelkanXML_SeniorKey_CreateXMLFile(g_senior.c_str());
    CVelkanXML_SnapTap_CreateXMLFile(g_snap.c_str());
    velkan::xml::setSyncOnSave(true);
}

void BM_SelectKey(benchmark::State &state)
{
    keyOperateInfo k;
    int i = 0;
    for (auto _ : state) {
        // Reset before each call, so every lookup starts from the same sentinel.
        std::strcpy(k.keyIndex, "-1");
        const std::string key = keyCode(i++ % KeysPerProfile);
        benchmark::DoNotOptimize(CVelkanXML_SelectProFileKeyOperateInfo(g_layer.c_str(), "5", key.c_str(), &k));
    }
}

void BM_SelectKeyUncached(benchmark::State &state)
{
    keyOperateInfo k;
    for (auto _ : state) {
        // Init runs inside the timed loop, so each iteration includes it; main reports this as the
        // file-parsed figure.
        CVelkanXML_Init();
        benchmark::DoNotOptimize(CVelkanXML_SelectProFileKeyOperateInfo(g_layer.c_str(), "5", "40", &k));
    }
}

void deleteAdd(benchmark::State &state, bool sync)
{
    velkan::xml::setSyncOnSave(sync);
    int i = 0;
    for (auto _ : state) {
        // The loop cycles through key codes "5" to "14", all type "0" keys. Deleting and re-adding
        // the same code keeps 132 entries per profile while changing the value.
        const std::string key = keyCode(1 + i % 10);
        const std::string value = std::to_string(i++);
        CVelkanXML_DeleteProFileMacroWithKeyInfoItem(g_layer.c_str(), "5", key.c_str(), "Key");
        CVelkanXML_AddProFileMacroWithKeyInfoItem(g_layer.c_str(), "5", key.c_str(), "Key", "0", "1",
                                                  "1", value.c_str());
    }
    // Restores flushing for whatever runs next.
    velkan::xml::setSyncOnSave(true);
}

// The edit and the serialisation of the whole file, no file system.
void BM_DeleteAddInMemory(benchmark::State &state)
{
    velkan::xml::setSerializeOnlyForBenchmark(true);
    deleteAdd(state, false);
    velkan::xml::setSerializeOnlyForBenchmark(false);
    // After the mode is switched off, the store is re-initialised before the next benchmark.
    CVelkanXML_Init();
}

void BM_DeleteAddNoFlush(benchmark::State &state)
{
    deleteAdd(state, false);
}

void BM_DeleteAddFlushed(benchmark::State &state)
{
    // Differs from BM_DeleteAddNoFlush only in the sync flag.
    deleteAdd(state, true);
}

void BM_ListMacros(benchmark::State &state)
{
    for (auto _ : state) {
        VelkanXmlNodeList list;
        CVelkanXML_SelectMacroAllNodes(g_macros.c_str(), &list);
        benchmark::DoNotOptimize(list.data());
    }
}

// What one layer pass of the onboard download reads.
void BM_FullProfileRead(benchmark::State &state)
{
    for (auto _ : state) {
        std::list<seniorKeyInfo> senior;
        CVelkanXML_SeniorKey_SelectAllInfoItem(g_senior.c_str(), &senior);
        const int profile = CVelkanXML_GetCreateXMLFileProfileIndex(g_layer.c_str());
        const std::string num = std::to_string(profile);
        for (int k = 0; k < KeysPerProfile; ++k) {
            keyOperateInfo info;
            // Preset so the macro branch runs only when the select writes type "1"; keys 11, 22 …
            // 121 take that branch.
            std::strcpy(info.type, "-1");
            CVelkanXML_SelectProFileKeyOperateInfo(g_layer.c_str(), num.c_str(), keyCode(k).c_str(), &info);
            if (std::strcmp(info.type, "1") == 0) {
                std::list<macroEventInfo> events;
                CVelkanXML_ProFileMacroWithKeyInfoSelectAll(g_layer.c_str(), num.c_str(), info.value, "", &events);
            }
        }
        std::list<snapTapInfo> pairs;
        CVelkanXML_SnapTap_SelectAllNodes(g_snap.c_str(), &pairs);
    }
}

// Collects the medians for the summary.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    // Keyed by function name, for example "BM_SelectKey", which main's line() looks up; values are
    // in microseconds.
    std::map<std::string, double> medianUs;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            // Only median aggregates are kept. The time is converted from the run's unit: 2 in
            // milliseconds gives 2 × 1e6 / 1e3 = 2000 us. With kMicrosecond the factor is 1.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianUs[r.run_name.function_name] = r.GetAdjustedRealTime() *
                    benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                    benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
    }
};

} // namespace

// Repetitions produce the median aggregates the reporter collects; the slower uncached and flushed
// runs repeat 5 times rather than 9.
BENCHMARK(BM_SelectKey)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(BM_SelectKeyUncached)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_DeleteAddInMemory)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(BM_DeleteAddNoFlush)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(BM_DeleteAddFlushed)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_ListMacros)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(BM_FullProfileRead)->Unit(benchmark::kMicrosecond)->Repetitions(9);

int main(int argc, char **argv)
{
    CVelkanXML_SetLogCallback(quiet);
    buildFiles();
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nXML store medians (ratio to target):\n");
    auto line = [&](const char *name, const char *label, double limitUs) {
        auto it = reporter.medianUs.find(name);
        // A benchmark that didn't run, for example one excluded by a filter flag, prints nothing.
        if (it == reporter.medianUs.end())
            return;
        // Only a positive limit adds a ratio: a 50 us select against 100 prints 0.500.
        if (limitUs > 0)
            std::printf("  %-40s %10.2f us  (%.3f of %.0f us)\n", label, it->second,
                        it->second / limitUs, limitUs);
        else
            std::printf("  %-40s %10.2f us\n", label, it->second);
    };
    line("BM_SelectKey", "key-entry select", 100);
    line("BM_SelectKeyUncached", "key-entry select, file parsed", 0);
    line("BM_DeleteAddInMemory", "delete + add, edit and serialise", 1000);
    line("BM_DeleteAddNoFlush", "delete + add, file written, no fsync", 0);
    line("BM_DeleteAddFlushed", "delete + add, with fsync", 0);
    line("BM_ListMacros", "list 40 macros", 0);
    line("BM_FullProfileRead", "full profile read (download pass)", 0);
    // Setting BENCH_KEEP leaves the generated files in place.
    if (std::getenv("BENCH_KEEP")) return 0;
    // The path is single-quoted for the shell.
    std::string cmd = "rm -rf '" + g_dir + "'";
    if (std::system(cmd.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", g_dir.c_str());
    return 0;
}
