#pragma once
// A trend (type 60): up to six word signals that the terminal samples at an interval and
// plots against time, with a value scale on either or both sides, a time axis, a grid
// and, on later models, a named sample history whose fill level and erasing are signals.
// The object always holds six curves; the model's converter says how many it draws.

#include "compiler/graphics/TOGrTrend.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFName.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFScaleColor.h"
#include "core/fields/DFScaleDiv.h"
#include "core/fields/DFScaleTic.h"
#include "core/fields/DFTimeHMS.h"
#include "core/fields/DFValueForm.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynFontFreeSize.h"

#include <array>

namespace td {

class DGrTrend : public ConverterLeaf<DGrTrend, DGrDynFontFreeSize, TOGrTrend, &Terminal::GetTOGrTrend, 60, 14560> {
public:
    using Family = TOGrTrend;

    static constexpr int32_t kCurves = 6;
    // Values of "YScale".
    static constexpr int32_t kScaleNone = 1;
    static constexpr int32_t kScaleLeft = 2;
    static constexpr int32_t kScaleRight = 3;
    static constexpr int32_t kScaleBoth = 4;

    // A curve's signal: the types the driver takes that the model plots.
    class CurveSignal : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IO"; }
        bool IsDatatypeSupported(uint32_t datatype) const override;
    };
    // A signal that gives an end of the value axis: signed or BCD 16-bit words only.
    class RangeSignal : public DIOValue {
    public:
        bool IsDatatypeSupported(uint32_t datatype) const override;
    };
    class YMinValueIOSignal : public RangeSignal {
    public:
        const char* GetKeyword() const override { return "YMinValueIO"; }
    };
    class YMaxValueIOSignal : public RangeSignal {
    public:
        const char* GetKeyword() const override { return "YMaxValueIO"; }
    };
    class EnableSignal : public DIOValue {
    public:
        const char* GetKeyword() const override { return "EnableIO"; }
    };
    class SampleFullSignal : public DIOValue {
    public:
        const char* GetKeyword() const override { return "SampleFullIO"; }
    };
    class EraseSignal : public DIOValue {
    public:
        const char* GetKeyword() const override { return "EraseTrendDataIO"; }
    };
    class YMin : public DFMinValue {
    public:
        const char* GetAltKeyword() const override { return "YMinValue"; }
    };
    class YMax : public DFMaxValue {
    public:
        const char* GetAltKeyword() const override { return "YMaxValue"; }
    };
    class YScaleDiv : public DFScaleDiv {
    public:
        const char* GetAltKeyword() const override { return "YScaleDiv"; }
    };
    class YScaleTic : public DFScaleTic {
    public:
        const char* GetAltKeyword() const override { return "YScaleTic"; }
    };
    class Form : public DFValueForm {
    public:
        const char* GetKeyword() const override { return "ValueForm"; }
    };
    class SampleInt : public DFTimeHMS {
    public:
        const char* GetKeyword() const override { return "XSampleInt"; }
    };
    class TimeRange : public DFTimeHMS {
    public:
        const char* GetKeyword() const override { return "XTimeRange"; }
    };
    class TimeDiv : public DFTimeHMS {
    public:
        const char* GetKeyword() const override { return "TimeScaleDiv"; }
    };
    class TimeTic : public DFTimeHMS {
    public:
        const char* GetKeyword() const override { return "TimeScaleTic"; }
    };
    class SampleCount : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "XSampleCount"; }
    };
    class FullLimit : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "SampleFullLimit"; }
    };
    // "None", "Left", "Right" or "Both"; a new field holds "Right".
    class ScaleSide : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "YScale"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 4; }

    private:
        int32_t m_value = kScaleRight;
    };
    class GridFlag : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Grid"; }
    };
    class PlotColor : public DFColor {
    public:
        const char* GetKeyword() const override { return "PlotColor"; }
    };
    class GridColor : public DFColor {
    public:
        const char* GetKeyword() const override { return "GridColor"; }
    };

    using IOField = AskedIO<CurveSignal, Family, 60, &Family::CheckIOField, &Family::IsIOSupported>;
    using YMinValueField = AskedField<YMin, Family, 60>;
    using YMaxValueField = AskedField<YMax, Family, 60>;
    using YValueFormField = AskedChoice<Form, Family, 60, &Family::CheckValueForm, &Family::IsValueFormSupported>;
    using XSampleIntField = AskedText<SampleInt, Family, 60, &Family::CheckXSampleInt, &Family::IsXSampleIntSupported>;
    using XSampleCountField =
        AskedNumber<SampleCount, Family, 60, &Family::CheckXSampleCount, &Family::IsXSampleCountSupported>;
    using XTimeRangeField = AskedText<TimeRange, Family, 60, &Family::CheckXTimeRange, &Family::IsXTimeRangeSupported>;
    using YScaleField = AskedChoice<ScaleSide, Family, 60, &Family::CheckYScale, &Family::IsYScaleSupported>;
    using YScaleDivField = AskedField<YScaleDiv, Family, 60>;
    using YScaleTicField = AskedField<YScaleTic, Family, 60>;
    // A time-scale text: the field holds at most the converter's GetMaxTextLength characters
    // (1015 beyond), then the converter's check decides.
    template <class Field>
    class LimitedText : public Field {
    public:
        using Field::operator=;
        bool IsValidText(std::string_view text) const override
        {
            return DString::IsValidText(text) && Field::IsValidText(text);
        }
    };
    using TimeScaleDivField =
        LimitedText<AskedText<TimeDiv, Family, 60, &Family::CheckTimeScaleDiv, &Family::IsTimeScaleDivSupported>>;
    using TimeScaleTicField =
        LimitedText<AskedText<TimeTic, Family, 60, &Family::CheckTimeScaleTic, &Family::IsTimeScaleTicSupported>>;
    using EnableIOField = AskedIO<EnableSignal, Family, 60, &Family::CheckEnableIO, &Family::IsEnableIOSupported>;
    using NameField = AskedText<DFName, Family, 60, &Family::CheckName, &Family::IsNameSupported>;
    using FrameField = AskedChoice<DFFrame, Family, 60, &Family::CheckFrame, &Family::IsFrameSupported>;
    using BgColorField = AskedNumber<DFBgColor, Family, 60, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using ScaleColorField =
        AskedNumber<DFScaleColor, Family, 60, &Family::CheckScaleColor, &Family::IsScaleColorSupported>;
    using PlotColorField = AskedNumber<PlotColor, Family, 60, &Family::CheckPlotColor, &Family::IsPlotColorSupported>;
    using GainField = AskedReal<DFGain, Family, 60, &Family::CheckGain, &Family::IsGainSupported>;
    using OffsetField = AskedReal<DFOffset, Family, 60, &Family::CheckOffset, &Family::IsOffsetSupported>;
    using GridField = AskedField<GridFlag, Family, 60, &Family::IsGridSupported>;
    using GridColorField = AskedNumber<GridColor, Family, 60, &Family::CheckGridColor, &Family::IsGridColorSupported>;
    using YMinValueIOField =
        AskedIO<YMinValueIOSignal, Family, 60, &Family::CheckYMinValueIO, &Family::IsYMinValueIOSupported>;
    using YMaxValueIOField =
        AskedIO<YMaxValueIOSignal, Family, 60, &Family::CheckYMaxValueIO, &Family::IsYMaxValueIOSupported>;
    using SampleFullLimitField =
        AskedNumber<FullLimit, Family, 60, &Family::CheckSampleFullLimit, &Family::IsSampleFullLimitSupported>;
    using SampleFullIOField =
        AskedIO<SampleFullSignal, Family, 60, &Family::CheckSampleFullIO, &Family::IsSampleFullIOSupported>;
    using EraseTrendDataIOField =
        AskedIO<EraseSignal, Family, 60, &Family::CheckEraseTrendDataIO, &Family::IsEraseTrendDataIOSupported>;

    // The converter's defaults.
    DGrTrend();

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }
    // The converter's check; under the project test a trend none of whose drawn curves
    // has a signal reports its first signal as not connected.
    bool Check(DBase* context) override;
    // Clears the signals of the curves the new model does not draw and moves the signals
    // of the value axis ends into analog properties where the model has them.
    bool OnTerminalChange(bool apply) override;
    // One list row with the curve signals below it, or the detailed lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // The converter fits the rectangle; without one it is taken as it is.
    void SetRect(const GrRect& rect) override;
    bool GetBgColor(DFColor& color) const override;
    bool SetBgColor(const DFColor& color) override;
    bool GetFgColor(DFColor& color) const override;
    bool SetFgColor(const DFColor& color) override;
    // Whether the model's property pages bind fields to their older controls.
    bool UsesOldFieldLayout() const;
    // The number of curves the current model draws; 0 without a converter.
    static int32_t CurveCount();

    std::array<IOField, kCurves> io;
    YMinValueField minValue;
    YMaxValueField maxValue;
    YValueFormField valueForm;
    XSampleIntField xSampleInt;
    XSampleCountField xSampleCount;
    XTimeRangeField xTimeRange;
    YScaleField yScale;
    YScaleDivField scaleDiv;
    YScaleTicField scaleTic;
    TimeScaleDivField timeScaleDiv;
    TimeScaleTicField timeScaleTic;
    EnableIOField enableIO;
    NameField name;
    FrameField frame;
    BgColorField bgColor;
    ScaleColorField scaleColor;
    std::array<PlotColorField, kCurves> plotColor;
    std::array<GainField, kCurves> gain;
    std::array<OffsetField, kCurves> offset;
    GridField grid;
    GridColorField gridColor;
    YMinValueIOField yMinValueIO;
    YMaxValueIOField yMaxValueIO;
    SampleFullLimitField sampleFullLimit;
    SampleFullIOField sampleFullIO;
    EraseTrendDataIOField eraseTrendDataIO;

private:
    // Moves a set range signal into a new analog property named by the display text of the
    // string; true when the signal was set.
    bool MoveRangeSignal(bool apply, DIOValue& signal, uint32_t displayStringId);
    bool PrintListForm(PrintContext& page);
    bool PrintDetailForm(PrintContext& page);
};

// Whether another trend of a graphic block of the project, or another data logger of the
// project, carries the non-empty name of the object (a trend or a logger).
bool IsTrendOrLoggerNameUsed(const DBase& object);
// Whether a trend of a graphic block of the project or a data logger of the project, other
// than except, carries the name; never for an empty name.
bool IsTrendOrLoggerNameUsed(const std::string& name, const DBase& except);
// The trends of the project's graphic blocks named so, stopping once more than limit are
// found; the project's data loggers named so.
int32_t CountNamedTrends(const std::string& name, int32_t limit);
int32_t CountNamedLoggers(const std::string& name);

} // namespace td
