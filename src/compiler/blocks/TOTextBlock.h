#pragma once
// The TOTextBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOBlock.h"

namespace td {

class TOTextBlock : public TOBlock {
public:
    using TOBlock::TOBlock;

    // The text block's own answers to the questions that the block root passes on.
    bool IsCursorThicknessSupported(DBlock&) override { return false; }
    bool IsCursorColorSupported(DBlock&) override { return false; }
    bool IsPreloadBlockNoSupported(DBlock&) override { return false; }
    bool IsPreloadBlockSupported(DBlock&) override { return false; }

    // The records of text blocks are not built yet: the converter writes and reads
    // nothing, reports that as a failure and counts nothing.
    int32_t GetCompiledSize(DBase&) override { return 0; }
    int32_t Write(TransferMessage&, DBlock&) override { return 0; }
    int32_t Read(TransferMessage&, DBlock&) override { return 0; }
    int32_t WriteHeader(TransferMessage&, DBlock&) override { return 0; }
    int32_t ReadHeader(TransferMessage&, DBlock&, bool&) override { return 0; }
    int32_t GetObjectCount(DBlock&) override { return 0; }
};

class TOTextBlock_50_3 : public TOTextBlock {
public:
    using TOTextBlock::TOTextBlock;
};

class TOTextBlock_90 : public TOTextBlock_50_3 {
public:
    using TOTextBlock_50_3::TOTextBlock_50_3;
};

class TOTextBlock_90_11 : public TOTextBlock_90 {
public:
    using TOTextBlock_90::TOTextBlock_90;
};

class TOTextBlock_Q700 : public TOTextBlock_90_11 {
public:
    using TOTextBlock_90_11::TOTextBlock_90_11;
};

class TOTextBlock_Q700_110 : public TOTextBlock_Q700 {
public:
    using TOTextBlock_Q700::TOTextBlock_Q700;
};

class TOTextBlock_Q700_120 : public TOTextBlock_Q700_110 {
public:
    using TOTextBlock_Q700_110::TOTextBlock_Q700_110;
};

class TOTextBlock_Q300 : public TOTextBlock_Q700_120 {
public:
    using TOTextBlock_Q700_120::TOTextBlock_Q700_120;
};

class TOTextBlock_Q700_200 : public TOTextBlock_Q700_120 {
public:
    using TOTextBlock_Q700_120::TOTextBlock_Q700_120;
};

class TOTextBlock_Q200 : public TOTextBlock_Q300 {
public:
    using TOTextBlock_Q300::TOTextBlock_Q300;
};

class TOTextBlock_Q610_600 : public TOTextBlock_Q700_200 {
public:
    using TOTextBlock_Q700_200::TOTextBlock_Q700_200;
};

class TOTextBlock_Q900 : public TOTextBlock_Q700_200 {
public:
    using TOTextBlock_Q700_200::TOTextBlock_Q700_200;
};

class TOTextBlock_Q100 : public TOTextBlock_Q200 {
public:
    using TOTextBlock_Q200::TOTextBlock_Q200;
};

class TOTextBlock_TAVIRO20 : public TOTextBlock_Q200 {
public:
    using TOTextBlock_Q200::TOTextBlock_Q200;
};

class TOTextBlock_TAVIRO41_420 : public TOTextBlock_Q610_600 {
public:
    using TOTextBlock_Q610_600::TOTextBlock_Q610_600;
};

class TOTextBlock_Q50 : public TOTextBlock_Q100 {
public:
    using TOTextBlock_Q100::TOTextBlock_Q100;
};

class TOTextBlock_TAVIRO10 : public TOTextBlock_Q100 {
public:
    using TOTextBlock_Q100::TOTextBlock_Q100;
};

} // namespace td
