#pragma once
// The client site the host gives each object it creates: its services are the host's,
// asked by service id through IServiceProvider.

#include "IdeHost.h"

#include "ComRuntime.h"

namespace td::host {

class ComponentHost;
class HostMainMenu;

class HostClientSite final : public IOleClientSite, public IServiceProvider {
public:
    HostClientSite(ComponentHost* host, HostMainMenu* menu);

    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override;

    // SID_SJQIde: the IDE, its client services, tool manager, application object and main
    // menu; IID_ISelections and IID_IJQWindow: themselves.
    HRESULT QueryService(const Guid& service, const IID& iid, void** object) override;

private:
    ~HostClientSite();

    com::RefCount m_refs;
    ComponentHost* m_host;
    HostMainMenu* m_menu;
};

} // namespace td::host
