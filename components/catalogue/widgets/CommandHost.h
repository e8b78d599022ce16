#pragma once
// The owner of the component's top window as the kit's widgets see it: it routes command-UI
// updates and commands, shows prompts in its status line, and knows its idle text and its
// accelerators. One host is installed process-wide by whoever owns the top window; without
// one every command is disabled and no prompt is shown.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QMimeData;
class QWidget;

namespace td::catalogue {

class CommandHost;

// The host's command target behind a host request: the data it supplies, null when it
// supplies none.
class HostDataSource {
public:
    virtual ~HostDataSource() = default;
    virtual std::unique_ptr<QMimeData> GetData() = 0;
};

// One command's update: a handler enables, checks or names it. A host's request carries
// the index −3 with an index limit of 0 and, when it supplies data, its command target.
class CCmdUI {
public:
    CCmdUI(uint32_t id, QWidget* other) : m_nID(id), m_pOther(other) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool enabled = true);
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(bool on = true);
    virtual void SetText(const QString& text);

    // Routes the update through the host; when no handler takes it and disableIfNoHandler
    // is set, the command is disabled.
    void DoUpdate(CommandHost* host, bool disableIfNoHandler);

    uint32_t m_nID;
    QWidget* m_pOther;
    bool m_bEnableChanged = false;
    int m_nIndex = 0;
    int m_nIndexMax = 0;
    HostDataSource* m_pHostTarget = nullptr;

    static constexpr int kHostRequest = -3;
    bool IsHostRequest() const { return m_nIndex == kHostRequest && m_nIndexMax == 0; }
};

// A keyboard accelerator: modifier flags and a Qt key.
struct Accelerator {
    static constexpr uint8_t FVIRTKEY = 0x01;
    static constexpr uint8_t FSHIFT = 0x04;
    static constexpr uint8_t FCONTROL = 0x08;
    static constexpr uint8_t FALT = 0x10;

    uint8_t flags;
    int key;
    uint32_t command;
};

class CommandHost {
public:
    virtual ~CommandHost() = default;

    // The installed host, or null.
    static CommandHost* Current();
    static void Install(CommandHost* host);

    // Offers the update to the command's handler; true when one took it.
    virtual bool UpdateCommandUI(CCmdUI& update) = 0;
    // Runs the command now, or after the current event (post); from is the sending widget.
    virtual void SendCommand(uint32_t id, QWidget* from) = 0;
    virtual void PostCommand(uint32_t id, QWidget* from) = 0;
    virtual void SetMessageText(const QString& text) = 0;
    virtual QString IdleText() const { return "Ready"; }
    virtual std::vector<Accelerator> Accelerators() const { return {}; }
};

} // namespace td::catalogue
