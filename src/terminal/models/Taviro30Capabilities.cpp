// What the TAVIRO 30 models decide about system blocks, font checks, version texts and
// transfer messages.

#include "terminal/models/Taviro30.h"

#include "core/fields/DFFont.h"
#include "terminal/CreateOnce.h"
#include "terminal/ModelChecks.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {
// GetVersionText returns pointers straight into these arrays. They have static storage, so the
// pointers stay valid for the whole run and callers must not free them.
const char kTaviro30_200[] = "TAVIRO 30 V2.00";
const char kTaviro30_300[] = "TAVIRO 30 V3.00";
const char kTaviro30_400[] = "TAVIRO 30 V4.00";
const char kTaviro30_410[] = "TAVIRO 30 V4.10";
const char kTaviro30_420[] = "TAVIRO 30 V4.20";
} // namespace

const char* TAVIRO30_200::GetVersionText() { return kTaviro30_200; }

const char* TAVIRO30_300::GetVersionText() { return kTaviro30_300; }

// The firmware from 3.00 on adds system block 993.
bool TAVIRO30_300::IsSystemBlockNo(int32_t blockNo)
{
    // Base is asked first, so every number it accepts stays valid, and GetSystemBlockNo3 is called
    // only when Base declines.
    return Base::IsSystemBlockNo(blockNo) || blockNo == GetSystemBlockNo3();
}

const char* TAVIRO30_400::GetVersionText() { return kTaviro30_400; }

int32_t TAVIRO30_400::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::D); }

std::unique_ptr<TransferMessage> TAVIRO30_400::CreateTransferMessage()
{
    return CreateOwnedOrNull<TransferMessage4k, TransferMessage>();
}

const char* TAVIRO30_410::GetVersionText() { return kTaviro30_410; }

// Replaces rule D of TAVIRO30_400; TAVIRO30_420 inherits rule E from here.
int32_t TAVIRO30_410::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::E); }

int32_t TAVIRO30_410::CheckFixedFont(DFFixedFont& fontField)
{
    // Fixed fonts are held to rule C, not to the rule E that this class applies to DFFont fields.
    return CheckFontRule(fontField, FontRule::C);
}

const char* TAVIRO30_420::GetVersionText() { return kTaviro30_420; }

} // namespace td
