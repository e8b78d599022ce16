/*
 * Declares the speedometer's value classes, binds them to the converter and holds them as public
 * members. The small nested classes supply keywords and, for the indicator, storage and a table of
 * names. The aliases then join each value class to the type number and, where there is one, to the
 * Family methods that check its value or its support. ShowBar is the one field that changes the
 * shape of the object, since EnumerateFields reads it to decide how far its list goes.
 */
#pragma once
// A speedometer (type 34): a needle, coloured bar segments or both over a round scale of
// a chosen angle, showing a word signal between its minimum and maximum.

#include "compiler/graphics/TOGrAnaSMeter.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFScaleColor.h"
#include "core/fields/DFScaleDiv.h"
#include "core/fields/DFScaleTic.h"
#include "core/fields/DIOValue.h"
#include "core/fields/SharedFields.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/DGrAnaVU.h"
#include "objects/graphics/ScaleLeaf.h"

namespace td {

// The type number 34 given to ScaleLeaf is repeated in the field aliases below, so the two must be
// kept the same.
class DGrAnaSMeter : public ScaleLeaf<DGrAnaSMeter, TOGrAnaSMeter, &Terminal::GetTOGrAnaSMeter, 34, 14600> {
public:
    using Family = TOGrAnaSMeter;

    // These values are stored in Indicator and must match the rows of g_meterIndicators, which
    // gives them their names.
    static constexpr int32_t kNeedle = 0;
    static constexpr int32_t kBar = 1;
    static constexpr int32_t kBoth = 2;

    // A plain unsigned value with its own keyword; its limits come from Family::CheckAngle through
    // AngleField.
    class Angle : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Angle"; }
    };
    // The number makes two distinct types, so that each bar value can be bound to its own check
    // and support method. It affects only the keyword, and an N other than 1 gives "BarValue2".
    template <int N>
    class BarValue : public DDouble {
    public:
        const char* GetKeyword() const override { return N == 1 ? "BarValue1" : "BarValue2"; }
    };
    // "Needle", "Bar" or "Both".
    class Indicator : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Indicator"; }
        // Hands out a reference, so whoever holds it can change the indicator directly, without
        // passing a check here.
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        // Must equal the number of rows in g_meterIndicators, which is 3.
        int GetEnumCount() const override { return 3; }

    private:
        // Holds a value that has a row in the table even before the converter's defaults are
        // applied.
        int32_t m_value = kNeedle;
    };
    // While it is clear, EnumerateFields stops after 16 fields and leaves out the three bar
    // colours.
    class ShowBar : public DBoolean {
    public:
        const char* GetKeyword() const override { return "ShowBar"; }
    };
    // Works like BarValue: one type for each colour, with N choosing the keyword. An N other than
    // 1 or 2 gives "BarColor3".
    template <int N>
    class BarColor : public DFColor {
    public:
        const char* GetKeyword() const override { return N == 1 ? "BarColor1" : N == 2 ? "BarColor2" : "BarColor3"; }
    };

    using IOField = AskedIO<DGrAnaVU::Signal, Family, 34, &Family::CheckIOField>;
    using MinValueField = AskedReal<DFMinValue, Family, 34, &Family::CheckMinValue>;
    using MaxValueField = AskedReal<DFMaxValue, Family, 34, &Family::CheckMaxValue>;
    using ScaleDivField = AskedField<DFScaleDiv, Family, 34>;
    using ScaleTicField = AskedField<DFScaleTic, Family, 34>;
    using AngleField = AskedNumber<Angle, Family, 34, &Family::CheckAngle>;
    using OffsetField = AskedReal<DFOffset, Family, 34, &Family::CheckOffset>;
    using GainField = AskedReal<DFGain, Family, 34, &Family::CheckGain>;
    using FrameField = AskedChoice<DFFrame, Family, 34, &Family::CheckFrame>;
    using BgColorField = AskedNumber<DFBgColor, Family, 34, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using ScaleColorField =
        AskedNumber<DFScaleColor, Family, 34, &Family::CheckScaleColor, &Family::IsScaleColorSupported>;
    using NeedleColorField =
        AskedNumber<SharedNeedleColorField, Family, 34, &Family::CheckNeedleColor, &Family::IsNeedleColorSupported>;
    using BarValue1Field = AskedReal<BarValue<1>, Family, 34, &Family::CheckBarValue1, &Family::IsBarValue1Supported>;
    using BarValue2Field = AskedReal<BarValue<2>, Family, 34, &Family::CheckBarValue2, &Family::IsBarValue2Supported>;
    using IndicatorField = AskedChoice<Indicator, Family, 34, &Family::CheckIndicator, &Family::IsIndicatorSupported>;
    using ShowBarField = AskedField<ShowBar, Family, 34, &Family::IsShowBarSupported>;
    using BarColor1Field = AskedNumber<BarColor<1>, Family, 34, &Family::CheckBarColor1, &Family::IsBarColor1Supported>;
    using BarColor2Field = AskedNumber<BarColor<2>, Family, 34, &Family::CheckBarColor2, &Family::IsBarColor2Supported>;
    using BarColor3Field = AskedNumber<BarColor<3>, Family, 34, &Family::CheckBarColor3, &Family::IsBarColor3Supported>;

    // The converter's defaults, then the rectangle fitted to the dial.
    DGrAnaSMeter();
    // Runs the default constructor first and sets the position afterwards, so the fitted rectangle
    // cannot overwrite it.
    DGrAnaSMeter(int32_t x, int32_t y);

    // The bar colours are in the list only while "ShowBar" is set.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsSizeFunc() const override { return false; }
    // One row "SPEEDOMETER [x, y] signal min - max scaling", or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    // The index of a field comes from the array in EnumerateFields, not from this order, so a
    // member added here must be entered there too.
    IOField io;
    MinValueField minValue;
    MaxValueField maxValue;
    ScaleDivField scaleDiv;
    ScaleTicField scaleTic;
    AngleField angle;
    OffsetField offset;
    GainField gain;
    FrameField frame;
    BgColorField bgColor;
    ScaleColorField scaleColor;
    NeedleColorField needleColor;
    // Both bar values are listed whether ShowBar is set or not, at indexes 12 and 13.
    BarValue1Field barValue1;
    BarValue2Field barValue2;
    IndicatorField indicator;
    // Stands at index 15, just before the colours it controls, so it stays reachable while they
    // are cut off.
    ShowBarField showBar;
    BarColor1Field barColor1;
    BarColor2Field barColor2;
    BarColor3Field barColor3;
};

} // namespace td
