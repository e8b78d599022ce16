#pragma once
// The TOSystemBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOBlock.h"

namespace td {

class TOSystemBlock : public TOBlock {
public:
    using TOBlock::TOBlock;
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
