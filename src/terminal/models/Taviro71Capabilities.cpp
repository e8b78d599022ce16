// What the TAVIRO 71 models decide about system blocks, font checks, version texts and
// transfer messages.

#include "terminal/models/Taviro71.h"

#include "core/fields/DFFont.h"
#include "terminal/CreateOnce.h"
#include "terminal/ModelChecks.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {
const char kTaviro71_200[] = "TAVIRO 71 V2.00";
const char kTaviro71_300[] = "TAVIRO 71 V3.00";
const char kTaviro71_400[] = "TAVIRO 71 V4.00";
const char kTaviro71_410[] = "TAVIRO 71 V4.10";
const char kTaviro71_420[] = "TAVIRO 71 V4.20";
} // namespace

const char* TAVIRO71_200::GetVersionText() { return kTaviro71_200; }

const char* TAVIRO71_300::GetVersionText() { return kTaviro71_300; }

// The firmware from 3.00 on adds system block 993.
bool TAVIRO71_300::IsSystemBlockNo(int32_t blockNo)
{
    return Base::IsSystemBlockNo(blockNo) || blockNo == GetSystemBlockNo3();
}

const char* TAVIRO71_400::GetVersionText() { return kTaviro71_400; }

int32_t TAVIRO71_400::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::D); }

std::unique_ptr<TransferMessage> TAVIRO71_400::CreateTransferMessage()
{
    return CreateOwnedOrNull<TransferMessage4k, TransferMessage>();
}

const char* TAVIRO71_410::GetVersionText() { return kTaviro71_410; }

const char* TAVIRO71_420::GetVersionText() { return kTaviro71_420; }

} // namespace td
