#pragma once
// The base of the objects that stand in the character cells of a text block or an alarm
// text: static strings and characters, line breaks, the end-of-block mark and the dynamic
// fields. It holds the object's row and column, the rules by which an object several
// cells wide runs on across rows, and the hit tests the block layout and the editor use.

#include "core/DDataField.h"
#include "objects/graphics/DBlockObject.h"

#include <string>

namespace td {

class TextBlockCursor;

class DTxObject : public DBlockObject {
public:
    class TxRowField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Row"; }
    };
    class TxColField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Col"; }
    };

    DTxObject() = default;
    DTxObject(int32_t row, int32_t column);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    void CopyFrom(const DBase& other) override { CopyTxObjectFrom(other); }
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    // "Block %d: <type>, [row,col]" in a text block, "Alarm<type>, [row,col]" in an alarm,
    // else "<type>, [row,col]"; the position counted from 1.
    void GetTypeDisplayName(std::string& name) const override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;

    int32_t GetRow() const { return static_cast<int32_t>(m_row.GetValue()); }
    void SetRow(int32_t row) { m_row.SetValue(static_cast<uint32_t>(row)); }
    int32_t GetColumn() const { return static_cast<int32_t>(m_col.GetValue()); }
    void SetColumn(int32_t column) { m_col.SetValue(static_cast<uint32_t>(column)); }
    void SetPosition(int32_t row, int32_t column)
    {
        SetRow(row);
        SetColumn(column);
    }
    const TxRowField& GetRowField() const { return m_row; }
    const TxColField& GetColumnField() const { return m_col; }
    TextBlockCursor* GetEditor() const { return m_editor; }
    void SetEditor(TextBlockCursor* editor) { m_editor = editor; }

    // The base part of another object, then its row, column and editor when it is a text
    // object; every text object's copy runs it first.
    void CopyTxObjectFrom(const DBase& other);
    // Same type, row and column.
    bool IsEqualTxObject(const DBase& other) const;

    // Hit tests; rows and columns compare unsigned.
    // The cell (row, col) lies before the object's first cell.
    bool StartsAfter(int32_t row, int32_t col) const;
    // The object ends at or before the cell (row, col).
    bool EndsBefore(int32_t row, int32_t col) const;
    // The cell lies within the object.
    bool Covers(int32_t row, int32_t col) const { return !EndsBefore(row, col) && !StartsAfter(row, col); }
    bool OverlapsRange(int32_t r1, int32_t c1, int32_t r2, int32_t c2) const;
    bool IsAt(int32_t row, int32_t col) const { return GetRow() == row && GetColumn() == col; }

    // The parent's row width: the text block's width, 0 in an alarm or without a parent,
    // 1 under any other parent.
    int32_t GetRowWidth() const;
    // The parent is a text block of free rows.
    bool IsInNonWrappingBlock() const;
    // '\n' in an alarm, '\r' elsewhere.
    char GetLineBreakChar() const;

    virtual bool IsLineBreak() const { return false; }
    virtual bool IsEndOfBlock() const { return false; }
    // The number of character cells the object occupies.
    virtual int32_t GetWidth() const { return 1; }
    // The cell just after the object, in the parent's row width or in a given one.
    int32_t GetEndRow() const { return EndRowFor(GetRowWidth()); }
    int32_t GetEndColumn() const { return EndColumnFor(GetRowWidth()); }
    virtual int32_t EndRowFor(int32_t width) const;
    virtual int32_t EndColumnFor(int32_t width) const;
    // Writes the object's characters of a row, columns c1 to c2, into buffer at index
    // column - c1; the number of cells written.
    virtual int32_t RenderRow(std::string& buffer, int32_t row, int32_t c1, int32_t c2) const;
    // The text of the object's cells, at most max characters.
    virtual std::string GetCellText(size_t max) const;
    virtual bool IsStaticText() const { return false; }

    // Print-out lines: a thin rule and "TITLE  [row,col]", and "LABEL\t[row,col]\ta\tb\tc",
    // the place counted from 1; false when the page does not take a line.
    bool PrintHeading(PrintContext& page, uint32_t titleId) const;
    bool PrintRow(PrintContext& page, uint32_t labelId, const std::string& a, const std::string& b,
                  const std::string& c) const;
    virtual bool IsStaticChar() const { return false; }
    virtual bool IsStaticString() const { return false; }

private:
    TextBlockCursor* m_editor = nullptr;
    TxRowField m_row;
    TxColField m_col;
};

} // namespace td
