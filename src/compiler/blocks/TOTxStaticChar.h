#pragma once
// The TOTxStaticChar converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. A static character is one character of fixed text in a text block; on the
// later terminals it carries a whole text.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxStaticChar : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    // The oldest terminals take the character without a code of its own.
    const char* GetTypeCode() override { return ""; }
    int32_t GetCompiledSize(DBase&) override { return 1; }
    bool IsRecordBuilt() const override { return true; }

    // The text; nothing for the character 0 or a line feed.
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    // One text, whose first character becomes the character (0 for an empty text).
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

// Row and column before the text.
class TOTxStaticChar_90 : public TOTxStaticChar {
public:
    using TOTxStaticChar::TOTxStaticChar;
    const char* GetTypeCode() override { return "CH"; }
    // 4 for any character but 0 and a blank.
    int32_t GetCompiledSize(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    // A blank, then the row and column (a number beyond its field refuses the object) and the
    // first character of the text.
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

// The whole text is kept, and its size counts in the terminal.
class TOTxStaticChar_Q700 : public TOTxStaticChar_90 {
public:
    using TOTxStaticChar_90::TOTxStaticChar_90;
    int32_t GetCompiledSize(DBase& object) override;
    // A blank with the row and column and the text that were sent; a row or column beyond
    // its field refuses the object.
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

} // namespace td
