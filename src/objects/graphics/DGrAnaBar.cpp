/*
 * Implements the bar graph's choice tables, construction, field list, extent and printing. The
 * direction and indicator fields look up their keywords in two tables that all bars share. A new
 * bar takes the converter's defaults and then the project's pattern. The converter, when there is
 * one, also decides how far the bar reaches beyond its plain rectangle.
 */
#include "objects/graphics/DGrAnaBar.h"

#include "core/NewObjectSettingsSeam.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

// Each row ties a stored number to its keyword. The row count is repeated in the EnumArray below
// and in GetEnumCount of the field class, so a new direction must change all three.
EnumEntry g_directionRows[] = {
    {DGrAnaBar::kUp, "Up", "Up", 0, 0},
    {DGrAnaBar::kDown, "Down", "Down", 0, 0},
    {DGrAnaBar::kRight, "Right", "Right", 0, 0},
    {DGrAnaBar::kLeft, "Left", "Left", 0, 0},
};
EnumArray g_directions(g_directionRows, 4);

// Max and Min have no named constants; their numbers 3 and 4 are set here alone.
EnumEntry g_indicatorRows[] = {
    {DGrAnaBar::kNoIndicator, "None", "None", 0, 0},
    {DGrAnaBar::kMinMaxIndicator, "MinMax", "MinMax", 0, 0},
    {3, "Max", "Max", 0, 0},
    {4, "Min", "Min", 0, 0},
};
EnumArray g_indicators(g_indicatorRows, 4);

constexpr uint32_t kAnaBarSignalLabel = 14541;
constexpr uint32_t kAnaBarMinValueLabel = 14543;
constexpr uint32_t kAnaBarMaxValueLabel = 14544;
constexpr uint32_t kAnaBarDirectionLabel = 14545;
constexpr uint32_t kAnaBarScaleLabel = 14546;
constexpr uint32_t kAnaBarBoxLabel = 14547;
constexpr uint32_t kAnaBarIndicatorLabel = 14548;
constexpr uint32_t kAnaBarScaleDivLabel = 14549;
constexpr uint32_t kAnaBarScaleTicLabel = 14550;
constexpr uint32_t kAnaBarPatternLabel = 14551;
constexpr uint32_t kAnaBarOffsetLabel = 14552;
constexpr uint32_t kAnaBarGainLabel = 14553;
constexpr uint32_t kAnaBarFrameLabel = 14554;

} // namespace

EnumArray& DGrAnaBar::BarDirection::GetEnumArray() const
{
    return g_directions;
}

EnumArray& DGrAnaBar::Indicator::GetEnumArray() const
{
    return g_indicators;
}

DGrAnaBar::DGrAnaBar()
{
    ApplyConverterDefaults();
    // Comes after the converter's defaults so that they cannot replace the project's pattern.
    TakeNewObjectPattern(pattern);
}

DGrAnaBar::DGrAnaBar(int32_t x, int32_t y) : DGrAnaBar()
{
    SetX(x);
    SetY(y);
}

// Maps n from 0 (the signal) to 15 (the fill colour) to a field, and returns false with an empty
// reference outside that range. A new field must be added to the array to be reached by number.
bool DGrAnaBar::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrAnaBar&>(object);
    DDataField* fields[] = {&self.io,        &self.minValue, &self.maxValue, &self.direction,  &self.scale,
                            &self.box,       &self.indicator, &self.scaleDiv, &self.scaleTic,   &self.pattern,
                            &self.offset,    &self.gain,     &self.frame,    &self.bgColor,    &self.scaleColor,
                            &self.fillColor};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

void DGrAnaBar::GetExtent(GrRect& extent) const
{
    if (Family* family = Converter()) {
        // GetOuterRect takes a bar that is not const, hence the cast in this const method.
        family->GetOuterRect(const_cast<DGrAnaBar&>(*this), extent);
        return;
    }
    // Without a converter the extent is the plain rectangle, with no room added for indicator
    // marks.
    GetRect(extent);
}

bool DGrAnaBar::GetPattern(DEnumerated& value) const
{
    // Only the number is copied, so the caller's field keeps its own type and keyword.
    value.SetValue(pattern.GetValue());
    return true;
}

bool DGrAnaBar::SetPattern(const DEnumerated& value)
{
    pattern.SetValue(value.GetValue());
    // The object is marked as modified even when the new pattern equals the old one.
    SetModified(true);
    return true;
}

bool DGrAnaBar::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // Table mode puts the signal in the first column and the range summary in the second, and
    // leaves the third empty.
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        return PrintRow(page, GetNameStringId(), signal, RangeSummary(), std::string());
    }
    // The lines print in this order until one fails. An unsupported frame counts as printed, so
    // the lines after it still follow; box and scale are printed without asking for support.
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kAnaBarSignalLabel, io, std::string())
           && PrintSupportedField(page, kAnaBarScaleDivLabel, scaleDiv)
           && PrintSupportedField(page, kAnaBarScaleTicLabel, scaleTic)
           && PrintSupportedField(page, kAnaBarMinValueLabel, minValue)
           && PrintSupportedField(page, kAnaBarMaxValueLabel, maxValue)
           && PrintSupportedField(page, kAnaBarOffsetLabel, offset) && PrintSupportedField(page, kAnaBarGainLabel, gain)
           && PrintSupportedField(page, kAnaBarPatternLabel, pattern)
           && (!frame.IsSupported() || PrintFrameLine(page, kAnaBarFrameLabel, frame))
           && page.PrintLabelValue(LoadResString(kAnaBarBoxLabel), FormatYesNo(box.GetValue()))
           && page.PrintLabelValue(LoadResString(kAnaBarScaleLabel), FormatYesNo(scale.GetValue()))
           && PrintSupportedField(page, kAnaBarDirectionLabel, direction)
           && PrintSupportedField(page, kAnaBarIndicatorLabel, indicator);
}

} // namespace td
