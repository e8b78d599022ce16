#pragma once
// What the main frame needs of the language tool's user interface: its popups of the
// Country settings menu, its commands (the language popups' ranges and "Reuse index"),
// and the list of the language tool bar's combo box. The language tool installs itself
// here; with none installed the popups and the combo box stay empty and its commands do
// nothing.

#include <cstdint>

class QComboBox;
class QMenu;
class QMenuBar;

namespace td {

class LanguageToolMenus {
public:
    virtual ~LanguageToolMenus() = default;
    // Brings the language items of the menu bar up to date (each menu rebuild).
    virtual void UpdateMenus(QMenuBar& menuBar) = 0;
    // Fills the character-set and system-language popups; true when a font-size popup is
    // wanted.
    virtual bool FillCountryMenus(QMenu& characterSet, QMenu& systemLanguage) = 0;
    virtual void FillFontSizeMenu(QMenu& fontSize) = 0;
    // A command of the language popups, or "Reuse index" (30284).
    virtual void OnCommand(uint32_t id) = 0;
    // The state of "Reuse index" after the last answer.
    virtual bool IsReuseIndexOn() const = 0;
    // Fills the combo box with the project's languages (item data: the table index) and
    // selects the current one.
    virtual void FillLanguageCombo(QComboBox& combo) = 0;
    // Makes the language table current, as the combo box's choice.
    virtual void SelectLanguage(int tableIndex) = 0;
};

// Installs the language tool's menus (not owned); null removes them. Returns the previous.
LanguageToolMenus* SetLanguageToolMenus(LanguageToolMenus* menus);
LanguageToolMenus* GetLanguageToolMenus();

} // namespace td
