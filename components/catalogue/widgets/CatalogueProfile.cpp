/*
 * Builds the settings store on the first call and returns that same object afterwards.
 */
#include "CatalogueProfile.h"

#include "platform/Files.h"
#include "platform/SettingsStore.h"

namespace td::catalogue {

SettingsStore& CatalogueProfile()
{
    static SettingsStore profile(UserConfigDirectory() / "objshelf_addin.ini");
    return profile;
}

} // namespace td::catalogue
