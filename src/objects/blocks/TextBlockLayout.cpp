// The layout operations of text blocks: moving objects, normalising static text, the
// conversions between row widths and between fixed and free rows.

#include "objects/blocks/DTextBlock.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ObjectConverter.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "objects/text/TextModes.h"
#include "platform/UserPrompt.h"

#include <algorithm>
#include <list>

namespace td {

namespace {

// The cell's linear number in rows of width w.
int64_t linearOf(int32_t row, int32_t col, int32_t width)
{
    // The row is widened to 64 bits before the multiplication, so a large row cannot overflow. The
    // column may lie beyond the width: row 0, column 25 in rows of 20 gives 25, the cell (1, 5).
    return static_cast<int64_t>(row) * width + col;
}

// Compares start cells in reading order, so an object that starts before the cell and reaches over
// it does not count.
bool startsAtOrAfter(const DTxObject& object, int32_t row, int32_t col)
{
    return object.GetRow() > row || (object.GetRow() == row && object.GetColumn() >= col);
}

// The text a static object adds to a string it merges into.
std::string staticTextOf(const DTxObject& object)
{
    if (const auto* string = dynamic_cast<const DTxStaticString*>(&object))
        return string->GetText();
    if (const auto* character = dynamic_cast<const DTxStaticChar*>(&object))
        return std::string(1, character->GetChar());
    return {};
}

// Whether a static object's text is a text of the library, which holds it in every language.
bool isLibraryText(const DTxObject& object)
{
    if (const auto* string = dynamic_cast<const DTxStaticString*>(&object))
        return string->GetTextField().GetValue().GetLibraryIndex() != 0;
    if (const auto* character = dynamic_cast<const DTxStaticChar*>(&object))
        return character->GetTextField().GetValue().GetLibraryIndex() != 0;
    return false;
}

// The index of the first blank of the first run of more than maxGap blanks; npos when
// there is none.
size_t longBlankRun(const std::string& text, int32_t maxGap)
{
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        run = text[i] == ' ' ? run + 1 : 0;
        // A negative maxGap counts as 0, so that a single blank is already too long. For "ab   c"
        // and maxGap 2 the run reaches 3 at i = 4, and the result is 4 + 1 - 3 = 2.
        if (run > static_cast<size_t>(std::max(maxGap, 0)))
            return i + 1 - run;
    }
    return std::string::npos;
}

} // namespace

DTxObject* DTextBlock::objectAt(Position position) const
{
    return dynamic_cast<DTxObject*>(GetAt(position));
}

// Moves the caller's position on to the next object before the element goes, so a loop that
// removes must not call GetNext as well. The cached reference is cleared while the position still
// exists.
void DTextBlock::removeObject(Position& position)
{
    Position gone = position;
    GetNext(position);
    ClearCachedRef(gone);
    RemoveAt(gone);
}

// The list element stays and only its object changes, so the caller's position remains usable. The
// old object is fetched first, because after Replace the position leads to the new one.
void DTextBlock::replaceObject(Position position, DTxObject* object)
{
    DBase* old = GetAt(position);
    ClearCachedRef(position);
    Replace(position, object);
    old->SetParent(nullptr);
    delete old;
}

// Measures a temporary character with the converter of its type. Without a converter the size is
// 0, and GapCost then reports no cost.
int32_t DTextBlock::staticCharSize(char c)
{
    ObjectConverter* converter = GetConverterForType(DTxStaticChar::kTypeId);
    DTxStaticChar character(c);
    return converter ? converter->GetCompiledSize(character) : 0;
}

// Fixed rows shift by linear number, so columns carry into rows: with width 20, (1, 18) moved by 5
// columns goes from 38 to 43, which is (2, 3). Free rows have no such carry, and there dCol
// applies to the start row alone.
void DTextBlock::ShiftPositions(int32_t row, int32_t col, int32_t dRow, int32_t dCol)
{
    const int32_t width = GetWidth();
    bool onStartRow = true;
    for (DTxObject* object : textObjects()) {
        if (!startsAtOrAfter(*object, row, col))
            continue;
        if (width > 0) {
            const int64_t n = linearOf(object->GetRow(), object->GetColumn(), width) + linearOf(dRow, dCol, width);
            object->SetPosition(static_cast<int32_t>(n / width), static_cast<int32_t>(n % width));
            continue;
        }
        // Tested before SetPosition changes the row. Shifting from (2, 5) by one row and 3 columns
        // takes (2, 7) to (3, 10), but (3, 0) only to (4, 0).
        onStartRow = onStartRow && object->GetRow() == row;
        object->SetPosition(object->GetRow() + dRow, object->GetColumn() + (onStartRow ? dCol : 0));
    }
}

// ---- normalising ------------------------------------------------------------------------

int64_t DTextBlock::gapBetween(const DTxObject& current, const DTxObject& next) const
{
    // The end cell is the one behind the last character, so 0 means touching and a negative value
    // an overlap. In fixed rows the gap runs across row ends: with width 20, from (0, 18) to (1,
    // 1) it is 21 - 18 = 3.
    const int32_t width = GetWidth();
    if (width > 0)
        return linearOf(next.GetRow(), next.GetColumn(), width) -
               linearOf(current.GetEndRow(), current.GetEndColumn(), width);
    // In free rows blanks cannot lead to another row; the -1 makes mayMerge refuse the pair.
    if (next.GetRow() != current.GetEndRow())
        return -1;
    return static_cast<int64_t>(next.GetColumn()) - current.GetEndColumn();
}

// Gives the blanks to write when joining, while mayMerge judges by the plain gap. A string 10
// cells wide whose current text has 7 characters, with a gap of 1, needs 1 + 10 - 7 = 4 blanks.
int64_t DTextBlock::blanksBefore(const DTxObject& next, const DTxStaticString& string) const
{
    const int64_t gap = gapBetween(string, next);
    // In free rows of a multi-language project a string ends at the width of its longest
    // wording; its text in the current language may end before that, and the blanks fill
    // it up to the next object's cell.
    if (GetWidth() == 0 && IsMultiLanguageTextOn())
        return gap + string.GetWidth() - string.GetTextLength();
    return gap;
}

bool DTextBlock::mayMerge(const DTxObject& current, const DTxObject* next) const
{
    if (!next || !current.IsStaticText() || !next->IsStaticText())
        return false;
    const Settings& settings = GetSettings();
    // Compared without sign: an overlap, a negative gap, never merges.
    const auto gap = static_cast<uint64_t>(gapBetween(current, *next));
    // The next object's first character must still fit: with maxStringLength 20 and a width of 15,
    // a gap of 4 merges and a gap of 5 does not. The length of the next object is not tested, so
    // the joined string may be too long; mergeText splits it afterwards.
    if (gap > static_cast<uint64_t>(settings.maxGap) ||
        static_cast<uint64_t>(current.GetWidth()) + gap >= static_cast<uint64_t>(settings.maxStringLength))
        return false;
    if (!IsMultiLanguageTextOn())
        return true;
    // Joined, two texts of the library would keep the first one's number: the second one's
    // wording would be lost in every language but the current one.
    return current.GetRow() == next->GetRow() && !(isLibraryText(current) && isLibraryText(*next));
}

// Works on one run of static text, the first at or after the position; without one there is
// nothing to do and the result is true. False means that an object could not be inserted. The
// doubleCount setting is off during the work and gets its old value back on either result.
bool DTextBlock::AdjustText(Position position, bool merge)
{
    Settings& settings = GetSettings();
    const bool doubleCount = settings.doubleCount;
    settings.doubleCount = false;
    while (position && !objectAt(position)->IsStaticText())
        GetNext(position);
    const bool result = !position || (merge ? mergeText(position) : explodeText(position));
    settings.doubleCount = doubleCount;
    return result;
}

// Replaces each string of the run by single characters, while static characters already there are
// passed over. Blanks get no object and survive only as gaps, which mergeText can fill again: "a
// b" at column 4 becomes 'a' at 4 and 'b' at 6.
bool DTextBlock::explodeText(Position position)
{
    while (position && objectAt(position)->IsStaticText()) {
        auto* string = dynamic_cast<DTxStaticString*>(objectAt(position));
        if (!string) {
            GetNext(position);
            continue;
        }
        const std::string text = string->GetText();
        for (size_t i = 0; i < text.size(); ++i) {
            int32_t row = 0;
            int32_t col = 0;
            if (text[i] == ' ' || !string->PositionOfIndex(static_cast<int32_t>(i), row, col))
                continue;
            // The characters go in front of the string, which keeps them in reading order and
            // leaves the string in place to supply the cells of the remaining ones. It is removed
            // only after its last character.
            if (!InsertBefore(position, new DTxStaticChar(text[i], row, col)))
                return false;
        }
        removeObject(position);
    }
    return true;
}

// Position stays on an object, or goes to the string that replaced it, as long as the last step
// may allow another one; it moves on only when the object is settled. In this way a chain of
// neighbours grows into one string, pair by pair.
bool DTextBlock::mergeText(Position position)
{
    const Settings& settings = GetSettings();
    const bool multiLanguage = IsMultiLanguageTextOn();
    while (position && objectAt(position)->IsStaticText()) {
        DTxObject* current = objectAt(position);
        Position nextAt = position;
        GetNext(nextAt);
        DTxObject* next = objectAt(nextAt);

        if (auto* character = dynamic_cast<DTxStaticChar*>(current)) {
            if (!mayMerge(*current, next)) {
                position = nextAt;
                continue;
            }
            // The joined text starts at the character's cell: 'a' at column 2 and "bc" at column 5
            // have a gap of 2 and give "a  bc" at column 2. A following string is reused for it;
            // two characters need a new string.
            const std::string text = std::string(1, character->GetChar()) +
                                     std::string(static_cast<size_t>(gapBetween(*current, *next)), ' ') +
                                     staticTextOf(*next);
            const int32_t row = current->GetRow();
            const int32_t col = current->GetColumn();
            if (auto* nextString = dynamic_cast<DTxStaticString*>(next)) {
                nextString->SetText(text);
                nextString->SetPosition(row, col);
            } else {
                auto* string = new DTxStaticString(std::string_view(text), row, col);
                if (!InsertBefore(position, string)) {
                    delete string;
                    return false;
                }
                // This moves nextAt past the new string, so the string's place is found again by
                // stepping back from the character, in front of which it was inserted. That must
                // happen before the character itself is removed.
                removeObject(nextAt);
                Position stringAt = position;
                GetPrev(stringAt);
                nextAt = stringAt;
            }
            removeObject(position);
            position = nextAt;
            continue;
        }

        auto& string = static_cast<DTxStaticString&>(*current);
        std::string text = string.GetText();
        const bool keepEdges = settings.keepEdgeBlanks;
        // For a text of blanks only the search finds nothing, and the minimum turns that into the
        // whole length; the text then becomes empty and the string is removed below.
        const size_t leading = keepEdges ? 0 : std::min(text.find_first_not_of(' '), text.size());
        if (leading > 0) {
            int32_t row = 0;
            int32_t col = 0;
            // The cell is asked for while the string still has its old text and position. "  ab"
            // at column 3 becomes "ab" at column 5, so the visible characters do not move.
            string.PositionOfIndex(static_cast<int32_t>(leading), row, col);
            string.SetPosition(row, col);
            text.erase(0, leading);
        }
        if (!keepEdges)
            text.erase(text.find_last_not_of(' ') + 1);
        if (text.empty()) {
            // This also catches a string that was empty from the start, even when edge blanks are
            // kept. Position already stands on the next object, so the loop goes on without
            // GetNext.
            removeObject(position);
            continue;
        }
        if (text != string.GetText())
            string.SetText(text);

        // A long run of blanks inside a string splits it; kept blanks at its end stay.
        const size_t run = longBlankRun(text, settings.maxGap);
        // A run at index 0 consists of kept leading blanks; splitting there would leave an empty
        // first part.
        const size_t restAt = run == std::string::npos || run == 0 ? std::string::npos
                                                                   : text.find_first_not_of(' ', run);
        // With maxGap 3, "ab", five blanks and "cd" give run 2 and restAt 7: the string keeps
        // "ab", and "cd" becomes an object at its old cell. That cell must be read before SetText
        // shortens the string. The next pass does not join the two again, as their gap of 5
        // exceeds maxGap.
        if (restAt != std::string::npos) {
            int32_t row = 0;
            int32_t col = 0;
            string.PositionOfIndex(static_cast<int32_t>(restAt), row, col);
            auto* rest = new DTxStaticString(std::string_view(text).substr(restAt), row, col);
            string.SetText(std::string_view(text).substr(0, run));
            if (!InsertAfter(position, rest)) {
                delete rest;
                return false;
            }
            continue;
        }
        if (mayMerge(string, next)) {
            // The blanks are computed from the old text and width before SetText replaces them.
            // Position stays, so the longer string is trimmed, tested and merged again.
            string.SetText(text + std::string(static_cast<size_t>(blanksBefore(*next, string)), ' ') +
                           staticTextOf(*next));
            removeObject(nextAt);
            continue;
        }
        if (string.GetWidth() == 1 && !multiLanguage) {
            replaceObject(position, new DTxStaticChar(text[0], string.GetRow(), string.GetColumn()));
        } else if (string.GetWidth() > settings.maxStringLength) {
            // The rest becomes an object of its own and is examined next, so 50 characters with a
            // limit of 20 end as 20, 20 and 10, and the last piece can still take up the text
            // behind it. The pointer is released only once the list has accepted the object.
            std::unique_ptr<DTxStaticString> rest = string.SplitAt(settings.maxStringLength);
            if (!rest || !InsertAfter(position, rest.get()))
                return false;
            rest.release();
            GetNext(position);
            continue;
        }
        position = nextAt;
    }
    return true;
}

// The parent loses this block's old size first and gets the new one at the end, with size updates
// of single strings switched off in between. That flag is shared by all strings, so it has to be
// restored on failure too.
bool DTextBlock::AdjustAllText(bool merge)
{
    DBase* parent = GetParent();
    if (parent)
        parent->AddSize(-GetSize());
    const bool sizeUpdates = DTxStaticString::SizeUpdateEnabled;
    DTxStaticString::SizeUpdateEnabled = false;
    // Must precede the merging, because overlapping objects have a negative gap and would stay
    // apart.
    RemoveOverlaps();
    bool result = true;
    // Each run of static text is normalised once, from its first object.
    for (int32_t index = 0; result && index < GetCount(); ++index) {
        Position at;
        DTxObject* object = dynamic_cast<DTxObject*>(GetAtIndex(index, at));
        if (!object || !object->IsStaticText())
            continue;
        // The run may now have a different number of objects, and the object at this position may
        // be gone. The run is therefore looked up again by index, and the index is stepped over
        // it.
        result = AdjustText(at, merge);
        Position walk;
        for (auto* text = dynamic_cast<DTxObject*>(GetAtIndex(index, walk)); text && text->IsStaticText();
             text = dynamic_cast<DTxObject*>(GetNext(walk)))
            ++index;
    }
    DTxStaticString::SizeUpdateEnabled = sizeUpdates;
    ComputeSize();
    if (parent)
        parent->AddSize(GetSize());
    if (!result)
        GetUserPrompt().ShowMessage("AdjustAllText", std::string(), UserPrompt::Icon::Error);
    return result;
}

bool DTextBlock::AdjustTextAt(int32_t row, int32_t col)
{
    DTxObject* object = FindAt(row, col);
    if (!object || !object->IsStaticText())
        return true;
    // FindAt leaves the position of its hit in m_found. Work starts one object earlier, so that
    // the text before the cell can join the text at it; if that object is not static, AdjustText
    // skips it.
    Position at = m_found;
    Position before = at;
    if (GetPrev(before))
        at = before;
    return AdjustText(at, true);
}

// ---- width conversions ----------------------------------------------------------------

void DTextBlock::ApplyWidth(int32_t width)
{
    // Width 0 stands for free rows; an unchanged or negative width is ignored.
    const int32_t old = GetWidth();
    if (width == old || width < 0)
        return;
    markModified();
    if (old > 0 && width > 0 && width < old)
        narrowTo(width);
    else if (old > 0 && width > old)
        widenTo(width);
    else if (old > 0)
        freeRowsFromFixed();
    else
        fixedRowsFromFree(width);
    // Set after the conversions, because they read the old width through GetWidth. Only widenTo
    // has to change it midway and has already done so.
    blockWidth.SetValue(static_cast<uint32_t>(width));
    ClearCachedRef(Position());
}

// Each object keeps its linear number: (1, 5) in rows of 20 is 25 and becomes (2, 5) in rows of
// 10. Order and distances stay the same, so the text is not normalised again.
void DTextBlock::narrowTo(int32_t width)
{
    const int32_t old = GetWidth();
    for (DTxObject* object : textObjects()) {
        const int64_t n = linearOf(object->GetRow(), object->GetColumn(), old);
        object->SetPosition(static_cast<int32_t>(n / width), static_cast<int32_t>(n % width));
    }
}

void DTextBlock::ExplodeAllText()
{
    // A text of several languages cannot be cut into characters without losing its other
    // wordings: in a multi-language project each string stays whole at its own cell.
    if (IsMultiLanguageTextOn())
        return;
    // The two limits are changed for this one pass only; the merging that follows in widenTo needs
    // the usual ones.
    SettingsScope restore;
    GetSettings().maxGap = 0;
    GetSettings().maxStringLength = 1;
    AdjustAllText(false);
}

void DTextBlock::widenTo(int32_t width)
{
    // Every character keeps its row and column, so that rows stay rows.
    ExplodeAllText();
    // The width changes between the two passes: cutting up needs the old one to find each
    // character's cell, merging the new one to measure gaps. From 20 to 40, a text that filled row
    // 0 and went on at (1, 0) now has a gap of 20 cells there.
    blockWidth.SetValue(static_cast<uint32_t>(width));
    AdjustAllText(true);
}

void DTextBlock::freeRowsFromFixed()
{
    const int32_t old = GetWidth();
    int32_t row = 0;
    // The linear number of column 0 of the current free row. With width 20 and a line break at (0,
    // 5) it becomes 6, so the object at (0, 6) moves to (1, 0). Without line breaks everything
    // ends up in one long row.
    int64_t offset = 0;
    for (DTxObject* object : textObjects()) {
        const int64_t n = linearOf(object->GetRow(), object->GetColumn(), old);
        object->SetPosition(row, static_cast<int32_t>(n - offset));
        if (object->IsLineBreak()) {
            ++row;
            offset = n + 1;
            continue;
        }
        const auto* string = dynamic_cast<const DTxStaticString*>(object);
        const int32_t endRow = string ? string->EndRowFor(0) : row;
        if (endRow != row) {
            // Moves column 0 to the string's last row. A string at linear number 10 with 8
            // characters that ends at column 3 gives 10 + 8 - 3 = 15; an object directly behind
            // it, at 18, then gets column 3.
            offset = n + string->GetWidth() - string->EndColumnFor(0);
            row = endRow;
        }
    }
}

void DTextBlock::fixedRowsFromFree(int32_t width)
{
    // What must be added to a column of the current free row to get the linear number.
    int64_t offset = 0;
    for (DTxObject* object : textObjects()) {
        const int64_t n = object->GetColumn() + offset;
        auto* string = dynamic_cast<DTxStaticString*>(object);
        // The end row and end column in free rows are read before SetPosition moves the string and
        // before its line breaks are taken out, since both change them.
        const bool spansRows = string && string->EndRowFor(0) != string->GetRow();
        const int32_t freeEnd = spansRows ? string->EndColumnFor(0) : 0;
        object->SetPosition(static_cast<int32_t>(n / width), static_cast<int32_t>(n % width));
        if (object->IsLineBreak())
            offset = n + width;
        else if (spansRows)
            offset = n - freeEnd + string->GetWidth() - RemoveLineBreaksFromString(*string);
    }
}

int32_t DTextBlock::RemoveLineBreaksFromString(DTxStaticString& string)
{
    // Line breaks behind this many characters stay in the text and are not counted in the result,
    // which the caller uses to correct its offset.
    constexpr size_t kExamined = 255;
    std::string text = string.GetText();
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), kExamined));
    const auto removed = static_cast<int32_t>(std::count(text.begin(), end, '\r'));
    if (removed == 0)
        return 0;
    text.erase(std::remove(text.begin(), end, '\r'), end);
    string.SetText(text);
    return removed;
}

// Removes only line breaks that are objects of their own. Those inside strings stay, and the other
// objects keep their cells.
void DTextBlock::RemoveLineBreakChars()
{
    Position at;
    GetFirst(at);
    while (at) {
        if (objectAt(at) && objectAt(at)->IsLineBreak())
            removeObject(at);
        else
            GetNext(at);
    }
}

void DTextBlock::SplitAtLineBreaks()
{
    Position at;
    GetFirst(at);
    std::list<std::unique_ptr<DTxStaticString>> pieces;
    while (at) {
        DTxObject* object = objectAt(at);
        if (object && object->IsLineBreak()) {
            removeObject(at);
            continue;
        }
        // A string without a line break stays: its copy would take a language text of its own.
        auto* string = dynamic_cast<DTxStaticString*>(object);
        if (string && string->GetText().find(string->GetLineBreakChar()) != std::string::npos) {
            string->SplitAtLineBreaks(pieces);
            removeObject(at);
            continue;
        }
        GetNext(at);
    }
    // The pieces are appended only after the walk, which would otherwise reach them as well. The
    // list takes over their ownership here.
    for (std::unique_ptr<DTxStaticString>& piece : pieces)
        AddTail(piece.release());
}

void DTextBlock::LayOutReceived()
{
    KeepEdgeBlanksScope received;
    if (GetWidth() == 0)
        InsertLineBreaks();
    else
        AdjustAllText(true);
}

void DTextBlock::InsertLineBreaks()
{
    // The row being walked and the column where its text ends so far. If that text ends at (1, 4)
    // and the next object stands in row 3, line breaks go to (1, 4) and (2, 0).
    int32_t row = 0;
    int32_t endCol = 0;
    Position at;
    GetFirst(at);
    while (at) {
        DTxObject* object = objectAt(at);
        if (!object) {
            GetNext(at);
            continue;
        }
        // A line break on each row passed, at the end of the row's text.
        for (; object->GetRow() > row; ++row, endCol = 0)
            InsertBefore(at, new DTxStaticChar('\r', row, endCol));
        if (object->IsLineBreak()) {
            // What stands behind the break on its row starts the next row, and the next
            // row's objects follow it.
            const int32_t breakCol = object->GetColumn();
            // With a break at column 5, an object at column 6 moves to column 0 of the next row.
            // If it is 4 wide, tailEnd becomes 4, and the objects already in that row move 4
            // columns to the right.
            int32_t tailEnd = 0;
            Position walk = at;
            for (DTxObject* tail = (GetNext(walk), objectAt(walk)); tail && tail->GetRow() == row;
                 tail = (GetNext(walk), objectAt(walk))) {
                tail->SetPosition(row + 1, tail->GetColumn() - breakCol - 1);
                tailEnd = tail->GetColumn() + tail->GetWidth();
            }
            for (DTxObject* moved = objectAt(walk); moved && moved->GetRow() == row + 1;
                 moved = (GetNext(walk), objectAt(walk)))
                moved->SetColumn(moved->GetColumn() + tailEnd);
            // The existing break has ended this row; without this step the loop above would insert
            // a second one for it.
            ++row;
            endCol = 0;
            GetNext(at);
            continue;
        }
        endCol = object->GetColumn() + object->GetWidth();
        GetNext(at);
    }
    // Merging looks at neighbours in the list, so the list has to follow the changed cells first.
    SortByPosition();
    AdjustAllText(true);
}

bool DTextBlock::UpdateLengths()
{
    bool moved = false;
    for (DTxObject* object : textObjects()) {
        const int32_t before = object->GetWidth();
        object->Refresh();
        const int32_t after = object->GetWidth();
        if (after == before)
            continue;
        // Starts one column behind the object's own start, so the object itself stays. If one at
        // column 4 grows from 3 to 5 cells, what follows moves by 2: to the end of the block in
        // fixed rows, only within the row in free ones.
        ShiftPositions(object->GetRow(), object->GetColumn() + 1, 0, after - before);
        moved = true;
    }
    return moved;
}

// ---- questions -------------------------------------------------------------------------

int32_t DTextBlock::CountDynamicObjects() const
{
    std::vector<DBase*> children;
    CollectChildren(children);
    return static_cast<int32_t>(std::count_if(children.begin(), children.end(), [](const DBase* child) {
        const auto* object = dynamic_cast<const DTxObject*>(child);
        // A child that is not a text object at all counts as dynamic too.
        return !object || (!object->IsStaticText() && !object->IsEndOfBlock());
    }));
}

int32_t DTextBlock::RowEndOf(const DTxStaticString& string, int32_t row) const
{
    // Only the first row of a string starts at its own column; the later ones start at column 0.
    const int32_t length = string.GetRowLength(row);
    return row == string.GetRow() ? string.GetColumn() + length : length;
}

int32_t DTextBlock::RowLength(int32_t row)
{
    return RowLengths(row, row).front();
}

std::vector<int32_t> DTextBlock::RowLengths(int32_t first, int32_t last)
{
    // At least one entry, so that RowLength can take the front. Rows without objects keep 0.
    std::vector<int32_t> lengths(static_cast<size_t>(std::max(last - first + 1, 1)), 0);
    auto widen = [&](int32_t row, int32_t length) {
        int32_t& kept = lengths[static_cast<size_t>(row - first)];
        kept = std::max(kept, length);
    };
    for (const DTxObject* object : textObjects()) {
        // Relies on the objects being in row order.
        if (object->GetRow() > last)
            break;
        if (const auto* string = dynamic_cast<const DTxStaticString*>(object)) {
            // Limited to the requested rows, because widen uses the row as an index without
            // checking it.
            for (int32_t row = std::max(first, object->GetRow()); row <= std::min(last, string->GetEndRow()); ++row)
                widen(row, RowEndOf(*string, row));
        } else if (object->GetRow() >= first) {
            // A line break counts only up to its own column: at column 7 it gives a length of 7,
            // not 8.
            widen(object->GetRow(), object->IsLineBreak() ? object->GetColumn() : object->GetEndColumn());
        }
    }
    return lengths;
}

// The compiled size of the filling needed before something can stand at the cell; a cell that an
// object covers costs nothing.
int32_t DTextBlock::GapCost(int32_t row, int32_t col)
{
    if (FindCovering(row, col))
        return 0;
    const std::vector<DTxObject*> objects = textObjects();
    const int32_t width = GetWidth();
    if (width > 0) {
        // The blanks from the end of the content to the cell.
        const int64_t end = objects.empty() ? 0 : linearOf(objects.back()->GetEndRow(), objects.back()->GetEndColumn(), width);
        // With width 20, content that ends at (1, 5) and the cell (2, 0) give 40 - 25 = 15 blanks.
        // A cell before the end of the content costs nothing.
        const int64_t missing = linearOf(row, col, width) - end;
        return missing > 0 ? static_cast<int32_t>(missing) * staticCharSize(' ') : 0;
    }
    const int32_t lastRow = objects.empty() ? 0 : objects.back()->GetEndRow();
    const int32_t rowEnd = row <= lastRow ? RowLength(row) : 0;
    if (row <= lastRow && col <= rowEnd)
        return 0;
    if (IsMultiLanguageTextOn())
        return 0;
    const int32_t missingRows = std::max(row - lastRow, 0);
    // Beyond the last row rowEnd is 0: with last row 2, the cell (4, 3) costs 2 line breaks and 3
    // blanks.
    return (col - rowEnd) * staticCharSize(' ') + missingRows * staticCharSize('\r');
}

// Every code not listed counts as text, including the line break '\r' and codes above 127, whether
// char is signed or not.
bool DTextBlock::IsTextChar(char c)
{
    switch (c) {
    case 0: case 2: case 3: case 5: case 6: case 7: case 21: return false;
    default: return true;
    }
}

} // namespace td
