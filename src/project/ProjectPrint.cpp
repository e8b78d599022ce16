#include "core/DContainer.h"
#include "driverhost/CRefIOTable.h"
#include "driverhost/DDriverConfig.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DDocHeader.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DKDPrinterSetup.h"
#include "core/PrintLayout.h"
#include "core/PrintWalker.h"
#include "core/TypeRegistrySeam.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "project/PrintOptions.h"
#include "project/TextScreenPicture.h"
#include "project/diagram/BlockDiagram.h"
#include "render/front/FrontPrint.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "terminal/FrontPrintSeam.h"

#include <cctype>

namespace td {

namespace {

// "Contents", "Block Manager", "I/O cross reference", "Project Test".
constexpr uint32_t kContents = 495;
constexpr uint32_t kBlockManager = 612;
constexpr uint32_t kCrossReference = 10214;
constexpr uint32_t kProjectTest = 477;

// When a chosen section prints: always, only when its list has entries, or only when the
// terminal has the part.
enum class Shown { Always, WhenFilled, WhenSupported };

// A section of the body: its choice, its part of the project, when it prints, whether it
// prints as a whole (its body) rather than object by object, and the string of its title
// in the contents, followed for an IO name list by the list's controller.
struct BodySection {
    int32_t PrintOptions::*choice;
    DProject::Part part;
    Shown shown;
    bool asBody;
    uint32_t title;
    int32_t controller = 0;
    // A second choice that also prints the section.
    int32_t PrintOptions::*alsoChoice = nullptr;
};

// The titles are the contents' own, whatever the parts call themselves on their pages.
using P = DProject::Part;
constexpr BodySection kSections[] = {
    {&PrintOptions::ioNameList, P::IONameList1, Shown::WhenFilled, false, 21313, 1},
    {&PrintOptions::ioNameList2, P::IONameList2, Shown::WhenFilled, false, 21313, 2},
    {&PrintOptions::ioNameListIntern, P::IONameList8, Shown::WhenFilled, false, 21313, 8},
    // The blocks' section holds the block list and the blocks: printed for either choice.
    {&PrintOptions::printAll, P::Blocks, Shown::WhenFilled, false, 21460, 0, &PrintOptions::blockList},
    {&PrintOptions::functionKeys, P::FunctionKeys, Shown::WhenFilled, false, 21461},
    {&PrintOptions::leds, P::Leds, Shown::WhenFilled, false, 17146},
    {&PrintOptions::passwords, P::Password, Shown::Always, true, 13025},
    {&PrintOptions::alarms, P::AlarmGroups, Shown::WhenFilled, false, 21462},
    {&PrintOptions::alarms, P::Alarms, Shown::WhenFilled, false, 17108},
    {&PrintOptions::timeChannels, P::TimeChannels, Shown::WhenFilled, false, 17109},
    {&PrintOptions::macros, P::Macros, Shown::WhenFilled, false, 21158},
    // The data exchange and the loggers print nothing without entries: the contents leave
    // them out then, rather than name the page of the section after them.
    {&PrintOptions::dataExchange, P::DataExchange, Shown::WhenFilled, true, 21198},
    {&PrintOptions::loggers, P::DataLoggers, Shown::WhenFilled, true, 985},
    {&PrintOptions::symbols, P::Symbols, Shown::WhenFilled, false, 17110},
    {&PrintOptions::textLibrary, P::TextLibrary, Shown::WhenFilled, false, 17185},
    {&PrintOptions::setup, P::Setup, Shown::Always, true, 17149},
    // The recipe settings print with the setup on the terminals that keep recipes; the
    // contents name them "SetupRecipeSignals" while their page is headed "Recipes".
    {&PrintOptions::setup, P::RecipeSignals, Shown::WhenSupported, true, 21195},
};

// The text strips come last, in a part of their own like every section: a part shared with
// the section before them would skip the strips on the pages after that section's end.
constexpr BodySection kTextStrips {&PrintOptions::textStrips, P::TextStrips, Shown::WhenFilled, false, 21463};

// "Internal variables", the name of the IO name list of controller 8.
constexpr uint32_t kInternalVariables = 990;

// The part of the section when the body prints it; null when it does not.
DBase* chosenPart(const DProject& project, const BodySection& section, const PrintOptions& options)
{
    const bool chosen = options.*section.choice || (section.alsoChoice && options.*section.alsoChoice);
    DBase* part = chosen ? project.GetPart(section.part) : nullptr;
    if (!part || section.shown == Shown::Always)
        return part;
    if (section.shown == Shown::WhenSupported)
        return part->IsSupportedByTerminal() ? part : nullptr;
    const auto* list = dynamic_cast<const DContainer*>(part);
    return list && list->GetCount() > 0 ? part : nullptr;
}

// The blocks print all (choice 1) or those numbered From to To (choice 2).
PrintRange rangeOf(const BodySection& section, const PrintOptions& options)
{
    if (section.part != P::Blocks)
        return PrintRange();
    return {options.printAll, options.fromBlock, options.toBlock};
}

bool printSection(DBase& part, const BodySection& section, PrintContext& page, CPageData& layout,
                  const PrintOptions& options)
{
    const PrintRange range = rangeOf(section, options);
    if (!section.asBody)
        return part.Print(page, layout, range);
    return PrintListPart(page, layout, [&](PrintContext& target) { return part.PrintBody(target, layout, range); });
}

std::string titleOf(const BodySection& section)
{
    const std::string title = LoadResString(section.title);
    if (section.controller == 0)
        return title;
    const std::string list = section.controller == 8 ? LoadResString(kInternalVariables) : FormatC("%d", section.controller);
    return title + " " + list;
}

// The project test's points printed from the list the counting pass collected.
bool printTestList(std::unique_ptr<CTestPointArray>& list, PrintContext& page, CPageData& layout)
{
    std::unique_ptr<CTestPointArray> active = SetTestPointList(std::move(list));
    const bool printed = PrintTestPoints(page, layout);
    list = SetTestPointList(std::move(active));
    return printed;
}

// The document's name as the fly-leaf shows it: without folder and extension, upper case.
std::string flyLeafName(const std::string& title)
{
    std::string name = FileTitle(title);
    for (char& c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

std::vector<DProject::PrintedSection> DProject::printedSections(const PrintOptions& options)
{
    std::vector<PrintedSection> sections;
    for (const BodySection& section : kSections) {
        if (DBase* part = chosenPart(*this, section, options))
            sections.push_back({titleOf(section), [part, &section, &options](PrintContext& page, CPageData& layout) {
                                    return printSection(*part, section, page, layout, options);
                                }});
    }
    if (options.xref && options.xrefAsView && options.viewXRef) {
        sections.push_back({LoadResString(kCrossReference), options.viewXRef});
    } else if (options.xref) {
        CRefIOTable* table = m_printXRef.get();
        if (table && table->GetCount() > 0)
            sections.push_back({LoadResString(kCrossReference),
                                [table](PrintContext& page, CPageData& layout) { return table->Print(page, layout); }});
    }
    if (options.blockDiagram) {
        const BlockDiagram* diagram =
            options.blockDiagramAsView && options.viewDiagram ? options.viewDiagram : m_printDiagram.get();
        if (diagram)
            sections.push_back({LoadResString(kBlockManager), [diagram, &options](PrintContext& page, CPageData& layout) {
                                    // The documentation prints on a layout; only its contents
                                    // list passes a bare context, and never prints sections.
                                    auto* pageLayout = dynamic_cast<PrintLayout*>(&page);
                                    return !pageLayout || diagram->PrintSection(*pageLayout, layout, options);
                                }});
    }
    // A test that found nothing has no section, in the body as in the contents.
    if (options.testList && m_printTestList && !m_printTestList->empty())
        sections.push_back({LoadResString(kProjectTest), [this](PrintContext& page, CPageData& layout) {
                                return printTestList(m_printTestList, page, layout);
                            }});
    if (DBase* strips = chosenPart(*this, kTextStrips, options))
        sections.push_back({titleOf(kTextStrips), [strips, &options](PrintContext& page, CPageData& layout) {
                                return printSection(*strips, kTextStrips, page, layout, options);
                            }});
    return sections;
}

void DProject::collectPrintLists(const PrintOptions& options, PrintLayout& page)
{
    if (options.xref && !(options.xrefAsView && options.viewXRef)) {
        m_printXRef = std::make_unique<CRefIOTable>();
        CollectIOReferences(*m_printXRef);
    }
    if (options.blockDiagram && !(options.blockDiagramAsView && options.viewDiagram))
        m_printDiagram = buildBlockDiagram(page);
    if (options.testList) {
        std::unique_ptr<CTestPointArray> previous = SetTestPointList(std::make_unique<CTestPointArray>());
        StartProjectTest(true, true);
        Check(nullptr);
        StartProjectTest(false, true);
        m_printTestList = SetTestPointList(std::move(previous));
    }
}

std::unique_ptr<BlockDiagram> DProject::buildBlockDiagram(PrintLayout& page)
{
    auto diagram = std::make_unique<BlockDiagram>(*this);
    // Measured on the page, so that the boxes fit their texts in the printer's fonts.
    if (const std::unique_ptr<FrontCanvas> dc = GetPrintCanvas(page))
        diagram->UpdateMetrics(*dc);
    return diagram;
}

DRect DProject::DrawTerminalFront(PrintLayout& page, const DRect& area, double& scale) const
{
    scale = 1;
    return m_terminal ? DrawTerminalFrontForPrint(*m_terminal, page, area, scale) : DRect();
}

bool DProject::PrintDocumentation(PrintLayout& page, CPageData& layout, const PrintOptions& options,
                                  const std::string& title)
{
    // The counting pass collects what the contents and the body print, so that both list
    // the same sections on every pass.
    if (page.IsCountingPass())
        collectPrintLists(options, page);
    page.SetBlockChoices(options.blockList != 0, options.drawTerminal != 0);
    if (options.flyLeaf && !PrintFlyLeaf(page, *layout.GetPart(0), title))
        return false;
    layout.GetPart(0);
    int32_t partNo = 1;
    if (options.contents && !PrintContents(page, layout, options))
        return false;
    if (options.contents)
        ++partNo;
    for (const PrintedSection& section : printedSections(options)) {
        if (!section.print(page, *layout.GetPart(partNo++)))
            return false;
    }
    return true;
}

bool DProject::PrintFlyLeaf(PrintLayout& page, CPageData& part, const std::string& title)
{
    return PrintListPart(page, part, [&](PrintContext&) {
        if (!page.IsAtPageTop())
            page.NewPage();
        if (!page.PrintLine(std::string(), PrintContext::kLineMode) ||
            !page.PrintLine(flyLeafName(title), PrintContext::kLineMode))
            return false;
        const PrintContext::PagePos rest = page.GetPagePos();
        double scale = 1;
        const DRect screen = DrawTerminalFront(page, DRect::FromInts(rest.left, rest.top, rest.right, rest.bottom), scale);
        if (page.IsDrawing())
            drawStartBlock(page, screen);
        // The front takes the rest of the page.
        page.AdvanceY(rest.bottom - rest.top);
        return page.ContinuePrinting();
    });
}

void DProject::drawStartBlock(PrintLayout& page, const DRect& screen)
{
    auto* blocks = dynamic_cast<DBlockContainer*>(GetPart(Part::Blocks));
    DBlock* block = blocks ? blocks->FindBlock(0) : nullptr;
    const PrintContext::PagePos area = screen.Truncated();
    if (auto* graphic = dynamic_cast<DGraphicBlock*>(block)) {
        page.DrawImageAt(RenderBlockPicture(*graphic), area.left, area.top, area.right - area.left, area.bottom - area.top);
    } else if (auto* text = dynamic_cast<DTextBlock*>(block)) {
        page.DrawImageAt(textScreenPicture(*text), area.left, area.top, area.right - area.left, area.bottom - area.top);
    }
}

std::vector<uint8_t> DProject::textScreenPicture(DTextBlock& block)
{
    const TDisplay* display = m_terminal ? m_terminal->GetDisplay() : nullptr;
    if (!display)
        return {};
    const std::vector<std::string> rows = block.RenderRows();
    TextScreenLayout layout;
    if (block.screenSize.IsSupported() && block.screenSize.GetColumns() > 0) {
        layout.columns = block.screenSize.GetColumns();
        layout.rows = block.screenSize.GetRows();
    } else if (display->IsTextDisplay()) {
        layout.columns = display->GetTextColumns();
        layout.rows = display->GetTextRows();
    } else {
        layout.columns = display->GetCharacterColumns();
        layout.rows = display->GetCharacterRows();
    }
    if (layout.columns <= 0 || layout.rows <= 0)
        return {};
    // A display without pixels of its own (a character display) gets the 6 x 8 cells of
    // the terminal's character font.
    const bool hasPixels = display->GetWidth() >= layout.columns && display->GetHeight() >= layout.rows;
    layout.cellWidth = hasPixels ? display->GetWidth() / layout.columns : 6;
    layout.cellHeight = hasPixels ? display->GetHeight() / layout.rows : 8;
    int32_t unicodeFont = -1;
    layout.codePage = CodePageOfCharSet(GetLangTool().GetEditCharSet(unicodeFont));
    layout.foreground = display->GetColorRGB(block.fgColor);
    layout.background = display->GetColorRGB(block.bgColor);
    return RenderTextScreen(rows, layout);
}

bool DProject::PrintContents(PrintContext& page, CPageData& document, const PrintOptions& options)
{
    return PrintListPart(page, *document.GetPart(1), [&](PrintContext& target) {
        if (!target.IsAtPageTop())
            target.NewPage();
        if (!target.PrintHeading(LoadResString(kContents)))
            return false;
        target.SetTabStopsInChars({4, 50});
        int32_t partNo = 2;
        for (const PrintedSection& section : printedSections(options)) {
            const auto* part = dynamic_cast<PageData*>(document.GetPart(partNo++));
            const int32_t first = part ? part->GetStart().page : 0;
            if (!target.PrintLine("\t" + section.title + "\t" + FormatC("%d", first), PrintContext::kLineMode))
                return false;
        }
        return true;
    });
}

void DProject::PreparePrint(PrintLayout& page) const
{
    if (const auto* setup = dynamic_cast<const DKDPrinterSetup*>(GetPart(Part::PrintSettings))) {
        page.SetBoldPrompt(setup->boldPrompt.GetValue());
        page.SetPrintGraphics(setup->printGraphics.GetValue());
    }
}

void DProject::DrawPageHeader(PrintLayout& page, const std::string& title, int32_t pageCount) const
{
    const auto* header = dynamic_cast<const DDocHeader*>(GetPart(Part::DocHeader));
    const auto* setup = dynamic_cast<const DKDPrinterSetup*>(GetPart(Part::PrintSettings));
    if (!header || (setup && setup->headerLocation.GetValue() == DKDPrinterSetup::kNone))
        return;
    DDocHeader::PageTexts texts;
    texts.title = title;
    texts.pageCount = pageCount;
    GetDriverDescription(&texts.modelName, &texts.driver, 1);
    header->DrawHeader(page, texts, setup && setup->headerSize.GetValue() == DKDPrinterSetup::kSmall);
}

bool DProject::AddDiagramReferences(BlockReferenceSink& diagram)
{
    static constexpr Part kParts[] = {
        Part::Macros,      Part::RecipeSignals, Part::DataExchange,         Part::DataLoggers, Part::Setup,
        Part::Password,    Part::Blocks,        Part::TimeChannels,         Part::Alarms,      Part::FunctionKeys,
        Part::Leds,        Part::Symbols,       Part::AlarmGroups,          Part::DocHeader,   Part::PrintSettings,
        Part::BlockDiagramSettings, Part::TextStrips,
    };
    bool any = false;
    for (const Part part : kParts)
        if (DBase* object = GetPart(part))
            any = object->AddDiagramReferences(diagram) || any;
    for (const int32_t controller : {1, 2, 8})
        if (DDriverConfig* config = GetDriverConfig(controller))
            any = config->AddDiagramReferences(diagram) || any;
    for (const Part part : {Part::IONameList1, Part::IONameList2, Part::IONameList8})
        if (DBase* object = GetPart(part))
            any = object->AddDiagramReferences(diagram) || any;
    return any;
}

} // namespace td
