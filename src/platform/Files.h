#pragma once
// File helpers: saving through a temporary file so a failed save never loses the old
// copy, whole-file reading, and the program's well-known folders.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace td {

// Writes the bytes to a temporary file in the same folder, flushes it and renames it
// over the target. On failure the target is unchanged, the temporary file is removed and
// the reason is returned in error.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// The whole file, or empty when it cannot be read (reason in error).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* error = nullptr);

// $XDG_CONFIG_HOME/<application> (or ~/.config/<application>); not created.
std::filesystem::path UserConfigDirectory();

// The running executable's file; empty when it cannot be found.
std::filesystem::path ProgramFile();
// The folder of the running executable.
std::filesystem::path ProgramDirectory();

} // namespace td
