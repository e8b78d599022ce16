// Printing fronts: the text strips as paper sheets to cut out, the terminal's front on the
// documentation's fly-leaf, and the canvas of a documentation page.

#include "render/front/FrontPrint.h"

#include "core/PrintLayout.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/TextStripPrintSeam.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "render/front/TerminalPainter.h"
#include "terminal/FrontPrintSeam.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <memory>

namespace td {

namespace {

// Prints text strips and the terminal's front onto a canvas that an installed provider supplies
// for a page. PrintTextStripsOnPage picks the painter, and PrintTextStrips picks the layout from
// the page's shape: copies stacked downwards, or turned sheets side by side. Both layouts hold the
// canvas in a SheetPage, convert millimetres to device pixels and use a CopySpan to place repeated
// copies. Positions are also worked out in passes that do not draw. DrawTerminalFrontForPrint
// works separately and tells the caller where the display ended up on the page.
PrintCanvasProvider& provider()
{
    static PrintCanvasProvider installed;
    return installed;
}

constexpr uint32_t kStripTooLong = 895;
// Sheets lie 20 mm below the top of the printable area; copies 40 device pixels apart.
constexpr double kSheetTop = 20;
constexpr int32_t kCopyGap = 40;
// Turned sheets: their outlines are 257 mm long and their texts 37 mm further along.
constexpr double kTurnedSheetLength = 257;
constexpr double kTurnedTextShift = 37;

// Edges are cut towards zero, not rounded. At 600 pixels per inch f is about 23.62, so 20 mm
// become 472 pixels.
DeviceRect toDevice(const FrontRect& mm, double f)
{
    return {static_cast<int32_t>(mm.left * f), static_cast<int32_t>(mm.top * f), static_cast<int32_t>(mm.right * f),
            static_cast<int32_t>(mm.bottom * f)};
}

// Swapping x and y turns a sheet: what ran across now runs down the page.
DeviceRect transposed(const DeviceRect& r) { return {r.top, r.left, r.bottom, r.right}; }

// The canvas of a documentation page, whether the page is being drawn (rather than
// counted or skipped) and the device pixels per millimetre.
struct SheetPage {
    PrintLayout* layout = nullptr;
    std::unique_ptr<FrontCanvas> dc;
    bool drawing = false;
    double f = 0;

    // A context that is not a PrintLayout, or a page without a canvas, leaves dc null, and the
    // printing methods then return at once. The layout member must be declared before the others
    // because the constructor body relies on it.
    explicit SheetPage(PrintContext& context) : layout(dynamic_cast<PrintLayout*>(&context))
    {
        dc = layout ? GetPrintCanvas(*layout) : nullptr;
        if (dc) {
            drawing = layout->IsDrawing();
            f = dc->GetPixelsPerInchY() / 25.4;
            // Paired with the Restore in the destructor, so pens and brushes selected while
            // printing do not leak into the rest of the page.
            dc->Save();
        }
    }
    ~SheetPage()
    {
        // Runs before the members are destroyed, so the canvas still exists here.
        if (dc)
            dc->Restore();
    }
    SheetPage(const SheetPage&) = delete;
    SheetPage& operator=(const SheetPage&) = delete;
};

// The extent of the first copy along the direction in which copies repeat, and the move
// of a later copy.
struct CopySpan {
    // Starts far beyond normal device coordinates, so that the first rectangle placed replaces it.
    int32_t low = 1000000;
    int32_t high = 0;

    // Valid only once all strips and areas of the first copy have been placed. A first copy from
    // 100 to 300 gives a step of 240.
    int32_t Step() const { return high - low + kCopyGap; }
    // Widens the span with the first copy, moves a later one.
    void Place(int32_t copy, int32_t& low, int32_t& high)
    {
        // The parameters hide the members of the same name, hence this->. With a step of 240, copy
        // 2 of an edge at 100 moves to 580.
        if (copy == 0) {
            this->low = std::min(this->low, low);
            this->high = std::max(this->high, high);
        } else {
            low += Step() * copy;
            high += Step() * copy;
        }
    }
};

} // namespace

PrintCanvasProvider SetPrintCanvasProvider(PrintCanvasProvider installed)
{
    // After the swap the parameter holds the previous provider, which lets a caller put it back
    // later.
    std::swap(provider(), installed);
    return installed;
}

std::unique_ptr<FrontCanvas> GetPrintCanvas(PrintLayout& page)
{
    return provider() ? provider()(page) : nullptr;
}

// A page wider than it is high, or a painter that always stacks, gets the stacked layout; a square
// page counts as upright. Both layouts return true even if there is no canvas.
bool TerminalPainter::PrintTextStrips(PrintContext& context, bool fillPage)
{
    const PrintContext::PagePos pos = context.GetPagePos();
    const bool landscape = pos.bottom < pos.right;
    if (m_alwaysStacked || landscape)
        return PrintTextStripsStacked(context, fillPage, landscape);
    return PrintTextStripsSideBySide(context, fillPage);
}

bool TerminalPainter::PrintTextStripsStacked(PrintContext& context, bool fillPage, bool landscape)
{
    SheetPage page(context);
    if (!page.dc)
        return true;
    FrontCanvas& dc = *page.dc;
    CopySpan span;
    int32_t copy = 0;
    do {
        dc.SelectStockPen(FrontCanvas::StockPen::White);
        dc.SelectStockBrush(FrontCanvas::StockBrush::White);
        for (const auto& strip : GetTextStrips()) {
            FrontRect sheet = strip->textRect;
            sheet.Offset(0, kSheetTop);
            DeviceRect d = toDevice(sheet, page.f);
            // Placed even when not drawing, because the loop condition needs the span in every
            // pass.
            span.Place(copy, d.top, d.bottom);
            if (page.drawing)
                DrawTextStrip(dc, d, *strip, 1.0, true, landscape);
        }
        // The null brush leaves the sheet outlines hollow, so they do not paint over the strips
        // drawn just before.
        dc.SelectStockPen(FrontCanvas::StockPen::Black);
        dc.SelectStockBrush(FrontCanvas::StockBrush::Null);
        for (const auto& area : GetLabelAreas()) {
            FrontRect sheet = area->textRect;
            sheet.Offset(0, kSheetTop);
            DeviceRect d = toDevice(sheet, page.f);
            span.Place(copy, d.top, d.bottom);
            if (page.drawing)
                dc.Rectangle(d);
        }
        // After the increment, copy is the number of the next one. With a span from 100 to 300,
        // copy 1 would fill 340 to 540, and it is printed only if the page reaches beyond 580,
        // which includes the gap after it.
        ++copy;
    } while (fillPage && context.GetPagePos().bottom > span.low + span.Step() * (copy + 1));
    return true;
}

bool TerminalPainter::PrintTextStripsSideBySide(PrintContext& context, bool fillPage)
{
    SheetPage page(context);
    if (!page.dc)
        return true;
    FrontCanvas& dc = *page.dc;
    CopySpan span;
    int32_t copy = 0;
    bool warned = false;
    do {
        dc.SelectStockPen(FrontCanvas::StockPen::White);
        dc.SelectStockBrush(FrontCanvas::StockBrush::White);
        for (const auto& strip : GetTextStrips()) {
            FrontRect sheet = strip->textRect;
            sheet.Offset(kTurnedTextShift, kSheetTop);
            // After the turn the strip's length runs down the page and copies repeat to the right,
            // so the span takes left and right here.
            DeviceRect d = transposed(toDevice(sheet, page.f));
            span.Place(copy, d.left, d.right);
            if (page.drawing)
                DrawTextStrip(dc, d, *strip, 1.0, true, false);
            // Warns at most once per call and only in the counting pass, so the message does not
            // come again while pages are drawn.
            if (!warned && context.IsCountingPass() && d.bottom > page.layout->GetFollowingPagesBody().bottom) {
                GetUserPrompt().ShowMessage(LoadResString(kStripTooLong), std::string(), UserPrompt::Icon::None);
                warned = true;
            }
        }
        dc.SelectStockPen(FrontCanvas::StockPen::Black);
        dc.SelectStockBrush(FrontCanvas::StockBrush::Null);
        for (const auto& area : GetLabelAreas()) {
            FrontRect sheet = area->textRect;
            sheet.Offset(0, kSheetTop);
            // The outline gets a fixed length here, whatever the width of the area in the model's
            // table.
            sheet.right = sheet.left + kTurnedSheetLength;
            DeviceRect d = transposed(toDevice(sheet, page.f));
            span.Place(copy, d.left, d.right);
            if (page.drawing)
                dc.Rectangle(d);
            // The documentation goes on below the sheets.
            PrintContext::PagePos pos = context.GetPagePos();
            // The position only ever moves down, and it does so in every pass, so counting and
            // drawing agree on where the text continues.
            if (d.bottom > pos.top) {
                pos.top = d.bottom;
                context.SetPagePos(pos);
            }
        }
        // As in the stacked layout, but measured against the right edge of the page.
        ++copy;
    } while (fillPage && context.GetPagePos().right > span.low + span.Step() * (copy + 1));
    return true;
}

bool PrintTextStripsOnPage(PrintContext& page, DQkey* keyboard)
{
    Terminal* terminal = GetCurrentTerminal();
    TerminalPainter* painter = terminal ? terminal->GetTerminalPainter() : nullptr;
    // A given keyboard replaces the terminal's painter, even if it yields none; nothing is printed
    // then.
    if (keyboard)
        painter = keyboard->GetKeyboardPainter(nullptr);
    if (!painter)
        return true;
    const auto* layout = dynamic_cast<const PrintLayout*>(&page);
    // A page that is not a PrintLayout gets a single copy.
    return painter->PrintTextStrips(page, layout && layout->FillsTextStripPage());
}

// Returns the display's rectangle on the page and sets scale to page units per display pixel. Both
// are also valid when the page is not being drawn.
DRect DrawTerminalFrontForPrint(Terminal& terminal, PrintLayout& page, const DRect& area, double& scale)
{
    TerminalPainter* painter = terminal.GetTerminalPainter();
    const TDisplay* display = terminal.GetDisplay();
    const double displayWidth = display && display->GetWidth() > 0 ? display->GetWidth() : 1;
    const double displayHeight = display ? display->GetHeight() : 0;
    int32_t frontWidth = 0;
    int32_t frontHeight = 0;
    // GetFrontSize must run before the size checks, since it fills the two values they test.
    if (!painter || !painter->GetFrontSize(frontWidth, frontHeight) || frontWidth <= 0 || frontHeight <= 0) {
        // No picture: the screen alone, centred, half the area wide.
        scale = (area.right - area.left) / 2 / displayWidth;
        const double x = area.left + (area.right - area.left - displayWidth * scale) / 2;
        const double y = area.top + (area.bottom - area.top - displayHeight * scale) / 2;
        return {x, y, x + displayWidth * scale, y + displayHeight * scale};
    }
    // The largest whole zoom at which the front fits, at least 1.
    const auto zoom = std::max(1, static_cast<int32_t>(std::min((area.right - area.left) / frontWidth,
                                                                (area.bottom - area.top) / frontHeight)));
    // If the front is larger than the area even at zoom 1, the margin is negative and the front
    // sticks out equally on both sides.
    const auto left = static_cast<int32_t>(area.left + (area.right - area.left - frontWidth * zoom) / 2);
    const auto top = static_cast<int32_t>(area.top + (area.bottom - area.top - frontHeight * zoom) / 2);
    if (page.IsDrawing()) {
        if (const std::unique_ptr<FrontCanvas> dc = GetPrintCanvas(page)) {
            int32_t oldX = 0;
            int32_t oldY = 0;
            // The painter belongs to the terminal and is used beyond this page, so its origin is
            // put back after drawing.
            painter->GetOrigin(oldX, oldY);
            painter->SetOrigin(left, top);
            painter->DrawFront(*dc, {left, top, left + frontWidth * zoom, top + frontHeight * zoom}, 0, 0, zoom);
            painter->SetOrigin(oldX, oldY);
        }
    }
    scale = zoom;
    // The display starts behind the front's border: a border of 43 at zoom 2 puts it 86 to the
    // right of the front's edge.
    const double x = left + painter->GetBorderLeft() * zoom;
    const double y = top + painter->GetBorderTop() * zoom;
    return {x, y, x + displayWidth * zoom, y + displayHeight * zoom};
}

} // namespace td
