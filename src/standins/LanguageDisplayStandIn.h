#pragma once
// Stand-in for the main window's language answers until the main frame is built: the
// "Show index instead of the texts" and OEM display switches, which tests set, and
// counters of the refreshes asked for.

namespace td {

void SetStandInLanguageIndexShown(bool shown);
void SetStandInOemDisplayAsked(bool asked);
int GetStandInLanguageListRefreshes();

} // namespace td
