#pragma once
// What a drawing context asks of the graphic editor that paints a block's objects for it.

#include "core/GrRect.h"

namespace td {

class RegionPainter {
public:
    virtual ~RegionPainter() = default;

    // Paints the block's objects meeting the terminal rectangle (inclusive corners); with
    // selectedOnly, the selected objects instead.
    virtual void PaintObjects(const GrRect& rect, bool selectedOnly) = 0;
    // The editor's drag mode (0 idle); a whole-block render sets it to 0 for its duration.
    virtual int GetDragMode() const = 0;
    virtual void SetDragMode(int mode) = 0;
};

} // namespace td
