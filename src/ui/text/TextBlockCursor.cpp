/*
 * Turns the input of a text editor view (cursor keys, mouse, typing, scrolling, clipboard) into
 * changes of one text block, and tells the host view what to redraw. The state shared by the
 * methods is the block set with SetBlock, the cursor cell, the first visible cell and a selection
 * held as an anchor and a moving end. Movement commands end in MoveTo, which limits the target,
 * scrolls it into view and then clears or extends the selection. Edits test placement and memory,
 * change the block, invalidate the touched rows and move the cursor. TypeChar and DeleteAtCursor
 * finish with storeNewTexts, which brings the project's text library in line with the block.
 */
#include "ui/text/TextBlockCursor.h"

#include "compiler/blocks/TOTextBlock.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "core/TypeRegistrySeam.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/OwnTextsScope.h"
#include "objects/text/DTxObject.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "project/ObjectClipboard.h"
#include "terminal/Terminal.h"
#include "ui/text/TextEditorHost.h"
#include "ui/text/TextLineBreak.h"

#include <algorithm>
#include <set>
#include <vector>

namespace td {

namespace {

constexpr uint32_t kTooManyDynamicObjects = 17311;

// Reading order: the row decides first, the column breaks a tie. So {1, 40} comes before {2, 0}.
bool operator<(const DTextBlock::Cell& a, const DTextBlock::Cell& b)
{
    return a.row < b.row || (a.row == b.row && a.col < b.col);
}

bool operator==(const DTextBlock::Cell& a, const DTextBlock::Cell& b)
{
    return a.row == b.row && a.col == b.col;
}

// Gathers the text objects in the container's order and skips children of other types. The
// pointers are borrowed from the block, so the list is stale once an object has been deleted.
std::vector<DTxObject*> textObjectsOf(DTextBlock& block)
{
    std::vector<DTxObject*> objects;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        if (auto* object = dynamic_cast<DTxObject*>(child))
            objects.push_back(object);
    }
    return objects;
}

// Memory cost of one typed character, measured on a throwaway object so that it can be tested
// before the block changes.
int32_t staticCharSize(char c)
{
    DTxStaticChar character(c);
    character.ComputeSize();
    return character.GetSize();
}

} // namespace

// The project is taken once, here, and may be null; the methods that use m_project test it first.
TextBlockCursor::TextBlockCursor(TextEditorHost& host) : m_host(host), m_project(GetCurrentProject()) {}

void TextBlockCursor::SetBlock(DTextBlock* block)
{
    // The remembered library numbers belong to texts typed into the previous block. Setting the
    // same block again keeps them, so its fresh texts still count as new in storeNewTexts.
    if (block != m_block)
        m_newTexts.clear();
    m_block = block;
    m_selecting = false;
    m_anchor = m_end = {m_row, m_column};
}

// Falls back to the current terminal when there is no project. The result is null without a
// terminal or when its converter is of another type, and the callers then work with limits of 0.
TOTextBlock* TextBlockCursor::converter() const
{
    Terminal* terminal = m_project ? m_project->GetTerminal() : GetCurrentTerminal();
    return terminal ? dynamic_cast<TOTextBlock*>(terminal->GetTOTextBlock()) : nullptr;
}

int32_t TextBlockCursor::GetMaxColumns() const
{
    return isFixedWidth() ? m_block->GetWidth() : kFreeRowColumns;
}

// Without a converter the last row is 0, so MoveTo holds the cursor in the first row.
int32_t TextBlockCursor::GetMaxRow() const
{
    TOTextBlock* textConverter = converter();
    return textConverter ? textConverter->GetLastRow() : 0;
}

// A result of 0 means no limit to tooManyDynamicObjects. Unlike converter(), this does not fall
// back to the current terminal when there is no project.
int32_t TextBlockCursor::GetMaxDynamicObjects() const
{
    Terminal* terminal = m_project ? m_project->GetTerminal() : nullptr;
    return terminal ? terminal->GetMaxDynamicObjectsPerBlock() : 0;
}

int32_t TextBlockCursor::GetMaxBlockSize() const
{
    TOTextBlock* textConverter = converter();
    return textConverter ? textConverter->GetMaxBlockSize() : 0;
}

// Prefers the position of the end mark; a block without one ends where its last text object ends,
// and a missing or empty block gives a default cell. The objects are walked anew on each call, so
// callers that compare several times keep the result in a local.
TextBlockCursor::Cell TextBlockCursor::GetEndOfBlock() const
{
    if (!m_block)
        return {};
    const std::vector<DTxObject*> objects = textObjectsOf(*m_block);
    for (const DTxObject* object : objects) {
        if (object->IsEndOfBlock())
            return {object->GetRow(), object->GetColumn()};
    }
    if (objects.empty())
        return {};
    return {objects.back()->GetEndRow(), objects.back()->GetEndColumn()};
}

TextBlockCursor::Cell TextBlockCursor::GetSelectionStart() const
{
    // Anchor and end may lie in either order, as after dragging backwards. The lambda is needed
    // because std::min cannot find the operator< of the unnamed namespace by argument-dependent
    // lookup.
    return std::min(m_anchor, m_end, [](const Cell& a, const Cell& b) { return a < b; });
}

TextBlockCursor::Cell TextBlockCursor::GetSelectionEnd() const
{
    return std::max(m_anchor, m_end, [](const Cell& a, const Cell& b) { return a < b; });
}

int32_t TextBlockCursor::rowLength(int32_t row) const
{
    if (!isFixedWidth())
        return m_block->RowLength(row);
    // Scans from the right edge for the last covered cell, so gaps inside the row count as part of
    // its length. With text in columns 0 to 4 and 10 to 12 the result is 13.
    for (int32_t column = m_block->GetWidth() - 1; column >= 0; --column) {
        if (m_block->FindCovering(row, column))
            return column + 1;
    }
    return 0;
}

// ---- movement ---------------------------------------------------------------------------

void TextBlockCursor::MoveTo(int32_t row, int32_t column, bool extend)
{
    // A move to the present cell ends here, before the selection is touched. A caller that must
    // drop the selection in that case has to do it itself, as OnMouseDown does.
    if (!m_block || (row == m_row && column == m_column))
        return;
    row = std::min(row, GetMaxRow());
    const bool fixed = isFixedWidth();
    if (row < 0)
        row = 0;
    // A column beyond a fixed row wraps to the start of the next one: with width 80, {3, 80}
    // becomes {4, 0}. From the last row the move is dropped, and as m_row and m_column are not yet
    // assigned, nothing has changed.
    if (fixed && column >= m_block->GetWidth()) {
        ++row;
        column = 0;
        if (row > GetMaxRow())
            return;
    }
    if (column < 0)
        column = 0;
    // A selection cannot run past the end mark: with the mark at {2, 5}, a target of {4, 0}
    // becomes {2, 5}. In free rows the column is also held to one past the row length, so in a row
    // of length 10 column 50 becomes 11, unless the target is the anchor itself.
    if (extend) {
        const Cell mark = GetEndOfBlock();
        const Cell cell {row, column};
        if (mark < cell) {
            row = mark.row;
            column = mark.col;
        } else if (!fixed && !(cell == m_anchor)) {
            column = std::min(column, rowLength(row) + 1);
        }
    }
    // The order matters. clearSelection and extendSelection both read the cursor fields, so these
    // are set first, and extendSelection runs after the scrolling because the rows it invalidates
    // are taken from the new first column.
    m_row = row;
    m_column = column;
    if (!extend)
        clearSelection();
    scrollIntoView();
    if (extend)
        extendSelection();
}

void TextBlockCursor::MoveLeft(bool extend)
{
    if (!m_block)
        return;
    // The step is made on copies: MoveTo compares its target with m_row and m_column and would
    // return at once if these had moved already.
    int32_t row = m_row;
    int32_t column = m_column;
    m_block->StepCells(row, column, -1);
    MoveTo(row, column, extend);
}

void TextBlockCursor::MoveRight(bool extend)
{
    if (!m_block)
        return;
    // Copies again, for the same reason as in MoveLeft.
    int32_t row = m_row;
    int32_t column = m_column;
    m_block->StepCells(row, column, 1);
    MoveTo(row, column, extend);
}

void TextBlockCursor::MoveUp(bool extend)
{
    if (m_row > 0)
        MoveTo(m_row - 1, m_column, extend);
}

void TextBlockCursor::MoveDown(bool extend)
{
    if (m_row < GetMaxRow())
        MoveTo(m_row + 1, m_column, extend);
}

void TextBlockCursor::PageUp(bool extend)
{
    MoveTo(std::max(m_row - m_visibleRows, 0), m_column, extend);
}

void TextBlockCursor::PageDown(bool extend)
{
    MoveTo(std::min(m_row + m_visibleRows, std::max(GetMaxRow() - 1, 0)), m_column, extend);
}

void TextBlockCursor::Home(bool extend)
{
    MoveTo(m_row, 0, extend);
}

void TextBlockCursor::End(bool extend)
{
    if (!m_block)
        return;
    int32_t column = rowLength(m_row);
    // In a full row of width 80 the length is 80, a column that MoveTo would wrap to the next row,
    // so the cursor stops at 79.
    if (isFixedWidth())
        column = std::min(column, m_block->GetWidth() - 1);
    MoveTo(m_row, column, extend);
}

void TextBlockCursor::Top(bool extend)
{
    MoveTo(0, 0, extend);
}

void TextBlockCursor::EndOfBlock(bool extend)
{
    const Cell mark = GetEndOfBlock();
    MoveTo(mark.row, mark.col, extend);
}

void TextBlockCursor::ToggleOverwrite()
{
    m_overwrite = !m_overwrite;
    m_host.RebuildCaret(m_overwrite);
    m_host.PlaceCaret(m_row, m_column);
}

// ---- scrolling --------------------------------------------------------------------------

void TextBlockCursor::scrollIntoView()
{
    int32_t firstRow = m_firstRow;
    int32_t firstColumn = m_firstColumn;
    // Puts the cursor in the last visible row when it lies below the view: with 20 visible rows
    // and the cursor in row 25, the first row becomes 6. The columns below follow the same rule.
    if (m_row >= firstRow + m_visibleRows - 1)
        firstRow = m_row - m_visibleRows + 1;
    if (m_row < firstRow)
        firstRow = m_row;
    if (m_column >= firstColumn + m_visibleColumns - 1)
        firstColumn = m_column - m_visibleColumns + 1;
    if (m_column < firstColumn)
        firstColumn = m_column;
    TOTextBlock* textConverter = converter();
    // Free rows take the width of the converter's last row. A width of 0 means it is unknown and
    // switches off the test for text that fits the view.
    const int32_t width = isFixedWidth() ? m_block->GetWidth() : (textConverter ? textConverter->GetLastRowWidth() : 0);
    // Text that fits the view is shown from column 0. Otherwise the view may reach one column past
    // the last: with 80 columns, 30 of them visible, a first column of 60 is pulled back to 51.
    if (firstColumn < 0 || (width != 0 && width < m_visibleColumns - 1))
        firstColumn = 0;
    else if (GetMaxColumns() - m_visibleColumns - firstColumn + 1 < 0)
        firstColumn = GetMaxColumns() + 1 - m_visibleColumns;
    ScrollTo(std::max(firstRow, 0), std::max(firstColumn, 0));
}

void TextBlockCursor::ScrollTo(int32_t firstRow, int32_t firstColumn)
{
    // The redraw is needed just when the origin changes, with the caret hidden until the window is
    // up to date. The caret itself is placed in both cases, because the cursor may have moved
    // within the same view.
    if (firstRow != m_firstRow || firstColumn != m_firstColumn) {
        m_host.HideCaret();
        m_firstRow = firstRow;
        m_firstColumn = firstColumn;
        UpdateScrollBars();
        invalidateVisible();
        m_host.UpdateWindow();
        m_host.ShowCaret();
    }
    m_host.PlaceCaret(m_row, m_column);
}

void TextBlockCursor::ScrollUp(int32_t count)
{
    ScrollTo(std::max(m_firstRow - count, 0), m_firstColumn);
}

void TextBlockCursor::ScrollDown(int32_t count)
{
    ScrollTo(m_firstRow + count, m_firstColumn);
}

void TextBlockCursor::ScrollLeft(int32_t count)
{
    ScrollTo(m_firstRow, std::max(m_firstColumn - count, 0));
}

void TextBlockCursor::ScrollRight(int32_t count)
{
    // scrollIntoView can leave the first column one beyond this limit, and scrolling right must
    // not jump back from there. With 80 columns, 30 visible and a first column of 51, last is 50
    // but the view stays at 51.
    const int32_t last = std::max(GetMaxColumns() - m_visibleColumns, 0);
    ScrollTo(m_firstRow, std::min(m_firstColumn + count, std::max(last, m_firstColumn)));
}

void TextBlockCursor::OnScrollBar(bool vertical, ScrollAction action, int32_t thumb)
{
    // While the flag is set, UpdateScrollBars keeps this bar visible, even when ScrollTo calls it
    // halfway through. The call after the flag is cleared decides whether the bar stays.
    bool& handling = vertical ? m_inVScroll : m_inHScroll;
    handling = true;
    const int32_t page = vertical ? m_visibleRows : m_visibleColumns;
    // A line step is a tenth of the page but at least one cell: 25 rows give 2, 8 columns give 1.
    const int32_t line = std::max(page / 10, 1);
    int32_t step = 0;
    switch (action) {
    case ScrollAction::LineBack: step = -line; break;
    case ScrollAction::LineForward: step = line; break;
    case ScrollAction::PageBack: step = -page; break;
    case ScrollAction::PageForward: step = page; break;
    case ScrollAction::ToStart: step = -kScrollToEndStep; break;
    case ScrollAction::ToEnd: step = kScrollToEndStep; break;
    case ScrollAction::Thumb:
        if (vertical)
            ScrollTo(std::max(thumb, 0), m_firstColumn);
        else
            ScrollTo(m_firstRow, std::clamp(thumb, 0, std::max(GetMaxColumns() - m_visibleColumns, 0)));
        break;
    }
    // The sign picks the direction. A thumb move has scrolled to its place already and leaves step
    // at 0.
    if (step < 0)
        vertical ? ScrollUp(-step) : ScrollLeft(-step);
    else if (step > 0)
        vertical ? ScrollDown(step) : ScrollRight(step);
    handling = false;
    UpdateScrollBars();
}

void TextBlockCursor::SetAreaSize(int32_t visibleRows, int32_t visibleColumns)
{
    // A view of no size counts as one cell, so that a page step still moves by something.
    m_visibleRows = std::max(visibleRows, 1);
    m_visibleColumns = std::max(visibleColumns, 1);
    if (m_block)
        scrollIntoView();
    UpdateScrollBars();
}

void TextBlockCursor::UpdateScrollBars()
{
    TextEditorHost::ScrollBar horizontal;
    TextEditorHost::ScrollBar vertical;
    const int32_t maxColumns = GetMaxColumns();
    horizontal.max = std::max(maxColumns - m_visibleColumns, 1);
    horizontal.position = m_firstColumn;
    horizontal.visible = m_inHScroll || m_firstColumn > 0 || m_firstColumn + m_visibleColumns < maxColumns;
    // The vertical range follows the text, not the terminal's last row. With the end in row 29 and
    // 20 visible rows, rows is 30 and max is 10. Both max values are kept at 1 or more, and a view
    // that is scrolled away from 0 keeps its bar so the user can get back.
    const int32_t rows = GetEndOfBlock().row + 1;
    vertical.max = std::max(rows - m_visibleRows, 1);
    vertical.position = m_firstRow;
    vertical.visible = m_inVScroll || m_firstRow > 0 || rows > m_firstRow + m_visibleRows;
    m_host.UpdateScrollBars(horizontal, vertical);
}

// ---- selection --------------------------------------------------------------------------

void TextBlockCursor::invalidateRows(int32_t top, int32_t bottom)
{
    // The two rows may come in either order, which lets extendSelection pass its old and new end
    // as they are.
    m_host.InvalidateCells(std::min(top, bottom), m_firstColumn, std::max(top, bottom),
                           m_firstColumn + m_visibleColumns);
}

void TextBlockCursor::invalidateVisible()
{
    m_host.InvalidateCells(m_firstRow, m_firstColumn, m_firstRow + m_visibleRows, m_firstColumn + m_visibleColumns);
}

void TextBlockCursor::invalidateFromRow(int32_t row)
{
    invalidateRows(row, m_firstRow + m_visibleRows);
}

void TextBlockCursor::clearSelection()
{
    // The old rows are invalidated first, because the anchor and end that name them are
    // overwritten below.
    if (m_selecting)
        invalidateRows(GetSelectionStart().row, GetSelectionEnd().row);
    m_selecting = false;
    const Cell mark = GetEndOfBlock();
    const Cell cursor {m_row, m_column};
    // Anchor and end collapse onto the cursor, or onto the end mark if the cursor stands beyond
    // it, so that the next selection starts inside the text.
    m_anchor = m_end = mark < cursor ? mark : cursor;
}

void TextBlockCursor::extendSelection()
{
    const Cell mark = GetEndOfBlock();
    Cell end {m_row, m_column};
    if (mark < end)
        end = mark;
    // A new selection starts with its end on the anchor, which makes the first repaint reach from
    // the anchor to the cursor. Later ones cover just the rows between the old and the new end:
    // from row 5 back to row 4, rows 4 and 5.
    if (!m_selecting) {
        m_selecting = true;
        m_end = m_anchor;
    }
    const Cell previous = m_end;
    m_end = end;
    invalidateRows(previous.row, end.row);
    // Back on the anchor the selection is empty and is switched off, after its last rows were
    // invalidated.
    if (m_end == m_anchor)
        m_selecting = false;
}

// Objects other than static text are taken whole. With an object in columns 4 to 9, a selection
// from 6 to 12 starts at 4, and one from 2 to 6 runs to the object's end. The end is exclusive, so
// a selection from 2 to 4 leaves the object out; that is why IsAt is tested.
void TextBlockCursor::widenedSelection(Cell& start, Cell& end) const
{
    start = GetSelectionStart();
    end = GetSelectionEnd();
    const Cell mark = GetEndOfBlock();
    if (mark < end)
        end = mark;
    for (DTxObject* object : textObjectsOf(*m_block)) {
        if (object->IsStaticText() || object->IsEndOfBlock())
            continue;
        if (object->Covers(start.row, start.col))
            start = {object->GetRow(), object->GetColumn()};
        if (object->Covers(end.row, end.col) && !object->IsAt(end.row, end.col))
            end = {object->GetEndRow(), object->GetEndColumn()};
    }
}

// The start cell is inside and the end cell is not. m_selecting is tested first, since PaintCells
// leaves start and end unfilled when there is no selection.
bool TextBlockCursor::isSelected(int32_t row, int32_t column, const Cell& start, const Cell& end) const
{
    const Cell cell {row, column};
    return m_selecting && !(cell < start) && cell < end;
}

// ---- mouse ------------------------------------------------------------------------------

void TextBlockCursor::OnMouseDown(int32_t row, int32_t column, bool extend)
{
    if (m_dragging)
        return;
    m_dragging = true;
    // An extending click without a selection starts one at the cursor, so the old cursor cell must
    // become the anchor before MoveTo leaves it.
    if (extend) {
        if (!m_selecting)
            m_anchor = {m_row, m_column};
        MoveTo(row, column, true);
        return;
    }
    // Called here as well as in MoveTo, because a click on the cursor's own cell makes MoveTo
    // return before it clears anything.
    clearSelection();
    MoveTo(row, column, false);
    // Uses the cursor instead of the arguments, since MoveTo may have limited or wrapped the
    // clicked cell.
    m_anchor = m_end = {m_row, m_column};
}

void TextBlockCursor::OnMouseMove(int32_t row, int32_t column)
{
    if (m_dragging)
        MoveTo(row, column, true);
}

void TextBlockCursor::OnMouseUp(int32_t row, int32_t column)
{
    if (!m_dragging)
        return;
    MoveTo(row, column, true);
    m_dragging = false;
}

// ---- editing ----------------------------------------------------------------------------

bool TextBlockCursor::CanInsertHere()
{
    return m_block && m_block->CanPlaceAt(m_row, m_column, false);
}

bool TextBlockCursor::tooManyDynamicObjects(int32_t adding) const
{
    const int32_t limit = GetMaxDynamicObjects();
    // The limit itself is allowed: with a limit of 10 and 9 objects present, adding 1 passes and
    // adding 2 fails. The user is told here, so callers just return.
    if (limit == 0 || m_block->CountDynamicObjects() + adding <= limit)
        return false;
    GetUserPrompt().ShowMessage(LoadResString(kTooManyDynamicObjects), "", UserPrompt::Icon::Error);
    return true;
}

bool TextBlockCursor::CheckBlockMemory(int32_t bytes)
{
    if (!CheckProjectMemory(m_project, bytes))
        return false;
    return CheckBlockSize(m_block->GetSize(), bytes, GetMaxBlockSize());
}

// The document is marked along with the object; both flags belong together after an edit.
void TextBlockCursor::markModified(DBase& object)
{
    object.SetModified(true);
    SetActiveDocModified(true);
}

// Difference in bytes if c replaces what stands under the cursor, negative when the text shrinks.
// Where no static text is found, the full cost of a new character is returned.
int32_t TextBlockCursor::overwriteGrowth(char c) const
{
    DTxObject* object = m_block->FindCovering(m_row, m_column);
    if (auto* character = dynamic_cast<DTxStaticChar*>(object))
        return staticCharSize(c) - character->GetSize();
    if (auto* string = dynamic_cast<DTxStaticString*>(object)) {
        int32_t index = 0;
        // A cell of the string that has no character index counts as no growth, and typeChar then
        // skips its memory test.
        if (!string->IndexOfPosition(m_row, m_column, index))
            return 0;
        DTxStaticString changed;
        {
            // A trial copy: it keeps the string's library number but makes or changes no
            // text of the library.
            OwnTextsScope own;
            changed.CopyFrom(*string);
            if (index < changed.GetWidth())
                changed.SetCharAt(index, c);
            else
                changed.InsertChar(index, c);
        }
        changed.ComputeSize();
        return changed.GetSize() - string->GetSize();
    }
    return staticCharSize(c);
}

// The work is split off into typeChar so that storeNewTexts runs after each of its many early
// returns, and after the scope has closed.
void TextBlockCursor::TypeChar(char c)
{
    {
        NewTextsScope own;
        typeChar(c);
    }
    storeNewTexts();
}

void TextBlockCursor::typeChar(char c)
{
    if (!m_block)
        return;
    const Cell mark = GetEndOfBlock();
    const int32_t maxRow = GetMaxRow();
    TOTextBlock* textConverter = converter();
    const int32_t lastRowWidth = textConverter ? textConverter->GetLastRowWidth() : 0;
    // Without a selection, a block whose end has reached the last cell takes no more characters.
    // With one, typing goes on, since the selected text makes room.
    if (!m_selecting && mark.row > maxRow)
        return;
    if (!m_selecting && mark.row == maxRow && mark.col == lastRowWidth)
        return;
    if (!isFixedWidth() && textConverter) {
        const int32_t rowLimit = textConverter->GetMaxRows(*m_block);
        if (rowLimit != 0 && rowLimit < m_row)
            return;
    }
    const Cell cursor {m_row, m_column};
    // Remembered now because keepSelectedText and DeleteSelection both clear m_selecting, while
    // the repaint at the end still depends on it.
    const bool hadSelection = m_selecting;
    const bool overtyped = m_selecting && c != kLineBreak && keepSelectedText();
    // Past the end mark there is nothing to overwrite, so overwrite mode inserts there. A
    // selection that keepSelectedText did not take over also goes the insert way, where it is
    // deleted first.
    const bool overwrite = overtyped || (m_overwrite && !m_selecting && !(mark < cursor));
    const bool multiLanguage = m_project && m_project->IsMultiLanguageOn();
    // Read after keepSelectedText, which may have moved the cursor to the start of the selection.
    int32_t row = m_row;
    int32_t column = m_column;
    if (!overwrite) {
        // Placement and memory are tested before DeleteSelection, so a refused character leaves
        // the selected text in place.
        if (!m_block->CanPlaceAt(row, column, true))
            return;
        if (!CheckBlockMemory(m_block->GapCost(row, column) + staticCharSize(c)))
            return;
        if (m_selecting) {
            DeleteSelection();
            row = m_row;
            column = m_column;
        }
        // With the cursor at {3, 7} the shift is one row down and 7 columns left, so what stood at
        // the cursor arrives at {4, 0}.
        if (multiLanguage && c == kLineBreak) {
            // The rest of the block moves one row down; the cursor stays, and the view's
            // Enter takes it to the start of the new row.
            m_block->ShiftPositions(row, column, 1, -column);
            markModified(*m_block);
        } else if (!m_block->InsertChar(row, column, c)) {
            return;
        }
        if (isFixedWidth() || c != kLineBreak)
            m_host.ScrollCells(m_row, m_column, m_row, m_firstColumn + m_visibleColumns, 0, 1);
        // In the fixed layout ScrollCells has already moved the rest of the cursor's row on
        // screen, so the repaint starts one row lower. Free rows repaint the cursor's row too.
        invalidateFromRow(isFixedWidth() ? m_row + 1 : m_row);
    } else {
        if (!m_block->CanReplaceAt(row, column, true))
            return;
        const int32_t growth = overwriteGrowth(c);
        if (growth != 0 && !CheckBlockMemory(growth))
            return;
        // With multi-language on, a line break is a shift of positions and not a stored character,
        // so overwriting with one puts a space into the cell.
        if (!m_block->TypeChar(row, column, multiLanguage && c == kLineBreak ? ' ' : c))
            return;
    }
    if (hadSelection)
        invalidateVisible();
    else
        invalidateRows(std::min(m_row, mark.row), std::max(row, mark.row));
    UpdateScrollBars();
    MoveTo(row, column, false);
    // MoveTo does nothing when the cell is unchanged, as after a multi-language line break, so the
    // caret is placed here in any event.
    m_host.PlaceCaret(m_row, m_column);
}

// Lets typing over a selected string keep the string object. With "Hello" selected and X typed,
// "ello" is deleted here and typeChar then overwrites the H, so the same object lives on. This
// needs a selection that starts on the string's first cell and reaches past its end, and a string
// with a second character; otherwise nothing is changed.
bool TextBlockCursor::keepSelectedText()
{
    Cell start;
    Cell end;
    widenedSelection(start, end);
    auto* string = dynamic_cast<DTxStaticString*>(m_block->FindCovering(start.row, start.col));
    Cell second;
    if (!string || !string->IsAt(start.row, start.col) || !string->EndsBefore(end.row, end.col) ||
        !string->PositionOfIndex(1, second.row, second.col))
        return false;
    if (second < end)
        m_block->DeleteRange(second, end);
    m_selecting = false;
    m_row = start.row;
    m_column = start.col;
    m_anchor = m_end = start;
    return true;
}

void TextBlockCursor::DeleteSelection()
{
    // Does nothing without a selection, so InsertBlock can call it unconditionally.
    if (!m_block || !m_selecting)
        return;
    Cell start;
    Cell end;
    // The cursor ends at the widened start, which may lie before the cell where the user began,
    // because an object that is partly selected goes as a whole.
    widenedSelection(start, end);
    m_block->DeleteRange(start, end);
    m_selecting = false;
    m_row = start.row;
    m_column = start.col;
    m_anchor = m_end = start;
    invalidateVisible();
    scrollIntoView();
}

void TextBlockCursor::DeleteAtCursor()
{
    {
        NewTextsScope own;
        deleteAtCursor();
    }
    storeNewTexts();
}

void TextBlockCursor::deleteAtCursor()
{
    if (!m_block)
        return;
    if (m_selecting) {
        DeleteSelection();
        UpdateScrollBars();
        return;
    }
    // The old cell is kept because MoveTo below changes the cursor, and the repaint has to start
    // at the upper of the two rows.
    const int32_t row = m_row;
    const int32_t column = m_column;
    DTxObject* object = m_block->FindCovering(row, column);
    std::unique_ptr<DBase> deleted;
    if (object && !object->IsStaticText() && m_host.IsReferenceViewOpen()) {
        // The views hear of the object after it left the block; a copy stands for it.
        deleted = object->CreateNew();
        if (deleted)
            deleted->CopyFrom(*object);
    }
    if (object && !object->IsStaticText()) {
        // The position is read before DeleteAt, as the object must not be used afterwards. It is
        // deleted from its first cell wherever the cursor stood in it, and the cursor goes to that
        // cell.
        const int32_t objectRow = object->GetRow();
        const int32_t objectColumn = object->GetColumn();
        m_block->DeleteAt(objectRow, objectColumn);
        MoveTo(objectRow, objectColumn, false);
    } else {
        m_block->DeleteAt(row, column);
    }
    invalidateFromRow(std::min(row, m_row));
    if (deleted)
        m_host.SendHint(kHintObjectDeleted, deleted.get());
    UpdateScrollBars();
    m_host.PlaceCaret(m_row, m_column);
}

// Gives texts without a library number one, copies fresh texts into the other languages, and drops
// numbers the block no longer uses. m_newTexts maps a library number to the language the text was
// typed in, and an entry stays until the language changes, another block is set or the text is
// gone.
void TextBlockCursor::storeNewTexts()
{
    if (!m_block || !m_project || !m_project->GetLangTool().IsMultiLanguageActive())
        return;
    CLangTool& tool = m_project->GetLangTool();
    const int32_t language = m_project->GetCurrentLanguageIndex();
    const bool unicode = m_project->IsUnicodeTextMode();
    const bool reuse = tool.IsReuseOn();
    // A text typed in another language is a translation from now on.
    std::erase_if(m_newTexts, [language](const auto& entry) { return entry.second != language; });
    std::set<uint32_t> used;
    DContainer::Position at;
    for (DBase* child = m_block->GetFirst(at); child; child = m_block->GetNext(at)) {
        DMultiLangString* text = nullptr;
        if (auto* string = dynamic_cast<DTxStaticString*>(child))
            text = &string->GetTextField();
        else if (auto* character = dynamic_cast<DTxStaticChar*>(child))
            text = &character->GetTextField();
        if (!text)
            continue;
        uint32_t number = text->GetValue().GetLibraryIndex();
        if (number == 0) {
            // Shared with an equal text only where the project reuses its texts.
            if (unicode)
                text->SetWideText(text->GetWideText(), reuse);
            else
                text->SetTextString(text->GetCurrentText(), reuse);
            number = text->GetValue().GetLibraryIndex();
            // Only texts with an entry of their own are remembered. A reused entry may carry
            // translations, which the copying below would overwrite.
            if (number != 0 && !reuse)
                m_newTexts.emplace(number, language);
        }
        used.insert(number);
        if (!m_newTexts.count(number))
            continue;
        // As long as a text is new, the other languages follow it. With three languages and
        // "Start" typed in the first, the other two read "Start" as well, and a later edit in the
        // first updates them again.
        const std::u16string wide = text->GetWideText();
        const std::string own = text->GetCurrentText();
        for (const LanguageListItem& other : tool.GetLanguageList()) {
            if (other.data == language)
                continue;
            if (unicode)
                m_project->SetLibraryTextW(int32_t(number), wide, other.data);
            else
                m_project->SetLibraryText(int32_t(number), own, other.data);
        }
    }
    std::vector<uint32_t> merged;
    // Collected first and erased in a second loop, because erasing from m_newTexts inside this one
    // would break the iteration.
    for (const auto& [number, typedIn] : m_newTexts) {
        if (!used.count(number))
            merged.push_back(number);
    }
    if (merged.empty())
        return;
    // Built after the early return, since it goes through the texts of the project and is needed
    // just when a number has dropped out of the block.
    std::set<uint32_t> inProject;
    for (DMultiLangString* text : m_project->CollectMultiLangTexts())
        inProject.insert(text->GetValue().GetLibraryIndex());
    for (const uint32_t number : merged) {
        // A number still used elsewhere in the project keeps its library text and is merely no
        // longer tracked as new.
        if (!inProject.count(number))
            m_project->RemoveLibraryText(int32_t(number));
        m_newTexts.erase(number);
    }
}

void TextBlockCursor::Backspace()
{
    if (m_row == 0 && m_column == 0)
        return;
    MoveLeft(false);
    DeleteAtCursor();
}

void TextBlockCursor::CreateObject(int32_t typeId)
{
    if (!m_block)
        return;
    // The insert cell is stored because placement may happen later, from PlaceObject while the
    // property sheet is open.
    m_insert = {m_row, m_column};
    if (tooManyDynamicObjects(1))
        return;
    if (TOTextBlock* textConverter = converter(); !isFixedWidth() && textConverter) {
        const int32_t rowLimit = textConverter->GetMaxRows(*m_block);
        if (rowLimit != 0 && rowLimit < m_insert.row)
            return;
    }
    if (!m_block->CanPlaceAt(m_insert.row, m_insert.col, false))
        return;
    std::unique_ptr<DBase> made(CreateObjectOfType(typeId));
    auto* object = dynamic_cast<DTxObject*>(made.get());
    if (!object)
        return;
    object->SetParent(m_block);
    object->SetEditor(this);
    object->SetPosition(m_insert.row, m_insert.col);
    m_lastLength = object->GetWidth();
    // Both flags are set before EditProperties, because PlaceObject reads them when the sheet
    // calls it. Until placement m_pending owns the object.
    m_creating = true;
    m_placedEarly = false;
    m_pending = std::move(made);
    const bool ok = object->EditProperties(true);
    m_creating = false;
    // Placed by Apply, the block owns it whatever the sheet's last answer.
    if (m_placedEarly || !ok || !m_pending) {
        // After an early placement m_pending is already empty and this has no effect; after a
        // cancelled sheet it deletes the object.
        m_pending.reset();
        return;
    }
    if (!placePending()) {
        m_pending.reset();
        return;
    }
    markModified(*object);
    UpdateScrollBars();
    invalidateFromRow(m_insert.row);
}

bool TextBlockCursor::placePending()
{
    auto* object = static_cast<DTxObject*>(m_pending.get());
    object->SetPosition(m_insert.row, m_insert.col);
    // The size is computed after the sheet has changed the properties, so the memory test sees the
    // final object. If that test fails, m_pending still owns the object; if the block refuses it,
    // m_pending is empty.
    object->ComputeSize();
    if (!CheckBlockMemory(object->GetSize() + m_block->GapCost(m_insert.row, m_insert.col)))
        return false;
    // Copies, so that m_insert still names the insert cell for AdjustTextAt.
    int32_t row = m_insert.row;
    int32_t column = m_insert.col;
    // The block takes the object, and deletes it when it refuses it.
    const bool inserted = m_block->InsertObjectAt(row, column, static_cast<DTxObject*>(m_pending.release()));
    m_block->AdjustTextAt(m_insert.row, m_insert.col);
    if (inserted)
        MoveTo(row, column, false);
    return inserted;
}

void TextBlockCursor::PlaceObject(int32_t oldLength, DTxObject& object)
{
    if (!m_block)
        return;
    // The sheet may hand over its working copy; the pending object has its values by now.
    if (m_creating && m_pending && !m_placedEarly) {
        if (!placePending())
            return;
        // Keeps a second Apply from inserting the object again and tells CreateObject that the
        // placement is done.
        m_placedEarly = true;
        // Placed with its present length: the rest of the row has made room for it already.
        oldLength = object.GetWidth();
    }
    takeLengthChange(object, oldLength);
}

void TextBlockCursor::takeLengthChange(const DTxObject& object, int32_t oldLength)
{
    markModified(*m_block);
    const int32_t length = object.GetWidth();
    if (length != oldLength) {
        int32_t row = object.GetRow();
        int32_t column = object.GetColumn();
        // Steps from the object's first cell over its old length to the cell that followed it, and
        // shifts the text from there. An object at column 10 that grows from 5 to 8 moves the text
        // at column 15 to column 18.
        m_block->StepCells(row, column, oldLength);
        m_block->ShiftPositions(row, column, 0, length - oldLength);
    }
    invalidateFromRow(object.GetRow());
    // The length now accounted for. If Apply has taken a change from 5 to 8, EditObjectAt compares
    // 8 with 8 when the sheet closes and does not shift the row twice.
    m_lastLength = length;
}

void TextBlockCursor::EditObjectAt(int32_t row, int32_t column)
{
    if (!m_block)
        return;
    DTxObject* object = m_block->FindCovering(row, column);
    if (!object || object->IsStaticText() || object->IsEndOfBlock())
        return;
    m_lastLength = object->GetWidth();
    object->SetEditor(this);
    if (object->EditProperties(false))
        takeLengthChange(*object, m_lastLength);
}

// ---- clipboard --------------------------------------------------------------------------

std::unique_ptr<DTextBlock> TextBlockCursor::CopySelection()
{
    if (!m_block || !m_selecting)
        return nullptr;
    Cell start;
    Cell end;
    // The same widening as in DeleteSelection, so Cut removes exactly the range it has copied.
    widenedSelection(start, end);
    return m_block->CopyRange(start, end);
}

bool TextBlockCursor::Copy()
{
    std::unique_ptr<DTextBlock> copy = CopySelection();
    std::string bytes;
    return copy && WriteClipboardStream(*copy, bytes) && m_host.StoreClipboardObjects(bytes);
}

void TextBlockCursor::Cut()
{
    invalidateVisible();
    // Copy fails without a selection or when the clipboard does not take the data, and nothing is
    // deleted then. After a success there is a selection, so DeleteAtCursor deletes that and not a
    // single cell.
    if (!Copy())
        return;
    DeleteAtCursor();
    invalidateVisible();
}

void TextBlockCursor::PasteObjects()
{
    if (!m_block)
        return;
    const std::string bytes = m_host.GetClipboardObjects();
    // The stream is read into a separate block of the same type, so unreadable data leaves the
    // edited block as it was.
    std::unique_ptr<DBase> made = m_block->CreateNew();
    auto* container = dynamic_cast<DTextBlock*>(made.get());
    if (!container || !ReadClipboardStream(*container, bytes))
        return;
    container->OnTerminalChange(true);
    InsertBlock(*container);
    invalidateVisible();
    UpdateScrollBars();
}

void TextBlockCursor::InsertBlock(DTextBlock& container)
{
    if (!m_block)
        return;
    // Both limits are tested before DeleteSelection, so a refused paste keeps the selected text.
    if (tooManyDynamicObjects(container.CountDynamicObjects()))
        return;
    // The block's own base size is not added by a paste and is taken off: a container of 120 bytes
    // with an empty size of 20 is tested as 100.
    DTextBlock empty;
    empty.ComputeSize();
    if (!CheckBlockMemory(container.GetSize() - empty.GetSize()))
        return;
    DeleteSelection();
    int32_t row = m_row;
    int32_t column = m_column;
    if (m_block->PasteBlock(row, column, container)) {
        MoveTo(row, column, false);
        markModified(*m_block);
    }
    m_block->AdjustAllText(true);
    invalidateVisible();
}

// ---- painting ---------------------------------------------------------------------------

void TextBlockCursor::PaintCells(int32_t top, int32_t left, int32_t bottom, int32_t right)
{
    if (!m_block)
        return;
    if (m_host.IsFrontShown()) {
        top = std::max(top, m_firstRow);
        left = std::max(left, m_firstColumn);
        bottom = std::min(bottom, m_firstRow + m_visibleRows - 1);
        right = std::min(right, m_firstColumn + m_visibleColumns - 1);
    }
    if (isFixedWidth())
        right = std::min(right, m_block->GetWidth() - 1);
    if (top > bottom || left > right)
        return;
    m_host.HideCaret();
    m_host.DrawGuideLines();
    Cell start;
    Cell end;
    // Painted with the widened range, so the highlight shows what a copy or deletion would take.
    if (m_selecting)
        widenedSelection(start, end);
    const std::vector<DTxObject*> objects = textObjectsOf(*m_block);
    const bool tellViews = m_host.IsReferenceViewOpen();
    const size_t columns = static_cast<size_t>(right - left + 1);
    for (int32_t row = top; row <= bottom; ++row) {
        // Starts as blanks, so cells without an object are painted over and old text disappears.
        std::string cells(columns, ' ');
        for (DTxObject* object : objects) {
            if (object->IsEndOfBlock() || !object->OverlapsRange(row, left, row, right + 1))
                continue;
            object->RenderRow(cells, row, left, right);
            // Brings the row back to its exact width whatever RenderRow did to the string, as the
            // runs below index it by column.
            cells.resize(columns, ' ');
            if (tellViews && !object->IsStaticText())
                m_host.SendHint(kHintObjectDrawn, object);
        }
        // Runs of cells of one selection state.
        size_t runStart = 0;
        // Goes one step past the last cell to draw the final run. With left 0, ten columns and
        // columns 3 to 5 selected, the calls cover 0 to 2, 3 to 5 and 6 to 9.
        for (size_t i = 1; i <= columns; ++i) {
            const int32_t column = left + static_cast<int32_t>(i);
            if (i < columns && isSelected(row, column, start, end) ==
                                   isSelected(row, left + static_cast<int32_t>(runStart), start, end))
                continue;
            m_host.DrawText(row, left + static_cast<int32_t>(runStart), cells.substr(runStart, i - runStart),
                            isSelected(row, left + static_cast<int32_t>(runStart), start, end));
            runStart = i;
        }
    }
    m_host.DrawGuideLines();
    m_host.ShowCaret();
}

} // namespace td
