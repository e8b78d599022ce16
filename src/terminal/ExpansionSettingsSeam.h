#pragma once
// What the project memory rule and the port rules need of the current project's expansion
// settings: the memory card's settings, the number of expansion slots of the model and the
// port ids of the fitted cards' ports. The card type of each expansion slot comes from
// core/ProjectSetupSeam.h (GetExpansionCardType; 6 is a memory card). The settings model
// defines these (setup/DSetupExpansionPorts.cpp).

#include <cstdint>

namespace td {

// The memory card's "Use" value (1 = memory expansion); 0 without a project.
int32_t GetMemoryCardUse();
// The memory card's size in bytes (DSetupCardMemory::GetSizeBytes); 0 without a project.
uint32_t GetMemoryCardSizeBytes();
// The number of expansion card slots the current model offers; 0 without a project or
// without expansion slots.
int32_t GetExpansionSlotCount();
// The port id of port 1, 2 or 3 of the card in slot 1 or 2; 0 for no such port.
int32_t GetCardPortId(int32_t slot, int32_t port);

} // namespace td
