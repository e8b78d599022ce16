// Editing an alarm's text line: cursor, selection, typing, deleting, inserting fields and
// the line's own clipboard. The alarm text editor forwards the user's actions here.

#include "objects/lists/DAlarm.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "core/TypeRegistrySeam.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"

#include <algorithm>

namespace td {

namespace {

// Null counts as no field, so a lookup result can be passed in unchecked.
bool isField(const DTxObject* child)
{
    return child && !child->IsStaticText();
}

DTxStaticString* asString(DBase* child)
{
    return dynamic_cast<DTxStaticString*>(child);
}

// Adds up the children themselves and does not rely on the part's m_length.
int32_t sumOfWidths(DAlarm& part)
{
    int32_t width = 0;
    DContainer::Position at;
    for (DBase* child = part.GetFirst(at); child; child = part.GetNext(at))
        width += static_cast<DTxObject*>(child)->GetWidth();
    return width;
}

void appendText(DTxStaticString& string, const std::string& text)
{
    string.InsertLeft(string.GetTextLength(), text, static_cast<int32_t>(text.size()));
    string.SetModified(true);
}

} // namespace

// ---- state -------------------------------------------------------------------------------------

bool DAlarm::IsInSelection(int32_t column) const
{
    return m_hasSelection && column >= m_selectionAnchor && column <= m_selectionEnd;
}

void DAlarm::GetSelection(int32_t& first, int32_t& last) const
{
    // The anchor lies to the right when the selection was extended leftwards: anchor 8 and end 3
    // give 3 and 8. Fields are not widened here; NormalizeSelection does that.
    first = std::min(m_selectionAnchor, m_selectionEnd);
    last = std::max(m_selectionAnchor, m_selectionEnd);
}

void DAlarm::markLineModified()
{
    SetModified(true);
    SetActiveDocModified(true);
}

// ---- cursor and selection ----------------------------------------------------------------------

void DAlarm::snapSelectionEndLeft()
{
    // After a step to the left the column just entered is the one at the cursor. For a field on
    // columns 4 to 8 (end column 9) and an anchor at 12, a cursor on 8 puts the selection end at
    // 4. With the anchor at 2 the end stays at 9 until the cursor has left the field.
    DTxObject* child = FindChildAt(m_cursor);
    if (isField(child))
        m_selectionEnd = m_selectionEnd < m_selectionAnchor ? child->GetColumn() : child->GetEndColumn();
}

void DAlarm::snapSelectionEndRight()
{
    // After a step to the right the column just passed is the one before the cursor. With a field
    // starting at 4 and ending at 9 and the anchor at 2, a cursor on 5 puts the selection end at
    // 9.
    DTxObject* child = m_cursor > 0 ? FindChildAt(m_cursor - 1) : nullptr;
    if (isField(child))
        m_selectionEnd = m_selectionEnd < m_selectionAnchor ? child->GetColumn() : child->GetEndColumn();
}

// Moves the cursor; with extend the selection runs from where a running one started, or
// from the old cursor, to the new cursor, widened to a whole field there.
bool DAlarm::moveCursorTo(int32_t column, bool extend, bool towardsStart)
{
    const int32_t old = m_cursor;
    m_cursor = column;
    if (!extend) {
        ClearSelectionFlags();
        return true;
    }
    // A running selection keeps its anchor; only a new one starts at the old cursor.
    if (!m_selecting)
        m_selectionAnchor = old;
    // Set before the snapping, which compares it with the anchor to learn the direction.
    m_selectionEnd = m_cursor;
    if (towardsStart)
        snapSelectionEndLeft();
    else
        snapSelectionEndRight();
    m_selecting = m_hasSelection = true;
    return true;
}

bool DAlarm::CursorLeft(bool extend)
{
    if (!m_active)
        return false;
    // Nothing moves at the start of the line, yet a plain key still ends the selection; with
    // extend it is kept.
    if (m_cursor == 0) {
        if (!extend)
            ClearSelectionFlags();
        return false;
    }
    return moveCursorTo(m_cursor - 1, extend, true);
}

bool DAlarm::CursorRight(bool extend)
{
    if (!m_active)
        return false;
    // The cursor may stand at m_length, one column behind the last character, where text is
    // appended.
    if (m_cursor >= m_length) {
        if (!extend)
            ClearSelectionFlags();
        return false;
    }
    return moveCursorTo(m_cursor + 1, extend, false);
}

bool DAlarm::Home(bool extend)
{
    // At the border CursorLeft finishes the job: it clears the selection if needed and reports
    // that nothing moved. End does the same through CursorRight.
    if (!m_active || m_cursor == 0)
        return CursorLeft(extend);
    return moveCursorTo(0, extend, true);
}

bool DAlarm::End(bool extend)
{
    if (!m_active || m_cursor >= m_length)
        return CursorRight(extend);
    return moveCursorTo(m_length, extend, false);
}

bool DAlarm::SetSelecting(bool extend)
{
    // Ending the selecting state leaves m_hasSelection alone, so a finished selection can still be
    // copied or deleted. A newly started one is empty, with anchor and end both on the cursor.
    if (m_selecting) {
        if (extend)
            m_selectionEnd = m_cursor;
        else
            m_selecting = false;
        return true;
    }
    if (!extend)
        return false;
    m_selecting = true;
    m_selectionAnchor = m_selectionEnd = m_cursor;
    return true;
}

bool DAlarm::ToggleOverwrite()
{
    if (!m_active) {
        // An inactive line falls back to insert mode.
        m_overwrite = false;
        return false;
    }
    m_overwrite = !m_overwrite;
    return true;
}

bool DAlarm::MoveCursorBy(int32_t delta)
{
    if (m_cursor + delta < 0)
        return false;
    // Looks at the column being left, so it has to run before the cursor moves. From a field the
    // cursor moves too, but the answer is false and the length stays.
    const bool onField = isField(FindChildAt(m_cursor));
    m_cursor += delta;
    if (onField)
        return false;
    // A cursor moved past the end lengthens the line: from length 10, a cursor on 12 makes it 12.
    m_length = std::max(m_length, m_cursor);
    // The last column of the line can be typed as well.
    return m_cursor <= m_maxLength;
}

bool DAlarm::MouseDown(int32_t column, bool buttonDown)
{
    if (!m_active)
        return false;
    // A click to the right of the text lands behind the last character.
    m_cursor = std::clamp(column, 0, m_length);
    // A press starts a new selection: the old one ends here.
    m_hasSelection = false;
    m_selectionAnchor = m_selectionEnd = m_cursor;
    // m_mouseSelecting tells MouseUp that a press preceded it and the selection has to be
    // completed.
    m_selecting = m_mouseSelecting = buttonDown;
    return true;
}

bool DAlarm::MouseMove(int32_t column, bool buttonDown)
{
    if (!m_active || !buttonDown)
        return false;
    m_cursor = m_selectionEnd = std::clamp(column, 0, m_length);
    m_selecting = m_mouseSelecting = true;
    NormalizeSelection(m_selectionAnchor, m_selectionEnd);
    m_hasSelection = m_selectionAnchor != m_selectionEnd;
    return true;
}

bool DAlarm::MouseUp(int32_t column)
{
    if (!m_active)
        return false;
    m_cursor = std::clamp(column, 0, m_length);
    if (m_mouseSelecting) {
        m_mouseSelecting = false;
        m_selectionEnd = m_cursor;
        // A release in the anchor's column leaves no selection, so a simple click only places the
        // cursor.
        m_hasSelection = m_selectionEnd != m_selectionAnchor;
    }
    m_selecting = false;
    return true;
}

bool DAlarm::DoubleClick(int32_t column)
{
    if (!m_active)
        return false;
    m_cursor = std::clamp(column, 0, m_length);
    return EditChildAt(m_cursor);
}

void DAlarm::NormalizeSelection(int32_t& first, int32_t& last)
{
    if (first > last)
        std::swap(first, last);
    // The start moves to the first column of a field it lies in. For a field from 4 to end column
    // 9, a start at 6 becomes 4.
    if (DTxObject* child = FindChildAt(first); isField(child))
        first = child->GetColumn();
    // The end is exclusive: standing on a field's first column, it does not touch the field. For
    // the same field an end at 4 stays, while 5 becomes 9.
    if (DTxObject* child = FindChildAt(last); isField(child) && child->GetColumn() != last)
        last = child->GetEndColumn();
}

// ---- typing and deleting -----------------------------------------------------------------------

bool DAlarm::IsAllowedChar(char c)
{
    switch (static_cast<unsigned char>(c)) {
    case 0:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 21: return false;
    default: return true;
    }
}

bool DAlarm::TypeChar(char c)
{
    // Deleting first frees columns on a full line and puts the cursor at the start of the removed
    // range, where the character then goes.
    if (m_hasSelection)
        DeleteSelection();
    return InsertChar(c);
}

bool DAlarm::InsertChar(char c)
{
    if (m_length >= m_maxLength)
        return false;
    // The child before the cursor counts too, so typing at the end of a string lengthens that
    // string.
    DTxObject* child = FindChildAtOrBefore(m_cursor);
    // Both edges of a field are open to typing, only its inside is not: for a field from 4 to end
    // column 9, columns 5 to 8 are refused.
    if (isField(child) && m_cursor > child->GetColumn() && m_cursor < child->GetEndColumn())
        return false;
    // Beside a field or on an empty line the character needs a string of its own. If none can be
    // made, the null passes through asString and ends in the false below.
    if (!child || isField(child))
        child = NewStaticStringAtCursor();
    auto* string = asString(child);
    if (!string)
        return false;
    string->InsertChar(m_cursor - string->GetColumn(), c);
    string->SetModified(true);
    Position at = Find(string);
    // The string itself keeps its column; only what follows it moves.
    if (DBase* next = GetNext(at))
        ShiftChildren(static_cast<DTxObject*>(next), 1);
    markLineModified();
    ++m_cursor;
    RecomputeLength();
    return true;
}

bool DAlarm::InsertString(std::string_view text)
{
    const DTxObject* covering = FindChildAt(m_cursor);
    if (text.empty() || m_cursor > m_length || (isField(covering) && covering->GetColumn() != m_cursor))
        return false;
    // Text that does not fit is cut: with a maximum of 80 and a length of 75, eight characters
    // become five.
    const auto room = static_cast<size_t>(std::max(m_maxLength - m_length, 0));
    const std::string_view fitting = text.substr(0, room);
    if (fitting.empty())
        return false;
    const auto n = static_cast<int32_t>(fitting.size());
    Position at;
    DTxObject* child = FindChildAtOrBefore(m_cursor, &at);
    DBase* next = nullptr;
    if (auto* string = asString(child)) {
        // GetNext advances the position it is given, hence the copy.
        Position after = at;
        next = GetNext(after);
        string->InsertLeft(m_cursor - string->GetColumn(), fitting, n);
        string->SetModified(true);
    } else {
        auto added = std::make_unique<DTxStaticString>(fitting, 0, m_cursor);
        Position placed = InsertChildByColumn(added.get());
        if (!placed)
            return false;
        // The line owns the new string once it is placed; before that a failure deletes it.
        added.release();
        next = GetNext(placed);
    }
    // What stood behind the cursor makes room for the text.
    if (next)
        ShiftChildren(static_cast<DTxObject*>(next), n);
    markLineModified();
    m_cursor += n;
    RecomputeLength();
    // False also stands for text inserted only in part, so it does not mean that the line is
    // unchanged.
    return fitting.size() == text.size();
}

bool DAlarm::Delete()
{
    if (m_hasSelection)
        return DeleteSelection();
    return DeleteAtCursor();
}

bool DAlarm::Backspace()
{
    if (m_hasSelection)
        return Delete();
    // Steps left and deletes what is there, so a field in front of the cursor goes as a whole. At
    // column 0 there is nothing to delete.
    if (m_cursor == 0 || !CursorLeft(false))
        return false;
    return Delete();
}

bool DAlarm::DeleteAtCursor()
{
    Position at;
    DTxObject* child = FindChildAt(m_cursor, &at);
    if (!child)
        return false;
    Position after = at;
    // Fetched before the removal below, which uses up the position of the child.
    DBase* next = GetNext(after);
    // A field is removed whole and the rest closes up by its full width; otherwise one column
    // goes.
    const int32_t width = isField(child) ? child->GetWidth() : 1;
    if (next)
        ShiftChildren(static_cast<DTxObject*>(next), -width);
    auto* string = asString(child);
    // The cursor may stand inside the field, for instance after Backspace: for a field from 4 to
    // end column 9 it goes from 8 to 4.
    if (isField(child))
        m_cursor = child->GetColumn();
    // A string of one character is removed instead of being left empty.
    if (string && string->GetTextLength() > 1 && string->DeleteRange(m_cursor - string->GetColumn(), 1))
        string->SetModified(true);
    else
        RemoveAt(at);
    markLineModified();
    RecomputeLength();
    return true;
}

bool DAlarm::DeleteSelection()
{
    if (!m_hasSelection)
        return false;
    int32_t first = m_selectionAnchor;
    int32_t last = m_selectionEnd;
    // Works on copies of the bounds and widens them to whole fields, so the loop below never has
    // to cut a field.
    NormalizeSelection(first, last);
    // Keeps the end within the line, but not before the start, so the removed width cannot be
    // negative.
    last = std::min(last, std::max(m_length, first));
    const int32_t removed = last - first;
    Position at;
    for (DBase* object = GetFirst(at); object;) {
        Position here = at;
        // The walk moves on before the child is handled, since the child may be removed.
        DBase* following = GetNext(at);
        auto* child = static_cast<DTxObject*>(object);
        const int32_t column = child->GetColumn();
        const int32_t end = child->GetEndColumn();
        auto* string = asString(child);
        // A child wholly behind the range closes the gap: after removing 2 to 4, a child at 4 goes
        // to 2.
        if (column >= last) {
            child->SetColumn(column - removed);
            child->SetModified(true);
        } else if (end > first) {
            // For a string from 0 to 10 and the range 3 to 6, three characters from offset 3 go
            // and seven remain.
            if (string && column < first) {
                // Keeps its head (and its tail when it runs past the range).
                string->DeleteRange(first - column, std::min(end, last) - first);
                string->SetModified(true);
            } else if (string && end > last) {
                // The string starts inside the range and runs past it: from 5 to 12 with the range
                // 3 to 8, it loses its first three characters and moves to column 3.
                string->DeleteRange(0, last - column);
                string->SetColumn(first);
                string->SetModified(true);
            } else {
                // What remains lies wholly inside the range.
                RemoveAt(here);
            }
        }
        object = following;
    }
    ClearSelectionFlags();
    markLineModified();
    RecomputeLength();
    // Later insertions, as in TypeChar and Paste, go where the removed range began.
    m_cursor = first;
    return true;
}

// ---- inserting objects -------------------------------------------------------------------------

// A new object of the type at the cursor, inserted in column order; null when the line is
// full, the project memory refuses it or it cannot be inserted.
DTxObject* DAlarm::insertNewAtCursor(int32_t typeId)
{
    if (m_length >= m_maxLength)
        return nullptr;
    std::unique_ptr<DBase> object(CreateObjectOfType(typeId));
    auto* child = dynamic_cast<DTxObject*>(object.get());
    if (!child || !CheckProjectMemory(GetCurrentProject(), object->GetSize()))
        return nullptr;
    // The selection is deleted only after the object was made and the memory check passed, so a
    // refusal there leaves the text as it was.
    if (m_hasSelection)
        DeleteSelection();
    // The column is read after the deletion, which may have moved the cursor.
    child->SetPosition(0, m_cursor);
    if (!InsertChildByColumn(child))
        return nullptr;
    object.release();
    return child;
}

DTxStaticString* DAlarm::NewStaticStringAtCursor()
{
    DTxObject* child = insertNewAtCursor(DTxStaticString::kTypeId);
    if (child) {
        child->SetModified(true);
        SetModified(true);
    }
    return asString(child);
}

DTxStaticChar* DAlarm::InsertStaticChar()
{
    const DTxObject* covering = FindChildAt(m_cursor);
    if (isField(covering) && covering->GetColumn() != m_cursor)
        return nullptr;
    // After a split the left half ends at the cursor and is found one column before it. Null means
    // nothing was split and nothing has to be joined again.
    DTxStaticString* head = SplitAtCursor() ? asString(FindChildAt(m_cursor - 1)) : nullptr;
    auto* character = static_cast<DTxStaticChar*>(insertNewAtCursor(DTxStaticChar::kTypeId));
    if (!character) {
        // Undoes the split, so a refused character leaves one string.
        if (head)
            joinWithNext(*head);
        return nullptr;
    }
    character->SetModified(true);
    // The character takes a column: what stood there moves right.
    Position at = Find(character);
    if (DBase* next = GetNext(at))
        ShiftChildren(static_cast<DTxObject*>(next), 1);
    markLineModified();
    ++m_cursor;
    RecomputeLength();
    return character;
}

DTxObject* DAlarm::insertFieldAtCursor(int32_t typeId)
{
    const DTxObject* covering = FindChildAt(m_cursor);
    if (isField(covering) && covering->GetColumn() != m_cursor)
        return nullptr;
    // Read before the split, which already marks the alarm as modified; a failed insertion puts
    // this state back.
    const bool alarmModified = IsModified();
    DTxStaticString* head = SplitAtCursor() ? asString(FindChildAt(m_cursor - 1)) : nullptr;
    DTxObject* field = insertNewAtCursor(typeId);
    if (field) {
        // Cleared first, so the flag read further down shows whether EditProperties changed the
        // field.
        field->SetModified(false);
        // The width is known only after editing, so the space is checked here: with a maximum of
        // 80 and a length of 76, a field five columns wide is taken out again.
        if (!field->EditProperties() || m_length + field->GetWidth() > m_maxLength) {
            Position at = Find(field);
            RemoveAt(at);
            field = nullptr;
        }
    }
    if (!field) {
        // The string split for the field becomes one again.
        if (head)
            joinWithNext(*head);
        SetModified(alarmModified);
        return nullptr;
    }
    Position at = Find(field);
    if (alarmModified || field->IsModified())
        SetModified(true);
    Position after = at;
    if (DBase* next = GetNext(after))
        ShiftChildren(static_cast<DTxObject*>(next), field->GetWidth());
    markLineModified();
    // The cursor ends up directly behind the field.
    m_cursor += field->GetWidth();
    RecomputeLength();
    return field;
}

DTxAnaNumeric* DAlarm::InsertAnaNumeric()
{
    // The object was created from this very type id, which is what the cast relies on; null stays
    // null.
    return static_cast<DTxAnaNumeric*>(insertFieldAtCursor(DTxAnaNumeric::kTypeId));
}

DTxDigText* DAlarm::InsertDigText()
{
    return static_cast<DTxDigText*>(insertFieldAtCursor(DTxDigText::kTypeId));
}

void DAlarm::joinWithNext(DTxStaticString& head)
{
    Position at = Find(&head);
    Position next = at;
    auto* rest = asString(GetNext(next));
    // Only a static string that follows without a gap is joined.
    if (!rest || rest->GetColumn() != head.GetEndColumn())
        return;
    // The text is taken over before the removal, after which rest must not be used.
    appendText(head, rest->GetText());
    RemoveAt(next);
}

bool DAlarm::SplitAtCursor()
{
    Position at;
    auto* string = asString(FindChildAt(m_cursor, &at));
    // At column 0 and at either edge of the string there is nothing to divide, so false means no
    // split rather than an error.
    if (!string || m_cursor == 0 || m_cursor == string->GetColumn() || m_cursor == string->GetEndColumn())
        return false;
    // The offset counts from the string's own start: "HELLO" at column 2 with the cursor on 4
    // keeps "HE", and "LLO" becomes a new string at column 4.
    std::unique_ptr<DTxStaticString> rest = string->SplitAt(m_cursor - string->GetColumn());
    if (!rest)
        return false;
    rest->SetPosition(0, m_cursor);
    if (!InsertAfter(at, rest.get()))
        return false;
    rest.release();
    string->SetModified(true);
    markLineModified();
    return true;
}

bool DAlarm::insertTextObject(std::unique_ptr<DTxStaticString> string, int32_t textLength, uint32_t libraryIndex)
{
    string->GetTextField().SetLibraryIndex(libraryIndex);
    if (!InsertChildByColumn(string.get()))
        return false;
    // The length only grows: four characters at column 5 end at 9, which leaves a line of 12 at
    // 12. The strings can therefore arrive in any order.
    const int32_t end = string.release()->GetColumn() + textLength;
    m_length = std::max(m_length, end);
    return true;
}

bool DAlarm::InsertTextObject(std::string_view text, int32_t column, uint32_t libraryIndex)
{
    // The width is the number of bytes here, and of UTF-16 units in InsertTextObjectW.
    return insertTextObject(std::make_unique<DTxStaticString>(text, 0, column), static_cast<int32_t>(text.size()),
                            libraryIndex);
}

bool DAlarm::InsertTextObjectW(std::u16string_view text, int32_t column, uint32_t libraryIndex)
{
    return insertTextObject(std::make_unique<DTxStaticString>(text, 0, column), static_cast<int32_t>(text.size()),
                            libraryIndex);
}

bool DAlarm::CanInsertAt(int32_t column)
{
    // An empty line takes an object at any column; otherwise the column must not lie past the end.
    if (GetCount() == 0)
        return true;
    if (m_length >= m_maxLength || column > m_length)
        return false;
    if (column == m_length)
        return true;
    DTxObject* child = FindChildAt(column);
    // Inside static text any column will do, in a field only its first. A column no child covers
    // is refused.
    return child && (!isField(child) || child->GetColumn() == column);
}

// ---- copy and paste ----------------------------------------------------------------------------

bool DAlarm::Copy()
{
    std::unique_ptr<DAlarm> part = CopySelection();
    // Without a selection the earlier clipboard content is kept.
    if (!part)
        return false;
    m_clipboard = std::move(part);
    return true;
}

bool DAlarm::Cut()
{
    // Deletes only what was copied successfully.
    return Copy() && Delete();
}

bool DAlarm::PasteClipboard()
{
    if (!m_clipboard || !Paste(*m_clipboard))
        return false;
    // Pasting moves the children out of the clipboard, so one copy serves a single paste.
    m_clipboard.reset();
    return true;
}

std::unique_ptr<DAlarm> DAlarm::CopySelection()
{
    if (!m_hasSelection)
        return nullptr;
    int32_t first = 0;
    int32_t last = 0;
    GetSelection(first, last);
    return CopyRange(first, last);
}

std::unique_ptr<DAlarm> DAlarm::CopyRange(int32_t first, int32_t end)
{
    if (first > end)
        std::swap(first, end);
    // An empty range or one reaching outside the line gives null.
    if (first < 0 || first == end || m_length < end)
        return nullptr;
    std::unique_ptr<DBase> made = CreateNew();
    std::unique_ptr<DAlarm> part(dynamic_cast<DAlarm*>(made.get()));
    if (!part)
        return nullptr;
    // Both pointers hold the same object up to here. Had the cast failed, part would be null and
    // made would delete the object.
    made.release();
    part->SetModified(true);
    int32_t column = 0;
    Position at;
    for (DBase* object = GetFirst(at); object; object = GetNext(at)) {
        auto* child = static_cast<DTxObject*>(object);
        // Children that merely touch the range at an edge are left out; a field that overlaps it
        // in part is copied whole.
        if (child->GetEndColumn() <= first || child->GetColumn() >= end)
            continue;
        std::unique_ptr<DBase> copy = child->CreateNew();
        copy->CopyFrom(*child);
        auto* copied = static_cast<DTxObject*>(copy.get());
        if (auto* string = asString(copied)) {
            // A string is cut to the range at both ends.
            const int32_t head = std::max(first - child->GetColumn(), 0);
            const int32_t tail = std::min(child->GetEndColumn(), end) - child->GetColumn();
            // The tail goes first because both offsets count from the uncut string. For a string
            // at column 2, ten wide, and the range 5 to 9, the tail offset is 7 and the head 3,
            // which leaves four characters.
            string->DeleteRange(tail, string->GetWidth() - tail);
            string->DeleteRange(0, head);
        }
        // Columns are counted anew from 0, without gaps.
        copied->SetPosition(0, column);
        column += copied->GetWidth();
        if (!part->AddTail(copied))
            return nullptr;
        copy.release();
    }
    part->m_length = column;
    return part;
}

bool DAlarm::Paste(DAlarm& part)
{
    if (!GetTOAlarmForCurrentTerminal())
        return false;
    const DAlarm empty;
    // The size of an empty alarm is subtracted, so only the content to be added is weighed.
    if (!CheckProjectMemory(GetCurrentProject(), part.GetSize() - empty.GetSize()))
        return false;
    // Done before the length check, since the deletion frees columns for the pasted part.
    if (m_hasSelection)
        DeleteSelection();
    if (sumOfWidths(part) + m_length >= m_maxLength)
        return false;
    return PasteContainer(part);
}

bool DAlarm::PasteContainer(DAlarm& part)
{
    if (m_cursor > m_length)
        return false;
    Position at;
    DTxObject* covering = FindChildAt(m_cursor, &at);
    // The static string the first pasted string joins: the one split at the cursor, or one
    // that ends at the cursor.
    DTxStaticString* joinTo = nullptr;
    // The cursor stands inside a child: a string is split there, while a field refuses the paste.
    if (covering && covering->GetColumn() < m_cursor) {
        joinTo = asString(covering);
        if (!joinTo || !SplitAtCursor())
            return false;
    } else if (m_cursor > 0) {
        joinTo = asString(FindChildAt(m_cursor - 1));
        // A string that does not end exactly at the cursor must not take the pasted text, or it
        // would land in the wrong column.
        if (joinTo && joinTo->GetEndColumn() != m_cursor)
            joinTo = nullptr;
    }
    // Measured now, because the loop below empties the part.
    const int32_t width = sumOfWidths(part);
    // Everything from the cursor on makes room; the pasted children go in front of the
    // first of them.
    Position before;
    Position walk;
    for (DBase* object = GetFirst(walk); object; object = GetNext(walk)) {
        auto* child = static_cast<DTxObject*>(object);
        if (child->GetColumn() < m_cursor)
            continue;
        // Remains the first child behind the cursor during the whole paste; inserting each child
        // in front of it keeps their order.
        if (!before)
            before = walk;
        child->SetColumn(child->GetColumn() + width);
        child->SetModified(true);
    }
    int32_t column = m_cursor;
    while (part.GetCount() > 0) {
        Position head;
        part.GetFirst(head);
        // The child is taken over, not copied. Until the line accepts it, it belongs to this loop,
        // which deletes it when it is merged or refused.
        auto* child = static_cast<DTxObject*>(part.Detach(head));
        child->SetParent(nullptr);
        child->SetPosition(0, column);
        child->SetModified(true);
        column += child->GetWidth();
        auto* string = asString(child);
        // Neighboring strings become one: pasting "xy" into "ABCD" at column 2 splits it, makes
        // "ABxy" here and "ABxyCD" by the final join.
        if (string && joinTo) {
            appendText(*joinTo, string->GetText());
            delete child;
            continue;
        }
        const bool inserted = before ? InsertBefore(before, child) : AddTail(child);
        if (!inserted) {
            delete child;
            return false;
        }
        // Null after a field, so a string that follows a field stays a child of its own.
        joinTo = string;
    }
    // The last pasted string takes the text that followed the cursor.
    if (joinTo)
        joinWithNext(*joinTo);
    // The part has given up its children, and its length has to agree.
    part.m_length = 0;
    markLineModified();
    m_cursor = column;
    RecomputeLength();
    return true;
}

} // namespace td
