#pragma once
// The TOTextBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. A text block is a screen of character cells; its header record changed
// with the generations and its body embeds the text objects among the block's characters.

#include "compiler/blocks/TOBlock.h"

namespace td {

class TOTextBlock : public TOBlock {
public:
    using TOBlock::TOBlock;
    using TOBlock::CheckAll;

    // The text block's own answers to the questions that the block root passes on.
    bool IsCursorThicknessSupported(DBlock&) override { return false; }
    bool IsCursorColorSupported(DBlock&) override { return false; }
    bool IsPreloadBlockNoSupported(DBlock&) override { return false; }
    bool IsPreloadBlockSupported(DBlock&) override { return false; }

    // The bytes the older terminals reserve for a text block.
    int32_t GetCompiledSize(DBase&) override { return 19; }
    // The records of text blocks are not built yet: the converter writes and reads
    // nothing and reports that as a failure.
    int32_t Write(TransferMessage&, DBlock&) override { return 0; }
    int32_t Read(TransferMessage&, DBlock&) override { return 0; }
    int32_t WriteHeader(TransferMessage&, DBlock&) override { return 0; }
    int32_t ReadHeader(TransferMessage&, DBlock&, bool&) override { return 0; }
    int32_t GetObjectCount(DBlock&) override { return 0; }

    // A user block number; the system block numbers are not text blocks.
    int32_t CheckNo(DUnsigned& blockNo) override;

    // Whether the block's screen size is offered: on character displays only.
    virtual bool IsScreenSizeSupported();
    virtual bool IsBlockWidthSupported() { return true; }
    virtual int32_t CheckBlockWidth(DUnsigned& width);
    // Rows and columns of the screen size: 1001 on a graphic display; the display's
    // character grid, its text-block screen and the terminal default (1) pass, any other
    // size gives 1002.
    virtual int32_t CheckScreenSize(int32_t rows, int32_t columns);
    // The longest row of a block of that width whose rows end with a carriage return;
    // 0 means no limit.
    virtual int32_t GetMaxColumns(int32_t blockWidth);
    // The rows a block may have; 0 means no limit.
    virtual int32_t GetMaxRows() { return 0; }
    // Constants of the generation that other parts of the program ask for.
    virtual int32_t GetFirstConstant() { return 2047; }
    virtual int32_t GetSecondConstant() { return 1; }
    virtual int32_t GetThirdConstant() { return 1; }
};

// The oldest text terminals: no printer signals and rows of a fixed width.
class TOTextBlock_10 : public WithoutPrinterSignals<TOTextBlock> {
public:
    using WithoutPrinterSignals<TOTextBlock>::WithoutPrinterSignals;
    bool IsStatusWordBitSupported(int32_t bit, int32_t) override { return isStatusBitOf10(bit); }
    int32_t CheckBlockWidth(DUnsigned& width) override;
};

class TOTextBlock_12 : public TOTextBlock_10 {
public:
    using TOTextBlock_10::TOTextBlock_10;
    bool IsStatusWordBitSupported(int32_t bit, int32_t) override { return isStatusBitOf12(bit); }
};

class TOTextBlock_40 : public WithoutPrinterSignals<TOTextBlock> {
public:
    using WithoutPrinterSignals<TOTextBlock>::WithoutPrinterSignals;
    bool IsStatusWordBitSupported(int32_t bit, int32_t) override { return isStatusBitOf40(bit); }
    int32_t CheckBlockWidth(DUnsigned& width) override;
};

class TOTextBlock_50_3 : public TOTextBlock {
public:
    using TOTextBlock::TOTextBlock;
    int32_t GetCompiledSize(DBase&) override { return 44; }
    bool IsPasswordSupported() override { return true; }
};

// Rows of free length are limited; the records come with the object codes of the family.
class TOTextBlock_90 : public TOTextBlock_50_3 {
public:
    using TOTextBlock_50_3::TOTextBlock_50_3;
    int32_t GetCompiledSize(DBase&) override { return 51; }
    int32_t GetMaxColumns(int32_t blockWidth) override { return blockWidth == 0 ? 150 : 0; }
    int32_t GetMaxRows() override { return 65535; }
};

class TOTextBlock_90_11 : public TOTextBlock_90 {
public:
    using TOTextBlock_90::TOTextBlock_90;
};

// Named blocks with the display's colours and a security level; the size the block takes
// in the terminal is computed.
class TOTextBlock_Q700 : public TOTextBlock_90_11 {
public:
    using TOTextBlock_90_11::TOTextBlock_90_11;
    bool IsBlockNameSupported() override { return true; }
    bool IsFgColorSupported() override;
    bool IsBgColorSupported() override;
    bool IsPasswordSupported() override { return false; }
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
    int32_t CheckFgColor(DFColor& color) override;
    int32_t CheckBgColor(DFColor& color) override;
    int32_t CheckPassword(DString&) override { return kValidationOk; }
    int32_t GetMaxBlockSize() override { return 32000; }
    bool IsBlockWidthSupported() override { return false; }
    int32_t GetThirdConstant() override { return 0; }
};

class TOTextBlock_Q700_110 : public TOTextBlock_Q700 {
public:
    using TOTextBlock_Q700::TOTextBlock_Q700;
    int32_t GetThirdConstant() override { return 1; }
};

class TOTextBlock_Q700_120 : public TOTextBlock_Q700_110 {
public:
    using TOTextBlock_Q700_110::TOTextBlock_Q700_110;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
};

class TOTextBlock_Q300 : public TOTextBlock_Q700_120 {
public:
    using TOTextBlock_Q700_120::TOTextBlock_Q700_120;
};

// The cursor and background block of the newest headers.
class TOTextBlock_Q700_200 : public TOTextBlock_Q700_120 {
public:
    using TOTextBlock_Q700_120::TOTextBlock_Q700_120;
    int32_t CheckPreloadBlockNo(DUnsigned&) override { return kValidationOk; }
};

// A display of few text columns and a small block memory.
class TOTextBlock_Q200 : public TOTextBlock_Q300 {
public:
    using TOTextBlock_Q300::TOTextBlock_Q300;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
    int32_t GetMaxBlockSize() override { return 10000; }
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
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
};

// The text models of the second brand add the bits 3 and 8 whatever keys they have.
template <class Base>
class WithStatusBits3And8 : public Base {
public:
    using Base::Base;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override
    {
        return bit == 3 || bit == 8 || Base::IsStatusWordBitSupported(bit, blockNo);
    }
};

class TOTextBlock_TAVIRO20 : public WithStatusBits3And8<TOTextBlock_Q200> {
public:
    using WithStatusBits3And8<TOTextBlock_Q200>::WithStatusBits3And8;
};

class TOTextBlock_TAVIRO41_420 : public TOTextBlock_Q610_600 {
public:
    using TOTextBlock_Q610_600::TOTextBlock_Q610_600;
};

// One row of at most 16 characters and no header fields but the number and the keys.
class TOTextBlock_Q50 : public TOTextBlock_Q100 {
public:
    using TOTextBlock_Q100::TOTextBlock_Q100;
    bool IsStatusWordSupported() override { return false; }
    bool IsPrComplIOResetSupported() override { return false; }
    bool IsIOPrComplSupported() override { return false; }
    bool IsIOPrinterSupported() override { return false; }
    bool IsIODisplaySupported() override { return false; }
    bool IsStatusWordBitSupported(int32_t, int32_t) override { return false; }
    bool IsBlockWidthSupported() override { return true; }
    int32_t CheckBlockWidth(DUnsigned& width) override;
    int32_t GetMaxColumns(int32_t) override { return 16; }
    int32_t GetMaxRows() override { return 1; }
    int32_t GetFirstConstant() override { return 1; }
    int32_t GetSecondConstant() override { return 0; }
};

class TOTextBlock_TAVIRO10 : public WithStatusBits3And8<TOTextBlock_Q100> {
public:
    using WithStatusBits3And8<TOTextBlock_Q100>::WithStatusBits3And8;
};

} // namespace td
