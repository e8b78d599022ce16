#pragma once
// What the project and the terminal's port rules need of the project's settings object:
// freeing ports claimed twice (the settings root defines it, setup/DSetup.cpp), and the
// card types of the expansion slots (setup/DSetupExpansionPorts.cpp).

#include <cstdint>

namespace td {

class DBase;

// Lets the settings' port selection free ports that two uses claim.
void ResolvePortConflicts(DBase& setup);
// The card type of expansion slot 1 or 2 of the current project's settings; 0 for none.
int32_t GetExpansionCardType(int32_t slot);

} // namespace td
