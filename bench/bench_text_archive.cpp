// Writing and reading a large project text: 1000 graphic blocks of 100 lines each
// (every tenth line with a digital property), some 121,000 objects in over 30 MB. The
// text is written to and read from a real file; "cat" of the same file to /dev/null is
// the yardstick: each benchmark times cat itself after its own runs and reports its speed
// as a ratio to cat's ("cat_ratio"), so that runs on a busy machine still compare.

#include "CatYardstick.h"

#include "../tests/support/StandInProject.h"
#include "core/SizeTracking.h"
#include "core/TextArchive.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace td;
using namespace td::test;

namespace {

constexpr int kBlocks = 1000;
constexpr int kLinesPerBlock = 100;
// Blocks, lines, and for every tenth line a function container and its property; the
// project and its block container.
constexpr double kObjects = double(kBlocks) * (1 + kLinesPerBlock + kLinesPerBlock / 10 * 2) + 2;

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

void reportRatioToCat(benchmark::State& state, const LargeFile& file, double seconds)
{
    bench::ReportRatioToCat(state, file.path, file.bytes, kObjects, seconds);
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
    const bench::Clock::time_point start = bench::Clock::now();
    for (auto _ : state) {
        TextArchive writer;
        writer.Open(out, false);
        file.project->ExportText(writer);
        writer.Close();
    }
    const double seconds = bench::SecondsSince(start);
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
    const int64_t before = bench::ResidentBytes();
    int64_t held = 0;
    {
        SizeTrackingScope off(false);
        StandInProject project;
        readProject(file.path, project);
        held = bench::ResidentBytes() - before;
    }
    const bench::Clock::time_point start = bench::Clock::now();
    for (auto _ : state) {
        SizeTrackingScope off(false);
        StandInProject project;
        readProject(file.path, project);
        benchmark::DoNotOptimize(project.GetCount());
    }
    const double seconds = bench::SecondsSince(start);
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
        bench::RunCat(file.path);
    state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK(BM_CatOfTheSameFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
