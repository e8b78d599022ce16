#pragma once
// What the project and the terminal's port rules need of the project's settings object
// before the settings are built here: freeing ports claimed twice, and the card types of
// the expansion slots. The settings define these; until their port selection and
// expansion ports are built, ProjectSetupStandIn.cpp answers for the settings root and
// standins/ExpansionSettingsStandIn.cpp answers the card types.

#include <cstdint>

namespace td {

class DBase;

// Lets the settings' port selection free ports that two uses claim.
void ResolvePortConflicts(DBase& setup);
// The card type of expansion slot 1 or 2 of the current project's settings; 0 for none.
int32_t GetExpansionCardType(int32_t slot);

} // namespace td
