// The module of libobjshelf_addin.so: its class factories and registration.

#include "CJQCatalogue.h"
#include "CPntCtrl.h"
#include "CJQOpenCatalogueStrings.h"
#include "ClassFactory.h"
#include "ComponentRegistry.h"
#include "ToolRegistration.h"

using namespace td;

namespace {

const ComponentRegistry::ServerClass kOpenCatalogueStringsClass{
    CLSID_JQOpenCatalogueStrings, "JQOpenCatalogueStrings Class", "objshelf_addin.JQOpenCatalogueStrings.1",
    "objshelf_addin.JQOpenCatalogueStrings", LIBID_OBJSHELF_ADDINLib, {}};

const ComponentRegistry::ServerClass kCatalogueClass{CLSID_JQCatalogue,
                                                     "JQCatalogue Class",
                                                     "objshelf_addin.JQCatalogue.1",
                                                     "objshelf_addin.JQCatalogue",
                                                     LIBID_OBJSHELF_ADDINLib,
                                                     {}};

// The control's keys beyond those of every tool: a programmable, insertable control with
// its toolbox bitmap, status flags (recompose on resize, cannot link inside, inside-out,
// activate when visible, set client site first) and its short name for the user, the
// title it has as a tool.
bool registerControlKeys()
{
    const std::string key = "CLSID\\" + StringFromCLSID(CLSID_JQCatalogue);
    const std::string library = ComponentRegistry::ThisLibrary().string();
    return ComponentRegistry::SetDefault(key + "\\Programmable", "") &&
           ComponentRegistry::SetDefault(key + "\\AuxUserType\\2", objshelf::CJQCatalogue::kTitle) &&
           ComponentRegistry::SetDefault(key + "\\Control", "") &&
           ComponentRegistry::SetDefault(key + "\\Insertable", "") &&
           ComponentRegistry::SetDefault(key + "\\ToolboxBitmap32", library + ", 102") &&
           ComponentRegistry::SetDefault(key + "\\MiscStatus", "0") &&
           ComponentRegistry::SetDefault(key + "\\MiscStatus\\1", "131473") &&
           ComponentRegistry::SetDefault(key + "\\Version", "1.0");
}

// The paint control's notifications get their numbers by name when the library loads, so
// that the icon editor and its owner agree on them.
const bool g_paintNotificationsRegistered = [] {
    catalogue::CPntCtrl::ImageChangedCode();
    catalogue::CPntCtrl::MagnificationChangedCode();
    catalogue::CPntCtrl::ColourSamplerCode();
    catalogue::CPntCtrl::ModeChangedCode();
    return true;
}();

} // namespace

TD_COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    HRESULT result = CLASS_E_CLASSNOTAVAILABLE;
    com::ServeClass<objshelf::CJQOpenCatalogueStrings>(clsid, CLSID_JQOpenCatalogueStrings, iid, object, result) ||
        com::ServeClass<objshelf::CJQCatalogue>(clsid, CLSID_JQCatalogue, iid, object, result);
    return result;
}

TD_COM_EXPORT HRESULT DllCanUnloadNow() { return com::ModuleInUse() ? S_FALSE : S_OK; }

// The type library is compiled in: nothing to register for it.
TD_COM_EXPORT HRESULT DllRegisterServer()
{
    if (!ComponentRegistry::RegisterClass(kOpenCatalogueStringsClass, ComponentRegistry::ThisLibrary()))
        return REGDB_E_WRITEREGDB;
    const HRESULT hr = RegisterTool(kCatalogueClass);
    if (FAILED(hr))
        return hr;
    return registerControlKeys() ? S_OK : REGDB_E_WRITEREGDB;
}

TD_COM_EXPORT HRESULT DllUnregisterServer()
{
    const bool strings = ComponentRegistry::UnregisterClass(kOpenCatalogueStringsClass);
    return SUCCEEDED(UnregisterTool(kCatalogueClass)) && strings ? S_OK : REGDB_E_WRITEREGDB;
}
