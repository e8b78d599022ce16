/*
 * Passes the new-project request to DMain, testing for null first.
 */
#include "standins/NewProjectSettingsStandIn.h"

#include "core/ProjectAccessors.h"
#include "project/DMain.h"

namespace td {

bool RunNewProjectSettings()
{
    DMain* main = GetMain();
    return main && main->NewProject();
}

} // namespace td
