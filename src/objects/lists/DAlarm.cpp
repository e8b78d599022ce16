/*
 * Holds the rules for one alarm's fields and turns its child text objects into the alarm line in
 * terminal, plain and UTF-16 form. Copying, comparing, storing and exporting walk the list from
 * EnumerateFields, while DContainer handles the children. Questions of support and validity go to
 * the current terminal's TOAlarm converter, which may be null. The text field repeats what the
 * children show: the copy methods render it afresh from the source's children first, and the
 * imports can build a static string from it. Rendering also sets m_length and may move children,
 * so it is not a read-only step.
 */
#include "objects/lists/DAlarm.h"

#include "compiler/blocks/TOAlarm.h"
#include "compiler/blocks/TOAlarmGroup.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ChildSections.h"
#include "core/IOFieldWalkers.h"
#include "core/ImportLineReader.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/TextArchive.h"
#include "core/VerifySeam.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/KeyListSeams.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/LanguageProject.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "platform/BinaryArchive.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "setup/CKeywordTable.h"
#include "terminal/Terminal.h"

#include <algorithm>

namespace td {

namespace {

// The largest uint32_t, far outside what a 16-bit field holds, so range check, text import and
// binary storage in BlockNoField each handle it apart from real block numbers.
constexpr uint32_t kNoBlock = 4294967295u;
constexpr int32_t kStaticCharType = 69;
constexpr int32_t kStaticStringType = 70;

// The ids are the case labels of the switch in ImportLegacySection, so a renumbered row needs the
// same change there. Id 0 has no case of its own and ends in the default branch.
const CKeywordRow kLegacyRows[] = {{"Alarm", 0}, {"No", 1},      {"IO", 2},      {"Printer", 3}, {"AckIOReset", 4},
                                   {"Text", 5},  {"AckIO", 6},   {"History", 7}, {"Ack", 8}};
CKeywordTable g_legacyKeys(kLegacyRows);

// The first number of a row is the value ConditionField stores. The value 0, no comparison, has no
// row, which is why a failed keyword lookup can fall back to it. A new row also needs the count
// passed to g_conditionTable, GetEnumCount and the limits in IsValueAllowed and IsValueCondition
// raised.
EnumEntry g_conditions[] = {
    {1, {}, "=", 21105, 0},
    {2, {}, "!", 21106, 0},
    {3, {}, "<", 21108, 0},
    {4, {}, ">", 21107, 0},
};
EnumArray g_conditionTable(g_conditions, 4);

bool isStaticType(int32_t typeId)
{
    return typeId == kStaticCharType || typeId == kStaticStringType;
}

// The text of a static character or string as stored (a library reference as "@n").
std::string storedText(const DTxObject& child)
{
    if (const auto* string = dynamic_cast<const DTxStaticString*>(&child))
        return string->GetTextField().GetStoredText();
    if (const auto* character = dynamic_cast<const DTxStaticChar*>(&child))
        return character->GetTextField().GetStoredText();
    return {};
}

// The object's cells from its column on, width cells wide, blanks where it shows nothing.
std::string renderCells(const DTxObject& child, int32_t width)
{
    // A negative width would turn into a huge size_t, so it is raised to 0 and gives an empty
    // string.
    std::string cells(static_cast<size_t>(std::max(width, 0)), ' ');
    // The last column passed is included in the range, hence the -1: a child at column 5 with
    // width 3 is asked for columns 5 to 7.
    if (width > 0)
        child.RenderRow(cells, 0, child.GetColumn(), child.GetColumn() + width - 1);
    return cells;
}

// Writes text into line at pos, growing the line with blanks where it is short.
void writeAt(std::string& line, size_t pos, std::string_view text)
{
    // The line must reach the end of the text before the replace, because std::string::replace
    // throws when pos lies beyond the end. Writing "abc" at 4 into a line of 5 first grows it to
    // 7.
    if (line.size() < pos + text.size())
        line.resize(pos + text.size(), ' ');
    line.replace(pos, text.size(), text);
}

// The columns a copy renders the line into: the model's maximum, all of a line without one.
int32_t copyRenderLength()
{
    constexpr int32_t kLongestLine = 80;
    const int32_t maxLength = DAlarm::GetAlarmConverterInfo();
    // A maximum of 0 means there is no alarm converter; rendering into 0 columns would then empty
    // the text of the copied alarm, so 80 columns are used instead.
    return maxLength > 0 ? maxLength : kLongestLine;
}

// Without a project the answer is false, and RenderPlainText then moves overlapping children for
// good instead of only drawing them further right.
bool isIndexDisplayOn()
{
    LanguageProject* project = GetCurrentLanguageProject();
    return project && project->GetLangTool().IsIndexDisplayOn();
}

int compareText(const std::string& a, const std::string& b)
{
    const int result = a.compare(b);
    // std::string::compare promises only the sign of its result, so it is reduced to -1, 0 or 1,
    // the values Compare passes on to its callers.
    return (result > 0) - (result < 0);
}

int compareBool(const DBoolean& a, const DBoolean& b)
{
    // False sorts before true: an unset flag against a set one gives 0 - 1 = -1.
    return int(a.GetValue()) - int(b.GetValue());
}

// -1, 0 or 1 by the object's own less and greater tests.
template <class Object>
int compareByOrder(const Object& a, const Object& b)
{
    return a.IsLess(b) ? -1 : (a.IsGreater(b) ? 1 : 0);
}

// The order of two children of equal alarms: type, column, then the content: analog
// numerics and digital texts by their own order (numbers as numbers), other objects by
// their fields' texts.
int compareChildren(DBase& a, DBase& b)
{
    // The type has to be settled first: the casts of b further down and the use of a's field
    // enumerator on b rely on both children having the same type.
    if (a.GetTypeId() != b.GetTypeId())
        return a.GetTypeId() < b.GetTypeId() ? -1 : 1;
    const auto& ta = static_cast<const DTxObject&>(a);
    const auto& tb = static_cast<const DTxObject&>(b);
    if (ta.GetColumn() != tb.GetColumn())
        return ta.GetColumn() < tb.GetColumn() ? -1 : 1;
    if (const auto* numeric = dynamic_cast<const DTxAnaNumeric*>(&a))
        return compareByOrder(*numeric, static_cast<const DTxAnaNumeric&>(b));
    if (const auto* digital = dynamic_cast<const DTxDigText*>(&a))
        return compareByOrder(*digital, static_cast<const DTxDigText&>(b));
    // Walks the field levels until the object has no enumerator for a level, which is the only way
    // to reach the result 0 here. A class whose GetFieldEnumerator never returned null would keep
    // this loop running.
    for (int32_t level = 0;; ++level) {
        const FieldEnumerator enumerator = a.GetFieldEnumerator(level);
        if (!enumerator)
            return 0;
        FieldRef ra;
        FieldRef rb;
        for (int n = 0; enumerator(a, n, &ra) && enumerator(b, n, &rb); ++n)
            if (const int result = compareText(ra.field->GetTextValue(), rb.field->GetTextValue()))
                return result;
    }
}

} // namespace

TOAlarm* GetTOAlarmForCurrentTerminal()
{
    return GetFamilyConverter<TOAlarm>(DAlarm::kTypeId);
}

// ---- fields --------------------------------------------------------------------------------

bool DAlarm::IOActiveField::IsValidText(std::string_view value) const
{
    // The text goes into a temporary field that the converter judges, so the alarm's own field
    // stays as it is whatever the answer. The other IsValidText methods and
    // BlockNoField::IsInRange work the same way.
    IOActiveField candidate;
    candidate.SetCandidateText(*this, value);
    return IsValueAcceptedBy<TOAlarm>(kTypeId, &TOAlarm::CheckIOActive, candidate);
}

bool DAlarm::IOAckField::IsValidText(std::string_view value) const
{
    IOAckField candidate;
    candidate.SetCandidateText(*this, value);
    return IsValueAcceptedBy<TOAlarm>(kTypeId, &TOAlarm::CheckIOAck, candidate);
}

bool DAlarm::IORemoteAckField::IsSupported() const
{
    // The answer depends on the current terminal and can change with it. EnumerateFields lists the
    // field either way, so code that walks the fields has to ask for support itself where it
    // matters, as PrintBody does.
    return IsFieldSupportedBy<TOAlarm>(kTypeId, &TOAlarm::IsIORemoteAckSupported, const_cast<IORemoteAckField&>(*this));
}

bool DAlarm::IORemoteAckField::IsValidText(std::string_view value) const
{
    IORemoteAckField candidate;
    candidate.SetCandidateText(*this, value);
    return IsValueAcceptedBy<TOAlarm>(kTypeId, &TOAlarm::CheckIORemoteAck, candidate);
}

bool DAlarm::GroupNameField::IsSupported() const
{
    return IsFieldSupportedBy<TOAlarm>(kTypeId, &TOAlarm::IsGroupNameSupported, const_cast<GroupNameField&>(*this));
}

bool DAlarm::BlockNoField::IsSupported() const
{
    return IsFieldSupportedBy<TOAlarm>(kTypeId, &TOAlarm::IsBlockNoSupported, const_cast<BlockNoField&>(*this));
}

bool DAlarm::BlockNoField::IsInRange(uint32_t value) const
{
    BlockNoField candidate;
    candidate.SetValue(value);
    // "No block" skips the limit of DUnsigned but not the converter, which can still refuse it for
    // the current terminal.
    return (value == kNoBlock || DUnsigned::IsInRange(value)) &&
           IsValueAcceptedBy<TOAlarm>(kTypeId, &TOAlarm::CheckBlockNo, candidate);
}

bool DAlarm::BlockNoField::Import(TextArchive& archive, int32_t index)
{
    // The base class decides whether the line belongs to this field. When it does, the number is
    // read again at full width, and the base result is replaced only if that number is 4294967295;
    // other values stay as the base class left them.
    if (!DUnsigned::Import(archive, index))
        return false;
    uint32_t value = 0;
    if (archive.ReadULong(value) && value == kNoBlock)
        SetValue(kNoBlock);
    return true;
}

void DAlarm::BlockNoField::Serialize(BinaryArchive& archive)
{
    constexpr uint16_t kNoBlockWord = 0xffff;
    if (archive.IsStoring()) {
        // The field takes one 16-bit word in the document. Block 12 is stored as 12, and
        // 4294967295 as 65535, which the loading branch below turns back into 4294967295. The word
        // 65535 is therefore reserved and cannot stand for a block number, and both branches must
        // keep the same mapping.
        archive.WriteUInt16(GetValue() == kNoBlock ? kNoBlockWord : static_cast<uint16_t>(GetValue()));
        return;
    }
    const uint16_t word = archive.ReadUInt16();
    SetValue(word == kNoBlockWord ? kNoBlock : word);
}

bool DAlarm::AlarmOnFallingField::IsSupported() const
{
    return IsFieldSupportedBy<TOAlarm>(kTypeId, &TOAlarm::IsAlarmOnFallingSupported, const_cast<AlarmOnFallingField&>(*this));
}

bool DAlarm::MailToField::IsSupported() const
{
    return IsFieldSupportedBy<TOAlarm>(kTypeId, &TOAlarm::IsMailToSupported, const_cast<MailToField&>(*this));
}

bool DAlarm::RepeatField::IsSupported() const
{
    return IsFieldSupportedBy<TOAlarm>(kTypeId, &TOAlarm::IsRepeatSupported, const_cast<RepeatField&>(*this));
}

bool DAlarm::ConditionField::IsSupported() const
{
    return IsFieldSupportedBy<TOAlarm>(kTypeId, &TOAlarm::IsConditionSupported, const_cast<ConditionField&>(*this));
}

EnumArray& DAlarm::ConditionField::GetEnumArray() const
{
    return g_conditionTable.LoadTexts();
}

bool DAlarm::ConditionField::Import(TextArchive& archive, int32_t index)
{
    // False leaves the line to the other fields. Once the key is this field's own, the result is
    // true even for an unknown keyword, so the line counts as read and does not fail the import.
    if (!IsOwnKey(archive, index))
        return false;
    std::string_view value;
    archive.ReadString(value);
    if (!SetFromKeyword(value))
        m_value = 0;
    return true;
}

bool DAlarm::ConditionValueField::IsSupported() const
{
    return IsFieldSupportedBy<TOAlarm>(kTypeId, &TOAlarm::IsConditionValueSupported, const_cast<ConditionValueField&>(*this));
}

size_t DAlarm::TextField::GetMaxLength() const
{
    return static_cast<size_t>(GetAlarmConverterInfo());
}

bool DAlarm::TextField::IsValidText(std::string_view value) const
{
    TextField candidate;
    candidate.SetText(value);
    return IsValueAcceptedBy<TOAlarm>(kTypeId, &TOAlarm::CheckText, candidate);
}

// ---- construction --------------------------------------------------------------------------

DAlarm::DAlarm()
{
    // The converter's defaults come first because setUpLine then replaces the text with the row of
    // "h". In the other order a default text from the converter would remain.
    if (TOAlarm* converter = GetTOAlarmForCurrentTerminal())
        converter->SetDefaults(*this);
    setUpLine();
}

// Running the default constructor first gives the copy its line limits from the current terminal,
// not from other. CopyFrom then brings the fields and children, while cursor, selection and
// clipboard start out empty.
DAlarm::DAlarm(const DAlarm& other) : DAlarm()
{
    CopyFrom(other);
}

DAlarm::~DAlarm() = default;

void DAlarm::setUpLine()
{
    // The limits are those of the terminal at this moment. Without a converter the maximum is 0
    // and the last column -1, and the text becomes empty because the repeat count below is held at
    // 0 or more.
    m_maxLength = GetAlarmConverterInfo();
    m_lastColumn = m_maxLength - 1;
    m_length = 0;
    m_cursor = 0;
    // A new alarm shows the width of its line in letters "h".
    text.SetText(std::string(static_cast<size_t>(std::max(m_maxLength, 0)), 'h'));
}

bool DAlarm::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& alarm = static_cast<DAlarm&>(object);
    // The order matters: Serialize goes through this list, so moving an entry changes the layout
    // of stored documents. The text must stay last, since the count is lowered by one to leave it
    // out during a project comparison.
    DDataField* const fields[] = {&alarm.ioActive,   &alarm.ioAck,          &alarm.ioRemoteAck, &alarm.printer,
                                  &alarm.acknowledge, &alarm.history,       &alarm.ackIOReset,  &alarm.groupName,
                                  &alarm.blockNo,    &alarm.alarmOnFalling, &alarm.mailTo,      &alarm.tagID,
                                  &alarm.repeat,     &alarm.condition,      &alarm.conditionValue, &alarm.text};
    constexpr int kCount = static_cast<int>(std::size(fields));
    // "Text" takes no part while projects are compared.
    const int count = IsValidateAll() ? kCount - 1 : kCount;
    if (n < 0 || n >= count)
        return false;
    ref->field = fields[n];
    return true;
}

// ---- the alarm line --------------------------------------------------------------------------

std::string DAlarm::RenderText(int32_t n)
{
    // An alarm without children gives an empty string and leaves m_length as it was, whereas
    // RenderPlainText sets it to 0 in that case.
    if (GetCount() == 0)
        return {};
    std::string line(static_cast<size_t>(std::max(n, 0)), ' ');
    int32_t offset = 0;
    Position at;
    for (DBase* object = GetFirst(at); object; object = GetNext(at)) {
        auto* child = static_cast<DTxObject*>(object);
        const int32_t width = std::min(child->GetWidth(), n);
        const auto pos = static_cast<size_t>(child->GetColumn() + offset);
        int32_t written = 0;
        // Static texts are written whole, other objects only as wide as their cells. With a static
        // text of width 4 at column 0 that stores 6 characters, offset becomes 2 and a child at
        // column 4 is written at 6. The children keep their columns; only the output moves.
        if (isStaticType(child->GetTypeId())) {
            const std::string stored = storedText(*child);
            writeAt(line, pos, stored);
            written = static_cast<int32_t>(stored.size());
        } else {
            writeAt(line, pos, renderCells(*child, width));
        }
        // Holds the end of the last child visited, without the offset, so it relies on the
        // children standing in column order.
        m_length = std::min(child->GetEndColumn(), n);
        // A static text longer than its width (a long translation) moves the rest right.
        if (written > width)
            offset += written - width;
    }
    // Cuts off the blanks behind the last child, or keeps what was pushed right: with an end
    // column of 10 and an offset of 2 the result has 12 characters, even if the line started with
    // n = 20.
    line.resize(static_cast<size_t>(m_length + offset), ' ');
    return line;
}

// Can change the alarm while rendering: besides m_length, it sets new columns on overlapping
// children when library indexes are not shown. The copy methods call it on their source, so
// copying an alarm may tidy the source's line as well.
std::string DAlarm::RenderPlainText(int32_t n)
{
    if (GetCount() == 0) {
        m_length = 0;
        return {};
    }
    std::string line(static_cast<size_t>(std::max(n, 0)), ' ');
    const bool indexDisplay = isIndexDisplayOn();
    int32_t offset = 0;
    int32_t previousEnd = -1;
    Position at;
    for (DBase* object = GetFirst(at); object; object = GetNext(at)) {
        auto* child = static_cast<DTxObject*>(object);
        int32_t pos = child->GetColumn();
        // With a first child in columns 0 to 4 and a second of width 2 at column 3, previousEnd is
        // 5 and the second is drawn at 5. Normally its column becomes 5 as well and offset returns
        // to 0. While indexes are shown it stays at 3, and the offset of 2 makes m_length 5 + 2 =
        // 7.
        if (previousEnd >= 0 && child->GetColumn() < previousEnd) {
            // The child starts inside the one before: it is drawn at that one's end, and
            // moved there unless library indexes are shown.
            offset += previousEnd - child->GetColumn();
            pos = previousEnd;
            if (!indexDisplay) {
                child->SetColumn(previousEnd);
                offset = 0;
            }
        }
        const int32_t end = pos + child->GetWidth();
        // Cuts a child at the right edge: at position 78 with width 5 and n = 80 only 2 cells are
        // drawn. A child that starts at n or later gets a width of 0 or less and is skipped,
        // leaving m_length at the end of the children before it.
        const int32_t width = end > n ? n - pos : child->GetWidth();
        if (width > 0) {
            writeAt(line, static_cast<size_t>(pos), renderCells(*child, width));
            m_length = std::min(n, child->GetEndColumn() + offset);
        }
        // Uses the uncut end, so a child after one that crosses the edge is still recognised as
        // overlapping.
        previousEnd = end;
    }
    line.resize(static_cast<size_t>(std::max(m_length, 0)), ' ');
    return line;
}

std::u16string DAlarm::GetWideText(int32_t n)
{
    std::u16string wide;
    int32_t previousEnd = 0;
    Position at;
    for (DBase* object = GetFirst(at); object; object = GetNext(at)) {
        auto* child = static_cast<DTxObject*>(object);
        // Only gaps become blanks. A child that starts before the previous end is appended
        // directly behind it, and no column is changed.
        if (child->GetColumn() > previousEnd)
            wide.append(static_cast<size_t>(child->GetColumn() - previousEnd), u' ');
        previousEnd = child->GetColumn() + child->GetWidth();
        // Static strings are taken whole in UTF-16 and are not cut at n. Static characters go the
        // other way with the remaining objects: rendered in 8-bit cells, cut at n and then
        // converted.
        if (child->GetTypeId() == kStaticStringType) {
            wide += WideTextOf(static_cast<DTxStaticString*>(child)->GetTextField());
            continue;
        }
        const int32_t width = child->GetColumn() + child->GetWidth() > n ? n - child->GetColumn() : child->GetWidth();
        if (width > 0)
            wide += AnsiToWide(renderCells(*child, width));
    }
    // Counts UTF-16 units of the result, which can differ from the end column of the last child
    // when a static string is longer or shorter than its width.
    m_length = static_cast<int32_t>(wide.size());
    return wide;
}

int32_t DAlarm::RecomputeLength()
{
    int32_t length = 0;
    Position at;
    // Takes the greatest end and not that of the last child, so the result is right whatever order
    // the children are in.
    for (DBase* object = GetFirst(at); object; object = GetNext(at))
        length = std::max(length, static_cast<DTxObject*>(object)->GetEndColumn());
    m_length = length;
    m_cursor = std::min(m_cursor, m_length);
    return m_length;
}

DTxObject* DAlarm::FindChildAt(int32_t column, Position* position)
{
    Position at;
    for (DBase* object = GetFirst(at); object; object = GetNext(at)) {
        auto* child = static_cast<DTxObject*>(object);
        // The end column does not belong to the child: one that starts at 3 and ends at 5 covers 3
        // and 4. A child of width 0 covers nothing. When none is found, the caller's position is
        // left untouched.
        if (child->GetColumn() <= column && child->GetEndColumn() > column) {
            if (position)
                *position = at;
            return child;
        }
    }
    return nullptr;
}

DTxObject* DAlarm::FindChildAtOrBefore(int32_t column, Position* position)
{
    if (DTxObject* covering = FindChildAt(column, position))
        return covering;
    DTxObject* last = nullptr;
    Position at;
    for (DBase* object = GetFirst(at); object; object = GetNext(at)) {
        auto* child = static_cast<DTxObject*>(object);
        // Stopping here relies on the children being in column order, which InsertChildByColumn
        // maintains. In a gap, last is then the nearest child to the left.
        if (child->GetColumn() > column)
            break;
        if (child->GetEndColumn() <= column) {
            last = child;
            if (position)
                *position = at;
        }
    }
    return last;
}

DContainer::Position DAlarm::InsertChildByColumn(DTxObject* child)
{
    if (!child)
        return {};
    // Column 0 has no left neighbour to look for, so the child goes to the front. On success the
    // list holds the child and the caller must give up its pointer, as ImportText does with
    // release.
    if (GetCount() == 0 || child->GetColumn() == 0)
        return AddHead(child) ? Find(child) : Position();
    Position before;
    // The child covering the column to the left is the direct neighbour. With children in columns
    // 0 to 3 and 4 to 7, a new one for column 4 finds the first through column 3 and goes between
    // the two. The columns of later children are not adjusted here; that is the job of
    // ShiftChildren.
    if (FindChildAt(child->GetColumn() - 1, &before))
        return InsertAfter(before, child) ? Find(child) : Position();
    // After a gap: in front of the first child that starts at or after the column.
    Position at;
    for (DBase* object = GetFirst(at); object; object = GetNext(at))
        if (static_cast<DTxObject*>(object)->GetColumn() >= child->GetColumn())
            return InsertBefore(at, child) ? Find(child) : Position();
    return AddTail(child) ? Find(child) : Position();
}

void DAlarm::ShiftChildren(DTxObject* child, int32_t delta)
{
    SetModified(true);
    SetActiveDocModified(true);
    Position at = Find(child);
    // A child that is not in the list moves nothing, although the alarm and the document have been
    // marked modified by then.
    for (DBase* object = at ? GetAt(at) : nullptr; object; object = GetNext(at)) {
        auto* shifted = static_cast<DTxObject*>(object);
        shifted->SetColumn(shifted->GetColumn() + delta);
        shifted->SetModified(true);
    }
}

bool DAlarm::EditChildAt(int32_t column)
{
    Position at;
    DTxObject* child = FindChildAt(column, &at);
    if (!child || child->IsStaticText())
        return false;
    const int32_t widthBefore = child->GetWidth();
    const bool alarmModified = IsModified();
    // Cleared so that the flag shows after the property sheet whether this edit changed the child.
    // The alarm's own flag is read beforehand and set again below, so earlier changes are not
    // forgotten.
    child->SetModified(false);
    if (!child->EditProperties())
        return false;
    const bool childModified = child->IsModified();
    if (alarmModified || childModified)
        SetModified(true);
    const int32_t delta = child->GetWidth() - widthBefore;
    if (delta != 0) {
        // GetNext moves on from the edited child, so that child keeps its column. If its width
        // goes from 5 to 7, each child behind it moves right by 2; a narrower field gives a
        // negative delta and moves them left.
        if (DBase* next = GetNext(at))
            ShiftChildren(static_cast<DTxObject*>(next), delta);
    }
    return childModified;
}

int32_t DAlarm::GetAlarmConverterInfo()
{
    TOAlarm* converter = GetTOAlarmForCurrentTerminal();
    return converter ? converter->GetMaxTextLength() : 0;
}

int32_t DAlarm::GetConverterDigitLimit()
{
    TOAlarm* converter = GetTOAlarmForCurrentTerminal();
    return converter ? converter->GetDigitLimit() : 0;
}

// ---- order, copy, import ---------------------------------------------------------------------

int DAlarm::Compare(const DAlarm& other) const
{
    if (const int result = ioActive.Compare(other.ioActive))
        return result < 0 ? -1 : 1;
    if (const int result = ioAck.Compare(other.ioAck))
        return result < 0 ? -1 : 1;
    // Compares the stored text as it stands, without rendering it from the children, so a list
    // sorts by the text from the last copy, import or edit.
    if (const int result = compareText(text.Get(), other.text.Get()))
        return result;
    using Flags = std::pair<const DBoolean*, const DBoolean*>;
    for (const Flags& flags : {Flags{&printer, &other.printer}, Flags{&acknowledge, &other.acknowledge},
                               Flags{&history, &other.history}, Flags{&ackIOReset, &other.ackIOReset}})
        if (const int result = compareBool(*flags.first, *flags.second))
            return result;
    if (const int result = compareText(groupName.GetCurrentText(), other.groupName.GetCurrentText()))
        return result;
    // Equal in every key: the children decide, so that sorted lists never depend on the
    // order they were in.
    auto& self = const_cast<DAlarm&>(*this);
    auto& that = const_cast<DAlarm&>(other);
    Position a;
    Position b;
    DBase* ca = self.GetFirst(a);
    DBase* cb = that.GetFirst(b);
    for (; ca && cb; ca = self.GetNext(a), cb = that.GetNext(b))
        if (const int result = compareChildren(*ca, *cb))
            return result;
    // All pairs were equal up to the end of the shorter list, so the alarm with children left over
    // is the greater one.
    return ca ? 1 : (cb ? -1 : 0);
}

bool DAlarm::IsLess(const DAlarm& other) const
{
    return Compare(other) < 0;
}

bool DAlarm::IsGreater(const DAlarm& other) const
{
    return !IsLess(other) && !IsEqualTo(other);
}

void DAlarm::copyOwnFields(const DAlarm& other)
{
    CopyFieldList(*this, other, &DAlarm::EnumerateFields);
    // The length is not in the field list and has to be copied by hand. The size is computed last,
    // when children and fields are both in place.
    m_length = other.m_length;
    ComputeSize();
}

void DAlarm::CopyFrom(const DBase& other)
{
    // An object of another type is ignored without a report, and this alarm stays unchanged.
    const auto* alarm = dynamic_cast<const DAlarm*>(&other);
    if (!alarm)
        return;
    auto& source = const_cast<DAlarm&>(*alarm);
    // Must come before the contents are copied: rendering may move overlapping children of the
    // source, and the copy should receive the same columns that its text was rendered from. It
    // writes to the source although that is passed as const.
    source.text.SetText(source.RenderPlainText(copyRenderLength()));
    CopyContentsFrom(other);
    copyOwnFields(*alarm);
}

void DAlarm::CopyKeepingObjects(const DAlarm& other)
{
    auto& source = const_cast<DAlarm&>(other);
    source.text.SetText(source.RenderPlainText(copyRenderLength()));
    // The count is compared first because the loop ends with the shorter list and would otherwise
    // take a matching beginning for the same structure.
    bool sameStructure = GetCount() == source.GetCount();
    Position a;
    Position b;
    for (DBase *ca = GetFirst(a), *cb = source.GetFirst(b); sameStructure && ca && cb;
         ca = GetNext(a), cb = source.GetNext(b))
        sameStructure = ca->GetTypeId() == cb->GetTypeId();
    if (sameStructure) {
        // Only the texts of static strings are taken over. Other children keep their own content,
        // and all keep their columns, so pointers to them stay valid. The cast of cb relies on the
        // type check above.
        for (DBase *ca = GetFirst(a), *cb = source.GetFirst(b); ca && cb; ca = GetNext(a), cb = source.GetNext(b))
            if (ca->GetTypeId() == kStaticStringType)
                static_cast<DTxStaticString*>(ca)->GetTextField().GetValue().CopyFrom(
                    static_cast<DTxStaticString*>(cb)->GetTextField().GetValue());
    } else {
        CopyContentsFrom(other);
    }
    copyOwnFields(other);
}

bool DAlarm::ImportLegacySection(ImportLineReader& reader)
{
    bool matched = false;
    const bool stoppedAtSection = ReadKeywordSection(reader, g_legacyKeys, [this, &matched](int32_t id, const std::string& value) {
        matched = true;
        switch (id) {
        // The keys "No" and "IO" both fill the active signal; if a section has both, the later one
        // counts.
        case 1:
        case 2: ioActive.SetText(value); break;
        // A value without a number counts as 0 and switches the flag off, while a number other
        // than 0 switches it on.
        case 3: printer.SetValue(ImportLineReader::NumberFromFirstDigit(value, 0x7FFFFFFF).value_or(0) != 0); break;
        case 7: history.SetValue(ImportLineReader::NumberFromFirstDigit(value, 0x7FFFFFFF).value_or(0) != 0); break;
        case 4: ackIOReset.SetText(value); break;
        case 8: acknowledge.SetText(value); break;
        case 6: ioAck.SetText(value); break;
        case 5: {
            // The text is stored twice, as the field and as a static string at column 0, because
            // the line is drawn from the children. The list takes the string over only if AddTail
            // succeeds; otherwise the unique_ptr deletes it.
            text.SetText(value);
            auto string = std::make_unique<DTxStaticString>(std::string_view(value), 0, 0);
            if (AddTail(string.get()))
                string.release();
            break;
        }
        default: break;
        }
    });
    // One recognised key is enough for success, even when the reader did not stop at a section.
    return stoppedAtSection || matched;
}

// ---- object protocol -------------------------------------------------------------------------

void DAlarm::Init()
{
    DContainer::Init();
    // Runs after the container's own reset so that the converter's defaults have the last word.
    // Unlike the constructor it does not call setUpLine, so line limits and cursor are not set
    // anew here.
    if (TOAlarm* converter = GetTOAlarmForCurrentTerminal())
        converter->SetDefaults(*this);
}

bool DAlarm::IsSupportedByTerminal() const
{
    return GetTOAlarmForCurrentTerminal() != nullptr;
}

bool DAlarm::CanContain(int32_t typeId) const
{
    TOAlarm* converter = GetTOAlarmForCurrentTerminal();
    if (!converter)
        return false;
    // Static texts are accepted wherever alarms exist. Other types need both a model that embeds
    // objects at all and its consent to the type.
    return isStaticType(typeId) || (converter->EmbedsObjects() && converter->CanEmbedType(typeId));
}

bool DAlarm::IsEqualTo(const DBase& other) const
{
    const bool result = CompareContents(other) && CompareFieldList(*this, other, &DAlarm::EnumerateFields) &&
                        other.GetTypeId() == GetTypeId();
    return AddVerifyPointIfFailed(*this, result, std::string());
}

void DAlarm::Serialize(BinaryArchive& archive)
{
    // The container's data precedes the alarm's fields in the document. The same calls store and
    // load, so their order is part of the format.
    DContainer::Serialize(archive);
    SerializeFieldList(archive, *this, &DAlarm::EnumerateFields);
}

bool DAlarm::ExportFields(TextArchive& archive) const
{
    return DContainer::ExportFields(archive) && ExportFieldList(archive, *this, &DAlarm::EnumerateFields);
}

bool DAlarm::ImportField(TextArchive& archive)
{
    // An empty imported group name keeps the name held before.
    if (archive.IsKey(groupName.GetKeyword())) {
        std::string_view value;
        // True marks the line as dealt with, so it is not offered to the field list, which would
        // overwrite the name.
        if (!archive.ReadString(value) || value.empty())
            return true;
    }
    // The container sees the line only when no field of the alarm took it. The group name is put
    // in upper case after each line that gets this far, which lets it match names such as
    // "DEFAULT".
    const bool imported = ImportFieldList(archive, *this, &DAlarm::EnumerateFields) || DContainer::ImportField(archive);
    groupName.MakeUpperOem();
    return imported;
}

bool DAlarm::ImportText(TextArchive& archive)
{
    const bool result = DContainer::ImportText(archive);
    // Gives an alarm that came with a text but no text objects a child to draw, since the render
    // methods return nothing without children.
    if (GetCount() == 0 && !text.Get().empty()) {
        auto string = std::make_unique<DTxStaticString>(std::string_view(text.Get()), 0, 0);
        if (InsertChildByColumn(string.get()))
            string.release();
    }
    m_length = static_cast<int32_t>(text.Get().size());
    return result;
}

FieldEnumerator DAlarm::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DAlarm::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // The alarm's own fields take up one level, so the container is asked with one less. The null
    // above ends loops such as the one in compareChildren.
    return DContainer::GetFieldEnumerator(level - 1);
}

bool DAlarm::Check(DBase* context)
{
    TOAlarm* converter = GetTOAlarmForCurrentTerminal();
    // Without an alarm converter the check counts as failed. The order is converter, then a
    // missing active signal, then the children, and the first failure ends the check.
    const bool own = converter && CheckValidationCode(converter->CheckAll(*this, nullptr));
    if (!ReportCheckResult(*this, own))
        return false;
    if (!CheckIONotEmpty(*this, ioActive))
        return false;
    return DContainer::Check(context);
}

void DAlarm::GetTypeDisplayName(std::string& name) const
{
    DContainer::GetTypeDisplayName(name);
    name = name + " " + OemToAnsi(text.Get());
}

bool DAlarm::OnTerminalChange(bool apply)
{
    const bool changed = TerminalChangeFields(apply, *this, &DAlarm::EnumerateFields);
    // A missing group counts as a change of its own. With apply false this only announces that a
    // group would be filled in; with apply true it is done here, and the result is true in both
    // cases.
    if (!LacksGroup())
        return changed;
    if (apply)
        JoinDefaultGroup();
    return true;
}

bool DAlarm::LacksGroup() const
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && terminal->GetTOAlarmGroup() && groupName.GetCurrentText().empty();
}

void DAlarm::JoinDefaultGroup()
{
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    if (!groups)
        return;
    groups->CreateDefaultGroup();
    DAlarmGroup* group = groups->FindGroup("DEFAULT");
    // Groups may exist without one named "DEFAULT"; the first then serves. If there is none at
    // all, the name stays empty and LacksGroup goes on answering true.
    if (!group)
        group = groups->GetGroupAt(0);
    if (group)
        groupName.AssignFrom(group->groupName, false);
}

bool DAlarm::CollectIOReferences(CRefIOTable& table)
{
    // The alarm's own signals first, then those of the dynamic texts in its text.
    return DBase::CollectIOReferences(table) && DContainer::CollectIOReferences(table);
}

// ---- print-out -----------------------------------------------------------------------------

bool DAlarm::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

bool DAlarm::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // Stays 0 for an alarm whose parent is not a container.
    int32_t n = 0;
    if (auto* list = dynamic_cast<DContainer*>(GetParent())) {
        Position at;
        n = list->IndexOf(this, at);
    }
    // A flag the terminal does not support prints as empty even if it is set, so a choice kept
    // from another model does not show up.
    const auto mark = [](const DDataField& field, bool value) { return field.IsSupported() && value ? " X" : ""; };
    if (page.IsTableMode()) {
        // Empty cells still get their tab, otherwise the following columns would slip to the left.
        const std::string line = FormatC("%4d", n) + "\t" + text.Get() + "\t" +
                                 FormatIOForPrint(page, ioActive, std::string(), page.GetPrintableWidth()) + "\t" +
                                 groupName.GetCurrentText() + "\t" + mark(printer, printer.GetValue()) + "\t" +
                                 mark(history, history.GetValue()) + "\t" + mark(acknowledge, acknowledge.GetValue()) +
                                 "\t" + FormatIOForPrint(page, ioAck, std::string(), page.GetPrintableWidth()) + "\t" +
                                 (ResetsAckSignal() ? " R" : "") + "\t";
        return page.PrintLine(line, PrintContext::kLineMode);
    }
    std::string condition;
    if (conditionValue.IsSupported()) {
        TOAlarm* converter = GetTOAlarmForCurrentTerminal();
        // A signal that is empty or not analog, or a missing converter, prints the edge chosen by
        // alarmOnFalling. An analog one prints the comparison directly followed by its value. If
        // the terminal has no comparison value, the condition remains empty.
        if (ioActive.IsEmpty() || !converter || !converter->IsAnalogIO(ioActive))
            condition = LoadResString(alarmOnFalling.GetValue() ? 11505 : 11504);
        else
            condition = this->condition.GetTextValue() + conditionValue.Get();
    }
    const std::string number = blockNo.GetValue() == kNoBlock ? std::string() : std::to_string(blockNo.GetValue());
    std::string jump = number + " ";
    // The empty number is tested first so that "no block" is never looked up: cast to int32_t it
    // would be -1. An existing block 12 prints as its number, a blank and its name; a missing one
    // only as the number.
    if (!number.empty() && BlockExists(static_cast<int32_t>(blockNo.GetValue())))
        jump += GetBlockName(static_cast<int32_t>(blockNo.GetValue()));
    std::string flags = "\t";
    for (const auto& [field, caption] : {std::pair<const DBoolean*, const char*>{&printer, "TO PRINTER"},
                                         {&history, "HISTORY"}, {&acknowledge, "ACK. REQUIRED"},
                                         {&repeat, "Repeat count"}})
        if (field->IsSupported() && field->GetValue())
            flags += std::string(caption) + "   ";
    // The calls run in the order of the printed form and stop at the first one that fails, which
    // makes the result false. An unsupported or empty text skips only its own row.
    return page.PrintSeparator() &&
           (!text.IsSupported() || text.Get().empty() ||
            page.PrintLabelValue(LoadResString(15230) + FormatC("% 4d", n + 1), text.Get())) &&
           page.PrintField(15231, groupName) && page.PrintField(15232, ioActive) &&
           page.PrintLabelValue(LoadResString(15233), condition) &&
           page.PrintLabelValue(LoadResString(15234), ioAck.GetAddress() + (ResetsAckSignal() ? " R" : "")) &&
           page.PrintField(15235, ioRemoteAck) && page.PrintLabelValue(LoadResString(15236), jump) &&
           page.PrintLine(flags, PrintContext::kLineMode);
}

} // namespace td
