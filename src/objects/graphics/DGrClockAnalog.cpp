/*
 * Builds an analog clock object and gives generic code its fields, colours, rectangle and
 * printout. Construction takes the converter's defaults first and the position after them, and a
 * later change of rectangle goes through the converter as well. The colour accessors work straight
 * on the fields, while printing picks a list row or detailed lines by the page's mode.
 */
#include "objects/graphics/DGrClockAnalog.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kAnalogClockSecondsLabel = 14621;
constexpr uint32_t kAnalogClockFrameLabel = 14622;

} // namespace

DGrClockAnalog::DGrClockAnalog()
{
    ApplyConverterDefaults();
}

DGrClockAnalog::DGrClockAnalog(int32_t x, int32_t y) : DGrClockAnalog()
{
    SetX(x);
    SetY(y);
}

bool DGrClockAnalog::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrClockAnalog&>(object);
    // The order here fixes each field's number: 0 is seconds and 4 is handColor, while 5 or a
    // negative n returns false and leaves ref empty.
    DDataField* fields[] = {&self.seconds, &self.frame, &self.bgColor, &self.scaleColor, &self.handColor};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

void DGrClockAnalog::SetRect(const GrRect& rect)
{
    if (Family* family = Converter())
        family->FitRect(*this, rect);
}

bool DGrClockAnalog::GetBgColor(DFColor& color) const
{
    color.SetValue(bgColor.GetValue());
    return true;
}

bool DGrClockAnalog::SetBgColor(const DFColor& color)
{
    bgColor.SetValue(color.GetValue());
    return true;
}

bool DGrClockAnalog::GetFgColor(DFColor& color) const
{
    color.SetValue(scaleColor.GetValue());
    return true;
}

bool DGrClockAnalog::SetFgColor(const DFColor& color)
{
    // The scale colour serves as the foreground; handColor keeps its value.
    scaleColor.SetValue(color.GetValue());
    return true;
}

bool DGrClockAnalog::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode())
        return PrintRow(page, GetNameStringId(), std::string(), std::string(), std::string());
    return PrintHeading(page, GetNameStringId())
           && page.PrintLabelValue(LoadResString(kAnalogClockSecondsLabel), FormatYesNo(seconds.GetValue()))
           && PrintFrameLine(page, kAnalogClockFrameLabel, frame);
}

} // namespace td
