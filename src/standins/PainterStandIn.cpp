// Stand-in until the front-panel painters are built: no terminal acquires one yet, so
// there is nothing to release. Delete this file when the painter registry defines
// ReleaseOwnedPainter (through ReleaseTerminalPainter).

#include "terminal/OwnedObjectsSeam.h"

#include <stdexcept>

namespace td {

void ReleaseOwnedPainter(TerminalPainter*)
{
    throw std::logic_error("no front-panel painters before the renderers are built");
}

} // namespace td
