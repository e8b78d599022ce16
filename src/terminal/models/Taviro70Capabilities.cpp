// What the TAVIRO 70 models decide about LEDs, system blocks, font checks, version texts and
// transfer messages.

#include "terminal/models/Taviro70.h"

#include "core/fields/DFFont.h"
#include "terminal/CreateOnce.h"
#include "terminal/ModelChecks.h"
#include "terminal/THardware.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {
const char kTaviro70_200[] = "TAVIRO 70 V2.00";
const char kTaviro70_300[] = "TAVIRO 70 V3.00";
const char kTaviro70_400[] = "TAVIRO 70 V4.00";
const char kTaviro70_410[] = "TAVIRO 70 V4.10";
const char kTaviro70_420[] = "TAVIRO 70 V4.20";
} // namespace

const char* TAVIRO70_200::GetVersionText() { return kTaviro70_200; }
TLed* TAVIRO70_200::GetLeds() { return CreateOnce<TLed>(m_leds, 16); }

const char* TAVIRO70_300::GetVersionText() { return kTaviro70_300; }

// The firmware from 3.00 on adds system block 993.
bool TAVIRO70_300::IsSystemBlockNo(int32_t blockNo)
{
    return Base::IsSystemBlockNo(blockNo) || blockNo == GetSystemBlockNo3();
}

const char* TAVIRO70_400::GetVersionText() { return kTaviro70_400; }

int32_t TAVIRO70_400::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::D); }

std::unique_ptr<TransferMessage> TAVIRO70_400::CreateTransferMessage()
{
    return CreateOwnedOrNull<TransferMessage4k, TransferMessage>();
}

const char* TAVIRO70_410::GetVersionText() { return kTaviro70_410; }

const char* TAVIRO70_420::GetVersionText() { return kTaviro70_420; }

} // namespace td
