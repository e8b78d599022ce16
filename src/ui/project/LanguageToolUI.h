#pragma once
// The language tool's side of the main window: the Country settings popups and the
// language combo box filled from the current project's language tool, its commands, and
// the export and import of the language texts through their dialogs ("Choose for", the
// file with its encoding, the separator).

#include "ui/shell/LanguageToolMenus.h"

#include <cstdint>

namespace td {

class DProject;

// Makes the language current with its texts laid out anew, and the open views follow.
void ShowLanguage(DProject& project, int32_t tableIndex);

class LanguageToolUI : public LanguageToolMenus {
public:
    void UpdateMenus(QMenuBar& menuBar) override;
    bool FillCountryMenus(QMenu& characterSet, QMenu& systemLanguage) override;
    void FillFontSizeMenu(QMenu& fontSize) override;
    void OnCommand(uint32_t id) override;
    bool IsReuseIndexOn() const override;
    void FillLanguageCombo(QComboBox& combo) override;
    void SelectLanguage(int tableIndex) override;

private:
    // The project the Country settings popups were last filled for (0: none).
    uint32_t m_menuProject = 0;
};

} // namespace td
