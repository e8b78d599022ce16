#include "ui/sheets/DiaGrDigTextGeneral.h"

#include "objects/graphics/DGrDigText.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/PageControls.h"
#include "ui/sheets/PlacementBindings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace td {

DiaGrDigTextGeneral::DiaGrDigTextGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

void DiaGrDigTextGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "Digital &signal:");
    const auto addText = [&](int row, const char* text, int32_t labelId, int32_t editId, QLabel*& label,
                             CUniCodeEdit*& edit) {
        label = DialogItem(new QLabel(text, this), labelId);
        edit = DialogItem(new CUniCodeEdit(this), editId);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1, 1, 3);
    };
    addText(2, "Text &Off:", kOffLabelId, kOffEditId, m_offLabel, m_offEdit);
    addText(3, "Text O&n:", kOnLabelId, kOnEditId, m_onLabel, m_onEdit);
    grid->addWidget(CreateAlignmentGroup(this, {"Le&ft", "&Center", "&Right"}, m_alignment), 4, 0, 1, 4);
    grid->addWidget(CreateBorderGroup(this, kBorderGroupId, {"&None", "&Raised", "&Sunken"}, m_border), 5, 0, 1, 4);
    m_textColor = CreateColorButton(this, kTextColorId, "Text");
    m_bgColor = CreateColorButton(this, kBgColorId, "BG");
    grid->addWidget(m_textColor, 6, 0);
    grid->addWidget(m_bgColor, 6, 1);
    grid->setRowStretch(7, 1);
}

void DiaGrDigTextGeneral::OnPageInit()
{
    SetupItemControls();
    auto* copy = GetSheet() ? dynamic_cast<DGrDigText*>(GetSheet()->GetEditedObject()) : nullptr;
    m_signal.Attach(m_entry, copy ? &copy->io : nullptr);
}

bool DiaGrDigTextGeneral::DescribeItem(int& n, FieldBinding& record, DGrDigText& copy)
{
    record.Clear();
    switch (n) {
    case 0:
        BindMultiLangText(record, this, copy.textOff, offText, wideOffText, m_offEdit);
        record.AddDependentControl(m_offLabel);
        return true;
    case 1:
        BindMultiLangText(record, this, copy.textOn, onText, wideOnText, m_onEdit);
        record.AddDependentControl(m_onLabel);
        return true;
    case 2: BindAlignmentGroup(record, this, copy.adjust, adjust, m_alignment[0]); return true;
    case 3: BindColorButton(record, this, copy.textColor, textColor, m_textColor); return true;
    case 4: BindColorButton(record, this, copy.bgColor, bgColor, m_bgColor); return true;
    case 5: BindBorderGroup(record, this, copy.frame, frame, m_border[0]); return true;
    default: n -= 6; return false;
    }
}

} // namespace td
