#include "core/fields/DFPattern.h"

namespace td {

namespace {

EnumEntry g_rows[] = {
    {1, {}, "Solid", 11000, 0},
    {2, {}, "Dashed", 11001, 0},
};
EnumArray g_table(g_rows, 2);

} // namespace

EnumArray& DFPattern::GetEnumArray() const
{
    return g_table.LoadTexts();
}

} // namespace td
