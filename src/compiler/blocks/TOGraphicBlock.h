#pragma once
// The TOGraphicBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOBlock.h"

namespace td {

class DGraphicBlock;

// The root answers the graphic block's own questions and sends the block as its header
// and one record per graphic object; the objects have their own converters.
class TOGraphicBlock : public TOBlock {
public:
    using TOBlock::TOBlock;
    using TOBlock::CheckAll;
    using TOBlock::SetDefaults;

    int32_t GetCompiledSize(DBase&) override { return 51; }
    bool IsCursorThicknessSupported(DBlock&) override { return false; }
    bool IsCursorColorSupported(DBlock&) override { return false; }
    bool IsPreloadBlockNoSupported(DBlock&) override { return false; }
    bool IsPreloadBlockSupported(DBlock&) override { return false; }
    bool IsPasswordSupported() override { return true; }
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
    // A user block number, or a number of the model's graphic system blocks.
    int32_t CheckNo(DUnsigned& blockNo) override;
    // The header with every key of the keyboard.
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    // The header, the records of the objects with the fill objects last, the body end.
    int32_t Write(TransferMessage& message, DBlock& block) override;
    // Reads object records up to the body end. An unknown code is counted as skipped; a
    // known code whose object cannot be made fails with status 41.
    int32_t Read(TransferMessage& message, DBlock& block) override;
    int32_t GetObjectCount(DBlock& block) override { return CountObjects(block); }

    virtual int32_t CheckAll(DGraphicBlock& block, DDataField** failing);
    virtual void SetDefaults(DGraphicBlock& block);
    // 0 in this generation, 1 from the Q700 generation on.
    virtual int32_t GetGenerationMark() { return 0; }
    // The objects the block sends and the functions attached to them.
    virtual int32_t CountObjects(DBlock& block);

protected:
    // Whether received objects of a type the model does not support are skipped.
    virtual bool SkipsUnsupportedTypes() { return false; }
    // The header of the Q700 generation up to the object count, with the keys from the
    // first number of the keyboard to lastKey.
    int32_t writeHeaderQ700(TransferMessage& message, DBlock& block, int32_t lastKey);
};

class TOGraphicBlock_90_11 : public TOGraphicBlock {
public:
    using TOGraphicBlock::TOGraphicBlock;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
};

// Named blocks with colours, the first eight keys in the header and the size the block
// takes in the terminal.
class TOGraphicBlock_Q700 : public TOGraphicBlock_90_11 {
public:
    using TOGraphicBlock_90_11::TOGraphicBlock_90_11;
    using TOGraphicBlock_90_11::SetDefaults;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsBgColorSupported() override;
    bool IsPasswordSupported() override { return false; }
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
    int32_t CheckBgColor(DFColor& color) override;
    int32_t CheckPassword(DString&) override { return kValidationOk; }
    int32_t GetMaxBlockSize() override { return -1; }
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    void SetDefaults(DGraphicBlock& block) override;
    int32_t GetGenerationMark() override { return 1; }

protected:
    bool SkipsUnsupportedTypes() override { return true; }
};

class TOGraphicBlock_Q700_110 : public TOGraphicBlock_Q700 {
public:
    using TOGraphicBlock_Q700::TOGraphicBlock_Q700;
    using TOGraphicBlock_Q700::SetDefaults;
    void SetDefaults(DGraphicBlock& block) override;
};

class TOGraphicBlock_Q700_120 : public TOGraphicBlock_Q700_110 {
public:
    using TOGraphicBlock_Q700_110::TOGraphicBlock_Q700_110;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
};

// Every key of the keyboard and the key field in the header.
class TOGraphicBlock_Q300 : public TOGraphicBlock_Q700_120 {
public:
    using TOGraphicBlock_Q700_120::TOGraphicBlock_Q700_120;
    using TOGraphicBlock_Q700_120::SetDefaults;
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    void SetDefaults(DGraphicBlock& block) override;
};

// Background blocks and the input cursor.
class TOGraphicBlock_Q700_200 : public TOGraphicBlock_Q700_120 {
public:
    using TOGraphicBlock_Q700_120::TOGraphicBlock_Q700_120;
    int32_t GetCompiledSize(DBase& object) override;
    bool IsCursorThicknessSupported(DBlock&) override { return !hasTouchKeys(); }
    bool IsCursorColorSupported(DBlock&) override { return !hasTouchKeys(); }
    bool IsPreloadBlockNoSupported(DBlock&) override { return true; }
    bool IsPreloadBlockSupported(DBlock&) override { return true; }
    // A user block number that is no system block number.
    int32_t CheckPreloadBlockNo(DUnsigned& blockNo) override;
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
};

// The header of the model's block converter.
class TOGraphicBlock_Q900 : public TOGraphicBlock_Q700_200 {
public:
    using TOGraphicBlock_Q700_200::TOGraphicBlock_Q700_200;
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic) override;
};

} // namespace td
