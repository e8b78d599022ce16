/*
 * Starts a closed primitive unfilled in the project's current style and lists the fill flag as its
 * single own field.
 */
#include "objects/graphics/DGrShape.h"

namespace td {

DGrShape::DGrShape()
{
    TakeNewObjectStyle();
    m_filled.SetValue(false);
}

bool DGrShape::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrShape&>(object);
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &self.m_filled;
    return true;
}

} // namespace td
