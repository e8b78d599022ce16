// Writing and reading a large project text: 1000 graphic blocks of 100 lines each
// (every tenth line with a digital property), some 121,000 objects in over 30 MB. The
// text is written to and read from a real file; "cat" of the same file to /dev/null is
// the yardstick: each benchmark times cat itself after its own runs and reports its speed
// as a ratio to cat's ("cat_ratio"), so that runs on a busy machine still compare.

#include "../tests/support/StandInProject.h"
#include "core/SizeTracking.h"
#include "core/TextArchive.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace td;
using namespace td::test;

namespace {

constexpr int kBlocks = 1000;
constexpr int kLinesPerBlock = 100;
// Blocks, lines, and for every tenth line a function container and its property; the
// project and its block container.
constexpr double kObjects = double(kBlocks) * (1 + kLinesPerBlock + kLinesPerBlock / 10 * 2) + 2;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::unique_ptr<StandInProject> makeLargeProject()
{
    auto project = std::make_unique<StandInProject>();
    project->name.SetText("Large");
    auto* blocks = new StandInBlockContainer;
    project->AddTail(blocks);
    for (int b = 0; b < kBlocks; ++b) {
        auto* block = new StandInGraphicBlock;
        block->no.SetValue(uint32_t(b + 1));
        block->name.SetText("Block " + std::to_string(b + 1));
        block->font.SetText("Standard,8x16");
        blocks->AddTail(block);
        for (int l = 0; l < kLinesPerBlock; ++l) {
            auto* line = new StandInLine;
            line->color.SetValue(uint32_t(l % 16));
            line->width.SetValue(1);
            line->GetDoc().SetText("Line " + std::to_string(l) + " of block " + std::to_string(b) +
                                   "\nsecond line of the documentation \\ text");
            if (l % 10 == 0) {
                auto* property = new StandInDigitalProperty;
                property->gain.SetValue(1.5);
                property->textW.SetWideText(u"Pump \u00C4 running");
                line->GetOrCreateFunctions()->AddTail(property);
            }
            block->AddTail(line);
        }
    }
    return project;
}

struct LargeFile {
    LargeFile()
    {
        path = std::filesystem::temp_directory_path() / ("td-bench-" + std::to_string(getpid()) + ".txt");
        project = makeLargeProject();
        TextArchive writer;
        writer.Open(path, false);
        project->ExportText(writer);
        writer.Close();
        bytes = int64_t(std::filesystem::file_size(path));
    }
    ~LargeFile() { std::filesystem::remove(path); }

    std::filesystem::path path;
    std::unique_ptr<StandInProject> project;
    int64_t bytes = 0;
};

LargeFile& largeFile()
{
    static StandInFactories factories;
    static LargeFile file;
    return file;
}

void runCat(const LargeFile& file)
{
    const std::string command = "cat '" + file.path.string() + "' > /dev/null";
    benchmark::DoNotOptimize(std::system(command.c_str()));
}

// Bytes per second of cat on the file: the median of a few runs.
double catBytesPerSecond(const LargeFile& file)
{
    std::vector<double> seconds;
    for (int run = 0; run < 9; ++run) {
        const Clock::time_point start = Clock::now();
        runCat(file);
        seconds.push_back(secondsSince(start));
    }
    std::nth_element(seconds.begin(), seconds.begin() + 4, seconds.end());
    return double(file.bytes) / seconds[4];
}

void reportRatioToCat(benchmark::State& state, const LargeFile& file, double seconds)
{
    const double bytesPerSecond = double(state.iterations()) * double(file.bytes) / seconds;
    state.counters["cat_ratio"] = bytesPerSecond / catBytesPerSecond(file);
    state.counters["objects_per_second"] = double(state.iterations()) * kObjects / seconds;
}

// The resident size of the process in bytes, after the allocator has handed back the
// free memory it holds (the text buffers of earlier runs would otherwise hide the growth).
int64_t residentBytes()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0;
    int64_t resident = 0;
    statm >> pages >> resident;
    return resident * int64_t(sysconf(_SC_PAGESIZE));
}

// Size tracking is off while the caller holds the project, as in the project reader.
void readProject(const std::filesystem::path& path, StandInProject& project)
{
    TextArchive archive;
    archive.Open(path, true);
    while (archive.NextLine() && !archive.IsSectionLine()) {
    }
    archive.NextLine();
    archive.EnterLevel();
    project.ImportText(archive);
}

void BM_WriteProjectText(benchmark::State& state)
{
    LargeFile& file = largeFile();
    const std::filesystem::path out = file.path.string() + ".out";
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        TextArchive writer;
        writer.Open(out, false);
        file.project->ExportText(writer);
        writer.Close();
    }
    const double seconds = secondsSince(start);
    std::filesystem::remove(out);
    state.SetBytesProcessed(state.iterations() * file.bytes);
    state.counters["objects"] = kObjects;
    state.counters["MB"] = double(file.bytes) / 1e6;
    reportRatioToCat(state, file, seconds);
}
BENCHMARK(BM_WriteProjectText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadProjectText(benchmark::State& state)
{
    LargeFile& file = largeFile();
    // Memory first, while the process holds only the written project: the growth of the
    // resident size by a read project that is kept, per object read; and the whole
    // resident size with both copies held, per object of the two.
    const int64_t before = residentBytes();
    int64_t held = 0;
    {
        SizeTrackingScope off(false);
        StandInProject project;
        readProject(file.path, project);
        held = residentBytes() - before;
    }
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        SizeTrackingScope off(false);
        StandInProject project;
        readProject(file.path, project);
        benchmark::DoNotOptimize(project.GetCount());
    }
    const double seconds = secondsSince(start);
    state.SetBytesProcessed(state.iterations() * file.bytes);
    state.counters["resident_per_object"] = double(held) / kObjects;
    state.counters["resident_two_copies_per_object"] = double(before + held) / (2 * kObjects);
    reportRatioToCat(state, file, seconds);
}
BENCHMARK(BM_ReadProjectText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatOfTheSameFile(benchmark::State& state)
{
    LargeFile& file = largeFile();
    for (auto _ : state)
        runCat(file);
    state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK(BM_CatOfTheSameFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
