#include "transfer/TransferEditionSeam.h"

namespace td {

// Until the transfer asks the edition texts: the network's plain name, without the
// brand letter an edition puts in front of it.
std::string GetTransferKeyboardNetworkName()
{
    return "Padnet";
}

} // namespace td
