// td_regsvr: registers a component library in the component registry by calling its
// DllRegisterServer, or with -u its DllUnregisterServer. -s keeps it silent. The build runs
// it on every component after linking, so the build tree's registry names them all.

#include "ComBase.h"
#include "ComponentRegistry.h"
#include "platform/DynamicLibrary.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace td;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: td_regsvr [-u] [-s] <component library>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool unregister = false;
    bool silent = false;
    std::string library;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-u") == 0)
            unregister = true;
        else if (std::strcmp(argv[i], "-s") == 0)
            silent = true;
        else if (argv[i][0] == '-' || !library.empty())
            return usage();
        else
            library = argv[i];
    }
    if (library.empty())
        return usage();

    const std::string registry = ComponentRegistry::File().string();
    DynamicLibrary module(library);
    const char* entryName = unregister ? kDllUnregisterServerName : kDllRegisterServerName;
    const auto entry = module.IsLoaded() ? reinterpret_cast<DllRegisterServerFunction>(module.Symbol(entryName)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "td_regsvr: %s %s\n", library.c_str(),
                     module.IsLoaded() ? "has no registration entry" : "does not load");
        return 1;
    }
    const HRESULT hr = entry();
    if (FAILED(hr)) {
        std::fprintf(stderr, "td_regsvr: %s in %s failed (0x%08X), registry %s\n", entryName, library.c_str(),
                     static_cast<unsigned>(hr), registry.c_str());
        return 1;
    }
    if (!silent)
        std::printf("%s in %s succeeded, registry %s\n", entryName, library.c_str(), registry.c_str());
    return 0;
}
