#pragma once
// The TOBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class DBlock;
class DBoolean;
class DDataField;
class DFColor;
class DIOValue;
class DString;
class DUnsigned;

// The root answers the questions of the header fields every block has; the cursor and
// preload questions depend on the block's kind and go to the converter of that kind.
class TOBlock : public TObject {
public:
    using TObject::TObject;

    // The header fields are checked by the questions below; the generic ones accept.
    int32_t CheckField(DDataField& field) override;
    bool IsFieldSupported(DDataField& field) override;

    virtual bool IsRecipeDirectorySupported();
    virtual bool IsMailAttachSupported() { return false; }
    virtual bool IsMailToSupported() { return false; }
    virtual bool IsMailComplIOResetSupported() { return false; }
    virtual bool IsIOMailComplSupported() { return false; }
    virtual bool IsMailToSignalSupported() { return false; }
    // The kind's converter answers; a graphic block on a model with touch keys has no
    // input cursor.
    virtual bool IsCursorThicknessSupported(DBlock& block);
    virtual bool IsCursorColorSupported(DBlock& block);
    virtual bool IsPreloadBlockNoSupported(DBlock& block);
    virtual bool IsPreloadBlockSupported(DBlock& block);
    virtual bool IsBlockNameSupported() { return false; }
    virtual bool IsStatusWordSupported() { return true; }
    virtual bool IsPrComplIOResetSupported() { return true; }
    virtual bool IsIOPrComplSupported() { return true; }
    virtual bool IsIOPrinterSupported() { return true; }
    virtual bool IsIODisplaySupported() { return true; }
    virtual bool IsFgColorSupported() { return false; }
    virtual bool IsBgColorSupported() { return false; }
    virtual bool IsPasswordSupported() { return false; }
    // Whether the status word bit (the feature number of the block dialog) is offered for
    // a block of that number.
    virtual bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo);
    // The first failing code of the block's header check and its field (null when it
    // passes).
    virtual int32_t CheckAll(DBlock& block, DDataField** failing);
    virtual int32_t CheckRecipeDirectory(DUnsigned&) { return 0; }
    // 1001 (nothing to check) where the model has no mail fields.
    virtual int32_t CheckMailTo(DString& mailTo);
    virtual int32_t CheckIOMailCompl(DIOValue& io);
    virtual int32_t CheckMailToSignal(DIOValue& io);
    // 1003 at 0, 1004 from 4.
    virtual int32_t CheckCursorThickness(DUnsigned& thickness);
    virtual int32_t CheckCursorColor(DFColor& color);
    // A graphic block of the project between the first and the last user block number.
    virtual int32_t CheckPreloadBlockNo(DUnsigned& blockNo);
    virtual int32_t CheckFgColor(DFColor&) { return kValidationOk; }
    virtual int32_t CheckBgColor(DFColor&) { return kValidationOk; }
    // 1015 from 7 characters.
    virtual int32_t CheckPassword(DString& password);
    virtual int32_t CheckStatusWord(DUnsigned&) { return 0; }
    virtual int32_t CheckPrComplIOReset(DBoolean&) { return 0; }
    virtual int32_t CheckIOPrCompl(DIOValue& io);
    virtual int32_t CheckIOPrinter(DIOValue& io);
    virtual int32_t CheckIODisplay(DIOValue& io);
    virtual int32_t CheckBlockName(DString&) { return 0; }
    // A user block number, or a system block number of the model.
    virtual int32_t CheckNo(DUnsigned& blockNo);
    virtual int32_t GetMaxBlockSize() { return 65535; }
    virtual void SetDefaults(DBlock& block);
    virtual int32_t GetMaxBlockNameLength() { return 30; }
    // The digits the block header dialog takes for a block number or a thickness.
    virtual int32_t GetNumberEntryLength() { return 3; }

    // The status word mask of a feature index 1 to 9 for a block of that number, and in
    // bit the feature it carries.
    uint32_t GetStatusBitMask(int32_t index, int32_t blockNo, int32_t& bit);

protected:
    // Number 0, no name, no signals, no status bits, no password, no background block.
    void resetHeader(DBlock& block);
    // A set signal must be a bit.
    int32_t checkBitIO(DIOValue& io);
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
