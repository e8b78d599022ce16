// Fuzz target: a driver package (cabinet file) unpacked by the driver update tool
// (pkg_download_addin's UnpackPackage) into a shared drivers folder and an application
// folder of the run's own, both registered as the tool finds them. Whatever the package
// holds, files land only in the staging folder "UpdateDrivers", "manual" and "demo", under
// names that are safe (DriverCabinet::IsSafeEntryName), and neither a partly written file
// nor a private folder of the unpack is left.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "ComponentRegistry.h"
#include "DriverFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <filesystem>
#include <memory>
#include <set>

using namespace td;

namespace fs = std::filesystem;

namespace {

fs::path shared() { return fuzz::WorkFolder() / "shared"; }
fs::path application() { return fuzz::WorkFolder() / "application"; }

void clearFolders()
{
    fs::remove_all(shared());
    fs::remove_all(application());
    fs::create_directories(shared());
    fs::create_directories(application());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    // The tool asks the application for its file name, under which the application path
    // is registered: an application object for the run, and a registry of the run's own.
    static int argc = 1;
    static char name[] = "update_tool_cabinet";
    static char* argv[] = {name, nullptr};
    static const auto app = std::make_unique<QCoreApplication>(argc, argv);
    static const ComponentRegistry::Scope registry(fuzz::WorkFolder() / "registry.ini");
    const std::string program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    fuzz::Require(ComponentRegistry::SetValue(
        "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + program, "Path",
        application().string()));
    update::SetSharedDriversDir(shared().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    clearFolders();
    update::UnpackPackage(fuzz::WriteInput("package.cab", data, size));
    const std::set<fs::path> allowed = {shared() / "UpdateDrivers", application() / "manual", application() / "demo"};
    for (const fs::path& root : {shared(), application()}) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_directory()) {
                fuzz::Require(allowed.contains(entry.path()));
                continue;
            }
            fuzz::Require(entry.is_regular_file() && allowed.contains(entry.path().parent_path()));
            fuzz::Require(DriverCabinet::IsSafeEntryName(entry.path().filename().string()));
        }
    }
    return 0;
}
