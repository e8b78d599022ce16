/*
 * Lays out printed documentation on pages and draws it through a PrintDevice. The print operations
 * check the room left, start a new page if needed, draw only while IsDrawing() holds and move the
 * running position either way, so page breaks come out the same whether or not anything is drawn.
 * PageData records where parts start and end, which lets a later pass jump over parts on other
 * pages. WrapText and the width functions share one tab calculation, so measured and wrapped text
 * agree.
 */
#include "core/PrintLayout.h"

#include "platform/CodePage.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace td {

// ---- DRect -------------------------------------------------------------------------------

void DRect::Offset(double dx, double dy)
{
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

void DRect::MoveTo(double x, double y)
{
    Offset(x - left, y - top);
}

bool DRect::Contains(double x, double y) const
{
    return x >= left && x <= right && y >= top && y <= bottom;
}

// The casts cut towards zero, so 10.9 gives 10 and -0.5 gives 0.
PrintContext::PagePos DRect::Truncated() const
{
    return {1, int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
}

// Shifts first and zooms afterwards, so the origin is in the rectangle's own units: left 10 with
// origin 4 and zoom 1.5 gives 9.
PrintContext::PagePos DRect::ToDevice(double originX, double originY, double zoom) const
{
    return {1, int32_t((left - originX) * zoom), int32_t((top - originY) * zoom), int32_t((right - originX) * zoom),
            int32_t((bottom - originY) * zoom)};
}

// ---- PageData ----------------------------------------------------------------------------

namespace {

bool before(const PrintContext::PagePos& a, const PrintContext::PagePos& b)
{
    return a.page < b.page || (a.page == b.page && a.top < b.top);
}

// An end page of 0 is an end not marked yet and leaves the range open.
bool within(int32_t page, const PrintContext::PagePos& start, const PrintContext::PagePos& end)
{
    return page >= start.page && (end.page == 0 || page <= end.page);
}

} // namespace

// Tells the caller whether to print the object, and moves the position only forwards. An unmarked
// record answers true, so a first pass lays out everything. For a marked part on pages 3 to 5
// while page 7 is output, the position jumps to the end on page 5 and the answer is false.
bool PageData::PrintPart(PrintContext& page)
{
    if (m_start.page == 0)
        return true;
    if (before(page.GetPagePos(), m_start))
        page.SetPagePos(m_start);
    if (within(page.IsCountingPass() ? page.GetPage() : page.GetOutputPage(), m_start, m_end))
        return true;
    // The part lies wholly before or after the page being output: skip it.
    if (m_end.page != 0 && before(page.GetPagePos(), m_end))
        page.SetPagePos(m_end);
    return false;
}

// The first mark stands, here and in MarkEnd: later passes over the same object do not move it.
void PageData::MarkStart(PrintContext& page)
{
    if (m_start.page == 0)
        m_start = page.GetPagePos();
}

void PageData::MarkEnd(PrintContext& page)
{
    if (m_end.page != 0)
        return;
    m_end = page.GetPagePos();
    // An end at the untouched top of the page on which the part started means that nothing was
    // laid out.
    if (m_start.page == m_end.page && page.IsAtPageTop())
        m_empty = true;
}

bool PageData::ContinuePrinting(PrintContext& page) const
{
    return page.IsCountingPass() || page.GetOutputPage() >= page.GetPage();
}

std::unique_ptr<CPageData> PageData::Clone() const
{
    auto copy = std::make_unique<PageData>();
    copy->CopyFrom(*this);
    return copy;
}

// Replaces the marks and makes deep copies of the parts. A record of another class changes
// nothing, and a copy from itself must stop before m_parts.clear() destroys its source.
void PageData::CopyFrom(const CPageData& other)
{
    const auto* source = dynamic_cast<const PageData*>(&other);
    if (!source || source == this)
        return;
    m_start = source->m_start;
    m_end = source->m_end;
    m_empty = source->m_empty;
    m_parts.clear();
    for (const auto& part : source->m_parts) {
        auto copy = std::make_unique<PageData>();
        copy->CopyFrom(*part);
        m_parts.push_back(std::move(copy));
    }
}

// Parts are separate allocations, so a pointer given out earlier survives appending, but not Clear
// or CopyFrom, which free the parts.
CPageData* PageData::GetPart(int32_t n)
{
    if (n < 0 || size_t(n) > m_parts.size())
        return nullptr;
    if (size_t(n) == m_parts.size())
        m_parts.push_back(std::make_unique<PageData>());
    return m_parts[size_t(n)].get();
}

void PageData::Clear()
{
    *this = PageData();
}

// ---- wrapping ----------------------------------------------------------------------------

int32_t NextTabPosition(const std::vector<int32_t>& stops, int32_t x, int32_t defaultWidth)
{
    // One stop sets the distance of every stop, as the tabbed text output of the page takes
    // a single stop.
    int32_t grid = stops.size() == 1 ? stops.front() : defaultWidth;
    // The binary search needs ascending stops. A position exactly on a stop goes to the next one;
    // past the last stop the default grid, counted from 0, takes over.
    if (stops.size() > 1) {
        if (const auto next = std::upper_bound(stops.begin(), stops.end(), x); next != stops.end())
            return *next;
    }
    if (grid <= 0)
        grid = 1;
    // With a grid of 40, x = 85 gives (2 + 1) * 40 = 120, and x = 40 gives 80, not 40.
    return x < 0 ? 0 : (x / grid + 1) * grid;
}

// Works through the text cell by cell between tabs. Mode 0 returns it untouched, mode 2 carries
// what does not fit a column into further lines, and any other mode returns one line with each
// cell cut at its limit and the remainder dropped.
std::vector<std::string> WrapText(const std::function<int32_t(std::string_view)>& width, int32_t startX,
                                  std::string_view text, const std::vector<int32_t>& stops, int32_t right,
                                  int32_t mode, int32_t defaultTab)
{
    if (mode == 0)
        return {std::string(text)};
    const int32_t tabWidth = defaultTab > 0 ? defaultTab : 8 * std::max(width("0"), 1);
    // The longest prefix of the cell that ends before the limit (widths grow with the prefix).
    const auto fitting = [&](int32_t x, std::string_view cell, int32_t limit) {
        if (cell.empty() || x + width(cell) < limit)
            return cell.size();
        // The whole cell is known not to fit, so the search starts one below its size. Rounding
        // the middle up keeps the loop from standing still when low and high are neighbours.
        size_t low = 0, high = cell.size() - 1;
        while (low < high) {
            const size_t middle = (low + high + 1) / 2;
            if (x + width(cell.substr(0, middle)) < limit)
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    };
    // The width of the rest of a line, each TAB a blank.
    const auto lineWidth = [&](std::string_view rest) {
        int32_t total = 0;
        for (size_t begin = 0;;) {
            const size_t tab = rest.find('\t', begin);
            total += width(rest.substr(begin, tab == std::string_view::npos ? std::string_view::npos : tab - begin));
            if (tab == std::string_view::npos)
                return total;
            total += width(" ");
            begin = tab + 1;
        }
    };
    std::vector<std::string> lines;
    std::string pending(text);
    for (;;) {
        std::string line;
        std::string continuation;
        bool cut = false;
        int32_t x = startX;
        for (size_t begin = 0;;) {
            const size_t tab = pending.find('\t', begin);
            const std::string_view cell = std::string_view(pending).substr(begin, tab == std::string::npos ? std::string::npos : tab - begin);
            // A column ends before the first stop past its start; the last column of the
            // line, and every column past the last stop, before the right edge.
            const bool last = tab == std::string::npos || pending.find_first_not_of('\t', tab) == std::string::npos;
            const auto stop = std::upper_bound(stops.begin(), stops.end(), x);
            // The limit itself is excluded: with characters 10 wide from x = 0, a stop at 50
            // admits four of them, not five.
            const int32_t limit = stop == stops.end() || last ? right : *stop;
            size_t keep = fitting(x, cell, limit);
            // In mode 2 a column too wide for its stop runs on, its text whole, when the
            // rest of the line still ends before the right edge: a label and its value stay
            // on one line.
            if (mode == 2 && keep < cell.size() && x + lineWidth(std::string_view(pending).substr(begin)) < right)
                keep = cell.size();
            std::string_view rest;
            if (keep < cell.size()) {
                if (mode == 2) {
                    // Words are not broken: the cut goes back to the last blank; a first word
                    // longer than its column runs on past the stop, up to the right edge.
                    const size_t space = keep == 0 ? std::string_view::npos : cell.rfind(' ', keep);
                    // The search includes the character at the cut, so "alpha beta gamma" with
                    // keep 10 still gives "alpha beta". A blank at index 0 is refused because it
                    // would leave the column empty.
                    if (space != std::string_view::npos && space >= 1)
                        keep = space;
                    else
                        keep = std::min(cell.find(' ', std::max<size_t>(keep, 1)), fitting(x, cell, right));
                }
                // At least one character goes on each line, so every line makes progress.
                keep = std::max<size_t>(keep, 1);
                rest = cell.substr(keep);
                // Blanks at the cut are dropped so that continued text starts flush with its
                // column; if only blanks remain, they ask for no further line.
                rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
                cut = cut || !rest.empty();
            }
            line += cell.substr(0, keep);
            continuation += rest;
            if (tab == std::string::npos)
                break;
            // The next column starts where the page's tab expansion puts it. The
            // continuation takes as many tabs from this column's start as reach the same
            // place, so that continued text stays in its column.
            const int32_t end = x + width(cell.substr(0, keep));
            const int32_t nextX = NextTabPosition(stops, end, tabWidth);
            line += '\t';
            // With stops 100, 200 and 300, a first column running to 130 puts the next at 200: the
            // line takes one tab, the continuation two.
            for (int32_t at = x; at < nextX;) {
                const int32_t step = NextTabPosition(stops, at, tabWidth);
                continuation += '\t';
                if (step <= at)
                    break;
                at = step;
            }
            x = nextX;
            begin = tab + 1;
        }
        lines.push_back(std::move(line));
        // A continuation of tabs alone holds no text and would come out as an empty line.
        if (mode != 2 || !cut || continuation.find_first_not_of('\t') == std::string::npos)
            return lines;
        pending = std::move(continuation);
    }
}

double ImageScale(int32_t drawWidth, int32_t drawHeight, int32_t bodyIndent, int32_t averageCharWidth,
                  int32_t displayWidth)
{
    if (displayWidth <= 0)
        return 1;
    const int32_t room = drawWidth - bodyIndent - 2;
    // The division is between integers: draw width 1100, indent 40, characters 10 wide and display
    // width 320 give 1048 / 320 = 3. A draw height of 1500 then leads to 1.5, and one of 800,
    // below the room of 1058, to 1.2.
    double scale = (room - averageCharWidth) / displayWidth;
    if (drawHeight < room)
        scale *= 0.8;
    scale *= 0.5;
    // The quotient is 0 when the display is wider than the room; 1 keeps pictures from shrinking
    // to nothing.
    return scale == 0 ? 1 : scale;
}

// The smaller ratio keeps the proportions and both sides within the area, and may enlarge: 200 by
// 100 in 300 by 300 becomes 300 by 150.
PictureSize FitPicture(PictureSize picture, PictureSize area)
{
    if (picture.width <= 0 || picture.height <= 0 || area.width <= 0 || area.height <= 0)
        return {};
    const double scale = std::min(double(area.width) / picture.width, double(area.height) / picture.height);
    return {int32_t(picture.width * scale), int32_t(picture.height * scale)};
}

// ---- PrintLayout -------------------------------------------------------------------------

PrintLayout::PrintLayout(PrintDevice& device, const PagePos& drawRect, bool compact, int32_t displayWidth)
    : m_device(device),
      m_draw(drawRect),
      m_bodyLeft(drawRect.left + 4 * device.AverageCharWidth()),
      m_firstBody {1, m_bodyLeft, drawRect.top, drawRect.right,
                   drawRect.bottom - 10 * device.LineHeight(PrintFont::Normal)},
      m_followingBody {1, m_bodyLeft, drawRect.top, drawRect.right,
                       drawRect.bottom - 4 * device.LineHeight(PrintFont::Normal)},
      m_pos(m_firstBody),
      m_scale(ImageScale(drawRect.right - drawRect.left, drawRect.bottom - drawRect.top,
                         m_bodyLeft - drawRect.left, device.AverageCharWidth(), displayWidth)),
      m_compact(compact),
      m_bitmapsAllowed(device.CanDrawBitmaps())
{
}

// The position is at the top while it still equals the whole body of its page. Page 1 has a body
// of its own, which leaves more room at the bottom than the following ones.
bool PrintLayout::IsAtPageTop() const
{
    const PagePos& body = m_pos.page == 1 ? m_firstBody : m_followingBody;
    return m_pos.left == body.left && m_pos.top == body.top && m_pos.right == body.right &&
           m_pos.bottom == body.bottom;
}

bool PrintLayout::NewPage()
{
    // A call at the top does nothing, so repeated calls make no empty pages, and output taller
    // than a page simply starts at the top of one.
    if (!IsAtPageTop()) {
        // The number is taken before the body overwrites it, since m_followingBody carries page 1.
        const int32_t next = m_pos.page + 1;
        m_pos = m_followingBody;
        m_pos.page = next;
    }
    return true;
}

void PrintLayout::ResetPosition()
{
    m_pos = m_firstBody;
}

PrintContext::TabStops PrintLayout::SetTabStops(TabStops stops)
{
    // The swap leaves the previous stops in the parameter, so the caller gets them back to
    // restore.
    std::swap(stops, m_tabs);
    return stops;
}

// m_tabs count from the left edge of the body, while the device draws at page positions: a stop of
// 100 with the body at 40 becomes 140.
std::vector<int32_t> PrintLayout::absoluteStops() const
{
    std::vector<int32_t> stops;
    for (const int32_t stop : m_tabs)
        stops.push_back(m_bodyLeft + stop);
    return stops;
}

int32_t PrintLayout::GetTextWidth(const std::string& text) const
{
    return m_device.TextWidth(PrintFont::Normal, text);
}

// Adds up the pieces between tabs, each tab moving x to the next stop just as in WrapText, but
// without any right edge.
int32_t PrintLayout::GetTabbedTextWidth(const std::string& text) const
{
    const int32_t tabWidth = 8 * m_device.AverageCharWidth();
    int32_t x = 0;
    for (size_t begin = 0;;) {
        const size_t tab = text.find('\t', begin);
        const size_t length = tab == std::string::npos ? std::string::npos : tab - begin;
        x += m_device.TextWidth(PrintFont::Normal, std::string_view(text).substr(begin, length));
        if (tab == std::string::npos)
            return x;
        x = NextTabPosition(m_tabs, x, tabWidth);
        begin = tab + 1;
    }
}

bool PrintLayout::PrintText(const std::string& text, PrintFont font, int32_t mode)
{
    const int32_t height = m_device.LineHeight(font);
    const auto measure = [&](std::string_view part) { return m_device.TextWidth(font, part); };
    const std::vector<std::string> lines =
        WrapText(measure, 0, text, m_tabs, GetPrintableWidth(), mode, 8 * m_device.AverageCharWidth());
    // The wrapped lines stay together: three lines of height 12 need 36 free, or all of them go to
    // the next page.
    if (!FitsOnPage(int32_t(lines.size()) * height))
        NewPage();
    if (!IsDrawing()) {
        AdvanceY(int32_t(lines.size()) * height);
    } else {
        const std::vector<int32_t> stops = absoluteStops();
        for (const std::string& line : lines) {
            m_device.DrawText(font, m_pos.left, m_pos.top, line, stops);
            AdvanceY(height);
        }
    }
    return ContinuePrinting();
}

bool PrintLayout::PrintImageLine(const std::string& text, int32_t width, int32_t height,
                                 const std::function<std::vector<uint8_t>()>& packedBitmap)
{
    // The picture starts where the page's tab expansion ends the text.
    const int32_t x = GetTabbedTextWidth(text) + m_device.AverageCharWidth();
    const int32_t room = GetPrintableWidth() - x;
    if (!IsTerminalFontMode() || width <= 0 || height <= 0 || room <= 0)
        return PrintLine(text, kLineMode);
    // The picture fills the room: 200 by 20 in a room of 500 becomes 500 by 50. With a line height
    // of 12 the row is 50 tall and the text starts 19 down, in the middle.
    const double scale = double(room) / width;
    const int32_t pictureWidth = int32_t(width * scale);
    const int32_t pictureHeight = std::max(int32_t(height * scale), 1);
    const int32_t lineHeight = m_device.LineHeight(PrintFont::Normal);
    const int32_t rowHeight = std::max(lineHeight, pictureHeight);
    if (!FitsOnPage(rowHeight))
        NewPage();
    // The bitmap function is called only in here, so a pass that does not draw never pays for
    // making the picture.
    if (IsDrawing()) {
        m_device.DrawText(PrintFont::Normal, m_pos.left, m_pos.top + (rowHeight - lineHeight) / 2, text, absoluteStops());
        m_device.DrawImage(packedBitmap(), m_pos.left + x, m_pos.top, pictureWidth, pictureHeight);
    }
    AdvanceY(rowHeight);
    return ContinuePrinting();
}

bool PrintLayout::PrintLabelValue(const std::string& label, const std::string& value)
{
    // An empty value answers true, so the caller goes on with its next line. Only the value is
    // converted from OEM; the label goes out as passed.
    return value.empty() || PrintLine("\t" + label + "\t:" + OemToAnsi(value), kLineMode);
}

bool PrintLayout::PrintLabelValueMode(const std::string& label, const std::string& value, int32_t mode)
{
    const std::string text = label + (value.empty() ? std::string("\t") : "\t: " + OemToAnsi(value));
    // The font applies to the whole line, so a bold prompt makes the value bold too.
    return PrintText(text, m_boldPrompt ? PrintFont::Bold : PrintFont::Normal, mode);
}

// Asks for the room of the rule, the heading and what follows it together, so that the rule is not
// left at the foot of a page without its heading.
bool PrintLayout::PrintDoubleSeparator()
{
    const int32_t room = m_device.LineHeight(PrintFont::Normal) + m_device.LineHeight(PrintFont::Heading) +
                         headingFollowerHeight();
    if (!FitsOnPage(room))
        NewPage();
    return printRule(3, '=');
}

bool PrintLayout::printCentred(const std::string& text, PrintFont font)
{
    const int32_t height = m_device.LineHeight(font);
    // A heading stands over lines: it never ends a page.
    if (!FitsOnPage(font == PrintFont::Heading ? height + headingFollowerHeight() : height))
        NewPage();
    if (IsDrawing()) {
        // A text wider than the body gets a negative offset and sticks out equally on both sides.
        const int32_t x = m_pos.left + (m_pos.right - m_pos.left - m_device.TextWidth(font, text)) / 2;
        m_device.DrawText(font, x, m_pos.top, text, {});
    }
    AdvanceY(height);
    return ContinuePrinting();
}

bool PrintLayout::PrintSeparatorSpace()
{
    if (!FitsOnPage(m_device.LineHeight(PrintFont::Normal)))
        NewPage();
    // Checked after the possible page change, so that no page begins with a blank line.
    return IsAtPageTop() ? ContinuePrinting() : PrintLine(std::string(), kLineMode);
}

bool PrintLayout::printRule(int32_t width, char character)
{
    const int32_t height = m_device.LineHeight(PrintFont::Normal);
    if (!FitsOnPage(height))
        NewPage();
    // A rule that would open a page is left out and takes no room there.
    if (IsAtPageTop())
        return ContinuePrinting();
    if (IsDrawing()) {
        if (m_bitmapsAllowed) {
            const int32_t y = m_pos.top + height / 2;
            m_device.DrawLine(m_pos.left, y, m_pos.right, y, width);
        } else {
            // A body 600 wide with characters 8 wide gets 75 of them. The lower bounds prevent a
            // division by zero and a negative count turning into a huge size_t.
            const int32_t count = (m_pos.right - m_pos.left) / std::max(1, m_device.AverageCharWidth());
            m_device.DrawText(PrintFont::Normal, m_pos.left, m_pos.top, std::string(size_t(std::max(0, count)), character), {});
        }
    }
    AdvanceY(height);
    return ContinuePrinting();
}

// Takes page coordinates, neither checks the room nor moves the running position; the caller must
// have reserved the space.
void PrintLayout::DrawTextAt(int32_t x, int32_t y, const std::string& text)
{
    if (IsDrawing())
        m_device.DrawText(PrintFont::Normal, x, y, text, {});
}

void PrintLayout::DrawImageAt(const std::vector<uint8_t>& packedBitmap, int32_t x, int32_t y, int32_t width,
                              int32_t height)
{
    if (IsDrawing() && m_bitmapsAllowed && m_printGraphics && !packedBitmap.empty())
        m_device.DrawImage(packedBitmap, x, y, width, height);
}

// The answer is also false when nothing is being drawn, so it does not by itself mean that the
// picture failed to load.
bool PrintLayout::DrawPictureAt(const std::string& path, int32_t x, int32_t y, int32_t width, int32_t height)
{
    return IsDrawing() && m_bitmapsAllowed && m_device.DrawPicture(path, x, y, width, height);
}

void PrintLayout::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!IsDrawing())
        return;
    if (m_bitmapsAllowed) {
        m_device.DrawLine(x1, y1, x2, y2, 1);
        return;
    }
    // Without bitmaps the line is made of characters: from x 0 to 40 with a width of 10, "+" at 0
    // and 40 and "-" at 10, 20 and 30. Steps of at least 1 make the loops end. Any line that is
    // not vertical is drawn level at y1.
    const int32_t lineHeight = std::max(1, m_device.LineHeight(PrintFont::Normal));
    const int32_t charWidth = std::max(1, m_device.AverageCharWidth());
    m_device.DrawText(PrintFont::Normal, x1, y1, "+", {});
    if (x1 == x2) {
        for (int32_t y = y1 + lineHeight; y < y2; y += lineHeight)
            m_device.DrawText(PrintFont::Normal, x1, y, "!", {});
        m_device.DrawText(PrintFont::Normal, x1, y2, "+", {});
    } else {
        for (int32_t x = x1 + charWidth; x < x2; x += charWidth)
            m_device.DrawText(PrintFont::Normal, x, y1, "-", {});
        m_device.DrawText(PrintFont::Normal, x2, y1, "+", {});
    }
}

bool PrintLayout::PrintBitmapAt(bool ruler, int32_t xOffset, int32_t yOffset, int32_t width, int32_t height,
                                const std::vector<uint8_t>& packedBitmap)
{
    return placeBitmap(ruler, xOffset, yOffset, width, height,
                       [&](int32_t x, int32_t y, int32_t w, int32_t h) { m_device.DrawImage(packedBitmap, x, y, w, h); });
}

bool PrintLayout::PrintBitmapWhenDrawn(int32_t width, int32_t height,
                                       const std::function<std::vector<uint8_t>()>& packedBitmap)
{
    return placeBitmap(false, 0, 0, width, height,
                       [&](int32_t x, int32_t y, int32_t w, int32_t h) { m_device.DrawImage(packedBitmap(), x, y, w, h); });
}

bool PrintLayout::placeBitmap(bool ruler, int32_t xOffset, int32_t yOffset, int32_t width, int32_t height,
                              const std::function<void(int32_t x, int32_t y, int32_t w, int32_t h)>& draw)
{
    // With pictures off the call takes no room and answers true, so printing goes on.
    if (!m_bitmapsAllowed || !m_printGraphics)
        return true;
    const int32_t lineHeight = m_device.LineHeight(PrintFont::Normal);
    // The line height plus 20 above the picture is what the ruler's labels and ticks take up. With
    // scale 1.5, height 240, line height 12 and no offset this is 360 + 12 + 20 = 392, and the
    // picture ends exactly at the new position.
    const int32_t needed = int32_t(m_scale * height) + lineHeight + yOffset + 20;
    if (!FitsOnPage(needed))
        NewPage();
    if (IsDrawing()) {
        const int32_t w = int32_t(m_scale * width);
        const int32_t h = int32_t(m_scale * height);
        const int32_t bodyWidth = m_pos.right - m_bodyLeft;
        int32_t x = int32_t(xOffset + m_bodyLeft + (bodyWidth - width * m_scale) / 2);
        const int32_t y = m_pos.top + lineHeight + yOffset + 20;
        if (ruler)
            x = m_bodyLeft + (m_tabs.empty() ? 0 : m_bodyLeft + m_tabs.front()) - 4 * m_device.AverageCharWidth();
        // The white ground comes first because the ruler and the picture are drawn over it.
        m_device.FillWhite(x - 2, y - 2, w + 2, h + 2);
        if (ruler)
            drawRuler(x, y, w, h);
        draw(x, y, w, h);
    }
    AdvanceY(needed);
    return ContinuePrinting();
}

void PrintLayout::drawRuler(int32_t x, int32_t y, int32_t width, int32_t height)
{
    m_device.DrawLine(x - 2, y - 2, x + width + 2, y - 2, 1);
    m_device.DrawLine(x + width + 2, y - 2, x + width + 2, y + height + 2, 1);
    m_device.DrawLine(x + width + 2, y + height + 2, x - 2, y + height + 2, 1);
    m_device.DrawLine(x - 2, y + height + 2, x - 2, y - 2, 1);
    // At scale 1.5 the ticks stand 75 apart and dividing by the scale labels them 0, 50 and 100. A
    // step of 0 would keep the loops below from ending.
    const int32_t step = int32_t(m_scale * 50);
    if (step <= 0)
        return;
    const int32_t lineHeight = m_device.LineHeight(PrintFont::Normal);
    for (int32_t tick = x; tick <= x + width; tick += step) {
        m_device.DrawLine(tick, y, tick, y - 20, 1);
        const std::string label = FormatC("%d", int32_t((tick - x) / m_scale));
        m_device.DrawText(PrintFont::Normal, tick - m_device.TextWidth(PrintFont::Normal, label) / 2,
                          y - 20 - lineHeight, label, {});
    }
    for (int32_t tick = y; tick <= y + height; tick += step) {
        m_device.DrawLine(x, tick, x - 20, tick, 1);
        const std::string label = FormatC("%d", int32_t((tick - y) / m_scale));
        // Labels of this side end where their tick ends, so longer numbers grow away from the
        // picture.
        m_device.DrawText(PrintFont::Normal, x - 20 - m_device.TextWidth(PrintFont::Normal, label),
                          tick - lineHeight / 2, label, {});
    }
}

PrintLayout::PageRange PrintLayout::GetPageRange(const PageData& document) const
{
    PageRange range;
    // An unmarked record has page 0, so both ends are raised to form a valid range of at least one
    // page.
    range.from = std::max(1, document.GetStart().page);
    range.to = std::max(range.from, document.GetEnd().page);
    // A position still at the top of the last page means that page is empty: 1 to 4 becomes 1 to
    // 3. This holds only while the position stands where the document ended.
    if (IsAtPageTop() && m_pos.page == range.to && range.to > range.from)
        --range.to;
    return range;
}

} // namespace td
