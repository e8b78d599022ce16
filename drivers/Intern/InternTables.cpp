// The identity of the internal driver: one protocol with one model. The library carries no
// terminal-side image: the terminal serves these devices itself.
#include "LdProtocolTable.h"

namespace {

constexpr LdPLCModelEntry kModels[] = {{"Intern", "Intern"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"Intern", "Intern", kModels, "Intern", "DRIVER", 0x02000000, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"Intern", kProtocols};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}
