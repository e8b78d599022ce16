#pragma once
// The TOBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOBlock : public TObject {
public:
    using TObject::TObject;

    // Whether the status word bit (the feature number of the block dialog) is offered for
    // a block of that number.
    virtual bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo);

    // The status word mask of a feature index 1 to 9 for a block of that number, and in
    // bit the feature it carries.
    uint32_t GetStatusBitMask(int32_t index, int32_t blockNo, int32_t& bit);

protected:
    bool hasTouchKeys();
};

class TOBlock_50_3 : public TOBlock {
public:
    using TOBlock::TOBlock;
};

class TOBlock_Q700 : public TOBlock {
public:
    using TOBlock::TOBlock;
};

class TOBlock_Q700_110 : public TOBlock_Q700 {
public:
    using TOBlock_Q700::TOBlock_Q700;
};

class TOBlock_Q700_120 : public TOBlock_Q700_110 {
public:
    using TOBlock_Q700_110::TOBlock_Q700_110;
};

class TOBlock_Q300 : public TOBlock_Q700_120 {
public:
    using TOBlock_Q700_120::TOBlock_Q700_120;
};

class TOBlock_Q700_500 : public TOBlock_Q700_120 {
public:
    using TOBlock_Q700_120::TOBlock_Q700_120;
};

class TOBlock_Q900 : public TOBlock_Q700_120 {
public:
    using TOBlock_Q700_120::TOBlock_Q700_120;
};

class TOBlock_Q200 : public TOBlock_Q300 {
public:
    using TOBlock_Q300::TOBlock_Q300;
};

class TOBlock_Q610_600 : public TOBlock_Q700_500 {
public:
    using TOBlock_Q700_500::TOBlock_Q700_500;
};

class TOBlock_Q900_500 : public TOBlock_Q900 {
public:
    using TOBlock_Q900::TOBlock_Q900;
};

class TOBlock_Q100 : public TOBlock_Q200 {
public:
    using TOBlock_Q200::TOBlock_Q200;
};

class TOBlock_TAVIRO41_420 : public TOBlock_Q610_600 {
public:
    using TOBlock_Q610_600::TOBlock_Q610_600;
};

} // namespace td
