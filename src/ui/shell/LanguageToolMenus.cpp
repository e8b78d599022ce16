/*
 * Keeps one unowned pointer to the installed menus; handing the returned previous pointer back to
 * SetLanguageToolMenus restores the earlier state.
 */
#include "ui/shell/LanguageToolMenus.h"

namespace td {

namespace {
LanguageToolMenus* g_menus = nullptr;
} // namespace

LanguageToolMenus* SetLanguageToolMenus(LanguageToolMenus* menus)
{
    LanguageToolMenus* previous = g_menus;
    g_menus = menus;
    return previous;
}

LanguageToolMenus* GetLanguageToolMenus()
{
    return g_menus;
}

} // namespace td
