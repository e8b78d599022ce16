#pragma once
// An X-Y diagram (type 40): one or two curves, each "RegCount" register pairs read from
// consecutive registers starting at its X and Y signals, drawn as a line or as bars
// against a Y and an X scale; on the latest models the operator may move a cursor along
// a curve and change its points. The object always holds two curves; the model's
// converter says how many it draws, and the second curve's fields exist only where it
// draws two.

#include "compiler/graphics/TOGrDiagram.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFScaleColor.h"
#include "core/fields/DFScaleDiv.h"
#include "core/fields/DFScaleTic.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/ConverterFields.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynFontFreeSize.h"

#include <array>

namespace td {

class DGrDiagram
    : public ConverterLeaf<DGrDiagram, DGrDynFontFreeSize, TOGrDiagram, &Terminal::GetTOGrDiagram, 40, 14890> {
public:
    using Family = TOGrDiagram;

    static constexpr int32_t kCurves = 2;
    // Values of "ValueForm".
    static constexpr int32_t kLine = 1;
    static constexpr int32_t kBar = 2;
    // Values of "CurveThickness".
    static constexpr int32_t kThin = 1;
    static constexpr int32_t kThick = 2;

    class RegCount : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "RegCount"; }
    };
    // A signal of an axis: signed 16-bit and system (BCD) words only.
    class YSignal : public DIOValueSystem {
    public:
        const char* GetKeyword() const override { return "YIO"; }
    };
    class XSignal : public DIOValueSystem {
    public:
        const char* GetKeyword() const override { return "XIO"; }
    };
    // The limits and scale steps of both axes are written under their axis keyword and
    // read under either that or the plain one.
    template <class Base, const char* Keyword>
    class AxisValue : public Base {
    public:
        const char* GetKeyword() const override { return Keyword; }
        const char* GetAltKeyword() const override { return Base::GetKeyword(); }
    };
    static constexpr char kYMinValue[] = "YMinValue";
    static constexpr char kYMaxValue[] = "YMaxValue";
    static constexpr char kYScaleDiv[] = "YScaleDiv";
    static constexpr char kYScaleTic[] = "YScaleTic";
    static constexpr char kXMinValue[] = "XMinValue";
    static constexpr char kXMaxValue[] = "XMaxValue";
    static constexpr char kXScaleDiv[] = "XScaleDiv";
    static constexpr char kXScaleTic[] = "XScaleTic";
    // "Line" or "Bar"; a new field holds "Line".
    class Form : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "ValueForm"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 2; }

    private:
        int32_t m_value = kLine;
    };
    // "Thin" or "Thick"; a new field holds "Thin".
    class Thickness : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "CurveThickness"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 2; }

    private:
        int32_t m_value = kThin;
    };
    class CurveColor : public DFColor {
    public:
        const char* GetKeyword() const override { return "CurveColor"; }
    };
    class GridFlag : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Grid"; }
    };
    class GridColor : public DFColor {
    public:
        const char* GetKeyword() const override { return "GridColor"; }
    };
    class CursorSignal : public DIOValue {
    public:
        const char* GetKeyword() const override { return "CurrentCursorIO"; }
    };
    class CurveSignal : public DIOValue {
    public:
        const char* GetKeyword() const override { return "CurrentCurveIO"; }
    };
    class XStep : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "XEditStep"; }
    };
    class YStep : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "YEditStep"; }
    };
    class Name : public DString {
    public:
        const char* GetKeyword() const override { return "GraphName"; }
    };

    using RegCountField = AskedNumber<RegCount, Family, 40, &Family::CheckRegCount>;
    using YIOField = AskedIO<YSignal, Family, 40, &Family::CheckYIO>;
    using XIOField = AskedIO<XSignal, Family, 40, &Family::CheckXIO>;
    using YMinValueField = AskedReal<AxisValue<DFMinValue, kYMinValue>, Family, 40, &Family::CheckYMinValue>;
    using YMaxValueField = AskedReal<AxisValue<DFMaxValue, kYMaxValue>, Family, 40, &Family::CheckYMaxValue>;
    using YScaleDivField = AskedReal<AxisValue<DFScaleDiv, kYScaleDiv>, Family, 40, &Family::CheckYScaleDiv>;
    using YScaleTicField = AskedReal<AxisValue<DFScaleTic, kYScaleTic>, Family, 40, &Family::CheckYScaleTic>;
    using XMinValueField = AskedReal<AxisValue<DFMinValue, kXMinValue>, Family, 40, &Family::CheckXMinValue>;
    using XMaxValueField = AskedReal<AxisValue<DFMaxValue, kXMaxValue>, Family, 40, &Family::CheckXMaxValue>;
    using XScaleDivField = AskedReal<AxisValue<DFScaleDiv, kXScaleDiv>, Family, 40, &Family::CheckXScaleDiv>;
    using XScaleTicField = AskedReal<AxisValue<DFScaleTic, kXScaleTic>, Family, 40, &Family::CheckXScaleTic>;
    using ValueFormField = AskedChoice<Form, Family, 40, &Family::CheckValueForm>;
    using BgColorField = AskedNumber<DFBgColor, Family, 40, &Family::CheckBgColor, &Family::IsBgColorSupported>;
    using ScaleColorField =
        AskedNumber<DFScaleColor, Family, 40, &Family::CheckScaleColor, &Family::IsScaleColorSupported>;
    using CurveColorField =
        AskedNumber<CurveColor, Family, 40, &Family::CheckCurveColor, &Family::IsCurveColorSupported>;
    using FrameField = AskedChoice<DFFrame, Family, 40, &Family::CheckFrame, &Family::IsFrameSupported>;
    using GridField = AskedField<GridFlag, Family, 40, &Family::IsGridSupported>;
    using GridColorField = AskedNumber<GridColor, Family, 40, &Family::CheckGridColor, &Family::IsGridColorSupported>;
    using ManField = AskedField<DFMan, Family, 40, &Family::IsManSupported>;
    using CurveThicknessField =
        AskedChoice<Thickness, Family, 40, &Family::CheckCurveThickness, &Family::IsCurveThicknessSupported>;
    using CurrentCursorIOField =
        AskedIO<CursorSignal, Family, 40, &Family::CheckCurrentCursorIO, &Family::IsCurrentCursorIOSupported>;
    using CurrentCurveIOField =
        AskedIO<CurveSignal, Family, 40, &Family::CheckCurrentCurveIO, &Family::IsCurrentCurveIOSupported>;
    // Both edit steps take the X step's test.
    using XEditStepField = AskedNumber<XStep, Family, 40, &Family::CheckXEditStep, &Family::IsXEditStepSupported>;
    using YEditStepField = AskedNumber<YStep, Family, 40, &Family::CheckXEditStep, &Family::IsYEditStepSupported>;
    using GraphNameField = AskedText<Name, Family, 40, &Family::CheckGraphName, &Family::IsGraphNameSupported>;

    // The converter's defaults.
    DGrDiagram();

    // The own fields; those of the second curve only while the model draws two curves.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }
    // The converter's check; under the project test a diagram none of whose drawn curves
    // has both signals reports the first curve's signals as not connected.
    bool Check(DBase* context) override;
    bool OnTerminalChange(bool apply) override { return CommonTerminalChange(apply); }
    // After each drawn curve's X and Y signal, the further registers of its points, each
    // under its signal.
    bool CollectIOReferences(CRefIOTable& table) override;
    // One list row per drawn curve with the curves' signals below them, or the detailed
    // lines.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // The converter fits the rectangle; nothing happens without one.
    void SetRect(const GrRect& rect) override;
    bool GetBgColor(DFColor& color) const override;
    bool SetBgColor(const DFColor& color) override;
    bool GetFgColor(DFColor& color) const override;
    bool SetFgColor(const DFColor& color) override;
    // The number of curves the current model draws; 0 without a converter.
    static int32_t CurveCount();

    std::array<RegCountField, kCurves> regCount;
    std::array<YIOField, kCurves> yIO;
    YMinValueField yMinValue;
    YMaxValueField yMaxValue;
    YScaleDivField yScaleDiv;
    YScaleTicField yScaleTic;
    std::array<XIOField, kCurves> xIO;
    XMinValueField xMinValue;
    XMaxValueField xMaxValue;
    XScaleDivField xScaleDiv;
    XScaleTicField xScaleTic;
    std::array<ValueFormField, kCurves> valueForm;
    BgColorField bgColor;
    ScaleColorField scaleColor;
    std::array<CurveColorField, kCurves> curveColor;
    FrameField frame;
    GridField grid;
    GridColorField gridColor;
    std::array<ManField, kCurves> man;
    CurveThicknessField curveThickness;
    CurrentCursorIOField currentCursorIO;
    CurrentCurveIOField currentCurveIO;
    XEditStepField xEditStep;
    YEditStepField yEditStep;
    std::array<GraphNameField, kCurves> graphName;

private:
    bool PrintListForm(PrintContext& page);
    bool PrintDetailForm(PrintContext& page);
};

} // namespace td
