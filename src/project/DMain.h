#pragma once
// The application-wide root of the data model: the design tool's own transfer port
// settings, the print options, the project directory and the current project. The application creates one
// at start-up and installs it with SetMain; ProjectAccessors.h reaches it from anywhere.

#include "core/DContainer.h"
#include "project/PrintOptions.h"
#include "transfer/DKDPort.h"

#include <cstdint>
#include <string>

namespace td {

class CDriverSelection;
class DProject;

class DMain : public DContainer {
public:
    static constexpr int32_t kTypeId = 1;

    DMain();
    ~DMain() override;

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override;
    // Only projects.
    bool CanContain(int32_t typeId) const override;

    // Create a project (for the user's last choice, or for a model and driver), make it
    // current, build its parts and keep it as a child. False, with the current project
    // unchanged and nothing kept, when the project cannot be made or its parts cannot be
    // built. A driver binding abandoned by the user's exception leaves the same way.
    bool NewProject();
    bool NewProject(int32_t modelId, const CDriverSelection* driver1);

    DProject* GetCurrentProject() const { return m_currentProject; }
    DProject* SetCurrentProject(DProject* project);

    DKDPort& GetTransferPort() { return m_port; }
    // The user's print choices, read from the settings when the root is made.
    PrintOptions& GetPrintOptions() { return m_printOptions; }
    std::string projectDir;

private:
    bool adopt(std::unique_ptr<DProject> project);

    DKDPort m_port;
    PrintOptions m_printOptions;
    DProject* m_currentProject = nullptr;
};

// Installs the application's DMain (not owned; null removes it) and returns the previous
// one.
DMain* SetMain(DMain* main);

} // namespace td
