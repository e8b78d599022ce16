#include "transfer/TransferEditionSeam.h"

namespace td {

// The edition's name for terminals of no particular brand.
std::string GetTransferKeyboardNetworkName()
{
    return "Padnet";
}

} // namespace td
