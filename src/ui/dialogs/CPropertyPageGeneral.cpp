#include "ui/dialogs/CPropertyPageGeneral.h"

#include "platform/StringTable.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/shell/TextCodec.h"

namespace td {

CPropertyPageGeneral::CPropertyPageGeneral(uint32_t captionId) : m_captionId(captionId) {}

CPropertyPageGeneral::~CPropertyPageGeneral() = default;

QString CPropertyPageGeneral::Caption() const
{
    return FromAnsi(LoadResString(m_captionId));
}

void CPropertyPageGeneral::SetModified(bool on)
{
    m_modified = on;
    if (m_sheet)
        m_sheet->OnPageModified();
}

bool CPropertyPageGeneral::UpdateData(bool save)
{
    return DoDataExchange(save);
}

bool CPropertyPageGeneral::DoDataExchange(bool)
{
    return true;
}

bool CPropertyPageGeneral::OnInitDialog()
{
    CreateControls();
    m_created = true;
    PreInitDialog();
    UpdateData(false);
    OnPageInit();
    m_flags |= kTrackEdits;
    return true;
}

void CPropertyPageGeneral::PreInitDialog() {}

bool CPropertyPageGeneral::OnSetActive()
{
    if (m_sheet)
        m_sheet->OnPageActivated(this);
    UpdateData(false);
    return true;
}

bool CPropertyPageGeneral::OnKillActive()
{
    if (!UpdateData(true))
        return false;
    OnPageLeave();
    return true;
}

bool CPropertyPageGeneral::OnOK()
{
    return UpdateData(true);
}

bool CPropertyPageGeneral::OnApply()
{
    return UpdateData(true);
}

void CPropertyPageGeneral::OnCancel()
{
    // The base operation, whatever the sheet's class makes of it.
    if (m_sheet)
        m_sheet->CPropertySheetGeneral::OnPageCancel();
}

bool CPropertyPageGeneral::OnQueryCancel()
{
    return !m_sheet || m_sheet->CPropertySheetGeneral::CanCancel();
}

bool CPropertyPageGeneral::ValidatePage(CPropertySheetGeneral&)
{
    return true;
}

} // namespace td
