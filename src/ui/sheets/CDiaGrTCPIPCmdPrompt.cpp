/*
 * Builds the command prompt's sheet from its general page and the shared font and dynamics pages,
 * and fills binding records for the general page from that page's own row table.
 */
#include "ui/sheets/CDiaGrTCPIPCmdPrompt.h"

#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/DiaGrTCPIPCmdPromptGeneral.h"
#include "ui/sheets/SharedPages.h"

namespace td {

CDiaGrTCPIPCmdPrompt::CDiaGrTCPIPCmdPrompt(DGrTCPIPCmdPrompt& object)
    : ConverterCheckedSheet(kTitle, object), m_general(new DiaGrTCPIPCmdPromptGeneral(kGeneralPageCaption))
{
    AddPage(m_general);
    m_font = AddFontPage(*this, Copy());
    m_dynamics = AddDynamicsPage(*this, Copy());
}

bool CDiaGrTCPIPCmdPrompt::DescribeItem(int n, FieldBinding& record)
{
    return DescribeRows(n, record, m_general, DiaGrTCPIPCmdPromptGeneral::kRows, Copy());
}

} // namespace td
