/*
 * Passes language requests on to the one installed display and answers false or does nothing while
 * there is none. A language change is told in a fixed order, first the list, then each hint to the
 * views, under a number that views can query meanwhile.
 */
#include "objects/lists/LanguageDisplaySeam.h"

namespace td {

namespace {
LanguageDisplay* g_display = nullptr;
uint32_t g_changesTold = 0;
uint32_t g_changeBeingTold = 0;
// The hints of a language change: objects, alarm groups, libraries, fonts.
constexpr int32_t kLanguageChangeHints[] = {kObjectsChangedHint, 13, 15, kTextFontsChangedHint};
} // namespace

LanguageDisplay* SetLanguageDisplay(LanguageDisplay* display)
{
    LanguageDisplay* previous = g_display;
    g_display = display;
    return previous;
}

bool IsLanguageIndexShown()
{
    return g_display && g_display->IsLanguageIndexShown();
}

bool IsOemDisplayAsked()
{
    return g_display && g_display->IsOemDisplayAsked();
}

void RefreshLanguageList()
{
    if (g_display)
        g_display->RefreshLanguageList();
}

void RebuildMultiLanguageMenu()
{
    if (g_display)
        g_display->RebuildMultiLanguageMenu();
}

void UpdateAllLanguageViews(int32_t hint)
{
    if (g_display)
        g_display->UpdateAllViews(hint);
}

void FollowLanguageChange()
{
    if (!g_display)
        return;
    // Kept because a view may start another change while it hears this one: inside change 1 the
    // nested one runs as 2, then 1 is current again for the remaining hints.
    const uint32_t outer = g_changeBeingTold;
    g_changeBeingTold = ++g_changesTold;
    g_display->RefreshLanguageList();
    for (const int32_t hint : kLanguageChangeHints)
        g_display->UpdateAllViews(hint);
    g_changeBeingTold = outer;
}

uint32_t LanguageChangeBeingTold()
{
    return g_changeBeingTold;
}

} // namespace td
