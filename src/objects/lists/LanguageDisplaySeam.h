#pragma once
// What the languages ask of the main window: whether it shows text indexes in place of
// the texts ("Show index instead of the texts") or asks for OEM display, and the
// refreshes of its language list and multi-language menu. The main window implements
// it; until then LanguageDisplayStandIn.cpp keeps two switches tests can set.

namespace td {

bool IsLanguageIndexShown();
bool IsOemDisplayAsked();
void RefreshLanguageList();
void RebuildMultiLanguageMenu();

} // namespace td
