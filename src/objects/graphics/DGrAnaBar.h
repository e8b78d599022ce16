/*
 * Declares the bar graph as a set of fields bound to the converter family of type 30. Each field
 * alias wraps a plain field class and, where needed, names the family's check or support function
 * for it. Direction and indicator are choices that keep their number in the field and take their
 * keywords from tables in the source file. The constructor, the field walk and the printing all
 * work on these same members.
 */
#pragma once
// A bar graph (type 30): a bar that grows with a word signal from its minimum to its
// maximum, in one of four directions, with a scale, a box, indicator marks and a frame.

#include "compiler/graphics/TOGrAnaBar.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFDirection.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFPattern.h"
#include "core/fields/DFScaleColor.h"
#include "core/fields/DFScaleDiv.h"
#include "core/fields/DFScaleTic.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/ScaleLeaf.h"

namespace td {

// The template arguments bind the class to its converter getter, to type number 30 and to string
// 14540. The number 30 is repeated in each field alias below and must agree with it.
class DGrAnaBar : public ScaleLeaf<DGrAnaBar, TOGrAnaBar, &Terminal::GetTOGrAnaBar, 30, 14540> {
public:
    using Family = TOGrAnaBar;

    // The four numbers are the values a direction field stores, and they must match the rows of
    // its keyword table.
    static constexpr int32_t kUp = 1;
    static constexpr int32_t kDown = 2;
    static constexpr int32_t kRight = 3;
    static constexpr int32_t kLeft = 4;
    // Indicator numbers are counted separately from directions, so 1 means "Up" there and "None"
    // here.
    static constexpr int32_t kNoIndicator = 1;
    static constexpr int32_t kMinMaxIndicator = 2;

    // "Up", "Down", "Right" or "Left"; a new field holds "Up".
    class BarDirection : public DFDirection {
    public:
        // Hands out a reference, so whoever calls it reads and writes m_value directly.
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        // Must equal the number of rows in the table GetEnumArray returns.
        int GetEnumCount() const override { return 4; }

    private:
        // The starting value has to be one of the table's numbers, or the field would have no
        // keyword.
        int32_t m_value = kUp;
    };
    // "None", "MinMax", "Max" or "Min"; a new field holds "MinMax".
    class Indicator : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Indicator"; }
        // As for the direction, the reference gives direct access to the stored number.
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 4; }

    private:
        int32_t m_value = kMinMaxIndicator;
    };
    class ScaleFlag : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Scale"; }
    };
    class BoxFlag : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Box"; }
    };
    class FillColor : public DFColor {
    public:
        const char* GetKeyword() const override { return "FillColor"; }
    };

    using IOField = AskedIO<DIOValue, Family, 30, &Family::CheckIOField>;
    using MinValueField = AskedReal<DFMinValue, Family, 30, &Family::CheckMinValue>;
    using MaxValueField = AskedReal<DFMaxValue, Family, 30, &Family::CheckMaxValue>;
    using DirectionField = AskedChoice<BarDirection, Family, 30, &Family::CheckDirection>;
    using ScaleField = AskedField<ScaleFlag, Family, 30>;
    using BoxField = AskedField<BoxFlag, Family, 30>;
    using IndicatorField = AskedChoice<Indicator, Family, 30, &Family::CheckIndicator>;
    using ScaleDivField = AskedField<DFScaleDiv, Family, 30>;
    using ScaleTicField = AskedField<DFScaleTic, Family, 30>;
    using PatternField = AskedField<DFPattern, Family, 30, &Family::IsPatternSupported>;
    using OffsetField = AskedReal<DFOffset, Family, 30, &Family::CheckOffset>;
    using GainField = AskedReal<DFGain, Family, 30, &Family::CheckGain>;
    using FrameField = AskedChoice<DFFrame, Family, 30, &Family::CheckFrame>;
    using BgColorField = AskedNumber<DFBgColor, Family, 30, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using ScaleColorField =
        AskedNumber<DFScaleColor, Family, 30, &Family::CheckScaleColor, &Family::IsScaleColorSupported>;
    using FillColorField = AskedNumber<FillColor, Family, 30, &Family::CheckFillColor, &Family::IsFillColorSupported>;

    // The converter's defaults, then the project's pattern.
    DGrAnaBar();
    // Runs the default constructor first, then sets the position.
    DGrAnaBar(int32_t x, int32_t y);

    // Position n follows the array in the source file, which has the same order as the members
    // below.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // One row "BARGRAPH [x, y] signal min - max scaling", or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // The rectangle with the indicator marks.
    void GetExtent(GrRect& extent) const override;
    // Copies the pattern number into the given field and always returns true.
    bool GetPattern(DEnumerated& value) const override;
    // Takes over the number and marks the bar as modified.
    bool SetPattern(const DEnumerated& value) override;

    // The signal is the first line after the heading in the detailed print and the first column in
    // table mode.
    IOField io;
    MinValueField minValue;
    MaxValueField maxValue;
    DirectionField direction;
    ScaleField scale;
    BoxField box;
    IndicatorField indicator;
    ScaleDivField scaleDiv;
    ScaleTicField scaleTic;
    // Filled from the project's pattern in a new bar, and changed later through SetPattern.
    PatternField pattern;
    OffsetField offset;
    GainField gain;
    // Its detailed line is left out when the terminal does not support a frame.
    FrameField frame;
    // The three colour fields are part of the field walk, but PrintBody writes no line for them.
    BgColorField bgColor;
    ScaleColorField scaleColor;
    FillColorField fillColor;
};

} // namespace td
