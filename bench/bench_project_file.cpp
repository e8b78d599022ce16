// Saving and opening a large real project: a new project on a terminal model with 1000
// graphic blocks of 100 drawing objects each (rectangles, ellipses, lines and arcs), saved
// with WriteProjectFile and opened with OpenProjectFile as the document does. As in the
// text benchmark, "cat" of the same file is the yardstick ("cat_ratio"), and the opened
// project's resident size is reported per object. Opening a block of groups nested 20, 40
// and 256 deep shows that the time grows with the number of groups ("per_group").

#include "CatYardstick.h"
#include "LargeProject.h"

#include "objects/graphics/DGrGroup.h"
#include "project/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace td;
using namespace td::bench;

namespace {

struct LargeProjectFile {
    LargeProjectFile()
    {
        path = surroundings.folder / "large.tdp";
        project = MakeLargeProject();
        if (!project || !WriteProjectFile(*project, path))
            std::abort();
        bytes = int64_t(std::filesystem::file_size(path));
    }

    Surroundings surroundings {"project"};
    std::filesystem::path path;
    std::unique_ptr<DProject> project;
    int64_t bytes = 0;
};

LargeProjectFile& largeFile()
{
    static LargeProjectFile file;
    return file;
}

void reportSpeed(benchmark::State& state, const LargeProjectFile& file, double seconds)
{
    state.SetBytesProcessed(state.iterations() * file.bytes);
    state.counters["MB"] = double(file.bytes) / 1e6;
    state.counters["objects"] = kObjects;
    bench::ReportRatioToCat(state, file.path, file.bytes, kObjects, seconds);
}

void BM_WriteProjectFile(benchmark::State& state)
{
    LargeProjectFile& file = largeFile();
    const std::filesystem::path out = file.path.string() + ".out";
    const bench::Clock::time_point start = bench::Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteProjectFile(*file.project, out));
    const double seconds = bench::SecondsSince(start);
    std::filesystem::remove(out);
    reportSpeed(state, file, seconds);
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenProjectFile(benchmark::State& state)
{
    LargeProjectFile& file = largeFile();
    // The growth of the resident size by an opened project that is kept, per object.
    const int64_t before = bench::ResidentBytes();
    int64_t held = 0;
    {
        std::unique_ptr<DProject> project = OpenProjectFile(file.path);
        if (!project)
            std::abort();
        held = bench::ResidentBytes() - before;
    }
    const bench::Clock::time_point start = bench::Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenProjectFile(file.path));
    const double seconds = bench::SecondsSince(start);
    state.counters["resident_per_object"] = double(held) / kObjects;
    reportSpeed(state, file, seconds);
}
BENCHMARK(BM_OpenProjectFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// A project whose block 1 holds one group of a rectangle and the next group, depth deep.
std::filesystem::path nestedGroupsFile(const Surroundings& surroundings, int depth)
{
    auto project = std::make_unique<DProject>(kModelId, nullptr);
    CurrentProjectScope current(project.get());
    if (!project->CreateParts(0))
        std::abort();
    auto* blocks = dynamic_cast<DBlockContainer*>(project->GetPart(DProject::Part::Blocks));
    DBlock* block = blocks->CreateBlock(1, true);
    std::unique_ptr<DGrGroup> group;
    for (int level = 0; level < depth; ++level) {
        auto outer = std::make_unique<DGrGroup>(0, 0, 200 + level, 100 + level);
        auto rectangle = std::make_unique<DGrRectangle>();
        rectangle->SetRect(GrRect(level, level, level + 20, level + 10));
        outer->AddMember(std::move(rectangle));
        if (group)
            outer->AddMember(std::move(group));
        group = std::move(outer);
    }
    block->AddTail(group.release());
    const std::filesystem::path path = surroundings.folder / ("nested-" + std::to_string(depth) + ".tdp");
    if (!WriteProjectFile(*project, path))
        std::abort();
    return path;
}

void BM_OpenNestedGroups(benchmark::State& state)
{
    static Surroundings surroundings {"nested"};
    const int depth = int(state.range(0));
    const std::filesystem::path path = nestedGroupsFile(surroundings, depth);
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenProjectFile(path));
    state.counters["per_group"] =
        benchmark::Counter(double(depth), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenNestedGroups)->Arg(20)->Arg(40)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatOfTheProjectFile(benchmark::State& state)
{
    LargeProjectFile& file = largeFile();
    for (auto _ : state)
        bench::RunCat(file.path);
    state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK(BM_CatOfTheProjectFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
