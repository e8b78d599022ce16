// Writing and reading a large project text: 1000 graphic blocks of 100 lines each
// (every tenth line with a digital property), some 121,000 objects in over 30 MB. The
// text is written to and read from a real file; "cat" of the same file to /dev/null is
// the yardstick.

#include "../tests/support/StandInProject.h"
#include "core/SizeTracking.h"
#include "core/TextArchive.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace td;
using namespace td::test;

namespace {

constexpr int kBlocks = 1000;
constexpr int kLinesPerBlock = 100;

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

void BM_WriteProjectText(benchmark::State& state)
{
    LargeFile& file = largeFile();
    const std::filesystem::path out = file.path.string() + ".out";
    for (auto _ : state) {
        TextArchive writer;
        writer.Open(out, false);
        file.project->ExportText(writer);
        writer.Close();
    }
    std::filesystem::remove(out);
    state.SetBytesProcessed(state.iterations() * file.bytes);
    // Blocks, lines, and for every tenth line a function container and its property.
    state.counters["objects"] = double(kBlocks) * (1 + kLinesPerBlock + kLinesPerBlock / 10 * 2) + 2;
    state.counters["MB"] = double(file.bytes) / 1e6;
}
BENCHMARK(BM_WriteProjectText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadProjectText(benchmark::State& state)
{
    LargeFile& file = largeFile();
    for (auto _ : state) {
        SizeTrackingScope off(false);  // as the project reader does
        StandInProject project;
        TextArchive archive;
        archive.Open(file.path, true);
        while (archive.NextLine() && !archive.IsSectionLine()) {
        }
        archive.NextLine();
        archive.EnterLevel();
        project.ImportText(archive);
        benchmark::DoNotOptimize(project.GetCount());
    }
    state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK(BM_ReadProjectText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatOfTheSameFile(benchmark::State& state)
{
    LargeFile& file = largeFile();
    const std::string command = "cat '" + file.path.string() + "' > /dev/null";
    for (auto _ : state)
        benchmark::DoNotOptimize(std::system(command.c_str()));
    state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK(BM_CatOfTheSameFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
