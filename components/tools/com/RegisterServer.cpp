// td_regsvr: registers a component library in the component registry by calling its
// DllRegisterServer, or with -u its DllUnregisterServer. -s keeps it silent; -c only loads
// the library, to learn whether this machine can load it, and registers nothing. The build
// runs it on every component after linking, so the build tree's registry names them all. It
// ends with 0 when the registration (or the load) succeeded, 1 when it failed (the reason on
// standard error), 2 for a wrong command line and 3 for a library without a registration
// entry.

#include "ComBase.h"
#include "ComponentRegistry.h"
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>

using namespace td;

namespace {

// The exit status for a library that has no registration entry.
constexpr int kNoRegistrationEntry = 3;

int usage()
{
    std::fprintf(stderr, "usage: td_regsvr [-u] [-s] [-c] <component library>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool unregister = false;
    bool silent = false;
    bool loadOnly = false;
    std::string library;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-u") == 0)
            unregister = true;
        else if (std::strcmp(argv[i], "-s") == 0)
            silent = true;
        else if (std::strcmp(argv[i], "-c") == 0)
            loadOnly = true;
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
    // The library stays loaded until the program ends, as in every process of the
    // components: unloaded, what its start-up allocated would count as leaked.
    if (module.IsLoaded())
        ::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    if (!module.IsLoaded()) {
        const char* why = ::dlerror();
        std::fprintf(stderr, "td_regsvr: %s does not load: %s\n", library.c_str(), why ? why : "no reason given");
        return 1;
    }
    if (loadOnly)
        return 0;
    // A library without the entry is no component: there is nothing to register.
    if (!entry) {
        if (!silent)
            std::fprintf(stderr, "td_regsvr: %s has no registration entry\n", library.c_str());
        return kNoRegistrationEntry;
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
