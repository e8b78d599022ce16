/*
 * Connects two address entries, held by reference, with the Y minimum and Y maximum register
 * fields of the working copy. Initialisation attaches the control groups to these pairs, and
 * validation hands the same pairs to the shared signal check, so a change of pairing must be made
 * in both places.
 */
#include "ui/sheets/DiaGrTrendDynamics.h"

#include "objects/graphics/DGrTrend.h"
#include "ui/dialogs/CPropertySheetGeneral.h"

#include <QGridLayout>

namespace td {

DiaGrTrendDynamics::DiaGrTrendDynamics(uint32_t captionId, IOAddressEntry& yMin, IOAddressEntry& yMax)
    : CPropertyPageGeneral(captionId), m_yMinEntry(yMin), m_yMaxEntry(yMax)
{
}

DGrTrend* DiaGrTrendDynamics::object() const
{
    return GetSheet() ? dynamic_cast<DGrTrend*>(GetSheet()->GetEditedObject()) : nullptr;
}

void DiaGrTrendDynamics::CreateControls()
{
    // Each signal group is given two rows: the minimum starts at row 0, the maximum at row 2, and
    // row 4 takes the spare height.
    auto* grid = new QGridLayout(this);
    m_yMin.Create(this, *grid, 0, kYMinIds, "Y Min value reg:");
    m_yMax.Create(this, *grid, 2, kYMaxIds, "Y Max value reg:");
    grid->setRowStretch(4, 1);
}

void DiaGrTrendDynamics::OnPageInit()
{
    SetupItemControls();
    DGrTrend* copy = object();
    m_yMin.Attach(m_yMinEntry, copy ? &copy->yMinValueIO : nullptr);
    m_yMax.Attach(m_yMaxEntry, copy ? &copy->yMaxValueIO : nullptr);
}

bool DiaGrTrendDynamics::ValidatePage(CPropertySheetGeneral&, PageValidationResult& result)
{
    DGrTrend* copy = object();
    // Without a trend to edit there is nothing to check, and the page passes.
    if (!copy)
        return true;
    const SignalCheck groups[] = {{&m_yMinEntry, &copy->yMinValueIO}, {&m_yMaxEntry, &copy->yMaxValueIO}};
    return CheckSignalGroups(*this, groups, true, result);
}

} // namespace td
