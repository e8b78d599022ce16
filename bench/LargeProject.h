#pragma once
// The large project the benchmarks share: a new project on a terminal model with 1000
// graphic blocks of 100 drawing objects each (rectangles, ellipses, lines and arcs), in
// surroundings of the benchmark's own (settings, driver folder, catalogue, prompt, root).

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
#include "terminal/TerminalCatalogue.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace td::bench {

inline constexpr int kBlocks = 1000;
inline constexpr int kObjectsPerBlock = 100;
inline constexpr double kObjects = double(kBlocks) * (1 + kObjectsPerBlock);
// A colour model with two controllers, as the project file tests use.
inline constexpr int32_t kModelId = 130;

// The program's surroundings in a folder of the benchmark's own: settings, no shipped
// settings, the program's driver plug-ins as the driver folder, the terminal catalogue, a
// prompt that gives every question its default answer, and the application root. The new
// project gets the first driver that serves the model, as when its own is missing.
struct Surroundings {
    explicit Surroundings(const char* name)
    {
        folder = std::filesystem::temp_directory_path() / (std::string("td-bench-") + name + "-" + std::to_string(getpid()));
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
T* AddObject(DBlock& block)
{
    auto* object = new T;
    block.AddTail(object);
    return object;
}

inline std::unique_ptr<DProject> MakeLargeProject()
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
                auto* rectangle = AddObject<DGrRectangle>(*block);
                rectangle->SetRect(GrRect(x, y, x + 25, y + 15));
                rectangle->LineWidth().SetValue(2);
                rectangle->Filled().SetValue(n % 8 == 0);
                break;
            }
            case 1: AddObject<DGrEllipse>(*block)->SetRect(GrRect(x, y, x + 20, y + 12)); break;
            case 2: AddObject<DGrLine>(*block)->SetCorners({x, y}, {x + 28, y + 18}); break;
            default: {
                auto* arc = AddObject<DGrArc>(*block);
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

} // namespace td::bench
