#pragma once
// The TOTextBlock converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. A text block is a screen of character cells; its header record changed
// with the generations and its body embeds the text objects among the block's characters.

#include "compiler/blocks/TOBlock.h"

#include <memory>

namespace td {

class DFScreenSize;
class DTextBlock;
class DTxObject;

class TOTextBlock : public TOBlock {
public:
    using TOBlock::TOBlock;
    using TOBlock::CheckAll;
    using TOBlock::SetDefaults;

    // The text block's own answers to the questions that the block root passes on.
    bool IsCursorThicknessSupported(DBlock&) override { return false; }
    bool IsCursorColorSupported(DBlock&) override { return false; }
    bool IsPreloadBlockNoSupported(DBlock&) override { return false; }
    bool IsPreloadBlockSupported(DBlock&) override { return false; }

    // The bytes the older terminals reserve for a text block.
    int32_t GetCompiledSize(DBase&) override { return 19; }
    // The header, the block's characters with the text objects' records among them, the
    // body end.
    int32_t Write(TransferMessage& message, DBlock& block) override;
    // Reads the body of a text block from the current row and column of the upload.
    int32_t Read(TransferMessage& message, DBlock& block) override;
    // The header of the generation: number, signals, width ("EOL" for free rows), the
    // completion reset as "Y" or "N", the status word. System blocks send theirs here too.
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    // Reads the header into the block; graphic tells whether the terminal sent a graphic
    // (or system) block. A number beyond its field or a block number the model does not
    // have answers 0 and leaves the block as it was.
    int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic) override;
    int32_t GetObjectCount(DBlock& block) override;

    // A user block number; the system block numbers are not text blocks.
    int32_t CheckNo(DUnsigned& blockNo) override;

    // Whether the block's screen size is offered: on character displays only.
    virtual bool IsScreenSizeSupported();
    virtual bool IsBlockWidthSupported() { return true; }
    // The header check, then the width where it is offered; the failing field in failing.
    virtual int32_t CheckAll(DTextBlock& block, DDataField** failing);
    virtual int32_t CheckBlockWidth(DUnsigned& width);
    // 1001 on a graphic display; the display's character grid, its text-block screen and
    // the terminal's own size ("Report") pass, any other size gives 1002.
    virtual int32_t CheckScreenSize(DFScreenSize& screenSize);
    // The longest row of a block whose rows end with a carriage return; 0 means no limit.
    virtual int32_t GetMaxColumns(DTextBlock& block);
    // The rows a block may have; 0 means no limit.
    virtual int32_t GetMaxRows(DTextBlock&) { return 0; }
    // The last row the text editor lets a block reach, and the cells that row may hold
    // before the end-of-block mark stops typing.
    virtual int32_t GetLastRow() { return 2047; }
    virtual int32_t GetLastRowWidth() { return 1; }
    // The defaults of a new text block: the block's, free rows, the display's own size.
    virtual void SetDefaults(DTextBlock& block);
    virtual int32_t GetThirdConstant() { return 1; }
    // The screen-size code of a header: 1 for a graphic or system block, 0 for a text block.
    virtual int32_t EncodeScreenSize(DFScreenSize& screenSize, bool graphic);
    // The screen size and the graphic flag of a received screen-size code.
    virtual void DecodeScreenSize(int32_t code, DFScreenSize& screenSize, bool& graphic);
    // The records the body sends, as the header announces them; 0 where no header does.
    virtual int32_t GetRecordCount(DTextBlock&) { return 0; }

protected:
    // The header of the oldest generation.
    int32_t writeHeaderH1(TransferMessage& message, DBlock& block);
    // H1, then the password where it is offered and every key of the keyboard.
    int32_t writeHeaderH2(TransferMessage& message, DBlock& block);
    // Reads the H1 fields into the copy; a width beyond its field breaks the header.
    void readHeaderH1(HeaderFieldReader& fields, DBlock& copy, int32_t& width);
    // Reads a header with read into a copy of the block (see readHeaderIntoCopy); graphic
    // is what read left of sentGraphic.
    int32_t readHeaderOfKind(TransferMessage& message, DBlock& block, bool& graphic, bool sentGraphic,
                             const std::function<int32_t(DBlock&, HeaderFieldReader&, bool&)>& read);
    // H1 or H2 and, with withGraphicFlag, the graphic flag of H3.
    int32_t readOldHeader(TransferMessage& message, DBlock& block, bool& graphic, bool withKeys,
                          bool withGraphicFlag);
    // The header of the Q700 generation: the named header with the keys up to lastKey,
    // then the screen-size code where the model sends it and the record count.
    int32_t writeHeaderH4(TransferMessage& message, DBlock& block, int32_t lastKey);
    // The fields of writeHeaderH4 after defaults; graphic starts as given.
    void readHeaderH4(HeaderFieldReader& fields, DBlock& copy, int32_t lastKey, bool& graphic);
    // The screen-size code of any block: the text block's screen size, or graphic.
    int32_t encodeScreenSizeOf(DBlock& block);
    // The text block converter's defaults for a block of any kind.
    void setDefaultsOf(DBlock& block);
    // The block's header defaults and free rows; the screen size stays.
    void setHeaderAndWidthDefaults(DTextBlock& block);
    // Writes an object's record (object code, fields, record end) whole into a message,
    // with withLeadingEnd a record end first; adds the object's size to the progress.
    bool writeObjectRecord(TransferMessage& message, DBase& object, bool withLeadingEnd);
    // Whether a static character is sent: never a blank, a line break only where the
    // terminal does not end its rows itself.
    bool sendsChar(char c);
    // Reads object records up to the body end (the reader of every later encoding).
    int32_t readRecords(TransferMessage& message, DTextBlock& block);
    // Places a received object in the block: a static blank is dropped and, like an
    // object the block refuses, left out.
    void takeObject(TransferMessage& message, DTextBlock& block, std::unique_ptr<DBase> object);
    // Creates the object of a received code; a known code that cannot be made sets status
    // 41, an unknown one is left out. Null in both cases.
    std::unique_ptr<DBase> createObject(TransferMessage& message, DTextBlock& block, const char* code);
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
    // H1, the password and every key of the keyboard.
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic) override;
};

// Rows of free length are limited; the records come with the object codes of the family.
class TOTextBlock_90 : public TOTextBlock_50_3 {
public:
    using TOTextBlock_50_3::TOTextBlock_50_3;
    int32_t GetCompiledSize(DBase&) override { return 51; }
    int32_t GetMaxColumns(DTextBlock& block) override;
    int32_t GetMaxRows(DTextBlock&) override { return 65535; }
    // The header of the older generation, then the graphic flag (0) and a 1.
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic) override;
    // Every text object's record first, then one static-character record per character
    // that is sent.
    int32_t Write(TransferMessage& message, DBlock& block) override;
    // Reads object records up to the body end.
    int32_t Read(TransferMessage& message, DBlock& block) override;

protected:
    // Writes static text as static-character records: a character as itself, a string as
    // one record per character at its cell; blanks and omitted line ends are left out.
    // Other objects write nothing.
    bool writeStaticAsChars(TransferMessage& message, DTxObject& object, DTextBlock& block);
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
    // The memory overhead, what differs from a new block, the objects and the keys; a
    // constant where the model does not count object sizes.
    int32_t GetCompiledSize(DBase& object) override;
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
    // The header check, the width where it is offered, then the colours and the security
    // level.
    int32_t CheckAll(DTextBlock& block, DDataField** failing) override;
    void SetDefaults(DTextBlock& block) override;
    int32_t GetThirdConstant() override { return 0; }
    // A static string counts its characters that are sent, a blank character nothing.
    int32_t GetRecordCount(DTextBlock& block) override;
    // The named header with the first eight keys, the screen-size code, the record count.
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic) override;
    // One pass in the block's order with the records of the older generation.
    int32_t Write(TransferMessage& message, DBlock& block) override;
};

class TOTextBlock_Q700_110 : public TOTextBlock_Q700 {
public:
    using TOTextBlock_Q700::TOTextBlock_Q700;
    void SetDefaults(DTextBlock& block) override;
    int32_t GetThirdConstant() override { return 1; }
    // A static string counts its pieces, a blank character nothing.
    int32_t GetRecordCount(DTextBlock& block) override;
    // One pass in the block's order; static text goes as static-string records.
    int32_t Write(TransferMessage& message, DBlock& block) override;
};

class TOTextBlock_Q700_120 : public TOTextBlock_Q700_110 {
public:
    using TOTextBlock_Q700_110::TOTextBlock_Q700_110;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
};

// Screen sizes of their own and the key field in the header.
class TOTextBlock_Q300 : public TOTextBlock_Q700_120 {
public:
    using TOTextBlock_Q700_120::TOTextBlock_Q700_120;
    void SetDefaults(DTextBlock& block) override;
    // 0 for a graphic or system block, 2 for the display's text-block screen, else 1.
    int32_t EncodeScreenSize(DFScreenSize& screenSize, bool graphic) override;
    void DecodeScreenSize(int32_t code, DFScreenSize& screenSize, bool& graphic) override;
    // The named header with every key, the screen-size code, the record count, the key
    // field and the extension.
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic) override;
};

// The cursor and background block of the newest headers.
class TOTextBlock_Q700_200 : public TOTextBlock_Q700_120 {
public:
    using TOTextBlock_Q700_120::TOTextBlock_Q700_120;
    int32_t GetCompiledSize(DBase& object) override;
    int32_t CheckPreloadBlockNo(DUnsigned&) override { return kValidationOk; }
    // The Q700 header, the cursor, the background block, the keys from the ninth number
    // on and the extension.
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic) override;
};

// A display of few text columns and a small block memory.
class TOTextBlock_Q200 : public TOTextBlock_Q300 {
public:
    using TOTextBlock_Q300::TOTextBlock_Q300;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
    int32_t GetMaxBlockSize() override { return 10000; }
    void SetDefaults(DTextBlock& block) override;
};

class TOTextBlock_Q610_600 : public TOTextBlock_Q700_200 {
public:
    using TOTextBlock_Q700_200::TOTextBlock_Q700_200;
    void SetDefaults(DTextBlock& block) override;
};

// The header of the model's block converter.
class TOTextBlock_Q900 : public TOTextBlock_Q700_200 {
public:
    using TOTextBlock_Q700_200::TOTextBlock_Q700_200;
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic) override;
};

class TOTextBlock_Q100 : public TOTextBlock_Q200 {
public:
    using TOTextBlock_Q200::TOTextBlock_Q200;
    bool IsStatusWordBitSupported(int32_t bit, int32_t blockNo) override;
    void SetDefaults(DTextBlock& block) override;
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
    void SetDefaults(DTextBlock& block) override;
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
    // The header carries no name.
    bool IsBlockNameSupported() override { return false; }
    bool IsBlockWidthSupported() override { return true; }
    // The header carries no width: a block read back from the terminal has rows of free
    // length, which the row and column limits below bound, so width 0 is accepted.
    int32_t GetMaxColumns(DTextBlock&) override { return 16; }
    int32_t GetMaxRows(DTextBlock&) override { return 1; }
    int32_t GetLastRow() override { return 1; }
    int32_t GetLastRowWidth() override { return 0; }
    void SetDefaults(DTextBlock& block) override;
    // The number, the keys, the screen-size code and the record count.
    int32_t WriteHeader(TransferMessage& message, DBlock& block) override;
    int32_t ReadHeader(TransferMessage& message, DBlock& block, bool& graphic) override;
};

class TOTextBlock_TAVIRO10 : public WithStatusBits3And8<TOTextBlock_Q100> {
public:
    using WithStatusBits3And8<TOTextBlock_Q100>::WithStatusBits3And8;
};

} // namespace td
