/*
 * Lays out one group of controls per curve and connects the signal controls to the sheet's address
 * entries and to the edited diagram. CreateControls builds both curves in the same loop from id
 * tables indexed by curve, OnPageInit attaches the signals and then disables the second curve's
 * controls if only one is drawn, and ValidatePage passes the same pairs of entry and signal to the
 * check. The other fields are bound by the sheet, which finds them by id.
 */
#include "ui/sheets/DiaGrDiagramCurves.h"

#include "objects/graphics/DGrDiagram.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/DiaGrDiagram.h"
#include "ui/sheets/PageControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

namespace {

// The controls of the second curve, disabled where the terminal draws one.
constexpr int32_t kSecondCurveIds[] = {552, 553, 573, 977, 978, 345, 346, 347, 348, 537, 555, 556, 557, 404, 549, 554};

} // namespace

DiaGrDiagramCurves::DiaGrDiagramCurves(uint32_t captionId, Entries& x, Entries& y)
    : CPropertyPageGeneral(captionId), m_xEntries(x), m_yEntries(y)
{
}

// Looks the diagram up on each call instead of storing it. The result is null when the page has no
// sheet or the sheet edits another type, so callers test it.
DGrDiagram* DiaGrDiagramCurves::object() const
{
    return GetSheet() ? dynamic_cast<DGrDiagram*>(GetSheet()->GetEditedObject()) : nullptr;
}

void DiaGrDiagramCurves::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    // The radio tables are separate arrays, so spans let the loop choose one by curve index.
    const std::array<std::span<const AnalogRadio>, 2> forms {kValueForms1, kValueForms2};
    for (size_t curve = 0; curve < 2; ++curve) {
        auto* group = DialogItem(new QGroupBox(curve == 0 ? "Curve 1" : "Curve 2", this), curve == 0 ? 959 : 942);
        auto* grid = new QGridLayout(group);
        // These receive the created widgets and are not kept, because the sheet's table refers to
        // the edits and labels by id.
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        CreateLabelledEdit(group, *grid, 0, "Graph name:", kGraphNameLabelIds[curve], kGraphNameIds[curve], label,
                           edit);
        // Each signal group is given two grid rows: X starts at row 1, Y at row 3, and the
        // register pair count follows at row 5.
        m_x[curve].Create(group, *grid, 1, kXIds[curve], "X Analog &signal:");
        m_y[curve].Create(group, *grid, 3, kYIds[curve], "Y Analog signal:");
        CreateLabelledEdit(group, *grid, 5, "Register pair count:", kRegCountLabelIds[curve], kRegCountIds[curve],
                           label, edit);
        auto* look = new QHBoxLayout;
        look->addWidget(CreateRadioGroup(group, kValueFormGroupIds[curve], "&Value form", forms[curve]));
        look->addWidget(CreateColorButton(group, kCurveColorIds[curve], "Curve"));
        grid->addLayout(look, 6, 0, 1, 5);
        layout->addWidget(group);
    }
    layout->addWidget(CreateRadioGroup(this, kThicknessGroupId, "&Thickness", kThicknesses));
    layout->addStretch(1);
}

void DiaGrDiagramCurves::OnPageInit()
{
    SetupItemControls();
    DGrDiagram* copy = object();
    for (size_t curve = 0; curve < 2; ++curve) {
        // The entry and the signal must have the same curve index. Without a diagram the controls
        // are attached with a null signal.
        m_x[curve].Attach(m_xEntries[curve], copy ? &copy->xIO[curve] : nullptr);
        m_y[curve].Attach(m_yEntries[curve], copy ? &copy->yIO[curve] : nullptr);
    }
    if (DiaGrDiagram::CurveCount() > 1)
        return;
    // The search starts at this page because ids repeat across the sheet: 552 is a label here and
    // also on the access page, and 404 is also the border group of the general page. An id that is
    // not found is skipped.
    for (const int32_t id : kSecondCurveIds)
        if (QWidget* control = FindDialogItem(this, id))
            control->setEnabled(false);
}

bool DiaGrDiagramCurves::ValidatePage(CPropertySheetGeneral&, PageValidationResult& result)
{
    DGrDiagram* copy = object();
    // Without a diagram there are no signals to compare, so the page passes.
    if (!copy)
        return true;
    // Evaluated on each check and handed to both pairs of the second curve, so they take part only
    // when two curves are drawn.
    const bool second = DiaGrDiagram::CurveCount() > 1;
    const SignalCheck groups[] = {{&m_xEntries[0], &copy->xIO[0]},
                                  {&m_yEntries[0], &copy->yIO[0]},
                                  {&m_xEntries[1], &copy->xIO[1], second},
                                  {&m_yEntries[1], &copy->yIO[1], second}};
    return CheckSignalGroups(*this, groups, false, result);
}

} // namespace td
