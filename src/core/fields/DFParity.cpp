#include "core/fields/DFParity.h"

namespace td {

namespace {

EnumEntry g_rows[] = {
    {1, {}, "None", 11403, 0},
    {2, {}, "Odd", 11404, 0},
    {3, {}, "Even", 11405, 0},
};
EnumArray g_table(g_rows, 3);

} // namespace

EnumArray& DFParity::GetEnumArray() const
{
    return g_table.LoadTexts();
}

} // namespace td
