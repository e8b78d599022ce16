#pragma once
// The catalogue component's one profile: objshelf_addin.ini, named after the library, in
// the user's configuration folder.

namespace td {
class SettingsStore;
}

namespace td::catalogue {

SettingsStore& CatalogueProfile();

} // namespace td::catalogue
