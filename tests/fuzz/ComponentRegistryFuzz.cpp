// Fuzz target: a component registry file from outside (a hand edit, a broken copy), read as
// the components read it: values by key, the library of a class, class ids by ProgID and the
// classes of a category. Every lookup answers or finds nothing; a library path is whole.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "ComRuntime.h"
#include "ComponentRegistry.h"
#include "ISatchel.h"
#include "platform/SettingsStore.h"

using namespace td;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    const ComponentRegistry::Scope scope(fuzz::WriteInput("registry.ini", data, size));
    for (const char* key : {"Satchel.JQSatchel", "Satchel.JQSatchel\\CLSID", "Satchel.JQSatchel\\CurVer",
                            "HKEY_LOCAL_MACHINE\\Software\\Tolvanes\\Shared Files\\OPC Drivers"})
        ComponentRegistry::GetValue(key);
    const std::filesystem::path library = ComponentRegistry::LibraryOf(CLSID_JQSatchel);
    fuzz::Require(library.empty() || library == library.lexically_normal());
    CLSID clsid;
    if (SUCCEEDED(CLSIDFromProgID(u"Satchel.JQSatchel", &clsid)))
        fuzz::Require(!StringFromCLSID(clsid).empty());
    // The classes of a category, as the driver update tool finds them.
    for (const std::string& section : SettingsStore(ComponentRegistry::File()).GetSectionNames()) {
        if (section.size() > 6 && SUCCEEDED(CLSIDFromString(section.substr(6, 38), &clsid)))
            ComponentRegistry::GetValue("CLSID\\" + StringFromCLSID(clsid) + "\\UserName");
    }
    return 0;
}
