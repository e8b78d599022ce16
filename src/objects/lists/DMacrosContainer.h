#pragma once
// The project's macro list: the macros (DMacroEventContainer) in the order they were
// added, sent to the terminal one MC message each and read back from them.

#include "core/DContainer.h"
#include "objects/lists/DMacroEventContainer.h"

#include <string>

namespace td {

class DMacrosContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 26;

    // The macro whose name equals the text byte for byte; null when none.
    DMacroEventContainer* FindMacro(const std::string& name);
    // The first macro with the number; null when none.
    DMacroEventContainer* FindMacroByNumber(int32_t number);
    // The name of the macro with the number; empty when none.
    std::string GetMacroName(int32_t number);
    // The number of the macro with the name; -1 when none.
    int32_t GetMacroNumber(const std::string& name);
    DMacroEventContainer* GetMacroAt(int32_t index);
    // Appends a copy; null (the copy deleted) when the list refuses it.
    DMacroEventContainer* AddMacro(const DMacroEventContainer& macro);
    // Inserts a copy before the macro at the position, or appends it past the end.
    DMacroEventContainer* InsertMacroAt(int32_t index, const DMacroEventContainer& macro);
    bool CopyIntoMacroAt(int32_t index, const DMacroEventContainer& macro);
    bool RemoveMacroAt(int32_t index);
    // Sorts by name without regard to case, ascending.
    void SortByName();
    // Sorts by number, ascending.
    void SortByNumber();

    bool CanContain(int32_t typeId) const override { return typeId == DMacroEventContainer::kTypeId; }
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DMacrosContainer>(); }
    // One MC message per macro; nothing, and false, when the model has no macro converter.
    // A macro the converter cannot write fails the step and nothing of it is sent.
    bool Compile(TransferMessage& message) override;
    // Reads one received MC message into a macro and appends it when it has a name.
    bool CheckCompile(TransferMessage& message) override;
    // Nothing without macros; else a double rule, the title and each macro.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
};

void RegisterMacroTypes();

} // namespace td
