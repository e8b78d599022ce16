// Saving and opening a large real project: a new project on a terminal model with 1000
// graphic blocks of 100 drawing objects each (rectangles, ellipses, lines and arcs), saved
// with WriteProjectFile and opened with OpenProjectFile as the document does. As in the
// text benchmark, "cat" of the same file is the yardstick ("cat_ratio"), and the opened
// project's resident size is reported per object.

#include "CatYardstick.h"

#include "core/ProjectAccessors.h"
#include "driverhost/DriverCatalogue.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/ProgramDefaults.h"
#include "project/ProjectFile.h"
#include "terminal/TerminalCatalogue.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using namespace td;

namespace {

constexpr int kBlocks = 1000;
constexpr int kObjectsPerBlock = 100;
constexpr double kObjects = double(kBlocks) * (1 + kObjectsPerBlock);
// A colour model with two controllers, as the project file tests use.
constexpr int32_t kModelId = 130;

// The program's surroundings in a folder of the benchmark's own: settings, no shipped
// settings, the program's driver plug-ins as the driver folder, the terminal catalogue, a
// prompt that gives every question its default answer, and the application root. The new
// project gets the first driver that serves the model, as when its own is missing.
struct Surroundings {
    Surroundings()
    {
        folder = std::filesystem::temp_directory_path() / ("td-bench-project-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        SettingsStore::UseFile(folder / "settings.ini");
        SettingsStore::Instance().WriteProfileString("HMI Drivers", "Dir", TD_DRIVER_DIR);
        ResetDriverCatalogue();
        SetProgramDefaultsFile(folder / "no-shipped-settings.ini");
        TerminalCatalogue::Clear();
        TerminalCatalogue::ReadModelSwitches(SettingsStore::Instance());
        SetMain(&main);
    }
    ~Surroundings()
    {
        SetMain(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    ScriptedUserPrompt prompt;
    UserPromptScope promptScope{prompt};
    DMain main;
};

template <class T>
T* add(DBlock& block)
{
    auto* object = new T;
    block.AddTail(object);
    return object;
}

std::unique_ptr<DProject> makeLargeProject()
{
    auto project = std::make_unique<DProject>(kModelId, nullptr);
    CurrentProjectScope current(project.get());
    if (!project->CreateParts(0))
        return nullptr;
    auto* blocks = dynamic_cast<DBlockContainer*>(project->GetPart(DProject::Part::Blocks));
    for (int b = 0; b < kBlocks; ++b) {
        DBlock* block = blocks->CreateBlock(b + 1, true);
        for (int n = 0; n < kObjectsPerBlock; ++n) {
            const int32_t x = (n % 10) * 30;
            const int32_t y = (n / 10) * 20;
            switch (n % 4) {
            case 0: {
                auto* rectangle = add<DGrRectangle>(*block);
                rectangle->SetRect(GrRect(x, y, x + 25, y + 15));
                rectangle->LineWidth().SetValue(2);
                rectangle->Filled().SetValue(n % 8 == 0);
                break;
            }
            case 1: add<DGrEllipse>(*block)->SetRect(GrRect(x, y, x + 20, y + 12)); break;
            case 2: add<DGrLine>(*block)->SetCorners({x, y}, {x + 28, y + 18}); break;
            default: {
                auto* arc = add<DGrArc>(*block);
                arc->SetRect(GrRect(x, y, x + 24, y + 16));
                arc->StartAngle().SetValue(90);
                arc->EndAngle().SetValue(270);
                break;
            }
            }
        }
        block->GetDoc().SetText("Screen " + std::to_string(b + 1));
    }
    return project;
}

struct LargeProjectFile {
    LargeProjectFile()
    {
        path = surroundings.folder / "large.tdp";
        project = makeLargeProject();
        if (!project || !WriteProjectFile(*project, path))
            std::abort();
        bytes = int64_t(std::filesystem::file_size(path));
    }

    Surroundings surroundings;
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

void BM_CatOfTheProjectFile(benchmark::State& state)
{
    LargeProjectFile& file = largeFile();
    for (auto _ : state)
        bench::RunCat(file.path);
    state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK(BM_CatOfTheProjectFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
