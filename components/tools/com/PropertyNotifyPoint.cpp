/*
 * Keeps the advised sinks under cookies and calls them about property edits and changes. Advise
 * stores a sink and Unadvise drops it by its cookie, while RequestEdit and Changed loop over the
 * copy that sinks() makes, so the list may change during a call. References to the point count on
 * its container, so whoever holds the point keeps the container alive.
 */
#include "PropertyNotifyPoint.h"

#include <algorithm>

namespace td::com {

HRESULT PropertyNotifyPoint::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IConnectionPoint) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

HRESULT PropertyNotifyPoint::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = IID_IPropertyNotifySink;
    return S_OK;
}

HRESULT PropertyNotifyPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = &m_container;
    m_container.AddRef();
    return S_OK;
}

HRESULT PropertyNotifyPoint::Advise(IUnknown* sink, uint32_t* cookie)
{
    if (!sink || !cookie)
        return E_POINTER;
    *cookie = 0;
    ComPtr<IPropertyNotifySink> held;
    if (FAILED(sink->QueryInterface(IID_IPropertyNotifySink, held.PutVoid())) || !held)
        return CONNECT_E_CANNOTCONNECT;
    *cookie = ++m_lastCookie;
    // The counter is raised before use, so the first cookie is 1 and differs from the 0 that a
    // refused sink leaves behind.
    m_sinks.emplace_back(*cookie, std::move(held));
    return S_OK;
}

HRESULT PropertyNotifyPoint::Unadvise(uint32_t cookie)
{
    const auto found =
        std::find_if(m_sinks.begin(), m_sinks.end(), [cookie](const auto& advised) { return advised.first == cookie; });
    if (found == m_sinks.end())
        return CONNECT_E_NOCONNECTION;
    m_sinks.erase(found);
    return S_OK;
}

std::vector<ComPtr<IPropertyNotifySink>> PropertyNotifyPoint::sinks() const
{
    std::vector<ComPtr<IPropertyNotifySink>> all;
    for (const auto& advised : m_sinks)
        all.push_back(advised.second);
    return all;
}

bool PropertyNotifyPoint::RequestEdit(int32_t dispid) const
{
    bool allowed = true;
    // The call stands before the && so that each sink is asked even after one has refused. Only
    // S_FALSE refuses: an error code counts as consent.
    for (const ComPtr<IPropertyNotifySink>& sink : sinks())
        allowed = sink->OnRequestEdit(dispid) != S_FALSE && allowed;
    return allowed;
}

void PropertyNotifyPoint::Changed(int32_t dispid) const
{
    for (const ComPtr<IPropertyNotifySink>& sink : sinks())
        sink->OnChanged(dispid);
}

} // namespace td::com
