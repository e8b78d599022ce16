#pragma once
// A pixel screen of the terminal that holds graphic objects.

#include "objects/blocks/DBlock.h"

namespace td {

class TOGraphicBlock;

class DGraphicBlock : public DBlock {
public:
    static constexpr int32_t kTypeId = 3;

    using DBlock::DBlock;

    bool IsGraphicBlock() const override { return true; }

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DGraphicBlock>(); }
    // Only with a graphic-block converter.
    bool IsSupportedByTerminal() const override { return DBase::IsSupportedByTerminal(); }
    // The graphic objects the current terminal has a converter for; groups always.
    bool CanContain(int32_t typeId) const override;
    // The terminal's second special system block cannot be edited or changed, its first
    // one cannot be edited.
    bool AllowsEditing() const override;
    bool AllowsChange() const override;

    // Checks and converter questions.
    // The graphic block converter's check, under the project test also the block's size
    // and the model's limit of objects per block, then the block's check.
    bool Check(DBase* context) override;

private:
    // The block's size against the converter's limit and its dynamic objects against the
    // model's limit per block; each one exceeded is reported.
    bool checkProjectLimits(TOGraphicBlock& converter);
};

} // namespace td
