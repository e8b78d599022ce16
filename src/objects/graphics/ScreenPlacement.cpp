/*
 * Corrects an object's position after its size is settled, first against the drag's start corner
 * and then against the display.
 */
#include "objects/graphics/ScreenPlacement.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrObject.h"

namespace td {

void MoveOntoScreen(DGrObject& object)
{
    const int32_t width = GetDisplayWidth();
    const int32_t height = GetDisplayHeight();
    if (object.GetX() < 0)
        object.SetX(0);
    else if (object.GetX() + object.GetXSize() >= width)
        object.SetX(width - object.GetXSize());
    if (object.GetY() < 0)
        object.SetY(0);
    else if (object.GetY() + object.GetYSize() >= height)
        object.SetY(height - object.GetYSize());
}

void PlaceFromDragCorners(DGrObject& object, const GrPoint& start, const GrPoint& end)
{
    GrRect rect;
    rect.SetCorners(start, end);
    rect.Normalize();
    // This comes first because the object may settle on another size than the rectangle's, and the
    // lines below read that size.
    object.SetRect(rect);
    // Dragging from x 100 to 60 with a final width of 30 gives 71, so the right edge stays at 100.
    object.SetX(start.x < end.x ? start.x : start.x - object.GetXSize() + 1);
    object.SetY(start.y < end.y ? start.y : start.y - object.GetYSize() + 1);
    MoveOntoScreen(object);
}

} // namespace td
