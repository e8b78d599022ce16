/*
 * Builds a slide, names its directions, hands out its fields by index and prints it. The direction
 * table at the top serves the SlideDirection field through GetEnumArray, so the values in the
 * header and the rows here belong together. Both constructors go through the converter's defaults.
 * PrintBody writes one row in table mode; otherwise it writes labelled lines until one fails.
 */
#include "objects/graphics/DGrAnaSlide.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/ManText.h"
#include "platform/StringTable.h"

namespace td {

namespace {

// The rows carry the values 1 and 2, so a stored 0 would match neither. The count passed to
// g_slideDirections must follow the number of rows.
EnumEntry g_slideDirectionRows[] = {
    {DGrAnaSlide::kUp, "Up", "Up", 0, 0},
    {DGrAnaSlide::kRight, "Right", "Right", 0, 0},
};
EnumArray g_slideDirections(g_slideDirectionRows, 2);

constexpr uint32_t kSlideSignalLabel = 14581;
constexpr uint32_t kSlideMinValueLabel = 14582;
constexpr uint32_t kSlideMaxValueLabel = 14583;
constexpr uint32_t kSlideDirectionLabel = 14584;
constexpr uint32_t kSlideManLabel = 14585;
constexpr uint32_t kSlideScaleDivLabel = 14586;
constexpr uint32_t kSlideScaleTicLabel = 14587;
constexpr uint32_t kSlideOffsetLabel = 14588;
constexpr uint32_t kSlideGainLabel = 14589;
constexpr uint32_t kSlideFrameLabel = 14590;
constexpr uint32_t kSlideSecurityLevelLabel = 14591;

} // namespace

EnumArray& DGrAnaSlide::SlideDirection::GetEnumArray() const
{
    // The table is shared by all slides; only the chosen value is kept in the field.
    return g_slideDirections;
}

DGrAnaSlide::DGrAnaSlide()
{
    ApplyConverterDefaults();
}

DGrAnaSlide::DGrAnaSlide(int32_t x, int32_t y) : DGrAnaSlide()
{
    // The delegated constructor has already applied the defaults, so the given position is what
    // remains.
    SetX(x);
    SetY(y);
}

bool DGrAnaSlide::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrAnaSlide&>(object);
    // The array order defines the index: 0 is io, 3 the direction and 13 securityLevel. The cast
    // requires that the object really is a slide.
    DDataField* fields[] = {&self.io,     &self.minValue, &self.maxValue, &self.direction, &self.man,
                            &self.scaleDiv, &self.scaleTic, &self.offset, &self.gain,      &self.frame,
                            &self.bgColor, &self.scaleColor, &self.buttonColor, &self.securityLevel};
    *ref = FieldRef();
    // An index outside 0 to 13 returns false with the reference already cleared.
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DGrAnaSlide::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        // The range text comes first and the Man text, when the flag is set, follows after a
        // space.
        const std::string summary = RangeSummary() + " " + (man.GetValue() ? LoadResString(kManText) : std::string());
        return PrintRow(page, GetNameStringId(), signal, summary, std::string());
    }
    // Each part runs only if the ones before it returned true. A frame the model lacks counts as
    // printed, so the Man and security level lines still follow.
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kSlideSignalLabel, io, std::string())
           && PrintSupportedField(page, kSlideScaleDivLabel, scaleDiv)
           && PrintSupportedField(page, kSlideScaleTicLabel, scaleTic)
           && PrintSupportedField(page, kSlideMinValueLabel, minValue)
           && PrintSupportedField(page, kSlideMaxValueLabel, maxValue)
           && PrintSupportedField(page, kSlideOffsetLabel, offset) && PrintSupportedField(page, kSlideGainLabel, gain)
           && PrintSupportedField(page, kSlideDirectionLabel, direction)
           && (!frame.IsSupported() || PrintFrameLine(page, kSlideFrameLabel, frame))
           && page.PrintLabelValue(LoadResString(kSlideManLabel), FormatYesNo(man.GetValue()))
           && PrintSupportedField(page, kSlideSecurityLevelLabel, securityLevel);
}

} // namespace td
