// The module of libdocs_viewer_addin.so: its one class, its class factory and registration.

#include "CJQHelpTool.h"
#include "ClassFactory.h"
#include "ToolRegistration.h"

using namespace td;

namespace {

// Registration and removal are both given this one record, so a change to a name or id here
// reaches both.
const ComponentRegistry::ServerClass kHelpToolClass{CLSID_JQHelpTool,
                                                    "JQHelpTool Class",
                                                    "docs_viewer_addin.JQHelpTool.1",
                                                    "docs_viewer_addin.JQHelpTool",
                                                    LIBID_DOCS_VIEWER_ADDINLib,
                                                    {}};

std::string classKey() { return "CLSID\\" + StringFromCLSID(CLSID_JQHelpTool); }

} // namespace

TD_COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // The answer for a class id that is not this module's; it stands unless ServeClass replaces
    // it.
    HRESULT result = CLASS_E_CLASSNOTAVAILABLE;
    com::ServeClass<help::CJQHelpTool>(clsid, CLSID_JQHelpTool, iid, object, result);
    return result;
}

// S_FALSE is a success code too, so a caller has to compare with S_OK and cannot use SUCCEEDED.
TD_COM_EXPORT HRESULT DllCanUnloadNow() { return com::ModuleInUse() ? S_FALSE : S_OK; }

TD_COM_EXPORT HRESULT DllRegisterServer()
{
    const HRESULT hr = RegisterTool(kHelpToolClass);
    if (FAILED(hr))
        return hr;
    // The Programmable key lies beneath the class's own key, so it is written only after the
    // general registration has succeeded.
    return ComponentRegistry::SetDefault(classKey() + "\\Programmable", "") ? S_OK : REGDB_E_WRITEREGDB;
}

TD_COM_EXPORT HRESULT DllUnregisterServer() { return UnregisterTool(kHelpToolClass); }
