/*
 * Holds the one installed user-interface pointer, null at first, without owning it.
 */
#include "driverhost/TagbridgeUi.h"

#include <utility>

namespace td {

namespace {
TagbridgeUi* g_ui = nullptr;
}

TagbridgeUi* SetTagbridgeUi(TagbridgeUi* ui)
{
    return std::exchange(g_ui, ui);
}

TagbridgeUi* GetTagbridgeUi()
{
    return g_ui;
}

} // namespace td
