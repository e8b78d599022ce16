// The block diagram as a section of the project documentation: fitted to the rest of one
// page, or tiled over pages at a fixed scale, 36 diagram units to the centimetre at 100 %.

#include "project/diagram/BlockDiagram.h"

#include "core/PrintLayout.h"
#include "core/PrintWalker.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "project/PrintOptions.h"
#include "render/front/FrontPrint.h"

#include <algorithm>
#include <cstdlib>

namespace td {

namespace {

// "Block Manager".
constexpr uint32_t kHeading = 612;
// Diagram units per centimetre, as a factor in single precision.
constexpr float kPerUnit = 0.027777778F;
// The reciprocal of kPerUnit; the two must change together, or the fitting test and the mapping
// would disagree.
constexpr int32_t kUnitsPerCm = 36;

} // namespace

bool BlockDiagram::PrintSection(PrintLayout& page, CPageData& layout, const PrintOptions& options) const
{
    // A section that is switched off reports success, not failure.
    if (!options.blockDiagram)
        return true;
    return PrintListPart(
        page, layout,
        [&](PrintContext&) {
            PrintBody(page, layout, options);
            return true;
        },
        true);
}

bool BlockDiagram::PrintBody(PrintLayout& page, CPageData&, const PrintOptions& options) const
{
    if (!page.PrintDoubleSeparator() || !page.PrintHeading(LoadResString(kHeading)) || !page.PrintSeparator())
        return false;
    // Taken after the heading, so that its height no longer counts as room for the diagram.
    const PrintContext::PagePos p = page.GetPagePos();
    const int32_t width = std::abs(p.right - p.left);
    const int32_t height = std::abs(p.bottom - p.top);
    // Pixels per centimetre.
    const int32_t px = page.GetDotsPerInch() * 100 / 254;
    // A scale of 0 or less asks for the whole diagram on the rest of this page; otherwise it is a
    // percentage.
    const bool fit = options.blockDiagramScale <= 0;
    int32_t z = fit ? 100 : options.blockDiagramScale;
    const auto fits = [&](int32_t scale) {
        const int32_t perCm = px * scale / 100;
        // To fit, all columns and rows plus one spare row must find room; a fixed scale needs room
        // for one cell. With 236 pixels per centimetre, three columns of pitch 150 take 236 * 450
        // / 36 = 2950 pixels.
        if (fit)
            return float(perCm * int32_t(maxLevel + 1) * pitchX) * kPerUnit <= float(width) &&
                   float(perCm * int32_t(rowCount + 1) * pitchY) * kPerUnit <= float(height);
        return float(perCm * pitchX) * kPerUnit <= float(width) && float(perCm * pitchY) * kPerUnit <= float(height);
    };
    // Lowers the scale by single percents and stops at 1 without testing it, so z never reaches 0
    // from here.
    while (z >= 2 && !fits(z))
        --z;
    FrontCanvas::Mapping mapping;
    mapping.windowExtent = {kUnitsPerCm, kUnitsPerCm};
    // Rounded just as in the fitting test, so what was measured is what gets printed.
    mapping.viewportExtent = {px * z / 100, px * z / 100};
    mapping.viewportOrigin = {p.left, p.top};
    // Skips the empty strip of one node height that GetRect leaves above the first row.
    mapping.windowOrigin = {0, nodeHeight};
    if (fit) {
        paintOnPage(page, mapping, nullptr);
        page.AdvanceY(p.bottom - p.top);
    } else if (!printTiles(page, mapping)) {
        return false;
    }
    // The diagram fills its last page: what follows starts on the next one, where the
    // contents find it.
    page.NewPage();
    return true;
}

// Walks the grid in steps of whole cells, left to right and then down. Columns and rows per tile
// are fixed from the first page; a width of 4000 pixels with cells of 983 gives 4 columns.
bool BlockDiagram::printTiles(PrintLayout& page, FrontCanvas::Mapping mapping) const
{
    const PrintContext::PagePos p = page.GetPagePos();
    // A cell that does not fit even at 1 % still takes a page of its own, so that the tiling
    // moves on.
    const int32_t columns =
        std::max(1, int32_t(float(std::abs(p.right - p.left)) / (float(pitchX * mapping.viewportExtent.x) * kPerUnit)));
    const int32_t rows =
        std::max(1, int32_t(float(std::abs(p.bottom - p.top)) / (float(pitchY * mapping.viewportExtent.y) * kPerUnit)));
    const auto occupied = [&](uint32_t col, uint32_t row) {
        // The bounds are inclusive, hence the - 1.
        return IsAreaOccupied(col, row, col + uint32_t(columns) - 1, row + uint32_t(rows) - 1);
    };
    uint32_t col = 0;
    uint32_t row = 0;
    for (;;) {
        // Read again for each tile, since a new page with its heading moves the position.
        const PrintContext::PagePos at = page.GetPagePos();
        mapping.viewportOrigin = {at.left, at.top};
        mapping.windowOrigin = {pitchX * int32_t(col), pitchY * int32_t(row) + nodeHeight};
        if (occupied(col, row)) {
            // In diagram units and limited to whole cells, so the partial cell at the page's edge
            // is left to the next tile.
            const DeviceRect tile {pitchX * int32_t(col), nodeHeight + pitchY * int32_t(row),
                                   pitchX * int32_t(col + uint32_t(columns)),
                                   nodeHeight + pitchY * int32_t(row + uint32_t(rows))};
            paintOnPage(page, mapping, &tile);
            page.AdvanceY(at.bottom - at.top);
        }
        col += uint32_t(columns);
        if (col > maxLevel) {
            col = 0;
            row += uint32_t(rows);
            if (row > rowCount)
                return true;
        }
        // An empty tile uses no page. Checking before NewPage also means that none is started
        // after the last occupied tile.
        if (!occupied(col, row))
            continue;
        page.NewPage();
        // Row first, then column, counting skipped tiles too: with 4 columns and 6 rows per tile,
        // the tile at column 4, row 6 is (2, 2).
        const std::string label = LoadResString(kHeading) + FormatC(" (%d, %d)", int32_t(row) / rows + 1,
                                                                    int32_t(col) / columns + 1);
        if (!page.PrintLabelValueMode(label, std::string(), PrintContext::kLabelMode) || !page.PrintSeparator())
            return false;
    }
}

void BlockDiagram::paintOnPage(PrintLayout& page, const FrontCanvas::Mapping& mapping, const DeviceRect* clip) const
{
    // Without drawing, the callers still advance the position and start pages, so the page count
    // stays the same.
    if (!page.IsDrawing())
        return;
    const std::unique_ptr<FrontCanvas> dc = GetPrintCanvas(page);
    if (!dc)
        return;
    dc->Save();
    dc->SetMapping(mapping);
    // Must follow SetMapping, as the clip is given in diagram units.
    if (clip)
        dc->IntersectClip(*clip);
    PaintAll(*dc, clip);
    dc->Restore();
}

} // namespace td
