#include "ui/sheets/DiaGrASCIIGeneral.h"

#include "objects/graphics/DGrAscii.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/PageControls.h"
#include "ui/sheets/PlacementBindings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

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
    grid->addWidget(CreateAlignmentGroup(this, {"Le&ft", "&Center", "&Right"}, m_alignment), 3, 0, 1, 4);
    grid->addWidget(CreateBorderGroup(this, kBorderGroupId, {"&None", "&Raised", "&Sunken"}, m_border), 4, 0, 1, 4);
    m_textColor = CreateColorButton(this, kTextColorId, "Text");
    m_bgColor = CreateColorButton(this, kBgColorId, "BG");
    grid->addWidget(m_textColor, 5, 0);
    grid->addWidget(m_bgColor, 5, 1);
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
    case 1: BindAlignmentGroup(record, this, copy.adjust, adjust, m_alignment[0]); return true;
    case 2: BindColorButton(record, this, copy.textColor, textColor, m_textColor); return true;
    case 3: BindColorButton(record, this, copy.bgColor, bgColor, m_bgColor); return true;
    case 4: BindBorderGroup(record, this, copy.frame, frame, m_border[0]); return true;
    default: n -= 5; return false;
    }
}

} // namespace td
