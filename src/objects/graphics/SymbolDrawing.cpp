/*
 * Finds a symbol by name, reports its size and draws it into the current drawing context. Both
 * entry points ask the terminal's built-in symbols first and the project's library second, so a
 * built-in symbol hides a library symbol of the same name. Drawing then goes through blit, which
 * settles transparency and scaling for both sources.
 */
#include "objects/graphics/SymbolDrawing.h"

#include "core/DrawingState.h"
#include "core/ProjectAccessors.h"
#include "objects/graphics/BuiltInSymbolRef.h"
#include "objects/graphics/TerminalDC.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// Width and height reported when no size can be found for the name.
constexpr int32_t kUnknownSymbolSize = 10;

const BuiltInSymbol* findBuiltIn(const std::string& name)
{
    Terminal* terminal = GetCurrentTerminal();
    const BuiltInSymbol* symbol = nullptr;
    return terminal && terminal->FindBuiltInSymbol(name.c_str(), symbol) ? symbol : nullptr;
}

const DSymbol* findInLibrary(const std::string& name)
{
    DSymbolContainer* library = GetSymbolContainer();
    return library ? library->FindSymbol(name) : nullptr;
}

// On a two-colour display index 0 is transparent whatever the symbol says.
int32_t transparentIndex(int32_t symbolTransparent)
{
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    return display && display->GetColorCount() == 2 ? 0 : symbolTransparent;
}

void blit(TerminalDC& context, const DibBytes& dib, int32_t transparent, int32_t x1, int32_t y1, int32_t x2,
          int32_t y2)
{
    const int32_t index = transparentIndex(transparent);
    // A zero in either end coordinate asks for the symbol's own size, with x1, y1 as its corner.
    if (x2 == 0 || y2 == 0) {
        context.BlitDib(x1, y1, DibWidth(dib), DibHeight(dib), dib, index);
        return;
    }
    // Both corners belong to the area: x1 10 and x2 19 give a width of 10.
    const int32_t w = x2 - x1 + 1;
    const int32_t h = y2 - y1 + 1;
    // When scaling yields no bitmap, nothing is drawn.
    if (HDIB scaled = DibScale(dib, w, h))
        context.BlitDib(x1, y1, w, h, *scaled, index);
}

} // namespace

TerminalDC* GetCurrentTerminalDC()
{
    return GetCurrentDrawContext();
}

int32_t GetSymbolSize(const std::string& name, int32_t& width, int32_t& height)
{
    width = kUnknownSymbolSize;
    height = kUnknownSymbolSize;
    if (const BuiltInSymbol* builtIn = findBuiltIn(name)) {
        BuiltInSymbolRef picture(*builtIn);
        // A built-in symbol without a width keeps the default size; the library is not asked in
        // its place.
        if (picture.GetWidth() != 0) {
            width = int32_t(picture.GetWidth());
            height = int32_t(picture.GetHeight());
        }
    } else if (const DSymbol* symbol = findInLibrary(name)) {
        width = int32_t(symbol->xSize.GetValue());
        height = int32_t(symbol->ySize.GetValue());
    }
    // The result is 1 for an unknown name too, so it does not tell whether the symbol was found.
    return 1;
}

void DrawSymbol(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    TerminalDC* context = GetCurrentTerminalDC();
    if (!context)
        return;
    if (const BuiltInSymbol* builtIn = findBuiltIn(name)) {
        BuiltInSymbolRef picture(*builtIn);
        if (picture.Acquire()) {
            if (const DibBytes* dib = picture.GetDib())
                blit(*context, *dib, picture.GetTransparentColor(), x1, y1, x2, y2);
        }
        // Release runs whether or not Acquire succeeded, and only after blit has finished with the
        // bitmap.
        picture.Release();
        return;
    }
    const DSymbol* symbol = findInLibrary(name);
    if (symbol && symbol->GetDIB())
        blit(*context, *symbol->GetDIB(), symbol->GetTransparentColor(), x1, y1, x2, y2);
}

} // namespace td
