/*
 * Places text objects in character cells: it keeps a row and a column, works out the cell just
 * after the object, and answers the hit tests from those two cells. The parent decides much of
 * this, since a TextRowsHost supplies the row width while an alarm gives free rows and its own
 * line-break character. The hit tests reach the end cell through the virtual EndRowFor and
 * EndColumnFor, so a derived class that changes its width or its end changes them too. Two free
 * functions at the end read and move the place of an object known just as a DBase.
 */
#include "objects/text/DTxObject.h"

#include "compiler/blocks/TextObjectPlaceSeam.h"
#include "core/PrintContext.h"
#include "core/TypeRegistry.h"
#include "objects/text/TextRowsHost.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kBlockText = 14400;
constexpr int32_t kAlarmTypeId = 6;

// Looks at the direct parent alone; an object without a parent is in no alarm.
bool isInAlarm(const DBase& object)
{
    return object.GetParent() && object.GetParent()->GetTypeId() == kAlarmTypeId;
}

} // namespace

DTxObject::DTxObject(int32_t row, int32_t column)
{
    SetPosition(row, column);
}

bool DTxObject::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    // The cast is unchecked, so object must be a DTxObject. An n other than 0 or 1 leaves
    // ref->field null and returns false.
    auto& text = static_cast<DTxObject&>(object);
    if (n == 0)
        ref->field = &text.m_row;
    else if (n == 1)
        ref->field = &text.m_col;
    return ref->field != nullptr;
}

void DTxObject::Serialize(BinaryArchive& archive)
{
    // The base part goes before row and column in both directions; changing this order would make
    // stored data unreadable.
    DBlockObject::Serialize(archive);
    SerializeFieldList(archive, *this, &DTxObject::EnumerateFields);
}

bool DTxObject::ExportFields(TextArchive& archive) const
{
    return DBlockObject::ExportFields(archive) && ExportFieldList(archive, *this, &DTxObject::EnumerateFields);
}

bool DTxObject::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DTxObject::EnumerateFields) || DBlockObject::ImportField(archive);
}

void DTxObject::GetTypeDisplayName(std::string& name) const
{
    std::string typeName;
    TypeDisplayNameFromId(GetTypeId(), typeName);
    // Row 0, column 4 reads ", [1,5]".
    const std::string place = FormatC(", [%d,%d]", GetRow() + 1, GetColumn() + 1);
    if (const auto* block = dynamic_cast<const TextRowsHost*>(GetParent())) {
        name = LoadResString(kBlockText) + FormatC(" %d: ", block->GetTextBlockNo()) + typeName + place;
        return;
    }
    if (isInAlarm(*this)) {
        std::string alarmName;
        TypeDisplayNameFromId(kAlarmTypeId, alarmName);
        // The alarm and the object's type are two words: a blank parts them.
        name = alarmName + " " + typeName + place;
        return;
    }
    name = typeName + place;
}

FieldEnumerator DTxObject::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DTxObject::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBlockObject::GetFieldEnumerator(level - 1);
}

void DTxObject::CopyTxObjectFrom(const DBase& other)
{
    CopyBaseFrom(other);
    if (const auto* text = dynamic_cast<const DTxObject*>(&other)) {
        m_row.CopyFrom(text->m_row);
        m_col.CopyFrom(text->m_col);
        // Copies the pointer, not the cursor, so both objects then refer to the same editor.
        m_editor = text->m_editor;
    }
}

bool DTxObject::IsEqualTxObject(const DBase& other) const
{
    const auto* text = dynamic_cast<const DTxObject*>(&other);
    return text && IsSameType(other) && text->GetRow() == GetRow() && text->GetColumn() == GetColumn();
}

bool DTxObject::StartsAfter(int32_t row, int32_t col) const
{
    // A negative row or column turns into a huge unsigned value and so lies behind any object,
    // never before it.
    const auto r = static_cast<uint32_t>(row);
    const auto c = static_cast<uint32_t>(col);
    return r < m_row.GetValue() || (r == m_row.GetValue() && c < m_col.GetValue());
}

bool DTxObject::EndsBefore(int32_t row, int32_t col) const
{
    const auto endRow = static_cast<uint32_t>(GetEndRow());
    const auto r = static_cast<uint32_t>(row);
    // The end cell is not part of the object. At (0,5) with width 3 in rows of 20, the end is
    // column 8: (0,8) gives true, (0,7) false.
    return endRow < r || (endRow == r && static_cast<uint32_t>(col) >= static_cast<uint32_t>(GetEndColumn()));
}

bool DTxObject::OverlapsRange(int32_t r1, int32_t c1, int32_t r2, int32_t c2) const
{
    // Rows and columns are sorted separately, so the corners (2,1) and (1,5) are tested as the run
    // from (1,1) to (2,5).
    const auto lower = [](int32_t a, int32_t b) { return static_cast<uint32_t>(a) < static_cast<uint32_t>(b) ? a : b; };
    const auto upper = [](int32_t a, int32_t b) { return static_cast<uint32_t>(a) < static_cast<uint32_t>(b) ? b : a; };
    return !EndsBefore(lower(r1, r2), lower(c1, c2)) && !StartsAfter(upper(r1, r2), upper(c1, c2));
}

int32_t DTxObject::GetRowWidth() const
{
    const DBase* parent = GetParent();
    // Width 0 stands for free rows, where the text's own line breaks end a row.
    if (!parent || isInAlarm(*this))
        return 0;
    if (const auto* block = dynamic_cast<const TextRowsHost*>(parent))
        return block->GetTextRowWidth();
    return 1;
}

bool DTxObject::IsInNonWrappingBlock() const
{
    const auto* block = dynamic_cast<const TextRowsHost*>(GetParent());
    // A GetRowWidth of 0 would not do as the test, as an alarm or a missing parent gives 0 too.
    return block && block->GetTextRowWidth() == 0;
}

char DTxObject::GetLineBreakChar() const
{
    return isInAlarm(*this) ? '\n' : '\r';
}

int32_t DTxObject::EndRowFor(int32_t width) const
{
    // Row 2, column 18, width 5 in rows of 20: 23 / 20 = 1, so the end row is 3, and EndColumnFor
    // gives 23 % 20 = 3.
    return width == 0 ? GetRow() : GetRow() + (GetColumn() + GetWidth()) / width;
}

int32_t DTxObject::EndColumnFor(int32_t width) const
{
    return width == 0 ? GetColumn() + GetWidth() : (GetColumn() + GetWidth()) % width;
}

bool DTxObject::PrintHeading(PrintContext& page, uint32_t titleId) const
{
    return PrintPlacedHeading(page, LoadResString(titleId), static_cast<uint32_t>(GetRow() + 1),
                              static_cast<uint32_t>(GetColumn() + 1), PrintContext::kLineMode);
}

bool DTxObject::PrintRow(PrintContext& page, uint32_t labelId, const std::string& a, const std::string& b,
                         const std::string& c) const
{
    return PrintPlacedRow(page, LoadResString(labelId), static_cast<uint32_t>(GetRow() + 1),
                          static_cast<uint32_t>(GetColumn() + 1), a, b, c, PrintContext::kLineMode);
}

int32_t DTxObject::RenderRow(std::string&, int32_t, int32_t, int32_t) const
{
    return 0;
}

std::string DTxObject::GetCellText(size_t) const
{
    return {};
}

// ---- the place the text-object converters write and read ----------------------------

bool GetTextObjectPlace(const DBase& object, int32_t& row, int32_t& column)
{
    // row and column are written only when the object is a text object.
    const auto* text = dynamic_cast<const DTxObject*>(&object);
    if (!text)
        return false;
    row = text->GetRow();
    column = text->GetColumn();
    return true;
}

bool SetTextObjectPlace(DBase& object, int32_t row, int32_t column)
{
    auto* text = dynamic_cast<DTxObject*>(&object);
    // A place beyond the row and column fields moves nothing.
    if (!text || !text->GetRowField().IsInRange(static_cast<uint32_t>(row)) ||
        !text->GetColumnField().IsInRange(static_cast<uint32_t>(column)) || row < 0 || column < 0)
        return false;
    // Both values have passed their range checks here, so row and column change together or not at
    // all.
    text->SetPosition(row, column);
    return true;
}

} // namespace td
