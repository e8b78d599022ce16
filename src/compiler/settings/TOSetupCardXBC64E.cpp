/*
 * Checks the two start signals of the card and carries them as two texts in the card record,
 * startIO before startIOLed in both directions. Unlike a signal that may be left out, each of the
 * two has to be set for CheckAll to pass.
 */
#include "compiler/settings/TOSetupCardXBC64E.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "setup/DSetupCardXBC64E.h"
#include "transfer/TransferMessage.h"

namespace td {

int32_t TOSetupCardXBC64E::Put(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupCardXBC64E::WriteCardRecord, message, object);
}

int32_t TOSetupCardXBC64E::Get(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupCardXBC64E::ReadCardRecord, message, object);
}

int32_t TOSetupCardXBC64E::CheckAll(DSetupCardXBC64E& card, DDataField** field)
{
    // Both signals go through CheckBitIO before either is tested for presence, so
    // kValidationNotConnected is reported only once both have passed it.
    return CheckFields(
        {
            {&card.startIO, true, [&] { return CheckBitIO(card.startIO); }},
            {&card.startIOLed, true, [&] { return CheckBitIO(card.startIOLed); }},
            {&card.startIO, true, [&] { return IsIOSet(card.startIO) ? 0 : kValidationNotConnected; }},
            {&card.startIOLed, true, [&] { return IsIOSet(card.startIOLed) ? 0 : kValidationNotConnected; }},
        },
        field);
}

int32_t TOSetupCardXBC64E::CheckBitIO(DIOValue& io)
{
    // A code from the general check wins; the bit test runs only after it returns 0.
    if (const int32_t code = CheckIO(io))
        return code;
    return IsDigitalIO(io) ? 0 : kSetupNotBitSignal;
}

void TOSetupCardXBC64E::SetDefaults(DSetupCardXBC64E& card)
{
    card.startIO.SetText(std::string());
    card.startIOLed.SetText(std::string());
}

int32_t TOSetupCardXBC64E::WriteCardRecord(TransferMessage& message, DSetupCardXBC64E& card)
{
    return message.AddString(GetTerminalIOText(card.startIO)) && message.AddString(GetTerminalIOText(card.startIOLed))
               ? 1
               : 0;
}

int32_t TOSetupCardXBC64E::ReadCardRecord(TransferMessage& message, DSetupCardXBC64E& card)
{
    // The casts give the braced list one element type; the order must match the writer's.
    for (DIOValue* io : {static_cast<DIOValue*>(&card.startIO), static_cast<DIOValue*>(&card.startIOLed)}) {
        // A fresh text for each pass keeps the first signal from carrying over into the second if
        // a read stores nothing.
        std::string text;
        message.ReadString(text);
        io->SetText(TranslateIOText(text));
    }
    return 1;
}

} // namespace td
