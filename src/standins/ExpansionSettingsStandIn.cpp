/*
 * Answers the expansion card queries from one shared settings value, which ExpansionSettingsScope
 * swaps in and out. Nested scopes must end in reverse order, or an older value is put back too
 * early.
 */
#include "standins/ExpansionSettingsStandIn.h"

namespace td {

namespace {
StandInExpansionSettings g_settings;
}

int32_t GetExpansionCardType(int32_t slot)
{
    switch (slot) {
    case 1: return g_settings.card1Type;
    case 2: return g_settings.card2Type;
    default: return 0;
    }
}

int32_t GetMemoryCardUse()
{
    return g_settings.memoryCardUse;
}

uint32_t GetMemoryCardSizeBytes()
{
    return g_settings.memoryCardSizeBytes;
}

int32_t GetExpansionSlotCount()
{
    return g_settings.slotCount;
}

int32_t GetCardPortId(int32_t slot, int32_t port)
{
    // Slots and ports count from 1 but the array from 0: slot 2, port 3 reads cardPorts[1][2].
    // Anything outside gives 0.
    if (slot < 1 || slot > 2 || port < 1 || port > 3)
        return 0;
    return g_settings.cardPorts[slot - 1][port - 1];
}

ExpansionSettingsScope::ExpansionSettingsScope(const StandInExpansionSettings& settings)
    : m_previous(g_settings)
{
    g_settings = settings;
}

ExpansionSettingsScope::~ExpansionSettingsScope()
{
    g_settings = m_previous;
}

} // namespace td
