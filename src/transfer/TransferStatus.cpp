#include "transfer/TransferStatus.h"

#include "platform/StringTable.h"
#include "terminal/EditionTables.h"

#include <iterator>

namespace td {

namespace {

// The brand text naming the expansion-keyboard network ("T-Padnet" on TAVIRO terminals).
constexpr int32_t kKeyboardNetworkName = 23;

// The string of each status; 0 for the edition's keyboard network.
constexpr uint32_t kStatusStrings[] = {
    13000, 13030, 13031, 13032, 13001, 13002, 13003, 13004, 13005,
    13006, 13007, 13008, 13009, 13011, 13012, 13013, 13024, 13025,
    13026, 13029, 13027, 13028, 13036, 13037, 13038, 13039, 13040,
    21170, 21195, 21197, 12013, 0, 985, 13015, 13016, 13017,
    13018, 13019, 13020, 13021, 13022, 13023, 13033, 13034, 13035,
};

constexpr uint32_t kUnknownObjectCode = 29121;

} // namespace

std::string UnknownObjectKind(const std::string& code)
{
    return FillInResString(kUnknownObjectCode, {code});
}

std::string TransferStepText(int32_t status)
{
    if (status == TransferStatus::ExpansionKeyboards)
        return GetEditionString(kKeyboardNetworkName);
    if (status < 0 || status >= static_cast<int32_t>(std::size(kStatusStrings)))
        return "???";
    return LoadResString(kStatusStrings[status]);
}

} // namespace td
