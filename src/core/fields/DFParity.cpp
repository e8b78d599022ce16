/*
 * Holds the one table of parity values that all parity fields share, loading its texts on request.
 */
#include "core/fields/DFParity.h"

namespace td {

namespace {

EnumEntry g_parityRows[] = {
    {1, {}, "None", 11403, 0},
    {2, {}, "Odd", 11404, 0},
    {3, {}, "Even", 11405, 0},
};
EnumArray g_parityTable(g_parityRows, 3);

} // namespace

EnumArray& DFParity::GetEnumArray() const
{
    return g_parityTable.LoadTexts();
}

} // namespace td
