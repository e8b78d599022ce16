/*
 * Builds one process-wide environment on first use and serves the work folder, input files and
 * cached projects from it. PrepareEnvironment, WorkFolder and WriteInput reach the same static
 * instance, so whichever runs first constructs it. ModelProject does not touch it, so
 * PrepareEnvironment has to come earlier.
 */
#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "core/ProjectAccessors.h"
#include "project/DProject.h"

#include "project/DMain.h"
#include "project/ProgramDefaults.h"
#include "driverhost/DriverCatalogue.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "support/TempDir.h"
#include "terminal/TerminalCatalogue.h"

#include <dlfcn.h>

#include <fstream>
#include <map>
#include <memory>

namespace td::fuzz {

namespace {

// libFuzzer keeps the coverage counters of every instrumented library where the library
// was mapped; a plug-in the host unloads would leave it counting into unmapped memory. So
// every plug-in stays mapped for the whole run, however often the host closes it.
void keepPluginsMapped()
{
    for (const auto& entry : std::filesystem::directory_iterator(TD_DRIVER_DIR))
        if (entry.path().extension() == ".so")
            ::dlopen(entry.path().c_str(), RTLD_NOW | RTLD_NODELETE);
}

struct Environment {
    Environment()
    {
        keepPluginsMapped();
        SettingsStore::UseFile(temp / "settings.ini");
        // Follows UseFile, so the driver folder is stored in the run's own settings.ini.
        SettingsStore::Instance().WriteProfileString("HMI Drivers", "Dir", TD_DRIVER_DIR);
        ResetDriverCatalogue();
        SetProgramDefaultsFile(temp / "no-shipped-settings.ini");
        TerminalCatalogue::Clear();
        TerminalCatalogue::ReadModelSwitches(SettingsStore::Instance());
        SetMain(&main);
    }
    // Runs before the members are destroyed, so main is detached while it still exists.
    ~Environment()
    {
        SetMain(nullptr);
        ResetDriverCatalogue();
        TerminalCatalogue::Clear();
        SetProgramDefaultsFile({});
    }

    // First member, hence built before the constructor body uses its path and destroyed last.
    test::TempDir temp;
    ScriptedUserPrompt prompt;
    UserPromptScope promptScope{prompt};
    DMain main;
};

Environment& environment()
{
    static Environment instance;
    return instance;
}

} // namespace

void PrepareEnvironment()
{
    environment().prompt.ClearAsked();
}

const std::filesystem::path& WorkFolder()
{
    return environment().temp.Path();
}

std::filesystem::path WriteInput(const std::string& name, const uint8_t* data, size_t size)
{
    const std::filesystem::path path = WorkFolder() / name;
    // The temporary stream closes at the end of this statement, so the file is complete on return;
    // opening truncates, so a shorter input keeps no tail of the previous one.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

DProject& ModelProject(int32_t modelId)
{
    // Constructed after the environment when PrepareEnvironment ran first, so at exit the projects
    // are destroyed before it.
    static std::map<int32_t, std::unique_ptr<DProject>> projects;
    std::unique_ptr<DProject>& project = projects[modelId];
    if (!project) {
        project = std::make_unique<DProject>(modelId, nullptr);
        CurrentProjectScope current(project.get());
        Require(project->CreateParts(0));
    }
    return *project;
}

} // namespace td::fuzz
