/*
 * Checks the expansion keyboard card's start signal and key count, alone and against each other,
 * and carries them in the card record. The record has two or three fields: SupportsAllKeysOnExp
 * decides in both the writer and the reader whether the flag is there, so the two must ask it
 * alike.
 */
#include "compiler/settings/TOSetupCardXBC128E.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "setup/DSetupCardXBC128E.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr uint32_t kMaxKeys = 128;

} // namespace

int32_t TOSetupCardXBC128E::Put(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupCardXBC128E::WriteCardRecord, message, object);
}

int32_t TOSetupCardXBC128E::Get(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupCardXBC128E::ReadCardRecord, message, object);
}

int32_t TOSetupCardXBC128E::CheckAll(DSetupCardXBC128E& card, DDataField** field)
{
    const bool started = IsIOSet(card.startIO);
    const uint32_t keys = card.numberOfKeys.GetValue();
    // Single fields come before the rules that pair them. With valid fields, 16 keys and no start
    // signal give kValidationNotConnected on the signal, a start signal with 0 keys gives
    // kValidationNotPositive on the count, and neither of them set passes both pair rules.
    return CheckFields(
        {
            {&card.startIO, true, [&] { return CheckStartIO(card.startIO); }},
            {&card.numberOfKeys, true, [&] { return CheckNumberOfKeys(card.numberOfKeys); }},
            {&card.startIO, true, [&] { return !started && keys > 0 ? kValidationNotConnected : 0; }},
            {&card.numberOfKeys, true, [&] { return started && keys == 0 ? kValidationNotPositive : 0; }},
            {&card.numberOfKeys, true,
             [&] {
                 const int32_t minimum = GetTerminal()->GetXBC128EMinimum();
                 // Widening to 64 bits keeps the comparison signed; compared directly, a minimum
                 // of -1 would turn into 4294967295 and refuse smaller counts.
                 return card.allKeysOnExp.GetValue() && int64_t(keys) < minimum ? kSetupTooSmall : 0;
             }},
        },
        field);
}

int32_t TOSetupCardXBC128E::CheckNumberOfKeys(DUnsigned& keys)
{
    return keys.GetValue() > kMaxKeys ? kSetupTooLarge : 0;
}

int32_t TOSetupCardXBC128E::CheckStartIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsDigitalIO(io) ? 0 : kSetupNotBitSignal;
}

void TOSetupCardXBC128E::SetDefaults(DSetupCardXBC128E& card)
{
    card.startIO.SetText(std::string());
    card.numberOfKeys.SetValue(0);
    card.allKeysOnExp.SetValue(false);
}

int32_t TOSetupCardXBC128E::WriteCardRecord(TransferMessage& message, DSetupCardXBC128E& card)
{
    bool fitted = message.AddString(GetTerminalIOText(card.startIO)) && message.AddWord(card.numberOfKeys.GetValue());
    if (fitted && SupportsAllKeysOnExp(card.allKeysOnExp))
        fitted = message.AddUnsigned(card.allKeysOnExp.GetValue() ? 1 : 0);
    return fitted ? 1 : 0;
}

int32_t TOSetupCardXBC128E::ReadCardRecord(TransferMessage& message, DSetupCardXBC128E& card)
{
    std::string text;
    message.ReadString(text);
    // Set without an empty-field test, unlike the numbers below, because no signal is itself a
    // valid setting.
    card.startIO.SetText(TranslateIOText(text));
    uint32_t number = 0;
    if (message.ReadUnsigned(number) && !message.WasFieldEmpty())
        card.numberOfKeys.SetValue(number);
    // Support is tested first, so no field is consumed on a model whose record lacks the flag.
    if (SupportsAllKeysOnExp(card.allKeysOnExp) && message.ReadUnsigned(number) && !message.WasFieldEmpty())
        card.allKeysOnExp.SetValue(number != 0);
    return 1;
}

} // namespace td
