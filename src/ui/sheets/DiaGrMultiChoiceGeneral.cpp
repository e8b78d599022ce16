/*
 * Builds the page's widgets and ties them to the working copy of the edited object. CreateControls
 * makes one line of label, edit and check box for each choice, with the radio groups and colour
 * buttons under them. OnPageInit then joins the signal group to the sheet's address entry.
 * DescribeItem translates a row number into a binding between a field of the copy, a public member
 * of the page and a control.
 */
#include "ui/sheets/DiaGrMultiChoiceGeneral.h"

#include "objects/graphics/DGrMultipleChoice.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/sheets/PlacementBindings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace td {

DiaGrMultiChoiceGeneral::DiaGrMultiChoiceGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

void DiaGrMultiChoiceGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "Analog &signal:");
    grid->addWidget(PanelItem(new QLabel("Text:", this), kTextLabelId), 2, 1);
    for (size_t row = 0; row < kRows; ++row) {
        // The "Text:" heading sits in grid row 2, so choice 0 lands in row 3 and choice 7 in row
        // 10; the radio groups follow in row 3 + 8 = 11.
        const int at = 3 + static_cast<int>(row);
        m_labels[row] = PanelItem(new QLabel(QStringLiteral("&%1:").arg(row), this), kRowLabelIds[row]);
        m_edits[row] = PanelItem(new CUniCodeEdit(this), kTextIds[row]);
        // The labels read "&0:" to "&7:", so Alt with the digit moves the focus to the edit set as
        // buddy.
        m_labels[row]->setBuddy(m_edits[row]);
        m_mans[row] = PanelItem(new QCheckBox("Operator selectable ", this), kManIds[row]);
        grid->addWidget(m_labels[row], at, 0);
        grid->addWidget(m_edits[row], at, 1, 1, 2);
        grid->addWidget(m_mans[row], at, 3, 1, 2);
    }
    const int below = 3 + kRows;
    grid->addWidget(CreateAlignmentGroup(this, {"Le&ft", "&Center", "&Right"}, m_alignment), below, 0, 1, 3);
    grid->addWidget(CreateBorderGroup(this, kBorderGroupId, {"None", "Raised", "Sunken"}, m_border), below, 3, 1, 2);
    m_textColorButton = PanelItem(new CColorSelectButton(this), kTextColorId);
    m_textColorButton->setText("Text");
    m_bgColorButton = PanelItem(new CColorSelectButton(this), kBgColorId);
    m_bgColorButton->setText("BG");
    grid->addWidget(m_textColorButton, below + 1, 0);
    grid->addWidget(m_bgColorButton, below + 1, 1);
    grid->setRowStretch(below + 2, 1);
}

void DiaGrMultiChoiceGeneral::OnPageInit()
{
    SetupItemControls();
    // Without a sheet, or with an edited object of another type, copy is null and the group is
    // attached with a null field.
    auto* copy = GetSheet() ? dynamic_cast<DGrMultipleChoice*>(GetSheet()->GetEditedObject()) : nullptr;
    m_signal.Attach(m_entry, copy ? &copy->io : nullptr);
}

// Row numbers run in three stretches: 0 to 7, 8 to 15 and 16 to 19. For example, n = 10 is mark 10
// - 8 = 2, and n = 18 is case 18 - 16 = 2, the text colour. A negative n misses both ranges and
// ends in the default case, which returns false like any n from 20 on.
bool DiaGrMultiChoiceGeneral::DescribeItem(int n, FieldBinding& record, DGrMultipleChoice& copy)
{
    if (n >= 0 && n < kRows) {
        const auto row = static_cast<size_t>(n);
        BindMultiLangText(record, this, copy.texts[row], texts[row], wideTexts[row], m_edits[row]);
        record.AddDependentControl(m_labels[row]);
        return true;
    }
    if (n >= kRows && n < 2 * kRows) {
        const auto row = static_cast<size_t>(n - kRows);
        BindCheckBox(record, this, copy.mans[row], mans[row], m_mans[row]);
        return true;
    }
    switch (n - 2 * kRows) {
    case 0: BindAlignmentGroup(record, this, copy.adjust, adjust, m_alignment[0]); return true;
    case 1: BindBorderGroup(record, this, copy.frame, frame, m_border[0]); return true;
    case 2: BindColorButton(record, this, copy.textColor, textColor, m_textColorButton); return true;
    case 3: BindColorButton(record, this, copy.bgColor, bgColor, m_bgColorButton); return true;
    default: return false;
    }
}

} // namespace td
