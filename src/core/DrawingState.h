#pragma once
// Process-wide values of the drawing code: the drawing context of the editor view being
// painted, the colour screen being drawn into and a flag the painters swap and read.

#include <cstdint>

namespace td {

class TerminalDC;
class ColorScreen;

void SetCurrentDrawContext(TerminalDC* context);
TerminalDC* GetCurrentDrawContext();
// Null clears the current screen.
void SetCurrentColorScreen(ColorScreen* screen);
ColorScreen* GetCurrentColorScreen();
// Stores value and returns the previous one.
int32_t SwapDrawingFlag(int32_t value);
int32_t GetDrawingFlag();

} // namespace td
