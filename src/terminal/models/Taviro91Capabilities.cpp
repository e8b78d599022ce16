// What the TAVIRO 91 models decide about system blocks, font checks, version texts and
// transfer messages.

#include "terminal/models/Taviro91.h"

#include "core/fields/DFFont.h"
#include "terminal/CreateOnce.h"
#include "terminal/ModelChecks.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {
const char kTaviro91_200[] = "TAVIRO 91 V2.00";
const char kTaviro91_300[] = "TAVIRO 91 V3.00";
const char kTaviro91_400[] = "TAVIRO 91 V4.00";
const char kTaviro91_410[] = "TAVIRO 91 V4.10";
const char kTaviro91_420[] = "TAVIRO 91 V4.20";
} // namespace

const char* TAVIRO91_200::GetVersionText() { return kTaviro91_200; }

const char* TAVIRO91_300::GetVersionText() { return kTaviro91_300; }

// The firmware from 3.00 on adds system block 993.
bool TAVIRO91_300::IsSystemBlockNo(int32_t blockNo)
{
    return Base::IsSystemBlockNo(blockNo) || blockNo == GetSystemBlockNo3();
}

const char* TAVIRO91_400::GetVersionText() { return kTaviro91_400; }

int32_t TAVIRO91_400::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::D); }

std::unique_ptr<TransferMessage> TAVIRO91_400::CreateTransferMessage()
{
    return CreateOwnedOrNull<TransferMessage4k, TransferMessage>();
}

const char* TAVIRO91_410::GetVersionText() { return kTaviro91_410; }

const char* TAVIRO91_420::GetVersionText() { return kTaviro91_420; }

} // namespace td
