#pragma once
// The settings the program ships with: a read-only settings file beside the program
// ("settings-defaults.ini" in the program's folder) that answers a value the user's
// settings do not hold yet. New projects take their default terminal and driver through
// it, so that a fresh installation starts with one of the drivers the program carries.

#include <filesystem>
#include <string>

namespace td {

// The user's value when the user's settings hold one, else the shipped value, else
// defaultValue.
std::string GetProfileStringWithDefaults(const std::string& section, const std::string& name,
                                         const std::string& defaultValue = {});

// The shipped file in use (by default ProgramDirectory()/"settings-defaults.ini").
std::filesystem::path GetProgramDefaultsFile();
// Points the lookup at another file (tests, portable use); an empty path restores the
// default. The file is read again on the next lookup.
void SetProgramDefaultsFile(const std::filesystem::path& file);

} // namespace td
