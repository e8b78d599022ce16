#pragma once
// What the file benchmarks share: "cat" of a file to /dev/null as the yardstick of its
// speed, and the resident size of the process.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace td::bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline void RunCat(const std::filesystem::path& path)
{
    const std::string command = "cat '" + path.string() + "' > /dev/null";
    benchmark::DoNotOptimize(std::system(command.c_str()));
}

// Bytes per second of cat on the file: the median of a few runs.
inline double CatBytesPerSecond(const std::filesystem::path& path, int64_t bytes)
{
    std::vector<double> seconds;
    for (int run = 0; run < 9; ++run) {
        const Clock::time_point start = Clock::now();
        RunCat(path);
        seconds.push_back(SecondsSince(start));
    }
    std::nth_element(seconds.begin(), seconds.begin() + 4, seconds.end());
    return double(bytes) / seconds[4];
}

// The speed of the runs as a ratio to cat's, timed right after them ("cat_ratio"), and
// the objects handled per second.
inline void ReportRatioToCat(benchmark::State& state, const std::filesystem::path& path, int64_t bytes,
                             double objects, double seconds)
{
    const double bytesPerSecond = double(state.iterations()) * double(bytes) / seconds;
    state.counters["cat_ratio"] = bytesPerSecond / CatBytesPerSecond(path, bytes);
    state.counters["objects_per_second"] = double(state.iterations()) * objects / seconds;
}

// The resident size of the process in bytes, after the allocator has handed back the
// free memory it holds (the text buffers of earlier runs would otherwise hide the growth).
inline int64_t ResidentBytes()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0;
    int64_t resident = 0;
    statm >> pages >> resident;
    return resident * int64_t(sysconf(_SC_PAGESIZE));
}

} // namespace td::bench
