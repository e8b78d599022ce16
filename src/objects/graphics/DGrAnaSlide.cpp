#include "objects/graphics/DGrAnaSlide.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "platform/StringTable.h"

namespace td {

namespace {

EnumEntry g_directionRows[] = {
    {DGrAnaSlide::kUp, "Up", "Up", 0, 0},
    {DGrAnaSlide::kRight, "Right", "Right", 0, 0},
};
EnumArray g_directions(g_directionRows, 2);

constexpr uint32_t kManText = 14428;
constexpr uint32_t kSignalLabel = 14581;
constexpr uint32_t kMinValueLabel = 14582;
constexpr uint32_t kMaxValueLabel = 14583;
constexpr uint32_t kDirectionLabel = 14584;
constexpr uint32_t kManLabel = 14585;
constexpr uint32_t kScaleDivLabel = 14586;
constexpr uint32_t kScaleTicLabel = 14587;
constexpr uint32_t kOffsetLabel = 14588;
constexpr uint32_t kGainLabel = 14589;
constexpr uint32_t kFrameLabel = 14590;
constexpr uint32_t kSecurityLevelLabel = 14591;

} // namespace

EnumArray& DGrAnaSlide::SlideDirection::GetEnumArray() const
{
    return g_directions;
}

DGrAnaSlide::DGrAnaSlide()
{
    ApplyConverterDefaults();
}

DGrAnaSlide::DGrAnaSlide(int32_t x, int32_t y) : DGrAnaSlide()
{
    SetX(x);
    SetY(y);
}

bool DGrAnaSlide::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrAnaSlide&>(object);
    DDataField* fields[] = {&self.io,     &self.minValue, &self.maxValue, &self.direction, &self.man,
                            &self.scaleDiv, &self.scaleTic, &self.offset, &self.gain,      &self.frame,
                            &self.bgColor, &self.scaleColor, &self.buttonColor, &self.securityLevel};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DGrAnaSlide::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        const std::string summary = RangeSummary() + " " + (man.GetValue() ? LoadResString(kManText) : std::string());
        return PrintRow(page, GetNameStringId(), signal, summary, std::string());
    }
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kSignalLabel, io, std::string())
           && PrintSupportedField(page, kScaleDivLabel, scaleDiv) && PrintSupportedField(page, kScaleTicLabel, scaleTic)
           && PrintSupportedField(page, kMinValueLabel, minValue) && PrintSupportedField(page, kMaxValueLabel, maxValue)
           && PrintSupportedField(page, kOffsetLabel, offset) && PrintSupportedField(page, kGainLabel, gain)
           && PrintSupportedField(page, kDirectionLabel, direction)
           && (!frame.IsSupported() || PrintFrameLine(page, kFrameLabel, frame))
           && page.PrintLabelValue(LoadResString(kManLabel), FormatYesNo(man.GetValue()))
           && PrintSupportedField(page, kSecurityLevelLabel, securityLevel);
}

} // namespace td
