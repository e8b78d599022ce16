// What the TAVIRO 20 models decide about version texts and transfer messages.

#include "terminal/models/Taviro20.h"

#include "terminal/CreateOnce.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {
const char kTaviro20_200[] = "TAVIRO 20 V2.00";
const char kTaviro20_400[] = "TAVIRO 20 V4.00";
const char kTaviro20_420[] = "TAVIRO 20 V4.20";
} // namespace

const char* TAVIRO20_200::GetVersionText() { return kTaviro20_200; }
const char* TAVIRO20_400::GetVersionText() { return kTaviro20_400; }

std::unique_ptr<TransferMessage> TAVIRO20_400::CreateTransferMessage()
{
    return CreateOwnedOrNull<TransferMessage4k, TransferMessage>();
}
const char* TAVIRO20_420::GetVersionText() { return kTaviro20_420; }

} // namespace td
