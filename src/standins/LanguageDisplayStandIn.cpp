/*
 * Holds the language display switches as globals that the setters change and the queries read.
 * List refreshes are only counted, and menu rebuilds do nothing.
 */
#include "standins/LanguageDisplayStandIn.h"

#include "objects/lists/LanguageDisplaySeam.h"

namespace td {

namespace {

bool g_indexShown = false;
bool g_oemDisplay = false;
int g_listRefreshes = 0;

} // namespace

bool IsLanguageIndexShown()
{
    return g_indexShown;
}

bool IsOemDisplayAsked()
{
    return g_oemDisplay;
}

// The count is not reset here, so compare values from before and after.
void RefreshLanguageList()
{
    ++g_listRefreshes;
}

void RebuildMultiLanguageMenu() {}

void SetStandInLanguageIndexShown(bool shown)
{
    g_indexShown = shown;
}

void SetStandInOemDisplayAsked(bool asked)
{
    g_oemDisplay = asked;
}

int GetStandInLanguageListRefreshes()
{
    return g_listRefreshes;
}

} // namespace td
