#include "core/PrintWalker.h"

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/PrintContext.h"
#include "core/TypeRegistry.h"
#include "core/fields/DIOValue.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <memory>

namespace td {

namespace {

constexpr uint32_t kYes = 14001;
constexpr uint32_t kNo = 14002;
constexpr int32_t kLabelMode = 0;
constexpr int32_t kLineMode = 2;

// The tab stops in use when the object starts are in use again on every way out.
class TabStopsSaved {
public:
    explicit TabStopsSaved(PrintContext& page) : m_page(page), m_saved(page.SetTabStops({}))
    {
        m_page.SetTabStops(m_saved);
    }
    ~TabStopsSaved() { m_page.SetTabStops(std::move(m_saved)); }
    TabStopsSaved(const TabStopsSaved&) = delete;
    TabStopsSaved& operator=(const TabStopsSaved&) = delete;

private:
    PrintContext& m_page;
    PrintContext::TabStops m_saved;
};

std::string printedValue(DDataField& field)
{
    if (field.IsFieldKind(FieldKind::IOValue)) {
        // The description reads the display text, which only a formatting makes: a field
        // read from a file and never shown has none yet.
        if (auto* io = dynamic_cast<DIOValue*>(&field)) {
            io->FormatDisplayText(false);
            return io->GetDescription();
        }
    }
    return field.GetTextValue();
}

} // namespace

bool PrintObject(DBase& object, PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (!object.IsSupportedByTerminal() || !object.IsInPrintRange(page, range))
        return true;
    if (layout.PrintPart(page)) {
        const bool startsNewPage = object.PrintStartsNewPage(page, range);
        if (startsNewPage && !page.IsAtPageTop())
            page.NewPage();
        const PrintContext::PagePos start = page.GetPagePos();
        // Only the counting pass moves an object that must stay together, and lays it out
        // again from this record.
        const std::unique_ptr<CPageData> savedLayout = page.IsCountingPass() ? layout.Clone() : nullptr;
        TabStopsSaved tabStops(page);
        layout.MarkStart(page);
        object.PrintBody(page, layout, range);
        if (!startsNewPage && page.IsCountingPass() && object.PrintKeepsTogether(page, range) &&
            page.GetPage() != start.page) {
            page.SetPagePos(start);
            layout.CopyFrom(*savedLayout);
            page.NewPage();
            layout.MarkStart(page);
            object.PrintBody(page, layout, range);
        }
        layout.MarkEnd(page);
    }
    return layout.ContinuePrinting(page);
}

bool PrintListPart(PrintContext& page, CPageData& layout, const std::function<bool(PrintContext&)>& body,
                   bool startsNewPage)
{
    bool printed = true;
    if (layout.PrintPart(page)) {
        if (startsNewPage && !page.IsAtPageTop())
            page.NewPage();
        TabStopsSaved tabStops(page);
        layout.MarkStart(page);
        printed = body(page);
        layout.MarkEnd(page);
    }
    return printed && layout.ContinuePrinting(page);
}

bool PrintFieldList(DBase& object, PrintContext& page)
{
    if (!page.PrintSeparator())
        return false;
    std::string typeName;
    if (!TypeDisplayNameFromId(object.GetTypeId(), typeName) || typeName.empty() ||
        !page.PrintLabelValueMode(OemToAnsi(typeName), std::string(), kLabelMode))
        return false;
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(object, n, &ref); ++n) {
            if (!ref.field->IsSupported())
                continue;
            const std::string value = printedValue(*ref.field);
            if (value.empty())
                continue;
            std::string line = std::string("\t") + ref.field->GetKeyword();
            if (ref.index >= 0)
                line += "[" + FormatC("%d", ref.index) + "]";
            line += "\t: " + value;
            if (!page.PrintLine(line, kLineMode))
                return false;
        }
    }
    return true;
}

std::string FormatYesNo(bool value)
{
    return LoadResString(value ? kYes : kNo);
}

bool PrintYesNoLine(PrintContext& page, const std::string& caption, bool value)
{
    return page.PrintLine("\t" + caption + "\t: " + FormatYesNo(value), kLineMode);
}

std::string FormatIOForPrint(const PrintContext& page, DIOValue& io, const std::string& extra, int32_t width)
{
    std::string address = OemToAnsi(io.FormatDisplayText(false));
    std::string rest;
    if (io.PrintsDatatype()) {
        if (const std::string datatype = io.GetDatatypeText(); !datatype.empty())
            rest += " " + datatype;
    }
    if (!io.GetName().empty())
        rest += " " + OemToAnsi(io.GetName());
    rest += extra;
    // The page font's margin keeps the text off the page's right edge.
    constexpr int32_t kMargin = 10;
    while (!address.empty() && page.GetTextWidth(address + rest) > width - kMargin)
        address.pop_back();
    return address + rest;
}

bool PrintIOField(PrintContext& page, const std::string& caption, DIOValue& io, const std::string& extra)
{
    return !io.IsSupported() || io.IsEmpty() || PrintIOLine(page, caption, io, extra);
}

bool PrintIOLine(PrintContext& page, const std::string& caption, DIOValue& io, const std::string& extra)
{
    // The address has the room right of where the page puts it: a section with more tab
    // stops than the line's two has its last stop far right of the value.
    const std::string label = "\t" + caption + "\t: ";
    const std::string text = FormatIOForPrint(page, io, extra, page.GetPrintableWidth() - page.GetTabbedTextWidth(label));
    return page.PrintLine(label + text, kLineMode);
}

bool PrintIOFieldRes(PrintContext& page, uint32_t captionId, DIOValue& io, const std::string& extra)
{
    return PrintIOField(page, LoadResString(captionId), io, extra);
}

bool PrintContext::PrintField(uint32_t labelId, DDataField& field)
{
    if (!field.IsSupported())
        return true;
    // A signal prints as every signal line does, with its controller and its name: its text
    // alone is the driver's address.
    if (field.IsFieldKind(FieldKind::IOValue)) {
        if (auto* io = dynamic_cast<DIOValue*>(&field))
            return PrintIOField(*this, LoadResString(labelId), *io, std::string());
    }
    const std::string value = field.GetTextValue();
    return value.empty() || PrintLabelValue(LoadResString(labelId), value);
}

} // namespace td
