#pragma once
// A VU meter (type 35): a needle over a short linear or logarithmic arc showing a word
// signal between its minimum and maximum.

#include "compiler/graphics/TOGrAnaVU.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFScaleColor.h"
#include "core/fields/DFScaleDiv.h"
#include "core/fields/DFScaleTic.h"
#include "core/fields/DFValueForm.h"
#include "core/fields/DIOValue.h"
#include "core/fields/SharedFields.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/ScaleLeaf.h"

namespace td {

class DGrAnaVU : public ScaleLeaf<DGrAnaVU, TOGrAnaVU, &Terminal::GetTOGrAnaVU, 35, 14520> {
public:
    using Family = TOGrAnaVU;

    // The signal belongs to the meter's text and prints with its data type.
    class Signal : public DIOValue {
    public:
        bool BelongsToTextObject() const override { return true; }
        bool PrintsDatatype() const override { return true; }
    };
    // "Linear" or "Logaritm"; linear until the converter's defaults.
    class ScaleForm : public DFValueForm {
    public:
        const char* GetKeyword() const override { return "ValueForm"; }
    };

    using IOField = AskedIO<Signal, Family, 35, &Family::CheckIOField>;
    using MinValueField = AskedReal<DFMinValue, Family, 35, &Family::CheckMinValue>;
    using MaxValueField = AskedReal<DFMaxValue, Family, 35, &Family::CheckMaxValue>;
    using ScaleDivField = AskedField<DFScaleDiv, Family, 35>;
    using ScaleTicField = AskedField<DFScaleTic, Family, 35>;
    using ValueFormField = AskedChoice<ScaleForm, Family, 35, &Family::CheckValueForm>;
    using OffsetField = AskedReal<DFOffset, Family, 35, &Family::CheckOffset>;
    using GainField = AskedReal<DFGain, Family, 35, &Family::CheckGain>;
    using FrameField = AskedChoice<DFFrame, Family, 35, &Family::CheckFrame>;
    using BgColorField = AskedNumber<DFBgColor, Family, 35, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using ScaleColorField =
        AskedNumber<DFScaleColor, Family, 35, &Family::CheckScaleColor, &Family::IsScaleColorSupported>;
    using NeedleColorField =
        AskedNumber<SharedNeedleColorField, Family, 35, &Family::CheckNeedleColor, &Family::IsNeedleColorSupported>;

    DGrAnaVU();
    DGrAnaVU(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // One row "VU METER [x, y] signal min - max scaling", or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IOField io;
    MinValueField minValue;
    MaxValueField maxValue;
    ScaleDivField scaleDiv;
    ScaleTicField scaleTic;
    ValueFormField valueForm;
    OffsetField offset;
    GainField gain;
    FrameField frame;
    BgColorField bgColor;
    ScaleColorField scaleColor;
    NeedleColorField needleColor;
};

} // namespace td
