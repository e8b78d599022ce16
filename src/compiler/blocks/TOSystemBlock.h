#pragma once
// The TOSystemBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/blocks/TOBlock.h"

namespace td {

class DSystemBlock;

// The root answers the questions of a block whose contents the terminal supplies. Such a
// block is sent as its header and an empty body.
class TOSystemBlock : public TOBlock {
public:
    using TOBlock::TOBlock;
    using TOBlock::SetDefaults;

    // The size of a block that carries signals, a password or keys; 0 for one that
    // carries nothing.
    int32_t GetCompiledSize(DBase& object) override;
    bool IsPreloadBlockNoSupported(DBlock&) override { return false; }
    bool IsPreloadBlockSupported(DBlock&) override { return false; }
    // 1048 for a number that is none of the model's system block numbers.
    int32_t CheckNo(DUnsigned& blockNo) override;
    // A block message with the header and an empty body.
    int32_t Write(TransferMessage& message, DBlock& block) override;
    // The header holds everything; it is read with the block list's headers.
    int32_t Read(TransferMessage&, DBlock&) override { return 1; }

    virtual void SetDefaults(DSystemBlock& block);

protected:
    // The size of a block that carries data in this version.
    virtual int32_t GetCarryingSize() { return 19; }
    static bool CarriesData(DBlock& block);
};

class TOSystemBlock_50_3 : public TOSystemBlock {
public:
    using TOSystemBlock::TOSystemBlock;
    bool IsPasswordSupported() override { return true; }

protected:
    int32_t GetCarryingSize() override { return 44; }
};

class TOSystemBlock_90 : public TOSystemBlock_50_3 {
public:
    using TOSystemBlock_50_3::TOSystemBlock_50_3;

protected:
    int32_t GetCarryingSize() override { return 51; }
};

// The size the block takes in the terminal, field by field.
class TOSystemBlock_Q700 : public TOSystemBlock_90 {
public:
    using TOSystemBlock_90::TOSystemBlock_90;
    int32_t GetCompiledSize(DBase& object) override;
};

// The oldest text terminals: no printer signals and no password.
class TOSystemBlock_10 : public WithoutPrinterSignals<TOSystemBlock> {
public:
    using WithoutPrinterSignals<TOSystemBlock>::WithoutPrinterSignals;
    bool IsPasswordSupported() override { return false; }
};

class TOSystemBlock_40 : public WithoutPrinterSignals<TOSystemBlock> {
public:
    using WithoutPrinterSignals<TOSystemBlock>::WithoutPrinterSignals;
    bool IsPasswordSupported() override { return false; }
};

} // namespace td
