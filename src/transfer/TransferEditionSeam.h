#pragma once
// What the transfer needs of the running edition: the name of the expansion-keyboard
// network, shown as the text of its transfer step. The edition texts of the terminal
// catalogue implement it; until then TransferEditionStandIn.cpp answers.

#include <string>

namespace td {

std::string GetTransferKeyboardNetworkName();

} // namespace td
