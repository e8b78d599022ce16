#include "terminal/models/Taviro41.h"

#include "platform/StringTable.h"

namespace td {

// The TAVIRO 41 has no expansion slots: its one extra port is a built-in Ethernet port.
std::string TAVIRO41_420::GetExpansionSlotText(int32_t kind)
{
    switch (kind) {
    case 1: return LoadResString(15041) + " 3";
    case 2: return LoadResString(944);
    case 3:
    case 4: return "Ethernet";
    default: return {};
    }
}

} // namespace td
