/*
 * Converts one LED definition to and from a transfer record and checks its number and its signal.
 * Put and Get narrow the object and pass it to Write and Read, which both take the number first
 * and the signal text second. CheckAll is built on two virtual checks, so TOLED_40 changes the
 * accepted kind of signal by overriding CheckIOField alone.
 */
#include "compiler/blocks/TOLED.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "compiler/blocks/TOQkey.h"
#include "objects/lists/DLED.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

int32_t TOLED::Put(TransferMessage& message, DBase& object)
{
    auto* led = dynamic_cast<DLED*>(&object);
    return led ? Write(message, *led) : 0;
}

int32_t TOLED::Get(TransferMessage& message, DBase& object)
{
    auto* led = dynamic_cast<DLED*>(&object);
    return led ? Read(message, *led) : 0;
}

int32_t TOLED::GetCompiledSize(DBase&)
{
    return GetTerminal()->GetIOReferenceSize();
}

int32_t TOLED::CheckAll(DLED& led, DDataField** failing)
{
    int32_t code = CheckIOField(led.io);
    DDataField* field = &led.io;
    // The number is checked only once the signal has passed, so with both wrong the signal is the
    // field reported.
    if (!EndsCheckWalk(code)) {
        code = CheckNo(led.no);
        field = &led.no;
    }
    const bool failed = EndsCheckWalk(code);
    if (failing)
        *failing = failed ? field : nullptr;
    return failed ? code : 0;
}

int32_t TOLED::CheckNo(DUnsigned& number)
{
    const TLed* leds = GetTerminal()->GetLeds();
    // With 8 LEDs the numbers 1 to 8 pass and 9 is too large; a count of 0 leaves no valid number.
    const uint32_t count = static_cast<uint32_t>(leds ? leds->GetLedCount() : GetQkeyLEDCount());
    if (number.GetValue() == 0)
        return kValidationTooSmall;
    return number.GetValue() > count ? kValidationTooLarge : 0;
}

int32_t TOLED::CheckIOField(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    // The kind is tested only for a set signal, so an LED without one gets no code here.
    return IsIOSet(io) && !IsAnalogIO(io) ? kValidationMustBeWord : 0;
}

int32_t TOLED_40::CheckIOField(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kValidationMustBeBit : 0;
}

void TOLED::SetDefaults(DLED& led)
{
    led.no.SetValue(0);
    led.io.SetRawText("");
}

int32_t TOLED::Write(TransferMessage& message, DLED& led)
{
    return message.AddWord(led.no.GetValue()) && message.AddString(GetTerminalIOText(led.io)) ? 1 : 0;
}

int32_t TOLED::Read(TransferMessage& message, DLED& led)
{
    uint32_t number = 0;
    if (!message.ReadUnsignedLong(number))
        return 0;
    // A record that ends after its number is an LED without a signal.
    std::string text;
    message.ReadString(text);
    led.no.SetValue(number);
    led.io.SetText(TranslateIOText(text));
    return 1;
}

} // namespace td
