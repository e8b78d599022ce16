#pragma once
// The labels a block shows beside the terminal's label keys: up to ten keys, each with an
// upper and a lower label, the number of label rows and whether empty labels show. Every
// block owns one. What a model allows is its key-field converter's matter
// (compiler/blocks/TOKeyField.h).

#include "core/DBase.h"
#include "core/DDataField.h"
#include "objects/lists/DMultiLangString.h"

#include <array>
#include <vector>

namespace td {

class TKey;
class TOKeyField;

class DKeyField : public DBase {
public:
    static constexpr int32_t kTypeId = 102;
    static constexpr int32_t kLabelCount = 10;

    // Label rows: 0 none, 1 the lower labels, 2 upper and lower labels.
    class SizeField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Size"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class ShowEmptyField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "ShowEmpty"; }
        bool IsSupported() const override;
    };
    class UpperField : public DMultiLangString {
    public:
        const char* GetKeyword() const override { return "Upper"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };
    class LowerField : public DMultiLangString {
    public:
        const char* GetKeyword() const override { return "Lower"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };

    DKeyField();
    DKeyField(const DKeyField&) = delete;
    DKeyField& operator=(const DKeyField&) = delete;

    // Size, ShowEmpty, then upper and lower label of each key in turn.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The labels of a model's label keys, upper then lower for each key, at most ten keys.
    void CollectLabels(const TKey& keys, std::vector<DMultiLangString*>& labels);

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool IsSupportedByTerminal() const override;
    bool Check(DBase* context) override;
    int32_t GetTypeId() const override { return kTypeId; }
    bool IsEqualTo(const DBase& other) const override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DKeyField>(); }
    // "Key field", then ", " and the owner's display name when it has one.
    void GetTypeDisplayName(std::string& name) const override;
    // Empties the labels past the new model's label keys, then resets the fields the
    // model lacks.
    bool OnTerminalChange(bool apply) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    // One line of key numbers, the upper labels when Size is 2, then the lower labels;
    // nothing without label keys or at Size 0.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // Draws the labels the block shows onto the current emulated display through the
    // current model's key-field converter; nothing on a model without one.
    void Draw();

    SizeField size;
    ShowEmptyField showEmpty;
    std::array<UpperField, kLabelCount> upper;
    std::array<LowerField, kLabelCount> lower;
};

// The key-field converter of the current terminal; null when the model has none.
TOKeyField* GetTOKeyFieldForCurrentTerminal();

// Fills the type registry's factory of the key field.
void RegisterKeyFieldType();

} // namespace td
