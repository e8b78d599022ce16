#include "core/fields/DFValueForm.h"

namespace td {

namespace {

EnumEntry g_rows[] = {
    {DFValueForm::Linear, {}, "Linear", 11297, 0},
    {DFValueForm::Logarithmic, {}, "Logaritm", 11298, 0},
};
EnumArray g_table(g_rows, 2);

} // namespace

EnumArray& DFValueForm::GetEnumArray() const
{
    return g_table.LoadTexts();
}

} // namespace td
