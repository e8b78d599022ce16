// The project's adaptation to another terminal model or driver: the parts adapt in turn,
// IO follows a change to two controllers, colours are reduced, the test run changes
// nothing and a Cancel puts everything back.

#include "LanguageFixture.h"

#include "core/TypeRegistry.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/CLangChange.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "core/fields/DFColor.h"
#include "platform/Exceptions.h"
#include "platform/ProgressSink.h"
#include "project/ProjectFile.h"
#include "compiler/settings/TOSetupCountry.h"
#include "core/Validation.h"
#include "setup/DSetupCountry.h"
#include "project/GenericProjectPart.h"
#include "support/ProgramLanguageFile.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

#include <fstream>
#include <iterator>

namespace td::test {
namespace {

// Swaps the factories of project parts 144 and 86 for counting ones, makes a project with them,
// changes its terminal model or driver and reads from the counters what the change asked of the
// parts. The counters are static, so they outlive the parts and are zeroed in SetUp. Two progress
// sinks watch the change from outside: CancellingProgress ends it after a number of Advance calls,
// and RecordingWindow logs title, range and closing position through an opener that a test
// installs and puts back. A test that needs another model resets m_current, replaces m_project and
// then sets m_current again.
struct Counters {
    int adapted = 0;
    int tested = 0;
    int converted = 0;
};

// A project part that counts what the terminal change asks of it and carries colours.
template <int32_t Type, bool FailsToConvert>
class CountingPart : public GenericProjectPart {
public:
    // The five colours share one keyword; the index that EnumerateFields puts into the FieldRef
    // tells them apart.
    class ColorField : public DFColor {
    public:
        const char* GetKeyword() const override { return "Color"; }
    };

    // The template argument doubles as the part's type number, so it has to match the number under
    // which Create is registered.
    CountingPart() : GenericProjectPart(Type) {}

    // One set of counters per instantiation: Loggers and Recipes count apart, and the counts stay
    // readable when a change puts another part object in place.
    static Counters counters;
    // A plain static function, so that it can be handed to TypeRegistry::SetFactory. Nothing here
    // keeps the new object; it belongs to the caller.
    static DBase* Create() { return new CountingPart; }
    // Gives field number n and answers false outside the range, so a caller can count up from 0
    // until it stops: n = 4 is the last colour, n = 5 and n = -1 are refused. The object must be
    // of this instantiation, as the static_cast does not check it.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<CountingPart&>(object);
        *ref = FieldRef();
        // ref has been cleared by now, so a refused n leaves it empty and not at a field from an
        // earlier call.
        if (n < 0 || n >= int(std::size(self.colors)))
            return false;
        ref->field = &self.colors[size_t(n)];
        ref->index = n;
        return true;
    }

    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<CountingPart>(); }
    // The base copies its own contents first; the colours then go through the enumerator that
    // level 0 hands out, so a field added there is copied without a change here.
    void CopyFrom(const DBase& other) override
    {
        GenericProjectPart::CopyFrom(other);
        CopyFieldList(*this, other, &CountingPart::EnumerateFields);
    }
    // Levels walk up the class hierarchy. Level 0 is the colours of this class, and a higher level
    // goes to the base less one, so level 1 here is the base's level 0. A negative level has no
    // enumerator.
    FieldEnumerator GetFieldEnumerator(int32_t level) const override
    {
        if (level == 0)
            return &CountingPart::EnumerateFields;
        return level < 0 ? nullptr : GenericProjectPart::GetFieldEnumerator(level - 1);
    }
    // Counts real changes and test runs apart, so that a test can tell which of the two reached
    // the part. The colours are not touched here.
    bool OnTerminalChange(bool apply) override
    {
        // The conditional yields the counter itself and not a copy, so the increment lands in the
        // chosen field.
        ++(apply ? counters.adapted : counters.tested);
        return true;
    }
    // Counts before it answers, so a part that fails is still seen to have been asked. The answer
    // is fixed by the template argument: false for Loggers, true for Recipes.
    bool ConvertIOToNewDriver() override
    {
        ++counters.converted;
        return !FailsToConvert;
    }

    // EnumerateFields takes its bound from this size. paintLoggers goes by the length of its own
    // value list, so the array must not be shorter than that list.
    std::array<ColorField, 5> colors;
};

// A static member of a class template is defined outside the class; the instantiations each get
// their own, starting at zero.
template <int32_t Type, bool FailsToConvert>
Counters CountingPart<Type, FailsToConvert>::counters;

using Loggers = CountingPart<144, true>;
using Recipes = CountingPart<86, false>;

// A progress window whose user presses Cancel after a number of steps.
class CancellingProgress : public ProgressSink {
public:
    // With steps = 1 the first Advance already brings the Cancel; with 0 the operation is
    // cancelled from the start.
    explicit CancellingProgress(int steps) : m_steps(steps) {}
    void SetRange(int64_t) override {}
    // Uses up no step, so an operation that reports by position alone does not reach the Cancel.
    void SetPosition(int64_t) override {}
    // Takes one off whatever the size of the step: the Cancel comes after a number of calls, not
    // at a place on the bar.
    void Advance(int64_t) override { --m_steps; }
    void SetText(const std::string&) override {}
    // Stays true once reached, as the count only falls, so an operation that looks late still sees
    // the Cancel.
    bool IsCancelled() const override { return m_steps <= 0; }

private:
    int m_steps;
};

// Fixture whose project holds the two counting parts. m_current is made from the raw pointer of
// m_project, which sets the order in the tests: reset it, replace the project, emplace it anew.
class TerminalChange : public LanguageTest {
protected:
    void SetUp() override
    {
        // The fixture's first project fills the real factories; the counting parts replace
        // two of them after that, and the project is made again with them.
        LanguageTest::SetUp();
        // Read before the first SetFactory, or the counting factories would be saved as the
        // previous ones. Index 0 is type 144 and index 1 is type 86, as TearDown expects.
        m_previous = {TypeRegistry::GetFactory(144), TypeRegistry::GetFactory(86)};
        TypeRegistry::SetFactory(144, &Loggers::Create);
        TypeRegistry::SetFactory(86, &Recipes::Create);
        // Static counters still hold what an earlier test in the same process left in them.
        Loggers::counters = {};
        Recipes::counters = {};
        m_current.reset();
        // Made after the factories were swapped; a project made earlier would hold the real parts
        // and loggers() would find no Loggers.
        m_project = newProject(kTaviro30_410);
        m_current.emplace(m_project.get());
    }
    // The reverse of SetUp: the base clears up while the counting factories are still registered,
    // and the real ones return last.
    void TearDown() override
    {
        LanguageTest::TearDown();
        TypeRegistry::SetFactory(144, m_previous[0]);
        TypeRegistry::SetFactory(86, m_previous[1]);
    }

    // Looks the part up on each call, since a model change or the restoring after a Cancel may put
    // another object in place.
    Loggers& loggers() { return *dynamic_cast<Loggers*>(m_project->GetPart(DProject::Part::DataLoggers)); }

    // Colours 200, 16, 255, 15 and 7 in the loggers part.
    void paintLoggers()
    {
        // Chosen round the limit of a display with 16 colours: 200, 16 and 255 lie above the
        // highest index 15, 15 lies on it and 7 below.
        const uint32_t values[] = {200, 16, 255, 15, 7};
        for (size_t n = 0; n < std::size(values); ++n)
            loggers().colors[n].SetValue(values[n]);
    }

    // Values in field order, so one comparison with the list in paintLoggers shows whether
    // anything moved.
    std::vector<uint32_t> macroColors()
    {
        std::vector<uint32_t> values;
        for (const auto& color : loggers().colors)
            values.push_back(color.GetValue());
        return values;
    }

    std::array<ObjectFactory, 2> m_previous {};
};

// Calls ReduceObjectColors on the part directly, without a model change, so that the mapping is
// seen by itself.
TEST_F(TerminalChange, ColoursAboveTheDisplayAreReducedByTheTable)
{
    // A colour display of 16 colours.
    m_current.reset();
    m_project = newProject(kTaviro70_200);
    m_current.emplace(m_project.get());
    // The expected values below hold for a highest colour index of 15, so the test stops here on a
    // model with another limit.
    ASSERT_TRUE(m_project->GetTerminal()->IsColorDisplay());
    ASSERT_EQ(m_project->GetTerminal()->GetMaxColorIndex(), 15);
    paintLoggers();
    EXPECT_TRUE(ReduceObjectColors(loggers()));
    // 200 becomes 8, 16 becomes 7 and 255 becomes 0, while 15 and 7 fit and stay. Neither clamping
    // nor a remainder gives this: 16 would end as 15 or as 0.
    EXPECT_EQ(macroColors(), (std::vector<uint32_t>{8, 7, 0, 15, 7}));
    // The second pass finds the five colours within 0 to 15 and reports no change, so a repeated
    // reduction does no harm.
    EXPECT_FALSE(ReduceObjectColors(loggers()));
}

TEST_F(TerminalChange, ChangeToTwoControllersConvertsTheIOOnceAndEveryPartConverts)
{
    m_current.reset();
    m_project = newProject(kTaviro10_200);
    m_current.emplace(m_project.get());
    // The IO is converted on the step from one controller to two, so the start must be a model
    // without the second.
    ASSERT_FALSE(m_project->GetTerminal()->SupportsTwoControllers());
    // Succeeds although the loggers part answers false to its conversion: the model change does
    // not pass that failure on, while the direct ConvertIOToNewDriver call below does.
    EXPECT_TRUE(m_project->ChangeTerminalModel(kTaviro30_410, &kSample, nullptr));
    EXPECT_EQ(m_project->GetTerminal()->GetModelId(), kTaviro30_410);
    EXPECT_EQ(Loggers::counters.adapted, 1);
    EXPECT_EQ(Loggers::counters.converted, 1);
    EXPECT_EQ(Recipes::counters.converted, 1);

    // A part that fails to convert does not stop the others.
    EXPECT_FALSE(m_project->ConvertIOToNewDriver());
    EXPECT_EQ(Loggers::counters.converted, 2);
    EXPECT_EQ(Recipes::counters.converted, 2);

    // A change between two-controller models converts nothing more.
    EXPECT_TRUE(m_project->ChangeTerminalModel(kTaviro30_410, &kSample, nullptr));
    // The target is the model the project already has. The parts are adapted again, from 1 to 2,
    // but the conversion count stays where the direct call left it.
    EXPECT_EQ(Recipes::counters.converted, 2);
    EXPECT_EQ(Recipes::counters.adapted, 2);
}

TEST_F(TerminalChange, DriverChangeConvertsTheIOOfEveryPartFromTheOldDriver)
{
    // The driver must be in place before it is selected; the missing driver at the end of the test
    // shows what happens otherwise.
    Install("drv_second_plc");
    // The loggers part fails its conversion; the recipes are converted all the same.
    EXPECT_FALSE(m_project->ChangePlcDriver(kSecond, 1));
    // The false above was no refusal: controller 1 has its new driver. The return value alone does
    // not tell a failed part from a rejected driver.
    EXPECT_EQ(SelectionOf(*m_project, 1), kSecond);
    EXPECT_EQ(Loggers::counters.converted, 1);
    EXPECT_EQ(Recipes::counters.converted, 1);
    // The old driver is held for the time of the conversion and has to be cleared even when a part
    // fails.
    EXPECT_EQ(GetPreviousPlcDriver(), nullptr);
    // Here false does mean a refusal, and the selection stays at the driver set before.
    EXPECT_FALSE(m_project->ChangePlcDriver(CDriverSelection("drv_missing", "X", "Y"), 1));
    EXPECT_EQ(SelectionOf(*m_project, 1), kSecond);
}

TEST_F(TerminalChange, CancelledReadDiscardsItsProject)
{
    const auto path = m_temp / "cancelled.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, path));
    CancellingProgress progress(1);
    // Set up after the file was written, so the write uses up no step and the single one is spent
    // on the read.
    ProgressScope window(&progress);
    // Declared outside the try block, so that it is still null, and can be checked, when the read
    // ends in an exception.
    std::unique_ptr<DProject> opened;
    try {
        opened = OpenProjectFile(path);
    } catch (const FileException&) {
    }
    EXPECT_EQ(opened, nullptr);
    // Opening makes other projects current for a while; after the Cancel the fixture's own must be
    // current again and not the discarded one.
    EXPECT_EQ(GetCurrentProject(), m_project.get());
}

TEST_F(TerminalChange, TestRunOnlyAsksAndChangesNothing)
{
    paintLoggers();
    // A colour of the project itself and not of a part, to show that a test run leaves both kinds
    // alone.
    m_project->defaultObjectBgColor.SetValue(200);
    EXPECT_TRUE(m_project->OnTerminalChange(false));
    // The false given to the project arrives at the part as its apply argument, so tested rises
    // and adapted stays at 0.
    EXPECT_EQ(Loggers::counters.tested, 1);
    EXPECT_EQ(Loggers::counters.adapted, 0);
    EXPECT_EQ(macroColors(), (std::vector<uint32_t>{200, 16, 255, 15, 7}));
    EXPECT_EQ(m_project->defaultObjectBgColor.GetValue(), 200u);
}

TEST_F(TerminalChange, CancelLeavesTerminalDriversAndContentsAsTheyWere)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddSystemLanguage(m_project->GetTextTable(0), "English"), 0);
    settings().sysLang[0].SetValue(10);
    paintLoggers();
    // Copied as a string, since the table may be another object once the contents have been put
    // back. Table 1200 holds the first system language.
    const std::string before = library().FindTable(1200)->descr.Get();
    // Cancel once the settings dropped their user-defined system languages.
    CancellingProgress progress(10);
    // From here each Advance takes one of the ten steps. A step added to the change or removed
    // from it moves the point at which the Cancel lands.
    ProgressScope window(&progress);
    EXPECT_FALSE(m_project->ChangeTerminalModel(kTaviro70_200, &kSample, nullptr));
    EXPECT_EQ(m_project->GetTerminal()->GetModelId(), kTaviro30_410);
    EXPECT_EQ(SelectionOf(*m_project, 1), kSample);
    ASSERT_NE(m_project->GetTextLibrary()->FindTable(1200), nullptr);
    EXPECT_EQ(m_project->GetTextLibrary()->FindTable(1200)->descr.Get(), before);
    EXPECT_EQ(m_project->GetSystemLanguageCount(), 1);
    EXPECT_EQ(settings().sysLang[0].GetValue(), 10u);
    EXPECT_EQ(macroColors(), (std::vector<uint32_t>{200, 16, 255, 15, 7}));

    // Without a Cancel the change goes through.
    ProgressScope noWindow(nullptr);
    // The used-up window above would still answer that it is cancelled; the null scope covers it
    // for this second try.
    EXPECT_TRUE(m_project->ChangeTerminalModel(kTaviro70_200, &kSample, nullptr));
    EXPECT_EQ(m_project->GetTerminal()->GetModelId(), kTaviro70_200);
    // The new model drops the user-defined system language, so the count goes from 1 to 0. That is
    // the loss the Cancel had to undo.
    EXPECT_EQ(m_project->GetSystemLanguageCount(), 0);
}

TEST_F(TerminalChange, LanguageTextsAreAdjustedOncePerChange)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    const int32_t text = m_project->AddLibraryText("Pump", false);
    // Works off what adding the language and the text left pending, so that the wording \"Fan\" is
    // the one change open for the next adjustment.
    m_project->AdjustMultiLanguageTexts();
    ASSERT_TRUE(m_project->SetLibraryText(text, "Fan"));
    m_project->AdjustMultiLanguageTexts();
    // False because the adjustment has already used the mark up. The call also clears the mark, so
    // it can be asked once per change.
    EXPECT_FALSE(m_project->GetLangChange().TestAndReset(1));
    // Shown indexes leave the change pending.
    ASSERT_TRUE(m_project->SetLibraryText(text, "Valve"));
    m_display.indexShown = true;
    m_project->AdjustMultiLanguageTexts();
    m_display.indexShown = false;
    // The wording \"Valve\" is still waiting for an adjustment that runs without the indexes.
    EXPECT_TRUE(m_project->GetLangChange().TestAndReset(1));
}

// A progress window of the opener: what it was titled, its range and how far it went.
class RecordingWindow : public ProgressSink {
public:
    // Keeps a reference and a pointer, so both lists must outlive the window. positions may be
    // null when a test needs the log alone.
    explicit RecordingWindow(std::vector<std::string>& log, std::vector<int64_t>* positions = nullptr)
        : m_log(log), m_positions(positions)
    {
    }
    // Written on destruction, so its place in the log shows when the window closed and its number
    // how far the bar had come.
    ~RecordingWindow() override { m_log.push_back("closed at " + std::to_string(m_position)); }
    void SetRange(int64_t total) override { m_log.push_back("range " + std::to_string(total)); }
    void SetPosition(int64_t position) override
    {
        // SetPosition sets this value and Advance adds to it, so the closing entry is right for
        // both ways of reporting. Advance leaves nothing in positions.
        m_position = position;
        if (m_positions)
            m_positions->push_back(position);
    }
    void Advance(int64_t step) override { m_position += step; }
    void SetText(const std::string& text) override { m_log.push_back(text); }
    bool IsCancelled() const override { return false; }

private:
    std::vector<std::string>& m_log;
    std::vector<int64_t>* m_positions;
    int64_t m_position = 0;
};

TEST_F(TerminalChange, TheChangeAndTheTextAdjustmentOpenTheirProgressWindows)
{
    std::vector<std::string> log;
    std::vector<int64_t> positions;
    // The opener makes a fresh window on each call, and the windows write into the same log. It
    // captures locals by reference, so the previous opener has to return before they go.
    const ProgressWindowOpener previous = SetProgressWindowOpener(
        [&log, &positions]() -> std::unique_ptr<ProgressSink> { return std::make_unique<RecordingWindow>(log, &positions); });
    // Neither opened a window.
    EXPECT_TRUE(m_project->ChangeTerminalModel(kTaviro70_200, &kSample, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"Checking project...", "range 100", "closed at 100"}));
    // The bar stood at 0 until the window closed.
    EXPECT_EQ(positions, (std::vector<int64_t>{10, 50, 75, 77, 80, 85, 87, 88, 92, 93, 94, 95, 96, 97, 100}));

    // The first language reads the text blocks in, a step each, and then adjusts the texts.
    const auto count = [&](DProject::Part part) { return static_cast<DContainer*>(m_project->GetPart(part))->GetCount(); };
    auto* blocks = static_cast<DBlockContainer*>(m_project->GetPart(DProject::Part::Blocks));
    // Two blocks give the reading window two steps, which is the 2 in its closing entry below.
    ASSERT_NE(blocks->CreateBlock(7, false), nullptr);
    ASSERT_NE(blocks->CreateBlock(8, false), nullptr);
    // The adjustment takes one step per block and one per alarm.
    const int32_t steps = count(DProject::Part::Blocks) + count(DProject::Part::Alarms);
    log.clear();
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    const std::string blockCount = std::to_string(count(DProject::Part::Blocks));
    // Two windows one after the other and not nested: the first is closed before the second gets
    // its title.
    EXPECT_EQ(log, (std::vector<std::string>{"Reading...", "range " + blockCount, "closed at 2",
                                             "Adjusting multi language texts...", "range " + std::to_string(steps),
                                             "closed at " + std::to_string(steps)}));
    m_project->AddLibraryText("Pump", false);
    log.clear();
    m_project->AdjustMultiLanguageTexts();
    // With a language already there the blocks are not read in again, so the adjustment's window
    // stands alone.
    EXPECT_EQ(log, (std::vector<std::string>{"Adjusting multi language texts...", "range " + std::to_string(steps),
                                             "closed at " + std::to_string(steps)}));
    SetProgressWindowOpener(previous);
}

// The text adjustment's progress title is the string table's text under its number.
TEST_F(TerminalChange, ALanguageFileTranslatesTheTextAdjustmentsProgressTitle)
{
    // The escape ends before the k, which is no hexadecimal digit, so the text holds the single
    // byte E5 followed by \"klige\".
    const ProgramLanguageFile language(m_temp / "langnor.lng", "893=Tilpasser flerspr\xe5klige tekster\n");
    std::vector<std::string> log;
    const ProgressWindowOpener previous =
        SetProgressWindowOpener([&log]() -> std::unique_ptr<ProgressSink> { return std::make_unique<RecordingWindow>(log); });
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    m_project->AddLibraryText("Pump", false);
    // Adding the language may log windows of its own; after clearing, the first entry is the title
    // of the adjustment.
    log.clear();
    m_project->AdjustMultiLanguageTexts();
    SetProgressWindowOpener(previous);
    // front() needs an entry. The opener is already put back at this point, so leaving the test
    // here does not leave it behind.
    ASSERT_FALSE(log.empty());
    // The dots are not part of the text in the language file; they are added to it for the title.
    EXPECT_EQ(log.front(), "Tilpasser flerspr\xe5klige tekster...");
}

TEST_F(TerminalChange, ModelWithFewerLEDsDropsTheLEDsAboveItsCount)
{
    // Counts on a terminal made just for the question. A model that cannot be made or has no LEDs
    // counts as 0.
    const auto ledCount = [](int32_t model) {
        const auto terminal = TerminalCatalogue::CreateTerminal(model);
        const TLed* leds = terminal ? terminal->GetLeds() : nullptr;
        return leds ? leds->GetLedCount() : 0;
    };
    const int32_t before = ledCount(kTaviro30_410);
    const int32_t after = ledCount(kTaviro10_200);
    // With equal counts nothing would be dropped and the test would prove nothing.
    ASSERT_GT(before, after);
    auto* leds = dynamic_cast<DLEDContainer*>(m_project->GetPart(DProject::Part::Leds));
    ASSERT_NE(leds, nullptr);
    // LED numbers start at 1, so the loop fills each number the old model has.
    for (int32_t n = 1; n <= before; ++n) {
        DLED led(n);
        led.io.SetText("D8192@8");
        ASSERT_TRUE(leds->StoreLED(n, led));
    }
    EXPECT_TRUE(m_project->ChangeTerminalModel(kTaviro10_200, &kSample, nullptr));
    // Fetched again, since the change may have put another container in place.
    leds = dynamic_cast<DLEDContainer*>(m_project->GetPart(DProject::Part::Leds));
    EXPECT_EQ(leds->GetCount(), after);
}

TEST_F(TerminalChange, AResizableFontWithoutAWidthTakesWidthEightAndKeepsItsHeight)
{
    const int32_t from = TerminalCatalogue::GetModelId("TAVIRO70_410");
    const int32_t to = TerminalCatalogue::GetModelId("TAVIRO90_410");
    m_current.reset();
    m_project = newProject(from);
    m_current.emplace(m_project.get());
    ASSERT_TRUE(m_project->GetTerminal()->SupportsResizableFonts());
    m_project->font.SetSizeText(DFFixedFont::ResizableSizeText());
    // The largest unsigned value marks a missing width and reads back as -1 when cast to int32_t.
    m_project->font.SetResizableSize(uint32_t(-1), 16);
    ASSERT_EQ(int32_t(m_project->font.GetWidth()), -1);
    // A test run changes nothing.
    m_project->OnTerminalChange(false);
    EXPECT_EQ(int32_t(m_project->font.GetWidth()), -1);
    // Both models have resizable fonts, so the kind of font stays and the missing width is what
    // the change has to fill in.
    ASSERT_TRUE(m_project->ChangeTerminalModel(to, &kSample, nullptr));
    ASSERT_TRUE(m_project->GetTerminal()->SupportsResizableFonts());
    EXPECT_EQ(m_project->font.GetWidth(), 8u);
    EXPECT_EQ(m_project->font.GetHeight(), 16u);
}

TEST_F(TerminalChange, AnOpenedProjectIsCheckedInItsWindowAndItsFontWithoutAWidthTakesWidthEight)
{
    m_current.reset();
    m_project = newProject(TerminalCatalogue::GetModelId("TAVIRO70_410"));
    m_current.emplace(m_project.get());
    ASSERT_TRUE(m_project->GetTerminal()->SupportsResizableFonts());
    m_project->font.SetSizeText(DFFixedFont::ResizableSizeText());
    m_project->font.SetResizableSize(uint32_t(-1), 16);
    const auto path = m_temp / "widthless.tdp";
    // The file is written with the missing width still in it, so the 8 found later comes from
    // opening it.
    ASSERT_TRUE(WriteProjectFile(*m_project, path));

    std::vector<std::string> log;
    std::vector<int64_t> positions;
    const ProgressWindowOpener previous = SetProgressWindowOpener(
        [&log, &positions]() -> std::unique_ptr<ProgressSink> { return std::make_unique<RecordingWindow>(log, &positions); });
    std::unique_ptr<DProject> opened = OpenProjectFile(path);
    // Put back before the assert, which may leave the test while the opener still refers to log
    // and positions.
    SetProgressWindowOpener(previous);
    ASSERT_NE(opened, nullptr);
    // Only a model change opened the window and gave the font its width.
    EXPECT_EQ(log, (std::vector<std::string>{"Checking project...", "range 100", "closed at 100"}));
    EXPECT_EQ(positions.back(), 100);
    EXPECT_EQ(opened->font.GetWidth(), 8u);
    EXPECT_EQ(opened->font.GetHeight(), 16u);
}

TEST_F(TerminalChange, LanguageSettingsOfAModelWithoutThemAreNeitherWrittenNorKept)
{
    // The same reference is read after the change, so the test relies on the settings object
    // staying in place while its fields are reset.
    DSetupMultiLanguage& languages = settings();
    // The four values differ from the defaults expected below: true against false, D12 against
    // empty, 3 against 1 and 4 against 0.
    languages.enable.SetValue(true);
    languages.io.SetText("D12");
    languages.charSet[1].SetValue(3);
    languages.sysLang[2].SetValue(4);
    // Supported on the first model, so the answers after the change are due to the new one.
    ASSERT_TRUE(languages.enable.IsSupported());
    ASSERT_TRUE(m_project->ChangeTerminalModel(kTaviro5, &kSample, nullptr));
    ASSERT_EQ(m_project->GetTerminal()->GetTOSetupMultiLanguage(), nullptr);
    // The four fields answered as supported on every model: the change kept them and the
    // file carried them for a model without languages.
    for (const DDataField* field : std::initializer_list<const DDataField*>{
             &languages.enable, &languages.io, &languages.charSet[1], &languages.sysLang[2]})
        EXPECT_FALSE(field->IsSupported()) << field->GetKeyword();
    EXPECT_FALSE(languages.enable.GetValue());
    EXPECT_TRUE(languages.io.IsEmpty());
    // A character set falls back to 1 and not to 0, unlike the system language after it.
    EXPECT_EQ(languages.charSet[1].GetValue(), 1);
    EXPECT_EQ(languages.sysLang[2].GetValue(), 0u);
    const auto path = m_temp / "no-languages.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, path));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses round the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The section heading is written on this model too; it is the fields under it that are left
    // out.
    const size_t section = text.find("[SetupMultiLanguage]");
    ASSERT_NE(section, std::string::npos);
    // Cuts from the heading to the next blank line. If none follows, the length is larger than the
    // rest, and substr stops at the end of the text.
    const std::string body = text.substr(section, text.find("\n\n", section) - section);
    // IO= is searched with its line feed and indentation, so that a longer keyword ending the same
    // way does not match. The open endings of the last two cover their indexes.
    for (const char* key : {"Enable=", "\n            IO=", "CharSet_", "SysLang_"})
        EXPECT_EQ(body.find(key), std::string::npos) << key << body;
}

TEST_F(TerminalChange, ALanguagesCharacterSetIsOneTheModelsCountrySettingsTake)
{
    DSetupMultiLanguage& languages = settings();
    auto* country = dynamic_cast<TOSetupCountry*>(m_project->GetTerminal()->GetTOSetupCountry());
    ASSERT_NE(country, nullptr);
    // A field of its own, so that trying values leaves the project's settings alone.
    DSetupCountry::CountryCharacterSetField probe;
    int32_t refused = 0;
    // Looks for the first set the model refuses. Sets start at 1, so 0 can stand for none found.
    for (int32_t set = 1; set <= 13 && refused == 0; ++set) {
        probe.SetValue(set);
        if (country->CheckCharacterSet(probe) != 0)
            refused = set;
    }
    ASSERT_NE(refused, 0);
    // Every set was taken, and one the model refuses went to the terminal as code 0.
    EXPECT_FALSE(languages.charSet[0].IsValueAllowed(refused));
    // Belongs to the refusal just above, so it is read before the next check can replace it.
    EXPECT_EQ(GetLastValidationCode(), 1005);
    EXPECT_TRUE(languages.charSet[0].IsValueAllowed(1));
}

// The alarm group "DEFAULT" has its colours reduced with the blocks' objects; another
// colour within the new display stays.
TEST_F(TerminalChange, TheDefaultAlarmGroupsColoursAreReducedToTheNewDisplay)
{
    constexpr int32_t kTaviro70_420 = 137;
    m_current.reset();
    m_project = newProject(kTaviro70_420);
    m_current.emplace(m_project.get());
    // With 256 colours 200 is valid at the start and falls out of range through the change.
    ASSERT_EQ(m_project->GetTerminal()->GetMaxColorIndex(), 255);
    // Searches by name on each call, since the group after the change may be another object.
    const auto defaultGroup = [this] {
        auto* groups = dynamic_cast<DAlarmGroupContainer*>(m_project->GetPart(DProject::Part::AlarmGroups));
        return groups ? groups->FindGroup(DAlarmGroupContainer::kDefaultGroupName) : nullptr;
    };
    ASSERT_NE(defaultGroup(), nullptr);
    defaultGroup()->activeBgColor.SetValue(200);
    defaultGroup()->inactiveBgColor.SetValue(12);
    EXPECT_TRUE(m_project->ChangeTerminalModel(kTaviro70_200, &kSample, nullptr));
    ASSERT_EQ(m_project->GetTerminal()->GetMaxColorIndex(), 15);
    ASSERT_NE(defaultGroup(), nullptr);
    // The same step from 200 to 8 that the table test shows for a part's colours.
    EXPECT_EQ(defaultGroup()->activeBgColor.GetValue(), 8u);
    EXPECT_EQ(defaultGroup()->inactiveBgColor.GetValue(), 12u);
}

} // namespace
} // namespace td::test
