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
constexpr uint32_t kFolderNotMade = 29135;
constexpr uint32_t kNoLibrary = 29136;
constexpr uint32_t kNotWritten = 29137;
constexpr uint32_t kNotUnpacked = 29138;
constexpr uint32_t kNotChecked = 29139;
constexpr int32_t kProjectExtension = 0;

std::string lastError;

bool isDemo(const std::string& extension)
{
    const std::string project = GetEditionBrandString(kProjectExtension);
    return (!project.empty() && EqualsNoCase(extension, "." + project)) || EqualsNoCase(extension, ".zip") ||
           EqualsNoCase(extension, ".txt");
}

// The program that loads each library of a package before it is installed: the
// registration program beside the designer.
fs::path driverCheckProgram() { return ProgramDirectory() / "td_regsvr"; }

// Why the package was not installed, in the designer's words.
std::string installFailureText(const PackageInstallFailure& failure)
{
    switch (failure.kind) {
    case PackageInstallFailure::Kind::None: return {};
    case PackageInstallFailure::Kind::NoLibrary: return FillInResString(kNoLibrary, {failure.file, failure.reason});
    case PackageInstallFailure::Kind::NotChecked: return FillInResString(kNotChecked, {failure.file, failure.reason});
    case PackageInstallFailure::Kind::NotWritten:
        return FillInResString(kNotWritten, {failure.file, failure.where, failure.reason});
    case PackageInstallFailure::Kind::Unpack: break;
    }
    // The callback said why it refused a file; the package's own faults come from the unpacker.
    if (!failure.reason.empty())
        return failure.reason;
    return lastError.empty() ? LoadResString(kNotUnpacked) : lastError;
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
        lastError = FillInResString(kFolderNotMade, {folder.string()});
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
    // Each library is loaded by the registration program, never by the designer: a broken
    // one cannot harm the designer's process, and one that does not load replaces nothing.
    const auto loads = [](const fs::path& library, bool& judged) {
        return LibraryLoadProblem(driverCheckProgram(), library, &judged);
    };
    PackageInstallFailure failure;
    if (InstallPackageWhole(package, InstallCabinetFile, loads, &failure))
        return true;
    lastError = installFailureText(failure);
    return false;
}

} // namespace td
