#pragma once
// The expansion slots of the terminal: which card sits in each of the (one or two) slots,
// and the settings of the cards that have settings of their own: a fieldbus card setup per
// slot, and one XBC 128E, one XBC 64E and one memory card setup shared by both slots. The
// model's expansion-port converter decides which card types a slot accepts and how many
// slots there are; models without one do not support the record. The card setups are
// written to the project file as subsections of the record, all five always.

#include "compiler/settings/TOSetupExpansionPorts.h"
#include "setup/DSetupCardMemory.h"
#include "setup/DSetupCardPBDP.h"
#include "setup/DSetupCardXBC128E.h"
#include "setup/DSetupCardXBC64E.h"
#include "setup/SetupRecord.h"

#include <array>

namespace td {

// The card type of a slot, written by its keyword ("Not used", "XBC-PBDP", ...). A value
// is allowed when the model's expansion-port converter accepts it.
class DFCardType : public DEnumerated {
public:
    const char* GetKeyword() const override { return "CardType"; }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override;
    bool IsValueAllowed(int32_t value) const override;

private:
    int32_t m_value = 0;
};

class DSetupExpansionPorts : public SetupRecord<DSetupExpansionPorts, TOSetupExpansionPorts> {
public:
    static constexpr int32_t kTypeId = 89;

    class Card1TypeField : public DFCardType {
    public:
        const char* GetKeyword() const override { return "Card1Type"; }
    };
    class Card2TypeField : public DFCardType {
    public:
        const char* GetKeyword() const override { return "Card2Type"; }
    };

    DSetupExpansionPorts();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The card type field of slot 1 or 2 (slot 2 for any other number).
    DFCardType& GetCardType(int32_t slot);
    // The card setup that belongs to a card type in slot 1 or 2: the slot's fieldbus
    // setup, or the shared XBC 128E, XBC 64E or memory setup; null for other types.
    DBase* GetCardSetup(int32_t slot, int32_t type);
    // The port id of port 1 to 3 of the card in slot 1 or 2; 0 for no such port, and on a
    // model without expansion slots.
    int32_t GetCardPortId(int32_t slot, int32_t port) const;

    void CopyFrom(const DBase& other) override;
    // The slot types, then the card setups of the slots' types.
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    // The record's section, then the five card setups one level deeper.
    bool ExportText(TextArchive& archive) const override;
    // A key the record lacks goes to the first card setup that has it.
    bool ImportField(TextArchive& archive) override;
    // Card setup subsections: fieldbus sections alternate between slot 1 and slot 2,
    // sections of other types are skipped.
    bool ImportText(TextArchive& archive) override;
    // Each slot the model has, then the card setup of its type.
    bool Check(DBase* context) override;
    // One-slot models empty slot 2; XBC 64E cards, which no model takes, are removed.
    bool OnTerminalChange(bool apply) override;
    // The address fields of the XBC 128E and XBC 64E setups of the slots holding them.
    bool CollectIOReferences(CRefIOTable& table) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    Card1TypeField card1Type;
    Card2TypeField card2Type;
    std::array<DSetupCardPBDP, 2> pbdp;
    DSetupCardXBC128E xbc128e;
    DSetupCardXBC64E xbc64e;
    DSetupCardMemory memory;

private:
    // The five card setups in file order.
    std::array<DBase*, 5> cardSetups();
    // The card setup of each slot's type in the other record, by the same rule.
    const DBase* cardSetupOf(const DSetupExpansionPorts& other, int32_t slot) const;
};

} // namespace td
