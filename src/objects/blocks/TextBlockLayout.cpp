// The layout operations of text blocks: moving objects, normalising static text, the
// conversions between row widths and between fixed and free rows.

#include "objects/blocks/DTextBlock.h"

#include "objects/text/DTxObject.h"

namespace td {

namespace {

// The cell's linear number in rows of width w.
int64_t linearOf(int32_t row, int32_t col, int32_t width)
{
    return static_cast<int64_t>(row) * width + col;
}

bool startsAtOrAfter(const DTxObject& object, int32_t row, int32_t col)
{
    return object.GetRow() > row || (object.GetRow() == row && object.GetColumn() >= col);
}

} // namespace

void DTextBlock::ShiftPositions(int32_t row, int32_t col, int32_t dRow, int32_t dCol)
{
    const int32_t width = GetWidth();
    bool onStartRow = true;
    for (DTxObject* object : textObjects()) {
        if (!startsAtOrAfter(*object, row, col))
            continue;
        if (width > 0) {
            const int64_t n = linearOf(object->GetRow(), object->GetColumn(), width) + linearOf(dRow, dCol, width);
            object->SetPosition(static_cast<int32_t>(n / width), static_cast<int32_t>(n % width));
            continue;
        }
        onStartRow = onStartRow && object->GetRow() == row;
        object->SetPosition(object->GetRow() + dRow, object->GetColumn() + (onStartRow ? dCol : 0));
    }
}

} // namespace td
