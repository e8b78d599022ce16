/*
 * Keeps the card type of each expansion slot together with the settings of the cards, and answers
 * port and memory questions about them. The two slot types are the record's enumerated fields, and
 * GetCardSetup maps a slot and its type to the setup object in use. Checking, comparing, printing
 * and collecting addresses follow that mapping, whereas copying, serializing and exporting go
 * through all five setups by way of cardSetups. The free functions at the end read the current
 * project's record and return 0 when there is none.
 */
#include "setup/DSetupExpansionPorts.h"

#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/ProjectSetupSeam.h"
#include "core/TextArchive.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"
#include "platform/StringTable.h"
#include "setup/SetupAccessors.h"
#include "setup/SetupPage.h"
#include "terminal/ExpansionSettingsSeam.h"
#include "terminal/EditionTables.h"

#include <algorithm>

namespace td {

namespace {

using Type = TOSetupExpansionPorts::CardType;

// Rows in display order; the edition names some cards.
EnumEntry g_cardTypes[] = {
    {Type::NotUsed, {}, "Not used", 11020, 0},
    {Type::PBDP, {}, "XBC-PBDP", 0, 0},
    {Type::XBC50E, {}, "XBC-50E", 11022, 0},
    {Type::XBC128E, {}, "XBC-128E", 11023, 0},
    {Type::Memory, {}, "XBC-MEM", 0, 0},
    {Type::GA, {}, "XBC-GA", 11025, 0},
    {Type::PI, {}, "XBC-PI", 0, 0},
    {Type::EthernetTP, {}, "XBC_Ethernet_TP", 0, 0},
    {Type::EthernetCX, {}, "XBC_Ethernet_CX", 0, 0},
    {Type::XBC64E, {}, "XBC-64E", 11029, 0},
    {Type::CFET, {}, "XBC-CFET", 0, 0},
};
EnumArray g_cardTypeTable(g_cardTypes, int(std::size(g_cardTypes)));

// The edition's brand text of each card whose name follows the edition.
constexpr std::pair<int32_t, int32_t> kEditionNames[] = {
    {Type::PBDP, 5}, {Type::Memory, 6}, {Type::PI, 7}, {Type::EthernetTP, 8}, {Type::EthernetCX, 9}, {Type::CFET, 24},
};

// The ports 1-3 of each card type that adds ports.
struct CardPorts {
    int32_t type;
    int32_t ports[3];
};
// A 0 marks a port the card does not have: port 2 of an XBC50E card is id 5, port 2 of a GA card
// is 0. Types without a row, such as Memory, add no ports.
constexpr CardPorts kCardPorts[] = {
    {Type::PBDP, {11, 0, 0}},      {Type::XBC50E, {4, 5, 6}},      {Type::GA, {10, 0, 0}},
    {Type::PI, {7, 8, 9}},         {Type::EthernetTP, {12, 0, 0}}, {Type::EthernetCX, {13, 0, 0}},
    {Type::CFET, {14, 0, 0}},
};

constexpr uint32_t kExpansionHeading = 11616;
constexpr uint32_t kSlotCaption = 11617;

// A type named here must also have a setup in GetCardSetup, because CollectIOReferences uses the
// returned pointer without a null test.
bool hasAddressFields(int32_t type)
{
    return type == Type::XBC128E || type == Type::XBC64E;
}

} // namespace

EnumArray& DFCardType::GetEnumArray() const
{
    // The edition's names go in after LoadTexts, so they are what displayText holds on return. The
    // table is shared by the card type fields, and each call writes these names again.
    EnumArray& table = g_cardTypeTable.LoadTexts();
    for (EnumEntry& row : g_cardTypes) {
        for (const auto& [type, id] : kEditionNames) {
            if (row.value == type)
                row.displayText = GetEditionBrandString(id);
        }
    }
    return table;
}

int DFCardType::GetEnumCount() const
{
    return int(std::size(g_cardTypes));
}

bool DFCardType::IsValueAllowed(int32_t value) const
{
    // The probe carries no slot number, so this judges the type alone; whether a particular slot
    // takes it is decided by CheckSlot in Check.
    DFCardType probe;
    probe.SetValue(value);
    return IsValueAcceptedBy<TOSetupExpansionPorts>(DSetupExpansionPorts::kTypeId, &TOSetupExpansionPorts::CheckCardType,
                                                    static_cast<DEnumerated&>(probe));
}

DSetupExpansionPorts::DSetupExpansionPorts()
{
    card1Type.SetValue(Type::NotUsed);
    card2Type.SetValue(Type::NotUsed);
    for (DBase* card : cardSetups())
        card->SetParent(this);
    ApplyDefaults();
}

bool DSetupExpansionPorts::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupExpansionPorts&>(object);
    DDataField* const fields[] = {&self.card1Type, &self.card2Type};
    *ref = FieldRef();
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

DFCardType& DSetupExpansionPorts::GetCardType(int32_t slot)
{
    return slot == 1 ? static_cast<DFCardType&>(card1Type) : card2Type;
}

DBase* DSetupExpansionPorts::GetCardSetup(int32_t slot, int32_t type)
{
    // The slot matters for PBDP alone. Two slots holding XBC128E get the same object, so a change
    // made through one shows in the other.
    switch (type) {
    case Type::PBDP: return &pbdp[slot == 1 ? 0 : 1];
    case Type::XBC128E: return &xbc128e;
    case Type::XBC64E: return &xbc64e;
    case Type::Memory: return &memory;
    default: return nullptr;
    }
}

const DBase* DSetupExpansionPorts::cardSetupOf(const DSetupExpansionPorts& other, int32_t slot) const
{
    // The type comes from this record even when the setup is taken from the other one, so a
    // comparison gets setups of the same class on both sides, or null on both.
    const int32_t type = slot == 1 ? card1Type.GetValue() : card2Type.GetValue();
    return const_cast<DSetupExpansionPorts&>(other).GetCardSetup(slot, type);
}

int32_t DSetupExpansionPorts::GetCardPortId(int32_t slot, int32_t port) const
{
    // The range test also guards the array index below. The slot picks the type but does not alter
    // the id, so a PBDP card gives 11 for port 1 in either slot.
    if (!Converter() || slot < 1 || slot > 2 || port < 1 || port > 3)
        return 0;
    const int32_t type = slot == 1 ? card1Type.GetValue() : card2Type.GetValue();
    for (const CardPorts& card : kCardPorts) {
        if (card.type == type)
            return card.ports[port - 1];
    }
    return 0;
}

std::array<DBase*, 5> DSetupExpansionPorts::cardSetups()
{
    // Serialize goes through the setups in this order, so moving an entry changes the binary
    // layout. ImportText relies on slot 1's fieldbus setup coming before slot 2's.
    return {&pbdp[0], &pbdp[1], &xbc128e, &xbc64e, &memory};
}

void DSetupExpansionPorts::CopyFrom(const DBase& other)
{
    SetupRecord::CopyFrom(other);
    // A record of another class gets the base copy alone. Otherwise all five setups are copied,
    // including those whose card is in no slot.
    auto* ports = dynamic_cast<const DSetupExpansionPorts*>(&other);
    if (!ports)
        return;
    auto source = const_cast<DSetupExpansionPorts&>(*ports).cardSetups();
    auto target = cardSetups();
    for (size_t n = 0; n < target.size(); ++n)
        target[n]->CopyFrom(*source[n]);
}

bool DSetupExpansionPorts::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    auto* ports = dynamic_cast<const DSetupExpansionPorts*>(&other);
    // With IsValidateAll the comparison goes on after a mismatch; the calls stand left of "&&
    // result" so that they run even when result is already false.
    if (ports && (result || IsValidateAll())) {
        result = CompareFieldList(*this, other, &EnumerateFields) && result;
        // Setups of cards in no slot are left out: two records with both slots NotUsed compare
        // equal even if their memory setups differ.
        for (int32_t slot = 1; slot <= 2 && (result || IsValidateAll()); ++slot) {
            auto* self = const_cast<DSetupExpansionPorts*>(this);
            const DBase* mine = cardSetupOf(*self, slot);
            const DBase* theirs = cardSetupOf(*ports, slot);
            if (mine && theirs)
                result = mine->IsEqualTo(*theirs) && result;
        }
    }
    return AddVerifyPointIfFailed(*this, result, std::string());
}

void DSetupExpansionPorts::Serialize(BinaryArchive& archive)
{
    SetupRecord::Serialize(archive);
    for (DBase* card : cardSetups())
        card->Serialize(archive);
}

bool DSetupExpansionPorts::ExportText(TextArchive& archive) const
{
    if (!SetupRecord::ExportText(archive))
        return false;
    auto cards = const_cast<DSetupExpansionPorts*>(this)->cardSetups();
    return ExportChildSections(archive, cards);
}

bool DSetupExpansionPorts::ImportField(TextArchive& archive)
{
    if (SetupRecord::ImportField(archive))
        return true;
    for (DBase* card : cardSetups()) {
        if (ImportFieldList(archive, *card, card->GetFieldEnumerator(0)))
            return true;
    }
    return false;
}

bool DSetupExpansionPorts::ImportText(TextArchive& archive)
{
    const bool imported = SetupRecord::ImportText(archive);
    // Counts the fieldbus sections: the first goes to pbdp[0], the second to pbdp[1], and a third
    // would go to pbdp[0] again.
    size_t fieldbusSections = 0;
    ImportMemberSections(archive, [&](int32_t typeId) -> DBase* {
        switch (typeId) {
        case DSetupCardPBDP::kTypeId: return &pbdp[fieldbusSections++ % 2];
        case DSetupCardXBC128E::kTypeId: return &xbc128e;
        case DSetupCardXBC64E::kTypeId: return &xbc64e;
        case DSetupCardMemory::kTypeId: return &memory;
        default: return nullptr;
        }
    });
    return imported;
}

bool DSetupExpansionPorts::Check(DBase* context)
{
    TOSetupExpansionPorts* rules = Converter();
    if (!rules)
        return ReportCheckResult(*this, false);
    bool result = true;
    // The record has two slots, so a larger count from the converter is cut to 2; a count of 0
    // skips the loop and returns true.
    for (int32_t slot = 1; slot <= std::min(rules->GetSlotCount(), 2); ++slot) {
        DDataField* field = nullptr;
        // A rejected slot ends the check at once, while a failing card setup is remembered and the
        // next slot is still checked.
        if (!ReportCheckResult(*this, CheckValidationCode(rules->CheckSlot(*this, &field, slot))))
            return false;
        if (DBase* card = GetCardSetup(slot, GetCardType(slot).GetValue()))
            result = card->Check(context) && result;
    }
    return result;
}

bool DSetupExpansionPorts::OnTerminalChange(bool apply)
{
    // The calls below stand left of "|| changed" so that they run even when an earlier step
    // reported a change. With apply false, the slot steps here report without touching the types.
    bool changed = false;
    TOSetupExpansionPorts* rules = Converter();
    if (rules && rules->GetSlotCount() <= 1) {
        if (apply)
            rules->ClearSecondSlot(*this);
        changed = true;
    }
    changed = SetupRecord::OnTerminalChange(apply) || changed;
    for (DBase* card : {static_cast<DBase*>(&pbdp[0]), static_cast<DBase*>(&pbdp[1]), static_cast<DBase*>(&xbc128e),
                        static_cast<DBase*>(&xbc64e)})
        changed = card->OnTerminalChange(apply) || changed;
    // No model takes the XBC 64E card.
    if (!xbc64e.IsSupportedByTerminal()) {
        for (int32_t slot = 1; slot <= 2; ++slot) {
            if (GetCardType(slot).GetValue() != Type::XBC64E)
                continue;
            if (apply)
                GetCardType(slot).SetValue(Type::NotUsed);
            changed = true;
        }
    }
    return memory.OnTerminalChange(apply) || changed;
}

bool DSetupExpansionPorts::CollectIOReferences(CRefIOTable& table)
{
    for (int32_t slot = 1; slot <= 2; ++slot) {
        const int32_t type = GetCardType(slot).GetValue();
        if (hasAddressFields(type) && !GetCardSetup(slot, type)->CollectIOReferences(table))
            return false;
    }
    return true;
}

bool DSetupExpansionPorts::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (!PrintSetupCaption(page, kExpansionHeading))
        return false;
    for (int32_t slot = 1; slot <= 2; ++slot) {
        DFCardType& type = GetCardType(slot);
        if (slot == 2 && !page.PrintSeparator())
            return false;
        // The caption, a blank and the slot number behind a blank of its own.
        if (!page.PrintLabelValue(LoadResString(kSlotCaption) + "  " + std::to_string(slot), type.GetTextValue()))
            return false;
        // Cards without a setup of their own get the type line alone; a shared setup is printed
        // under each slot that holds its card.
        DBase* card = GetCardSetup(slot, type.GetValue());
        if (card && !card->PrintBody(page, layout, range))
            return false;
    }
    return true;
}

// What the port and memory rules of the terminal ask of the current project's expansion
// settings.

int32_t GetExpansionCardType(int32_t slot)
{
    DSetupExpansionPorts* ports = GetSetupExpansionPorts();
    // GetCardType takes any number but 1 as slot 2, so other slot numbers are refused here.
    return ports && (slot == 1 || slot == 2) ? ports->GetCardType(slot).GetValue() : 0;
}

int32_t GetMemoryCardUse()
{
    DSetupExpansionPorts* ports = GetSetupExpansionPorts();
    return ports ? ports->memory.use.GetValue() : 0;
}

uint32_t GetMemoryCardSizeBytes()
{
    DSetupExpansionPorts* ports = GetSetupExpansionPorts();
    return ports ? ports->memory.GetSizeBytes() : 0;
}

int32_t GetExpansionSlotCount()
{
    TOSetupExpansionPorts* rules = GetSetupExpansionPorts() ? DSetupExpansionPorts::Converter() : nullptr;
    return rules ? rules->GetSlotCount() : 0;
}

int32_t GetCardPortId(int32_t slot, int32_t port)
{
    DSetupExpansionPorts* ports = GetSetupExpansionPorts();
    return ports ? ports->GetCardPortId(slot, port) : 0;
}

} // namespace td
