/*
 * Loads a component's library from its settings path and returns one export; the caller must hold
 * library for as long as the export is used.
 */
#include "driverhost/ComponentLibrary.h"

#include "platform/DynamicLibrary.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"

#include <filesystem>

namespace td {

void* FindComponentExport(const char* key, const char* defaultPath, const char* symbol,
                          std::shared_ptr<DynamicLibrary>& library)
{
    std::filesystem::path path = SettingsStore::Instance().GetProfileString(kComponentSection, key, defaultPath);
    // An empty path counts as relative, so without this test it would turn into the program
    // directory.
    if (path.empty())
        return nullptr;
    if (path.is_relative())
        path = ProgramDirectory() / path;
    library = std::make_shared<DynamicLibrary>(path.string());
    return library->Symbol(symbol);
}

} // namespace td
