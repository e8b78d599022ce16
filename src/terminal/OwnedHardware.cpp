// How a terminal frees its hardware descriptors: each through its virtual destructor.

#include "terminal/OwnedObjectsSeam.h"
#include "terminal/TDisplay.h"
#include "terminal/TFSecurityLevel.h"
#include "terminal/TFunction.h"
#include "terminal/THardware.h"

namespace td {

void FreeOwnedHardware(TDisplay* display) { delete display; }
void FreeOwnedHardware(TLed* leds) { delete leds; }
void FreeOwnedHardware(TFKey* keys) { delete keys; }
void FreeOwnedHardware(TIndexFunction* function) { delete function; }
void FreeOwnedHardware(TTimeChFunction* function) { delete function; }
void FreeOwnedHardware(TFSecurityLevel* field) { delete field; }

} // namespace td
