/*
 * Answers an object's requests for services by passing them on to the host or its main menu; it
 * has no services of its own. It holds a reference on both for as long as it lives, so an object
 * that keeps its site also keeps the host alive until Stop sets that site to null.
 */
#include "HostClientSite.h"

#include "ComponentHost.h"
#include "HostMainMenu.h"

namespace td::host {

HostClientSite::HostClientSite(ComponentHost* host, HostMainMenu* menu) : m_host(host), m_menu(menu)
{
    m_host->AddRef();
    m_menu->AddRef();
}

HostClientSite::~HostClientSite()
{
    m_menu->Release();
    m_host->Release();
}

HRESULT HostClientSite::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IOleClientSite)
        *object = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IServiceProvider)
        *object = static_cast<IServiceProvider*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

uint32_t HostClientSite::Release()
{
    const uint32_t count = m_refs.Drop();
    if (count == 0)
        delete this;
    return count;
}

HRESULT HostClientSite::QueryService(const Guid& service, const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Under this service id only the listed interfaces are given: asking it for IID_IJQWindow
    // fails, although the host implements that interface.
    if (service == SID_SJQIde) {
        if (iid == IID_IJQMainMenu)
            return m_menu->QueryInterface(iid, object);
        if (iid == IID_IJQIde || iid == IID_IJQIdeClientServices || iid == IID_IJQToolMgr ||
            iid == IID_IKalvoApplicationObject)
            return m_host->QueryInterface(iid, object);
        return E_NOINTERFACE;
    }
    // These two services are named by their own interface id, so service and interface must match.
    if ((service == IID_ISelections && iid == IID_ISelections) || (service == IID_IJQWindow && iid == IID_IJQWindow))
        return m_host->QueryInterface(iid, object);
    return E_NOINTERFACE;
}

} // namespace td::host
