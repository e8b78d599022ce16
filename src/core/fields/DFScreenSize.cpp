/*
 * Two parallel tables drive the field: one gives the enumeration its texts, the other gives each
 * value its rows and columns, and gridOf finds the stored value in the second. A value added to
 * one table needs a row in the other, or its size reads as 0 by 0.
 */
#include "core/fields/DFScreenSize.h"

#include <iterator>

namespace td {

namespace {

struct Grid {
    int32_t value;
    int32_t rows;
    int32_t columns;
};

constexpr Grid kGrids[] = {
    {1, 0, 0}, {7, 16, 40}, {3, 8, 20}, {2, 8, 40}, {4, 4, 20}, {5, 2, 20}, {6, 2, 16},
};

EnumEntry g_screenSizeRows[] = {
    {1, {}, "Report", 11877, 0}, {7, {}, "16x40", 11879, 0}, {3, {}, "8x20", 11880, 0}, {2, {}, "8x40", 11875, 0},
    {4, {}, "4x20", 11876, 0},   {5, {}, "2x20", 11878, 0},  {6, {}, "2x16", 11881, 0},
};
EnumArray g_screenSizeTable(g_screenSizeRows, static_cast<int>(std::size(g_screenSizeRows)));

const Grid* gridOf(int32_t value)
{
    for (const Grid& grid : kGrids) {
        if (grid.value == value)
            return &grid;
    }
    return nullptr;
}

} // namespace

EnumArray& DFScreenSize::GetEnumArray() const
{
    return g_screenSizeTable.LoadTexts();
}

int DFScreenSize::GetEnumCount() const
{
    return static_cast<int>(std::size(g_screenSizeRows));
}

int32_t DFScreenSize::GetRows() const
{
    const Grid* grid = gridOf(GetValue());
    return grid ? grid->rows : 0;
}

int32_t DFScreenSize::GetColumns() const
{
    const Grid* grid = gridOf(GetValue());
    return grid ? grid->columns : 0;
}

bool DFScreenSize::SetRowsColumns(int32_t rows, int32_t columns)
{
    int32_t value = kReport;
    for (const Grid& grid : kGrids) {
        if (grid.value != kReport && grid.rows == rows && grid.columns == columns)
            value = grid.value;
    }
    // For 16 by 40 the loop finds 7; for 10 by 10 nothing matches and 1, Report, is stored. The
    // result is true in both cases.
    SetValue(value);
    return true;
}

} // namespace td
