#pragma once
// The probe that asks the command host's handler whether a command is enabled.

#include "CommandHost.h"

namespace td::catalogue {

class CCoolTestCmdUI : public CCmdUI {
public:
    explicit CCoolTestCmdUI(uint32_t id) : CCmdUI(id, nullptr) {}

    void Enable(bool on) override
    {
        enabled = on;
        m_bEnableChanged = true;
    }
    void SetCheck(int) override {}
    void SetRadio(bool) override {}
    void SetText(const QString&) override {}

    bool enabled = true;
};

} // namespace td::catalogue
