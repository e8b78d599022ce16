/*
 * Base of the pages whose item table is held by their sheet: a page reads the table through the
 * sheet and keeps the records that belong to itself. On the way in, items are loaded first and the
 * controls filled from the page's variables; on the way out, the controls are read back before
 * changed items are stored. Edit tracking is switched on last during set-up.
 */
#include "ui/dialogs/CPropertyPageGeneral.h"

#include "platform/StringTable.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/EditTracking.h"
#include "ui/shell/TextCodec.h"

namespace td {

namespace {

// The check state of the button that last got the focus on any page.
int16_t g_pageCheckState = 0;

} // namespace

// Every page hands its tracker the same g_pageCheckState, so that state carries over from page to
// page. The callback marks the page modified only while edits are being tracked.
CPropertyPageGeneral::CPropertyPageGeneral(uint32_t captionId)
    : m_captionId(captionId), m_tracking(new EditTracking(this, g_pageCheckState, [this] {
          if (IsTrackingEdits())
              MarkPageModified(*this, true);
      }))
{
}

CPropertyPageGeneral::~CPropertyPageGeneral() = default;

QString CPropertyPageGeneral::Caption() const
{
    return FromAnsi(LoadResString(m_captionId));
}

void CPropertyPageGeneral::SetModified(bool on)
{
    // The sheet is told on clearing as well as on setting, even when the value stays the same.
    m_modified = on;
    if (m_sheet)
        m_sheet->OnPageModified();
}

DialogItems CPropertyPageGeneral::items()
{
    // The first function describes item n and ends the table by returning false, which it does at
    // once while no sheet is set. The second picks this page's records out of the sheet's table.
    return DialogItems(
        [this](int n, FieldBinding& record) { return m_sheet && m_sheet->DescribeItem(n, record); },
        [this](const FieldBinding& record) { return record.IsDialog(this); });
}

bool CPropertyPageGeneral::UpdateData(bool save)
{
    // DoDataExchange runs only once the items' exchange has succeeded, so an override is not
    // reached after a failed one.
    return items().ExchangeControls(save) && DoDataExchange(save);
}

QWidget* CPropertyPageGeneral::GetLastFocus() const
{
    return m_tracking->GetLastFocus();
}

QWidget* CPropertyPageGeneral::GetPreviousFocus() const
{
    return m_tracking->GetPreviousFocus();
}

void CPropertyPageGeneral::SetScalingLink(CPropertyPageGeneral* page, void* offset, void* gain)
{
    m_scaling.page = page;
    m_scaling.offset = offset;
    m_scaling.gain = gain;
}

void CPropertyPageGeneral::SetScalingLinkAlt(CPropertyPageGeneral* page, void* offset, void* gain)
{
    // Both link setters write the same page pointer, so the later call decides it, while each
    // keeps its own offset and gain pair.
    m_scaling.page = page;
    m_scaling.offsetAlt = offset;
    m_scaling.gainAlt = gain;
}

void CPropertyPageGeneral::FocusItemControl(const PageValidationResult& result)
{
    if (QWidget* control = result.GetFailingControl())
        control->setFocus(Qt::OtherFocusReason);
}

bool CPropertyPageGeneral::FindItemByControl(const QWidget* control, FieldBinding& record)
{
    return items().FindByControl(control, record);
}

bool CPropertyPageGeneral::FindItemByVariable(const void* variable, FieldBinding& record)
{
    return items().FindByVariable(variable, record);
}

bool CPropertyPageGeneral::FindItemByField(const DDataField* field, FieldBinding& record)
{
    return items().FindByField(field, record);
}

bool CPropertyPageGeneral::AreEnabledItemsValid(FieldBinding& record)
{
    return items().AreEnabledItemsValid(record);
}

void CPropertyPageGeneral::SetupItemControls()
{
    items().SetupItemControls();
    if (m_sheet)
        m_sheet->OnPageActivated(this);
}

void CPropertyPageGeneral::StoreChangedItems()
{
    items().StoreChangedItems();
}

bool CPropertyPageGeneral::IsDuplicate(int n, FieldBinding record)
{
    // The record is this method's own copy, so whatever the search does to it does not reach the
    // caller.
    return items().IsDuplicate(n, record);
}

void CPropertyPageGeneral::LoadItems()
{
    items().LoadItems();
}

bool CPropertyPageGeneral::DoDataExchange(bool)
{
    return true;
}

bool CPropertyPageGeneral::OnInitDialog()
{
    // Controls hidden on purpose in CreateControls stay hidden: the explicit show/hide attribute
    // tells them from children that merely have not been shown yet.
    CreateControls();
    m_created = true;
    // The new controls come up with the page at once, as the user sees them, rather than at
    // the next turn of the event loop: the sheet may focus one of them straight away.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!(control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            control->show();
    // The items must be loaded before UpdateData(false) fills the controls, or these would show
    // the values from before the load. OnPageInit then finds the controls filled.
    PreInitDialog();
    UpdateData(false);
    OnPageInit();
    // Comes after the controls exist and have their first values, and the flag is set last, so
    // filling them takes place before this method turns edit tracking on.
    m_tracking->TrackControls();
    m_flags |= kTrackEdits;
    return true;
}

void CPropertyPageGeneral::PreInitDialog()
{
    LoadItems();
}

bool CPropertyPageGeneral::OnSetActive()
{
    if (m_sheet)
        m_sheet->OnPageActivated(this);
    // Refills the controls at each activation, so variables changed while another page was in
    // front show their present values.
    UpdateData(false);
    return true;
}

bool CPropertyPageGeneral::OnKillActive()
{
    // A failed exchange keeps the page active, with neither OnPageLeave nor the storing run.
    // OnPageLeave comes before the storing, so what it changes in the variables can still be
    // stored.
    if (!UpdateData(true))
        return false;
    OnPageLeave();
    StoreChangedItems();
    return true;
}

bool CPropertyPageGeneral::OnOK()
{
    // Moves the controls into the variables only; storing changed items is left to OnKillActive.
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
    // The qualified call takes the base class's answer, passing over an override in the sheet's
    // own class.
    if (!m_sheet || m_sheet->CPropertySheetGeneral::CanCancel())
        return true;
    // After a refusal the focus returns to the last control, but only if one before it is known
    // too.
    if (GetPreviousFocus() && GetLastFocus())
        GetLastFocus()->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CPropertyPageGeneral::ValidatePage(CPropertySheetGeneral&, PageValidationResult&)
{
    return true;
}

} // namespace td
