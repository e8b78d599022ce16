#pragma once
// The TOGraphicBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOBlock.h"

namespace td {

class TOGraphicBlock : public TOBlock {
public:
    using TOBlock::TOBlock;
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
