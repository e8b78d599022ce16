/*
 * Starts from the converter's defaults and adds no fields of its own.
 */
#include "objects/graphics/DGrEllipse.h"

namespace td {

DGrEllipse::DGrEllipse()
{
    ApplyConverterDefaults();
}

bool DGrEllipse::EnumerateFields(DBase&, int, FieldRef* ref)
{
    *ref = FieldRef();
    return false;
}

} // namespace td
