/*
 * Keeps a numbered list of label strips and prints it. Lookup, removal and insertion go to the
 * shared numbered-list helpers, and SetStrip combines them so that a default strip takes up no
 * entry. Printing writes a heading that depends on the list's parent, then hands over to the sheet
 * printer.
 */
#include "objects/lists/DTextStripContainer.h"

#include "core/PrintContext.h"
#include "core/TypeRegistry.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/NumberedList.h"
#include "objects/lists/TextStripPrintSeam.h"
#include "platform/StringTable.h"

namespace td {

namespace {

// "Text strips"
constexpr uint32_t kTextStripsHeading = 21463;

} // namespace

DTextStrip* DTextStripContainer::FindStrip(int32_t stripNo)
{
    return FindNumbered<DTextStrip>(*this, stripNo);
}

bool DTextStripContainer::RemoveStrip(int32_t stripNo)
{
    return DeleteNumbered<DTextStrip>(*this, stripNo);
}

DTextStrip* DTextStripContainer::GetOrCreateStrip(int32_t stripNo)
{
    return GetOrInsertNumbered<DTextStrip>(*this, stripNo);
}

bool DTextStripContainer::SetStrip(int32_t stripNo, const DTextStrip& strip)
{
    DTextStrip* stored = FindStrip(stripNo);
    // Tested before anything is created, so storing a default strip under a free number leaves the
    // list as it was.
    if (strip.IsDefault())
        return !stored || RemoveStrip(stripNo);
    if (!stored)
        stored = GetOrCreateStrip(stripNo);
    if (!stored)
        return false;
    stored->CopyFrom(strip);
    // The number is one of the strip's own fields, so it is set after the copy. In the other
    // order, strip 5 stored under 3 could end up numbered 5 and break the ascending order.
    stored->no.SetValue(static_cast<uint32_t>(stripNo));
    return true;
}

bool DTextStripContainer::CanContain(int32_t typeId) const
{
    return typeId == DTextStrip::kTypeId;
}

void RegisterTextStripTypes()
{
    TypeRegistry::SetFactory(DTextStrip::kTypeId, [] { return static_cast<DBase*>(new DTextStrip); });
    TypeRegistry::SetFactory(DTextStripContainer::kTypeId, [] { return static_cast<DBase*>(new DTextStripContainer); });
}

bool DTextStripContainer::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    const std::string heading = LoadResString(kTextStripsHeading);
    // Null when the parent is not a keyboard; the sheet printer gets this null too.
    auto* keyboard = dynamic_cast<DQkey*>(GetParent());
    if (keyboard) {
        std::string name;
        keyboard->GetTypeDisplayName(name);
        if (!page.NewPage() || !page.PrintLine(name + " - " + heading, PrintContext::kLineMode) ||
            !page.PrintSeparator())
            return false;
    } else if (!page.PrintDoubleSeparator() || !page.PrintHeading(heading) || !page.PrintSeparator()) {
        return false;
    }
    return PrintTextStripsOnPage(page, keyboard);
}

} // namespace td
