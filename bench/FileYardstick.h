#pragma once
// The yardsticks of the file benchmarks: how fast this process reads the same file into a
// buffer it reuses (the best of several reads after a warm-up, so the file is in the page
// cache and the buffer's pages are mapped), and "cat" of the file to /dev/null, started
// without a shell (the best of several, process start included). A benchmark reports its
// speed as a ratio to the in-process read, timed in the same run, so that runs on a busy
// machine still compare. Also the resident size and its peak.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace td::bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds of the fastest of runs calls of run, after one call as a warm-up.
template <class Run>
double BestSeconds(int runs, Run run)
{
    run();
    double best = 1e30;
    for (int n = 0; n < runs; ++n) {
        const Clock::time_point start = Clock::now();
        run();
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

// Reads the whole file into buffer, which keeps its size between calls.
inline void ReadInto(const std::filesystem::path& path, std::vector<char>& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        std::abort();
    buffer.resize(size_t(std::filesystem::file_size(path)));
    size_t used = 0;
    while (used < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + used, buffer.size() - used);
        if (n <= 0)
            break;
        used += size_t(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(buffer.data());
}

// Seconds of the in-process read of the file.
inline double ReadSeconds(const std::filesystem::path& path)
{
    static std::vector<char> buffer;
    return BestSeconds(5, [&] { ReadInto(path, buffer); });
}

// Seconds of cat of the file to /dev/null.
inline double CatSeconds(const std::filesystem::path& path)
{
    return BestSeconds(5, [&] {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::string file = path.string();
        char cat[] = "cat";
        char* argv[] = {cat, file.data(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, "/bin/cat", &actions, nullptr, argv, environ) != 0)
            std::abort();
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(child, &status, 0);
    });
}

// Puts the yardsticks beside the benchmark's own time per iteration: "read_ratio" (the
// benchmark's speed over the in-process read's, in per cent), "cat_ratio" (the same over
// cat's), the yardsticks' own milliseconds and the microseconds per object.
inline void ReportYardsticks(benchmark::State& state, const std::filesystem::path& path, double seconds,
                             double objects)
{
    const double perRun = seconds / double(state.iterations());
    const double read = ReadSeconds(path);
    const double cat = CatSeconds(path);
    state.counters["read_ratio_%"] = 100.0 * read / perRun;
    state.counters["cat_ratio_%"] = 100.0 * cat / perRun;
    state.counters["read_ms"] = 1e3 * read;
    state.counters["cat_ms"] = 1e3 * cat;
    state.counters["us_per_object"] = 1e6 * perRun / objects;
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

// The peak resident size since the last ResetPeakResident, in bytes.
inline int64_t PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            int64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

inline void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Every benchmark runs three times; the table shows the median and the minimum.
inline void ThreeRepetitions(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace td::bench
