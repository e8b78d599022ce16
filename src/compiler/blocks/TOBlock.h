#pragma once
// The TOBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"
#include "core/ProjectAccessors.h"

#include <functional>
#include <memory>

namespace td {

class DBlock;
class DBoolean;
class DKey;
class DDataField;
class DFColor;
class DIOValue;
class DString;
class DUnsigned;

// Reads the fields of a received header: a field that did not come keeps its value, and a
// number beyond its field breaks the header.
class HeaderFieldReader {
public:
    explicit HeaderFieldReader(TransferMessage& message) : m_message(message) {}
    // Stores a number that was sent; false when none was or it was beyond the field.
    bool Number(DUnsigned& field);
    // Stores a text that was sent.
    void Text(DString& field);
    // Stores a signal that was sent, translated from the terminal's notation.
    void IOText(DIOValue& field);
    void Break() { m_broken = true; }
    bool IsBroken() const { return m_broken; }
    TransferMessage& Message() { return m_message; }

private:
    TransferMessage& m_message;
    bool m_broken = false;
};

// The functions attached to a graphic object (its dynamics and events), which travel as
// records of their own after the object's.
inline constexpr int32_t kFirstFunctionType = 136;
inline constexpr int32_t kLastFunctionType = 141;
bool IsAttachedFunctionType(int32_t type);

// The place among the objects of the block of the object received next for it: the objects
// kept and those left out so far, and 1. The functions attached to objects are no objects
// of the block: they are not counted.
int32_t NextPlaceInBlock(const TransferMessage& message, const DBlock& block);
// Leaves a received object of a block out: its kind (a type's name, or the unknown object
// code) and its place among the objects the terminal sent for the block.
void LeaveOutOfBlock(TransferMessage& message, const DBlock& block, const std::string& kind);

// The root answers the questions of the header fields every block has; the cursor and
// preload questions depend on the block's kind and go to the converter of that kind.
class TOBlock : public TObject {
public:
    using TObject::TObject;

    // Put writes the block, Get reads its body.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // The header fields are checked by the questions below; the generic ones accept.
    int32_t CheckField(DDataField& field) override;
    bool IsFieldSupported(DDataField& field) override;
    // The size the converter of the block's kind gives; 0 for any other object.
    int32_t GetCompiledSize(DBase& object) override;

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
    // The block record and its body; the kinds' converters write and read them.
    virtual int32_t Write(TransferMessage& message, DBlock& block);
    virtual int32_t Read(TransferMessage& message, DBlock& block);
    // The header record of the block's kind, through the converter of that kind.
    virtual int32_t WriteHeader(TransferMessage& message, DBlock& block);
    // Reads a received header into the block; graphic tells whether the terminal sent a
    // graphic (or system) block.
    virtual int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic);
    // The mail signals and addresses, then the recipe directory, each where it is supported.
    virtual int32_t WriteExtension(TransferMessage& message, DBlock& block);
    virtual int32_t ReadExtension(TransferMessage& message, DBlock& block);
    virtual int32_t GetMaxBlockNameLength() { return 30; }
    // The digits the block header dialog takes for a block number or a thickness.
    virtual int32_t GetNumberEntryLength() { return 3; }
    // The block's own keys of the model's keyboard; nothing in the header of older models.
    virtual int32_t WriteBlockKeys(TransferMessage&, DBlock&) { return 1; }
    virtual int32_t ReadBlockKeys(TransferMessage&, DBlock&) { return 1; }
    // The records the block's body sends, as the header announces them.
    virtual int32_t GetObjectCount(DBlock& block);

    // The status word mask of a feature index 1 to 9 for a block of that number, and in
    // bit the feature it carries.
    uint32_t GetStatusBitMask(int32_t index, int32_t blockNo, int32_t& bit);
    // Starts a block message: the header of this converter and the opening of the body.
    bool BeginBlockMessage(TransferMessage& message, DBlock& block);
    // Closes the body and sends the message. A body end that does not fit goes into a
    // fresh message; graphic displays without extended transfer take no body end.
    bool EndBlockMessage(TransferMessage& message);

protected:
    // The keyboard's first and last key number; false without a keyboard.
    bool keyboardRange(int32_t& first, int32_t& last);
    // The header of the named blocks up to the keys: number, name, the colours on colour
    // displays, the signals, the status word, the security level and the keys from the
    // keyboard's first number to lastKey.
    int32_t writeNamedHeader(TransferMessage& message, DBlock& block, int32_t lastKey);
    // Reads a received header with read into a copy of the block's header and keys, which
    // replace the block's only when the header was read. A number beyond its field or a
    // block number the model does not have answers 0 and leaves the block as it was.
    int32_t readHeaderIntoCopy(TransferMessage& message, DBlock& block,
                               const std::function<int32_t(DBlock& copy, HeaderFieldReader& fields)>& read);
    // The block's keys of the keyboard from the number first to last, a key the block does
    // not define as an empty key of its number. 1 without keyboard or key converter.
    int32_t writeKeys(TransferMessage& message, DBlock& block, int32_t first, int32_t last);
    // Reads the records of writeKeys; a key that is used goes into the block's keys.
    int32_t readKeys(TransferMessage& message, DBlock& block, int32_t first, int32_t last);
    // Writes one record with write; a record that does not fit goes whole into a fresh
    // message. A record that does not even fit an empty message fails with status 38 and
    // names item.
    bool writeWholeRecord(TransferMessage& message, const std::function<bool()>& write, DBase& item);
    // The bytes a block of the Q700 generation takes in the terminal: the memory overhead,
    // each supported header field that differs from the new block, the key field, the
    // objects and the keys, and the object overhead. The recipe directory and the
    // background block are the kinds' own terms.
    int32_t computeHeaderSize(DBlock& block, const DBlock& fresh);
    // Whether a key of the keyboard differs from an empty key of its number.
    bool hasKeyboardKeys(DBlock& block);
    // Number 0, no name, no signals, no status bits, no password, no background block.
    void resetHeader(DBlock& block);
    // A set signal must be a bit.
    int32_t checkBitIO(DIOValue& io);
    bool hasTouchKeys();
    // The status word bits of the oldest text terminals, which the text block converters
    // of those models offer as well.
    static bool isStatusBitOf10(int32_t bit);
    static bool isStatusBitOf12(int32_t bit);
    static bool isStatusBitOf40(int32_t bit);
    // A new block of kind Block with the current model's defaults, which computeHeaderSize
    // compares against. While this converter's model is the current one the defaults are
    // its own and do not change while the model lives: one block is made then and kept.
    // While another model is current, one is made for the question and held by other.
    template <class Block>
    const Block& newBlockForSizes(std::unique_ptr<Block>& other)
    {
        if (GetCurrentTerminal() != GetTerminal()) {
            other = std::make_unique<Block>();
            return *other;
        }
        if (!m_newBlock)
            m_newBlock = std::make_shared<const Block>();
        return static_cast<const Block&>(*m_newBlock);
    }

private:
    // Shared only for its deleter, which is made where the block's type is complete.
    std::shared_ptr<const DBlock> m_newBlock;
};

class TOBlock_50_3 : public TOBlock {
public:
    using TOBlock::TOBlock;
    bool IsPasswordSupported() override { return true; }
};

// The oldest text terminals have no printer signals.
template <class Base>
class WithoutPrinterSignals : public Base {
public:
    using Base::Base;
    bool IsPrComplIOResetSupported() override { return false; }
    bool IsIOPrComplSupported() override { return false; }
    bool IsIOPrinterSupported() override { return false; }
};

class TOBlock_10 : public WithoutPrinterSignals<TOBlock> {
public:
    using WithoutPrinterSignals<TOBlock>::WithoutPrinterSignals;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
};

class TOBlock_12 : public TOBlock_10 {
public:
    using TOBlock_10::TOBlock_10;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
};

class TOBlock_40 : public WithoutPrinterSignals<TOBlock> {
public:
    using WithoutPrinterSignals<TOBlock>::WithoutPrinterSignals;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
};

// Named blocks with the display's colours; passwords of any length.
class TOBlock_Q700 : public TOBlock {
public:
    using TOBlock::TOBlock;
    bool IsBlockNameSupported() override { return true; }
    bool IsFgColorSupported() override;
    bool IsBgColorSupported() override;
    int32_t CheckFgColor(DFColor& color) override;
    int32_t CheckBgColor(DFColor& color) override;
    int32_t CheckPassword(DString&) override { return kValidationOk; }
};

class TOBlock_Q700_110 : public TOBlock_Q700 {
public:
    using TOBlock_Q700::TOBlock_Q700;
    void SetDefaults(DBlock& block) override;
};

class TOBlock_Q700_120 : public TOBlock_Q700_110 {
public:
    using TOBlock_Q700_110::TOBlock_Q700_110;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
};

class TOBlock_Q300 : public TOBlock_Q700_120 {
public:
    using TOBlock_Q700_120::TOBlock_Q700_120;
    void SetDefaults(DBlock& block) override;
};

// The mail fields of the models that send e-mail.
template <class Base>
class WithMailFields : public Base {
public:
    using Base::Base;
    bool IsMailAttachSupported() override { return true; }
    bool IsMailToSupported() override { return true; }
    bool IsMailComplIOResetSupported() override { return true; }
    bool IsIOMailComplSupported() override { return true; }
    bool IsMailToSignalSupported() override { return true; }
};

class TOBlock_Q700_500 : public WithMailFields<TOBlock_Q700_120> {
public:
    using WithMailFields<TOBlock_Q700_120>::WithMailFields;
};

class TOBlock_Q300_500 : public WithMailFields<TOBlock_Q300> {
public:
    using WithMailFields<TOBlock_Q300>::WithMailFields;
};

// The header record of the newest generation, with the block's keys.
class TOBlock_Q900 : public TOBlock_Q700_120 {
public:
    using TOBlock_Q700_120::TOBlock_Q700_120;
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    // Reads into a copy of the block's header and keys, which replace the block's only
    // when the header was read: a number beyond its field answers 0 and leaves the block
    // as it was.
    int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic) override;
    int32_t WriteBlockKeys(TransferMessage& message, DBlock& block) override;
    int32_t ReadBlockKeys(TransferMessage& message, DBlock& block) override;
};

// A display of few text columns: names no longer than a row, no feature 8.
class TOBlock_Q200 : public TOBlock_Q300 {
public:
    using TOBlock_Q300::TOBlock_Q300;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
    int32_t GetMaxBlockNameLength() override;
};

class TOBlock_Q610_600 : public TOBlock_Q700_500 {
public:
    using TOBlock_Q700_500::TOBlock_Q700_500;
    void SetDefaults(DBlock& block) override;
};

class TOBlock_Q900_500 : public WithMailFields<TOBlock_Q900> {
public:
    using WithMailFields<TOBlock_Q900>::WithMailFields;
};

class TOBlock_Q100 : public TOBlock_Q200 {
public:
    using TOBlock_Q200::TOBlock_Q200;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
};

class TOBlock_TAVIRO41_420 : public TOBlock_Q610_600 {
public:
    using TOBlock_Q610_600::TOBlock_Q610_600;
    void SetDefaults(DBlock& block) override;
};

} // namespace td
