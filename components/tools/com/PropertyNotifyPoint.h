#pragma once
// The connection point through which an object tells the sinks its containers advised of
// changes to its properties (IPropertyNotifySink). Each sink is held with a reference
// until it is withdrawn or the object goes. The point is a member of its container and
// counts its references on the container.

#include "ConnectionPoints.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace td::com {

class PropertyNotifyPoint final : public IConnectionPoint {
public:
    explicit PropertyNotifyPoint(IConnectionPointContainer& container) : m_container(container) {}
    PropertyNotifyPoint(const PropertyNotifyPoint&) = delete;
    PropertyNotifyPoint& operator=(const PropertyNotifyPoint&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return m_container.AddRef(); }
    uint32_t Release() override { return m_container.Release(); }

    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT Advise(IUnknown* sink, uint32_t* cookie) override;
    HRESULT Unadvise(uint32_t cookie) override;

    // Whether every sink lets the property change (none answers S_FALSE).
    bool RequestEdit(int32_t dispid) const;
    void Changed(int32_t dispid) const;

private:
    // The sinks advised when a call begins: a sink may withdraw itself while it is called.
    std::vector<ComPtr<IPropertyNotifySink>> sinks() const;

    IConnectionPointContainer& m_container;
    std::vector<std::pair<uint32_t, ComPtr<IPropertyNotifySink>>> m_sinks;
    uint32_t m_lastCookie = 0;
};

} // namespace td::com
