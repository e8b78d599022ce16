/*
 * Sets up a speedometer, lists its fields and prints it. Construction takes the converter's
 * defaults and then a rectangle derived from the dial's centre and radius, so both steps need a
 * converter. The number of fields EnumerateFields offers follows the object's present ShowBar
 * value and can therefore differ between two calls on the same object. PrintBody gives one row in
 * table mode and labelled lines otherwise.
 */
#include "objects/graphics/DGrAnaSMeter.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "platform/StringTable.h"

namespace td {

namespace {

// Each row ties a stored indicator value to its texts. A new row also needs the count below and
// GetEnumCount in the header raised.
EnumEntry g_meterIndicatorRows[] = {
    {DGrAnaSMeter::kNeedle, "Needle", "Needle", 0, 0},
    {DGrAnaSMeter::kBar, "Bar", "Bar", 0, 0},
    {DGrAnaSMeter::kBoth, "Both", "Both", 0, 0},
};
EnumArray g_meterIndicators(g_meterIndicatorRows, 3);

constexpr uint32_t kMeterSignalLabel = 14601;
constexpr uint32_t kMeterMinValueLabel = 14602;
constexpr uint32_t kMeterMaxValueLabel = 14603;
constexpr uint32_t kMeterScaleDivLabel = 14604;
constexpr uint32_t kMeterScaleTicLabel = 14605;
constexpr uint32_t kMeterAngleLabel = 14606;
constexpr uint32_t kMeterOffsetLabel = 14607;
constexpr uint32_t kMeterGainLabel = 14608;
constexpr uint32_t kMeterFrameLabel = 14609;
constexpr uint32_t kMeterIndicatorLabel = 21324;
// The fields from the first bar colour on exist only while the bars are shown.
constexpr int kFirstBarColor = 16;

} // namespace

EnumArray& DGrAnaSMeter::Indicator::GetEnumArray() const
{
    return g_meterIndicators;
}

DGrAnaSMeter::DGrAnaSMeter()
{
    // With no converter the fields keep the values they were constructed with and no rectangle is
    // fitted.
    if (Family* family = Converter()) {
        family->SetDefaults(*this);
        GrRect rect;
        GetRect(rect);
        GrPoint centre;
        int32_t radius = 0;
        // The centre and radius are taken from the present rectangle, then the rectangle is worked
        // out back from them. Only when both steps succeed is it stored, so a failed fit leaves
        // the old one in place.
        if (family->GetCentre(*this, rect, centre, radius) && family->GetRectFromCentre(*this, rect, centre, radius))
            SetRect(rect);
    }
}

DGrAnaSMeter::DGrAnaSMeter(int32_t x, int32_t y) : DGrAnaSMeter()
{
    SetX(x);
    SetY(y);
}

bool DGrAnaSMeter::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrAnaSMeter&>(object);
    DDataField* fields[] = {&self.io,        &self.minValue,    &self.maxValue,  &self.scaleDiv,  &self.scaleTic,
                            &self.angle,     &self.offset,      &self.gain,      &self.frame,     &self.bgColor,
                            &self.scaleColor, &self.needleColor, &self.barValue1, &self.barValue2, &self.indicator,
                            &self.showBar,   &self.barColor1,   &self.barColor2, &self.barColor3};
    *ref = FieldRef();
    // With ShowBar set all 19 entries count; without it 16 do, so index 15, showBar itself, is the
    // last and 16 to 18 return false. The bar colours must stay at the end of the array, and
    // kFirstBarColor must grow when a field is inserted before them.
    const int count = self.showBar.GetValue() ? static_cast<int>(std::size(fields)) : kFirstBarColor;
    if (n < 0 || n >= count)
        return false;
    ref->field = fields[n];
    return true;
}

bool DGrAnaSMeter::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        return PrintRow(page, GetNameStringId(), signal, RangeSummary(), std::string());
    }
    // An unsupported frame is passed over and counts as printed, while the indicator line has no
    // such test here. The first part to return false stops the lines after it.
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kMeterSignalLabel, io, std::string())
           && PrintSupportedField(page, kMeterScaleDivLabel, scaleDiv)
           && PrintSupportedField(page, kMeterScaleTicLabel, scaleTic)
           && PrintSupportedField(page, kMeterMinValueLabel, minValue)
           && PrintSupportedField(page, kMeterMaxValueLabel, maxValue)
           && PrintSupportedField(page, kMeterAngleLabel, angle) && PrintSupportedField(page, kMeterOffsetLabel, offset)
           && PrintSupportedField(page, kMeterGainLabel, gain)
           && page.PrintLabelValue(LoadResString(kMeterIndicatorLabel), indicator.GetTextValue())
           && (!frame.IsSupported() || PrintFrameLine(page, kMeterFrameLabel, frame));
}

} // namespace td
