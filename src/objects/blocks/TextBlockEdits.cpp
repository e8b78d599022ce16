// The edits of text blocks that the text editor makes: placing, typing, deleting, cutting
// and pasting. Each marks the block and the active document modified; an edit that
// cannot be made answers false and deletes the object made for it.

#include "objects/blocks/DTextBlock.h"

#include "core/ActiveDocumentSeam.h"
#include "objects/text/DTxEndOfBlock.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "objects/text/TextModes.h"

#include <algorithm>
#include <memory>

namespace td {

namespace {

// Numbers the cells of a fixed-width block in reading order: with width 40, (2, 5) is cell 85, and
// dividing by the width gives row and column back. The cast to 64 bits comes before the product so
// that it cannot overflow. Free rows have width 0 and no such numbering.
int64_t linearOf(int32_t row, int32_t col, int32_t width)
{
    return static_cast<int64_t>(row) * width + col;
}

bool isBefore(int32_t row, int32_t col, const DTextBlock::Cell& cell)
{
    return row < cell.row || (row == cell.row && col < cell.col);
}

} // namespace

void DTextBlock::markModified()
{
    SetModified(true);
    SetActiveDocModified(true);
}

// A free cell or the first cell of an object is open, since what stands there can be shifted away.
// Inside a dynamic object nothing fits; inside static text a dynamic object would split the string
// in PlaceObject, which is refused in a multi-language project.
bool DTextBlock::CanPlaceAt(int32_t row, int32_t col, bool isStatic)
{
    const DTxObject* covering = FindCovering(row, col);
    if (!covering || covering->IsAt(row, col))
        return true;
    if (!covering->IsStaticText())
        return false;
    return !(IsMultiLanguageTextOn() && !isStatic);
}

// Stricter than CanPlaceAt at an object's first cell: a dynamic object refuses there too. The
// force flag lifts the multi-language ban on static text but not the refusal by a dynamic object.
bool DTextBlock::CanReplaceAt(int32_t row, int32_t col, bool force)
{
    const DTxObject* covering = FindCovering(row, col);
    return !covering || (covering->IsStaticText() && (force || !IsMultiLanguageTextOn()));
}

// Makes the row exist and reach the cell before an object goes there. With a fixed width the cells
// exist already; with free rows it takes line breaks to make a row.
bool DTextBlock::PrepareRowFor(int32_t row, int32_t col)
{
    if (GetWidth() > 0)
        return true;
    const std::vector<DTxObject*> objects = textObjects();
    const bool multiLanguage = IsMultiLanguageTextOn();
    if (!objects.empty() && !multiLanguage) {
        // Line breaks after the last object until the cell's row exists.
        for (DTxObject* last = objects.back(); last->GetEndRow() < row;) {
            // Each break ends in the row below, which moves the loop on: with the last object
            // ending at (1, 4) and row 3 wanted, breaks go to (1, 4) and (2, 0).
            auto* lineBreak = new DTxStaticChar('\r', last->GetEndRow(), last->GetEndColumn());
            AddTail(lineBreak);
            last = lineBreak;
        }
    } else if (objects.empty() && !multiLanguage) {
        for (int32_t r = 0; r < row; ++r)
            AddTail(new DTxStaticChar('\r', r, 0));
    }
    DTxObject* covering = FindCovering(row, col);
    if (covering && covering->IsLineBreak()) {
        if (covering->GetRow() != row)
            return false;
        // A break ahead of the cell moves out to it, from column 5 to 12 when column 12 is wanted;
        // the shift in InsertObjectAt then pushes it behind the new object. In a multi-language
        // project it stays where it is.
        if (!multiLanguage || covering->IsAt(row, col))
            covering->SetColumn(col);
        return true;
    }
    // Behind the end of a static string's last row: blanks reach the cell.
    for (DTxObject* object : textObjects()) {
        auto* string = dynamic_cast<DTxStaticString*>(object);
        if (!string || string->GetEndRow() != row || object->GetEndRow() == object->GetRow())
            continue;
        const int32_t end = RowEndOf(*string, row);
        if (end < col && !FindCovering(row, col))
            string->InsertRepeated(string->GetWidth(), ' ', col - end);
    }
    return true;
}

// Takes ownership at once, so a refusal deletes the object. The order counts: the end cell is
// measured from the position, the shift makes room while the object is still outside the block,
// and PlaceObject then fills it. The caller's row and col change on success alone.
bool DTextBlock::InsertObjectAt(int32_t& row, int32_t& col, DTxObject* object)
{
    std::unique_ptr<DTxObject> owned(object);
    if (!CanPlaceAt(row, col, object->IsStaticText()) || !PrepareRowFor(row, col))
        return false;
    object->SetPosition(row, col);
    const int32_t endRow = object->EndRowFor(GetWidth());
    const int32_t endCol = object->EndColumnFor(GetWidth());
    ShiftPositions(row, col, endRow - row, endCol - col);
    if (!PlaceObject(row, col, owned.release()))
        return false;
    row = endRow;
    col = endCol;
    markModified();
    return true;
}

// Makes no room for the object; callers that insert shift first. Static text landing inside a
// string is merged into it, a dynamic object there splits the string, and otherwise the object
// joins the list before the first one that reaches past the cell. A blank outside a string is kept
// as a gap, without an object.
bool DTextBlock::PlaceObject(int32_t row, int32_t col, DTxObject* object)
{
    std::unique_ptr<DTxObject> owned(object);
    object->SetPosition(row, col);
    auto* covering = dynamic_cast<DTxStaticString*>(FindCovering(row, col));
    const bool insideString = covering && !covering->IsAt(row, col);
    int32_t index = 0;
    if (insideString && !covering->IndexOfPosition(row, col, index))
        return false;
    markModified();
    if (object->IsStaticText()) {
        if (insideString) {
            if (auto* string = dynamic_cast<DTxStaticString*>(object))
                covering->InsertLeft(index, string->GetText(), string->GetWidth());
            else
                covering->InsertChar(index, static_cast<DTxStaticChar*>(object)->GetChar());
            return AdjustTextAt(row, col);
        }
        if (auto* character = dynamic_cast<DTxStaticChar*>(object); character && character->GetChar() == ' ')
            return true;
    } else if (insideString) {
        std::unique_ptr<DTxStaticString> rest = covering->SplitAt(index);
        if (!rest)
            return false;
        // The split-off tail continues right behind the new object: splitting at (0, 2) for an
        // object of 3 cells puts it at (0, 5).
        rest->SetPosition(object->EndRowFor(GetWidth()), object->EndColumnFor(GetWidth()));
        Position at = Find(covering);
        if (!InsertAfter(at, owned.get()))
            return false;
        owned.release();
        GetNext(at);
        if (!InsertAfter(at, rest.get()))
            return false;
        rest.release();
        return true;
    }
    if (FindAt(row, col)) {
        // FindAt has just set m_found to the object that has to follow, so inserting before it
        // keeps the list in cell order.
        if (!InsertBefore(m_found, owned.get()))
            return false;
    } else if (!AddTail(owned.get())) {
        return false;
    }
    owned.release();
    return !object->IsStaticText() || AdjustTextAt(row, col);
}

bool DTextBlock::InsertChar(int32_t& row, int32_t& col, char c)
{
    return InsertObjectAt(row, col, new DTxStaticChar(c));
}

bool DTextBlock::InsertStaticText(int32_t& row, int32_t& col, const DTxStaticString& source)
{
    auto* string = new DTxStaticString;
    string->CopyFrom(source);
    return InsertObjectAt(row, col, string);
}

// Unlike InsertObjectAt, this shifts nothing: the old cells are not closed up and no room is made
// at the new ones.
bool DTextBlock::MoveObjectTo(DTxObject* object, int32_t& row, int32_t& col)
{
    // A move that cannot be made leaves the object where it was, with its owner.
    if (!CanReplaceAt(row, col, false) || !PrepareRowFor(row, col))
        return false;
    if (object->GetParent() == this) {
        Position at = Find(object);
        ClearCachedRef(at);
        Detach(at);
        object->SetParent(nullptr);
    }
    object->SetPosition(row, col);
    const int32_t endRow = object->EndRowFor(GetWidth());
    const int32_t endCol = object->EndColumnFor(GetWidth());
    if (!PlaceObject(row, col, object))
        return false;
    row = endRow;
    col = endCol;
    return true;
}

void DTextBlock::NextCell(int32_t& row, int32_t& col, char c) const
{
    ++col;
    if ((GetWidth() > 0 && col >= GetWidth()) || (GetWidth() == 0 && c == '\r')) {
        ++row;
        col = 0;
    }
}

void DTextBlock::StepCells(int32_t& row, int32_t& col, int32_t count)
{
    const int32_t width = GetWidth();
    if (width > 0) {
        const int64_t n = std::max<int64_t>(linearOf(row, col, width) + count, 0);
        row = static_cast<int32_t>(n / width);
        col = static_cast<int32_t>(n % width);
        return;
    }
    if (count >= 0) {
        col += count;
        return;
    }
    // Going up from column 0 to the end of the row above costs one step, that of the line break:
    // with 5 columns in row 0, three steps back from (1, 1) pass (1, 0) and (0, 5) and end at (0,
    // 4). At (0, 0) further steps do nothing.
    for (; count < 0; ++count) {
        if (col > 0) {
            --col;
        } else if (row > 0) {
            --row;
            col = RowLength(row);
        }
    }
}

// Overwrites one cell, so what follows normally stays in place; with free rows, setting or
// removing a line break is the exception, as it splits or joins rows. The caller's cell moves on
// early, and the work is done on the copies r and k.
bool DTextBlock::TypeChar(int32_t& row, int32_t& col, char c)
{
    if (!CanReplaceAt(row, col, true))
        return false;
    const int32_t r = row;
    const int32_t k = col;
    const bool freeRows = GetWidth() == 0;
    DTxObject* object = FindAt(r, k);
    if (object && !object->IsStaticText() && object->Covers(r, k))
        return false;
    NextCell(row, col, c);
    markModified();
    if (!object) {
        int32_t endRow = r;
        int32_t endCol = k;
        return c == ' ' || InsertChar(endRow, endCol, c);
    }
    if (!object->Covers(r, k)) {
        if (c == ' ')
            return true;
        if (freeRows && c == '\r')
            ShiftPositions(r, k, 1, -(k + 1));
        return PlaceObject(r, k, new DTxStaticChar(c));
    }
    bool wasLineBreak = false;
    if (auto* character = dynamic_cast<DTxStaticChar*>(object)) {
        if (character->GetChar() == c)
            return true;
        wasLineBreak = character->IsLineBreak();
        if (c == ' ') {
            Position at = m_found;
            removeObject(at);
        } else {
            character->SetChar(c);
        }
    } else {
        auto& string = static_cast<DTxStaticString&>(*object);
        int32_t index = 0;
        if (!string.IndexOfPosition(r, k, index))
            return false;
        wasLineBreak = string.GetCharAt(index) == '\r';
        if (string.GetCharAt(index) == c)
            return true;
        if (index < string.GetWidth())
            string.SetCharAt(index, c);
        else
            string.InsertChar(index, c);
    }
    // Overwriting a break at (2, 4) joins the row below, so (3, 0) becomes (2, 5); typing a break
    // there does the reverse and (2, 5) becomes (3, 0).
    if (freeRows && wasLineBreak && c != '\r')
        ShiftPositions(r + 1, 0, -1, k + 1);
    else if (freeRows && !wasLineBreak && c == '\r')
        ShiftPositions(r, k + 1, 1, -(k + 1));
    return AdjustTextAt(r, k);
}

// Removes the cells from start up to but not including end and closes the gap. The range is first
// widened for dynamic objects, then objects are removed or strings cut, then what stands from end
// on is shifted back to start, and the text there is normalised last.
bool DTextBlock::DeleteRange(Cell start, Cell end)
{
    markModified();
    // A dynamic object that reaches beyond the range takes the range to its end.
    for (DTxObject* object : textObjects()) {
        if (!object->IsStaticText() && !object->EndsBefore(start.row, start.col) &&
            isBefore(object->GetRow(), object->GetColumn(), end) && !object->EndsBefore(end.row, end.col))
            end = {object->GetEndRow(), object->GetEndColumn()};
    }
    Position at;
    GetFirst(at);
    while (at) {
        DTxObject* object = objectAt(at);
        if (!object || object->EndsBefore(start.row, start.col) || !isBefore(object->GetRow(), object->GetColumn(), end)) {
            GetNext(at);
            continue;
        }
        const bool startsInside = !isBefore(object->GetRow(), object->GetColumn(), start);
        const bool endsInside = object->EndsBefore(end.row, end.col);
        auto* string = dynamic_cast<DTxStaticString*>(object);
        if ((startsInside && endsInside) || !string) {
            removeObject(at);
            continue;
        }
        int32_t from = 0;
        int32_t to = string->GetWidth();
        if (!startsInside)
            string->IndexOfPosition(start.row, start.col, from);
        if (!endsInside)
            string->IndexOfPosition(end.row, end.col, to);
        string->DeleteRange(from, to - from);
        // What is left of a string that began inside the range waits at the end cell, so that the
        // shift below carries it to start with the rest.
        if (startsInside)
            string->SetPosition(end.row, end.col);
        GetNext(at);
    }
    if (GetWidth() > 0) {
        const int64_t extent = linearOf(end.row, end.col, GetWidth()) - linearOf(start.row, start.col, GetWidth());
        ShiftPositions(end.row, end.col, 0, static_cast<int32_t>(-extent));
    } else {
        // For a range from (1, 4) to (3, 2) the shift is -2 rows and 2 columns, so (3, 2) lands on
        // (1, 4).
        ShiftPositions(end.row, end.col, start.row - end.row, start.col - end.col);
    }
    return AdjustTextAt(start.row, start.col);
}

// Works out where the thing at the cell ends and leaves the rest to DeleteRange. A line break goes
// up to its end, which joins the rows; a string loses one character; a dynamic object gets one
// cell here and DeleteRange widens that to its end.
bool DTextBlock::DeleteAt(int32_t row, int32_t col)
{
    int32_t endRow = row;
    int32_t endCol = col;
    DTxObject* object = FindCovering(row, col);
    if (object && object->IsLineBreak()) {
        endRow = object->GetEndRow();
        endCol = object->GetEndColumn();
    } else if (auto* string = dynamic_cast<DTxStaticString*>(object)) {
        int32_t index = 0;
        string->IndexOfPosition(row, col, index);
        string->PositionOfIndex(index + 1, endRow, endCol);
    } else {
        NextCell(endRow, endCol, '\0');
    }
    return DeleteRange({row, col}, {endRow, endCol});
}

std::unique_ptr<DTextBlock> DTextBlock::CopyRange(Cell start, Cell end)
{
    const std::vector<DTxObject*> objects = textObjects();
    if (!objects.empty()) {
        const DTxObject* last = objects.back();
        if (!isBefore(end.row, end.col, {last->GetEndRow(), last->GetEndColumn()}))
            end = {last->GetEndRow(), last->GetEndColumn()};
    }
    auto copy = std::make_unique<DTextBlock>();
    copy->CopyHeaderFrom(*this);
    copy->blockWidth.SetValue(blockWidth.GetValue());
    for (const DTxObject* object : objects) {
        if (object->EndsBefore(start.row, start.col) || !isBefore(object->GetRow(), object->GetColumn(), end))
            continue;
        std::unique_ptr<DBase> made = object->CreateNew();
        if (!made)
            return nullptr;
        made->CopyFrom(*object);
        auto* piece = dynamic_cast<DTxObject*>(made.get());
        if (!piece || !copy->AddTail(made.release()))
            return nullptr;
        auto* string = dynamic_cast<DTxStaticString*>(piece);
        if (!string)
            continue;
        // The string is cut to the range.
        int32_t to = string->GetWidth();
        // The tail is cut before the head moves the string's start: with "ABCDEFGH" at column 0
        // and columns 2 up to 5 wanted, "ABCDE" is left, then "CDE" at column 2.
        if (!string->EndsBefore(end.row, end.col) && string->IndexOfPosition(end.row, end.col, to))
            string->DeleteRange(to, string->GetWidth() - to);
        int32_t from = 0;
        if (isBefore(string->GetRow(), string->GetColumn(), start) && string->IndexOfPosition(start.row, start.col, from)) {
            string->DeleteRange(0, from);
            string->SetPosition(start.row, start.col);
        }
    }
    // The mark keeps the extent of the copied range; PasteBlock reads from it how much room to
    // make.
    if (!copy->AddTail(new DTxEndOfBlock(end.row, end.col)))
        return nullptr;
    if (GetWidth() > 0)
        copy->ShiftPositions(0, 0, 0, static_cast<int32_t>(-linearOf(start.row, start.col, GetWidth())));
    else
        copy->ShiftPositions(start.row, start.col, -start.row, -start.col);
    copy->AdjustAllText(true);
    return copy;
}

bool DTextBlock::PasteBlock(int32_t& row, int32_t& col, DTextBlock& source)
{
    // The source itself is converted to this block's row width, so that its positions can be added
    // to the target's.
    source.ApplyWidth(GetWidth());
    if (!CanPlaceAt(row, col, false) || !PrepareRowFor(row, col))
        return false;
    // A string across the cell is split there, so that its tail becomes an object the shift can
    // move.
    if (auto* string = dynamic_cast<DTxStaticString*>(FindCovering(row, col)); string && !string->IsAt(row, col)) {
        int32_t index = 0;
        string->IndexOfPosition(row, col, index);
        std::unique_ptr<DTxStaticString> rest = string->SplitAt(index);
        if (rest && InsertAfter(Find(string), rest.get()))
            rest.release();
    }
    Cell extent;
    std::vector<DTxObject*> pieces;
    for (DTxObject* object : source.textObjects()) {
        if (object->IsEndOfBlock()) {
            extent = {object->GetRow(), object->GetColumn()};
            break;
        }
        pieces.push_back(object);
    }
    const int32_t width = GetWidth();
    // Fixed rows are shifted by cells alone: an extent of (1, 5) at width 40 is 45. With free
    // rows, an extent of (2, 3) pasted at column 10 moves that cell 2 rows down and 7 columns
    // left, to column 3, where the last pasted row ends.
    const int32_t dRow = width > 0 ? 0 : extent.row;
    const int32_t dCol = width > 0 ? static_cast<int32_t>(linearOf(extent.row, extent.col, width))
                                   : extent.col - (extent.row > 0 ? col : 0);
    ShiftPositions(row, col, dRow, dCol);
    markModified();
    for (const DTxObject* piece : pieces) {
        std::unique_ptr<DBase> made = piece->CreateNew();
        if (!made)
            return false;
        made->CopyFrom(*piece);
        auto* object = static_cast<DTxObject*>(made.get());
        if (width > 0) {
            const int64_t n = linearOf(row, col, width) + linearOf(piece->GetRow(), piece->GetColumn(), width);
            object->SetPosition(static_cast<int32_t>(n / width), static_cast<int32_t>(n % width));
        } else {
            // Just the first pasted row continues the target's row and takes its column offset;
            // later rows keep their own columns.
            object->SetPosition(row + piece->GetRow(), piece->GetColumn() + (piece->GetRow() == 0 ? col : 0));
        }
        if (!AddTail(made.release()))
            return false;
    }
    // AddTail put the pieces behind objects that follow them in the block, so the list is brought
    // back into cell order before texts are merged with their neighbours.
    SortByPosition();
    const bool adjusted = AdjustAllText(true);
    if (width > 0) {
        const int64_t n = linearOf(row, col, width) + linearOf(extent.row, extent.col, width);
        row = static_cast<int32_t>(n / width);
        col = static_cast<int32_t>(n % width);
    } else {
        col = extent.col + (extent.row == 0 ? col : 0);
        row += extent.row;
    }
    return adjusted;
}

} // namespace td
