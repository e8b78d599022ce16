#include "ui/settings/InstallCabinetFile.h"

#include "driverhost/DriverCatalogue.h"
#include "platform/Files.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "terminal/EditionTables.h"
#include "ui/dialogs/CDiaProgressText.h"

#include <system_error>

namespace td {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kExtracting = 770;
constexpr int32_t kProjectExtension = 0;

std::string lastError;

bool isDemo(const std::string& extension)
{
    const std::string project = GetEditionBrandString(kProjectExtension);
    return (!project.empty() && EqualsNoCase(extension, "." + project)) || EqualsNoCase(extension, ".zip") ||
           EqualsNoCase(extension, ".txt");
}

} // namespace

DriverCabinet::Answer InstallCabinetFile(const std::string& name, fs::path& target)
{
    const std::string extension = fs::path(name).extension().string();
    fs::path folder = GetDriverFolder();
    if (EqualsNoCase(extension, ".pdf"))
        folder = ProgramDirectory() / "manual";
    else if (isDemo(extension))
        folder = ProgramDirectory() / "demo";
    std::error_code error;
    if (folder.empty() || (!fs::is_directory(folder, error) && !fs::create_directories(folder, error))) {
        lastError = "the folder " + folder.string() + " cannot be made";
        return DriverCabinet::Answer::Fail;
    }
    target = folder / name;
    SetProgressTextLine(LoadResString(kExtracting) + " " + target.string());
    PumpProgressText();
    return DriverCabinet::Answer::Extract;
}

const std::string& LastCabinetError() { return lastError; }

bool InstallDriverPackage(const fs::path& package)
{
    lastError.clear();
    std::string failure;
    if (DriverCabinet::Extract(package, InstallCabinetFile, &failure))
        return true;
    // The callback said why it refused a file; the package's own faults come from the unpacker.
    if (!failure.empty() || lastError.empty())
        lastError = failure.empty() ? "the package cannot be unpacked" : failure;
    return false;
}

} // namespace td
