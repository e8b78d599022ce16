/*
 * Gives every terminal the same key-box count, held in one global that KeyBoxCountScope sets and
 * restores.
 */
#include "standins/KeyBoxStandIn.h"

namespace td {

namespace {
int32_t g_keyBoxesPerSide = 0;
}

int32_t GetKeyBoxesPerSide(Terminal&)
{
    return g_keyBoxesPerSide;
}

KeyBoxCountScope::KeyBoxCountScope(int32_t keyBoxesPerSide) : m_previous(g_keyBoxesPerSide)
{
    g_keyBoxesPerSide = keyBoxesPerSide;
}

KeyBoxCountScope::~KeyBoxCountScope()
{
    g_keyBoxesPerSide = m_previous;
}

} // namespace td
