// The module of libobjshelf_addin.so: its class factories and registration.

#include "CJQOpenCatalogueStrings.h"
#include "ClassFactory.h"
#include "ComponentRegistry.h"

using namespace td;

namespace {

const ComponentRegistry::ServerClass kOpenCatalogueStringsClass{
    CLSID_JQOpenCatalogueStrings, "JQOpenCatalogueStrings Class", "objshelf_addin.JQOpenCatalogueStrings.1",
    "objshelf_addin.JQOpenCatalogueStrings", LIBID_OBJSHELF_ADDINLib, {}};

} // namespace

TD_COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    HRESULT result = CLASS_E_CLASSNOTAVAILABLE;
    com::ServeClass<objshelf::CJQOpenCatalogueStrings>(clsid, CLSID_JQOpenCatalogueStrings, iid, object, result);
    return result;
}

TD_COM_EXPORT HRESULT DllCanUnloadNow() { return com::ModuleInUse() ? S_FALSE : S_OK; }

// The type library is compiled in: nothing to register for it.
TD_COM_EXPORT HRESULT DllRegisterServer()
{
    return ComponentRegistry::RegisterClass(kOpenCatalogueStringsClass, ComponentRegistry::ThisLibrary())
        ? S_OK
        : REGDB_E_WRITEREGDB;
}

TD_COM_EXPORT HRESULT DllUnregisterServer()
{
    return ComponentRegistry::UnregisterClass(kOpenCatalogueStringsClass) ? S_OK : REGDB_E_WRITEREGDB;
}
