/*
 * Shows the signal and the positions of a text, the positions being the page's single binding row.
 * The signal is attached to the sheet's address entry when the page initialises, apart from the
 * binding rows.
 */
#include "ui/sheets/DiaTxTextGeneral.h"

#include "objects/text/DTxText.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/sheets/PageControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

DiaTxTextGeneral::DiaTxTextGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

void DiaTxTextGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "&Analog signal:");
    CreateLabelledEdit(this, *grid, 2, "&Positions:", kPositionsLabelId, kPositionsEditId, m_positionsLabel,
                       m_positions);
    grid->setRowStretch(3, 1);
}

void DiaTxTextGeneral::OnPageInit()
{
    SetupItemControls();
    auto* copy = GetSheet() ? dynamic_cast<DTxText*>(GetSheet()->GetEditedObject()) : nullptr;
    m_signal.Attach(m_entry, copy ? &copy->io : nullptr);
}

bool DiaTxTextGeneral::DescribeItem(int& n, FieldBinding& record, DTxText& copy)
{
    record.Clear();
    // Any n but 0 is lowered by this page's one row, so the sheet's row 1 becomes row 0 of the
    // access page, the operator input switch, and row 2 its security level.
    if (n != 0) {
        --n;
        return false;
    }
    record.SetDialog(this);
    record.SetControl(m_positions);
    record.BindFieldKind3(copy.positions);
    record.BindVariable(positions);
    record.AddDependentControl(m_positionsLabel);
    return true;
}

} // namespace td
