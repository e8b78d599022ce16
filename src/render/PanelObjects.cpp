/*
 * Draws numeric tables, command prompts and the system monitor box for the two drawing sets. A
 * table formats one sample text and repeats it in each cell that can reach the screen. A prompt
 * draws its frame or background first and then its lines, which can also be redrawn alone through
 * DrawPromptLines. Row and column counts are checked before use because they serve as divisors,
 * and the colour set's prompts select a temporary text style that a scope object hands back.
 */
#include "render/PanelObjects.h"

#include "core/ProjectAccessors.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/RenderText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace td {

namespace {

// The longest command line each set draws.
constexpr size_t kLongestQ300Line = 71;
constexpr size_t kLongestQ700Line = 511;
constexpr int32_t kMonitorColumns = 51;
// Height in pixels of the row of keys directly below the prompt's box.
constexpr int32_t kKeyRowHeight = 40;
// Also the size of the label array, so a change needs a matching number of labels.
constexpr int32_t kAccKeys = 5;

// The prompt text's line t: up to columns characters from (t x columns) mod (rows x
// columns), never past the text's end.
std::string_view promptLine(const PromptRecord& prompt, int32_t t, size_t longest)
{
    const int64_t window = int64_t(prompt.rows) * prompt.columns;
    const size_t start = size_t((int64_t(t) * prompt.columns) % window);
    if (start >= prompt.text.size())
        return {};
    return prompt.text.substr(start, std::min(size_t(prompt.columns), longest));
}

bool hasCells(int32_t rows, int32_t columns) { return rows > 0 && columns > 0; }

// A colour-set text style of the font with 2 pixels above each row, selected for the life
// of the scope; the previous style is selected again and the new one freed on the way out.
class PromptStyleScope {
public:
    // If no slot can be had, nothing is selected and the destructor has nothing to undo.
    explicit PromptStyleScope(uint8_t font)
        : m_slot(RasterQ700::CreateTextStyle(font, 2, 0))
    {
        if (m_slot)
            m_previous = RasterQ700::SelectTextStyle(*m_slot);
    }
    ~PromptStyleScope()
    {
        // The old style is selected before the new one is freed, so the slot being freed is no
        // longer the selected one.
        if (m_previous)
            RasterQ700::SelectTextStyle(*m_previous);
        if (m_slot)
            RasterQ700::FreeTextStyle(*m_slot);
    }
    // A copy would free the same slot a second time.
    PromptStyleScope(const PromptStyleScope&) = delete;
    PromptStyleScope& operator=(const PromptStyleScope&) = delete;

private:
    std::optional<int32_t> m_slot;
    std::optional<int32_t> m_previous;
};

// How many of count cells of the step from origin on can reach the screen's extent; cells
// of no width all lie on the first.
int32_t reachingCells(int32_t count, int32_t origin, int32_t step, int32_t extent)
{
    // Guards the division below and stops a huge count of cells from being drawn on the same spot.
    if (step <= 0)
        return std::min(count, 1);
    // An origin of 10, a step of 50 and an extent of 320 give 310 / 50 + 1 = 7 cells, the last
    // starting at 310. Cells left of or above the screen are counted too, and an origin well past
    // the extent gives 0.
    const int64_t reaching = std::max<int64_t>(0, (int64_t(extent) - origin) / step + 1);
    return int32_t(std::min<int64_t>(count, reaching));
}

// The table's cell record serves as the template for the field: only its corners are replaced and
// its frame switched on.
void drawCell(RasterSet set, const NumericTableRecord& table, const std::string& text, int32_t x1, int32_t y1,
              int32_t x2, int32_t y2)
{
    if (set == RasterSet::Q300)
        RasterClearRect(x1, y1, x2, y2);
    else
        RasterFillRectColor(x1, y1, x2, y2, table.cell.background);
    TextField field = table.cell;
    field.x1 = x1;
    field.y1 = y1;
    field.x2 = x2;
    field.y2 = y2;
    field.frameDrawing = true;
    const RenderText shown = OemToText(text);
    DrawTextField(set == RasterSet::Q300 ? RasterQ300::FieldSet() : RasterQ700::FieldSet(), field, &shown);
}

} // namespace

void DrawNumericTable(RasterSet set, const NumericTableRecord& table)
{
    if (set == RasterSet::Q300 && table.tableFrame != 0)
        RasterQ300::Draw3DFrame(table.x1, table.y1, table.x2, table.y2);
    if (set == RasterSet::Q700 && table.tableFrame != 0)
        RasterQ700::DrawDoubleBevel(table.x1, table.y1, table.x2, table.y2, table.cell.background, table.tableFrame);
    // Placed after the frame, so a table without rows or columns still shows its border, and
    // before the divisions by both counts.
    if (!hasCells(table.rows, table.columns))
        return;
    const int32_t inset = table.tableFrame != 0 ? 4 : 0;
    const int32_t ix1 = table.x1 + inset;
    const int32_t iy1 = table.y1 + inset;
    // Whole pixels only: 99 pixels over 4 columns make cells of 24, and the 3 left over stay empty
    // at the right.
    const int32_t cellWidth = (table.x2 - inset - ix1) / table.columns;
    const int32_t cellHeight = (table.y2 - inset - iy1) / table.rows;
    NumberFormat format = table.format;
    format.type = 1;
    format.flags = 0;
    // Every cell shows this same text, so it is formatted once, outside the loops.
    const std::string text = NumberText(set, table.cell.length, table.cell.alignment, format, 0);
    // Cells past the screen's right or bottom edge draw nothing; counts from a file may be
    // far larger than the screen.
    const int32_t columns = reachingCells(table.columns, ix1, cellWidth, GetDisplayWidth());
    const int32_t rows = reachingCells(table.rows, iy1, cellHeight, GetDisplayHeight());
    const auto visit = [&](int32_t c, int32_t r) {
        // Each cell keeps 2 pixels free on every side: with ix1 = 4 and a width of 24 the first
        // runs from 6 to 26 and the second starts at 30.
        drawCell(set, table, text, ix1 + c * cellWidth + 2, iy1 + r * cellHeight + 2, ix1 + (c + 1) * cellWidth - 2,
                 iy1 + (r + 1) * cellHeight - 2);
    };
    // Both branches visit the same cells; only the drawing sequence differs.
    if (table.rowOrder) {
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c)
                visit(c, r);
    } else {
        for (int32_t c = 0; c < columns; ++c)
            for (int32_t r = 0; r < rows; ++r)
                visit(c, r);
    }
}

namespace RasterQ300 {

void DrawCommandPrompt(const PromptRecord& prompt)
{
    if (prompt.frame != 0) {
        // The box routine takes the corners by reference, so it works on copies and the record
        // stays as it was.
        int32_t x1 = prompt.x1, y1 = prompt.y1, x2 = 0, y2 = 0;
        GetPromptFieldBox(x1, y1, x2, y2, prompt.font, prompt.columns, prompt.rows, true);
        Draw3DFrame(x1, y1, x2, y2);
    }
    DrawPromptLines(prompt);
}

void DrawPromptLines(const PromptRecord& prompt)
{
    if (!hasCells(prompt.rows, prompt.columns))
        return;
    // The pixel mode is shared by the whole renderer; it is put back at the end so that nothing
    // drawn here changes it for the caller.
    const uint8_t savedMode = RasterPixelMode;
    int32_t tx1 = prompt.x1, ty1 = prompt.y1, x2 = 0, y2 = 0;
    GetTextBox(tx1, ty1, x2, y2, prompt.font, prompt.columns, prompt.rows, prompt.frame != 0);
    int32_t cw = 0, ch = 0;
    GetFontCell(prompt.font & 0x3F, cw, ch);
    // One row is kept for the line at the bottom, which is cleared and left without text.
    const int32_t n = std::min(prompt.lines, prompt.rows - 1);
    RasterClearRect(tx1, y2 - ch, x2, y2);
    // Lines stack upwards from that bottom row: with n = 3, ch = 10 and y2 = 100 their tops are
    // 60, 70 and 80, and the free row starts at 90.
    for (int32_t t = 0; t < n; ++t)
        DrawString(tx1, y2 - ch * (n + 1 - t), OemToText(promptLine(prompt, t, kLongestQ300Line)), prompt.font);
    RasterPixelMode = savedMode;
}

} // namespace RasterQ300

namespace RasterQ700 {

void DrawSystemMonitor(int32_t x, int32_t y, uint8_t font, uint32_t colour, uint32_t textColour, uint8_t rows,
                       bool fullDisplay, int32_t rightMargin)
{
    // Copies again, as x and y are still needed unchanged for the frame and the title.
    int32_t bx1 = x, by1 = y, x2 = 0, y2 = 0;
    GetFieldBox(bx1, by1, x2, y2, font, kMonitorColumns, 1, true);
    // Without the full display, the one-row box grows by its height less 8 for each further row:
    // from y = 0 to y2 = 23 a row takes 15, so 4 rows end at 23 + 45 = 68.
    if (fullDisplay)
        DrawDoubleBevel(x, y, GetDisplayWidth() - rightMargin, GetDisplayHeight() - 1, colour, 1);
    else
        DrawDoubleBevel(x, y, x2, y2 + (int32_t(rows) - 1) * (y2 - y - 8), colour, 1);
    DrawString(x + 7, y + 7, OemToText("SYSTEM MONITOR"), font, kTransparentColor, textColour);
}

void DrawCommandPrompt(const PromptRecord& prompt, bool enableAccKeys, bool touchScreen)
{
    // Selected before the measuring calls and held until the keys and lines are drawn.
    // DrawPromptLines opens a scope of its own inside this one and returns to this style when it
    // ends.
    PromptStyleScope style(prompt.font);
    int32_t x1 = prompt.x1, y1 = prompt.y1, x2 = 0, y2 = 0;
    GetFieldBox(x1, y1, x2, y2, prompt.font, prompt.columns, prompt.rows, prompt.frame != 0);
    if (prompt.frame != 0)
        DrawDoubleBevel(x1, y1, x2, y2, prompt.background, prompt.frame);
    else
        RasterFillRectColor(x1, y1, x2, y2, prompt.background);
    const int32_t width = x2 - x1 + 1;
    const int32_t keyWidth = int16_t(width / kAccKeys);
    // A box narrower than five pixels gives a key width of 0, and this test keeps it from the
    // remainder below.
    if (enableAccKeys && touchScreen && keyWidth > 0) {
        // Spare pixels go to the first keys, one each: a width of 203 gives keys of 41, 41, 41, 40
        // and 40, so the row ends flush with the box.
        const int32_t rest = width % keyWidth;
        int32_t cw = 0, ch = 0;
        GetFontCell(prompt.font, cw, ch);
        static constexpr std::array<const char*, kAccKeys> kLabels {"1", "2", "3", "4", "R"};
        for (int32_t i = 0; i < kAccKeys; ++i) {
            const int32_t left = x1 + i * keyWidth + std::min(i, rest);
            const int32_t right = x1 + (i + 1) * keyWidth + std::min(i + 1, rest) - 1;
            DrawBevelFrame(left, y2 + 1, right, y2 + kKeyRowHeight, prompt.background, true, 2, true);
            // A label is drawn only when one character is narrower than the key; its top is chosen
            // so that the text sits in the middle of the 40 rows.
            if (cw < right - left)
                DrawString8Between(left, right, y2 + 21 - ch / 2, kLabels[size_t(i)], prompt.font, kTransparentColor,
                                   prompt.textColour);
        }
    }
    DrawPromptLines(prompt);
}

void DrawPromptLines(const PromptRecord& prompt)
{
    if (!hasCells(prompt.rows, prompt.columns))
        return;
    PromptStyleScope style(prompt.font);
    int32_t tx1 = prompt.x1, ty1 = prompt.y1, x2 = 0, y2 = 0;
    GetTextBox(tx1, ty1, x2, y2, prompt.font, prompt.columns, prompt.rows, prompt.frame != 0);
    int32_t cw = 0, ch = 0;
    GetFontCell(prompt.font, cw, ch);
    const int32_t n = prompt.lines;
    for (int32_t t = 0; t < n; ++t) {
        // Each line fills its own strip before its text, down to the top of the next line, so the
        // order from top to bottom matters: a later fill must not touch text already drawn above
        // it.
        const int32_t top = y2 - ch * (n + 1 - t);
        RasterFillRectColor(tx1, top, x2, y2 - ch * (n - t), prompt.background);
        DrawString8(tx1, top, promptLine(prompt, t, kLongestQ700Line), prompt.font, prompt.background,
                    prompt.textColour);
    }
    // The bottom row is blanked even when there are no lines to show.
    RasterFillRectColor(tx1, y2 - ch, x2, y2, prompt.background);
}

} // namespace RasterQ700

} // namespace td
