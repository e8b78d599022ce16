#pragma once
// The picture a drawing leaves on the current model's screen, drawn on the background that
// shows as index 0 there.

#include "render/RasterPaintScope.h"
#include "render/SmallDisplay.h"
#include "terminal/Terminal.h"

#include <functional>
#include <string>

namespace td::test {

// The block background that shows as index 0 on the current model's screen: 1 on a
// two-colour display, else 0.
inline int32_t BlankBackground()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && !terminal->IsColorDisplay() ? 1 : 0;
}

inline std::string DrawnPicture(const std::function<void()>& draw)
{
    RasterPaintScope scope(BlankBackground());
    draw();
    return Picture(scope.Screen(), 0);
}

} // namespace td::test
