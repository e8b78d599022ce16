// What the TAVIRO 60 models decide about system blocks, font checks, version texts and
// transfer messages.

#include "terminal/models/Taviro60.h"

#include "core/fields/DFFont.h"
#include "terminal/CreateOnce.h"
#include "terminal/ModelChecks.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {
const char kTaviro60_200[] = "TAVIRO 60 V2.00";
const char kTaviro60_300[] = "TAVIRO 60 V3.00";
const char kTaviro60_400[] = "TAVIRO 60 V4.00";
const char kTaviro60_410[] = "TAVIRO 60 V4.10";
const char kTaviro60_420[] = "TAVIRO 60 V4.20";
} // namespace

const char* TAVIRO60_200::GetVersionText() { return kTaviro60_200; }

const char* TAVIRO60_300::GetVersionText() { return kTaviro60_300; }

// The firmware from 3.00 on adds system block 993.
bool TAVIRO60_300::IsSystemBlockNo(int32_t blockNo)
{
    // Widens the base set and never narrows it: 993 passes by the second test even when Base
    // refuses it, and a number that Base accepts skips the second test.
    return Base::IsSystemBlockNo(blockNo) || blockNo == GetSystemBlockNo3();
}

const char* TAVIRO60_400::GetVersionText() { return kTaviro60_400; }

int32_t TAVIRO60_400::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::D); }

std::unique_ptr<TransferMessage> TAVIRO60_400::CreateTransferMessage()
{
    // The caller owns the returned message. It is built as the 4k type but handed out as a
    // TransferMessage, so callers work through the base interface.
    return CreateOwnedOrNull<TransferMessage4k, TransferMessage>();
}

const char* TAVIRO60_410::GetVersionText() { return kTaviro60_410; }

// Rule E replaces the rule D of 4.00 for ordinary fonts; 4.20 has no check of its own and inherits
// E.
int32_t TAVIRO60_410::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::E); }

int32_t TAVIRO60_410::CheckFixedFont(DFFixedFont& fontField)
{
    // Fixed fonts go through the same checker as ordinary fonts, but under rule C instead of E.
    return CheckFontRule(fontField, FontRule::C);
}

const char* TAVIRO60_420::GetVersionText() { return kTaviro60_420; }

} // namespace td
