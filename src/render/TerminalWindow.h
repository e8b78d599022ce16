#pragma once
// The window a drawing context paints on: the graphic editor view implements it on its
// backing image. The context stretches its emulated display onto it at the editor's zoom.

#include "core/GrRect.h"
#include "objects/lists/Dib.h"

namespace td {

class TerminalWindow {
public:
    virtual ~TerminalWindow() = default;

    // Starts painting on the window outside a paint of its own; false when the window
    // cannot be painted now. EndPainting ends what BeginPainting started.
    virtual bool BeginPainting() = 0;
    virtual void EndPainting() = 0;
    // Stretches the source rectangle of the screen's bitmap (columns left to right, rows as
    // the bitmap stores them: row 0 is the bottom one) onto the device rectangle, replacing
    // what the window showed there. Both rectangles are inclusive.
    virtual void StretchScreen(const DibBytes& screen, const GrRect& source, const GrRect& device) = 0;
    // Whether the window shows the block's background block under the block.
    virtual bool ShowsBackgroundBlock() const = 0;
};

} // namespace td
