#pragma once
// The TOGraphicBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOBlock.h"

namespace td {

class DGraphicBlock;

// The root answers the graphic block's own questions; the block's objects have their
// own converters.
class TOGraphicBlock : public TOBlock {
public:
    using TOBlock::TOBlock;
    using TOBlock::CheckAll;
    using TOBlock::SetDefaults;

    bool IsCursorThicknessSupported(DBlock&) override { return false; }
    bool IsCursorColorSupported(DBlock&) override { return false; }
    bool IsPreloadBlockNoSupported(DBlock&) override { return false; }
    bool IsPreloadBlockSupported(DBlock&) override { return false; }
    bool IsPasswordSupported() override { return true; }
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
    // A user block number, or a number of the model's graphic system blocks.
    int32_t CheckNo(DUnsigned& blockNo) override;

    virtual int32_t CheckAll(DGraphicBlock& block, DDataField** failing);
    virtual void SetDefaults(DGraphicBlock& block);
};

class TOGraphicBlock_90_11 : public TOGraphicBlock {
public:
    using TOGraphicBlock::TOGraphicBlock;
};

class TOGraphicBlock_Q700 : public TOGraphicBlock_90_11 {
public:
    using TOGraphicBlock_90_11::TOGraphicBlock_90_11;
};

class TOGraphicBlock_Q700_110 : public TOGraphicBlock_Q700 {
public:
    using TOGraphicBlock_Q700::TOGraphicBlock_Q700;
};

class TOGraphicBlock_Q700_120 : public TOGraphicBlock_Q700_110 {
public:
    using TOGraphicBlock_Q700_110::TOGraphicBlock_Q700_110;
};

class TOGraphicBlock_Q300 : public TOGraphicBlock_Q700_120 {
public:
    using TOGraphicBlock_Q700_120::TOGraphicBlock_Q700_120;
};

class TOGraphicBlock_Q700_200 : public TOGraphicBlock_Q700_120 {
public:
    using TOGraphicBlock_Q700_120::TOGraphicBlock_Q700_120;
};

class TOGraphicBlock_Q900 : public TOGraphicBlock_Q700_200 {
public:
    using TOGraphicBlock_Q700_200::TOGraphicBlock_Q700_200;
};

} // namespace td
