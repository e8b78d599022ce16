/*
 * Declares the slide's fields and ties them to the checks of its converter. Only the direction and
 * the button colour have value classes of their own here; the others reuse shared field classes,
 * wrapped by the aliases with the type number and the Family methods to ask. The direction keeps
 * its value in the field and takes its names from a table in the source file.
 */
#pragma once
// A slide (type 33): a knob on a vertical or horizontal track showing a word signal
// between its minimum and maximum; where "Man" is set the operator moves the knob and so
// writes the signal.

#include "compiler/graphics/TOGrAnaSlide.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFDirection.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFScaleColor.h"
#include "core/fields/DFScaleDiv.h"
#include "core/fields/DFScaleTic.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/ScaleLeaf.h"

namespace td {

// ScaleLeaf receives the class itself, its converter type and the number 33, which the aliases
// below repeat and must share.
class DGrAnaSlide : public ScaleLeaf<DGrAnaSlide, TOGrAnaSlide, &Terminal::GetTOGrAnaSlide, 33, 14580> {
public:
    using Family = TOGrAnaSlide;

    // The values start at 1, and the rows of g_slideDirections use the same constants.
    static constexpr int32_t kUp = 1;
    static constexpr int32_t kRight = 2;

    // "Up" or "Right"; a new field holds "Up".
    class SlideDirection : public DFDirection {
    public:
        // Gives direct access to the stored direction; a value written through it is not checked
        // here.
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        // Must agree with the two rows in g_slideDirections.
        int GetEnumCount() const override { return 2; }

    private:
        // The initial value matters because 0 has no row in the direction table.
        int32_t m_value = kUp;
    };
    // Differs from other colours only in its keyword; ButtonColorField adds the value check and
    // the support question.
    class ButtonColor : public DFColor {
    public:
        const char* GetKeyword() const override { return "ButtonColor"; }
    };

    using IOField = AskedIO<DIOValue, Family, 33, &Family::CheckIOField>;
    using MinValueField = AskedReal<DFMinValue, Family, 33, &Family::CheckMinValue>;
    using MaxValueField = AskedReal<DFMaxValue, Family, 33, &Family::CheckMaxValue>;
    using DirectionField = AskedChoice<SlideDirection, Family, 33, &Family::CheckDirection>;
    using ManField = AskedField<DFMan, Family, 33>;
    using ScaleDivField = AskedField<DFScaleDiv, Family, 33>;
    using ScaleTicField = AskedField<DFScaleTic, Family, 33>;
    using OffsetField = AskedReal<DFOffset, Family, 33, &Family::CheckOffset>;
    using GainField = AskedReal<DFGain, Family, 33, &Family::CheckGain>;
    using FrameField = AskedChoice<DFFrame, Family, 33, &Family::CheckFrame>;
    using BgColorField = AskedNumber<DFBgColor, Family, 33, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using ScaleColorField =
        AskedNumber<DFScaleColor, Family, 33, &Family::CheckScaleColor, &Family::IsScaleColorSupported>;
    using ButtonColorField =
        AskedNumber<ButtonColor, Family, 33, &Family::CheckButtonColor, &Family::IsButtonColorSupported>;

    DGrAnaSlide();
    // Applies the same defaults as the constructor above before it sets the position.
    DGrAnaSlide(int32_t x, int32_t y);

    // The object must be a DGrAnaSlide, as it is cast without a test; false means that n is out of
    // range.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The answer depends on the current terminal and not on any field of the slide.
    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    // One row "SLIDE [x, y] signal min - max scaling MAN", or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    // A new member must also be entered in the array of EnumerateFields, whose order, not this
    // one, sets the index.
    IOField io;
    MinValueField minValue;
    MaxValueField maxValue;
    DirectionField direction;
    ManField man;
    ScaleDivField scaleDiv;
    ScaleTicField scaleTic;
    OffsetField offset;
    GainField gain;
    FrameField frame;
    BgColorField bgColor;
    ScaleColorField scaleColor;
    ButtonColorField buttonColor;
    DFSecurityLevel securityLevel;
};

} // namespace td
