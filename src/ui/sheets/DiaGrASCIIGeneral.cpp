/*
 * Builds the General page of an ASCII text and ties its controls to the sheet's working copy.
 * CreateControls must run first, since OnPageInit and DescribeItem work on the controls it makes.
 * The signal goes through the address entry, the other values through DescribeItem.
 */
#include "ui/sheets/DiaGrASCIIGeneral.h"

#include "objects/graphics/DGrAscii.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/PageControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

DiaGrASCIIGeneral::DiaGrASCIIGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

void DiaGrASCIIGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "Analog &signal:");
    CreateLabelledEdit(this, *grid, 2, "&Positions:", kPositionsLabelId, kPositionsEditId, m_positionsLabel,
                       m_positions);
    m_style.Create(this, *grid, 3, 4);
    grid->setRowStretch(6, 1);
}

void DiaGrASCIIGeneral::OnPageInit()
{
    SetupItemControls();
    auto* copy = GetSheet() ? dynamic_cast<DGrAscii*>(GetSheet()->GetEditedObject()) : nullptr;
    m_signal.Attach(m_entry, copy ? &copy->io : nullptr);
}

bool DiaGrASCIIGeneral::DescribeItem(int& n, FieldBinding& record, DGrAscii& copy)
{
    record.Clear();
    switch (n) {
    case 0: BindScaledNumber(record, this, copy.positions, positions, m_positions, m_positionsLabel); return true;
    default:
        if (m_style.Describe(n - 1, record, this, copy.adjust, copy.textColor, copy.bgColor, copy.frame))
            return true;
        // Takes this page's rows off n, so that the caller can go on counting in the next page: an
        // n of 1 + kRows becomes 0.
        n -= 1 + TextStyleControls::kRows;
        return false;
    }
}

} // namespace td
