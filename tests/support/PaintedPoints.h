#pragma once
// The pixels a graphic object's preview leaves on the current model's screen.

#include "objects/graphics/DGrObject.h"
#include "render/SmallDisplay.h"

namespace td::test {

inline Points PaintedPoints(DGrObject& object)
{
    return DrawnBy([&] { object.Draw(nullptr, 0); });
}

} // namespace td::test
