#pragma once
// The property sheet of the TCP/IP command prompt: "General", "Font" and "Dynamics" where
// the terminal supports them.

#include "objects/graphics/DGrTCPIPCmdPrompt.h"
#include "ui/sheets/ConverterCheckedSheet.h"

namespace td {

class DiaDynamics;
class DiaFont;
class DiaGrTCPIPCmdPromptGeneral;

class CDiaGrTCPIPCmdPrompt : public ConverterCheckedSheet<DGrTCPIPCmdPrompt> {
public:
    static constexpr uint32_t kTitle = 15503;

    explicit CDiaGrTCPIPCmdPrompt(DGrTCPIPCmdPrompt& object);

    bool DescribeItem(int n, FieldBinding& record) override;

    DiaGrTCPIPCmdPromptGeneral* GeneralPage() const { return m_general; }
    DiaFont* FontPage() const { return m_font; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

private:
    DiaGrTCPIPCmdPromptGeneral* m_general;
    DiaFont* m_font;
    DiaDynamics* m_dynamics;
};

} // namespace td
