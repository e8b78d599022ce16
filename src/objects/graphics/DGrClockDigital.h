#pragma once
// A digital clock (type 39): the terminal's time and, as chosen, the day of the week and
// the date as a text, optionally a twelve-hour time; the operator may set the clock
// through it under a security level.

#include "compiler/graphics/TOGrClockDigital.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DFTextColor.h"
#include "core/fields/SharedFields.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/TextLeaf.h"

namespace td {

class DGrClockDigital
    : public TextLeaf<DGrClockDigital, TOGrClockDigital, &Terminal::GetTOGrClockDigital, 39, 14720> {
public:
    using Family = TOGrClockDigital;

    class TwelveHour : public DBoolean {
    public:
        const char* GetKeyword() const override { return "AMPM"; }
    };

    using WeekdayField = AskedField<SharedWeekdayField, Family, 39>;
    using TimeField = AskedField<SharedTimeField, Family, 39>;
    using DateField = AskedField<SharedDateField, Family, 39>;
    using ManField = AskedField<DFMan, Family, 39>;
    using FrameField = AskedChoice<DFFrame, Family, 39, &Family::CheckFrame>;
    using TextColorField = AskedNumber<DFTextColor, Family, 39, &Family::CheckTextColor, &Family::IsTextColorSupported>;
    using BgColorField = AskedNumber<DFBgColor, Family, 39, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using AMPMField = AskedField<TwelveHour, Family, 39, &Family::IsAMPMSupported>;

    DGrClockDigital();
    DGrClockDigital(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    bool Check(DBase*) override { return CheckThroughConverter(nullptr); }
    // The converter's length of the sample clock text; 1 without it.
    int32_t GetCharCount() const override;
    // One row "Digital clock [x, y]" with "MAN" last where maneuverable, or the detailed
    // lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    WeekdayField weekday;
    TimeField time;
    DateField date;
    ManField man;
    FrameField frame;
    TextColorField textColor;
    BgColorField bgColor;
    DFSecurityLevel securityLevel;
    AMPMField ampm;
};

} // namespace td
