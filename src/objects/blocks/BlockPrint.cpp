// The documentation print-outs of the block list and its blocks: the list of blocks, each
// block's header lines with its status options and keys, and a graphic block's objects,
// lowest on the screen first.

#include "core/DFuncContainer.h"
#include "core/PrintContext.h"
#include "core/PrintLayout.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/TabStopsScope.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrObject.h"
#include "objects/text/DTxObject.h"
#include "objects/lists/DKeyContainer.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace td {

namespace {

constexpr uint32_t kBlockList = 17102;
constexpr uint32_t kPassword = 17173;
constexpr uint32_t kGraphblock = 17540;
constexpr uint32_t kTextblock = 17541;
constexpr uint32_t kSystemblock = 17542;
constexpr uint32_t kDisplaySignal = 17543;
constexpr uint32_t kPrintSignal = 17544;
constexpr uint32_t kCompletionSignal = 17545;
constexpr uint32_t kMailSignal = 17546;
constexpr uint32_t kMailTo = 17547;
constexpr uint32_t kMailAttach = 17548;
// The texts of the status word bits 0 to 7; bit 6 has two.
constexpr uint32_t kStatusBitTexts[8][2] = {
    {17549, 0}, {17550, 0}, {17551, 0}, {17552, 0}, {17553, 0}, {17554, 0}, {17555, 17556}, {17557, 0},
};
constexpr uint32_t kBackgroundBlock = 17558;
constexpr uint32_t kCursorThickness = 17559;
constexpr uint32_t kScreenSize = 17560;
constexpr uint32_t kBlockNo = 17561;
constexpr uint32_t kType = 17562;
constexpr uint32_t kBlockName = 17563;
constexpr uint32_t kPage = 17564;
constexpr uint32_t kGraphic = 17565;
constexpr uint32_t kText = 17566;
constexpr uint32_t kSystem = 17567;
constexpr uint32_t kObjectColumns = 17568;
// What a print-out shows of a set password: that there is one, not the password.
constexpr const char* kMaskedPassword = "********";

uint32_t KindText(const DBlock& block, uint32_t graphic, uint32_t text, uint32_t system)
{
    return block.IsGraphicBlock() ? graphic : block.IsTextBlock() ? text : system;
}

// " R" after a completion signal whose reset is set.
std::string ResetMark(const DBoolean& reset)
{
    return reset.GetValue() ? " R" : "";
}

// The parts of a block's page record: its keys, its key field, then its objects in the
// order they print.
constexpr int32_t kKeysPart = 0;
constexpr int32_t kKeyFieldPart = 1;
constexpr int32_t kFirstObjectPart = 2;

// Each object the model supports and the range takes, into the next part of the block,
// followed by its dynamics in the part after it.
bool printObjects(PrintContext& page, CPageData& layout, const PrintRange& range, const std::vector<DBase*>& objects)
{
    for (int32_t n = 0; n < kFirstObjectPart; ++n)
        layout.GetPart(n);
    int32_t next = kFirstObjectPart;
    for (DBase* object : objects) {
        if (!object->IsSupportedByTerminal() || !object->IsInPrintRange(page, range))
            continue;
        CPageData* part = layout.GetPart(next++);
        if (!part || !object->Print(page, *part, range))
            return false;
        DFuncContainer* functions = object->GetFunctions();
        if (!functions)
            continue;
        CPageData* dynamics = layout.GetPart(next++);
        if (!dynamics || !functions->Print(page, *dynamics, range))
            return false;
    }
    return true;
}

// The first page of each block the range prints, from the parts the counting pass laid
// the blocks out in (the parts after the list's, in the order the blocks print).
std::map<const DBase*, int32_t> blockPages(DContainer& blocks, PrintContext& page, CPageData& layout,
                                           const PrintRange& range)
{
    std::map<const DBase*, int32_t> pages;
    int32_t part = 1;
    DContainer::Position at;
    for (DBase* child = blocks.GetFirst(at); child; child = blocks.GetNext(at)) {
        if (!child->IsSupportedByTerminal() || !child->IsInPrintRange(page, range))
            continue;
        if (const auto* laidOut = dynamic_cast<const PageData*>(layout.GetPart(part++)))
            pages[child] = laidOut->GetStart().page;
    }
    return pages;
}

} // namespace

// ---- the block list ---------------------------------------------------------------------

bool DBlockContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (GetCount() == 0)
        return true;
    // The list has the first part of the record, ahead of the blocks' parts, so that the
    // pass of a page after the list skips it instead of laying it out again.
    CPageData* list = layout.GetPart(0);
    if (!list)
        return false;
    if (page.PrintsBlockList() && list->PrintPart(page)) {
        list->MarkStart(page);
        // With the blocks printed each line ends in the page its block starts on, which
        // the counting pass has laid out.
        const bool pageColumn = range.mode != 0;
        // The page column after the longest block name.
        TabStopsScope tabs(page, pageColumn ? std::vector<int32_t>{2, 6, 10, 32} : std::vector<int32_t>{2, 6, 10});
        std::string columns =
            "\t" + LoadResString(kBlockNo) + "\t" + LoadResString(kType) + "\t" + LoadResString(kBlockName);
        if (pageColumn)
            columns += "\t" + LoadResString(kPage);
        if (!page.PrintDoubleSeparator() || !page.PrintHeading(LoadResString(kBlockList)) ||
            !page.PrintLine(columns, PrintContext::kLineMode) || !page.PrintSeparator())
            return false;
        const std::map<const DBase*, int32_t> pages = pageColumn && !page.IsCountingPass()
                                                          ? blockPages(*this, page, layout, range)
                                                          : std::map<const DBase*, int32_t>();
        Position at;
        for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
            auto* block = static_cast<DBlock*>(child);
            std::string line = FormatC("\t%3d\t%s\t%s", static_cast<int>(block->GetNo()),
                                       LoadResString(KindText(*block, kGraphic, kText, kSystem)).c_str(),
                                       OemToAnsi(block->name.Get()).c_str());
            if (const auto found = pages.find(block); found != pages.end())
                line += FormatC("\t%d", static_cast<int>(found->second));
            if (!page.PrintLine(line, PrintContext::kLineMode))
                return false;
        }
        list->MarkEnd(page);
    }
    return PrintChildrenFrom(page, layout, range, 1);
}

bool DBlockContainer::IsInPrintRange(PrintContext& page, const PrintRange& range)
{
    return range.mode != 0 || page.PrintsBlockList();
}

bool DBlockContainer::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return !page.IsObjectTableMode();
}

// ---- blocks -----------------------------------------------------------------------------

bool DBlock::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    const std::string heading =
        FormatC("%s %d: %s", LoadResString(KindText(*this, kGraphblock, kTextblock, kSystemblock)).c_str(),
                static_cast<int>(GetNo()), OemToAnsi(name.Get()).c_str());
    if (!page.PrintDoubleSeparator() || !page.PrintHeading(heading) || !page.PrintSeparator())
        return false;
    if (!PrintIOFieldRes(page, kDisplaySignal, ioDisplay, std::string()) ||
        !PrintIOFieldRes(page, kPrintSignal, ioPrinter, std::string()) ||
        !PrintIOLine(page, LoadResString(kCompletionSignal), ioPrCompl, ResetMark(prComplIOReset)) ||
        !PrintIOFieldRes(page, kMailSignal, mailToSignal, std::string()) ||
        !PrintIOLine(page, LoadResString(kCompletionSignal), ioMailCompl, ResetMark(mailComplIOReset)) ||
        !page.PrintField(kMailTo, mailTo) || !page.PrintField(kMailAttach, mailAttach))
        return false;
    // The password stays in the file and the terminal; the print-out shows only that one
    // is set.
    if (password.IsSupported() && !password.Get().empty() &&
        !page.PrintLabelValue(LoadResString(kPassword), kMaskedPassword))
        return false;
    if (!PrintStatusWord(page))
        return false;
    if (preloadBlock.IsSupported() && preloadBlock.GetValue() &&
        !page.PrintLabelValue(LoadResString(kBackgroundBlock), FormatC("%u", preloadBlockNo.GetValue())))
        return false;
    if (cursorThickness.IsSupported() &&
        !page.PrintLabelValue(LoadResString(kCursorThickness), FormatC("%u", cursorThickness.GetValue())))
        return false;
    if (const auto* text = dynamic_cast<const DTextBlock*>(this);
        text && !page.PrintLabelValue(LoadResString(kScreenSize), text->screenSize.GetTextValue()))
        return false;
    Terminal* terminal = GetCurrentTerminal();
    const TFKey* keyboard = terminal ? terminal->GetKeyboardKeys() : nullptr;
    if (keyboard && keyboard->GetKeyCount() != 0 && !page.PrintSeparator())
        return false;
    // The keys and the key field each lie in a part of the block's own, ahead of the
    // objects' parts: printed into the block's record they would end the block there.
    if (!m_keys->Print(page, *layout.GetPart(kKeysPart), range))
        return false;
    return !m_keyField->IsSupportedByTerminal() || m_keyField->Print(page, *layout.GetPart(kKeyFieldPart), range);
}

bool DBlock::PrintStatusWord(PrintContext& page)
{
    const uint32_t word = statusWord.GetValue();
    if (word == 0)
        return true;
    if (!page.PrintSeparator())
        return false;
    for (uint32_t bit = 0; bit < std::size(kStatusBitTexts); ++bit) {
        if (!(word & (1u << bit)))
            continue;
        for (const uint32_t text : kStatusBitTexts[bit]) {
            if (text != 0 && !page.PrintLine("\t" + LoadResString(text), PrintContext::kLineMode))
                return false;
        }
    }
    return true;
}

bool DBlock::IsInPrintRange(PrintContext&, const PrintRange& range)
{
    return range.mode == 1 || (range.mode != 0 && range.from <= GetNo() && GetNo() <= range.to);
}

bool DGraphicBlock::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (!DBlock::PrintBody(page, layout, range) || (page.DrawsBlockPictures() && !PrintBlockPicture(page, *this)) ||
        !page.PrintSeparator())
        return false;
    std::vector<DBase*> objects;
    CollectChildren(objects);
    if (objects.empty())
        return true;
    // The object lowest on the screen comes first. Each object's placed side is looked up
    // once, not in every comparison; the objects' numbers are sorted, in the same steps.
    std::vector<const DGrObject*> placed(objects.size());
    std::transform(objects.begin(), objects.end(), placed.begin(),
                   [](const DBase* object) { return dynamic_cast<const DGrObject*>(object); });
    std::vector<size_t> order(objects.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&placed](size_t a, size_t b) {
        return placed[a] && placed[b] && DGrObject::ComparePosition(*placed[a], *placed[b]) > 0;
    });
    std::vector<DBase*> sorted;
    sorted.reserve(objects.size());
    for (const size_t n : order)
        sorted.push_back(objects[n]);
    objects = std::move(sorted);
    if (page.IsObjectTableMode() && !page.PrintLine(LoadResString(kObjectColumns), PrintContext::kLineMode))
        return false;
    return printObjects(page, layout, range, objects);
}

bool DGraphicBlock::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return !page.IsObjectTableMode();
}

bool DGraphicBlock::PrintKeepsTogether(PrintContext& page, const PrintRange&)
{
    return !page.IsObjectTableMode();
}

bool DSystemBlock::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return !page.IsObjectTableMode();
}

bool DSystemBlock::PrintKeepsTogether(PrintContext& page, const PrintRange&)
{
    return !page.IsObjectTableMode();
}

// ---- text blocks -----------------------------------------------------------------------

int32_t DTextBlock::renderedRowCount(const std::vector<DTxObject*>& objects)
{
    int32_t lastRow = -1;
    for (const DTxObject* object : objects) {
        if (!object->IsEndOfBlock())
            lastRow = std::max(lastRow, object->GetEndColumn() == 0 ? object->GetEndRow() - 1 : object->GetEndRow());
    }
    return lastRow + 1;
}

std::string DTextBlock::renderRow(const std::vector<DTxObject*>& objects, int32_t row, int32_t lastColumn)
{
    std::string text;
    for (const DTxObject* object : objects) {
        if (!object->IsEndOfBlock())
            object->RenderRow(text, row, 0, lastColumn);
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<std::string> DTextBlock::RenderRows(int32_t columns)
{
    const std::vector<DTxObject*> objects = textObjects();
    std::vector<std::string> rows;
    for (int32_t row = 0, count = renderedRowCount(objects); row < count; ++row)
        rows.push_back(renderRow(objects, row, columns - 1));
    return rows;
}

bool DTextBlock::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (!DBlock::PrintBody(page, layout, range) || !page.PrintSeparator() || !page.PrintSeparator())
        return false;
    // In the terminal's raster font each row is a picture, marked '|'; as text, '!'. A
    // picture's row is rendered only for the page that shows it.
    const bool rasterRows = page.IsTerminalFontMode();
    const std::vector<DTxObject*> texts = textObjects();
    const int32_t rows = renderedRowCount(texts);
    for (int32_t row = 0; row < rows; ++row) {
        const std::string mark = FormatC("\t%3u%c", static_cast<unsigned>(row + 1), rasterRows ? '|' : '!');
        const auto text = [&] { return renderRow(texts, row, kPrintedColumns - 1); };
        if (rasterRows ? !PrintTextBlockRow(page, *this, mark, text)
                       : !page.PrintLine(mark + text(), PrintContext::kLineMode))
            return false;
    }
    if (!page.PrintSeparator())
        return false;
    if (page.IsObjectTableMode() && !page.PrintLine(LoadResString(kObjectColumns), PrintContext::kLineMode))
        return false;
    std::vector<DBase*> objects;
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at))
        objects.push_back(child);
    return printObjects(page, layout, range, objects);
}

bool DTextBlock::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return !page.IsObjectTableMode();
}

bool DTextBlock::PrintKeepsTogether(PrintContext& page, const PrintRange&)
{
    return !page.IsObjectTableMode();
}

} // namespace td
