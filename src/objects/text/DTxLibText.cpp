/*
 * Implements a text field that shows a message from a numbered library table, selected by a word
 * signal. Support and valid values are asked of the current model's converter. The width is not
 * computed on request: Refresh derives it from the fields and the text library and stores it, and
 * GetWidth returns the stored value. Printing looks the table up again to show its name beside its
 * number.
 */
#include "objects/text/DTxLibText.h"

#include "compiler/blocks/TOTxLibText.h"
#include "core/IOFieldWalkers.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

template class TxFieldObject<DTxLibText, TOTxLibText>;

namespace {

using LibTextQuestions = TxConverterQuestions<TOTxLibText, DTxLibText::kTypeId>;

// Print-out strings.
constexpr uint32_t kLibTextTitle = 15470;
constexpr uint32_t kLibTextSignal = 15471;
constexpr uint32_t kLibTextLibraryNo = 15472;
constexpr uint32_t kLibTextPositions = 15473;

// The message library "No" of the project's text library; null without one.
DTextLibraryTable* libraryTable(uint32_t number)
{
    // A missing library and an unknown number both end as a negative index and give null. An index
    // of 0 or more implies that the library exists, so the last line may use it without another
    // test.
    DTextLibrary* library = GetTextLibrary();
    const int32_t index = library ? library->GetTableIndex(number) : -1;
    return index < 0 ? nullptr : library->GetTableAt(index);
}

} // namespace

bool DTxLibText::IOField::IsSupported() const { return LibTextQuestions::Supports(&TOTxLibText::IsIOSupported, *this); }
bool DTxLibText::IOField::IsValidIO(const DIOValue& candidate) const
{
    // A bit signal is refused as it is typed, not only by the object's check at OK.
    return LibTextQuestions::AcceptsIO<IOField>(candidate, &TOTxLibText::CheckWordIO);
}
bool DTxLibText::NoField::IsSupported() const { return LibTextQuestions::Supports(&TOTxLibText::IsNoSupported, *this); }
bool DTxLibText::NoField::IsInRange(uint32_t value) const
{
    // The general range of an unsigned field comes first; the converter sees only values that pass
    // it. The other number fields below follow the same order.
    return DUnsigned::IsInRange(value) && LibTextQuestions::AcceptsValue<NoField>(&TOTxLibText::CheckNo, value);
}
bool DTxLibText::PositionField::IsSupported() const
{
    return LibTextQuestions::Supports(&TOTxLibText::IsPositionsSupported, *this);
}
bool DTxLibText::PositionField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value)
           && LibTextQuestions::AcceptsValue<PositionField>(&TOTxLibText::CheckPositions, value);
}
bool DTxLibText::SecurityLevelField::IsSupported() const
{
    return LibTextQuestions::Supports(&TOTxLibText::IsSecurityLevelSupported, *this);
}
bool DTxLibText::StartIndexField::IsSupported() const
{
    return LibTextQuestions::Supports(&TOTxLibText::IsStartIndexSupported, *this);
}
bool DTxLibText::StartIndexField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value)
           && LibTextQuestions::AcceptsValue<StartIndexField>(&TOTxLibText::CheckStartIndex, value);
}
bool DTxLibText::EndIndexField::IsSupported() const
{
    return LibTextQuestions::Supports(&TOTxLibText::IsEndIndexSupported, *this);
}
bool DTxLibText::EndIndexField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value)
           && LibTextQuestions::AcceptsValue<EndIndexField>(&TOTxLibText::CheckEndIndex, value);
}

DTxLibText::DTxLibText()
{
    ApplyDefaults();
    // Must follow ApplyDefaults, because the width is derived from "Positions" and "No"; the other
    // way round it would be taken from values that the defaults then replace.
    Refresh();
}

DTxLibText::DTxLibText(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    ApplyDefaults();
    Refresh();
}

bool DTxLibText::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DTxLibText&>(object);
    // The position in this array is the field's index, 0 for the signal up to 5 for the end index.
    // Other indexes return false and leave the reference empty.
    DDataField* fields[] = {&self.io,           &self.no,         &self.positions,
                            &self.securityLevel, &self.startIndex, &self.endIndex};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

// A "Positions" of 12 gives width 12 without a look at the library. With 0, a table whose longest
// text has 30 characters gives 30, and one whose longest has none gives 1. The result is a copy:
// after a change to "Positions", "No" or the library's texts, GetWidth returns the old width until
// this runs again.
void DTxLibText::Refresh()
{
    if (positions.GetValue() != 0) {
        m_textWidth = static_cast<int32_t>(positions.GetValue());
        return;
    }
    DTextLibraryTable* table = libraryTable(no.GetValue());
    m_textWidth = table ? std::max(table->GetMaxTextLength(), 1) : 1;
}

bool DTxLibText::Check(DBase* context)
{
    // The order matters: when the base test fails, the signal is not tested, so an object does not
    // get both reports at once.
    return TxFieldObject::Check(context) && CheckIONotEmpty(*this, io);
}

bool DTxLibText::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    const DTextLibraryTable* table = libraryTable(no.GetValue());
    // A number without a table prints with an empty name, so the line still shows which number was
    // entered.
    const std::string libraryName = table ? table->descr.Get() : std::string();
    if (page.IsTableMode())
        return PrintRow(page, kLibTextTitle, PrintedIO(page, io), libraryName, no.GetTextValue());
    return PrintHeading(page, kLibTextTitle) && PrintIOFieldRes(page, kLibTextSignal, io, {})
           && page.PrintLabelValue(LoadResString(kLibTextLibraryNo), no.GetTextValue() + " " + libraryName)
           && page.PrintField(kLibTextPositions, positions);
}

} // namespace td
