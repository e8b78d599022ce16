// The Tagbridge connections of the current project's controllers, as the user interface
// reaches them.

#include "core/ProjectAccessors.h"
#include "driverhost/IONamingDrvInt.h"
#include "driverhost/TagbridgeSeam.h"
#include "project/DProject.h"

namespace td {

namespace {

// Looks the naming up afresh on each call, so nothing here holds a pointer across a change of
// project. The result is null without a current project or when the project gives no naming for
// the controller.
IONamingDrvInt* currentNaming(int32_t controller)
{
    const DProject* project = GetCurrentProject();
    return project ? project->GetControllerIONaming(controller) : nullptr;
}

} // namespace

void PollTagbridge(int32_t controller)
{
    if (IONamingDrvInt* naming = currentNaming(controller))
        naming->PollTagbridge();
}

bool TagbridgeBeforeSave(int32_t controller)
{
    IONamingDrvInt* naming = currentNaming(controller);
    // A controller without a naming answers true; false can come only from the naming itself.
    // TagbridgeDocumentClosed follows the same rule.
    return !naming || naming->TagbridgeBeforeSave();
}

bool TagbridgeDocumentClosed(int32_t controller)
{
    IONamingDrvInt* naming = currentNaming(controller);
    return !naming || naming->TagbridgeDocumentClosed();
}

bool IsTagbridgeConnected(int32_t controller)
{
    const IONamingDrvInt* naming = currentNaming(controller);
    // The state queries default the other way: no naming reads as false.
    return naming && naming->IsTagbridgeConnected();
}

bool IsTagbridgeOnline(int32_t controller)
{
    const IONamingDrvInt* naming = currentNaming(controller);
    return naming && naming->IsOnline();
}

bool TagbridgeOffersAlarms(int32_t controller)
{
    const IONamingDrvInt* naming = currentNaming(controller);
    return naming && naming->OffersAlarms();
}

} // namespace td
