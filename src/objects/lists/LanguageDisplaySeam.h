#pragma once
// What the languages ask of the main window: whether it shows text indexes in place of
// the texts ("Show index instead of the texts") or asks for OEM display, and the
// refreshes of its language list, its multi-language menu and the views of the active
// project. The main window installs itself here; with none installed no index is shown,
// no OEM display is asked and the refreshes do nothing.

#include <cstdint>

namespace td {

// The view hints of language changes: objects came or went, texts change their fonts.
constexpr int32_t kObjectsChangedHint = 4;
constexpr int32_t kTextFontsChangedHint = 30;

class LanguageDisplay {
public:
    virtual ~LanguageDisplay() = default;
    virtual bool IsLanguageIndexShown() const = 0;
    virtual bool IsOemDisplayAsked() const = 0;
    virtual void RefreshLanguageList() = 0;
    virtual void RebuildMultiLanguageMenu() = 0;
    virtual void UpdateAllViews(int32_t hint) = 0;
};

// Installs the main window's answers (not owned); null removes them. Returns the previous.
LanguageDisplay* SetLanguageDisplay(LanguageDisplay* display);

bool IsLanguageIndexShown();
bool IsOemDisplayAsked();
void RefreshLanguageList();
void RebuildMultiLanguageMenu();
// Every view of the active project hears the hint.
void UpdateAllLanguageViews(int32_t hint);
// After the current language changed or a language was added or deleted: the language
// list is refilled and every view of the active project hears the hints of a language
// change (objects, alarm groups, libraries, fonts), so that none keeps showing, or later
// stores, the texts of a language no longer current.
void FollowLanguageChange();
// While FollowLanguageChange tells the views, a number of that change of its own (each
// change a new one); 0 otherwise. A view hears several hints of one change: what the user
// answered it at the first holds for the others.
uint32_t LanguageChangeBeingTold();

} // namespace td
