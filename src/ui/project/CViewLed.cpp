/*
 * Embeds the LED editor in a form view and hands it the LED container, the terminal's LED count
 * and the row to start on. Document hints reach the editor through OnUpdate, and the LEDs stored
 * for the selected rows give ApplyToSelection its IO references. Work on the project runs inside a
 * CurrentProjectScope.
 */
#include "ui/project/CViewLed.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DLEDContainer.h"
#include "platform/StringTable.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "ui/project/ViewHints.h"
#include "widgets/CJQListCtrl.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/ViewSelections.h"

namespace td {

namespace {

constexpr uint32_t kLedTitle = 10062;
constexpr int32_t kHintRebuilt = 4;

// The LEDs of the current model; 0 for a model without them.
int32_t ledCount()
{
    Terminal* terminal = GetCurrentTerminal();
    TLed* leds = terminal ? terminal->GetLeds() : nullptr;
    return leds ? leds->GetLedCount() : 0;
}

} // namespace

CViewLed::CViewLed()
    : CFormViewGeneral(kTemplate, LedEditor::FormSize()),
      m_editor(new LedEditor(*this, GetLEDContainer(), ledCount(), nullptr, GetForm()))
{
}

void CViewLed::Register()
{
    RegisterViewFactory(kViewLeds, [](CKDWinDoc& document) -> QWidget* {
        // The constructor reads the current LED container and terminal, so the scope has to open
        // before it.
        CurrentProjectScope current(document.GetProject());
        return new CViewLed;
    });
}

std::string CViewLed::GetViewTitle() const
{
    return LoadResString(kLedTitle);
}

void CViewLed::AfterInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    // The start row serves once: resetting it through the reference keeps the next LED view from
    // opening on it.
    int32_t& start = GetViewSelections().LedViewStartRow;
    m_editor->Init(start);
    start = 0;
}

void CViewLed::OnUpdate(CKDView*, int32_t hint, DBase*)
{
    CurrentProjectScope current(GetProject());
    if (hint == kHintRebuilt)
        m_editor->Rebuild(ledCount(), true);
    else if (hint == kHintIONaming)
        m_editor->EnableSignalLikeAddress();
    else if (hint == kHintSignalsConverted)
        m_editor->Rebuild(ledCount(), false);
}

bool CViewLed::ApplyToSelection(CRefIOTable& table)
{
    CJQListCtrl& list = *m_editor->GetListControl();
    for (const int row : list.GetSelectedItems(list.CountItems())) {
        // Rows without a stored LED are skipped. The first LED that fails ends the walk, and what
        // earlier rows added is not undone.
        if (DLED* led = m_editor->StoredLedOfRow(row); led && !led->CollectIOReferences(table))
            return false;
    }
    return true;
}

void CViewLed::SetupResizeLayout()
{
    GetResizeManager().AddControl(m_editor, 0, 1, 0, 1);
}

QTreeView* CViewLed::GetListCtrl() const
{
    return m_editor->GetListControl();
}

} // namespace td
