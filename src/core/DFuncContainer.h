#pragma once
// DFuncContainer: the functions attached to a project object (events, digital and analog
// properties, size and move functions). Its owner puts it as a whole through the
// function converter, so it compiles nothing itself.

#include "core/DContainer.h"

namespace td {

class DFuncContainer : public DContainer {
public:
    bool CanContain(int32_t typeId) const override;
    int32_t GetTypeId() const override { return TypeId::FuncContainer; }
    std::unique_ptr<DBase> CreateNew() const override;
    // The size of the whole container is what the current terminal's converters give for
    // its children's types; the children's own sizes are not recomputed.
    void ComputeSize() override;
    bool Compile(TransferMessage&) override { return true; }
    bool CheckCompile(TransferMessage&) override { return true; }
    // Each child checked against the container; false at the first failure.
    bool CheckSelf() override;
    // Nothing when empty; else the caption "Dynamics" and each function.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
};

} // namespace td
