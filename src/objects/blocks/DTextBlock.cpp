/*
 * Loads, copies, checks and repairs a block of text objects and finds the object at a cell.
 * Loading goes through Serialize or ImportText, which remove overlaps before the size is computed;
 * ImportText sorts first, because the repair compares neighbours in the list. What the fields may
 * hold and how large the block may grow is asked of the current terminal's converter, which may be
 * null. FindAt leaves the place it found in m_found, where later lookups start and the edits
 * insert or remove; whoever removes or reorders children must clear it and m_hint.
 */
#include "objects/blocks/DTextBlock.h"

#include "compiler/blocks/TOTextBlock.h"
#include "core/ActiveDocumentSeam.h"
#include "platform/BinaryArchive.h"
#include "core/ObjectConverter.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectTestSeam.h"
#include "core/ReportCheckResult.h"
#include "core/SizeTracking.h"
#include "core/TextArchive.h"
#include "objects/blocks/BlockTooLarge.h"
#include "objects/text/DTxObject.h"
#include "objects/text/DTxStaticString.h"
#include "objects/text/TextModes.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "terminal/Terminal.h"

#include <algorithm>

namespace td {

namespace {

constexpr int32_t kFirstTextType = 62;
constexpr int32_t kLastTextType = 71;
constexpr int32_t kKeyFieldTextType = 104;
constexpr int32_t kTooManyRows = 1044;
constexpr int32_t kTooManyColumns = 1045;
// "Too many rows", the first line of the warning.
constexpr uint32_t kTooManyRowsText = 17432;

} // namespace

// The one instance is handed out by reference, so SettingsScope can save it, let an operation
// change it and write the old values back.
DTextBlock::Settings& DTextBlock::GetSettings()
{
    static Settings settings;
    return settings;
}

DTextBlock::DTextBlock()
{
    applyTextDefaults();
}

DTextBlock::DTextBlock(int32_t blockNo) : DBlock(blockNo)
{
    applyTextDefaults();
    // The number goes in after the defaults, so the block ends with blockNo whatever the converter
    // set.
    SetNo(blockNo);
}

TOTextBlock* DTextBlock::converter()
{
    return GetFamilyConverter<TOTextBlock>(kTypeId);
}

void DTextBlock::applyTextDefaults()
{
    if (TOTextBlock* textConverter = converter())
        textConverter->SetDefaults(*this);
    m_hint = Position();
    m_found = Position();
}

bool DTextBlock::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    // The unchecked cast relies on the caller to pass a text block; CopyFrom therefore tests the
    // other block's type first. Past the last field ref->field stays null and the answer is false.
    auto& block = static_cast<DTextBlock&>(object);
    *ref = FieldRef();
    if (n == 0)
        ref->field = &block.blockWidth;
    else if (n == 1)
        ref->field = &block.screenSize;
    return ref->field != nullptr;
}

// ---- object protocol ----------------------------------------------------------------------

void DTextBlock::Serialize(BinaryArchive& archive)
{
    DBlock::Serialize(archive);
    SerializeFieldList(archive, *this, &DTextBlock::EnumerateFields);
    // The repair runs when storing as well, so saving a block with overlaps can delete objects and
    // show the message.
    RemoveOverlaps();
    if (!archive.IsStoring())
        ComputeSize();
}

void DTextBlock::CopyFrom(const DBase& other)
{
    if (&other == this)
        return;
    DBlock::CopyFrom(other);
    if (dynamic_cast<const DTextBlock*>(&other))
        CopyFieldList(*this, other, &DTextBlock::EnumerateFields);
    m_hint = Position();
    m_found = Position();
    ComputeSize();
}

int32_t DTextBlock::GetSize() const
{
    int32_t size = DBlock::GetSize();
    if (!GetSettings().doubleCount)
        return size;
    std::vector<DBase*> children;
    CollectChildren(children);
    for (const DBase* child : children)
        size += child->GetSize();
    return size;
}

bool DTextBlock::IsSupportedByTerminal() const
{
    return converter() != nullptr;
}

bool DTextBlock::ExportFields(TextArchive& archive) const
{
    return DBlock::ExportFields(archive) && ExportFieldList(archive, *this, &DTextBlock::EnumerateFields);
}

bool DTextBlock::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DTextBlock::EnumerateFields) || DBlock::ImportField(archive);
}

bool DTextBlock::ImportText(TextArchive& archive)
{
    // A child or key line that failed is dropped and the import still succeeds; the rest of
    // the block is kept.
    DBlock::ImportText(archive);
    SortByPosition();
    RemoveOverlaps();
    // While sizes are not kept the reader computes them once at the end.
    if (IsSizeTracking())
        ComputeSize();
    return true;
}

FieldEnumerator DTextBlock::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DTextBlock::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBlock::GetFieldEnumerator(level - 1);
}

bool DTextBlock::CanContain(int32_t typeId) const
{
    return (typeId >= kFirstTextType && typeId <= kLastTextType) || typeId == kKeyFieldTextType;
}

void DTextBlock::CopyHeaderFrom(const DBlock& other)
{
    DBlock::CopyHeaderFrom(other);
    // The row width is not part of the header copy; CopyRange sets it by a separate call.
    if (const auto* text = dynamic_cast<const DTextBlock*>(&other))
        screenSize.SetValue(text->screenSize.GetValue());
}

// ---- fields ---------------------------------------------------------------------------------

bool DTextBlock::BlockWidthField::IsSupported() const
{
    TOTextBlock* textConverter = converter();
    return textConverter && textConverter->IsBlockWidthSupported();
}

bool DTextBlock::BlockWidthField::IsInRange(uint32_t value) const
{
    TOTextBlock* textConverter = converter();
    // The value is put into a separate field for the converter to check, so this one keeps its
    // value whatever the outcome.
    BlockWidthField candidate;
    candidate.SetValue(value);
    return DUnsigned::IsInRange(value) && textConverter &&
           CheckValidationCode(textConverter->CheckBlockWidth(candidate));
}

bool DTextBlock::ScreenSizeField::IsSupported() const
{
    TOTextBlock* textConverter = converter();
    return textConverter && textConverter->IsScreenSizeSupported();
}

bool DTextBlock::ScreenSizeField::IsValueAllowed(int32_t value) const
{
    TOTextBlock* textConverter = converter();
    ScreenSizeField candidate;
    candidate.SetValue(value);
    return DFScreenSize::IsValueAllowed(value) && textConverter &&
           CheckValidationCode(textConverter->CheckScreenSize(candidate));
}

// ---- checks -----------------------------------------------------------------------------------

bool DTextBlock::Check(DBase* context)
{
    TOTextBlock* textConverter = converter();
    if (!textConverter) {
        CheckValidationCode(kValidationOk);
        return false;
    }
    bool result = ReportCheckResult(*this, CheckValidationCode(textConverter->CheckAll(*this, nullptr)));
    // Outside the project test the first failure stops, so that its message stays.
    if (!IsProjectTestActive())
        return result && DBlock::Check(context);
    // The call stands left of && so that the limits are tested even after a failure; the same
    // holds for DBlock::Check below.
    result = checkProjectLimits(*textConverter) && result;
    return DBlock::Check(context) && result;
}

bool DTextBlock::checkProjectLimits(TOTextBlock& textConverter)
{
    if (GetSize() > textConverter.GetMaxBlockSize())
        return ReportCheckResult(*this, CheckValidationCode(kBlockTooLarge));
    if (HasTooManyRows())
        return ReportCheckResult(*this, CheckValidationCode(kTooManyRows));
    const int32_t maxColumns = textConverter.GetMaxColumns(*this);
    // Row lengths are tested for free rows alone, since a fixed width already bounds each row. A
    // maximum of 0 or less switches the test off.
    if (GetWidth() == 0 && maxColumns > 0) {
        const std::vector<DTxObject*> objects = textObjects();
        if (!objects.empty()) {
            const std::vector<int32_t> lengths = RowLengths(0, objects.back()->GetEndRow());
            if (std::any_of(lengths.begin(), lengths.end(), [maxColumns](int32_t length) { return length > maxColumns; }))
                return ReportCheckResult(*this, CheckValidationCode(kTooManyColumns));
        }
    }
    return CheckDynamicObjectLimit(CountDynamicObjects());
}

// Looks at the last object alone, which in a sorted list reaches furthest. End cells are
// exclusive, so an end at column 0 means nothing stands in that row: with a limit of 24, a last
// object ending at (25, 0) passes and one ending at (25, 1) does not. An empty block or a limit of
// 0 or less passes.
bool DTextBlock::HasTooManyRows()
{
    TOTextBlock* textConverter = converter();
    const int32_t limit = textConverter ? textConverter->GetMaxRows(*this) : 0;
    const std::vector<DTxObject*> objects = textObjects();
    if (limit <= 0 || objects.empty())
        return false;
    const DTxObject* last = objects.back();
    return last->GetEndRow() > limit + 1 || (last->GetEndRow() == limit + 1 && last->GetEndColumn() != 0);
}

bool DTextBlock::WarnTooManyRows()
{
    if (!HasTooManyRows())
        return false;
    GetUserPrompt().ShowMessage(LoadResString(kTooManyRowsText) + "\nYou must delete some rows.", std::string(),
                                UserPrompt::Icon::Warning);
    return true;
}

// ---- lookups and cursors ----------------------------------------------------------------------

std::vector<DTxObject*> DTextBlock::textObjects()
{
    std::vector<DTxObject*> list;
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        if (auto* text = dynamic_cast<DTxObject*>(child))
            list.push_back(text);
    }
    return list;
}

// Objects are in cell order, so the first one that does not end before the cell is the answer:
// with one object in columns 0 to 4 and the next in columns 8 to 9, a search for column 6 gives
// the second. Success sets m_found to the object, which callers such as PlaceObject and TypeChar
// then use; null leaves m_found as it was.
DTxObject* DTextBlock::FindAt(int32_t row, int32_t col)
{
    // The walk starts at a remembered object that does not start after the cell, and one
    // object before it, so that in-order edits stay linear.
    Position start;
    const auto usable = [&](Position position) {
        auto* object = dynamic_cast<DTxObject*>(GetAt(position));
        return object && !object->StartsAfter(row, col);
    };
    if (m_found && usable(m_found))
        start = m_found;
    if (m_hint && usable(m_hint)) {
        auto* hint = dynamic_cast<DTxObject*>(GetAt(m_hint));
        auto* found = start ? dynamic_cast<DTxObject*>(GetAt(start)) : nullptr;
        // The hint replaces m_found as the start unless it lies behind it, so the earlier of the
        // two usable cursors wins.
        if (!found || !hint->StartsAfter(found->GetRow(), found->GetColumn()))
            start = m_hint;
    }
    Position at = start;
    if (at) {
        Position before = at;
        if (GetPrev(before))
            at = before;
    }
    for (DBase* child = at ? GetAt(at) : GetFirst(at); child; child = GetNext(at)) {
        auto* object = dynamic_cast<DTxObject*>(child);
        if (object && !object->EndsBefore(row, col)) {
            m_found = at;
            return object;
        }
    }
    return nullptr;
}

// m_found can move even when the answer is null, because FindAt may have found the next object
// behind a free cell.
DTxObject* DTextBlock::FindCovering(int32_t row, int32_t col)
{
    DTxObject* object = FindAt(row, col);
    return object && object->Covers(row, col) ? object : nullptr;
}

void DTextBlock::SetFoundBefore(int32_t row, int32_t col)
{
    // Stepping back from the object FindAt gave leaves the one before the cell; when nothing
    // reaches past the cell, the last object is that one.
    if (FindAt(row, col)) {
        Position at = m_found;
        GetPrev(at);
        m_found = at;
    } else {
        Position at;
        GetLast(at);
        m_found = at;
    }
}

void DTextBlock::SetHintBefore(int32_t row, int32_t col)
{
    // SetFoundBefore does its search through m_found, so the old value is put aside and restored;
    // just the hint changes.
    const Position found = m_found;
    SetFoundBefore(row, col);
    m_hint = m_found;
    m_found = found;
}

// Has to run before the child at position is removed, or FindAt would read through a cursor to a
// child that is gone.
void DTextBlock::ClearCachedRef(Position position)
{
    if (!position || m_found == position)
        m_found = Position();
    if (!position || m_hint == position)
        m_hint = Position();
}

bool DTextBlock::IsInside(int32_t row, int32_t col) const
{
    return row >= 0 && col >= 0 && (GetWidth() == 0 || col < GetWidth());
}

// ---- repair -------------------------------------------------------------------------------------

void DTextBlock::SortByPosition()
{
    Sort([](DBase* const* a, DBase* const* b) {
        const auto* first = dynamic_cast<const DTxObject*>(*a);
        const auto* second = dynamic_cast<const DTxObject*>(*b);
        if (!first || !second)
            return 0;
        if (first->GetRow() != second->GetRow())
            return first->GetRow() < second->GetRow() ? -1 : 1;
        if (first->GetColumn() != second->GetColumn())
            return first->GetColumn() < second->GetColumn() ? -1 : 1;
        return 0;
    });
    ClearCachedRef(Position());
}

// Needs the list in cell order. One pass compares each object with the last one kept: outside a
// multi-language project, with A in columns 0 to 9, B in 5 to 19 and C in 12 to 14, B goes and C
// stays, because previous still is A.
bool DTextBlock::RemoveOverlaps()
{
    const bool multiLanguage = IsMultiLanguageTextOn();
    int32_t removed = 0;
    int32_t firstRow = 0;
    int32_t firstCol = 0;
    DTxObject* previous = nullptr;
    Position at;
    DBase* child = GetFirst(at);
    while (child) {
        auto* object = dynamic_cast<DTxObject*>(child);
        Position here = at;
        child = GetNext(at);
        if (!object)
            continue;
        if (previous && !previous->EndsBefore(object->GetRow(), object->GetColumn())) {
            const int32_t endRow = previous->GetEndRow();
            const int32_t endCol = previous->GetEndColumn();
            // In a multi-language project an overlap within one row is solved by making room
            // instead of deleting: if the previous object ends at column 10 and this one starts at
            // 7, the shift is 3 columns. Such a move is not counted in removed, so the function
            // can answer false although positions changed.
            if (multiLanguage && object->GetRow() == endRow && endCol > object->GetColumn()) {
                // The rest of the row moves right by the overlap.
                ShiftPositions(object->GetRow(), object->GetColumn(), 0, endCol - object->GetColumn());
                previous = object;
                continue;
            }
            if (removed++ == 0) {
                firstRow = object->GetRow();
                firstCol = object->GetColumn();
            }
            ClearCachedRef(here);
            RemoveAt(here);
            continue;
        }
        previous = object;
    }
    if (removed == 0)
        return false;
    GetUserPrompt().ShowMessage(FormatC("Overlapping texts or objects found in the textblock. %d text(s) or object(s) have been "
                        "deleted to make the block consistent. First occurence at %d,%d.",
                        removed, firstRow, firstCol),
                FormatC("Inconsistency in text block %d", static_cast<int>(GetNo())), UserPrompt::Icon::Warning);
    return true;
}

} // namespace td
