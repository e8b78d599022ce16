// Fuzz target: a driver package (cabinet file) unpacked with the designer's callback into
// a driver folder and a program folder of the run's own. Whatever the package holds, files
// land only in the driver folder, "manual" and "demo", no file is named like the
// unpacker's temporary files, and neither a partly written file nor a private folder of the
// unpack is left.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "ui/settings/InstallCabinetFile.h"

#include <filesystem>
#include <set>

using namespace td;

namespace fs = std::filesystem;

namespace {

fs::path drivers() { return fuzz::WorkFolder() / "drivers"; }
fs::path program() { return fuzz::WorkFolder() / "program"; }

// Empty driver and program folders for the next package.
void clearFolders()
{
    fs::remove_all(drivers());
    fs::remove_all(program());
    fs::create_directories(drivers());
    fs::create_directories(program());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    // The environment's driver folder holds the program's plug-ins: packages go elsewhere.
    SettingsStore::Instance().WriteProfileString("HMI Drivers", "Dir", drivers().string());
    SetProgramDirectory(program());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    clearFolders();
    InstallDriverPackage(fuzz::WriteInput("package.cab", data, size));
    const std::set<fs::path> allowed = {drivers(), program() / "manual", program() / "demo"};
    for (const auto& entry : fs::recursive_directory_iterator(drivers())) {
        fuzz::Require(entry.is_regular_file() && allowed.contains(entry.path().parent_path()));
        fuzz::Require(!entry.path().string().ends_with(".part~"));
    }
    for (const auto& entry : fs::recursive_directory_iterator(program())) {
        if (entry.is_directory())
            fuzz::Require(allowed.contains(entry.path()));
        else
            fuzz::Require(allowed.contains(entry.path().parent_path()) && !entry.path().string().ends_with(".part~"));
    }
    return 0;
}
