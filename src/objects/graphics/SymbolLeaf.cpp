/*
 * Measures and draws symbols that screen objects name, and fits the letter case of those names to
 * the current model. Measuring asks for each name's size and keeps the largest extents, while
 * living scopes linked through g_measureScope let one object reuse a result: Keep stores it and
 * Kept hands it back. The name functions go by the symbol converter of the current terminal, so a
 * new model has to be current before they run. Drawing and printing only read the object and its
 * names.
 */
#include "objects/graphics/SymbolLeaf.h"

#include "compiler/blocks/TOSymbol.h"
#include "core/PrintWalker.h"
#include "core/PrintContext.h"
#include "objects/ManText.h"
#include "objects/graphics/SymbolDrawing.h"
#include "objects/lists/DSymbol.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "terminal/BuiltInSymbol.h"

#include <algorithm>

namespace td {

void MeasureSymbols(const std::vector<DFSymbol*>& names, int32_t& width, int32_t& height)
{
    // Width and height are maximised apart: symbols of 8 x 20 and 16 x 10 give 16 x 20. An empty
    // list gives 0 x 0.
    width = 0;
    height = 0;
    for (const DFSymbol* name : names) {
        int32_t w = 0;
        int32_t h = 0;
        GetSymbolSize(name->Get(), w, h);
        width = std::max(width, w);
        height = std::max(height, h);
    }
}

namespace {

// The innermost living scope, null outside any. Scopes must end in reverse order of creation,
// since each destructor puts back its own m_outer.
SymbolMeasureScope* g_measureScope = nullptr;

} // namespace

SymbolMeasureScope::SymbolMeasureScope(const DGrObject& object) : m_object(object), m_outer(g_measureScope)
{
    g_measureScope = this;
}

SymbolMeasureScope::~SymbolMeasureScope()
{
    g_measureScope = m_outer;
}

bool SymbolMeasureScope::Kept(const DGrObject& object, int32_t& width, int32_t& height)
{
    const SymbolMeasureScope* scope = g_measureScope;
    // Objects are compared by address and only the innermost scope is asked, so a nested scope for
    // another object hides the outer one's result until it ends.
    if (!scope || &scope->m_object != &object || !scope->m_kept)
        return false;
    width = scope->m_width;
    height = scope->m_height;
    return true;
}

void SymbolMeasureScope::Keep(const DGrObject& object, int32_t width, int32_t height)
{
    SymbolMeasureScope* scope = g_measureScope;
    if (!scope || &scope->m_object != &object)
        return;
    scope->m_kept = true;
    scope->m_width = width;
    scope->m_height = height;
}

bool CanResizeSymbols()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && terminal->SupportsSymbolScaling();
}

void UpperCaseSymbolNames(const std::vector<DFSymbol*>& names)
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    if (!converter || !converter->IsNameCaseInsensitive())
        return;
    for (DFSymbol* name : names)
        name->MakeUpperOem();
}

void AdaptSymbolNames(const std::vector<DFSymbol*>& names)
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    if (converter && converter->IsNameCaseInsensitive()) {
        UpperCaseSymbolNames(names);
        return;
    }
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal)
        return;
    for (DFSymbol* name : names) {
        const BuiltInSymbol* builtIn = nullptr;
        // The index runs until the terminal reports no further symbol; entries without a name are
        // passed over.
        for (int32_t i = 0; terminal->GetBuiltInSymbol(i, builtIn); ++i) {
            if (builtIn && builtIn->name && CompareNoCase(name->Get(), builtIn->name) == 0) {
                // Without a converter a matching name goes to lower case.
                if (converter && converter->IsBuiltInNameUpperCase())
                    name->MakeUpperOem();
                else
                    name->MakeLowerOem();
                break;
            }
        }
    }
}

void DrawObjectSymbol(const DGrDynResize& object, const std::string& name)
{
    const int32_t x = object.GetX();
    const int32_t y = object.GetY();
    const int32_t w = object.GetStoredXSize();
    const int32_t h = object.GetStoredYSize();
    // The far corner is inclusive: x = 10 and w = 16 give x2 = 25, which DrawSymbol turns back
    // into 16 pixels. The zeros of the other branch ask for the symbol's own size.
    if (CanResizeSymbols() && w != 0 && h != 0)
        DrawSymbol(name, x, y, x + w - 1, y + h - 1);
    else
        DrawSymbol(name, x, y, 0, 0);
}

std::string OffOnDrawnName(const DFSymbol& off, const DFSymbol& on)
{
    return off.Get().empty() ? on.Get() : off.Get();
}

bool PrintOffOnRow(const DGrObject& object, PrintContext& page, DIOValue& io, const DFSymbol& off,
                   const DFSymbol& on, bool man)
{
    const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
    const std::string states =
        DBlockObject::FormatOffOn(off.Get(), on.Get()) + " " + (man ? LoadResString(kManText) : std::string());
    return object.PrintRow(page, object.GetNameStringId(), signal, states, std::string());
}

} // namespace td
