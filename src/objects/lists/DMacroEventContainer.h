#pragma once
// One macro: a named, numbered list of up to eight steps (DMacroKey) that the terminal
// carries out when a key, a touch key or an event runs it. The macro list sends it.

#include "core/DContainer.h"
#include "objects/lists/DMacroKey.h"

#include <string>

namespace td {

class DMacroEventContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 27;
    // The terminal's format carries eight steps per macro.
    static constexpr int32_t kMaxSteps = 8;

    class NameField : public DString {
    public:
        const char* GetKeyword() const override { return "Name"; }
        size_t GetMaxLength() const override { return 8; }
    };
    class NoField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "No"; }
    };

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    DMacroKey* GetStepAt(int32_t index) { return ChildOf(index); }
    DMacroKey* AddStep(const DMacroKey& step);
    DMacroKey* InsertStepAt(int32_t index, const DMacroKey& step);
    bool CopyIntoStepAt(int32_t index, const DMacroKey& step);
    bool RemoveStepAt(int32_t index);

    bool CanContain(int32_t typeId) const override { return typeId == DMacroKey::kTypeId; }
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DMacroEventContainer>(); }
    // The steps, the name and the number.
    void CopyFrom(const DBase& other) override;
    // The number, then the steps pair by pair; the name is not compared.
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    // Each step; a macro with more steps than the terminal's format carries fails.
    bool Check(DBase* context) override;
    // The macro list sends and receives the macros.
    bool Compile(TransferMessage&) override { return true; }
    bool CheckCompile(TransferMessage&) override { return false; }
    // The compact layout: a rule, the name and a line per step with its event text; the
    // full layout: the name, a column heading and a line per step.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    NameField name;
    NoField no;

private:
    DMacroKey* ChildOf(int32_t index);
    std::string fullStepLine(DMacroKey& step) const;
};

} // namespace td
