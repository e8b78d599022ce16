#include "core/fields/DFFrame.h"

namespace td {

namespace {

EnumEntry g_rows[] = {
    {0, {}, "FALSE", 11269, 0},
    {1, {}, "TRUE", 11270, 0},
    {2, {}, "Inset", 11271, 0},
};
EnumArray g_table(g_rows, 3);

} // namespace

EnumArray& DFFrame::GetEnumArray() const
{
    return g_table.LoadTexts();
}

} // namespace td
