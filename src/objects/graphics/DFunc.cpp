/*
 * Builds the print lines and the display name that functions share. The variants taking a string
 * id only load the text and pass it to the virtual text variants, so a class that overrides a text
 * variant changes both ways in. Captions are upper-cased on both print paths before they reach the
 * page.
 */
#include "objects/graphics/DFunc.h"

#include "core/PrintContext.h"
#include "core/TypeRegistry.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cctype>

namespace td {

namespace {

constexpr uint32_t kDynamics = 21164;
constexpr size_t kMaxCaption = 103;

std::string upperCased(std::string text)
{
    // The lambda takes an unsigned char because toupper is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

bool DFunc::PrintHeading(PrintContext& page, uint32_t stringId)
{
    return PrintHeadingText(page, LoadResString(stringId));
}

bool DFunc::PrintHeadingText(PrintContext& page, const std::string& text)
{
    const std::string caption = upperCased(text.substr(0, kMaxCaption));
    return page.PrintSeparator() && page.PrintLabelValueMode(caption, std::string(), PrintContext::kLabelMode);
}

bool DFunc::PrintRow(PrintContext& page, uint32_t stringId, const std::string& first, const std::string& second,
                     const std::string& third)
{
    return PrintRowText(page, LoadResString(stringId), first, second, third);
}

bool DFunc::PrintRowText(PrintContext& page, const std::string& caption, const std::string& first,
                         const std::string& second, const std::string& third)
{
    // An empty text still gets its tab, so the caption "Bar" with only a first text A gives BAR,
    // tab, A, tab, tab.
    const std::string line =
        upperCased(caption) + "\t" + OemToAnsi(first) + "\t" + OemToAnsi(second) + "\t" + OemToAnsi(third);
    return page.PrintLine(line, PrintContext::kLineMode);
}

void DFunc::GetTypeDisplayName(std::string& name) const
{
    std::string own;
    TypeDisplayNameFromId(GetTypeId(), own);
    name = LoadResString(kDynamics) + "; " + own;
    const DBase* container = GetParent();
    // The direct parent is the container, whose own name is skipped; the owner is one level
    // further up.
    if (const DBase* owner = container ? container->GetParent() : nullptr) {
        std::string ownerName;
        owner->GetTypeDisplayName(ownerName);
        name += "; " + ownerName;
    }
}

} // namespace td
