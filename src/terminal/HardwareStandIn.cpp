// Stand-in until the hardware descriptors are built: no getter creates one yet, so a
// terminal never holds one to free. Delete this file when the descriptor classes define
// the FreeOwnedHardware overloads.

#include "terminal/OwnedObjectsSeam.h"

#include <stdexcept>

namespace td {

namespace {
[[noreturn]] void unreachable()
{
    throw std::logic_error("no hardware descriptors before they are built");
}
} // namespace

void FreeOwnedHardware(TDisplay*) { unreachable(); }
void FreeOwnedHardware(TLed*) { unreachable(); }
void FreeOwnedHardware(TFKey*) { unreachable(); }
void FreeOwnedHardware(TIndexFunction*) { unreachable(); }
void FreeOwnedHardware(TTimeChFunction*) { unreachable(); }
void FreeOwnedHardware(TFSecurityLevel*) { unreachable(); }

} // namespace td
