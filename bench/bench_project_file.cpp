// Saving and opening realistic projects of about 1,000, 10,000 and 100,000 objects (see
// RealisticProject.h): saved with WriteProjectFile and opened with OpenProjectFile as the
// document does (file to current project, drivers bound). Each figure stands beside the
// in-process read of the same file ("read_ratio_%") and cat of it ("cat_ratio_%"), timed in
// the same run. Opening also reports the peak resident growth while a project opens over
// its resident size once open ("peak_over_held"). Scanning reads every line of the file
// through the text archive without making objects: the archive's own share of opening.
// Opening a block of groups nested 20, 40 and 256 deep shows that the time grows with the
// number of groups ("per_group"); the growth benchmark opens the 40 and the 256 deep one in
// each iteration and reports the growth exponent of the open between them.

#include "FileYardstick.h"
#include "ProjectFileOfSize.h"

#include "core/TextArchive.h"
#include "objects/graphics/DGrGroup.h"
#include "project/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

using namespace td;
using namespace td::bench;

namespace {

void reportSize(benchmark::State& state, const ProjectFileOfSize& file, double seconds)
{
    state.SetBytesProcessed(state.iterations() * file.bytes);
    state.counters["MB"] = double(file.bytes) / 1e6;
    state.counters["objects"] = file.shape.Objects();
    ReportYardsticks(state, file.path, seconds, file.shape.Objects());
}

void BM_SaveProject(benchmark::State& state)
{
    ProjectFileOfSize& file = ProjectFile(int(state.range(0)));
    const std::filesystem::path out = file.path.string() + ".out";
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteProjectFile(*file.project, out));
    const double seconds = SecondsSince(start);
    std::filesystem::remove(out);
    reportSize(state, file, seconds);
}

void BM_OpenProject(benchmark::State& state)
{
    ProjectFileOfSize& file = ProjectFile(int(state.range(0)));
    // The resident growth of one open, at its peak and once open with the project kept.
    const int64_t before = ResidentBytes();
    ResetPeakResident();
    int64_t held = 0;
    int64_t peak = 0;
    {
        std::unique_ptr<DProject> project = OpenProjectFile(file.path);
        if (!project)
            std::abort();
        peak = PeakResidentBytes() - before;
        held = ResidentBytes() - before;
    }
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenProjectFile(file.path));
    const double seconds = SecondsSince(start);
    state.counters["held_MB"] = double(held) / 1e6;
    state.counters["peak_over_held"] = held > 0 ? double(peak) / double(held) : 0;
    reportSize(state, file, seconds);
}

void BM_ScanProjectText(benchmark::State& state)
{
    ProjectFileOfSize& file = ProjectFile(int(state.range(0)));
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        TextArchive archive;
        archive.Open(file.path, true);
        size_t keys = 0;
        while (archive.NextLine())
            keys += archive.IsSectionLine() ? 0 : archive.GetKey().size();
        benchmark::DoNotOptimize(keys);
    }
    reportSize(state, file, SecondsSince(start));
}

BENCHMARK(BM_SaveProject)->Apply(ThreeRepetitions)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_OpenProject)->Apply(ThreeRepetitions)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_ScanProjectText)->Apply(ThreeRepetitions)->Arg(100000);

// A project whose block 1 holds one group of a rectangle and the next group, depth deep,
// written to a file. The project made is kept with the file, so that the driver plug-in
// stays loaded and an open times the reading of the groups rather than loading the
// plug-in anew, as it would when no other project of the process holds it.
struct NestedGroupsFile {
    std::filesystem::path path;
    std::unique_ptr<DProject> project;
};

NestedGroupsFile nestedGroupsFile(int depth)
{
    // The settings and the main object the project needs, before it is made.
    const std::filesystem::path folder = ProjectSurroundings().folder;
    auto project = std::make_unique<DProject>(kModelId, &kInternDriver);
    CurrentProjectScope current(project.get());
    if (!project->CreateParts(0))
        std::abort();
    DBlock* block = GetBlockContainer()->CreateBlock(1, true);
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
    const std::filesystem::path path = folder / ("nested-" + std::to_string(depth) + ".tdp");
    if (!WriteProjectFile(*project, path))
        std::abort();
    return {path, std::move(project)};
}

void BM_OpenNestedGroups(benchmark::State& state)
{
    const int depth = int(state.range(0));
    const NestedGroupsFile file = nestedGroupsFile(depth);
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenProjectFile(file.path));
    state.counters["per_group"] =
        benchmark::Counter(double(depth), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenNestedGroups)->Apply(ThreeRepetitions)->Arg(20)->Arg(40)->Arg(256);

// Both depths opened in each iteration, so that the exponent compares times of one run:
// log(t256 / t40) / log(256 / 40), 1 when opening grows linearly with the groups.
void BM_NestedGroupsGrowth(benchmark::State& state)
{
    const NestedGroupsFile shallow = nestedGroupsFile(40);
    const NestedGroupsFile deep = nestedGroupsFile(256);
    double shallowSeconds = 0;
    double deepSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(OpenProjectFile(shallow.path));
        shallowSeconds += SecondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(OpenProjectFile(deep.path));
        deepSeconds += SecondsSince(start);
    }
    state.counters["ms_40"] = shallowSeconds * 1e3 / double(state.iterations());
    state.counters["ms_256"] = deepSeconds * 1e3 / double(state.iterations());
    state.counters["growth_exponent"] = std::log(deepSeconds / shallowSeconds) / std::log(256.0 / 40.0);
}
BENCHMARK(BM_NestedGroupsGrowth)->Apply(ThreeRepetitions);

} // namespace
