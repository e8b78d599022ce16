/*
 * Looks a setting up in the user's store and, when it is not there, in a second store opened at
 * the first such lookup. SetProgramDefaultsFile drops that store, so the next lookup opens one
 * from the path then in force.
 */
#include "project/ProgramDefaults.h"

#include "platform/Files.h"
#include "platform/SettingsStore.h"

#include <memory>

namespace td {

namespace {

constexpr const char* kDefaultsFileName = "settings-defaults.ini";

std::filesystem::path g_file;
std::unique_ptr<SettingsStore> g_defaults;

// The reference holds only until SetProgramDefaultsFile resets the store, so callers should not
// keep it.
const SettingsStore& defaults()
{
    if (!g_defaults)
        g_defaults = std::make_unique<SettingsStore>(GetProgramDefaultsFile());
    return *g_defaults;
}

} // namespace

std::string GetProfileStringWithDefaults(const std::string& section, const std::string& name,
                                         const std::string& defaultValue)
{
    const SettingsStore& user = SettingsStore::Instance();
    if (user.HasValue(section, name))
        return user.GetProfileString(section, name);
    return defaults().GetProfileString(section, name, defaultValue);
}

std::filesystem::path GetProgramDefaultsFile()
{
    return g_file.empty() ? ProgramDirectory() / kDefaultsFileName : g_file;
}

void SetProgramDefaultsFile(const std::filesystem::path& file)
{
    g_file = file;
    g_defaults.reset();
}

} // namespace td
