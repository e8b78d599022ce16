#pragma once
// One function key definition: what a key of the terminal (or of an expansion keyboard)
// does, with the security level it needs. Which fields a key lists depends on its key
// function; a field that is not listed is neither written nor read, copied or compared.
// What a model offers is its key converter's matter (compiler/blocks/TOKey.h).

#include "core/DBase.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "core/fields/SharedFields.h"
#include "objects/lists/KeySteps.h"

#include <string>

namespace td {

class ImportLineReader;
class TOKey;

class DKey : public DBase {
public:
    static constexpr int32_t kTypeId = 8;

    class NoField : public SharedNoField {
    public:
        bool IsInRange(uint32_t value) const override;
    };
    class TypeField : public SharedTypeField {
    public:
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = KeyFunction::IO;
    };
    class IOEventTypeField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "IOEventType"; }
        bool IsSupported() const override;
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = KeyIOEvent::Momentary;
    };
    class IOField : public DIOValue {
    public:
        bool IsValidText(std::string_view text) const override;
    };
    class ValueField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Value"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class BlockNoField : public SharedBlockNoField {
    public:
        bool IsSupported() const override;
    };
    class EventValueField : public DString {
    public:
        const char* GetKeyword() const override { return "EventValue"; }
        bool IsSupported() const override;
    };

    // A default key: the fields' defaults, then the converter's defaults for number 0.
    DKey();
    // A key for a number: the converter's defaults for it, then the number.
    explicit DKey(int32_t keyNo);
    DKey(const DKey& other);
    DKey& operator=(const DKey&) = delete;

    // The fields the key function lists: No, Type, SecurityLevel and IOEventType always;
    // IO for I/O keys, Value for the step, set and macro functions, BlockNo for block
    // jumps, and EventValue for I/O keys with a grouped or analog event.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // An "I/O" key without a signal: what a key number without a definition does.
    bool IsUnused() const;
    // Base fields, the listed fields, then the compiled size.
    void Assign(const DKey& other);
    // True when the key's list belongs to something other than the project.
    bool IsLocal() const;
    // The block number of a local key's list owner; 65535 for a global key.
    int32_t GetOwnerNo() const;
    // Reads a "Key" section of the older sectioned format; true when the reader stopped at
    // a further line (a next section), false at the end or when the section is no "Key".
    bool ImportLegacySection(ImportLineReader& reader);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DKey>(); }
    void Init() override;
    void CopyFrom(const DBase& other) override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool IsSupportedByTerminal() const override;
    bool EditProperties(bool = false) override { return true; }
    bool Check(DBase* context) override;
    // The key function, for block jumps the block, for I/O and step keys the signal, and
    // the security level; number, event and values are not compared.
    bool IsEqualTo(const DBase& other) const override;
    bool Compile(TransferMessage& message) override;
    bool CheckCompile(TransferMessage& message) override;
    void GetTypeDisplayName(std::string& name) const override;
    // The blocks the key jumps to from its owner's block: block jumps, the alarm list,
    // the main block, the jumps of a macro, and the blocks that show an I/O key's signal.
    bool AddDiagramReferences(BlockReferenceSink& diagram) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    // One line: number, key function, step value and what the key acts on.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    NoField no;
    TypeField type;
    DFSecurityLevel securityLevel;
    IOEventTypeField ioEventType;
    IOField io;
    ValueField value;
    BlockNoField blockNo;
    EventValueField eventValue;
};

// The key converter of the current terminal; null when the model has none.
TOKey* GetTOKeyForCurrentTerminal();

} // namespace td
