/*
 * Supplies the two scale forms from one table shared by all fields of this type, through
 * LoadTexts.
 */
#include "core/fields/DFValueForm.h"

namespace td {

namespace {

EnumEntry g_valueFormRows[] = {
    {DFValueForm::Linear, {}, "Linear", 11297, 0},
    {DFValueForm::Logarithmic, {}, "Logaritm", 11298, 0},
};
EnumArray g_valueFormTable(g_valueFormRows, 2);

} // namespace

EnumArray& DFValueForm::GetEnumArray() const
{
    return g_valueFormTable.LoadTexts();
}

} // namespace td
