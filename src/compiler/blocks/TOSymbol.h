#pragma once
// The TOSymbol converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. A version checks a symbol against its terminal model, gives its
// defaults, limits and compiled size, and writes it into "SY" messages and reads it
// back in one of three encodings: one bit per pixel or four bit planes as hexadecimal
// digits, or pixels packed into LZO1X-1 compressed chunks as escaped binary bytes.
//
// A symbol's record spans several messages. The writer keeps its position between its
// calls, one symbol per message object at a time; a message with sequence number 0
// starts a new symbol. The reader does the same with what it has received so far.

#include "compiler/TObject.h"
#include "core/LzoWorkBuffers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class DDataField;
class DEnumerated;
class DString;
class DSymbol;
class DUnsigned;

// The fields and pixels of a symbol as its record carries them: one colour index per
// pixel, rows from the top.
struct SymbolRecord {
    std::string name;
    std::string longName;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t maskColor = 0xFFFF;  // 0xFFFF: no transparent colour
    uint32_t colorCount = 2;      // 2, 16 or 256
    std::vector<uint8_t> pixels;

    uint8_t Pixel(uint32_t x, uint32_t y) const { return pixels[size_t(y) * width + x]; }
    uint8_t& Pixel(uint32_t x, uint32_t y) { return pixels[size_t(y) * width + x]; }
    bool operator==(const SymbolRecord&) const = default;
};

// Where the writer of one symbol stands between its calls.
struct SymbolWriterPosition {
    SymbolRecord record;
    bool headerWritten = false;
    uint32_t next = 0;  // pixel, byte or row, by encoding
    // Compressed chunks: the buffers, the chunk being sent and how far it went.
    LzoWorkBuffers lzo;
    uint32_t bytesPerRow = 0;
    uint32_t rowsPerChunk = 0;
    uint32_t chunkRows = 0;
    size_t chunkLength = 0;
    size_t chunkSent = 0;
    bool chunkOpen = false;
    bool lengthWritten = false;
};

// Where the reader of one symbol stands between the messages it gets.
struct SymbolReaderPosition {
    SymbolRecord record;
    uint32_t next = 0;  // pixel, byte or row, by encoding
    bool compressed = false;
    LzoWorkBuffers lzo;
    uint32_t bytesPerRow = 0;
    uint32_t rowsPerChunk = 0;
    bool haveLength = false;
    size_t chunkLength = 0;
    size_t chunkReceived = 0;
};

class TOSymbol : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;

    virtual bool IsLongNameSupported() const { return false; }
    virtual bool IsNbrOfColorsSupported() const { return false; }
    virtual bool IsMaskColorSupported() const { return false; }
    // The first failing code of the symbol's check and its field (null when it passes):
    // the name, then the size (1074 "Illegal symbol size" for a width or height of 0), then
    // the colour count where the version has one.
    virtual int32_t CheckAll(DSymbol& symbol, DDataField** failing);
    // 1043 ("Invalid character in string") when a character of the name is no symbol
    // name character, or from the bit-plane version on is '.' or a backslash.
    virtual int32_t CheckName(DString& name);
    // 1001 where the version has no mask colour; else 0 for none (0xFFFF) and the
    // terminal's colour check for a colour.
    virtual int32_t CheckMaskColor(DUnsigned& color);
    // 1001 where the version has no colour count.
    virtual int32_t CheckNbrOfColors(DEnumerated& colors);
    virtual void SetDefaults(DSymbol& symbol);
    // Writes the symbol, or the next part of it, into the message: 1 when its record is
    // complete, 0 when the message is full or a chunk ended.
    virtual int32_t Write(TransferMessage& message, DSymbol& symbol);
    // Reads what the message carries of the symbol into it; 1. 0 when the record cannot
    // be read (the symbol is then not to be kept), with status 41 only when a buffer or
    // bitmap cannot be had.
    virtual int32_t Read(TransferMessage& message, DSymbol& symbol);
    // The longest name; the longer one where the project allows long names (withFlag).
    virtual int32_t GetMaxNameLength(bool) const { return 7; }
    // The longest long name: the name limit with its flag where long names are
    // supported, else 0.
    int32_t GetMaxLongNameLength() const { return IsLongNameSupported() ? GetMaxNameLength(true) : 0; }
    virtual bool IsNameCaseInsensitive() const { return false; }
    virtual bool IsBuiltInNameUpperCase() const { return false; }
    virtual int32_t GetMaxColorIndex();
    // Bytes each symbol adds to the terminal's memory besides its compiled record.
    virtual int32_t GetRecordOverhead(bool) const { return 0; }
    // Bytes of packed pixels per compressed chunk; 0 for the versions that send none.
    virtual int32_t GetChunkSize() const { return 0; }

    // Write and Read on the plain record: the record is taken when the message's
    // sequence number is 0; a continuation goes on with the record taken then. Read
    // starts from the given record and gives it back with what was received so far.
    int32_t WriteRecord(TransferMessage& message, const SymbolRecord& record);
    int32_t ReadRecord(TransferMessage& message, SymbolRecord& record);
    // The compiled size of a record; of no symbol when record is null.
    virtual int32_t GetRecordSize(const SymbolRecord* record);

    // The symbol's fields and pixels, and the record put into the symbol.
    static SymbolRecord RecordOf(const DSymbol& symbol);
    static bool ApplyRecord(const SymbolRecord& record, DSymbol& symbol);

protected:
    bool IsRecordBuilt() const override { return true; }
    // Whether the name may hold '.' and a backslash.
    virtual bool AllowsPathCharacters() const { return true; }
    // A size a received symbol may have: not 0, within the display.
    bool IsSizeAcceptable(uint32_t width, uint32_t height);

    // The encoding's parts: false when the header does not fit or cannot be taken; the
    // data writer answers as Write, the data reader false for data it cannot take.
    virtual bool WriteHeader(TransferMessage& message, SymbolWriterPosition& position);
    virtual int32_t WriteData(TransferMessage& message, SymbolWriterPosition& position);
    virtual bool ReadHeader(TransferMessage& message, SymbolReaderPosition& position);
    virtual bool ReadData(TransferMessage& message, SymbolReaderPosition& position);

private:
    int32_t continueWriting(TransferMessage& message);
    // The record received so far; null when the message could not be read, or continues a
    // symbol whose reading ended.
    const SymbolRecord* readPart(TransferMessage& message, const SymbolRecord& start);
};

// Four bit planes as hexadecimal digits; a mask colour.
class TOSymbol_Q700 : public TOSymbol {
public:
    using TOSymbol::TOSymbol;
    bool IsMaskColorSupported() const override { return true; }
    int32_t CheckMaskColor(DUnsigned& color) override;
    void SetDefaults(DSymbol& symbol) override;
    int32_t GetMaxNameLength(bool withFlag) const override { return withFlag ? 12 : 8; }
    bool IsNameCaseInsensitive() const override { return true; }
    bool IsBuiltInNameUpperCase() const override { return true; }
    int32_t GetRecordSize(const SymbolRecord* record) override;

protected:
    bool AllowsPathCharacters() const override { return false; }
    bool WriteHeader(TransferMessage& message, SymbolWriterPosition& position) override;
    int32_t WriteData(TransferMessage& message, SymbolWriterPosition& position) override;
    bool ReadHeader(TransferMessage& message, SymbolReaderPosition& position) override;
    bool ReadData(TransferMessage& message, SymbolReaderPosition& position) override;
};

// Back to one bit per pixel and two colours; no mask colour.
class TOSymbol_Q300 : public TOSymbol_Q700 {
public:
    using TOSymbol_Q700::TOSymbol_Q700;
    bool IsMaskColorSupported() const override { return false; }
    void SetDefaults(DSymbol& symbol) override;

protected:
    bool WriteHeader(TransferMessage& message, SymbolWriterPosition& position) override;
    int32_t WriteData(TransferMessage& message, SymbolWriterPosition& position) override;
    bool ReadHeader(TransferMessage& message, SymbolReaderPosition& position) override;
    bool ReadData(TransferMessage& message, SymbolReaderPosition& position) override;
};

// Long names and 30 bytes of overhead per symbol.
class TOSymbol_Q300_620 : public TOSymbol_Q300 {
public:
    using TOSymbol_Q300::TOSymbol_Q300;
    bool IsLongNameSupported() const override { return true; }
    int32_t GetRecordOverhead(bool withFlag) const override { return withFlag ? 34 : 30; }
    int32_t GetRecordSize(const SymbolRecord* record) override;
};

// 16 or 256 colours in LZO1X-1 compressed chunks; the display's colours.
class TOSymbol_Q700_200 : public TOSymbol_Q300 {
public:
    using TOSymbol_Q300::TOSymbol_Q300;
    bool IsNbrOfColorsSupported() const override { return true; }
    bool IsMaskColorSupported() const override { return true; }
    // 1066 unless 16 or 256 colours.
    int32_t CheckNbrOfColors(DEnumerated& colors) override;
    void SetDefaults(DSymbol& symbol) override;
    int32_t GetMaxColorIndex() override;
    int32_t GetChunkSize() const override { return 2500; }
    int32_t GetRecordSize(const SymbolRecord* record) override;

protected:
    bool WriteHeader(TransferMessage& message, SymbolWriterPosition& position) override;
    int32_t WriteData(TransferMessage& message, SymbolWriterPosition& position) override;
    bool ReadHeader(TransferMessage& message, SymbolReaderPosition& position) override;
    bool ReadData(TransferMessage& message, SymbolReaderPosition& position) override;
};

// Long names and 30 bytes of overhead per symbol.
class TOSymbol_Q700_620 : public TOSymbol_Q700_200 {
public:
    using TOSymbol_Q700_200::TOSymbol_Q700_200;
    bool IsLongNameSupported() const override { return true; }
    int32_t GetRecordOverhead(bool withFlag) const override { return withFlag ? 34 : 30; }
    int32_t GetRecordSize(const SymbolRecord* record) override;
};

} // namespace td
