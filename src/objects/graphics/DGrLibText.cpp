/*
 * Lists the fields of a message, works out its length in characters and prints it as a table row
 * or as labelled lines. The length depends on the project's message library when no positions are
 * set, so it can change without a change to the message itself. Value and support tests are not
 * written out here; they sit in the field types.
 */
#include "objects/graphics/DGrLibText.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kSignalLabel = 15451;
constexpr uint32_t kLibraryLabel = 15452;
constexpr uint32_t kPositionsLabel = 15453;
constexpr uint32_t kFontLabel = 15454;
constexpr uint32_t kFrameLabel = 15455;
constexpr uint32_t kAdjustLabel = 15456;

} // namespace

DGrLibText::DGrLibText()
{
    ApplyConverterDefaults();
}

// Delegating runs the converter's defaults first, so the coordinates given here are set after them
// and stay.
DGrLibText::DGrLibText(int32_t x, int32_t y) : DGrLibText()
{
    SetX(x);
    SetY(y);
}

bool DGrLibText::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrLibText&>(object);
    // The order fixes the index: 0 is the signal, 9 the end index, and 10 ends the enumeration.
    DDataField* fields[] = {&self.io,        &self.adjust,        &self.frame,      &self.textColor, &self.bgColor,
                            &self.no,        &self.positions,     &self.securityLevel, &self.startIndex,
                            &self.endIndex};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

int32_t DGrLibText::GetCharCount() const
{
    // A set number of positions wins without a look at the library; it is capped so that the cast
    // cannot turn it negative.
    if (positions.GetValue() != 0)
        return static_cast<int32_t>(std::min<uint32_t>(positions.GetValue(), INT32_MAX));
    DTextLibrary* library = GetTextLibrary();
    DTextLibraryTable* table = library ? library->FindTable(no.GetValue()) : nullptr;
    // Empty texts still give 1: a longest text of 0 becomes 1, one of 24 stays 24.
    return table ? std::max(table->GetMaxTextLength(), 1) : 1;
}

bool DGrLibText::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        return PrintRow(page, GetNameStringId(), signal, std::string(), std::to_string(no.GetValue()));
    }
    // The first line that fails stops the rest and makes the result false.
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kSignalLabel, io, std::string())
           && page.PrintLabelValue(LoadResString(kLibraryLabel), std::to_string(no.GetValue()) + " ")
           && page.PrintField(kPositionsLabel, positions) && PrintFontLine(page, kFontLabel, *this)
           && PrintFrameLine(page, kFrameLabel, frame) && PrintAdjustLine(page, kAdjustLabel, adjust);
}

} // namespace td
