#pragma once
// An analog numeric (type 32): the value of a word signal shown as a number of
// "Positions" characters with "Decimals" decimals, scaled by offset and gain, which the
// operator may enter between the limits where "Man" is set.

#include "compiler/graphics/TOGrAnaNumeric.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFDecimal.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFPosition.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DFTextColor.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/TextLeaf.h"

namespace td {

class DGrAnaNumeric : public TextLeaf<DGrAnaNumeric, TOGrAnaNumeric, &Terminal::GetTOGrAnaNumeric, 32, 14680> {
public:
    using Family = TOGrAnaNumeric;

    class ZeroFill : public DBoolean {
    public:
        const char* GetKeyword() const override { return "ZeroFill"; }
    };

    using IOField = AskedIO<DIOValueAnaNum, Family, 32, &Family::CheckIOField>;
    using PositionsField = AskedNumber<DFPosition, Family, 32, &Family::CheckPositions>;
    using MinValueField = AskedReal<DFMinValue, Family, 32, &Family::CheckMinValue>;
    using MaxValueField = AskedReal<DFMaxValue, Family, 32, &Family::CheckMaxValue>;
    using OffsetField = AskedReal<DFOffset, Family, 32, &Family::CheckOffset>;
    using GainField = AskedReal<DFGain, Family, 32, &Family::CheckGain>;
    using DecimalsField = AskedNumber<DFDecimal, Family, 32, &Family::CheckDecimals>;
    using ManField = AskedField<DFMan, Family, 32>;
    using AdjustField = AskedField<DFTextAdjust, Family, 32>;
    using FrameField = AskedChoice<DFFrame, Family, 32, &Family::CheckFrame>;
    using ZeroFillField = AskedField<ZeroFill, Family, 32>;
    using TextColorField = AskedNumber<DFTextColor, Family, 32, &Family::CheckTextColor, &Family::IsTextColorSupported>;
    using BgColorField = AskedNumber<DFBgColor, Family, 32, &Family::CheckBgColor, &Family::IsBgColorSupported>;

    DGrAnaNumeric();
    DGrAnaNumeric(int32_t x, int32_t y);
    explicit DGrAnaNumeric(FieldDefaultsOnly) {}

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    bool Check(DBase*) override { return CheckThroughConverter(&io, SignalTest::WhenPassed); }
    // One row "ANALOG NUMERIC [x, y] signal positions,decimals min - max scaling MAN", or
    // the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // "Positions", at least 1.
    int32_t GetCharCount() const override;

    IOField io;
    PositionsField positions;
    MinValueField minValue;
    MaxValueField maxValue;
    OffsetField offset;
    GainField gain;
    DecimalsField decimals;
    ManField man;
    AdjustField adjust;
    FrameField frame;
    ZeroFillField zeroFill;
    TextColorField textColor;
    BgColorField bgColor;
    DFSecurityLevel securityLevel;
};

} // namespace td
