#pragma once
// What the project memory rule needs of the current project's memory card settings
// before the settings model exists here. The card type of each expansion slot comes from
// core/ProjectSetupSeam.h (GetExpansionCardType; 6 is a memory card). The settings model
// defines these; until then ExpansionSettingsStandIn.cpp answers.

#include <cstdint>

namespace td {

// The memory card's "Use" value (1 = in use); 0 without a project.
int32_t GetMemoryCardUse();
// The memory card's size in bytes (DSetupCardMemory::GetSizeBytes); 0 without a project.
uint32_t GetMemoryCardSizeBytes();

} // namespace td
