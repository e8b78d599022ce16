// The X-Y diagram and its converters with signals of the real internal-variables driver:
// the defaults and fields of each version, the whole-object check in its order, the axis
// signals' data types, the curve area and the fitting of a rectangle, the cross
// reference of every point, the project test's connection rule, the text format with one
// and two curves, the records of every version sent to a terminal simulator over a real
// pseudo-terminal pair and read back, records the reader refuses, the compiled size and
// the dynamics' operator-input properties.

#include "compiler/InternRecordTest.h"
#include "compiler/graphics/TOGrDiagram.h"
#include "core/DFuncContainer.h"
#include "core/ProjectAccessors.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "driverhost/CRefIOTable.h"
#include "driverhost/ProjectTest.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DGrDiagram.h"
#include "objects/graphics/PropertyNameTable.h"
#include "render/DiagramLayouts.h"
#include "render/LegacyAnalogObjects.h"
#include "render/LegacyRasterRenderer.h"
#include "render/RasterPrimitives.h"
#include "render/SmallDisplay.h"
#include "support/ObjectText.h"
#include "support/PrintCanvas.h"
#include "support/TableCanvas.h"
#include "terminal/TDisplay.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::exportOf;
using test::TableCanvas;

using test::make;
using test::withLineEnds;
using test::ModelMaker;

TOGrDiagram& diagramConverter()
{
    auto* family = GetFamilyConverter<TOGrDiagram>(DGrDiagram::kTypeId);
    EXPECT_NE(family, nullptr);
    return *family;
}

void importLines(DBase& object, const std::string& text, int lines)
{
    TextArchive archive;
    archive.OpenMemoryRead(text);
    for (int line = 0; line < lines; ++line) {
        ASSERT_TRUE(archive.NextLine());
        object.ImportField(archive);
    }
}

int countOwnFields(DGrDiagram& diagram)
{
    int n = 0;
    FieldRef ref;
    while (DGrDiagram::EnumerateFields(diagram, n, &ref))
        ++n;
    return n;
}

// Two curves on word signals, both axes with their own range and scale, bars, a raised
// well and, where the model has them, colours, names and the operator's input: every
// field differs from a new diagram's.
void shaped(DGrDiagram& d)
{
    d.DGrObject::SetRect(GrRect(10, 10, 169, 59));
    d.regCount[0].SetValue(5);
    d.yIO[0].SetText("D8192");
    d.yMinValue.SetValue(-50);
    d.yMaxValue.SetValue(150);
    d.yScaleDiv.SetValue(50);
    d.yScaleTic.SetValue(25);
    d.xIO[0].SetText("D8194");
    d.xMinValue.SetValue(0);
    d.xMaxValue.SetValue(1000);
    d.xScaleDiv.SetValue(200);
    d.xScaleTic.SetValue(100);
    d.valueForm[0].SetValue(DGrDiagram::kBar);
    if (d.frame.IsSupported())
        d.frame.SetValue(2);
    if (d.grid.IsSupported())
        d.grid.SetValue(false);
    if (d.bgColor.IsSupported()) {
        d.bgColor.SetValue(3);
        d.scaleColor.SetValue(4);
        d.curveColor[0].SetValue(5);
        d.curveColor[1].SetValue(9);
        d.gridColor.SetValue(6);
    }
    if (DGrDiagram::CurveCount() > 1) {
        d.regCount[1].SetValue(3);
        d.yIO[1].SetText("D8196");
        d.xIO[1].SetText("D8197");
        d.valueForm[1].SetValue(DGrDiagram::kBar);
        d.curveThickness.SetValue(DGrDiagram::kThick);
        d.graphName[0].SetText("FLOW");
        d.graphName[1].SetText("HEAT");
    }
    if (d.man[0].IsSupported()) {
        d.yEditStep.SetValue(2);
        d.xEditStep.SetValue(4);
        d.currentCursorIO.SetText("D8198");
        d.currentCurveIO.SetText("D8199");
        d.man[0].SetValue(true);
        d.man[1].SetValue(true);
    }
}

class Diagram : public test::InternRecordTest {
protected:
    void open(const ModelMaker& model) { InternRecordTest::open(model, true); }
};

TEST_F(Diagram, NewDiagramsTakeTheDefaultsOfTheirVersion)
{
    struct Case {
        const char* name;
        ModelMaker model;
        int32_t frame;
        bool grid;
        int32_t curves;
    };
    const Case cases[] = {
        {"root", make<ZEV90_110>(), 0, false, 1},          {"Q700", make<ZEVQ700_100>(), 1, true, 1},
        {"Q300", make<ZEVQ300_100>(), 0, false, 1},        {"Q900", make<ZEVQ900_400>(), 1, true, 2},
        {"Q700_400", make<ZEVQ700_400>(), 1, true, 2},     {"Q910_400", make<ZEVQ910_400>(), 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrDiagram d;
        EXPECT_EQ(DGrDiagram::CurveCount(), c.curves);
        EXPECT_EQ(d.regCount[0].GetValue(), 10u);
        EXPECT_TRUE(d.yIO[0].IsEmpty());
        EXPECT_TRUE(d.xIO[0].IsEmpty());
        EXPECT_EQ(d.yMinValue.GetValue(), 0.0);
        EXPECT_EQ(d.xMinValue.GetValue(), 0.0);
        EXPECT_EQ(d.yMaxValue.GetValue(), 100.0);
        EXPECT_EQ(d.xMaxValue.GetValue(), 100.0);
        EXPECT_EQ(d.yScaleDiv.GetValue(), 20.0);
        EXPECT_EQ(d.xScaleDiv.GetValue(), 20.0);
        EXPECT_EQ(d.yScaleTic.GetValue(), 10.0);
        EXPECT_EQ(d.xScaleTic.GetValue(), 10.0);
        EXPECT_EQ(d.valueForm[0].GetValue(), DGrDiagram::kLine);
        EXPECT_EQ(d.frame.GetValue(), c.frame);
        EXPECT_EQ(d.grid.IsSupported(), c.grid);
        if (c.grid) {
            EXPECT_TRUE(d.grid.GetValue());
        }
        Terminal& terminal = *GetCurrentTerminal();
        if (c.curves == 2) {
            EXPECT_EQ(d.regCount[1].GetValue(), 10u);
            EXPECT_EQ(d.xEditStep.GetValue(), 10u);
            EXPECT_EQ(d.yEditStep.GetValue(), 10u);
            EXPECT_EQ(d.curveThickness.GetValue(), DGrDiagram::kThin);
        }
        if (d.bgColor.IsSupported()) {
            EXPECT_EQ(d.bgColor.GetValue(), uint32_t(terminal.GetDefaultBgColor()));
            EXPECT_EQ(d.scaleColor.GetValue(), uint32_t(terminal.GetDefaultTextColor()));
            EXPECT_EQ(d.curveColor[0].GetValue(), uint32_t(terminal.GetDefaultCurveColor1()));
            EXPECT_EQ(d.curveColor[1].GetValue(), uint32_t(terminal.GetDefaultCurveColor2()));
            EXPECT_EQ(d.gridColor.GetValue(), uint32_t(terminal.GetDefaultGridColor()));
        }
        // A new diagram passes its check.
        EXPECT_TRUE(d.Check(nullptr)) << GetValidationMessage();
    }
    // Without a diagram converter nothing is supported and the check fails.
    open(make<ZEVQ200_100>());
    ASSERT_EQ(GetCurrentTerminal()->GetTOGrDiagram(), nullptr);
    DGrDiagram none;
    EXPECT_FALSE(none.IsSupportedByTerminal());
    EXPECT_FALSE(none.regCount[0].IsSupported());
    EXPECT_FALSE(none.Check(nullptr));
}

TEST_F(Diagram, EachVersionHasItsFields)
{
    struct Case {
        const char* name;
        ModelMaker model;
        int fields;
        bool frame, grid, names, access;
    };
    const Case cases[] = {
        {"root", make<ZEV90_110>(), 25, false, false, false, false},
        {"Q700", make<ZEVQ700_100>(), 25, true, true, false, false},
        {"Q300", make<ZEVQ300_100>(), 25, true, false, false, false},
        {"Q900", make<ZEVQ900_400>(), 32, true, true, true, true},
        {"Q700_400", make<ZEVQ700_400>(), 32, true, true, true, false},
        {"Q910_400", make<ZEVQ910_400>(), 32, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrDiagram d;
        EXPECT_EQ(countOwnFields(d), c.fields);
        EXPECT_TRUE(d.regCount[0].IsSupported());
        EXPECT_TRUE(d.xScaleTic.IsSupported());
        EXPECT_EQ(d.frame.IsSupported(), c.frame);
        EXPECT_EQ(d.grid.IsSupported(), c.grid);
        EXPECT_EQ(d.graphName[0].IsSupported(), c.names);
        EXPECT_EQ(d.curveThickness.IsSupported(), c.names);
        for (const DDataField* field : {static_cast<DDataField*>(&d.man[0]), static_cast<DDataField*>(&d.xEditStep),
                                        static_cast<DDataField*>(&d.yEditStep),
                                        static_cast<DDataField*>(&d.currentCursorIO),
                                        static_cast<DDataField*>(&d.currentCurveIO)})
            EXPECT_EQ(field->IsSupported(), c.access);
        const bool colour = GetCurrentTerminal()->IsColorDisplay() && c.frame;
        EXPECT_EQ(d.bgColor.IsSupported(), colour);
        EXPECT_EQ(d.gridColor.IsSupported(), colour);
        // The graph name's longest text is the converter's.
        EXPECT_EQ(d.graphName[0].GetMaxLength(), c.names ? 40u : 0u);
    }
}

TEST_F(Diagram, TheWholeObjectCheckReportsTheFirstFailureAndItsField)
{
    struct Case {
        const char* name;
        std::function<void(DGrDiagram&)> change;
        int32_t code;
        std::function<DDataField*(DGrDiagram&)> field;
    };
    const std::string longName(41, 'N');
    const Case cases[] = {
        {"valid", [](DGrDiagram&) {}, 0, nullptr},
        {"no points on curve 1", [](DGrDiagram& d) { d.regCount[0].SetValue(0); }, 1003,
         [](DGrDiagram& d) { return &d.regCount[0]; }},
        {"no points on curve 2", [](DGrDiagram& d) { d.regCount[1].SetValue(0); }, 1003,
         [](DGrDiagram& d) { return &d.regCount[1]; }},
        {"a bit as Y signal", [](DGrDiagram& d) { d.yIO[0].SetText("M8192"); }, 1012,
         [](DGrDiagram& d) { return &d.yIO[0]; }},
        {"a form that is neither line nor bar", [](DGrDiagram& d) { d.valueForm[1].SetValue(3); }, 1005,
         [](DGrDiagram& d) { return &d.valueForm[1]; }},
        {"X range empty, and the Y range too", [](DGrDiagram& d) {
             d.xMaxValue.SetValue(0);
             d.yMaxValue.SetValue(d.yMinValue.GetValue());
         }, 1049, [](DGrDiagram& d) { return &d.xMinValue; }},
        {"X range reversed", [](DGrDiagram& d) { d.xMaxValue.SetValue(-1); }, 1006,
         [](DGrDiagram& d) { return &d.xMinValue; }},
        {"Y range empty", [](DGrDiagram& d) { d.yMaxValue.SetValue(d.yMinValue.GetValue()); }, 1049,
         [](DGrDiagram& d) { return &d.yMinValue; }},
        {"X division above the range", [](DGrDiagram& d) {
             d.xMaxValue.SetValue(100);
             d.xScaleDiv.SetValue(200);
             d.xScaleTic.SetValue(10);
         }, 1050, [](DGrDiagram& d) { return &d.xScaleDiv; }},
        {"X tick above the division", [](DGrDiagram& d) {
             d.xScaleDiv.SetValue(10);
             d.xScaleTic.SetValue(20);
         }, 1064, [](DGrDiagram& d) { return &d.xScaleTic; }},
        {"no X division and no X tick", [](DGrDiagram& d) {
             d.xScaleDiv.SetValue(0);
             d.xScaleTic.SetValue(0);
         }, 0, nullptr},
        {"Y tick above the range", [](DGrDiagram& d) {
             d.yScaleDiv.SetValue(0);
             d.yScaleTic.SetValue(500);
         }, 1051,
         [](DGrDiagram& d) { return &d.yScaleTic; }},
        // A thickness that is neither thin nor thick is not judged (1001), and that ends
        // the check as valid before the curves: it was refused with 1005.
        {"a thickness that is neither thin nor thick, before the curves",
         [](DGrDiagram& d) {
             d.curveThickness.SetValue(3);
             d.regCount[0].SetValue(0);
         },
         1001, [](DGrDiagram& d) { return &d.curveThickness; }},
        {"no X edit step", [](DGrDiagram& d) { d.xEditStep.SetValue(0); }, 1003,
         [](DGrDiagram& d) { return &d.xEditStep; }},
        {"a bit as cursor signal", [](DGrDiagram& d) { d.currentCursorIO.SetText("M8192"); }, 1012,
         [](DGrDiagram& d) { return &d.currentCursorIO; }},
        {"41 characters in the second name", [&](DGrDiagram& d) { d.graphName[1].SetText(longName); }, 1015,
         [](DGrDiagram& d) { return &d.graphName[1]; }},
        {"40 characters in the first name", [&](DGrDiagram& d) { d.graphName[0].SetText(longName.substr(1)); }, 0,
         nullptr},
        {"a scale colour the model lacks", [](DGrDiagram& d) { d.scaleColor.SetValue(4000); }, 1034,
         [](DGrDiagram& d) { return &d.scaleColor; }},
    };
    open(make<ZEVQ900_400>());
    ASSERT_TRUE(GetCurrentTerminal()->IsColorDisplay());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrDiagram d;
        shaped(d);
        c.change(d);
        DDataField* failing = nullptr;
        EXPECT_EQ(diagramConverter().CheckAll(d, failing), c.code);
        EXPECT_EQ(failing, c.field ? c.field(d) : nullptr);
    }
    // A one-curve model neither checks the second curve nor offers the names.
    open(make<ZEVQ700_100>());
    DGrDiagram d;
    shaped(d);
    d.regCount[1].SetValue(0);
    d.graphName[0].SetText(longName);
    DDataField* failing = nullptr;
    EXPECT_EQ(diagramConverter().CheckAll(d, failing), 0);
}

TEST_F(Diagram, AxisSignalsTakeSixteenBitWordsOnly)
{
    open(make<TAVIRO90_420>());
    DGrDiagram d;
    DIOValue plain;
    plain.SetText("D8192");
    d.yIO[0].SetText("D8192");
    for (uint32_t refused : {0x1u, 0x4u, 0x8u, 0x10u, 0x20u, 0x40u, 0x1000u, 0x8000u})
        EXPECT_FALSE(d.yIO[0].IsDatatypeSupported(refused)) << refused;
    for (uint32_t word : {0x2u, 0x400u})
        EXPECT_EQ(d.yIO[0].IsDatatypeSupported(word), plain.IsDatatypeSupported(word)) << word;
    EXPECT_TRUE(d.yIO[0].IsDatatypeSupported(0x2));
    // A double word fails the check with its own code; an unsigned word passes it.
    struct Case {
        uint32_t datatype;
        int32_t code;
    };
    for (const Case& c : {Case {0x10, 1054}, Case {0x40, 1054}, Case {0x4, 0}, Case {0x400, 0}, Case {0x1, 1012}}) {
        DGrDiagram::YIOField io;
        io.SetText("D8192");
        if (io.SetDatatype(c.datatype) != c.datatype || io.GetDatatype() != c.datatype)
            continue;
        EXPECT_EQ(diagramConverter().CheckYIO(io), c.code) << c.datatype;
        EXPECT_EQ(diagramConverter().CheckXIO(io), c.code) << c.datatype;
    }
    DGrDiagram::YIOField wrong;
    wrong.SetText("D8192");
    ASSERT_EQ(wrong.SetDatatype(0x10), 0x10u) << "the driver has no double words to test with";
}

TEST_F(Diagram, TheOldestModelPreviewsBothAxesWithTheirScalesAroundTheCurveArea)
{
    open(make<ZEV90_110>());
    LegacyRasterRenderer::ResetForTest();
    LegacyRasterRenderer::SetCodePage(437);
    SetRasterPattern(0);
    int32_t w = 0;
    int32_t h = 0;
    LegacyRasterRenderer::GetFontCell(0, w, h);
    DGrDiagram d;
    shaped(d);
    const test::Points drawn = test::DrawnBy([&] { d.Draw(nullptr, 0); });

    // The curve area leaves three label characters on the left and a label row below.
    const LayoutBox area {10 + 3 * w + 4, 13, 169 - 2 * w, 59 - h - 4};
    EXPECT_EQ(drawn, test::DrawnBy([&] {
                  LegacyRasterRenderer::DrawDiagram(area, -50, 150, 50, 25, 0, 1000, 200, 100);
              }));
    for (int32_t y = area.y1; y <= area.y2; ++y)
        EXPECT_EQ(drawn.count({area.x1, y}), 1u) << "Y axis at row " << y;
    for (int32_t x = area.x1; x <= area.x2; ++x)
        EXPECT_EQ(drawn.count({x, area.y2}), 1u) << "X axis at column " << x;
    for (const auto& [x, y] : drawn) {
        EXPECT_TRUE(x >= 10 && x <= 169 && y >= 10 && y <= 59) << x << "," << y << " outside the diagram";
    }
    LegacyRasterRenderer::ResetForTest();

    // The colour generation draws its own diagram, inside the object's rectangle.
    open(make<ZEVQ700_100>());
    DGrDiagram later;
    shaped(later);
    const test::Points colour = test::DrawnBy([&] { later.Draw(nullptr, 0); });
    EXPECT_FALSE(colour.empty());
    for (const auto& [x, y] : colour) {
        EXPECT_TRUE(x >= 10 && x <= 169 && y >= 10 && y <= 59) << x << "," << y << " outside the colour diagram";
    }
}

TEST_F(Diagram, TheOldestModelsCurveAreaLeavesRoomForTheLabels)
{
    open(make<ZEV90_110>());
    int32_t w = 0;
    int32_t h = 0;
    LegacyRasterRenderer::GetFontCell(0, w, h);
    DGrDiagram d;
    shaped(d);
    // Three characters for "-50" and "150" on the left, half of four for "1000" on the right.
    EXPECT_EQ(diagramConverter().GetCurveArea(d), GrRect(10 + 3 * w + 4, 13, 169 - 2 * w, 59 - h - 4));
    // A limit that is no number labels as 0 (the cast of NaN to an integer is undefined).
    d.yMinValue.SetValue(std::nan(""));
    d.yMaxValue.SetValue(5);
    EXPECT_EQ(diagramConverter().GetCurveArea(d), GrRect(10 + 1 * w + 4, 13, 169 - 2 * w, 59 - h - 4));
    shaped(d);

    // Fitting grows a small rectangle one pixel at a time until the area has room.
    d.SetRect(GrRect(0, 0, 3, 3));
    GrRect fitted;
    d.GetRect(fitted);
    GrRect area = diagramConverter().GetCurveArea(d);
    EXPECT_LT(area.Top(), area.Bottom());
    EXPECT_LT(area.Left(), area.Right());
    EXPECT_EQ(fitted.Left(), 0);
    d.DGrObject::SetRect(GrRect(0, 0, fitted.Right() - 1, fitted.Bottom() - 1));
    area = diagramConverter().GetCurveArea(d);
    EXPECT_TRUE(area.Top() >= area.Bottom() || area.Left() >= area.Right());

    // A rectangle past the display's corner is moved back onto it.
    const int32_t width = GetCurrentTerminal()->GetDisplay()->GetWidth();
    const int32_t height = GetCurrentTerminal()->GetDisplay()->GetHeight();
    d.SetRect(GrRect(width - 50, height - 40, width + 49, height + 39));
    d.GetRect(fitted);
    EXPECT_EQ(fitted, GrRect(width - 100, height - 80, width - 1, height - 1));
}

TEST_F(Diagram, LaterModelsFitARectangleToTheRenderersLayout)
{
    struct Case {
        const char* name;
        ModelMaker model;
        bool monochromeSet;
    };
    for (const Case& c : {Case {"Q700", make<ZEVQ700_100>(), false}, Case {"Q300", make<ZEVQ300_100>(), true},
                          Case {"Q900", make<ZEVQ900_400>(), false}}) {
        SCOPED_TRACE(c.name);
        open(c.model);
        const auto layoutOf = [&](const DGrDiagram& d, const GrRect& rect) {
            DiagramLayoutInput input;
            input.box = {rect.Left(), rect.Top(), rect.Right(), rect.Bottom()};
            input.yMin = float(d.yMinValue.GetValue());
            input.yMax = float(d.yMaxValue.GetValue());
            input.yStep = float(d.yScaleDiv.GetValue());
            input.xMin = float(d.xMinValue.GetValue());
            input.xMax = float(d.xMaxValue.GetValue());
            input.xStep = float(d.xScaleDiv.GetValue());
            input.frame = d.frame.GetValue() != 0;
            LayoutBox area;
            uint32_t font = 0;
            if (c.monochromeSet)
                RasterQ300::DiagramLayout(input, area, font);
            else
                RasterQ700::DiagramLayout(input, area, font);
            return area;
        };
        DGrDiagram d;
        d.SetRect(GrRect(40, 30, 49, 39));
        GrRect fitted;
        d.GetRect(fitted);
        EXPECT_EQ(fitted.TopLeft(), GrPoint(40, 30));
        EXPECT_GE(fitted.Width(), 30);
        EXPECT_GE(fitted.Height(), 30);
        const LayoutBox area = layoutOf(d, fitted);
        EXPECT_LE(area.x1, area.x2);
        EXPECT_LE(area.y1, area.y2);
        // A large rectangle stays as it is.
        d.SetRect(GrRect(10, 10, 109, 59));
        d.GetRect(fitted);
        EXPECT_EQ(fitted, GrRect(10, 10, 109, 59));
        // Labels wider than the display: the right edge stops at the display's.
        const int32_t width = GetCurrentTerminal()->GetDisplay()->GetWidth();
        const int32_t height = GetCurrentTerminal()->GetDisplay()->GetHeight();
        d.yMinValue.SetValue(-1e30);
        d.xMaxValue.SetValue(1e30);
        d.SetRect(GrRect(width - 40, height - 40, width - 31, height - 31));
        d.GetRect(fitted);
        EXPECT_EQ(fitted.Right(), width - 1);
        EXPECT_GT(layoutOf(d, fitted).x1, layoutOf(d, fitted).x2);
    }
}

TEST_F(Diagram, TheCrossReferenceListsEveryPointOfTheDrawnCurves)
{
    struct Case {
        const char* name;
        ModelMaker model;
        uint32_t points;
        size_t addresses;
        size_t references;
    };
    // The area holds D8192 to D8199. Curve 1 from X D8192 and Y D8195, curve 2 from X
    // D8198 and Y D8199; a walk past the area's end stops without failing.
    const Case cases[] = {
        {"5 points, one curve", make<ZEVQ700_100>(), 5, 8, 10},
        {"1 point, one curve", make<ZEVQ700_100>(), 1, 2, 2},
        {"5 points, two curves", make<TAVIRO90_420>(), 5, 8, 13},
        {"1 point, two curves", make<TAVIRO90_420>(), 1, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrDiagram d;
        d.xIO[0].SetText("D8192");
        d.yIO[0].SetText("D8195");
        d.xIO[1].SetText("D8198");
        d.yIO[1].SetText("D8199");
        d.regCount[0].SetValue(c.points);
        d.regCount[1].SetValue(c.points);
        CRefIOTable references;
        EXPECT_TRUE(d.CollectIOReferences(references));
        EXPECT_EQ(references.GetCount(), c.addresses);
        EXPECT_EQ(references.GetReferenceCount(), c.references);
        if (c.points == 5) {
            IORefEntry* last = references.FindText("D8196");
            ASSERT_NE(last, nullptr);
            IOFieldCursor* record = last->FindObject(d);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->GetFirst(), &d.xIO[0]);
        }
    }
}

TEST_F(Diagram, UnderTheProjectTestADiagramNeedsBothSignalsOfACurve)
{
    open(make<TAVIRO90_420>());
    DBlockContainer& blocks = *GetBlockContainer();
    auto& block = *static_cast<DGraphicBlock*>(blocks.CreateBlock(10, true));
    auto* d = new DGrDiagram;
    ASSERT_TRUE(block.AddTail(d));
    d->xIO[0].SetText("D8192");
    d->xIO[1].SetText("D8193");
    StartProjectTest(true, true);
    EXPECT_FALSE(d->Check(nullptr));
    EXPECT_EQ(GetLastValidationCode(), 1031);
    // Both signals of the second curve connect it.
    d->yIO[1].SetText("D8194");
    EXPECT_TRUE(d->Check(nullptr));
    ClearTestPoints();
    StartProjectTest(false, true);
    // Outside the project test an unconnected diagram passes.
    d->yIO[1].SetText("");
    EXPECT_TRUE(d->Check(nullptr));
}

TEST_F(Diagram, TheProjectTextCarriesTheSecondCurveOnlyWhereTheModelDrawsIt)
{
    open(make<TAVIRO90_420>());
    DGrDiagram two;
    shaped(two);
    const std::string text = exportOf(two);
    const char* order[] = {"RegCount_0=5", "YIO_0=D8192", "YMinValue=-50", "YMaxValue=150", "YScaleDiv=50",
                           "YScaleTic=25", "XIO_0=D8194", "XMinValue=", "XMaxValue=1000", "XScaleDiv=200",
                           "XScaleTic=100", "ValueForm_0=Bar", "BgColor=3", "ScaleColor=4", "CurveColor_0=5",
                           "Frame=Inset", "Grid=FALSE", "GridColor=6", "Man_0=TRUE", "CurveThickness=Thick",
                           "CurrentCursorIO=D8198", "CurrentCurveIO=D8199", "XEditStep=4", "YEditStep=2",
                           "GraphName_0=FLOW", "RegCount_1=3", "YIO_1=D8196", "XIO_1=D8197", "ValueForm_1=Bar",
                           "CurveColor_1=9", "Man_1=TRUE", "GraphName_1=HEAT"};
    size_t at = 0;
    for (const char* key : order) {
        const size_t found = text.find(std::string("\n") + key, at);
        ASSERT_NE(found, std::string::npos) << key << " after " << at << " in\n" << text;
        at = found + 1;
    }
    // "MinValue" right after the X signal reaches the X axis, elsewhere the Y axis.
    DGrDiagram read;
    importLines(read, "XIO_0=D8193\nMinValue=7\nMaxValue=33\n", 3);
    EXPECT_EQ(read.xIO[0].GetTextValue(), "D8193");
    EXPECT_EQ(read.xMinValue.GetValue(), 7.0);
    EXPECT_EQ(read.xMaxValue.GetValue(), 33.0);
    EXPECT_EQ(read.yMinValue.GetValue(), 0.0);
    importLines(read, "RegCount_0=4\nMinValue=-3\n", 2);
    EXPECT_EQ(read.yMinValue.GetValue(), -3.0);

    // One curve: the second curve's fields are neither written nor read, and keep their values.
    open(make<ZEVQ700_100>());
    DGrDiagram one;
    one.regCount[1].SetValue(7);
    const std::string oneText = exportOf(one);
    EXPECT_EQ(oneText.find("RegCount_1="), std::string::npos);
    EXPECT_EQ(oneText.find("GraphName"), std::string::npos);
    importLines(one, "RegCount_1=3\nYIO_1=D8196\nRegCount_0=4\n", 3);
    EXPECT_EQ(one.regCount[1].GetValue(), 7u);
    EXPECT_TRUE(one.yIO[1].IsEmpty());
    EXPECT_EQ(one.regCount[0].GetValue(), 4u);
}

struct DiagramRecordCase {
    const char* name;
    ModelMaker model;
    // The record as the terminal receives it, "|" for each field's end.
    std::string bytes;
};

TEST_F(Diagram, EachVersionsRecordTravelsToTheTerminalAndBack)
{
    // The rectangle, the font index, curve 1's count and Y signal, the Y axis, curve 1's X
    // signal, the X axis, the form (Bar 1), the frame, the colours, the grid; the two-curve
    // versions then curve 2, the thickness (Thick 1), the edit steps, the cursor and curve
    // signals, both Man flags, both names and the object id, whether the model offers the
    // operator's input or not.
    const std::string head = "DG|10|10|169|59|2|5|D8192|-50|150|50|25|D8194|0|1000|200|100|1|2|";
    const std::string secondCurve = "3|D8196|D8197|1|9|1|";
    const DiagramRecordCase cases[] = {
        {"Q700", make<ZEVQ700_100>(), head + "3|4|5|0|6|"},
        {"ZEVQ700_200", make<ZEVQ700_200>(), head + "3|4|5|0|6|"},
        {"Q300", make<ZEVQ300_100>(), head + "0|"},
        {"Q900", make<ZEVQ900_400>(), head + "3|4|5|0|6|" + secondCurve + "2|4|D8198|D8199|1|1|FLOW|HEAT|0|"},
        {"Q700_400", make<ZEVQ700_400>(), head + "3|4|5|0|6|" + secondCurve + "10|10|||0|0|FLOW|HEAT|0|"},
        {"Q910_400", make<ZEVQ910_400>(), head + "3|4|5|0|6|" + secondCurve + "10|10|||0|0|FLOW|HEAT|0|"},
        {"TAVIRO70_420", make<TAVIRO70_420>(), head + "3|4|5|0|6|" + secondCurve + "10|10|||0|0|FLOW|HEAT|0|"},
        {"TAVIRO90_420", make<TAVIRO90_420>(),
         head + "3|4|5|0|6|" + secondCurve + "2|4|D8198|D8199|1|1|FLOW|HEAT|0|"},
    };
    for (const DiagramRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrDiagram d;
        shaped(d);
        const std::string data = sent(d);
        EXPECT_EQ(data, withLineEnds(c.bytes));
        std::unique_ptr<DBase> back = received(data);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->IsEqualTo(d));
    }
    // The oldest record carries the curve area in the legacy font and no font or colours.
    open(make<ZEV90_110>());
    int32_t w = 0;
    int32_t h = 0;
    LegacyRasterRenderer::GetFontCell(0, w, h);
    DGrDiagram d;
    shaped(d);
    const std::string area = std::to_string(14 + 3 * w) + "|13|" + std::to_string(169 - 2 * w) + "|" +
                             std::to_string(55 - h) + "|";
    const std::string data = sent(d);
    EXPECT_EQ(data, withLineEnds("DG|10|10|169|59|" + area + "5|D8192|-50|150|50|25|D8194|0|1000|200|100|1|"));
    std::unique_ptr<DBase> back = received(data);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsEqualTo(d));
}

// The later readers start from a new diagram's values: empty fields keep them.
TEST_F(Diagram, EmptyFieldsKeepTheDefaultsOfANewDiagram)
{
    open(make<ZEVQ900_400>());
    DGrDiagram d;
    shaped(d);
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    receive(*message, withLineEnds("DG|10|20|60|70|||||||||||||||||||||||||||||||||||7|"));
    char code[3] = {};
    ASSERT_TRUE(message->ReadObjectCode(code, 2));
    ASSERT_TRUE(d.CheckCompile(*message));
    message->CloseChannel();
    DGrDiagram expected;
    expected.DGrObject::SetRect(GrRect(10, 20, 60, 70));
    expected.GetObjectId().SetValue(7);
    EXPECT_TRUE(d.IsEqualTo(expected));
}

// Without these checks the reader stored numbers its fields cannot hold, or sized a
// diagram to a negative size, and reported the record as read.
TEST_F(Diagram, TheReaderRefusesValuesItsFieldsCannotHold)
{
    struct Case {
        const char* name;
        std::string data;
    };
    const std::string axes = "D8192|-50|150|50|25|D8194|0|1000|200|100|";
    const std::string tail = "3|D8196|D8197|1|9|1|2|4|D8198|D8199|1|1|FLOW|HEAT|0|";
    const Case cases[] = {
        {"right before the position", "DG|10|20|5|119|0|5|" + axes + "1|2|3|4|5|0|6|" + tail},
        {"bottom beyond 16 bits", "DG|10|20|169|70000|0|5|" + axes + "1|2|3|4|5|0|6|" + tail},
        {"count beyond 16 bits", "DG|10|20|169|119|0|70000|" + axes + "1|2|3|4|5|0|6|" + tail},
        {"colour beyond 16 bits", "DG|10|20|169|119|0|5|" + axes + "1|2|70000|4|5|0|6|" + tail},
    };
    open(make<ZEVQ900_400>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(withLineEnds(c.data));
    }
    open(make<ZEV90_110>());
    ExpectRefused(withLineEnds("DG|10|20|169|119|0|0|0|0|-1|D8192|-50|150|50|25|D8194|0|1000|200|100|1|"));
}

// The value forms and the thickness travel as codes: 1 reads as the second choice and any
// other code as the first, also one beyond 16 bits (such a code left the diagram out). A
// number beyond 32 bits is no code the reader can take whole, and leaves the diagram out as
// every such number does.
TEST_F(Diagram, FormAndThicknessCodesOutsideTheTablesReadAsTheFirstChoice)
{
    open(make<ZEVQ900_400>());
    const std::string axes = "D8192|-50|150|50|25|D8194|0|1000|200|100|";
    const struct {
        const char* code;
        int32_t form;
        int32_t thickness;
    } cases[] = {
        {"1", DGrDiagram::kBar, DGrDiagram::kThick},
        {"0", DGrDiagram::kLine, DGrDiagram::kThin},
        {"2", DGrDiagram::kLine, DGrDiagram::kThin},
        {"70000", DGrDiagram::kLine, DGrDiagram::kThin},
        {"-70000", DGrDiagram::kLine, DGrDiagram::kThin},
    };
    const auto receivedWith = [&](const std::string& code) {
        return received(withLineEnds("DG|10|20|169|119|0|5|" + axes + code + "|2|3|4|5|0|6|3|D8196|D8197|" + code +
                                     "|9|" + code + "|2|4|D8198|D8199|1|1|FLOW|HEAT|7|"));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        std::unique_ptr<DBase> back = receivedWith(c.code);
        ASSERT_NE(back, nullptr);
        auto& d = static_cast<DGrDiagram&>(*back);
        EXPECT_EQ(d.valueForm[0].GetValue(), c.form);
        EXPECT_EQ(d.valueForm[1].GetValue(), c.form);
        EXPECT_EQ(d.curveThickness.GetValue(), c.thickness);
        EXPECT_EQ(d.graphName[1].Get(), "HEAT");
        EXPECT_EQ(d.GetObjectId().GetValue(), 7u);
    }
    EXPECT_EQ(receivedWith("4294967297"), nullptr);
}

TEST_F(Diagram, TheCompiledSizeCountsWhatDiffersFromANewDiagram)
{
    open(make<ZEV90_110>());
    DGrDiagram old;
    EXPECT_EQ(diagramConverter().GetCompiledSize(old), 50);

    open(make<ZEVQ900_400>());
    Terminal& terminal = *GetCurrentTerminal();
    const int32_t overhead = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
    const int32_t c = terminal.GetGraphicExtraSize() + 1;
    const int32_t k = terminal.GetRecordExtraSize() + 1;
    const int32_t i = terminal.GetIOReferenceSize() + 1;
    DGrDiagram fresh;
    EXPECT_EQ(diagramConverter().GetCompiledSize(fresh), 1 + overhead);
    DGrDiagram d;
    shaped(d);
    // Four edges (a new diagram stands at 0, 0 with its default size), no font, curve 1's
    // count, both signals and eight reals but the X minimum, the form, frame, four colours,
    // the grid; curve 2's count, signals, form and colour; thickness, steps, the cursor and
    // curve signals, both Man flags and both names.
    const int32_t expected = 1 + 4 * c + 3 + 2 * i + 7 * 5 + 2 + 2 + 4 * k + 2 + (3 + 2 * i + 2 + k) + 2 + 3 + 3
                             + 2 * i + 2 + 2 + (4 + 3) + (4 + 3) + overhead;
    EXPECT_EQ(diagramConverter().GetCompiledSize(d), expected);
}

// An empty function container, as a visit to the dynamics page leaves one, counted as
// attached functions: three bytes more.
TEST_F(Diagram, TheCompiledSizeCountsFunctionBytesOnlyForAttachedFunctions)
{
    open(make<TAVIRO90_420>());
    ASSERT_NE(GetCurrentTerminal()->GetTODigitalProperty(), nullptr);
    DGrDiagram d;
    const int32_t without = diagramConverter().GetCompiledSize(d);
    ASSERT_NE(d.GetOrCreateFunctions(), nullptr);
    EXPECT_EQ(diagramConverter().GetCompiledSize(d), without);
    ASSERT_TRUE(d.GetFunctions()->AddTail(new DAnaProp));
    EXPECT_EQ(diagramConverter().GetCompiledSize(d), without + 3);
}

TEST_F(Diagram, ThePrintOutsListEachDrawnCurveOrTheDetails)
{
    open(make<TAVIRO90_420>());
    test::NoLayout layout;
    PrintRange range;
    DGrDiagram d;
    shaped(d);
    TableCanvas rows;
    ASSERT_TRUE(d.PrintBody(rows, layout, range));
    // A row per curve with its point count, then the Y signals as signal 1 and the X
    // signals as signal 2.
    ASSERT_EQ(rows.lines.size(), 6u);
    EXPECT_NE(rows.lines[0].find("\t5\t"), std::string::npos);
    EXPECT_NE(rows.lines[1].find("\t3\t"), std::string::npos);
    const char* signals[] = {"D8192", "D8196", "D8194", "D8197"};
    for (size_t n = 0; n < 4; ++n) {
        EXPECT_NE(rows.lines[2 + n].find(n < 2 ? " 1\t" : " 2\t"), std::string::npos) << rows.lines[2 + n];
        EXPECT_NE(rows.lines[2 + n].find(signals[n]), std::string::npos) << rows.lines[2 + n];
    }

    const std::vector<std::string> lines = test::PrintedLines(d);
    ASSERT_GE(lines.size(), 17u);
    const std::vector<std::string> tail(lines.end() - 17, lines.end());
    EXPECT_EQ(tail[0], "\tAnalog signal X, 0\t: D8194");
    EXPECT_EQ(tail[3], "\tAnalog signal Y, 1\t: D8196");
    EXPECT_EQ(std::vector<std::string>(tail.begin() + 4, tail.end()),
              std::vector<std::string>({"Y Scale division\t: 50", "Y Scale ticks\t: 25", "Y Minimum value\t: -50",
                                        "Y Maximum value\t: 150", "X Stored samples\t: 100",
                                        "Y Minimum value\t: -50", "Y Maximum value\t: 150",
                                        "X Time scale division, 0\t: 5", "X Time scale division, 1\t: 3",
                                        "Y Scale, 0\t: Bar", "Y Scale, 1\t: Bar", "\tFrame\t: Inset", "Grid\t: NO"}));
    EXPECT_TRUE(test::StopsWhenThePageIsFull(d, 3));
}

TEST_F(Diagram, ATerminalChangeResetsTheFieldsTheNewModelLacks)
{
    open(make<TAVIRO90_420>());
    DGrDiagram d;
    shaped(d);
    // To a model without the operator's input: only a report first, then the change.
    TAVIRO90_420 previous;
    PreviousDriverAndTerminalScope change(GetPlcDriver(1), &previous);
    m_project->Project().SetTerminal(std::make_unique<ZEVQ700_400>());
    EXPECT_TRUE(d.OnTerminalChange(false));
    EXPECT_TRUE(d.man[0].GetValue());
    EXPECT_TRUE(d.OnTerminalChange(true));
    EXPECT_FALSE(d.man[0].GetValue());
    EXPECT_FALSE(d.man[1].GetValue());
    EXPECT_TRUE(d.currentCursorIO.IsEmpty());
    EXPECT_EQ(d.xEditStep.GetValue(), 10u);
    EXPECT_EQ(d.graphName[1].GetTextValue(), "HEAT");
    EXPECT_EQ(d.regCount[1].GetValue(), 3u);
    // To a model of one curve: the second curve's fields are not visited and stay.
    ZEVQ700_400 before400;
    PreviousDriverAndTerminalScope again(GetPlcDriver(1), &before400);
    m_project->Project().SetTerminal(std::make_unique<ZEVQ700_100>());
    d.OnTerminalChange(true);
    EXPECT_EQ(d.regCount[1].GetValue(), 3u);
    EXPECT_EQ(d.yIO[1].GetTextValue(), "D8196");
    EXPECT_TRUE(d.graphName[0].GetTextValue().empty());
}

TEST_F(Diagram, TheOperatorInputPropertiesNeedADiagramThatTakesInput)
{
    const auto available = [] {
        const auto table = GetPropertyNameTable();
        std::vector<std::string> names;
        for (size_t n = 0; n < table.size(); ++n) {
            if (table[n].condition == 3 && IsPropertyAvailable(n))
                names.push_back(table[n].name);
        }
        return names;
    };
    struct Case {
        const char* name;
        ModelMaker model;
        bool offered;
    };
    for (const Case& c : {Case {"Q900", make<ZEVQ900_400>(), true}, Case {"TAVIRO90_420", make<TAVIRO90_420>(), true},
                          Case {"Q700_400", make<ZEVQ700_400>(), false}, Case {"Q700", make<ZEVQ700_100>(), false},
                          Case {"no diagram", make<ZEVQ200_100>(), false}}) {
        SCOPED_TRACE(c.name);
        open(c.model);
        const std::vector<std::string> names = available();
        const std::vector<std::string> expected =
            c.offered ? std::vector<std::string> {"MAN0", "MAN1"} : std::vector<std::string> {};
        EXPECT_EQ(names, expected);
    }
}

} // namespace
} // namespace td
