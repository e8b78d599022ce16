// Reading a settings file with one section of 2,000 and of 20,000 values (the shipped
// defaults and colour schemes are such files): the store must read in time linear with the
// number of values. Each iteration reads both files; "ratio_20k_to_2k" is the time of the
// large read over the small one (10 when reading is linear, 100 when quadratic).

#include "FileYardstick.h"

#include "platform/Files.h"
#include "platform/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace td;
using namespace td::bench;

namespace {

std::filesystem::path settingsFile(int values)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_settings_" + std::to_string(values) + ".ini");
    std::string content = "[Colours]\n";
    for (int i = 0; i < values; ++i)
        content += "Entry" + std::to_string(i) + "=" + std::to_string(i * 7919u) + "\n";
    if (!WriteFileAtomically(path, content))
        std::abort();
    return path;
}

void BM_ReadSettingsSection(benchmark::State& state)
{
    const std::filesystem::path small = settingsFile(2000);
    const std::filesystem::path large = settingsFile(20000);
    double smallSeconds = 0;
    double largeSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        SettingsStore smallStore(small);
        smallSeconds += SecondsSince(start);
        start = Clock::now();
        SettingsStore largeStore(large);
        largeSeconds += SecondsSince(start);
        benchmark::DoNotOptimize(largeStore.HasValue("Colours", "Entry19999"));
    }
    std::filesystem::remove(small);
    std::filesystem::remove(large);
    state.counters["small_ms"] = smallSeconds * 1e3 / double(state.iterations());
    state.counters["large_ms"] = largeSeconds * 1e3 / double(state.iterations());
    state.counters["ratio_20k_to_2k"] = largeSeconds / smallSeconds;
}

} // namespace

BENCHMARK(BM_ReadSettingsSection)->Apply(ThreeRepetitions);
