/*
 * Builds a digital clock object, numbers its fields for generic code and prints it. The converter
 * supplies the defaults at construction and is asked again for the text length whenever the
 * character count is wanted. Printing reads the fields directly and gives either one list row or a
 * chain of detailed lines that stops at the first line that fails.
 */
#include "objects/graphics/DGrClockDigital.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/ManText.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kDigitalClockWeekdayLabel = 14721;
constexpr uint32_t kDigitalClockTimeLabel = 14722;
constexpr uint32_t kDigitalClockDateLabel = 14723;
constexpr uint32_t kDigitalClockManLabel = 14724;
constexpr uint32_t kDigitalClockFrameLabel = 14725;
constexpr uint32_t kDigitalClockFontLabel = 14726;
constexpr uint32_t kDigitalClockAMPMLabel = 14727;
constexpr uint32_t kDigitalClockSecurityLevelLabel = 14728;

} // namespace

DGrClockDigital::DGrClockDigital()
{
    ApplyConverterDefaults();
}

DGrClockDigital::DGrClockDigital(int32_t x, int32_t y) : DGrClockDigital()
{
    // Set after the delegated constructor has applied the defaults, so the position passed in is
    // the one that stays.
    SetX(x);
    SetY(y);
}

bool DGrClockDigital::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrClockDigital&>(object);
    // Nine fields, numbered 0 to 8, with ampm after securityLevel; n = 9 returns false with an
    // empty ref.
    DDataField* fields[] = {&self.weekday,   &self.time,    &self.date,          &self.man, &self.frame,
                            &self.textColor, &self.bgColor, &self.securityLevel, &self.ampm};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

int32_t DGrClockDigital::GetCharCount() const
{
    Family* family = Converter();
    // The converter takes a non-const object, hence the cast in this const method.
    return family ? family->GetTextLength(const_cast<DGrClockDigital&>(*this)) : 1;
}

bool DGrClockDigital::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode())
        return PrintRow(page, GetNameStringId(), std::string(), std::string(),
                        man.GetValue() ? LoadResString(kManText) : std::string());
    const auto yesNo = [&page](uint32_t labelId, const DBoolean& field) {
        return page.PrintLabelValue(LoadResString(labelId), FormatYesNo(field.GetValue()));
    };
    // The security level line is left out where the field is unsupported or its text is empty, and
    // leaving it out counts as success.
    return PrintHeading(page, GetNameStringId()) && yesNo(kDigitalClockWeekdayLabel, weekday)
           && yesNo(kDigitalClockDateLabel, date) && yesNo(kDigitalClockTimeLabel, time)
           && yesNo(kDigitalClockAMPMLabel, ampm) && yesNo(kDigitalClockManLabel, man)
           && PrintFrameLine(page, kDigitalClockFrameLabel, frame) && PrintFontLine(page, kDigitalClockFontLabel, *this)
           && (!securityLevel.IsSupported() || securityLevel.GetTextValue().empty()
               || page.PrintField(kDigitalClockSecurityLevelLabel, securityLevel));
}

} // namespace td
