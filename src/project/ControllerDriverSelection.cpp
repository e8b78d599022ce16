/*
 * Reads and binds a controller's driver through the current project; both calls return false when
 * there is no such project.
 */
#include "compiler/ControllerDriverSeam.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "project/DProject.h"

namespace td {

bool GetProjectDriverSelection(int32_t controller, CDriverSelection& selection)
{
    // Reset first, so without a project the caller gets a default selection.
    selection = CDriverSelection();
    DProject* project = GetCurrentProject();
    return project && project->GetDriverSelection(nullptr, &selection, controller);
}

bool SelectProjectDriver(const CDriverSelection& selection, int32_t controller)
{
    DProject* project = GetCurrentProject();
    return project && project->BindDriver(&selection, controller);
}

} // namespace td
