#pragma once
// What the languages ask of the main window: whether it shows text indexes in place of
// the texts ("Show index instead of the texts") or asks for OEM display, and the
// refreshes of its language list and multi-language menu. The main window installs
// itself here; with none installed no index is shown, no OEM display is asked and the
// refreshes do nothing.

namespace td {

class LanguageDisplay {
public:
    virtual ~LanguageDisplay() = default;
    virtual bool IsLanguageIndexShown() const = 0;
    virtual bool IsOemDisplayAsked() const = 0;
    virtual void RefreshLanguageList() = 0;
    virtual void RebuildMultiLanguageMenu() = 0;
};

// Installs the main window's answers (not owned); null removes them. Returns the previous.
LanguageDisplay* SetLanguageDisplay(LanguageDisplay* display);

bool IsLanguageIndexShown();
bool IsOemDisplayAsked();
void RefreshLanguageList();
void RebuildMultiLanguageMenu();

} // namespace td
