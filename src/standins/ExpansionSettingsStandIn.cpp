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
