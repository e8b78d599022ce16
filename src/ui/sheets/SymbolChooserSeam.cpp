/*
 * Forwards symbol choice and preview drawing to the one installed chooser. The pointer is held but
 * never deleted here, so whoever installs a chooser keeps it alive until it is replaced.
 */
#include "ui/sheets/SymbolChooserSeam.h"

#include <utility>

namespace td {
namespace {
SymbolChooser* g_chooser = nullptr;
} // namespace

SymbolChooser* SetSymbolChooser(SymbolChooser* chooser)
{
    return std::exchange(g_chooser, chooser);
}

std::optional<std::string> ChooseSymbol(const std::string& shownName, QWidget* parent)
{
    if (!g_chooser)
        return std::nullopt;
    return g_chooser->ChooseSymbol(shownName, parent);
}

void DrawSymbolPreview(const std::string& name, QWidget& control)
{
    if (g_chooser)
        g_chooser->DrawSymbolPreview(name, control);
}

} // namespace td
