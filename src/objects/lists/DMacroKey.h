#pragma once
// One step of a macro: what a function key could do (set or change a signal, jump to a
// block, ...), with the security level it needs. Which fields a step lists depends on its
// key function. What a model accepts is its macro step converter's matter
// (compiler/blocks/TOMacroKey.h).

#include "core/DBase.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "core/fields/SharedFields.h"
#include "objects/graphics/OwnFieldList.h"
#include "objects/lists/KeySteps.h"

#include <string>

namespace td {

class ImportLineReader;
class TOMacroKey;

class DMacroKey : public OwnFieldList<DMacroKey, DBase> {
public:
    static constexpr int32_t kTypeId = 143;

    class TypeField : public SharedTypeField {
    public:
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override { return GetKeyFunctionTable(); }
        int GetEnumCount() const override { return GetKeyFunctionTable().GetCount(); }

    private:
        int32_t m_value = KeyFunction::IO;
    };
    class IOEventTypeField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "IOEventType"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override { return GetKeyIOEventTable(); }
        int GetEnumCount() const override { return GetKeyIOEventTable().GetCount(); }

    private:
        int32_t m_value = KeyIOEvent::Momentary;
    };
    class ValueField : public DUnsigned {
    public:
        using DUnsigned::DUnsigned;
        const char* GetKeyword() const override { return "Value"; }
    };
    class EventValueField : public DString {
    public:
        const char* GetKeyword() const override { return "EventValue"; }
    };

    // A step the current model's step converter initialised.
    DMacroKey();
    // The same with a step number.
    explicit DMacroKey(int32_t stepNo);
    // A copy of other's base part and fields.
    DMacroKey(const DMacroKey& other);
    DMacroKey& operator=(const DMacroKey&) = delete;

    // No, Type, SecurityLevel and IOEventType; then IO for I/O steps, BlockNo for block
    // jumps or Value for macro runs; then EventValue for I/O steps with a grouped or
    // analog event.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // An I/O step without a signal.
    bool IsUnused() const;
    // Base part and listed fields of other, then the compiled size.
    void Assign(const DMacroKey& other);
    // Reads a "Key" section of the older sectioned format (see KeySteps.h).
    bool ImportLegacySection(ImportLineReader& reader);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DMacroKey>(); }
    void CopyFrom(const DBase& other) override;
    bool EditProperties(bool = false) override { return true; }
    // The step converter's verdict.
    bool Check(DBase* context) override;
    // The key function, for block jumps the block, for I/O and step functions the signal,
    // and the security level; number, event and values are not compared.
    bool IsEqualTo(const DBase& other) const override;
    bool OnTerminalChange(bool apply) override;
    // The macro's display name, ": " and the macro's name.
    void GetTypeDisplayName(std::string& name) const override;
    // A step's jumps count through its macro's users, not by itself.
    bool AddDiagramReferences(BlockReferenceSink&) override { return true; }
    // The step's line in a list: see FormatKeyStepLine; nothing for an unused step.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    SharedNoField no;
    TypeField type;
    DFSecurityLevel securityLevel;
    IOEventTypeField ioEventType;
    DIOValue io;
    SharedBlockNoField blockNo;
    ValueField value {1};
    EventValueField eventValue;
};

// The macro step converter of the current terminal; null when the model has none.
TOMacroKey* GetTOMacroKeyForCurrentTerminal();

} // namespace td
