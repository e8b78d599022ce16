#pragma once
// A screen whose contents the terminal firmware supplies: the project keeps its header
// and keys only.

#include "objects/blocks/DBlock.h"

namespace td {

class DSystemBlock : public DBlock {
public:
    static constexpr int32_t kTypeId = 4;

    // The block converter's defaults, then the system block converter's.
    DSystemBlock();
    // Names the block after its number: 990 "Alarms", 991 "Time channels", 993 "Mail",
    // 997 "Contrast", 998 "LED indicators", 999 "Function keys"; other numbers stay unnamed.
    explicit DSystemBlock(int32_t blockNo);

    bool IsSystemBlock() const override { return true; }

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSystemBlock>(); }
    bool CanContain(int32_t) const override { return false; }

    // Checks and converter questions.
    // The system block converter's check of the header only.
    bool Check(DBase* context) override;

    // Comparison (BlockComparison.cpp): the header; a difference is recorded with the
    // block number.
    bool IsEqualTo(const DBase& other) const override;
    // Print-outs (BlockPrint.cpp): outside object-table mode a new page, kept together.
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;

private:
    void applySystemDefaults();
};

} // namespace td
