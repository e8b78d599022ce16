#include "LdLibrary.h"

#include "LdProtocolTable.h"

#include <dlfcn.h>

#include <filesystem>

std::string LdLibraryPath()
{
    // Any address inside this library names the file it was loaded from.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&LdLibraryPath), &info) || info.dli_fname == nullptr)
        return {};
    return info.dli_fname;
}

std::string LdLibraryTitle()
{
    return std::filesystem::path(LdLibraryPath()).stem().string();
}

std::string LdApplicationName()
{
    const char* name = LdGetDriverTables().applicationName;
    return name ? name : LdLibraryTitle();
}
