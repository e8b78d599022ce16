#pragma once
// How a terminal frees what it owns: its hardware descriptors, its converters and its
// share of the front-panel painter. The classes of these objects come with the hardware
// descriptors, the compiler and the renderers. OwnedHardware.cpp frees the descriptors
// the compiler's TObject.cpp the converters and render/front/PainterCache.cpp the painter.

namespace td {

class TDisplay;
class TerminalPainter;
class TFKey;
class TFSecurityLevel;
class TIndexFunction;
class TLed;
class TObject;
class TTimeChFunction;

// Each deletes the object through its virtual destructor.
void FreeOwnedHardware(TDisplay* display);
void FreeOwnedHardware(TLed* leds);
void FreeOwnedHardware(TFKey* keys);
void FreeOwnedHardware(TIndexFunction* function);
void FreeOwnedHardware(TTimeChFunction* function);
void FreeOwnedHardware(TFSecurityLevel* field);
void FreeOwnedConverter(TObject* converter);

// Gives the terminal's share of a shared painter back to the painter registry.
void ReleaseOwnedPainter(TerminalPainter* painter);

} // namespace td
