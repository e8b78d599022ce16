/*
 * Finds host services by walking from an object to its client site, from there to
 * IServiceProvider, and then asking QueryService. The getters that go straight to service_ differ
 * in the ids they pass; IdeGetTool and IdeGetSelectedObjects add one more request to an interface
 * found this way. Since each path starts at the virtual IdeGetServiceProvider, an override of it
 * redirects them all. Without a client site the walk ends in E_FAIL.
 */
#pragma once
// The tool's way to the host's services: through the client site of the tool (or of the
// object given last), its IServiceProvider and the host's service ids. Every operation
// leaves its out pointer null when it fails, and a request that reports success with a
// null answer is a failure (E_FAIL). T is the tool class; it answers IID_IOleObject.

#include "IdeHost.h"

#include "ComRuntime.h"

namespace td {

template <class T>
class KalvoIDEClient {
public:
    virtual ~KalvoIDEClient() = default;

    virtual HRESULT IdeGetServiceProvider(IServiceProvider** provider, IUnknown* obj = nullptr)
    {
        if (!provider)
            return E_POINTER;
        *provider = nullptr;
        ComPtr<IOleObject> embedded;
        // Without obj the walk starts at the tool itself, through its own IID_IOleObject answer.
        const HRESULT hr = obj ? obj->QueryInterface(IID_IOleObject, embedded.PutVoid())
                               : static_cast<T*>(this)->QueryInterface(IID_IOleObject, embedded.PutVoid());
        if (FAILED(hr))
            return hr;
        ComPtr<IOleClientSite> site;
        // A site that is not set can come back as success with null, so both are tested before it
        // is used.
        if (FAILED(embedded->GetClientSite(site.Put())) || !site)
            return E_FAIL;
        return answered(site->QueryInterface(IID_IServiceProvider, reinterpret_cast<void**>(provider)), provider);
    }
    virtual HRESULT IdeGetApplicationObject(IKalvoApplicationObject** application, IUnknown* obj = nullptr)
    {
        return ideService(IID_IKalvoApplicationObject, application, obj);
    }
    virtual HRESULT IdeGetIde(IJQIde** ide, IUnknown* obj = nullptr) { return ideService(IID_IJQIde, ide, obj); }
    virtual HRESULT IdeGetClientServices(IJQIdeClientServices** services, IUnknown* obj = nullptr)
    {
        return ideService(IID_IJQIdeClientServices, services, obj);
    }
    virtual HRESULT IdeGetService(Guid sid, IUnknown** service, IUnknown* obj = nullptr)
    {
        // The same id names the service and the interface asked for, so sid must be an interface
        // id that the service answers; the pointer is handed out typed as IUnknown.
        return service_(sid, sid, service, obj);
    }
    virtual HRESULT IdeGetToolMgr(IJQToolMgr** manager, IUnknown* obj = nullptr)
    {
        return ideService(IID_IJQToolMgr, manager, obj);
    }
    virtual HRESULT IdeGetTool(Guid iid, IUnknown** tool, IUnknown* obj = nullptr)
    {
        if (!tool)
            return E_POINTER;
        *tool = nullptr;
        ComPtr<IJQIde> ide;
        const HRESULT hr = IdeGetIde(ide.Put(), obj);
        if (FAILED(hr))
            return hr;
        // The host takes the id as wide text; the text form of an id is plain ASCII, so widening
        // it char by char changes nothing.
        const std::string text = StringFromCLSID(iid);
        const std::u16string wide(text.begin(), text.end());
        return answered(ide->GetTool(wide.c_str(), tool), tool);
    }
    virtual HRESULT IdeGetSelectionManager(ISelections** selections, IUnknown* obj = nullptr)
    {
        // Selections and the containing window are asked for under their own interface ids, not as
        // interfaces of the SID_SJQIde service.
        return service_(IID_ISelections, IID_ISelections, selections, obj);
    }
    virtual HRESULT IdeGetSelectedObjects(ISelectedObjects** selected, IUnknown* obj = nullptr)
    {
        if (!selected)
            return E_POINTER;
        *selected = nullptr;
        ComPtr<ISelections> selections;
        const HRESULT hr = IdeGetSelectionManager(selections.Put(), obj);
        if (FAILED(hr))
            return hr;
        return answered(selections->GetSelectedObjects(selected), selected);
    }
    virtual HRESULT IdeGetContainingWindow(IJQWindow** window, IUnknown* obj = nullptr)
    {
        return service_(IID_IJQWindow, IID_IJQWindow, window, obj);
    }

private:
    template <class I>
    HRESULT ideService(const IID& iid, I** out, IUnknown* obj)
    {
        return service_(SID_SJQIde, iid, out, obj);
    }
    template <class I>
    HRESULT service_(const Guid& sid, const IID& iid, I** out, IUnknown* obj)
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        ComPtr<IServiceProvider> provider;
        const HRESULT hr = IdeGetServiceProvider(provider.Put(), obj);
        if (FAILED(hr))
            return hr;
        return answered(provider->QueryService(sid, iid, reinterpret_cast<void**>(out)), out);
    }
    // The request is made before its answer is looked at.
    template <class I>
    static HRESULT answered(HRESULT hr, I** out)
    {
        // Success with a null pointer becomes E_FAIL; a failure code such as E_NOINTERFACE passes
        // through unchanged.
        return SUCCEEDED(hr) && !*out ? E_FAIL : hr;
    }
};

} // namespace td
