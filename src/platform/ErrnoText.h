#pragma once
// The error text of a failed file operation: what was attempted, the path and the system's
// description of errno.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace td {

inline std::string ErrnoText(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace td
