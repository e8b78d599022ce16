/*
 * Draws the placeholder of a dynamic field into the editor's rows and offers its subclasses two
 * helpers for print-outs. The placeholder's length comes from GetWidth, so a subclass that changes
 * its width changes the drawing as well.
 */
#include "objects/text/DTxDynamic.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

// Walks the cells from the field's start and returns how many fell into columns c1 to c2 of the
// row. With a row width of 80, a field of width 4 at column 78 covers columns 78 and 79, then 0
// and 1 of the next row.
int32_t DTxDynamic::RenderRow(std::string& buffer, int32_t row, int32_t c1, int32_t c2) const
{
    const int32_t rowWidth = GetRowWidth();
    const bool runsOn = !IsInNonWrappingBlock() && rowWidth > 0;
    int32_t r = GetRow();
    int32_t c = GetColumn();
    int32_t written = 0;
    for (int32_t cell = 0; cell < GetWidth(); ++cell) {
        if (r == row && c >= c1 && c <= c2) {
            // Index 0 of the buffer stands for column c1; a gap before the cell is filled with
            // blanks.
            const auto at = static_cast<size_t>(c - c1);
            if (buffer.size() <= at)
                buffer.resize(at + 1, ' ');
            buffer[at] = cell == 0 ? '#' : '-';
            ++written;
        }
        ++c;
        if (runsOn && c >= rowWidth) {
            c = 0;
            ++r;
        }
    }
    return written;
}

std::string DTxDynamic::GetCellText(size_t max) const
{
    const auto width = static_cast<size_t>(std::max(GetWidth(), 0));
    std::string text;
    // The test keeps width - 1 from wrapping round at width 0.
    if (width > 0)
        text = "#" + std::string(width - 1, '-');
    return text.substr(0, max);
}

bool DTxDynamic::PrintYesNo(PrintContext& page, uint32_t labelId, const DBoolean& field)
{
    constexpr uint32_t kYes = 14001;
    constexpr uint32_t kNo = 14002;
    if (!field.IsSupported())
        return true;
    return page.PrintLabelValue(LoadResString(labelId), LoadResString(field.GetValue() ? kYes : kNo));
}

std::string DTxDynamic::PrintedIO(const PrintContext& page, DIOValue& io)
{
    return FormatIOForPrint(page, io, {}, page.GetPrintableWidth());
}

} // namespace td
