/*
 * Builds the controls for moving a cursor along a curve and connects two of them, the current
 * graph and current cursor signals, to address entries owned by the sheet. OnPageInit attaches the
 * entries to the signals of the edited diagram, and ValidatePage checks the same pairs. The edit
 * steps and check boxes are only created here; the sheet's item table binds them by id.
 */
#include "ui/sheets/DiaGrDiagramDynamics.h"

#include "objects/graphics/DGrDiagram.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/PageControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

// Both arguments are kept as references, so the entries must outlive the page's use of them.
DiaGrDiagramDynamics::DiaGrDiagramDynamics(uint32_t captionId, IOAddressEntry& currentCurve,
                                           IOAddressEntry& currentCursor)
    : CPropertyPageGeneral(captionId), m_curveEntry(currentCurve), m_cursorEntry(currentCursor)
{
}

// Null without a sheet or when the sheet edits something other than a diagram; both callers handle
// that.
DGrDiagram* DiaGrDiagramDynamics::object() const
{
    return GetSheet() ? dynamic_cast<DGrDiagram*>(GetSheet()->GetEditedObject()) : nullptr;
}

void DiaGrDiagramDynamics::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* group = DialogItem(new QGroupBox("Diagram maneuver", this), 962);
    auto* grid = new QGridLayout(group);
    // Signal groups take two rows each, here 0 and 2, so the single-row edits start at row 4 and
    // the check boxes at row 6.
    m_curve.Create(group, *grid, 0, kCurrentCurveIds, "Current graph signal:");
    m_cursor.Create(group, *grid, 2, kCurrentCursorIds, "Current cursor signal:");
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    CreateLabelledEdit(group, *grid, 4, "X Edit step:", kXEditStepLabelId, kXEditStepId, label, edit);
    CreateLabelledEdit(group, *grid, 5, "Y Edit step:", kYEditStepLabelId, kYEditStepId, label, edit);
    grid->addWidget(DialogItem(new QCheckBox("&Enable operator input curve 1", group), kEnableInput1Id), 6, 0, 1, 5);
    // Created whatever the number of curves; the sheet describes its item only when two are drawn.
    grid->addWidget(DialogItem(new QCheckBox("&Enable operator input curve 2", group), kEnableInput2Id), 7, 0, 1, 5);
    layout->addWidget(group);
    layout->addStretch(1);
}

void DiaGrDiagramDynamics::OnPageInit()
{
    SetupItemControls();
    DGrDiagram* copy = object();
    m_curve.Attach(m_curveEntry, copy ? &copy->currentCurveIO : nullptr);
    m_cursor.Attach(m_cursorEntry, copy ? &copy->currentCursorIO : nullptr);
}

bool DiaGrDiagramDynamics::ValidatePage(CPropertySheetGeneral&, PageValidationResult& result)
{
    DGrDiagram* copy = object();
    if (!copy)
        return true;
    // Works on the sheet's entries and not on this page's controls, so it does not depend on
    // CreateControls having run.
    const SignalCheck groups[] = {{&m_curveEntry, &copy->currentCurveIO}, {&m_cursorEntry, &copy->currentCursorIO}};
    return CheckSignalGroups(*this, groups, true, result);
}

} // namespace td
