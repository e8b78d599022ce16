#pragma once
// The host's side of its tools: it creates the tools and controls its settings list,
// gives each a client site, initialises them, places the controls in its window and keeps
// their state (saved again whenever an object tells of a property change that needs
// saving), and serves the IDE, its settings and the (empty) selection to them.

#include "ConnectionPoints.h"
#include "HostMainMenu.h"
#include "HostSettings.h"
#include "IdeHost.h"

#include "ComRuntime.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QMainWindow;
class QTabWidget;
class QWidget;

namespace td::host {

class ComponentHost final : public IJQIde,
                            public IJQIdeClientServices,
                            public IJQToolMgr,
                            public IKalvoApplicationObject,
                            public ISelections,
                            public IJQWindow {
public:
    ComponentHost(QMainWindow* window, QTabWidget* controls, HostSettings& settings, HostMainMenu* menu);

    // Makes the libraries folder and creates the tools, then the controls, of the settings;
    // answers what could not be made, one line each.
    QStringList Start();
    // Creates the object of progId and sets it up as Start does.
    HRESULT AddObject(const std::u16string& progId);
    // Saves the controls' state, takes their windows down, tells every object the host
    // closes, withdraws the sites and lets the objects go. Start may follow again.
    void Stop();
    // What went wrong with the controls' state files since the last call, one text each:
    // a state that did not read at Start, a state that could not be saved at Stop.
    QStringList TakeStateFailures();
    // A new client site of this host.
    ComPtr<IOleClientSite> NewSite();

    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override;

    // IJQIde
    HRESULT GetTool(const char16_t* iid, IUnknown** tool) override;
    HRESULT GetMainWindow(int32_t* window) override;
    // IJQIdeClientServices
    HRESULT GetSetting(const char16_t* name, VARIANT* value) override;
    // ISelections
    HRESULT GetSelectedObjects(ISelectedObjects** selected) override;

private:
    struct Hosted {
        std::u16string progId;
        ComPtr<IUnknown> object;
        QWidget* window = nullptr;
        // False when the state file could not be read: it is kept as it is.
        bool saveState = true;
        // Where the host hears of the object's property changes, and its sink's cookie.
        ComPtr<IConnectionPoint> notifications;
        uint32_t notificationCookie = 0;
    };
    // Hears an object's property changes for the host.
    class PropertySink;

    ~ComponentHost() = default;
    void loadState(Hosted& hosted);
    void saveState(const Hosted& hosted);
    void placeControl(Hosted& hosted);
    void adviseNotifications(Hosted& hosted);
    // A property of the object changed: its state is saved when it says it needs saving.
    void propertyChanged(IUnknown* object);

    com::RefCount m_refs;
    QMainWindow* m_window;
    QTabWidget* m_controls;
    HostSettings& m_settings;
    HostMainMenu* m_menu;
    std::vector<Hosted> m_objects;
    QStringList m_stateFailures;
};

} // namespace td::host
