#pragma once
// The running program's own version record (see VersionLibrary.h, which the driver
// plug-ins share and which therefore knows nothing of the running program).

#include <string>

namespace td {

// The version of this build as the program's version record names it in FileVersion and
// ProductVersion (the build stamps the record from this line). Project files carry it as
// ProductVersion, so a file of the same version saves without the version question.
inline constexpr char kProgramVersionText[] = "4.13 Build 141.2.20";

// The text of one key of the running program's version record ("CompanyName",
// "ProductName", "ProductVersion", ...); empty when it has no record or no such key.
std::string GetProgramVersionString(const std::string& key);
// FileVersion or ProductVersion of the record; this build's version when the running
// program has no record.
std::string GetProgramVersionText(const std::string& key);

} // namespace td
