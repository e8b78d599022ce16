// The walkers over an object's fields: the terminal change, the IO conversion and cross
// reference, the check reports, the colour scheme and the print-out through a recording
// canvas. A gauge of the test's own carries one field of each kind the walkers treat.

#include "ProjectFixture.h"

#include "core/ColorSchemeWalker.h"
#include "core/IOFieldWalkers.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ReportCheckResult.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "core/Validation.h"
#include "core/fields/DFColor.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CRefIOTable.h"
#include "platform/CodePage.h"
#include "core/TerminalChangeFields.h"
#include "support/SchemeFile.h"
#include "support/TestPoints.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <optional>

namespace td::test {
namespace {

// The tests run the field walkers over a Gauge, a test object with a number, a colour and two IO
// address fields, and check what became of the fields. The gauge is a template on its type number,
// so the same fields can pose as a meter, a key box, a bar graph or an unregistered type.
// Factories installed by the fixture make the type registry create gauges, and a global model
// number decides which terminal supports the level field. The print tests replace canvas and page
// layout by recorders. Project, current-project scope, factories and test points are shared state
// that the fixture sets up and takes down in a fixed order.
constexpr int32_t kMeterType = 34;    // a type whose fields follow the terminal change
constexpr int32_t kKeyBoxType = 49;   // keeps fields the previous terminal lacked
constexpr int32_t kNoRowType = 9999;  // a type without a registry row

// The model whose terminals support the gauge's level field; 0: every model.
int32_t g_levelModel = 0;

class LevelField : public DUnsigned {
public:
    // The default 5 is what a reset brings back, so the terminal change tests use 40 to tell a
    // kept value from a reset one.
    LevelField() : DUnsigned(5) {}
    const char* GetKeyword() const override { return "Level"; }
    bool IsSupported() const override
    {
        // Support is asked of whichever terminal is current at the moment of the call, so the
        // answer can differ between the two sides of a terminal change. Without a current terminal
        // the field is supported only when g_levelModel is 0.
        Terminal* terminal = GetCurrentTerminal();
        return g_levelModel == 0 || (terminal && terminal->GetModelId() == g_levelModel);
    }
};
class FillColorField : public DFColor {
public:
    // The default 3 tells an untouched colour from the 12 that the colour scheme test loads.
    FillColorField() : DFColor(3) {}
    const char* GetKeyword() const override { return "FillColor"; }
};
class ValueSignalField : public DIOValue {
public:
    const char* GetKeyword() const override { return "ValueSignal"; }
};
class AlarmSignalField : public DIOValue {
public:
    const char* GetKeyword() const override { return "AlarmSignal"; }
};

template <int32_t Type>
class Gauge : public DBase {
public:
    int32_t GetTypeId() const override { return Type; }
    bool IsSupportedByTerminal() const override { return true; }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override
    {
        // The gauge answers for its own field level and gives nothing below it. Higher levels go
        // to the base class, counted down by one.
        if (IsOwnFieldLevel(level))
            return &Gauge::EnumerateFields;
        if (IsBelowFieldLevels(level))
            return nullptr;
        return DBase::GetFieldEnumerator(level - 1);
    }
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        // The cast is unchecked: the enumerator may be called only with a gauge of the same type
        // number.
        auto& self = static_cast<Gauge&>(object);
        *ref = FieldRef();
        // The order matters. The terminal change test fetches the level as field 0, and the print
        // test expects Level before FillColor. A new field must also be counted in the bound
        // below, and an index outside it leaves the reference empty.
        DDataField* fields[] = {&self.level, &self.fill, &self.value, &self.alarm};
        if (n < 0 || n >= 4)
            return false;
        ref->field = fields[n];
        return true;
    }
    bool PrintBody(PrintContext& page, CPageData&, const PrintRange&) override
    {
        // Counts the attempts, not the successes, so a test can see whether PrintObject laid the
        // object out a second time.
        ++bodies;
        return PrintFieldList(*this, page);
    }
    // Asks to be kept on one page, which is what makes PrintObject start again when the body
    // crosses a page end.
    bool PrintKeepsTogether(PrintContext&, const PrintRange&) override { return true; }
    // Mode 0 stands for a range that leaves the gauge out. The tests rely on a default PrintRange
    // having another mode, since they print with one.
    bool IsInPrintRange(PrintContext&, const PrintRange& range) override { return range.mode != 0; }

    // The new object belongs to the caller; the terminal change test puts it straight into a
    // unique_ptr.
    static DBase* Create() { return new Gauge; }

    LevelField level;
    FillColorField fill;
    ValueSignalField value;
    AlarmSignalField alarm;
    int bodies = 0;
};

// Installs the gauge as the factory of its type for the life of a test.
template <int32_t Type>
class GaugeFactory {
public:
    // SetFactory returns the factory it replaces. The destructor puts that one back, so the real
    // class is available again after the test.
    GaugeFactory() : m_previous(TypeRegistry::SetFactory(Type, &Gauge<Type>::Create)) {}
    ~GaugeFactory() { TypeRegistry::SetFactory(Type, m_previous); }

private:
    ObjectFactory m_previous;
};

class Walkers : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        m_project = std::make_unique<DProject>(kTaviro30_410, &kSample);
        // After the first project: it registers the real classes, the key box among them.
        m_meter.emplace();
        m_keyBox.emplace();
        m_current = std::make_unique<CurrentProjectScope>(m_project.get());
        // A global outlives the test that set it, so it goes back to supporting all models here.
        g_levelModel = 0;
        // Points left by an earlier test are dropped without starting a project test. Tests that
        // need one running call RestartTestPoints themselves, without an argument.
        RestartTestPoints(IsProjectTestActive());
    }
    void TearDown() override
    {
        // The scope goes first because it refers to the project, and the factories are restored
        // before the project and the base fixture are taken down.
        m_current.reset();
        m_keyBox.reset();
        m_meter.reset();
        m_project.reset();
        EndTestPoints();
        ProjectTest::TearDown();
    }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_current;
    std::optional<GaugeFactory<kMeterType>> m_meter;
    std::optional<GaugeFactory<kKeyBoxType>> m_keyBox;
};

// ---- terminal change --------------------------------------------------------------------

struct TerminalChangeCase {
    const char* name;
    int32_t type;
    int32_t levelModel;  // which model supports the level field
    bool apply;
    uint32_t expectedLevel;
};

class TerminalChangeFieldReset : public Walkers, public ::testing::WithParamInterface<TerminalChangeCase> {};

// The change goes from a Taviro10_200 to the project's Taviro30_410. A level model of the first
// means support is lost, the second means it is new, and 0 means both terminals have the field.
TEST_P(TerminalChangeFieldReset, ResetsFieldsWhoseSupportChanged)
{
    const TerminalChangeCase& test = GetParam();
    std::unique_ptr<Terminal> previous = TerminalCatalogue::CreateTerminal(kTaviro10_200);
    ASSERT_NE(previous, nullptr);
    PreviousDriverAndTerminalScope change(nullptr, previous.get());
    g_levelModel = test.levelModel;

    // The installed factory makes this a gauge, though the test knows it only as a DBase of the
    // type in the case.
    std::unique_ptr<DBase> object(CreateObjectOfType(test.type));
    ASSERT_NE(object, nullptr);
    // The gauge's template type depends on the case, so the level is reached through the
    // enumerator's field 0 instead of a member. The cast holds as long as the level stays first in
    // the gauge.
    auto& level = *static_cast<LevelField*>([&] {
        FieldRef ref;
        object->GetFieldEnumerator(0)(*object, 0, &ref);
        return ref.field;
    }());
    level.SetValue(40);
    const bool differs = TerminalChangeFields(test.apply, *object, object->GetFieldEnumerator(0));
    EXPECT_EQ(level.GetValue(), test.expectedLevel);
    // The result tells whether support differs, also when nothing is applied:
    // WithoutApplyNothingChanges returns true and leaves 40. A key box that gains the field is the
    // exception, where the value is kept and no difference is reported.
    EXPECT_EQ(differs, test.levelModel != 0 && !(test.type == kKeyBoxType && test.levelModel == kTaviro30_410));
    // The project's own terminal is back in place.
    EXPECT_EQ(m_project->GetTerminal()->GetModelId(), kTaviro30_410);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalChangeFieldReset,
    ::testing::Values(TerminalChangeCase{"SupportedByBothIsKept", kMeterType, 0, true, 40},
                      TerminalChangeCase{"LostSupportIsReset", kMeterType, kTaviro10_200, true, 5},
                      TerminalChangeCase{"WithoutApplyNothingChanges", kMeterType, kTaviro10_200, false, 40},
                      TerminalChangeCase{"NewlySupportedIsReset", kMeterType, kTaviro30_410, true, 5},
                      TerminalChangeCase{"KeyBoxKeepsNewlySupported", kKeyBoxType, kTaviro30_410, true, 40},
                      TerminalChangeCase{"KeyBoxLosingSupportIsReset", kKeyBoxType, kTaviro10_200, true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Walkers, TerminalChangeDoesNothingOutsideAChange)
{
    // The current terminal does not support the level now, but without a previous terminal in
    // scope there is nothing to compare, so the 40 stays.
    g_levelModel = kTaviro10_200;
    Gauge<kMeterType> gauge;
    gauge.level.SetValue(40);
    EXPECT_FALSE(TerminalChangeFields(true, gauge, &Gauge<kMeterType>::EnumerateFields));
    EXPECT_EQ(gauge.level.GetValue(), 40u);
}

// ---- IO fields --------------------------------------------------------------------------

TEST_F(Walkers, CrossReferenceGetsEveryIOFieldWithAnAddress)
{
    Gauge<kMeterType> gauge;
    CRefIOTable empty;
    // Fields without an address are passed over, and that counts as success.
    EXPECT_TRUE(CollectIOFieldReferences(gauge, empty));
    EXPECT_EQ(empty.GetCount(), 0u);

    gauge.value.SetRawText("D100");
    gauge.alarm.SetRawText("M7");
    CRefIOTable all;
    EXPECT_TRUE(CollectIOFieldReferences(gauge, all));
    ASSERT_EQ(all.GetReferenceCount(), 2u);
    std::vector<std::string> keywords;
    // A record belongs to one owner and may chain several fields, so both levels are walked to
    // gather the keywords.
    for (IOFieldCursor* record = all.FirstObject(); record; record = all.NextObject()) {
        EXPECT_EQ(record->GetOwner(), &gauge);
        for (DIOValue* field = record->GetFirst(); field; field = record->GetNext())
            keywords.push_back(field->GetKeyword());
    }
    // Sorted so that the check does not depend on the order in which the table hands out its
    // records.
    std::sort(keywords.begin(), keywords.end());
    EXPECT_EQ(keywords, (std::vector<std::string>{"AlarmSignal", "ValueSignal"}));
}

TEST_F(Walkers, IOConversionSucceedsForEmptyFieldsAndStopsAtTheFirstFailure)
{
    Gauge<kMeterType> gauge;
    EXPECT_TRUE(ConvertIOFields(gauge));
    // Without a previous driver no address can be converted.
    gauge.value.SetRawText("D100");
    gauge.alarm.SetRawText("M7");
    EXPECT_FALSE(ConvertIOFields(gauge));
    // A failed conversion must leave the addresses as they were entered.
    EXPECT_EQ(gauge.value.GetAddress(), "D100");
    EXPECT_EQ(gauge.alarm.GetAddress(), "M7");
}

TEST_F(Walkers, EmptyIOFieldFailsOnlyWhileTheProjectTestRuns)
{
    Gauge<kMeterType> gauge;
    // The same empty field passes here and fails after the restart below; the only difference is
    // that the project test is running.
    EXPECT_TRUE(CheckIONotEmpty(gauge, gauge.value));
    RestartTestPoints();
    EXPECT_FALSE(CheckIONotEmpty(gauge, gauge.value));
    EXPECT_EQ(GetLastValidationCode(), 1031);
    ASSERT_EQ(TestPoints().size(), 1u);
    // The test point carries the object, not just the code, so the message can be traced to the
    // gauge it came from.
    EXPECT_EQ(TestPoints()[0].object, &gauge);
    gauge.value.SetRawText("D100");
    EXPECT_TRUE(CheckIONotEmpty(gauge, gauge.value));
}

TEST_F(Walkers, FailedCheckBecomesATestPointOnlyWhileTheProjectTestRuns)
{
    Gauge<kMeterType> gauge;
    // The result is handed back unchanged in all three calls. Only a failure during a running
    // project test also leaves a point, with the type's display name as its text.
    EXPECT_FALSE(ReportCheckResult(gauge, false));
    EXPECT_TRUE(TestPoints().empty());
    RestartTestPoints();
    EXPECT_TRUE(ReportCheckResult(gauge, true));
    EXPECT_TRUE(TestPoints().empty());
    EXPECT_FALSE(ReportCheckResult(gauge, false));
    ASSERT_EQ(TestPoints().size(), 1u);
    std::string typeName;
    gauge.GetTypeDisplayName(typeName);
    EXPECT_EQ(TextOf(TestPoints()[0]), typeName);
}

// ---- colour scheme ------------------------------------------------------------------------

// A model with a colour display and one without, from the catalogue.
std::pair<int32_t, int32_t> colourAndMonochromeModels()
{
    int32_t colour = 0, monochrome = 0;
    // Numbers without a model give no terminal and are skipped, and the search ends as soon as one
    // of each kind is found. A 0 in the result means that kind was not found, which the caller
    // asserts against.
    for (int32_t id = 1; id < 400 && (!colour || !monochrome); ++id) {
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(id);
        if (!terminal)
            continue;
        if (terminal->IsColorDisplay()) {
            // This inner test needs the braces around it: a second colour model must do nothing,
            // and must not fall through to the monochrome branch.
            if (!colour)
                colour = id;
        } else if (!monochrome) {
            monochrome = id;
        }
    }
    return {colour, monochrome};
}

TEST_F(Walkers, ColourSchemeSetsColourFieldsOnlyOnColourDisplays)
{
    const auto [colour, monochrome] = colourAndMonochromeModels();
    ASSERT_NE(colour, 0);
    ASSERT_NE(monochrome, 0);
    // A bar graph's fill colour is one of the scheme's entries.
    Gauge<30> gauge;
    // The terminal is set before the scheme file is made, because that file is built for the
    // project's current terminal.
    m_project->SetTerminal(TerminalCatalogue::CreateTerminal(colour));
    EXPECT_FALSE(ApplyColorSchemeFields(gauge)) << "no scheme";

    // The scheme has one entry, for the fill colour of type 30, so the gauge goes from its default
    // 3 to 12.
    SchemeFile file(*m_project->GetTerminal(), "walkers", "[ColorScheme]\nGrAnaBarFillColor=12\n");
    ASSERT_TRUE(m_project->LoadColorScheme("walkers"));
    EXPECT_TRUE(ApplyColorSchemeFields(gauge));
    EXPECT_EQ(gauge.fill.GetValue(), 12u);
    // The meter has a fill colour, but the scheme names none for it.
    Gauge<kMeterType> meter;
    EXPECT_FALSE(ApplyColorSchemeFields(meter));
    EXPECT_EQ(meter.fill.GetValue(), 3u);

    Gauge<30> onMonochrome;
    m_project->SetTerminal(TerminalCatalogue::CreateTerminal(monochrome));
    // On the monochrome terminal the walker reports no change and a fresh gauge keeps its 3.
    EXPECT_FALSE(ApplyColorSchemeFields(onMonochrome));
    EXPECT_EQ(onMonochrome.fill.GetValue(), 3u);
}

// ---- print ------------------------------------------------------------------------------

// A canvas of a few lines per page that records what is printed.
class RecordingCanvas : public PrintContext {
public:
    explicit RecordingCanvas(int32_t linesPerPage, size_t acceptedLines = 1000)
        : m_linesPerPage(linesPerPage), m_accepted(acceptedLines)
    {
    }
    bool IsCountingPass() const override { return true; }
    bool IsAtPageTop() const override { return m_pos.top == 0; }
    bool NewPage() override
    {
        // At the top of a page nothing happens, so asking for a new page twice leaves no empty
        // page between.
        if (!IsAtPageTop()) {
            ++m_pos.page;
            m_pos.top = 0;
        }
        return true;
    }
    int32_t GetPage() const override { return m_pos.page; }
    PagePos GetPagePos() const override { return m_pos; }
    // Only the position goes back. Lines recorded before the call stay, so after a second layout
    // the record holds the output of both attempts.
    void SetPagePos(const PagePos& position) override { m_pos = position; }
    TabStops SetTabStops(TabStops stops) override
    {
        // The old stops are returned to the caller, who can set them again afterwards; the
        // page-crossing test checks that this happened.
        std::swap(stops, m_tabs);
        return stops;
    }
    bool PrintSeparator() override { return put("---"); }
    bool PrintLine(const std::string& text, int32_t) override { return put(text); }
    bool PrintLabelValueMode(const std::string& label, const std::string& value, int32_t) override
    {
        return put(label + "\t" + value);
    }
    bool PrintDoubleSeparator() override { return put("==="); }
    bool PrintHeading(const std::string& text) override { return put(text); }
    bool IsTableMode() const override { return false; }
    // One unit per character keeps widths predictable without a font.
    int32_t GetTextWidth(const std::string& text) const override { return static_cast<int32_t>(text.size()); }
    int32_t GetPrintableWidth() const override { return 80; }

    std::vector<std::string> lines;
    TabStops m_tabs{10, 20};

private:
    bool put(const std::string& text)
    {
        // The limit is checked before the line is stored, so with 3 accepted lines the fourth call
        // returns false and the record stays at three.
        if (lines.size() >= m_accepted)
            return false;
        lines.push_back(text);
        // The page turns as soon as its last line is filled: with 5 lines per page, the fifth call
        // already leaves the position at the top of the next page.
        if (++m_pos.top >= m_linesPerPage) {
            ++m_pos.page;
            m_pos.top = 0;
        }
        return true;
    }

    int32_t m_linesPerPage;
    size_t m_accepted;
    PagePos m_pos;
};

// Clone and CopyFrom copy the counters too, so when PrintObject restores the layout, the start
// mark of the abandoned attempt disappears from the count.
class RecordingLayout : public CPageData {
public:
    bool PrintPart(PrintContext&) override { return true; }
    void MarkStart(PrintContext& page) override { startPage = page.GetPage(); ++starts; }
    void MarkEnd(PrintContext& page) override { endPage = page.GetPage(); }
    bool ContinuePrinting(PrintContext&) const override { return true; }
    std::unique_ptr<CPageData> Clone() const override { return std::make_unique<RecordingLayout>(*this); }
    // Valid only for another RecordingLayout, which is what Clone produces.
    void CopyFrom(const CPageData& other) override { *this = static_cast<const RecordingLayout&>(other); }
    CPageData* GetPart(int32_t) override { return this; }
    int32_t startPage = 0;
    int32_t endPage = 0;
    int starts = 0;
};

TEST_F(Walkers, FieldListPrintsTheFieldsThatHoldAValue)
{
    Gauge<kMeterType> gauge;
    RecordingCanvas page(100);
    EXPECT_TRUE(PrintFieldList(gauge, page));
    std::string typeName;
    ASSERT_TRUE(TypeDisplayNameFromId(kMeterType, typeName));
    ASSERT_GE(page.lines.size(), 4u);
    EXPECT_EQ(page.lines[0], "---");
    // The type name is converted from the OEM to the ANSI code page. Its value is empty, so the
    // canvas leaves just the tab behind it.
    EXPECT_EQ(page.lines[1], OemToAnsi(typeName) + "\t");
    EXPECT_EQ(page.lines[2], "\tLevel\t: 5");
    EXPECT_EQ(page.lines[3], "\tFillColor\t: 3");
}

TEST_F(Walkers, FieldListOfATypeWithoutDisplayNamePrintsOnlyTheRule)
{
    Gauge<kNoRowType> stranger;
    RecordingCanvas page(100);
    // The rule is printed before the name is looked up, so it is on the page even though the list
    // then fails.
    EXPECT_FALSE(PrintFieldList(stranger, page));
    EXPECT_EQ(page.lines, std::vector<std::string>{"---"});
}

TEST_F(Walkers, FieldListStopsWhenThePageRefusesALine)
{
    Gauge<kMeterType> gauge;
    RecordingCanvas page(100, 3);
    // The list needs at least four lines and the canvas takes three. The refusal must come back as
    // false instead of being swallowed.
    EXPECT_FALSE(PrintFieldList(gauge, page));
    EXPECT_EQ(page.lines.size(), 3u);
}

TEST_F(Walkers, ObjectThatCrossesAPageIsLaidOutAgainFromANewPage)
{
    Gauge<kMeterType> gauge;
    RecordingCanvas page(5);
    // Two of the five lines are used up, and the gauge needs at least four, so the first attempt
    // runs over the end of page 1.
    page.PrintLine("earlier output", 2);
    page.PrintLine("earlier output", 2);
    RecordingLayout layout;
    const PrintRange all;
    EXPECT_TRUE(PrintObject(gauge, page, layout, all));
    EXPECT_EQ(gauge.bodies, 2);
    // The layout went back to its state before the first attempt and was marked once more.
    EXPECT_EQ(layout.starts, 1);
    // The first attempt began on page 1. After going back, PrintObject asks for a new page, and
    // the second attempt starts on page 2.
    EXPECT_EQ(layout.startPage, 2);
    EXPECT_EQ(page.m_tabs, (PrintContext::TabStops{10, 20}));
}

TEST_F(Walkers, ObjectThatFitsIsPrintedOnce)
{
    Gauge<kMeterType> gauge;
    RecordingCanvas page(50);
    RecordingLayout layout;
    EXPECT_TRUE(PrintObject(gauge, page, layout, PrintRange{}));
    EXPECT_EQ(gauge.bodies, 1);
    EXPECT_EQ(layout.startPage, 1);
    EXPECT_EQ(layout.endPage, 1);
}

TEST_F(Walkers, ObjectOutsideTheRangePrintsNothingAndPrintingGoesOn)
{
    Gauge<kMeterType> gauge;
    RecordingCanvas page(50);
    RecordingLayout layout;
    // A skipped object still returns true, because false would read as a refused page and end the
    // print-out. Neither the body nor the layout's start mark is reached.
    EXPECT_TRUE(PrintObject(gauge, page, layout, PrintRange{0, 0, 0}));
    EXPECT_EQ(gauge.bodies, 0);
    EXPECT_EQ(layout.starts, 0);
    EXPECT_TRUE(page.lines.empty());
}

TEST(YesNo, PrintsTheResourceTexts)
{
    EXPECT_EQ(FormatYesNo(true), "YES");
    EXPECT_EQ(FormatYesNo(false), "NO");
}

} // namespace
} // namespace td::test
