#pragma once
// How the object pages choose a symbol and draw its preview. The symbol selection dialog
// installs its chooser; until one is installed "Select" opens nothing and previews stay
// empty. Names are shown names in the ANSI code page.

#include <optional>
#include <string>

class QWidget;

namespace td {

class SymbolChooser {
public:
    virtual ~SymbolChooser() = default;
    // Opens the selection modally with the shown name selected; the chosen shown name, or
    // none when the user cancelled.
    virtual std::optional<std::string> ChooseSymbol(const std::string& shownName, QWidget* parent) = 0;
    // Draws the named symbol into the control; called while the control paints.
    virtual void DrawSymbolPreview(const std::string& name, QWidget& control) = 0;
};

// Installs the chooser (null removes it); answers the one installed before.
SymbolChooser* SetSymbolChooser(SymbolChooser* chooser);
// None while no chooser is installed.
std::optional<std::string> ChooseSymbol(const std::string& shownName, QWidget* parent);
// Nothing while no chooser is installed.
void DrawSymbolPreview(const std::string& name, QWidget& control);

} // namespace td
