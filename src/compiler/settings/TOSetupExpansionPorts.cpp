/*
 * Decides which card types a terminal generation accepts in its expansion slots, and carries the
 * slots to and from the terminal. A check runs from CheckAll through CheckSlot and CheckCardType
 * to the virtual CheckGenerationType, where a version can answer for the types it changes and pass
 * the rest to the version it continues. Sending goes from Put to WriteSlots, which wraps the
 * fitted card's own record in a group; receiving goes from Get to ReadSlot, one slot per message.
 * Both directions share one code table and one rule for the object that owns a card's record.
 */
#include "compiler/settings/TOSetupExpansionPorts.h"

#include "compiler/ValidationCodes.h"
#include "core/ObjectConverter.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <array>
#include <utility>

namespace td {

namespace {

constexpr int32_t kExpansionStatus = 22;
constexpr int32_t kNotWithDF1 = 1067;
// The legacy model of the DF1 controllers, which cannot share the terminal with an XBC-50E.
constexpr int32_t kDF1LegacyModel = 38;
constexpr int32_t kCoaxialPortId = 13;
constexpr int32_t kCFETPortId = 14;
constexpr const char* kExpansionItem = "Expansion ports";

using Type = TOSetupExpansionPorts::CardType;

// Card type and message code.
constexpr std::array<std::pair<int32_t, int32_t>, 11> kCardCodes = {{
    {Type::NotUsed, 0},
    {Type::PBDP, 1},
    {Type::XBC50E, 2},
    {Type::XBC128E, 3},
    {Type::XBC64E, 9},
    {Type::Memory, 4},
    {Type::GA, 5},
    {Type::PI, 6},
    {Type::EthernetTP, 7},
    {Type::EthernetCX, 8},
    {Type::CFET, 10},
}};

// These types exclude one another across the two slots: CheckSlot refuses EthernetTP beside CFET
// although their values differ.
bool isEthernetType(int32_t type)
{
    return type == Type::EthernetTP || type == Type::EthernetCX || type == Type::CFET;
}

// Whether controller 1 runs a driver of the DF1 legacy model.
bool controllerIsDF1()
{
    // Without a driver for controller 1 the answer is no, so the XBC-50E card is not refused with
    // 1067.
    CPLCDriver* driver = GetPlcDriver(1);
    if (!driver)
        return false;
    std::string protocol;
    std::string model;
    driver->GetSelectedPLCModel(protocol, model);
    return CDriverSelection(driver->GetFileTitle(), protocol, model).GetLegacyModelId() == kDF1LegacyModel;
}

// The object whose record a slot of the type carries: its card setup, or the project's
// network port for the XBC-50E card; null for a card without a record.
DBase* recordOwner(DSetupExpansionPorts& ports, int32_t slot, int32_t type)
{
    if (type == Type::XBC50E) {
        auto* setup = dynamic_cast<DSetup*>(GetProjectSetup());
        return setup ? setup->GetMember(DSetup::NetPort) : nullptr;
    }
    return ports.GetCardSetup(slot, type);
}

} // namespace

int32_t TOSetupExpansionPorts::Put(TransferMessage& message, DBase& object)
{
    return ForwardRecord(*this, &TOSetupExpansionPorts::WriteSlots, message, object);
}

int32_t TOSetupExpansionPorts::Get(TransferMessage& message, DBase& object)
{
    auto* ports = dynamic_cast<DSetupExpansionPorts*>(&object);
    if (!ports)
        return 0;
    // Set before the slot is read, so the status stands even when ReadSlot refuses the message; an
    // object of another type has already returned and leaves it alone.
    message.status = kExpansionStatus;
    return ReadSlot(message, *ports);
}

int32_t TOSetupExpansionPorts::CheckSlot(DSetupExpansionPorts& ports, DDataField** field, int32_t slot)
{
    // Any slot number other than 1 is taken as slot 2.
    DFCardType& own = slot == 1 ? static_cast<DFCardType&>(ports.card1Type) : ports.card2Type;
    const int32_t first = ports.card1Type.GetValue();
    const int32_t second = ports.card2Type.GetValue();
    // The pair rule is reported on card2Type whichever slot is being checked, so a clash found
    // from slot 1 still points at the second slot.
    return CheckFields({{&own, true, [&] { return CheckCardType(own); }},
                        {&ports.card2Type, true,
                         [&] {
                             // Two empty slots are no clash: 1 and 1 pass, 6 and 6 fail as the
                             // same card, and 9 with 11 fails as two Ethernet types.
                             const bool same = first == second && first != Type::NotUsed;
                             const bool bothEthernet = isEthernetType(first) && isEthernetType(second);
                             return same || bothEthernet ? kValidationSameAsOther : 0;
                         }}},
                       field);
}

int32_t TOSetupExpansionPorts::CheckAll(DSetupExpansionPorts& ports, DDataField** field)
{
    const int32_t code = CheckSlot(ports, field, 1);
    return code == 0 && GetSlotCount() == 2 ? CheckSlot(ports, field, 2) : code;
}

int32_t TOSetupExpansionPorts::CheckCardType(DEnumerated& cardType)
{
    const int32_t type = cardType.GetValue();
    // The edition is asked first, so a type it refuses gets kSetupEntryNotValid even where the
    // generation would have answered kNotWithDF1.
    return IsEditionCardTypeAllowed(type) ? CheckGenerationType(type) : kSetupEntryNotValid;
}

int32_t TOSetupExpansionPorts::CheckGenerationType(int32_t type)
{
    // The basic set, which derived versions widen or narrow. The XBC-50E answer depends on the
    // driver of controller 1 at the time of the check, so the same slot can pass or fail when that
    // driver changes.
    switch (type) {
    case Type::NotUsed:
    case Type::PBDP:
    case Type::XBC128E: return 0;
    case Type::XBC50E: return controllerIsDF1() ? kNotWithDF1 : 0;
    default: return kSetupEntryNotValid;
    }
}

int32_t TOSetupExpansionPorts::CheckEthernetGeneration(int32_t type, int32_t baseCode)
{
    // The types named here override baseCode in both directions: PI passes even where the
    // continued version refused it, and XBC50E fails even where it was accepted.
    switch (type) {
    case Type::XBC50E: return kSetupEntryNotValid;
    case Type::PI:
    case Type::EthernetTP: return 0;
    case Type::EthernetCX: return GetTerminal()->IsPortAvailable(kCoaxialPortId) ? 0 : kSetupEntryNotValid;
    case Type::CFET: return GetTerminal()->IsPortAvailable(kCFETPortId) ? 0 : kSetupEntryNotValid;
    default: return baseCode;
    }
}

void TOSetupExpansionPorts::SetDefaults(DSetupExpansionPorts& ports)
{
    ports.card1Type.SetValue(Type::NotUsed);
    ports.card2Type.SetValue(Type::NotUsed);
}

void TOSetupExpansionPorts::ClearSecondSlot(DSetupExpansionPorts& ports)
{
    // CheckSlot compares both slots even when slot 1 is the one checked, so a type left here still
    // counts.
    ports.card2Type.SetValue(Type::NotUsed);
}

int32_t TOSetupExpansionPorts::CardTypeToCode(DEnumerated& cardType)
{
    // Each type and each code stands once in the table, which keeps this search and the one in
    // CardTypeFromCode inverse: EthernetCX, value 10, travels as 8, and 8 comes back as 10.
    for (const auto& [type, code] : kCardCodes) {
        if (type == cardType.GetValue())
            return code;
    }
    return 0;
}

int32_t TOSetupExpansionPorts::CardTypeFromCode(int32_t code)
{
    for (const auto& [type, cardCode] : kCardCodes) {
        if (cardCode == code)
            return type;
    }
    return Type::NotUsed;
}

int32_t TOSetupExpansionPorts::WriteSlots(TransferMessage& message, DSetupExpansionPorts& ports)
{
    for (int32_t index = 0; index < GetSlotCount(); ++index) {
        // The message counts slots from 0 and the setup from 1.
        const int32_t slot = index + 1;
        DFCardType& cardType = ports.GetCardType(slot);
        message.status = kExpansionStatus;
        message.Reset(MessageType::ExpansionPorts);
        bool fitted = message.AddUnsigned(uint32_t(index)) && message.AddInt(CardTypeToCode(cardType)) &&
                      message.BeginGroup();
        // A card without a converter on this model travels with an empty group.
        DBase* owner = recordOwner(ports, slot, cardType.GetValue());
        // The converter is found by the type of the owning object, not by the card type, and Put
        // is skipped once one of the leading fields has failed to fit.
        if (ObjectConverter* card = owner ? GetConverterForType(owner->GetTypeId()) : nullptr; fitted && card)
            fitted = card->Put(message, *owner) != 0;
        // A cut record would leave the card set up with settings it was never given.
        if (!fitted || !message.EndGroup())
            return message.FailCutRecord(kExpansionItem);
        // Slots go out one by one, so when the second fails or the transfer is stopped, the first
        // has already been acknowledged.
        if (!SendAcknowledged(message) || !message.ContinueTransfer())
            return 0;
    }
    return 1;
}

int32_t TOSetupExpansionPorts::ReadSlot(TransferMessage& message, DSetupExpansionPorts& ports)
{
    int32_t index = 0;
    // A slot the model does not have changes nothing, whatever its sign.
    if (!message.ReadInt(index) || index < 0 || index >= GetSlotCount())
        return 0;
    const int32_t slot = index == 0 ? 1 : 2;
    DFCardType& cardType = ports.GetCardType(slot);
    uint32_t code = 0;
    // An empty or unreadable code keeps the slot's present type, while an unknown one such as 11
    // sets NotUsed.
    if (message.ReadUnsigned(code) && !message.WasFieldEmpty())
        cardType.SetValue(CardTypeFromCode(int32_t(code)));
    message.SkipToGroup();
    const int32_t type = cardType.GetValue();
    // An XBC-64E card that the edition or this version refuses keeps its type in the slot, but its
    // record is left unread; the message still counts as taken.
    if (type == Type::XBC64E && CheckCardType(cardType) == kSetupEntryNotValid)
        return 1;
    DBase* owner = recordOwner(ports, slot, type);
    // The card converter's result is dropped, so a record it could not read does not make the slot
    // fail.
    if (ObjectConverter* card = owner ? GetConverterForType(owner->GetTypeId()) : nullptr)
        card->Get(message, *owner);
    return 1;
}

int32_t TOSetupExpansionPorts_Q300_110::CheckGenerationType(int32_t type)
{
    return type == Type::Memory ? 0 : TOSetupExpansionPorts_Q300::CheckGenerationType(type);
}

int32_t TOSetupExpansionPorts_Q300_400::CheckGenerationType(int32_t type)
{
    // The inner call supplies the code for types the Ethernet rule does not name: Memory gets 0
    // from the continued version, GA stays refused.
    return CheckEthernetGeneration(type, TOSetupExpansionPorts_Q300_110::CheckGenerationType(type));
}

int32_t TOSetupExpansionPorts_Q150ET_410::CheckGenerationType(int32_t type)
{
    // There is no fallback to the continued version, so even NotUsed is refused and the slot has
    // to hold the card that SetDefaults puts there.
    return type == Type::EthernetTP ? 0 : kSetupEntryNotValid;
}

void TOSetupExpansionPorts_Q150ET_410::SetDefaults(DSetupExpansionPorts& ports)
{
    // Slot 1 alone is set, because the slot count inherited from the Q300 version is 1.
    ports.card1Type.SetValue(Type::EthernetTP);
}

int32_t TOSetupExpansionPorts_TAVIRO30_200::CheckGenerationType(int32_t type)
{
    // XBC128E has to be caught before the call, since the base version would accept it.
    if (type == Type::XBC128E || type == Type::GA)
        return kSetupEntryNotValid;
    return CheckEthernetGeneration(type, TOSetupExpansionPorts_Q300_110::CheckGenerationType(type));
}

int32_t TOSetupExpansionPorts_WY30_100::CheckGenerationType(int32_t type)
{
    // PI is caught first because CheckEthernetGeneration would return 0 for it.
    return type == Type::PI ? kSetupEntryNotValid : TOSetupExpansionPorts_TAVIRO30_200::CheckGenerationType(type);
}

int32_t TOSetupExpansionPorts_Q700_200::CheckGenerationType(int32_t type)
{
    return type == Type::Memory ? 0 : TOSetupExpansionPorts::CheckGenerationType(type);
}

int32_t TOSetupExpansionPorts_Q700_400::CheckGenerationType(int32_t type)
{
    return CheckEthernetGeneration(type, TOSetupExpansionPorts_Q700_200::CheckGenerationType(type));
}

int32_t TOSetupExpansionPorts_TAVIRO41::CheckCardType(DEnumerated& cardType)
{
    // Replaces the whole check rather than the generation step, so neither the edition nor the
    // CF/ET port of the terminal is asked.
    return cardType.GetValue() == Type::CFET ? 0 : kSetupEntryNotValid;
}

void TOSetupExpansionPorts_TAVIRO41::SetDefaults(DSetupExpansionPorts& ports)
{
    ports.card1Type.SetValue(Type::CFET);
}

int32_t TOSetupExpansionPorts_Q900::CheckGenerationType(int32_t type)
{
    return type == Type::GA || type == Type::PI ? 0 : TOSetupExpansionPorts_Q700_200::CheckGenerationType(type);
}

int32_t TOSetupExpansionPorts_Q900_400::CheckGenerationType(int32_t type)
{
    return CheckEthernetGeneration(type, TOSetupExpansionPorts_Q900::CheckGenerationType(type));
}

int32_t TOSetupExpansionPorts_TAVIRO90_200::CheckGenerationType(int32_t type)
{
    // Both types are accepted further down the chain, XBC128E by the base version and GA by the
    // Q900 one, so they must be refused before the call.
    if (type == Type::XBC128E || type == Type::GA)
        return kSetupEntryNotValid;
    return TOSetupExpansionPorts_Q900_400::CheckGenerationType(type);
}

int32_t TOSetupExpansionPorts_WY70_100::CheckGenerationType(int32_t type)
{
    return type == Type::PI ? kSetupEntryNotValid : TOSetupExpansionPorts_TAVIRO90_200::CheckGenerationType(type);
}

int32_t TOSetupExpansionPorts_Q900_VT::CheckGenerationType(int32_t type)
{
    return type == Type::XBC64E ? 0 : TOSetupExpansionPorts_Q900_400::CheckGenerationType(type);
}

void TOSetupExpansionPorts_Q900_VT::SetDefaults(DSetupExpansionPorts& ports)
{
    ports.card1Type.SetValue(Type::XBC64E);
    ports.card2Type.SetValue(Type::NotUsed);
}

int32_t TOSetupExpansionPorts_TAVIRO::CheckGenerationType(int32_t type)
{
    // A closed list without a call to the base check, so XBC128E is refused here and XBC50E never
    // reaches the DF1 test.
    return type == Type::NotUsed || type == Type::PBDP || type == Type::Memory ? 0 : kSetupEntryNotValid;
}

} // namespace td
