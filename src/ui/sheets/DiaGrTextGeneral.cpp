#include "ui/sheets/DiaGrTextGeneral.h"

#include "objects/graphics/DGrStaticText.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/sheets/PlacementBindings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace td {

DiaGrTextGeneral::DiaGrTextGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaGrTextGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    auto* label = PanelItem(new QLabel("&Text:", this), kTextLabelId);
    m_label = label;
    m_edit = PanelItem(new CUniCodeEdit(this), kTextEditId);
    label->setBuddy(m_edit);
    grid->addWidget(m_label, 0, 0);
    grid->addWidget(m_edit, 0, 1, 1, 2);
    grid->addWidget(CreateAlignmentGroup(this, {"&Left", "&Center", "&Right"}, m_alignment), 1, 0, 1, 3);
    grid->addWidget(CreateBorderGroup(this, kBorderGroupId, {"&None", "Raised", "Sunken"}, m_border), 2, 0, 1, 3);
    m_textColorButton = PanelItem(new CColorSelectButton(this), kTextColorId);
    m_textColorButton->setText("Text");
    m_bgColorButton = PanelItem(new CColorSelectButton(this), kBgColorId);
    m_bgColorButton->setText("BG");
    grid->addWidget(m_textColorButton, 3, 0);
    grid->addWidget(m_bgColorButton, 3, 1);
    grid->setRowStretch(4, 1);
}

bool DiaGrTextGeneral::DescribeItem(int n, FieldBinding& record, DGrStaticText& copy)
{
    switch (n) {
    case 0:
        BindMultiLangText(record, this, copy.text, text, wideText, m_edit);
        record.AddDependentControl(m_label);
        return true;
    case 1: BindColorButton(record, this, copy.textColor, textColor, m_textColorButton); return true;
    case 2: BindAlignmentGroup(record, this, copy.adjust, adjust, m_alignment[0]); return true;
    case 3: BindColorButton(record, this, copy.bgColor, bgColor, m_bgColorButton); return true;
    case 4: BindBorderGroup(record, this, copy.frame, frame, m_border[0]); return true;
    default: return false;
    }
}

} // namespace td
