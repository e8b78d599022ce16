/*
 * Holds three process-wide values behind plain get and set calls. The pointers are stored, never
 * deleted here, so a caller must replace one before its object dies.
 */
#include "core/DrawingState.h"

namespace td {

namespace {

TerminalDC* g_drawContext = nullptr;
ColorScreen* g_colorScreen = nullptr;
int32_t g_drawingFlag = 0;

} // namespace

void SetCurrentDrawContext(TerminalDC* context)
{
    g_drawContext = context;
}

TerminalDC* GetCurrentDrawContext()
{
    return g_drawContext;
}

void SetCurrentColorScreen(ColorScreen* screen)
{
    g_colorScreen = screen;
}

ColorScreen* GetCurrentColorScreen()
{
    return g_colorScreen;
}

int32_t SwapDrawingFlag(int32_t value)
{
    // Handing back the old value lets a caller restore it with a second swap.
    const int32_t previous = g_drawingFlag;
    g_drawingFlag = value;
    return previous;
}

int32_t GetDrawingFlag()
{
    return g_drawingFlag;
}

} // namespace td
