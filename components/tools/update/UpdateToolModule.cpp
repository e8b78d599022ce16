// The module of libpkg_download_addin.so: its one class, its class factory and registration.

#include "CJQUpdateDriverTool.h"
#include "ClassFactory.h"
#include "ToolRegistration.h"

using namespace td;

namespace {

// DllRegisterServer and DllUnregisterServer both work from this one description, so a change to
// its identifiers or names alters what is written and what is removed together.
const ComponentRegistry::ServerClass kUpdateToolClass{CLSID_JQUpdateDriverTool,
                                                      "JQUpdateDriverTool Class",
                                                      "pkg_download_addin.JQUpdateDriverTool.1",
                                                      "pkg_download_addin.JQUpdateDriverTool",
                                                      LIBID_PKG_DOWNLOAD_ADDINLib,
                                                      {}};

std::string classKey() { return "CLSID\\" + StringFromCLSID(CLSID_JQUpdateDriverTool); }

} // namespace

TD_COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    // The caller's pointer is cleared before the class is looked up, so a call that fails later
    // does not leave an old value in it.
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // This is the answer the caller gets unless ServeClass puts another in its place.
    HRESULT result = CLASS_E_CLASSNOTAVAILABLE;
    com::ServeClass<update::CJQUpdateDriverTool>(clsid, CLSID_JQUpdateDriverTool, iid, object, result);
    return result;
}

TD_COM_EXPORT HRESULT DllCanUnloadNow() { return com::ModuleInUse() ? S_FALSE : S_OK; }

TD_COM_EXPORT HRESULT DllRegisterServer()
{
    const HRESULT hr = RegisterTool(kUpdateToolClass);
    if (FAILED(hr))
        return hr;
    // The steps run in order and stop at the first failure: tool class, Programmable key, shared
    // drivers folder, application path. The application path is therefore registered only after
    // the other three have succeeded.
    if (!ComponentRegistry::SetDefault(classKey() + "\\Programmable", ""))
        return REGDB_E_WRITEREGDB;
    const HRESULT folder = update::CJQUpdateDriverTool::RegisterSharedDriversDir();
    return FAILED(folder) ? folder : update::CJQUpdateDriverTool::RegisterApplicationPath();
}

TD_COM_EXPORT HRESULT DllUnregisterServer() { return UnregisterTool(kUpdateToolClass); }
