/*
 * Holds a grid of numbers read from consecutive signals, of which only the first is stored. The
 * signals of the other cells are derived from it whenever references are collected, using the row
 * and column counts. Size and fitting are left to the model's converter, so without one the table
 * measures 0 by 0. Colours pass through the generic colour interface into the table's own fields,
 * and printing gives either one summary row or detailed lines for the fields the model supports.
 */
#include "objects/graphics/DGrNumericTable.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "driverhost/CRefIOTable.h"
#include "objects/ManText.h"
#include "objects/graphics/DBlockObject.h"
#include "objects/graphics/DGrAscii.h"
#include "platform/StringTable.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace td {

namespace {

EnumEntry g_directionRows[] = {
    {DGrNumericTable::kVertical, "Vertical", "Vertical", 0, 0},
    {DGrNumericTable::kHorizontal, "Horizontal", "Horizontal", 0, 0},
};
// One array serves all tables. The count must agree with the rows above and with
// Direction::GetEnumCount, which also returns 2.
EnumArray g_directions(g_directionRows, 2);

constexpr uint32_t kTablePositionsLabel = 14682;
constexpr uint32_t kTableMinValueLabel = 14683;
constexpr uint32_t kTableMaxValueLabel = 14684;
constexpr uint32_t kTableOffsetLabel = 14685;
constexpr uint32_t kTableGainLabel = 14686;
constexpr uint32_t kTableDecimalsLabel = 14687;
constexpr uint32_t kTableManLabel = 14688;
constexpr uint32_t kTableAdjustLabel = 14689;
constexpr uint32_t kTableZeroFillLabel = 14691;
constexpr uint32_t kTableFontLabel = 14692;
constexpr uint32_t kTableSecurityLevelLabel = 14693;
constexpr uint32_t kTableStartIOLabel = 15483;
constexpr uint32_t kTableRowsLabel = 15484;
constexpr uint32_t kTableColumnsLabel = 15485;
constexpr uint32_t kTableFrameLabel = 15486;
constexpr uint32_t kTableItemFrameLabel = 15487;
constexpr uint32_t kTableDirectionLabel = 15488;

// A detail line of a field the model has.
bool printSupported(PrintContext& page, uint32_t labelId, DDataField& field)
{
    // A field the model lacks counts as printed, so the && chain in PrintBody goes on to the next
    // line; false means only that printing itself failed.
    return !field.IsSupported() || page.PrintField(labelId, field);
}

bool printSupportedFrame(PrintContext& page, uint32_t labelId, const DFFrame& frame)
{
    return !frame.IsSupported() || DGrObject::PrintFrameLine(page, labelId, frame);
}

// Copies the value alone, so the target keeps its own field type. The constant true lets the four
// colour methods below return the call directly, telling their caller that this object has the
// colour.
bool copyColor(const DFColor& from, DFColor& to)
{
    to.SetValue(from.GetValue());
    return true;
}

} // namespace

EnumArray& DGrNumericTable::Direction::GetEnumArray() const
{
    return g_directions;
}

DGrNumericTable::DGrNumericTable()
{
    ApplyConverterDefaults();
}

DGrNumericTable::DGrNumericTable(int32_t x, int32_t y) : DGrNumericTable()
{
    SetX(x);
    SetY(y);
}

bool DGrNumericTable::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrNumericTable&>(object);
    // The position in this array is the field's number, so inserting an entry renumbers those
    // after it. The bounds test uses the array's size and follows along by itself.
    DDataField* fields[] = {&self.startIO,   &self.positions,  &self.minValue,  &self.maxValue,     &self.offset,
                            &self.gain,      &self.decimals,   &self.man,       &self.adjust,       &self.tableFrame,
                            &self.itemFrame, &self.zeroFill,   &self.textColor, &self.bgColor,      &self.securityLevel,
                            &self.columns,   &self.rows,       &self.direction};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

int32_t DGrNumericTable::GetCellCount() const
{
    // The product is formed in 64 bits and then capped. For 70000 by 70000 it is 4900000000, which
    // is returned as 2147483647; in 32 bits it would wrap to 605032704 and look like a plausible
    // count. If either number is 0, so is the result.
    return static_cast<int32_t>(std::min<uint64_t>(uint64_t {columns.GetValue()} * rows.GetValue(), INT32_MAX));
}

bool DGrNumericTable::CollectIOReferences(CRefIOTable& table)
{
    // The base class goes first and deals with the start signal; if it fails, no cells are added.
    if (!ConverterLeaf::CollectIOReferences(table))
        return false;
    if (startIO.IsEmpty())
        return true;
    // A working copy is advanced, so startIO keeps pointing at the first cell.
    DIOValue cell(startIO);
    // Counting starts at 1 because cell 0 is the start signal itself: a table of 3 rows and 4
    // columns adds 11 more references, one word apart. The references name startIO as their field,
    // since the cells have none of their own. When the address cannot be advanced or a reference
    // cannot be added, the loop ends and the method still returns true.
    for (int32_t n = 1; n < GetCellCount(); ++n)
        if (!DGrAscii::AdvanceWords(cell, 1) || !table.AddReference(cell, *this, startIO))
            break;
    return true;
}

int32_t DGrNumericTable::GetXSize() const
{
    Family* family = Converter();
    // The cast is needed because the converter takes a non-const table while this method is const.
    return family ? family->GetWidth(const_cast<DGrNumericTable&>(*this)) : 0;
}

int32_t DGrNumericTable::GetYSize() const
{
    Family* family = Converter();
    return family ? family->GetHeight(const_cast<DGrNumericTable&>(*this)) : 0;
}

void DGrNumericTable::SetRect(const GrRect& rect)
{
    // The rectangle is only a request: the converter decides how the table is fitted to it, and
    // without a converter the call has no effect.
    if (Family* family = Converter())
        family->FitRect(*this, rect);
}

int32_t DGrNumericTable::GetCharCount() const
{
    // Zero positions are raised to 1, so code that measures by character count never gets an empty
    // cell.
    return static_cast<int32_t>(std::max<uint32_t>(positions.GetValue(), 1));
}

bool DGrNumericTable::GetFgColor(DFColor& color) const
{
    return copyColor(textColor, color);
}

bool DGrNumericTable::SetFgColor(const DFColor& color)
{
    return copyColor(color, textColor);
}

bool DGrNumericTable::GetBgColor(DFColor& color) const
{
    return copyColor(bgColor, color);
}

bool DGrNumericTable::SetBgColor(const DFColor& color)
{
    return copyColor(color, bgColor);
}

bool DGrNumericTable::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, startIO, std::string(), page.GetPrintableWidth());
        // Rows come before columns here, although the field list has them the other way round. A
        // table of 3 rows and 4 columns starts its summary with "3,4,", followed by the number
        // format and, if the flag is set, the text for it.
        const std::string summary =
            FormatC("%u,%u,", rows.GetValue(), columns.GetValue())
            + DBlockObject::FormatNumberSummary(positions.GetValue(), decimals.GetValue(), minValue, maxValue,
                                                offset.GetValue(), gain.GetValue())
            + (man.GetValue() ? LoadResString(kManText) : std::string());
        return PrintRow(page, GetNameStringId(), signal, summary, std::string());
    }
    // The lines are printed in the order of this chain, which stops at the first failure. Fields
    // passed through printSupported are left out silently where the model lacks them; the font,
    // the two yes/no lines and the alignment are printed without that test here.
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kTableStartIOLabel, startIO, std::string())
           && printSupported(page, kTableRowsLabel, rows) && printSupported(page, kTableColumnsLabel, columns)
           && printSupported(page, kTableDirectionLabel, direction)
           && printSupported(page, kTablePositionsLabel, positions)
           && printSupported(page, kTableDecimalsLabel, decimals) && printSupported(page, kTableMinValueLabel, minValue)
           && printSupported(page, kTableMaxValueLabel, maxValue) && printSupported(page, kTableOffsetLabel, offset)
           && printSupported(page, kTableGainLabel, gain) && PrintFontLine(page, kTableFontLabel, *this)
           && page.PrintLabelValue(LoadResString(kTableManLabel), FormatYesNo(man.GetValue()))
           && printSupportedFrame(page, kTableFrameLabel, tableFrame)
           && printSupportedFrame(page, kTableItemFrameLabel, itemFrame)
           && page.PrintLabelValue(LoadResString(kTableZeroFillLabel), FormatYesNo(zeroFill.GetValue()))
           && PrintAdjustLine(page, kTableAdjustLabel, adjust)
           && printSupported(page, kTableSecurityLevelLabel, securityLevel);
}

} // namespace td
