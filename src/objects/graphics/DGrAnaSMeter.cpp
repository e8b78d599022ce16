#include "objects/graphics/DGrAnaSMeter.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "platform/StringTable.h"

namespace td {

namespace {

EnumEntry g_indicatorRows[] = {
    {DGrAnaSMeter::kNeedle, "Needle", "Needle", 0, 0},
    {DGrAnaSMeter::kBar, "Bar", "Bar", 0, 0},
    {DGrAnaSMeter::kBoth, "Both", "Both", 0, 0},
};
EnumArray g_indicators(g_indicatorRows, 3);

constexpr uint32_t kSignalLabel = 14601;
constexpr uint32_t kMinValueLabel = 14602;
constexpr uint32_t kMaxValueLabel = 14603;
constexpr uint32_t kScaleDivLabel = 14604;
constexpr uint32_t kScaleTicLabel = 14605;
constexpr uint32_t kAngleLabel = 14606;
constexpr uint32_t kOffsetLabel = 14607;
constexpr uint32_t kGainLabel = 14608;
constexpr uint32_t kFrameLabel = 14609;
constexpr uint32_t kIndicatorLabel = 21324;
// The fields from the first bar colour on exist only while the bars are shown.
constexpr int kFirstBarColor = 16;

} // namespace

EnumArray& DGrAnaSMeter::Indicator::GetEnumArray() const
{
    return g_indicators;
}

DGrAnaSMeter::DGrAnaSMeter()
{
    if (Family* family = Converter()) {
        family->SetDefaults(*this);
        GrRect rect;
        GetRect(rect);
        GrPoint centre;
        int32_t radius = 0;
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
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kSignalLabel, io, std::string())
           && PrintSupportedField(page, kScaleDivLabel, scaleDiv) && PrintSupportedField(page, kScaleTicLabel, scaleTic)
           && PrintSupportedField(page, kMinValueLabel, minValue) && PrintSupportedField(page, kMaxValueLabel, maxValue)
           && PrintSupportedField(page, kAngleLabel, angle) && PrintSupportedField(page, kOffsetLabel, offset)
           && PrintSupportedField(page, kGainLabel, gain)
           && page.PrintLabelValue(LoadResString(kIndicatorLabel), indicator.GetTextValue())
           && (!frame.IsSupported() || PrintFrameLine(page, kFrameLabel, frame));
}

} // namespace td
