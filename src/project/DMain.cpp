/*
 * Keeps the pointer to the application's root object and manages which project is current. Both
 * NewProject overloads pass a new project to adopt, which makes it current, builds its parts and
 * hands it to the child list. When one of these steps fails, the earlier current project is put
 * back.
 */
#include "project/DMain.h"

#include "core/ProjectAccessors.h"
#include "platform/SettingsStore.h"
#include "project/DProject.h"

namespace td {

namespace {
DMain* g_main = nullptr;
} // namespace

DMain* SetMain(DMain* main)
{
    DMain* previous = g_main;
    g_main = main;
    return previous;
}

DMain* GetMain()
{
    return g_main;
}

DMain::DMain()
{
    m_printOptions.ReadProfile(SettingsStore::Instance());
    SetValid(true);
}

DMain::~DMain()
{
    // The children are deleted by the container; none of them stays current.
    m_currentProject = nullptr;
}

std::unique_ptr<DBase> DMain::CreateNew() const
{
    return std::make_unique<DMain>();
}

bool DMain::CanContain(int32_t typeId) const
{
    return typeId == DProject::kTypeId;
}

DProject* DMain::SetCurrentProject(DProject* project)
{
    DProject* previous = m_currentProject;
    m_currentProject = project;
    return previous;
}

bool DMain::NewProject()
{
    return adopt(std::make_unique<DProject>());
}

bool DMain::NewProject(int32_t modelId, const CDriverSelection* driver1)
{
    return adopt(std::make_unique<DProject>(modelId, driver1));
}

bool DMain::adopt(std::unique_ptr<DProject> project)
{
    if (!project || !project->IsValid())
        return false;
    // The earlier project is remembered for the failure paths below, including an exception thrown
    // while the parts are built.
    DProject* previous = SetCurrentProject(project.get());
    bool built = false;
    try {
        built = project->CreateParts(0);
    } catch (...) {
        SetCurrentProject(previous);
        throw;
    }
    // A project whose parts could not all be built is dropped, never left current.
    if (!built || !AddTail(project.get())) {
        SetCurrentProject(previous);
        return false;
    }
    // The child list owns the project now; without the release it would be deleted here as well.
    project.release();
    return true;
}

} // namespace td
