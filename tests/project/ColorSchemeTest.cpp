// The project's colour scheme: the entry table, the defaults, which entries a model
// supports, and loading a scheme file by name.

#include "CurrentProjectFixture.h"

#include "compiler/graphics/TOGrTrend.h"
#include "core/ColorSchemeWalker.h"
#include "core/TypeRegistrySeam.h"
#include "objects/graphics/DGrDiagram.h"
#include "objects/graphics/DGrTrend.h"
#include "project/ColorSchemeFile.h"
#include "project/DColorScheme.h"
#include "project/ProjectFile.h"
#include "support/SchemeFile.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// The type number under which the scheme's table holds the trend entries and CreateObjectOfType
// makes a DGrTrend.
constexpr int32_t kTrendType = 60;

// The first model of the current catalogue (the TAVIRO models, from id 80) whose display
// has (or lacks) colours.
int32_t firstModel(bool colour)
{
    for (int32_t id = 80; id < 400; ++id) {
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(id);
        // The null test comes first, so an id without a model is passed over and not taken for a
        // monochrome one.
        if (terminal && terminal->IsColorDisplay() == colour)
            return id;
    }
    // Zero lies outside the ids searched, so callers can test for it as "no such model".
    return 0;
}

// Makes a colour project the current one. That matters to ApplyColorSchemeFields, which is handed
// only an object and no scheme.
class ColorScheme : public CurrentProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        const int32_t colour = firstModel(true);
        ASSERT_NE(colour, 0);
        MakeCurrentProject(colour);
    }
    Terminal& terminal() { return *m_project->GetTerminal(); }
};

// Index 68 is the answer for "no such row". It comes back for a keyword in the wrong case, for a
// keyword the type does not have and for an unknown type. Where a keyword has several rows, as
// PlotColor does, the first one is returned.
TEST(ColorSchemeTable, FindsEntriesByTypeAndExactKeyword)
{
    struct Case {
        int32_t type;
        const char* keyword;
        int32_t index;
    } const cases[] = {
        {3, "BgColor", 0},      {3, "CursorColor", 1},  {60, "PlotColor", 54}, {60, "GridColor", 60},
        {59, "BgColor", 67},    {3, "bgcolor", 68},     {3, "TextColor", 68},   {9999, "BgColor", 68},
    };
    for (const Case& test : cases)
        EXPECT_EQ(DColorScheme::GetIndex(test.type, test.keyword), test.index) << test.type << test.keyword;
}

TEST(ColorSchemeTable, NamesClassesAndKeysOfEntriesAndOfNone)
{
    EXPECT_EQ(DColorScheme::GetSchemeEntryName(54), "GrTrendPlotOneColor");
    EXPECT_EQ(DColorScheme::GetSchemeEntryName(16), "GrAnalogNumericTextColor");
    // The index for missing rows has an empty key name, while GetDisplayName gives a readable word
    // for indexes outside the table, negative ones included.
    EXPECT_EQ(DColorScheme::GetSchemeEntryName(68), "");
    EXPECT_EQ(DColorScheme::GetDisplayName(0), "Graphic block - Background color");
    // The text is compared exactly, including the missing space after the dash.
    EXPECT_EQ(DColorScheme::GetDisplayName(28), "ASCII text -Text color");
    EXPECT_EQ(DColorScheme::GetDisplayName(100), "Undefined");
    EXPECT_EQ(DColorScheme::GetDisplayName(-1), "Undefined");
    EXPECT_EQ(DColorScheme::GetClass(1), DColorScheme::kCursorAndAlarmGroup);
    EXPECT_EQ(DColorScheme::GetClass(38), DColorScheme::kGrid);
    EXPECT_EQ(DColorScheme::GetClass(68), 0);
    // The key is a C string, so the contents are compared and not the pointers.
    EXPECT_STREQ(DColorScheme::GetNumberOfColorsKey(), "NumberOfColors");
}

TEST_F(ColorScheme, SetsEveryEntryButTheMissingRow)
{
    DColorScheme scheme;
    // Index 67 is the last entry that can be set.
    EXPECT_TRUE(scheme.SetColor(67, 9));
    EXPECT_EQ(scheme.GetColorField(67).GetValue(), 9u);
    // Index 68 answers for missing rows: a value stored there would colour unknown fields.
    EXPECT_FALSE(scheme.SetColor(68, 9));
    EXPECT_FALSE(scheme.SetColor(69, 9));
    // A refused write must also leave the stored value alone.
    EXPECT_EQ(scheme.GetColor(68), 0u);
}

TEST_F(ColorScheme, DefaultsTakeTheColoursOfFreshObjectsAndTheDisplaysColourCount)
{
    DColorScheme scheme;
    EXPECT_EQ(scheme.GetNumberOfColors(), terminal().GetDisplay()->GetColorCount());
    // A row whose type cannot be made yet takes the colour of the row before it.
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n) {
        // The type is tried out here, so the check applies only to rows whose type has no object.
        // Row 0 is left out because no row comes before it.
        std::unique_ptr<DBase> object(CreateObjectOfType(DColorScheme::GetTypeId(n)));
        if (!object && n > 0) {
            EXPECT_EQ(scheme.GetColor(n), scheme.GetColor(n - 1)) << "entry " << n;
        }
    }
}

TEST_F(ColorScheme, TrendPlotEntriesTakeTheSixPlotColoursOfAFreshTrend)
{
    std::unique_ptr<DBase> object(CreateObjectOfType(kTrendType));
    // The cast of a null pointer is null as well, so the assertion covers both an object that was
    // not made and one of another type.
    auto* trend = dynamic_cast<DGrTrend*>(object.get());
    ASSERT_NE(trend, nullptr);
    // The plots must differ, or the entries would match whichever plot they came from.
    ASSERT_NE(trend->plotColor[0].GetValue(), trend->plotColor[DGrTrend::kCurves - 1].GetValue());
    DColorScheme scheme;
    for (int32_t curve = 0; curve < DGrTrend::kCurves; ++curve) {
        // The third argument picks among rows with the same type and keyword: curve 0 gives entry
        // 54 and curve 5 gives 59, just before GridColor at 60.
        const int32_t entry = DColorScheme::GetIndex(kTrendType, "PlotColor", curve);
        EXPECT_EQ(entry, 54 + curve);
        EXPECT_EQ(scheme.GetColor(entry), trend->plotColor[size_t(curve)].GetValue()) << "plot " << curve;
    }
}

TEST_F(ColorScheme, SupportedEntriesFollowTheModelsConvertersAndTrendCurves)
{
    // The loop also takes in the index just past the entries. Without a model no entry is
    // supported.
    for (int32_t n = 0; n <= DColorScheme::kEntryCount; ++n)
        EXPECT_FALSE(DColorScheme::IsEntrySupported(nullptr, n)) << n;
    // Remember whether the catalogue held both kinds of trend; if it did not, the curve checks in
    // the loop could pass without testing much.
    bool twoCurves = false, sixCurves = false;
    for (int32_t id = 1; id < 400; ++id) {
        std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminal(id);
        if (!model)
            continue;
        // A model without a converter for trends gives null here and counts as having no curves.
        // The pointer is used only while the model is alive.
        auto* trend = dynamic_cast<TOGrTrend*>(model->GetTOForType(kTrendType));
        const int32_t curves = trend ? trend->GetCurveCount() : 0;
        twoCurves = twoCurves || curves == 2;
        sixCurves = sixCurves || curves == 6;
        EXPECT_EQ(DColorScheme::IsEntrySupported(model.get(), 53), trend != nullptr) << id;
        // Entry 55 is the second plot and needs more than one curve, while 56, the third, needs
        // more than five. A model with two curves therefore supports 55 but not 56, and one with
        // six supports both.
        EXPECT_EQ(DColorScheme::IsEntrySupported(model.get(), 55), curves > 1) << id;
        EXPECT_EQ(DColorScheme::IsEntrySupported(model.get(), 56), curves > 5) << id;
        EXPECT_EQ(DColorScheme::IsEntrySupported(model.get(), 0), model->GetTOForType(3) != nullptr) << id;
        EXPECT_FALSE(DColorScheme::IsEntrySupported(model.get(), 68)) << id;
    }
    EXPECT_TRUE(twoCurves && sixCurves) << "the catalogue should hold trends of 2 and of 6 curves";
}

TEST_F(ColorScheme, LoadsAFileByNameAndAppliesItToObjects)
{
    // The section and the first key are in lower case on purpose, since they must be found
    // whatever their case. The name holds a byte above 127, so it is also tried as a file name
    // that is not plain ASCII.
    SchemeFile file(terminal(), "Plant \x81",
                    "[colorscheme]\nnumberofcolors=16\nGraphicBlockBgColor=7\nGrDigFillOnColor=12\n");
    ASSERT_TRUE(m_project->ColorSchemeFileExists("Plant \x81"));
    ASSERT_TRUE(m_project->LoadColorScheme("Plant \x81"));
    EXPECT_EQ(m_project->colorScheme.Get(), "Plant \x81");
    const DColorScheme* scheme = m_project->GetColorScheme();
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->GetNumberOfColors(), 16);
    EXPECT_EQ(scheme->GetColor(0), 7u);
    EXPECT_EQ(scheme->GetColor(39), 12u);
    // Entries the file leaves out keep the defaults.
    EXPECT_EQ(scheme->GetColor(3), DColorScheme().GetColor(3));

    std::unique_ptr<DBase> fill(CreateObjectOfType(41));
    ASSERT_NE(fill, nullptr);
    // Works from the current project's scheme, which the load above has just set.
    EXPECT_TRUE(ApplyColorSchemeFields(*fill));
    std::string on;
    FieldRef ref;
    // The fields come in levels: the outer loop ends at the first level without an enumerator, the
    // inner one when the enumerator has no further field.
    for (int32_t level = 0; FieldEnumerator enumerator = fill->GetFieldEnumerator(level); ++level) {
        for (int n = 0; enumerator(*fill, n, &ref); ++n) {
            if (std::string_view(ref.field->GetKeyword()) == "OnColor")
                ref.field->GetText(on);
        }
    }
    // The field gives its colour as decimal text, here the 12 that the file sets for entry 39.
    EXPECT_EQ(on, "12");
}

TEST_F(ColorScheme, BothCurvesOfADiagramTakeTheSchemesCurveColour)
{
    // The table has a single row for both curves, so asking for the second one falls back to the
    // first one's index.
    EXPECT_EQ(DColorScheme::GetIndex(40, "CurveColor", 0), 37);
    EXPECT_EQ(DColorScheme::GetIndex(40, "CurveColor", 1), 37);
    SchemeFile file(terminal(), "Curves", "[colorscheme]\nnumberofcolors=16\nGrDiagramCurveColor=13\n");
    ASSERT_TRUE(m_project->LoadColorScheme("Curves"));

    std::unique_ptr<DBase> object(CreateObjectOfType(40));
    auto* diagram = dynamic_cast<DGrDiagram*>(object.get());
    ASSERT_NE(diagram, nullptr);
    // The curves start with two different colours, neither of them 13, so each one has to be
    // overwritten for the checks below to hold.
    diagram->curveColor[0].SetValue(2);
    diagram->curveColor[1].SetValue(3);
    EXPECT_TRUE(ApplyColorSchemeFields(*diagram));
    EXPECT_EQ(diagram->curveColor[0].GetValue(), 13u);
    // The second curve found no entry of its own and kept its colour.
    EXPECT_EQ(diagram->curveColor[1].GetValue(), 13u);
}

TEST_F(ColorScheme, UnknownDefaultAndUnsafeNamesLeaveTheProjectWithoutAScheme)
{
    SchemeFile file(terminal(), "Known", "[ColorScheme]\nGraphicBlockBgColor=7\n");
    // For a colour folder named COLOR this gives "../../../COLOR/Known", a name that leads out of
    // the folder.
    const std::string outside = "../../../" + file.Path().parent_path().filename().string() + "/Known";
    struct Case {
        std::string name;
        bool exists;
        std::string field;  // the ColorScheme field after the load
    } const cases[] = {
        // A missing file keeps the name: saving the project must not drop it.
        {"Missing", false, "Missing"},
        {"[Current default]", true, ""},
        {"", false, ""},
        {"COLOR/../Known", false, ""},
        {outside, false, ""},
    };
    for (const Case& test : cases) {
        // Each case starts with a loaded scheme, so the null scheme checked afterwards shows that
        // a failed load drops the one before it. The default's name counts as existing, yet
        // loading it also returns false and empties the field.
        ASSERT_TRUE(m_project->LoadColorScheme("Known"));
        EXPECT_EQ(m_project->ColorSchemeFileExists(test.name), test.exists) << test.name;
        EXPECT_FALSE(m_project->LoadColorScheme(test.name)) << test.name;
        EXPECT_EQ(m_project->GetColorScheme(), nullptr) << test.name;
        EXPECT_EQ(m_project->colorScheme.Get(), test.field) << test.name;
    }
}

TEST_F(ColorScheme, AMonochromeModelTakesNoScheme)
{
    const int32_t monochrome = firstModel(false);
    ASSERT_NE(monochrome, 0);
    // A project of its own, apart from the fixture's colour project; the scheme file is made for
    // this project's terminal.
    DProject project(monochrome, &kSample);
    SchemeFile file(*project.GetTerminal(), "Known", "[ColorScheme]\n");
    // The file is found, so the refusal that follows comes from the display and not from a missing
    // file.
    EXPECT_TRUE(project.ColorSchemeFileExists("Known"));
    EXPECT_FALSE(project.LoadColorScheme("Known"));
    EXPECT_EQ(project.GetColorScheme(), nullptr);
}

TEST_F(ColorScheme, SurvivesSaveAndReopenByName)
{
    SchemeFile file(terminal(), "Reopened", "[ColorScheme]\nGraphicBlockBgColor=5\n");
    ASSERT_TRUE(m_project->LoadColorScheme("Reopened"));
    const std::filesystem::path path = m_temp / "scheme.hna";
    ASSERT_TRUE(WriteProjectFile(*m_project, path));
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->colorScheme.Get(), "Reopened");
    // The name alone proves little, since a load that finds no file keeps it too; the scheme and
    // one of its colours are therefore checked as well.
    ASSERT_NE(reopened->GetColorScheme(), nullptr);
    EXPECT_EQ(reopened->GetColorScheme()->GetColor(0), 5u);
}

} // namespace
} // namespace td::test
