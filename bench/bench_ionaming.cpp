// Reading a text name file of IEC 61131-3 declarations (the IO naming module's
// CIecNameFileReader) with 4,000 and with 40,000 names: the reader must build its views
// and attach the comments in O(n log n) time. Each file is in address order but for its
// twelve lowest addresses, declared at its end (the nearly sorted file a bubble sort took
// quadratic time on), and each declaration has a comment, half on its line, half alone on
// the next (matched against every declaration before). Each iteration reads both files;
// "ratio_40k_to_4k" is the time of the large read over the small one: about 11.5 for
// n log n, 100 for quadratic work; it must stay under 15.

#include "FileYardstick.h"

#include "CIecNameFileReader.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace td;
using namespace td::bench;

namespace {

std::filesystem::path nameFile(int names)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_ionaming_" + std::to_string(names) + ".txt");
    std::string content = "CONFIGURATION Plant\nRESOURCE Cpu\nVAR_GLOBAL\n";
    const auto declare = [&content](int i) {
        content += "  Name" + std::to_string(i) + " AT %MW0." + std::to_string(i) + " : INT;";
        content += i % 2 == 0 ? " (* comment " + std::to_string(i) + " *)\n"
                              : "\n  (* comment " + std::to_string(i) + " alone *)\n";
    };
    for (int i = 12; i < names; ++i)
        declare(i);
    for (int i = 0; i < 12; ++i)
        declare(i);
    content += "END_VAR\nEND_RESOURCE\nEND_CONFIGURATION\n";
    if (!WriteFileAtomically(path, content))
        std::abort();
    return path;
}

void BM_ReadIecNameFile(benchmark::State& state)
{
    const std::filesystem::path small = nameFile(4000);
    const std::filesystem::path large = nameFile(40000);
    double smallSeconds = 0;
    double largeSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        ionaming::CIecNameFileReader smallReader(small.string(), "Melsec A CPU");
        smallSeconds += SecondsSince(start);
        start = Clock::now();
        ionaming::CIecNameFileReader largeReader(large.string(), "Melsec A CPU");
        largeSeconds += SecondsSince(start);
        std::string name;
        if (!smallReader.IsValid() || !largeReader.IsValid() || largeReader.IOToName("D0", name) != 1)
            state.SkipWithError("a name file did not read");
        benchmark::DoNotOptimize(name);
    }
    std::filesystem::remove(small);
    std::filesystem::remove(large);
    state.counters["small_ms"] = smallSeconds * 1e3 / double(state.iterations());
    state.counters["large_ms"] = largeSeconds * 1e3 / double(state.iterations());
    state.counters["ratio_40k_to_4k"] = largeSeconds / smallSeconds;
}

} // namespace

BENCHMARK(BM_ReadIecNameFile)->Apply(ThreeRepetitions);
