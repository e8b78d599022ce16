#pragma once
// An analog clock (type 38): a square clock face with hands showing the terminal's own
// time, optionally with a second hand.

#include "compiler/graphics/TOGrClockAnalog.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFScaleColor.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrSquareSize.h"

namespace td {

class DGrClockAnalog
    : public ConverterLeaf<DGrClockAnalog, DGrSquareSize, TOGrClockAnalog, &Terminal::GetTOGrClockAnalog, 38, 14620> {
public:
    using Family = TOGrClockAnalog;

    class Seconds : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Seconds"; }
    };
    class HandColor : public DFColor {
    public:
        const char* GetKeyword() const override { return "HandColor"; }
    };

    using SecondsField = AskedField<Seconds, Family, 38>;
    using FrameField = AskedChoice<DFFrame, Family, 38, &Family::CheckFrame>;
    using BgColorField = AskedNumber<DFBgColor, Family, 38, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using ScaleColorField =
        AskedNumber<DFScaleColor, Family, 38, &Family::CheckScaleColor, &Family::IsScaleColorSupported>;
    using HandColorField = AskedNumber<HandColor, Family, 38, &Family::CheckHandColor, &Family::IsHandColorSupported>;

    DGrClockAnalog();
    DGrClockAnalog(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool Check(DBase*) override { return CheckThroughConverter(nullptr); }
    bool OnTerminalChange(bool apply) override { return CommonTerminalChange(apply); }
    // The converter keeps the clock square and on the screen; without one nothing changes.
    void SetRect(const GrRect& rect) override;
    bool GetBgColor(DFColor& color) const override;
    bool SetBgColor(const DFColor& color) override;
    bool GetFgColor(DFColor& color) const override;
    bool SetFgColor(const DFColor& color) override;
    // One row "Analog clock [x, y]" with empty columns, or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    SecondsField seconds;
    FrameField frame;
    BgColorField bgColor;
    ScaleColorField scaleColor;
    HandColorField handColor;
};

} // namespace td
