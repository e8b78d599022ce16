/*
 * Holds the one table of frame values that all frame fields share, loading its texts on request.
 */
#include "core/fields/DFFrame.h"

namespace td {

namespace {

EnumEntry g_frameRows[] = {
    {0, {}, "FALSE", 11269, 0},
    {1, {}, "TRUE", 11270, 0},
    {2, {}, "Inset", 11271, 0},
};
EnumArray g_frameTable(g_frameRows, 3);

} // namespace

EnumArray& DFFrame::GetEnumArray() const
{
    return g_frameTable.LoadTexts();
}

} // namespace td
