#include "core/DContainer.h"
#include "core/PrintLayout.h"
#include "core/PrintWalker.h"
#include "core/TypeRegistrySeam.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "project/PrintOptions.h"
#include "terminal/FrontPrintSeam.h"

namespace td {

namespace {

// "Contents".
constexpr uint32_t kContents = 495;

// A section of the body: its choice, its part of the project, whether it is left out for
// an empty list, whether it prints as a whole (its body) rather than object by object, and
// what its title adds to the part's name.
struct Section {
    int32_t PrintOptions::*choice;
    DProject::Part part;
    bool onlyWhenFilled;
    bool asBody;
    const char* titleSuffix;
};

using P = DProject::Part;
constexpr Section kSections[] = {
    {&PrintOptions::ioNameList, P::IONameList1, true, false, " 1"},
    {&PrintOptions::ioNameList2, P::IONameList2, true, false, " 2"},
    {&PrintOptions::ioNameListIntern, P::IONameList8, true, false, ""},
    {&PrintOptions::printAll, P::Blocks, true, false, ""},
    {&PrintOptions::functionKeys, P::FunctionKeys, true, false, ""},
    {&PrintOptions::leds, P::Leds, true, false, ""},
    {&PrintOptions::passwords, P::Password, false, true, ""},
    {&PrintOptions::alarms, P::AlarmGroups, true, false, ""},
    {&PrintOptions::alarms, P::Alarms, true, false, ""},
    {&PrintOptions::timeChannels, P::TimeChannels, true, false, ""},
    {&PrintOptions::macros, P::Macros, true, false, ""},
    {&PrintOptions::dataExchange, P::DataExchange, false, true, ""},
    // The loggers print whenever chosen, in the body as in the contents, so that the page
    // numbers of the later contents lines stay with their parts.
    {&PrintOptions::loggers, P::DataLoggers, false, true, ""},
    {&PrintOptions::symbols, P::Symbols, true, false, ""},
    {&PrintOptions::textLibrary, P::TextLibrary, true, false, ""},
    {&PrintOptions::setup, P::Setup, false, true, ""},
    {&PrintOptions::setup, P::RecipeSignals, false, true, ""},
};

// The text strips follow in the part of the section before them.
constexpr Section kTextStrips {&PrintOptions::textStrips, P::TextStrips, true, false, ""};

// The part of the section when the body prints it; null when it does not.
DBase* chosenPart(const DProject& project, const Section& section, const PrintOptions& options)
{
    DBase* part = options.*section.choice ? project.GetPart(section.part) : nullptr;
    if (!part || !section.onlyWhenFilled)
        return part;
    const auto* list = dynamic_cast<const DContainer*>(part);
    return list && list->GetCount() > 0 ? part : nullptr;
}

PrintRange rangeOf(const Section& section, const PrintOptions& options)
{
    if (section.part != P::Blocks)
        return PrintRange();
    return {2, options.fromBlock, options.toBlock};
}

bool printSection(DBase& part, const Section& section, PrintContext& page, CPageData& layout,
                  const PrintOptions& options)
{
    const PrintRange range = rangeOf(section, options);
    if (!section.asBody)
        return part.Print(page, layout, range);
    return PrintListPart(page, layout, [&](PrintContext& target) { return part.PrintBody(target, layout, range); });
}

std::string titleOf(const Section& section)
{
    return OemToAnsi(GetTypeDisplayName(DProject::GetPartTypeId(section.part))) + section.titleSuffix;
}

} // namespace

DRect DProject::DrawTerminalFront(PrintLayout& page, const DRect& area, double& scale) const
{
    scale = 1;
    return m_terminal ? DrawTerminalFrontForPrint(*m_terminal, page, area, scale) : DRect();
}

bool DProject::PrintDocumentation(PrintContext& page, CPageData& layout, const PrintOptions& options)
{
    // Part 0 is the fly-leaf's; the contents take part 1.
    layout.GetPart(0);
    int32_t partNo = 1;
    if (options.contents && !PrintContents(page, layout, options))
        return false;
    if (options.contents)
        ++partNo;
    for (const Section& section : kSections) {
        DBase* part = chosenPart(*this, section, options);
        if (part && !printSection(*part, section, page, *layout.GetPart(partNo++), options))
            return false;
    }
    DBase* strips = chosenPart(*this, kTextStrips, options);
    return !strips || printSection(*strips, kTextStrips, page, *layout.GetPart(partNo - 1), options);
}

bool DProject::PrintContents(PrintContext& page, CPageData& document, const PrintOptions& options)
{
    return PrintListPart(page, *document.GetPart(1), [&](PrintContext& target) {
        if (!target.IsAtPageTop())
            target.NewPage();
        if (!target.PrintHeading(LoadResString(kContents)))
            return false;
        target.SetTabStopsInChars({4, 50});
        const auto line = [&](const Section& section, int32_t partNo) {
            const auto* part = dynamic_cast<PageData*>(document.GetPart(partNo));
            const int32_t first = part ? part->GetStart().page : 0;
            return target.PrintLine("\t" + titleOf(section) + "\t" + FormatC("%d", first), PrintContext::kLineMode);
        };
        int32_t partNo = 2;
        for (const Section& section : kSections) {
            if (chosenPart(*this, section, options) && !line(section, partNo++))
                return false;
        }
        return !chosenPart(*this, kTextStrips, options) || line(kTextStrips, partNo - 1);
    });
}

} // namespace td
