#pragma once
// The TOSystemBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOBlock.h"

namespace td {

class DSystemBlock;

// The root answers the questions of a block whose contents the terminal supplies.
class TOSystemBlock : public TOBlock {
public:
    using TOBlock::TOBlock;
    using TOBlock::SetDefaults;

    bool IsPreloadBlockNoSupported(DBlock&) override { return false; }
    bool IsPreloadBlockSupported(DBlock&) override { return false; }
    // 1048 for a number that is none of the model's system block numbers.
    int32_t CheckNo(DUnsigned& blockNo) override;

    virtual void SetDefaults(DSystemBlock& block);
};

class TOSystemBlock_50_3 : public TOSystemBlock {
public:
    using TOSystemBlock::TOSystemBlock;
};

class TOSystemBlock_90 : public TOSystemBlock_50_3 {
public:
    using TOSystemBlock_50_3::TOSystemBlock_50_3;
};

class TOSystemBlock_Q700 : public TOSystemBlock_90 {
public:
    using TOSystemBlock_90::TOSystemBlock_90;
};

} // namespace td
