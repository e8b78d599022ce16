#pragma once
// The TOSetupExpansionPorts converter family: which card types a terminal generation
// accepts in its expansion slots, how many slots it has, the checks and defaults of the
// slots, and the expansion-port message ("EX"), one per slot, that carries each slot's card
// type and the fitted card's record to the terminal and back. Each version derives from
// the one it continues; a few no model selects.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DEnumerated;
class DSetupExpansionPorts;

class TOSetupExpansionPorts : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // The card types of the message and their values in a slot.
    enum CardType : int32_t {
        NotUsed = 1,
        PBDP = 2,
        XBC50E = 3,
        XBC128E = 4,
        XBC64E = 5,
        Memory = 6,
        GA = 7,
        PI = 8,
        EthernetTP = 9,
        EthernetCX = 10,
        CFET = 11,
    };

    // Sends one message per slot (see WriteSlots).
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads one received message into the slot it names (see ReadSlot).
    int32_t Get(TransferMessage& message, DBase& object) override;

    // Slot 1 or 2: its card type, then both slots holding the same card, or two
    // Ethernet-type cards (1059 on Card2Type): the first failing code with its field.
    virtual int32_t CheckSlot(DSetupExpansionPorts& ports, DDataField** field, int32_t slot);
    // Slot 1, then slot 2 where the model has two.
    virtual int32_t CheckAll(DSetupExpansionPorts& ports, DDataField** field);
    // 0 when the edition and the generation accept the card type, 1067 for an XBC-50E card
    // beside a DF1 legacy controller, else 1005.
    virtual int32_t CheckCardType(DEnumerated& cardType);
    // Both slots empty, or the version's own card in slot 1.
    virtual void SetDefaults(DSetupExpansionPorts& ports);
    // For each slot: its index, the card code and the card's record between the group
    // marks, sent and acknowledged. A record that does not fit fails the step with status
    // 38 and sends nothing; so does a missing acknowledgement. A stopped transfer ends
    // after the current slot. 1 when every slot was acknowledged.
    virtual int32_t WriteSlots(TransferMessage& message, DSetupExpansionPorts& ports);
    // The slot index (a negative one or one at or above the slot count is refused and
    // changes nothing), the card code and the card's record. 0 when refused.
    virtual int32_t ReadSlot(TransferMessage& message, DSetupExpansionPorts& ports);
    virtual int32_t GetSlotCount() { return 2; }
    // 0 "Not used", then 1 to 10 by card type; 0 for any other value.
    virtual int32_t CardTypeToCode(DEnumerated& cardType);
    // The inverse; "Not used" for any code outside 1 to 10.
    virtual int32_t CardTypeFromCode(int32_t code);
    // Empties slot 2.
    void ClearSecondSlot(DSetupExpansionPorts& ports);

protected:
    bool IsRecordBuilt() const override { return true; }
    // Whether the generation accepts a card type, the edition aside: 0 or a check code.
    virtual int32_t CheckGenerationType(int32_t type);
    // Rule A of the generations with the Ethernet cards: no XBC-50E, the PI and the
    // twisted-pair cards, the coaxial and CF/ET cards where the model offers their ports;
    // other types as the version continued.
    int32_t CheckEthernetGeneration(int32_t type, int32_t baseCode);
};

class TOSetupExpansionPorts_Q300 : public TOSetupExpansionPorts {
public:
    using TOSetupExpansionPorts::TOSetupExpansionPorts;
    int32_t GetSlotCount() override { return 1; }
};

// Adds the memory card.
class TOSetupExpansionPorts_Q300_110 : public TOSetupExpansionPorts_Q300 {
public:
    using TOSetupExpansionPorts_Q300::TOSetupExpansionPorts_Q300;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

class TOSetupExpansionPorts_Q300_400 : public TOSetupExpansionPorts_Q300_110 {
public:
    using TOSetupExpansionPorts_Q300_110::TOSetupExpansionPorts_Q300_110;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

// No model: only the twisted-pair Ethernet card, fitted by default.
class TOSetupExpansionPorts_Q150ET_410 : public TOSetupExpansionPorts_Q300_400 {
public:
    using TOSetupExpansionPorts_Q300_400::TOSetupExpansionPorts_Q300_400;
    void SetDefaults(DSetupExpansionPorts& ports) override;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

// Rule A, without the XBC-128E and XBC-GA cards.
class TOSetupExpansionPorts_TAVIRO30_200 : public TOSetupExpansionPorts_Q300_110 {
public:
    using TOSetupExpansionPorts_Q300_110::TOSetupExpansionPorts_Q300_110;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

// No model: without the PI card.
class TOSetupExpansionPorts_WY30_100 : public TOSetupExpansionPorts_TAVIRO30_200 {
public:
    using TOSetupExpansionPorts_TAVIRO30_200::TOSetupExpansionPorts_TAVIRO30_200;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

// Adds the memory card.
class TOSetupExpansionPorts_Q700_200 : public TOSetupExpansionPorts {
public:
    using TOSetupExpansionPorts::TOSetupExpansionPorts;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

class TOSetupExpansionPorts_Q700_400 : public TOSetupExpansionPorts_Q700_200 {
public:
    using TOSetupExpansionPorts_Q700_200::TOSetupExpansionPorts_Q700_200;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

// One slot holding the CF/ET card, which every edition offers here.
class TOSetupExpansionPorts_TAVIRO41 : public TOSetupExpansionPorts_Q700_400 {
public:
    using TOSetupExpansionPorts_Q700_400::TOSetupExpansionPorts_Q700_400;
    int32_t CheckCardType(DEnumerated& cardType) override;
    void SetDefaults(DSetupExpansionPorts& ports) override;
    int32_t GetSlotCount() override { return 1; }
};

// Adds the XBC-GA and PI cards.
class TOSetupExpansionPorts_Q900 : public TOSetupExpansionPorts_Q700_200 {
public:
    using TOSetupExpansionPorts_Q700_200::TOSetupExpansionPorts_Q700_200;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

class TOSetupExpansionPorts_Q900_400 : public TOSetupExpansionPorts_Q900 {
public:
    using TOSetupExpansionPorts_Q900::TOSetupExpansionPorts_Q900;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

// Without the XBC-128E and XBC-GA cards.
class TOSetupExpansionPorts_TAVIRO90_200 : public TOSetupExpansionPorts_Q900_400 {
public:
    using TOSetupExpansionPorts_Q900_400::TOSetupExpansionPorts_Q900_400;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

// No model: without the PI card.
class TOSetupExpansionPorts_WY70_100 : public TOSetupExpansionPorts_TAVIRO90_200 {
public:
    using TOSetupExpansionPorts_TAVIRO90_200::TOSetupExpansionPorts_TAVIRO90_200;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

// No model: adds the XBC-64E card, fitted in slot 1 by default.
class TOSetupExpansionPorts_Q900_VT : public TOSetupExpansionPorts_Q900_400 {
public:
    using TOSetupExpansionPorts_Q900_400::TOSetupExpansionPorts_Q900_400;
    void SetDefaults(DSetupExpansionPorts& ports) override;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

// Only the fieldbus and memory cards.
class TOSetupExpansionPorts_TAVIRO : public TOSetupExpansionPorts {
public:
    using TOSetupExpansionPorts::TOSetupExpansionPorts;

protected:
    int32_t CheckGenerationType(int32_t type) override;
};

} // namespace td
