// What the TAVIRO 90 models decide about system blocks, font checks, version texts and
// transfer messages.

#include "terminal/models/Taviro90.h"

#include "core/fields/DFFont.h"
#include "terminal/CreateOnce.h"
#include "terminal/ModelChecks.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {
const char kTaviro90_200[] = "TAVIRO 90 V2.00";
const char kTaviro90_300[] = "TAVIRO 90 V3.00";
const char kTaviro90_400[] = "TAVIRO 90 V4.00";
const char kTaviro90_410[] = "TAVIRO 90 V4.10";
const char kTaviro90_420[] = "TAVIRO 90 V4.20";
} // namespace

const char* TAVIRO90_200::GetVersionText() { return kTaviro90_200; }

const char* TAVIRO90_300::GetVersionText() { return kTaviro90_300; }

// The firmware from 3.00 on adds system block 993.
bool TAVIRO90_300::IsSystemBlockNo(int32_t blockNo)
{
    return Base::IsSystemBlockNo(blockNo) || blockNo == GetSystemBlockNo3();
}

const char* TAVIRO90_400::GetVersionText() { return kTaviro90_400; }

int32_t TAVIRO90_400::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::D); }

std::unique_ptr<TransferMessage> TAVIRO90_400::CreateTransferMessage()
{
    return CreateOwnedOrNull<TransferMessage4k, TransferMessage>();
}

const char* TAVIRO90_410::GetVersionText() { return kTaviro90_410; }

const char* TAVIRO90_420::GetVersionText() { return kTaviro90_420; }

} // namespace td
