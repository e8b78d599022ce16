/*
 * Holds the one table of line patterns that all pattern fields share, loading its texts on
 * request.
 */
#include "core/fields/DFPattern.h"

namespace td {

namespace {

EnumEntry g_patternRows[] = {
    {1, {}, "Solid", 11000, 0},
    {2, {}, "Dashed", 11001, 0},
};
EnumArray g_patternTable(g_patternRows, 2);

} // namespace

EnumArray& DFPattern::GetEnumArray() const
{
    return g_patternTable.LoadTexts();
}

} // namespace td
