#pragma once
// The running program's own version record (see VersionLibrary.h, which the driver
// plug-ins share and which therefore knows nothing of the running program).

#include <string>

namespace td {

// The text of one key of the running program's version record ("CompanyName",
// "ProductName", "ProductVersion", ...); empty when it has no record or no such key.
std::string GetProgramVersionString(const std::string& key);

} // namespace td
