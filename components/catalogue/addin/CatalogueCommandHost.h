#pragma once
// The kit's command host while the catalogue control has its window: commands and their
// updates go to the bar (which offers them to its catalogue window first), prompts to the
// status bar of the host's main window when it has one.

#include "CommandHost.h"
#include "IdeHost.h"

#include <QPointer>
#include <QStatusBar>

namespace td::objshelf {

class JQCCatManager;

class CatalogueCommandHost final : public catalogue::CommandHost {
public:
    CatalogueCommandHost(JQCCatManager& bar, QStatusBar* status);
    ~CatalogueCommandHost() override;

    bool UpdateCommandUI(catalogue::CCmdUI& update) override;
    void SendCommand(uint32_t id, QWidget* from) override;
    void PostCommand(uint32_t id, QWidget* from) override;
    void SetMessageText(const QString& text) override;
    // The host's paste request for a command: with a command target of the host, the data
    // it supplies (through IDataObject) is pasted at the end of the shown catalogue; without
    // one the answer is 1 when the catalogue takes changes, 0 when it is locked.
    int HostPaste(uint32_t id, IJQCommandTarget* target);

private:
    JQCCatManager& m_bar;
    QPointer<QStatusBar> m_status;
};

} // namespace td::objshelf
