/*
 * Offers a labelled number edit and a colour button and binds both to the key field through
 * numbered rows. The members bgColor and positions hold the values between control and object.
 */
#include "ui/sheets/DiaGrKeyBoxGeneral.h"

#include "objects/graphics/DGrKeyBox.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/PageControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

DiaGrKeyBoxGeneral::DiaGrKeyBoxGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaGrKeyBoxGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    CreateLabelledEdit(this, *grid, 0, "&No. of fields:", kPositionsLabelId, kPositionsEditId, m_positionsLabel,
                       m_positions);
    m_bgColor = CreateColorButton(this, kBgColorId, "BG");
    grid->addWidget(m_bgColor, 1, 0);
    grid->setRowStretch(2, 1);
}

bool DiaGrKeyBoxGeneral::DescribeItem(int& n, FieldBinding& record, DGrKeyBox& copy)
{
    record.Clear();
    switch (n) {
    // The row order is independent of the layout: the colour is row 0 although its button sits
    // below the number edit.
    case 0: BindColorButton(record, this, copy.BgColor(), bgColor, m_bgColor); return true;
    case 1: BindScaledNumber(record, this, copy.Positions(), positions, m_positions, m_positionsLabel); return true;
    // Two rows belong to this page, so n = 2 becomes 0, the first row after it.
    default: n -= 2; return false;
    }
}

} // namespace td
