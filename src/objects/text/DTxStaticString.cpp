/*
 * Keeps a run of characters as one object and converts between an index in the text and a cell,
 * both in rows of fixed width and in free rows ended by line breaks. Most edits fetch the whole
 * text, change it and put it back through storeText, which also brings the size up to date. With
 * Unicode text on, InsertChar and DeleteRange edit the wide text instead. A change of size is
 * passed on to a parent that is a TextRowsHost. PositionOfIndex and IndexOfPosition are the two
 * directions of the same mapping, and checking, drawing and splitting keep to its rules.
 */
#include "objects/text/DTxStaticString.h"

#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/ObjectConverter.h"
#include "core/TextArchive.h"
#include "core/VerifySeam.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/TextModes.h"
#include "objects/text/TextRowsHost.h"

#include <algorithm>

namespace td {

namespace {

// Even if all 48 characters need a backslash, a piece is 2 * 48 + 2 quotes = 98 characters, within
// the import limit of 100. Raise one limit only together with the other.
constexpr size_t kExportPiece = 48;
constexpr size_t kStringImportValueMax = 100;

} // namespace

// Shared by all strings. While it is false, ComputeSize keeps the old size and tells the parent
// nothing; a later call with it true passes on the whole difference at once.
bool DTxStaticString::SizeUpdateEnabled = true;

DTxStaticString::DTxStaticString(std::string_view text, int32_t row, int32_t column) : DTxStaticText(row, column)
{
    SetText(text);
}

DTxStaticString::DTxStaticString(std::u16string_view text, int32_t row, int32_t column)
    : DTxStaticText(row, column)
{
    SetText(text);
}

void DTxStaticString::Serialize(BinaryArchive& archive)
{
    DTxStaticText::Serialize(archive);
    m_text.Serialize(archive);
    if (!archive.IsStoring())
        ComputeSize();
}

void DTxStaticString::CopyFrom(const DBase& other)
{
    CopyTxObjectFrom(other);
    if (const auto* string = dynamic_cast<const DTxStaticString*>(&other))
        m_text.CopyFrom(string->m_text);
    ComputeSize();
}

bool DTxStaticString::Check(DBase*)
{
    const std::string text = GetText();
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsValidTextChar(text[i]))
            continue;
        // The object's own place stands in if PositionOfIndex refuses the index, as it then leaves
        // row and col untouched.
        int32_t row = GetRow();
        int32_t col = GetColumn();
        PositionOfIndex(static_cast<int32_t>(i), row, col);
        return FailInvalidChar(text[i], row, col);
    }
    return true;
}

bool DTxStaticString::IsEqualTo(const DBase& other) const
{
    const auto* string = dynamic_cast<const DTxStaticString*>(&other);
    if (!string || !IsSameType(other))
        return AddVerifyPointIfFailed(*this, false, {});
    const bool samePlace = IsEqualTxObject(other);
    const bool sameText = (samePlace || IsValidateAll()) && GetText() == string->GetText();
    return AddVerifyPointIfFailed(*this, samePlace && sameText, {});
}

bool DTxStaticString::ExportFields(TextArchive& archive) const
{
    if (!DTxStaticText::ExportFields(archive))
        return false;
    const std::string stored = m_text.GetStoredText();
    // A text of 100 characters goes out as three "Text" pairs of 48, 48 and 4; an empty text
    // writes none. ImportField joins them in the order they are read.
    for (size_t at = 0; at < stored.size(); at += kExportPiece) {
        std::string piece = "\"";
        for (char c : stored.substr(at, kExportPiece)) {
            if (c == '\r')
                piece += "\\r";
            else if (c == '"' || c == '\\')
                piece += std::string("\\") + c;
            else
                piece += c;
        }
        if (!archive.WritePair("Text", piece + "\""))
            return false;
    }
    return true;
}

bool DTxStaticString::ImportField(TextArchive& archive)
{
    if (!archive.IsKey("Text"))
        return DTxStaticText::ImportField(archive);
    char value[kStringImportValueMax + 1] = {};
    // A value that does not begin with a quote is taken and dropped, leaving the text as it was.
    if (!archive.ReadValue(value, sizeof value) || value[0] != '"')
        return true;
    std::string piece;
    for (const char* p = value + 1; *p && *p != '"'; ++p) {
        if (*p != '\\') {
            piece += *p;
            continue;
        }
        // Steps over the backslash, so an escaped quote does not end the piece. A backslash at the
        // very end stops the loop before p can pass the terminator.
        if (!*++p)
            break;
        piece += *p == 'r' ? '\r' : *p;
    }
    // The first piece becomes the stored text; later ones are appended at the current width. An
    // object that already holds text therefore grows instead of being replaced.
    const int32_t width = GetWidth();
    if (width > 0)
        InsertLeft(width, piece, static_cast<int32_t>(piece.size()));
    else {
        m_text.SetStoredText(piece);
        ComputeSize();
    }
    return true;
}

void DTxStaticString::ComputeSize()
{
    if (!SizeUpdateEnabled)
        return;
    // Kept so that the parent can be given the difference rather than the full size.
    const int32_t old = GetSizeMember();
    DTxStaticText::ComputeSize();
    // Without a converter for strings, the text is counted as single characters: if a blank
    // compiles to 3, a width of 10 adds 30.
    if (!GetConverterForType(kTypeId)) {
        if (ObjectConverter* chars = GetConverterForType(DTxStaticChar::kTypeId)) {
            DTxStaticChar blank(' ');
            SetSizeMember(GetSizeMember() + GetWidth() * chars->GetCompiledSize(blank));
        }
    }
    // A size going from 40 to 46 adds 6 to the block's total; a shorter text adds a negative
    // amount.
    if (GetSizeMember() != old && dynamic_cast<TextRowsHost*>(GetParent()))
        GetParent()->AddSize(GetSizeMember() - old);
}

int32_t DTxStaticString::GetWidth() const
{
    // The length comes from the field's value, not from GetText. Methods that index the text check
    // its real size as well.
    return m_text.GetValue().GetLength();
}

int32_t DTxStaticString::EndRowFor(int32_t width) const
{
    if (width > 0)
        return GetRow() + (GetColumn() + GetWidth()) / width;
    // In free rows the end moves down one row for each line break in the text.
    const std::string text = GetText();
    return GetRow() + static_cast<int32_t>(std::count(text.begin(), text.end(), GetLineBreakChar()));
}

int32_t DTxStaticString::EndColumnFor(int32_t width) const
{
    const std::string text = GetText();
    if (width > 0)
        return (GetColumn() + static_cast<int32_t>(text.size())) % width;
    // With multi-language text on, line breaks are not looked for and the column runs on from the
    // start.
    if (IsMultiLanguageTextOn())
        return GetColumn() + GetWidth();
    const size_t lastBreak = text.rfind(GetLineBreakChar());
    // For "ab\rcde" the last break is at 2 and the size is 6, so the end column is 6 - 2 - 1 = 3,
    // whatever column the object starts in.
    if (lastBreak != std::string::npos)
        return static_cast<int32_t>(text.size() - lastBreak - 1);
    return GetColumn() + static_cast<int32_t>(text.size());
}

int32_t DTxStaticString::RenderRow(std::string& buffer, int32_t row, int32_t c1, int32_t c2) const
{
    const std::string text = GetText();
    const char lineBreak = GetLineBreakChar();
    // Each character's place as PositionOfIndex gives it, found in one walk of the text
    // instead of a walk from the start for every character.
    const int32_t lastIndex = GetWidth();
    const int32_t rowWidth = GetRowWidth();
    int32_t walkRow = GetRow();
    int32_t walkColumn = GetColumn();
    int32_t written = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        int32_t r = walkRow;
        int32_t c = walkColumn;
        // A line break is not drawn, but in fixed rows it still takes up a cell, because the place
        // there is reckoned from i.
        if (text[i] == lineBreak) {
            ++walkRow;
            walkColumn = 0;
            continue;
        }
        ++walkColumn;
        // PositionOfIndex refuses such an index, so the character has no cell to be drawn in.
        if (static_cast<int64_t>(i) > lastIndex)
            continue;
        if (rowWidth > 0) {
            // Cells are numbered through from row 0, in 64 bits against overflow. Start (1,18),
            // rows of 20, i = 3: 18 + 20 + 3 = 41, which is row 2, column 1.
            const int64_t n = GetColumn() + static_cast<int64_t>(GetRow()) * rowWidth + static_cast<int64_t>(i);
            r = static_cast<int32_t>(n / rowWidth);
            c = static_cast<int32_t>(n % rowWidth);
        }
        if (r != row || c < c1 || c > c2)
            continue;
        const auto at = static_cast<size_t>(c - c1);
        if (buffer.size() <= at)
            buffer.resize(at + 1, ' ');
        buffer[at] = text[i];
        ++written;
    }
    return written;
}

std::string DTxStaticString::GetCellText(size_t max) const
{
    // Gives up to max - 1 characters. A max of 0 is handled first, because max - 1 would wrap
    // round and return the whole text.
    return max == 0 ? std::string() : GetText().substr(0, max - 1);
}

// ---- text operations -----------------------------------------------------------------

std::string DTxStaticString::paddedTo(int32_t pos) const
{
    // Blanks fill the text up to pos, so that an edit beyond the end lands where it was asked for:
    // "ab" with pos 5 gets three blanks.
    std::string text = GetText();
    if (pos > 0 && text.size() < static_cast<size_t>(pos))
        text.resize(static_cast<size_t>(pos), ' ');
    return text;
}

void DTxStaticString::storeText(std::string_view text)
{
    // Storing and sizing belong together; without the second step the parent block's total would
    // no longer match the text.
    m_text.SetTextString(text, true);
    ComputeSize();
}

void DTxStaticString::SetCharAt(int32_t pos, char c)
{
    std::string text = paddedTo(pos);
    // For a pos at or beyond the old end, the padded text is exactly pos long and the character is
    // appended.
    if (static_cast<size_t>(pos) < text.size())
        text[static_cast<size_t>(pos)] = c;
    else
        text += c;
    storeText(text);
}

void DTxStaticString::InsertChar(int32_t pos, char c)
{
    if (IsUnicodeTextOn()) {
        std::u16string wide = m_text.GetWideText();
        if (pos > 0 && wide.size() < static_cast<size_t>(pos))
            wide.resize(static_cast<size_t>(pos), u' ');
        // The step through unsigned char prevents sign extension: where char is signed, 0xE9 would
        // otherwise become 0xFFE9.
        wide.insert(std::min(wide.size(), static_cast<size_t>(std::max(pos, 0))), 1,
                    static_cast<char16_t>(static_cast<unsigned char>(c)));
        m_text.SetWideText(wide, true);
        ComputeSize();
        return;
    }
    InsertRepeated(pos, c, 1);
}

void DTxStaticString::InsertRepeated(int32_t pos, char c, int32_t count)
{
    std::string text = paddedTo(pos);
    // A negative pos inserts at the start and a negative count inserts nothing.
    text.insert(std::min(text.size(), static_cast<size_t>(std::max(pos, 0))), static_cast<size_t>(std::max(count, 0)), c);
    storeText(text);
}

void DTxStaticString::InsertLeft(int32_t pos, std::string_view insert, int32_t count)
{
    std::string text = paddedTo(pos);
    // count is cut to the length of insert, so a larger one does no harm.
    const size_t n = std::min(insert.size(), static_cast<size_t>(std::max(count, 0)));
    text.insert(std::min(text.size(), static_cast<size_t>(std::max(pos, 0))), insert.substr(0, n));
    storeText(text);
}

bool DTxStaticString::DeleteRange(int32_t pos, int32_t count)
{
    // A count of 0 succeeds without removing anything, and a count past the end removes up to the
    // end.
    if (pos < 0 || pos >= GetWidth() || count < 0)
        return false;
    if (IsUnicodeTextOn()) {
        std::u16string wide = m_text.GetWideText();
        // Checked again because the wide text may be shorter than GetWidth, and erase throws for a
        // start beyond the end.
        if (static_cast<size_t>(pos) >= wide.size())
            return false;
        wide.erase(static_cast<size_t>(pos), static_cast<size_t>(count));
        m_text.SetWideText(wide, true);
        ComputeSize();
        return true;
    }
    std::string text = GetText();
    if (static_cast<size_t>(pos) >= text.size())
        return false;
    text.erase(static_cast<size_t>(pos), static_cast<size_t>(count));
    storeText(text);
    return true;
}

char DTxStaticString::GetCharAt(int32_t pos) const
{
    const std::string text = GetText();
    return pos >= 0 && static_cast<size_t>(pos) < text.size() ? text[static_cast<size_t>(pos)] : '\0';
}

std::unique_ptr<DTxStaticString> DTxStaticString::SplitAt(int32_t pos)
{
    // The caller owns the returned part, which is not added to the parent here. A pos of 0 moves
    // the whole text over and leaves this object empty.
    const std::string text = GetText();
    if (pos < 0 || static_cast<size_t>(pos) >= text.size())
        return nullptr;
    int32_t row = 0;
    int32_t col = 0;
    // Must run before the text is shortened, since an index beyond GetWidth is refused. Start
    // (0,18) in rows of 20, pos 3: cell 21, so the rest starts at (1,1).
    PositionOfIndex(pos, row, col);
    auto rest = std::make_unique<DTxStaticString>(std::string_view(text).substr(static_cast<size_t>(pos)), row, col);
    // If the new object did not take the text unchanged, the split is given up while this object
    // still holds all of it.
    if (rest->GetText() != text.substr(static_cast<size_t>(pos)))
        return nullptr;
    storeText(text.substr(0, static_cast<size_t>(pos)));
    return rest;
}

void DTxStaticString::SetText(std::string_view text)
{
    storeText(text);
}

void DTxStaticString::SetText(std::u16string_view text)
{
    m_text.SetWideText(text, true);
    ComputeSize();
}

bool DTxStaticString::GetRowText(int32_t row, std::string& out) const
{
    // On success out runs from the start of the row to the end of the whole text, not just to the
    // end of the row; GetRowLength gives the row's own length. On failure out is left alone.
    if (row < GetRow())
        return false;
    const std::string text = GetText();
    if (row == GetRow()) {
        out = text;
        return true;
    }
    const int32_t width = GetRowWidth();
    if (width > 0) {
        // An object at column 18 in rows of 20 has 2 characters on its first row, so the next row
        // starts at 20 - 18 = 2. An index equal to the size gives an empty row, not a failure.
        const int64_t index = static_cast<int64_t>(row - GetRow()) * width - GetColumn();
        if (index > static_cast<int64_t>(text.size()))
            return false;
        out = text.substr(static_cast<size_t>(index));
        return true;
    }
    size_t at = 0;
    // Skips one line break per row; too few breaks mean that the text does not reach the row.
    for (int32_t r = GetRow(); r < row; ++r) {
        const size_t lineBreak = text.find(GetLineBreakChar(), at);
        if (lineBreak == std::string::npos)
            return false;
        at = lineBreak + 1;
    }
    out = text.substr(at);
    return true;
}

bool DTxStaticString::GetRowTextPadded(int32_t row, std::string& out) const
{
    if (!GetRowText(row, out))
        return false;
    // Pads to the width of the whole text, not to that of the row.
    if (out.size() < static_cast<size_t>(GetWidth()))
        out.resize(static_cast<size_t>(GetWidth()), ' ');
    return true;
}

int32_t DTxStaticString::GetRowLength(int32_t row) const
{
    // With multi-language text on, the full width is the answer for whatever row is asked.
    if (IsMultiLanguageTextOn())
        return GetWidth();
    std::string text;
    if (!GetRowText(row, text))
        return 0;
    const size_t lineBreak = text.find(GetLineBreakChar());
    return static_cast<int32_t>(lineBreak == std::string::npos ? text.size() : lineBreak);
}

bool DTxStaticString::PositionOfIndex(int32_t index, int32_t& row, int32_t& col) const
{
    // An index equal to the width is allowed and gives the cell just after the last character.
    if (index < 0 || index > GetWidth())
        return false;
    const int32_t width = GetRowWidth();
    if (width > 0) {
        const int64_t n = GetColumn() + static_cast<int64_t>(GetRow()) * width + index;
        row = static_cast<int32_t>(n / width);
        col = static_cast<int32_t>(n % width);
        return true;
    }
    const std::string text = GetText();
    row = GetRow();
    col = GetColumn();
    // The second condition ends the walk at the text's end when GetWidth is larger than the text.
    for (int32_t i = 0; i < index && static_cast<size_t>(i) < text.size(); ++i) {
        if (text[static_cast<size_t>(i)] == GetLineBreakChar()) {
            ++row;
            col = 0;
        } else {
            ++col;
        }
    }
    return true;
}

bool DTxStaticString::IndexOfPosition(int32_t row, int32_t col, int32_t& index) const
{
    if (StartsAfter(row, col))
        return false;
    const int32_t width = GetRowWidth();
    if (width > 0) {
        const int64_t i = col + static_cast<int64_t>(width) * (row - GetRow()) - GetColumn();
        // In fixed rows index is set even when the cell lies beyond the text and the result is
        // false.
        index = static_cast<int32_t>(i);
        return i <= GetWidth();
    }
    const std::string text = GetText();
    int32_t r = GetRow();
    int32_t c = GetColumn();
    for (int32_t i = 0;; ++i) {
        // Tested before the end of the text, so the cell just after the last character is found
        // too. A column beyond a row's line break matches nothing, and the walk ends with false.
        if (r == row && c == col) {
            index = i;
            return true;
        }
        if (static_cast<size_t>(i) >= text.size())
            return false;
        if (text[static_cast<size_t>(i)] == GetLineBreakChar()) {
            ++r;
            c = 0;
        } else {
            ++c;
        }
    }
}

void DTxStaticString::SplitAtLineBreaks(std::list<std::unique_ptr<DTxStaticString>>& list) const
{
    // Taken from this object once, because the pieces have no parent here and would answer '\r'
    // even for text from an alarm.
    const char lineBreak = GetLineBreakChar();
    // Works on a copy, so this object keeps its text.
    auto first = std::make_unique<DTxStaticString>();
    first->CopyFrom(*this);
    list.push_front(std::move(first));
    // The rest after a break goes to the back of the list and is split in its turn; entries
    // already in the list are split as well. "ab\r\rcd" on row 2 ends as "ab" on row 2 and "cd" on
    // row 4.
    for (auto it = list.begin(); it != list.end();) {
        DTxStaticString& string = **it;
        const std::string text = string.GetText();
        const size_t at = text.find(lineBreak);
        if (at == std::string::npos) {
            ++it;
            continue;
        }
        // Adding to a std::list leaves both the iterator and the reference to the current string
        // valid.
        if (at + 1 < text.size())
            list.push_back(std::make_unique<DTxStaticString>(std::string_view(text).substr(at + 1),
                                                              string.GetRow() + 1, 0));
        // Nothing stands before the break, so the piece is dropped; what followed it is already in
        // the list.
        if (at == 0) {
            it = list.erase(it);
            continue;
        }
        string.SetText(std::string_view(text).substr(0, at));
        ++it;
    }
}

} // namespace td
