// The VU meter and the speedometer with their converters on a model of each version: the
// defaults of a new meter, which fields each model has, the checks in their order with the
// failing field, the needle window and the fitting, the project file and both print
// layouts.

#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/TOGrAnaVU.h"
#include "core/TextArchive.h"
#include "driverhost/ProjectTest.h"
#include "objects/graphics/DGrAnaVU.h"
#include "objects/graphics/GraphicTypes.h"
#include "project/ProjectFixture.h"
#include "render/MeterLayouts.h"
#include "render/RasterQ700.h"
#include "support/InternDriverProject.h"
#include "support/PrintCanvas.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using ModelMaker = std::function<std::unique_ptr<Terminal>()>;

template <class Model>
ModelMaker make()
{
    return [] { return std::make_unique<Model>(); };
}

std::string exportOf(const DBase& object)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    object.ExportText(archive);
    return archive.GetWrittenText();
}

// Reads an exported section into the object.
bool importInto(DBase& object, const std::string& text)
{
    TextArchive archive;
    archive.OpenMemoryRead(text);
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    DBase::ResetImportCache();
    return object.ImportText(archive);
}

GrRect rectOf(const DGrObject& object)
{
    GrRect rect;
    object.GetRect(rect);
    return rect;
}

void expectRect(const GrRect& rect, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    EXPECT_EQ(rect.Left(), left);
    EXPECT_EQ(rect.Top(), top);
    EXPECT_EQ(rect.Right(), right);
    EXPECT_EQ(rect.Bottom(), bottom);
}

template <class Object>
struct CheckCase {
    const char* name;
    std::function<void(Object&)> change;
    int32_t code;
    std::function<DDataField*(Object&)> field;
};

template <class Object, class Family>
void expectChecks(Family& family, const std::vector<CheckCase<Object>>& cases)
{
    for (const CheckCase<Object>& c : cases) {
        SCOPED_TRACE(c.name);
        Object object;
        object.io.SetText("D8192");
        c.change(object);
        DDataField* failing = nullptr;
        EXPECT_EQ(family.CheckAll(object, failing), c.code);
        EXPECT_EQ(failing, c.field ? c.field(object) : nullptr);
    }
}

class MeterObjects : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        Install("Intern", true);
    }
};

TEST_F(MeterObjects, NewVuMetersTakeTheDefaultsOfTheirVersion)
{
    struct Case {
        ModelMaker model;
        bool colours;
    };
    const Case cases[] = {{make<ZEV90_100>(), false}, {make<ZEVQ700_100>(), true}, {make<ZEVQ300_100>(), false}};
    for (const Case& c : cases) {
        test::ProjectWithTerminal project(c.model());
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DGrAnaVU vu;
        EXPECT_EQ(vu.minValue.GetValue(), 0.0);
        EXPECT_EQ(vu.maxValue.GetValue(), 100.0);
        EXPECT_EQ(vu.scaleDiv.GetValue(), 20.0);
        EXPECT_EQ(vu.scaleTic.GetValue(), 10.0);
        EXPECT_EQ(vu.gain.GetValue(), 1.0);
        EXPECT_EQ(vu.valueForm.GetValue(), DFValueForm::Linear);
        EXPECT_EQ(vu.frame.GetValue(), 1);
        const std::string text = exportOf(vu);
        for (const char* keyword : {"BgColor=", "ScaleColor=", "NeedleColor="})
            EXPECT_EQ(text.find(keyword) != std::string::npos, c.colours) << keyword;
        EXPECT_TRUE(vu.io.BelongsToTextObject());
        EXPECT_TRUE(vu.io.PrintsDatatype());
        GetFamilyConverter<TOGrAnaVU>(DGrAnaVU::kTypeId)->SetDefaultSize(vu);
        EXPECT_EQ(vu.GetXSize(), 93);
        EXPECT_EQ(vu.GetYSize(), 49);
    }
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    Terminal& terminal = *GetCurrentTerminal();
    DGrAnaVU vu;
    EXPECT_EQ(vu.bgColor.GetValue(), static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    EXPECT_EQ(vu.scaleColor.GetValue(), static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    EXPECT_EQ(vu.needleColor.GetValue(), static_cast<uint32_t>(terminal.GetDefaultNeedleColor()));
    // Without the converter the scale form is linear.
    test::ProjectWithTerminal none(std::make_unique<ZEV50_230>());
    DGrAnaVU bare;
    EXPECT_EQ(bare.valueForm.GetValue(), DFValueForm::Linear);
    EXPECT_FALSE(bare.IsSupportedByTerminal());
}

TEST_F(MeterObjects, TheVuMetersChecksRunInOrderAndNameTheField)
{
    test::InternDriverProject project(std::make_unique<ZEVQ700_100>(), true);
    using Vu = DGrAnaVU;
    const auto field = [](auto member) { return [member](Vu& v) -> DDataField* { return &(v.*member); }; };
    auto& family = *GetFamilyConverter<TOGrAnaVU>(DGrAnaVU::kTypeId);
    expectChecks<Vu>(family, {
        {"valid", [](Vu&) {}, 0, nullptr},
        {"logarithmic", [](Vu& v) { v.valueForm.SetValue(2); }, 0, nullptr},
        {"bit signal", [](Vu& v) { v.io.SetText("M8192"); }, 1012, field(&Vu::io)},
        {"scale form 3 before the gain",
         [](Vu& v) {
             v.valueForm.SetValue(3);
             v.gain.SetValue(0);
         },
         1005, field(&Vu::valueForm)},
        {"gain 0", [](Vu& v) { v.gain.SetValue(0); }, 1003, field(&Vu::gain)},
        {"frame 3", [](Vu& v) { v.frame.SetValue(3); }, 1036, field(&Vu::frame)},
        {"needle colour 300", [](Vu& v) { v.needleColor.SetValue(300); }, 1034, field(&Vu::needleColor)},
        {"equal limits", [](Vu& v) { v.maxValue.SetValue(0); }, 1049, field(&Vu::minValue)},
        {"inverted limits", [](Vu& v) { v.minValue.SetValue(200); }, 1006, field(&Vu::minValue)},
        {"division beyond the range", [](Vu& v) { v.scaleDiv.SetValue(200); }, 1050, field(&Vu::scaleDiv)},
    });
    DGrAnaVU vu;
    EXPECT_TRUE(vu.valueForm.IsValueAllowed(2));
    EXPECT_FALSE(vu.valueForm.IsValueAllowed(3));
    EXPECT_FALSE(vu.gain.IsInRange(0.0));
    StartProjectTest(true, true);
    EXPECT_FALSE(vu.Check(nullptr));
    vu.io.SetText("D8192");
    EXPECT_TRUE(vu.Check(nullptr));
    ClearTestPoints();
}

// The scale form is written by its keyword, spelled "Logaritm"; the English spelling is
// no value of the table.
TEST_F(MeterObjects, TheLogarithmicFormIsWrittenAsLogaritm)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ700_100>());
    DGrAnaVU vu(10, 20);
    vu.valueForm.SetValue(DFValueForm::Logarithmic);
    vu.needleColor.SetValue(9);
    const std::string text = exportOf(vu);
    EXPECT_NE(text.find("ValueForm=Logaritm\n"), std::string::npos);
    DGrAnaVU read;
    ASSERT_TRUE(importInto(read, text));
    EXPECT_TRUE(read.IsEqualTo(vu));
    EXPECT_EQ(exportOf(read), text);

    std::string english = text;
    english.replace(english.find("Logaritm"), 8, "Logarithmic");
    DGrAnaVU refused;
    importInto(refused, english);
    EXPECT_EQ(refused.valueForm.GetValue(), DFValueForm::Linear);
}

TEST_F(MeterObjects, TheVuNeedleWindowLeavesRoomForFrameLabelsAndBase)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    auto& family = *GetFamilyConverter<TOGrAnaVU>(DGrAnaVU::kTypeId);
    struct Case {
        const char* name;
        bool framed;
        double max;
        GrRect area;
    };
    // Labels "0" and "100": 11 pixels each side, 2 more in a frame; the window's top is
    // 11 below the (framed: inset) top and its bottom a fifth of the height up.
    const Case cases[] = {
        {"framed", true, 100, GrRect(13, 13, 79, 38)},
        {"plain", false, 100, GrRect(11, 11, 81, 39)},
        {"long labels", false, -12345, GrRect(19, 11, 73, 39)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrAnaVU vu;
        vu.DGrObject::SetRect(GrRect(0, 0, 92, 48));
        vu.frame.SetValue(c.framed ? 1 : 0);
        vu.maxValue.SetValue(c.max);
        GrRect area;
        family.GetNeedleArea(vu, area);
        expectRect(area, c.area.Left(), c.area.Top(), c.area.Right(), c.area.Bottom());
    }
    // 68 x 0.88235295 = 60.0000006; 17 x 15/17 = 15 exactly.
    EXPECT_EQ(VuRadius(100, 32), 60);
    EXPECT_EQ(VuRadius(17, 0), 15);
}

TEST_F(MeterObjects, TheVuMeterGrowsUntilItsArcFitsTheWindow)
{
    // Root: a framed meter is widened to 6 x 3 + 16 = 34 pixels, then grown downwards
    // until the window's bottom lies below its top + r + Sin(r + 2, 708) + 2 = 25.
    test::ProjectWithTerminal root(std::make_unique<ZEV90_100>());
    DGrAnaVU vu;
    vu.SetRect(GrRect(10, 10, 20, 20));
    expectRect(rectOf(vu), 10, 10, 43, 31);
    // At the display's bottom the meter grows upwards instead.
    const int32_t bottom = DisplayHeightOf(*GetCurrentTerminal()) - 1;
    vu.SetRect(GrRect(10, bottom - 10, 20, bottom));
    expectRect(rectOf(vu), 10, bottom - 21, 43, bottom);

    // Q700: a framed meter is widened to 6 x 3 + 22 = 40 pixels; the height is the least
    // whose window holds the arc, and the label font follows the window.
    test::ProjectWithTerminal later(std::make_unique<ZEVQ700_100>());
    DGrAnaVU q700;
    q700.SetRect(GrRect(10, 10, 20, 20));
    const GrRect fitted = rectOf(q700);
    EXPECT_EQ(fitted.Width(), 40);
    const auto arcFits = [](const GrRect& rect) {
        VuLayoutInput input;
        input.box = BoxOf(rect);
        input.frame = true;
        input.max = 100;
        input.labelStep = 20;
        LayoutBox window;
        uint32_t font = 0;
        RasterQ700::VuLayout(input, window, font);
        const int32_t r = VuRadius(window.x2, window.x1);
        return window.y1 + RasterQ700::Sin(static_cast<int16_t>(r + 2), 708) + r + 2 < window.y2;
    };
    EXPECT_TRUE(arcFits(fitted));
    GrRect lower = fitted;
    --lower.bottomRight.y;
    EXPECT_FALSE(arcFits(lower));
    EXPECT_EQ(LabelFontIndex(*GetCurrentTerminal(), q700), 0);
}

class TableCanvas : public test::PrintCanvas {
public:
    bool IsTableMode() const override { return true; }
};

TEST_F(MeterObjects, ThePrintOutsSummariseOrListTheFields)
{
    test::InternDriverProject project(std::make_unique<ZEVQ700_100>(), true);
    test::NoLayout layout;
    PrintRange range;
    DGrAnaVU vu(10, 20);
    vu.offset.SetValue(5);
    vu.gain.SetValue(2);
    TableCanvas row;
    ASSERT_TRUE(vu.PrintBody(row, layout, range));
    EXPECT_EQ(row.lines, std::vector<std::string>({"VU METER\t[ 10, 20]\t\t0 - 100 5+2*X\t"}));
    test::PrintCanvas page;
    ASSERT_TRUE(vu.PrintBody(page, layout, range));
    const std::vector<std::string> tail(page.lines.end() - 6, page.lines.end());
    EXPECT_EQ(tail, std::vector<std::string>({"Scale division\t: 20", "Scale ticks\t: 10", "Minimum value\t: 0",
                                              "Maximum value\t: 100", "Offset\t: 5", "Gain\t: 2"}));
}

} // namespace
} // namespace td
