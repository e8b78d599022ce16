#pragma once
// Where the designer's driver download puts each file of a driver package: manuals
// (".pdf") into "manual" and demonstrations (project files, ".zip", ".txt") into "demo"
// under the program's folder, everything else into the driver folder. Folders are made
// as needed; the progress window's status line names each file. A package is installed
// whole or not at all, and a library in it replaces an installed driver only when the
// registration program beside the designer can load it.

#include "platform/DriverPackage.h"

#include <filesystem>
#include <string>

namespace td {

// The DriverCabinet callback: the file's name (no folders) gives its target.
DriverCabinet::Answer InstallCabinetFile(const std::string& name, std::filesystem::path& target);

// Why the last package failed, for the message that says so.
const std::string& LastCabinetError();
// Installs the package with InstallCabinetFile, whole or not at all (InstallPackageWhole).
bool InstallDriverPackage(const std::filesystem::path& package);

} // namespace td
