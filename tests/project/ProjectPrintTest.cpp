// The project's part of the documentation print: the sections the choices pick, the
// contents page that lists them, and the terminal front of the fly-leaf.

#include "CurrentProjectFixture.h"

#include "core/BlockReferenceSink.h"
#include "core/PrintLayout.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistrySeam.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrJump.h"
#include "objects/lists/Dib.h"
#include "objects/text/DTxStaticString.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DKDPrinterSetup.h"
#include "objects/lists/DLogger.h"
#include "objects/lists/DPassword.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "project/PrintOptions.h"
#include "project/TextScreenPicture.h"
#include "project/diagram/BlockDiagram.h"
#include "setup/DSetupRecipeSignals.h"
#include "render/RecordingFrontCanvas.h"
#include "render/front/FrontPrint.h"
#include "support/PopulatedProject.h"
#include "support/PrintCanvas.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <regex>

namespace td::test {
namespace {

// A device whose characters are 1 unit wide and lines 1 unit high, recording the texts.
class BlankDevice : public PrintDevice {
public:
    int32_t LineHeight(PrintFont) const override { return 1; }
    int32_t AverageCharWidth() const override { return 1; }
    int32_t TextWidth(PrintFont, std::string_view text) const override { return int32_t(text.size()); }
    bool CanDrawBitmaps() const override { return true; }
    void DrawText(PrintFont, int32_t, int32_t, std::string_view text, const std::vector<int32_t>&) override
    {
        texts.emplace_back(text);
    }
    std::vector<std::string> texts;
    int32_t lines = 0;
    int32_t images = 0;
    void DrawLine(int32_t, int32_t, int32_t, int32_t, int32_t) override { ++lines; }
    void FillWhite(int32_t, int32_t, int32_t, int32_t) override {}
    void DrawImage(const std::vector<uint8_t>& bytes, int32_t x, int32_t y, int32_t width, int32_t height) override
    {
        ++images;
        image = bytes;
        imageRect = {1, x, y, x + width, y + height};
    }
    std::vector<uint8_t> image;
    PrintContext::PagePos imageRect;
    bool DrawPicture(const std::string&, int32_t, int32_t, int32_t, int32_t) override { return false; }
    int32_t DotsPerInch() const override { return 300; }
};

class ProjectPrint : public ProjectTest {};

// The front not at its largest whole zoom, not centred, or the screen placed off its
// display window.
TEST_F(ProjectPrint, TheFrontIsCentredAtTheLargestWholeZoom)
{
    Install("drv_sample_plc");
    DProject project(kTaviro30_410, &kSample);
    CurrentProjectScope current(&project);
    const TDisplay* display = project.GetTerminal()->GetDisplay();
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(display->GetWidth(), 240);
    BlankDevice device;
    PrintLayout page(device, {1, 0, 0, 1000, 1400}, false, display->GetWidth());
    double scale = 0;
    // The 386 x 218 front (borders 81 / 77 / 65 / 77) fits 1000 x 800 twice.
    const DRect screen = project.DrawTerminalFront(page, DRect::FromInts(100, 200, 1100, 1000), scale);
    EXPECT_DOUBLE_EQ(scale, 2);
    EXPECT_EQ(screen, DRect::FromInts(214 + 162, 382 + 154, 214 + 162 + 480, 382 + 154 + display->GetHeight() * 2));
}

class Documentation : public CurrentProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        MakeCurrentProject(kTaviro30_410);
    }

    // The texts of page `page` after a counting pass over a page of 1000 lines of 200
    // characters; the body's answer on that page in printed.
    std::vector<std::string> print(const PrintOptions& options, int32_t page, bool* printed = nullptr)
    {
        BlankDevice device;
        PrintLayout layout(device, {1, 0, 0, 200, 1000}, false, 320);
        PageData document;
        m_project->PrintDocumentation(layout, document, options, "plant.hna");
        layout.ResetPosition();
        layout.SetCountingPass(false);
        layout.SetOutputPage(page);
        const bool result = m_project->PrintDocumentation(layout, document, options, "plant.hna");
        if (printed)
            *printed = result;
        return device.texts;
    }
    // The contents' own titles of the sections, not the parts' type names.
    static std::string title(DProject::Part part)
    {
        switch (part) {
        case DProject::Part::Password: return "Passwords";
        case DProject::Part::DataExchange: return "Controller data exchange container";
        case DProject::Part::DataLoggers: return "Data logging";
        case DProject::Part::Symbols: return "Symbols";
        case DProject::Part::TextStrips: return "Text strips";
        default: ADD_FAILURE() << "no title for the part"; return {};
        }
    }
};

TEST_F(Documentation, EveryChoiceOffPrintsNothing)
{
    bool printed = false;
    EXPECT_TRUE(print(PrintOptions(), 1, &printed).empty());
    EXPECT_TRUE(printed);
}

TEST_F(Documentation, ContentsListTheChosenSectionsWithTheirFirstPages)
{
    PrintOptions options;
    options.contents = 1;
    options.passwords = 1;
    options.symbols = 1;  // the symbol list is empty: left out of body and contents
    // The data exchange and the loggers print nothing while empty; the contents named
    // them with the page of the section after them.
    options.loggers = 1;
    options.dataExchange = 1;
    const std::vector<std::string> page1 = print(options, 1);
    ASSERT_GE(page1.size(), 2u);
    EXPECT_EQ(page1[0], "Contents");
    EXPECT_EQ(page1[1], "\t" + title(DProject::Part::Password) + "\t1");
    for (const DProject::Part part : {DProject::Part::Symbols, DProject::Part::DataExchange, DProject::Part::DataLoggers})
        EXPECT_EQ(std::count(page1.begin(), page1.end(), "\t" + title(part) + "\t1"), 0) << title(part);

    // With a logger the loggers' section prints and is listed.
    auto* loggers = dynamic_cast<DContainer*>(m_project->GetPart(DProject::Part::DataLoggers));
    ASSERT_NE(loggers, nullptr);
    ASSERT_TRUE(loggers->AddTail(new DLogger));
    const std::vector<std::string> filled = print(options, 1);
    EXPECT_EQ(std::count(filled.begin(), filled.end(), "\t" + title(DProject::Part::DataLoggers) + "\t1"), 1);
    EXPECT_EQ(std::count(filled.begin(), filled.end(), title(DProject::Part::DataLoggers)), 1);  // its heading
}

TEST_F(Documentation, FlyLeafNamesTheDocumentAndPushesTheContentsToTheNextPage)
{
    PrintOptions options;
    options.flyLeaf = 1;
    options.contents = 1;
    options.passwords = 1;
    const std::vector<std::string> page1 = print(options, 1);
    ASSERT_GE(page1.size(), 2u);
    EXPECT_EQ(page1[0], "");
    EXPECT_EQ(page1[1], "PLANT");  // upper case, without the extension
    EXPECT_EQ(std::count(page1.begin(), page1.end(), "Contents"), 0);
    const std::vector<std::string> page2 = print(options, 2);
    ASSERT_GE(page2.size(), 2u);
    EXPECT_EQ(page2[0], "Contents");
    EXPECT_EQ(page2[1], "\t" + title(DProject::Part::Password) + "\t2");
}

// The pass of a page after the block list skips the list by its record; the pages the
// list covers must hold what a layout from the start draws on them.
TEST_F(Documentation, BlockListPagesHoldWhatALayoutFromTheStartDraws)
{
    auto* blocks = dynamic_cast<DBlockContainer*>(m_project->GetPart(DProject::Part::Blocks));
    ASSERT_NE(blocks, nullptr);
    for (int32_t number = 100; number < 180; ++number)
        ASSERT_NE(blocks->CreateBlock(number, true), nullptr);
    BlankDevice device;
    PrintLayout layout(device, {1, 0, 0, 1000, 40}, false, 240);
    PageData record;
    EXPECT_TRUE(PrintObject(*blocks, layout, record, PrintRange()));
    std::vector<std::string> pages[2];
    for (int32_t page = 1; page <= 4; ++page) {
        for (const bool fromStart : {false, true}) {
            device.texts.clear();
            layout.ResetPosition();
            layout.SetCountingPass(false);
            layout.SetOutputPage(page);
            NoLayout none;
            PrintObject(*blocks, layout, fromStart ? static_cast<CPageData&>(none) : record, PrintRange());
            EXPECT_FALSE(device.texts.empty()) << page;
            pages[fromStart].push_back(std::accumulate(device.texts.begin(), device.texts.end(), std::string(),
                                                       [](std::string all, const std::string& text) {
                                                           return std::move(all) + text + "\n";
                                                       }));
        }
    }
    // A layout from the start knows no block's page: its lines end with the name.
    std::vector<std::string> withoutPages = pages[0];
    for (std::string& text : withoutPages)
        text = std::regex_replace(text, std::regex("(\t[^\t\n]*\t[^\t\n]*\t[^\t\n]*)\t\\d+\n"), "$1\n");
    EXPECT_EQ(withoutPages, pages[1]);
    // The list covers more than a page: its last block is not on page 1.
    EXPECT_EQ(pages[0][0].find("\t179\t"), std::string::npos);
    // With the blocks printed each line gives the page its block starts on: the list
    // takes pages 1 to 3, block 0 starts page 4 and each block a page of its own.
    EXPECT_NE(pages[0][0].find("\tBlock Name\tPage\n"), std::string::npos);
    EXPECT_NE(pages[0][0].find("\t  0\tGraphic\tMain\t4\n"), std::string::npos);
    EXPECT_NE(pages[0][2].find("\t179\tGraphic\t\t84\n"), std::string::npos);
    EXPECT_EQ(pages[0][3].rfind("Graphblock 0: Main", 0), 0u);
}

// The start block drawn in the page font, or not as the terminal's text screen.
TEST_F(Documentation, TextStartBlockPrintsAsTheTerminalsTextScreen)
{
    auto* blocks = dynamic_cast<DBlockContainer*>(m_project->GetPart(DProject::Part::Blocks));
    ASSERT_NE(blocks, nullptr);
    ASSERT_TRUE(blocks->DeleteBlock(0));
    auto* start = dynamic_cast<DTextBlock*>(blocks->CreateBlock(0, false));
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->AddTail(new DTxStaticString(std::string_view("Tank"), 0, 0)));
    ASSERT_TRUE(start->AddTail(new DTxStaticString(std::string_view("\x81l"), 2, 3)));  // OEM u-umlaut
    start->SortByPosition();
    if (start->HasFreeRows())
        start->InsertLineBreaks();
    ASSERT_EQ(start->RenderRows(), (std::vector<std::string> {"Tank", "", "   \x81l"}));
    start->fgColor.SetValue(1);
    start->bgColor.SetValue(0);
    const TDisplay* display = m_project->GetTerminal()->GetDisplay();
    ASSERT_NE(display, nullptr);

    BlankDevice device;
    PrintLayout layout(device, {1, 0, 0, 2000, 3000}, false, display->GetWidth());
    PrintOptions options;
    options.flyLeaf = 1;
    PageData document;
    m_project->PrintDocumentation(layout, document, options, "plant.hna");
    layout.ResetPosition();
    layout.SetCountingPass(false);
    layout.SetOutputPage(1);
    ASSERT_TRUE(m_project->PrintDocumentation(layout, document, options, "plant.hna"));
    EXPECT_EQ(std::count(device.texts.begin(), device.texts.end(), "Tank"), 0);
    ASSERT_EQ(device.images, 1);

    // The screen's grid: the block's screen size, else the text grid of the display.
    int32_t columns = start->screenSize.IsSupported() ? start->screenSize.GetColumns() : 0;
    int32_t rows = start->screenSize.IsSupported() ? start->screenSize.GetRows() : 0;
    if (columns == 0) {
        ASSERT_TRUE(display->IsTextDisplay());
        columns = display->GetTextColumns();
        rows = display->GetTextRows();
    }
    ASSERT_GT(columns, 0);
    const int32_t cellWidth = display->GetWidth() / columns;
    const int32_t cellHeight = display->GetHeight() / rows;
    const std::vector<uint8_t>& picture = device.image;
    ASSERT_TRUE(DibIsWellFormed(picture));
    EXPECT_EQ(DibWidth(picture), columns * cellWidth);
    EXPECT_EQ(DibHeight(picture), rows * cellHeight);
    EXPECT_EQ(DibGetColor(picture, 0), display->GetPaletteColor(0));
    EXPECT_EQ(DibGetColor(picture, 1), display->GetPaletteColor(1));
    // The picture is what the terminal's glyphs make of the rows in the editing code page.
    int32_t unicodeFont = -1;
    TextScreenLayout screen;
    screen.columns = columns;
    screen.rows = rows;
    screen.cellWidth = cellWidth;
    screen.cellHeight = cellHeight;
    screen.codePage = CodePageOfCharSet(m_project->GetLangTool().GetEditCharSet(unicodeFont));
    screen.foreground = display->GetPaletteColor(1);
    screen.background = display->GetPaletteColor(0);
    EXPECT_EQ(picture, RenderTextScreen({"Tank", "", "   \x81l"}, screen));
    EXPECT_NE(picture, RenderTextScreen({"Tank"}, screen));
}

TEST_F(Documentation, TextStripsAfterAnotherSectionHaveAPartOfTheirOwn)
{
    DTextStrip strip;
    strip.text.SetText("Start\nStop");
    strip.colorBg.SetText("192,192,192");
    auto* strips = dynamic_cast<DTextStripContainer*>(m_project->GetPart(DProject::Part::TextStrips));
    ASSERT_NE(strips, nullptr);
    ASSERT_TRUE(strips->SetStrip(1, strip));
    ASSERT_EQ(strips->GetCount(), 1);
    PrintOptions options;
    options.contents = 1;
    options.passwords = 1;
    options.textStrips = 1;
    const std::vector<std::string> page1 = print(options, 1);
    // The strips start a page of their own. Printed into the passwords' part, they were
    // listed on the passwords' page and skipped on the pages after it.
    EXPECT_EQ(std::count(page1.begin(), page1.end(), "\t" + title(DProject::Part::TextStrips) + "\t2"), 1);
}

TEST_F(Documentation, HeaderFollowsThePrintSettings)
{
    auto* setup = dynamic_cast<DKDPrinterSetup*>(m_project->GetPart(DProject::Part::PrintSettings));
    ASSERT_NE(setup, nullptr);
    struct Case {
        int32_t location, size;
        int32_t lines;  // large 10, small 7, none 0
    } const cases[] = {
        {DKDPrinterSetup::kBottom, DKDPrinterSetup::kLarge, 10},
        {DKDPrinterSetup::kTop, DKDPrinterSetup::kSmall, 7},
        {DKDPrinterSetup::kNone, DKDPrinterSetup::kLarge, 0},
    };
    for (const Case& c : cases) {
        setup->headerLocation.SetValue(c.location);
        setup->headerSize.SetValue(c.size);
        BlankDevice device;
        PrintLayout layout(device, {1, 0, 0, 200, 1000}, false, 320);
        layout.SetCountingPass(false);
        layout.SetOutputPage(1);
        m_project->DrawPageHeader(layout, "plant.hna", 4);
        EXPECT_EQ(device.lines, c.lines) << c.location << "/" << c.size;
        EXPECT_EQ(std::count(device.texts.begin(), device.texts.end(), "Page:1/4"), c.lines ? 1 : 0);
    }
}

TEST_F(Documentation, PrintSettingsSteerBoldPromptsAndPictures)
{
    auto* setup = dynamic_cast<DKDPrinterSetup*>(m_project->GetPart(DProject::Part::PrintSettings));
    ASSERT_NE(setup, nullptr);
    setup->printGraphics.SetValue(false);
    BlankDevice device;
    PrintLayout layout(device, {1, 0, 0, 200, 1000}, false, 320);
    m_project->PreparePrint(layout);
    layout.SetCountingPass(false);
    layout.SetOutputPage(1);
    const std::vector<uint8_t> picture(64, 0);
    const int32_t before = layout.GetPagePos().top;
    EXPECT_TRUE(layout.PrintBitmap(picture, 4, 4));
    EXPECT_EQ(device.images, 0);
    EXPECT_EQ(layout.GetPagePos().top, before);  // a picture left out takes no room
}

// The pages of a populated project's documentation; between the counting pass and the
// output passes `between` runs.
std::vector<std::string> printPages(DProject& project, const PrintOptions& options, const std::function<void()>& between,
                                    bool* sameOnEveryPass = nullptr)
{
    BlankDevice device;
    PrintLayout layout(device, {1, 0, 0, 200, 1000}, false, 320);
    PageData document;
    document.MarkStart(layout);
    project.PrintDocumentation(layout, document, options, "plant.hna");
    document.MarkEnd(layout);
    const int32_t pages = layout.GetPageRange(document).to;
    between();
    for (int32_t page = 1; page <= pages; ++page) {
        layout.ResetPosition();
        layout.SetCountingPass(false);
        layout.SetOutputPage(page);
        project.PrintDocumentation(layout, document, options, "plant.hna");
    }
    if (sameOnEveryPass)
        *sameOnEveryPass = layout.GetPageRange(document).to == pages;
    return device.texts;
}

TEST_F(ProjectPrint, CrossReferenceIsCollectedOnTheCountingPassAndListedInTheContents)
{
    Install("Intern", true);
    PopulatedProject populated("TAVIRO70_420");
    DProject& project = populated.Project();
    PrintOptions options;
    options.contents = 1;
    options.xref = 1;
    const std::vector<std::string> texts = printPages(project, options, [] {
        // A change after the counting pass waits for the next print.
        GetProjectPassword()->ioLogin.SetText("M8199");
    });
    const std::string heading = LoadResString(10214);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Contents");
    EXPECT_EQ(texts[1], "\t" + heading + "\t1");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), heading), 1);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("M8192", 0) == 0; }));
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("M8199") != std::string::npos; }));

    // The next print collects again.
    const std::vector<std::string> again = printPages(project, options, [] {});
    EXPECT_TRUE(std::any_of(again.begin(), again.end(), [](const std::string& t) { return t.rfind("M8199", 0) == 0; }));
}

TEST_F(ProjectPrint, TestListPrintsTheCheckOfTheCountingPass)
{
    Install("Intern", true);
    PopulatedProject populated("TAVIRO70_420");
    DProject& project = populated.Project();
    // An address the driver refuses makes the check report a point.
    GetProjectPassword()->ioLogin.SetText("NOWHERE");
    PrintOptions options;
    options.contents = 1;
    options.testList = 1;
    const CTestPointArray* before = GetTestPointList();
    const std::vector<std::string> texts = printPages(project, options, [] {});
    const std::string heading = LoadResString(477);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1], "\t" + heading + "\t1");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), heading), 1);
    EXPECT_GT(texts.size(), 3u);  // at least one point below the heading
    EXPECT_EQ(GetTestPointList(), before);  // the list of the user's own test is left alone
}

// The lines of the texts from the first one equal to `from` on.
std::vector<std::string> linesFrom(const std::vector<std::string>& texts, const std::string& from)
{
    const auto start = std::find(texts.begin(), texts.end(), from);
    return start == texts.end() ? std::vector<std::string>() : std::vector<std::string>(start, texts.end());
}

// A project test that found nothing printed a section saying the project is valid, and
// the contents named it: the print-out has no test section then.
TEST_F(Documentation, TestResultOfAProjectWithoutFindingsPrintsNoSection)
{
    PrintOptions options;
    options.contents = 1;
    options.testList = 1;
    const std::vector<std::string> texts = printPages(*m_project, options, [] {});
    EXPECT_EQ(texts, std::vector<std::string>{LoadResString(495)});
}

// The contents listed the recipe settings for a page that showed nothing of them; the
// directories were printed nowhere. The contents line is "SetupRecipeSignals", the page's
// heading "Recipes" (the contents line read "Recipes" for a while).
TEST_F(Documentation, RecipeSettingsPrintTheirDirectoriesUnderTheirTitle)
{
    DSetupRecipeSignals* recipes = GetSetupRecipeSignals();
    ASSERT_NE(recipes, nullptr);
    ASSERT_TRUE(recipes->IsSupportedByTerminal());
    recipes->enableDirectories.SetValue(true);
    recipes->directory[1].SetText("BATCH1");
    PrintOptions options;
    options.contents = 1;
    options.setup = 1;
    const std::vector<std::string> texts = printPages(*m_project, options, [] {});
    const std::string title = LoadResString(879);
    const auto contentsLine = [&texts](const std::string& contentsTitle) {
        return std::count_if(texts.begin(), texts.end(), [&contentsTitle](const std::string& text) {
            return text.rfind("\t" + contentsTitle + "\t", 0) == 0;
        });
    };
    EXPECT_EQ(contentsLine("SetupRecipeSignals"), 1);
    EXPECT_EQ(contentsLine(title), 0);
    const std::vector<std::string> section = linesFrom(texts, title);
    ASSERT_GE(section.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(section.begin() + 1, section.begin() + 4),
              (std::vector<std::string> {"\tEnable directories\t: YES", "\tDirectory 1\t:DEFAULT",
                                         "\tDirectory 2\t:BATCH1"}));
}

// The label of a block's box: its name, or its number without one.
std::string labelOf(const DBlock& block)
{
    const std::string name = OemToAnsi(block.name.Get());
    return name.empty() ? std::to_string(block.GetNo()) : name;
}

// The texts the documentation's block diagram paints on a recording print canvas.
class DiagramCanvas {
public:
    DiagramCanvas()
    {
        m_previous = SetPrintCanvasProvider(
            [this](PrintLayout&) { return std::make_unique<ForwardingFrontCanvas>(canvas); });
    }
    ~DiagramCanvas() { SetPrintCanvasProvider(m_previous); }
    bool Painted(const std::string& text) const
    {
        return std::any_of(canvas.texts.begin(), canvas.texts.end(),
                           [&text](const RecordingFrontCanvas::Text& t) { return t.text == text; });
    }
    RecordingFrontCanvas canvas;

private:
    PrintCanvasProvider m_previous;
};

TEST_F(ProjectPrint, BlockDiagramIsBuiltAtEveryCountingPassAndDrawnOnItsOwnPage)
{
    Install("Intern", true);
    PopulatedProject populated("TAVIRO70_420");
    DProject& project = populated.Project();
    DiagramCanvas painted;
    PrintOptions options;
    options.contents = 1;
    options.blockDiagram = 1;
    const std::vector<std::string> texts = printPages(project, options, [&] {
        // A block renamed after the counting pass waits for the next print.
        GetBlockContainer()->FindBlock(PopulatedProject::kGraphicBlockNo)->name.SetText("Renamed");
    });
    const std::string heading = LoadResString(612);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1], "\t" + heading + "\t2");  // a page of its own after the contents
    EXPECT_EQ(linesFrom(texts, heading), std::vector<std::string> {heading});
    // Every block's box is drawn with its label; the diagram was measured on the canvas.
    DContainer::Position position;
    for (DBase* child = GetBlockContainer()->GetFirst(position); child; child = GetBlockContainer()->GetNext(position)) {
        const auto* block = static_cast<const DBlock*>(child);
        if (block->GetNo() != PopulatedProject::kGraphicBlockNo) {
            EXPECT_TRUE(painted.Painted(labelOf(*block))) << block->GetNo();
        }
    }
    EXPECT_FALSE(painted.Painted("Renamed"));
    EXPECT_FALSE(painted.canvas.mappings.empty());

    // The next print collects again.
    painted.canvas.texts.clear();
    printPages(project, options, [] {});
    EXPECT_TRUE(painted.Painted("Renamed"));
}

TEST_F(ProjectPrint, BlockDiagramOfTheViewPrintsInsteadOfTheProjects)
{
    Install("Intern", true);
    PopulatedProject populated("TAVIRO70_420");
    DiagramCanvas painted;
    BlockDiagram view(populated.Project());
    view.globalRoot->name = "Shown";
    PrintOptions options;
    options.blockDiagram = 1;
    options.viewDiagram = &view;
    const std::string heading = LoadResString(612);
    for (const int32_t asView : {1, 0}) {
        painted.canvas.texts.clear();
        options.blockDiagramAsView = asView;
        const std::vector<std::string> texts = printPages(populated.Project(), options, [] {});
        EXPECT_EQ(std::count(texts.begin(), texts.end(), heading), 1) << asView;
        EXPECT_EQ(painted.Painted("Shown"), asView == 1);
        EXPECT_EQ(painted.Painted(LoadResString(599)), asView == 0);
    }
    // Without the choice there is no section, whatever the view hands over.
    options.blockDiagram = 0;
    painted.canvas.texts.clear();
    const std::vector<std::string> none = printPages(populated.Project(), options, [] {});
    EXPECT_EQ(std::count(none.begin(), none.end(), heading), 0);
    EXPECT_TRUE(painted.canvas.texts.empty());
}

TEST_F(ProjectPrint, ProjectReportsTheJumpsOfEveryPart)
{
    Install("Intern", true);
    PopulatedProject populated("TAVIRO70_420");
    struct Diagram : BlockReferenceSink {
        void AddReference(int32_t, int32_t to, int32_t, DBase*) override { targets.push_back(to); }
        std::vector<int32_t> targets;
    } diagram;
    const bool any = populated.Project().AddDiagramReferences(diagram);
    EXPECT_EQ(any, !diagram.targets.empty());
    EXPECT_FALSE(diagram.targets.empty());  // the populated project jumps between its blocks
}

} // namespace
} // namespace td::test
