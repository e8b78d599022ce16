/*
 * Supplies the alignment choices from one table shared by all fields of this type, passed through
 * LoadTexts on each request.
 */
#include "core/fields/DFTextAdjust.h"

namespace td {

namespace {

EnumEntry g_textAdjustRows[] = {
    {1, {}, "Right", 11002, 0},
    {2, {}, "Left", 11003, 0},
    {3, {}, "Center", 11004, 0},
};
EnumArray g_textAdjustTable(g_textAdjustRows, 3);

} // namespace

EnumArray& DFTextAdjust::GetEnumArray() const
{
    return g_textAdjustTable.LoadTexts();
}

} // namespace td
