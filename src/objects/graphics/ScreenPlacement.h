#pragma once
// Placing objects whose size the object itself decides: onto the screen without shrinking,
// and at the start corner of a drag.

namespace td {

class DGrObject;
struct GrPoint;

// A negative x becomes 0, else an object reaching the screen's right edge or beyond ends at
// it; likewise y with the bottom edge. The size is not changed.
void MoveOntoScreen(DGrObject& object);
// Applies the rectangle of the two corners, then anchors the object at the start corner
// (its right or bottom edge stays there when the drag went left or up) and moves it onto
// the screen.
void PlaceFromDragCorners(DGrObject& object, const GrPoint& start, const GrPoint& end);

} // namespace td
