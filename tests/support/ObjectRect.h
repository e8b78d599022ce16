#pragma once
// An object's rectangle as it reports it.

#include "objects/graphics/DGrObject.h"

namespace td::test {

inline GrRect RectOf(const DGrObject& object)
{
    GrRect rect;
    object.GetRect(rect);
    return rect;
}

} // namespace td::test
