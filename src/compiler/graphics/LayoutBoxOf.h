#pragma once
// The box a graphic object's rectangle gives the renderer's layouts.

#include "objects/graphics/DGrObject.h"
#include "render/BarSlideLayouts.h"

namespace td {

inline LayoutBox LayoutBoxOf(const DGrObject& object)
{
    return {object.GetX(), object.GetY(), object.GetRight(), object.GetBottom()};
}

} // namespace td
