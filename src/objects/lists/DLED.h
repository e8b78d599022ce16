#pragma once
// One LED definition: the signal that drives an LED of the terminal's front panel or of an
// expansion keyboard. What a model allows is its LED converter's matter
// (compiler/blocks/TOLED.h).

#include "core/DBase.h"
#include "core/fields/DIOValue.h"
#include "core/fields/SharedFields.h"

namespace td {

class ImportLineReader;
class TOLED;

class DLED : public DBase {
public:
    static constexpr int32_t kTypeId = 9;

    class NoField : public SharedNoField {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class IOField : public DIOValue {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };

    DLED();
    explicit DLED(int32_t ledNo);
    // Number and signal of other; the base fields stay fresh.
    DLED(const DLED& other);
    DLED& operator=(const DLED&) = delete;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // An LED without a signal defines nothing.
    bool IsEmpty() const { return io.IsEmpty(); }
    // Base part and both fields of other, then the compiled size.
    void Assign(const DLED& other);
    // Reads an "LED" section of the older sectioned format; true when the reader stopped at
    // a further line, false at the end or when the section is no "LED".
    bool ImportLegacySection(ImportLineReader& reader);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DLED>(); }
    void Init() override;
    void CopyFrom(const DBase& other) override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool OnTerminalChange(bool apply) override;
    bool IsSupportedByTerminal() const override;
    bool EditProperties(bool = false) override { return true; }
    bool Check(DBase* context) override;
    bool IsEqualTo(const DBase& other) const override;
    bool Compile(TransferMessage& message) override;
    bool CheckCompile(TransferMessage& message) override;
    // "LED L<number>".
    void GetTypeDisplayName(std::string& name) const override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    NoField no;
    IOField io;
};

// The LED converter of the current terminal; null when the model has none.
TOLED* GetTOLEDForCurrentTerminal();

} // namespace td
