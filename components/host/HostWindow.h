#pragma once
// The component host's main window: a menu bar the tools fill and the controls in tabs.
// Closing it stops the host (the controls' state is saved).

#include "ComponentHost.h"
#include "HostMainMenu.h"
#include "HostSettings.h"

#include <QMainWindow>

#include <filesystem>

class QTabWidget;

namespace td::host {

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HostWindow(const std::filesystem::path& settingsFile);
    ~HostWindow() override;

    // Shows the window and starts the host; what could not be created is shown in the status
    // bar, a state file that does not read in one message.
    void Start();
    ComponentHost& Host() { return *m_host.Get(); }
    HostSettings& Settings() { return m_settings; }
    QTabWidget* Controls() const { return m_controls; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // One message box for what went wrong with the state files, when anything did.
    void tellStateFailures();

    HostSettings m_settings;
    QTabWidget* m_controls;
    ComPtr<HostMainMenu> m_menu;
    ComPtr<ComponentHost> m_host;
};

} // namespace td::host
