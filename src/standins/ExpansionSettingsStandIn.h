#pragma once
// Stand-in for the current project's expansion settings until the settings model is
// built: the card types of the two slots, the memory card's settings, the model's slot
// count and the cards' port ids, which a scope
// puts in place (no cards otherwise). Delete this file and ExpansionSettingsStandIn.cpp
// when the settings model defines the functions of ExpansionSettingsSeam.h and the card
// types of core/ProjectSetupSeam.h.

#include "core/ProjectSetupSeam.h"
#include "terminal/ExpansionSettingsSeam.h"

namespace td {

struct StandInExpansionSettings {
    int32_t card1Type = 0;
    int32_t card2Type = 0;
    int32_t memoryCardUse = 0;
    uint32_t memoryCardSizeBytes = 0;
    int32_t slotCount = 0;
    // The port ids of ports 1-3 of the cards in slots 1 and 2.
    int32_t cardPorts[2][3] = {};
};

// Puts settings in place for its lifetime and restores the previous ones on every way out.
class ExpansionSettingsScope {
public:
    explicit ExpansionSettingsScope(const StandInExpansionSettings& settings);
    ~ExpansionSettingsScope();
    ExpansionSettingsScope(const ExpansionSettingsScope&) = delete;
    ExpansionSettingsScope& operator=(const ExpansionSettingsScope&) = delete;

private:
    StandInExpansionSettings m_previous;
};

} // namespace td
