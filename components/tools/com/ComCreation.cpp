// Object creation through the component registry. A library is loaded only when the
// registry names it for the class asked for, and stays loaded for the life of the process.

#include "ComRuntime.h"
#include "ComponentRegistry.h"
#include "platform/CodePage.h"
#include "platform/DynamicLibrary.h"

#include <map>
#include <memory>

namespace td {

namespace {

// Finds a library's class-object entry, loading the library on first use. The cache is keyed by
// the path's exact text, so two spellings of one file take two slots.
DllGetClassObjectFunction classObjectEntry(const std::filesystem::path& library)
{
    static std::map<std::string, std::unique_ptr<DynamicLibrary>> loaded;
    auto& slot = loaded[library.string()];
    // A slot whose load failed stays in the map and is tried again on the next call, so a library
    // that turns up later can still serve.
    if (!slot || !slot->IsLoaded())
        slot = std::make_unique<DynamicLibrary>(library.string());
    if (!slot->IsLoaded())
        return nullptr;
    return reinterpret_cast<DllGetClassObjectFunction>(slot->Symbol(kDllGetClassObjectName));
}

} // namespace

// The registry gives the library, the library its class factory, and the factory the object. The
// output is nulled before the other checks, so their early returns leave it null.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    // The context is a bit mask: other bits may be set as well, but without the in-process bit no
    // class can be served.
    if (!(context & CLSCTX_INPROC_SERVER))
        return REGDB_E_CLASSNOTREG;
    const std::filesystem::path library = ComponentRegistry::LibraryOf(clsid);
    if (library.empty())
        return REGDB_E_CLASSNOTREG;
    const DllGetClassObjectFunction entry = classObjectEntry(library);
    if (!entry)
        return CO_E_DLLNOTFOUND;
    ComPtr<IClassFactory> factory;
    const HRESULT hr = entry(clsid, IID_IClassFactory, factory.PutVoid());
    if (FAILED(hr))
        return hr;
    return factory->CreateInstance(nullptr, iid, object);
}

HRESULT ProgIDFromCLSID(const CLSID& clsid, std::u16string* progId)
{
    if (!progId)
        return E_POINTER;
    const auto value = ComponentRegistry::GetValue("CLSID\\" + StringFromCLSID(clsid) + "\\ProgID");
    // A missing ProgID and an empty one count alike, and the caller's string is written only on
    // success.
    if (!value || value->empty())
        return REGDB_E_CLASSNOTREG;
    *progId = AnsiToWide(*value);
    return S_OK;
}

HRESULT CLSIDFromProgID(const std::u16string& progId, CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    if (progId.empty())
        return CO_E_CLASSSTRING;
    const auto value = ComponentRegistry::GetValue(WideToAnsi(progId) + "\\CLSID");
    if (!value)
        return CO_E_CLASSSTRING;
    // Malformed text under the ProgID gives CO_E_CLASSSTRING here, the same answer as an unknown
    // ProgID.
    return CLSIDFromString(*value, clsid);
}

} // namespace td
