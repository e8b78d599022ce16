/*
 * Shows the holding block's number and lets the jump's target be chosen by number or by name.
 * CreateControls links the two combos, and OnPageInit fills them and then shows the jump's present
 * target in both. DescribeItem binds the number alone, so the name is not stored through a row.
 */
#include "ui/sheets/DiaTxJumpGeneral.h"

#include "objects/text/DTxJump.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/sheets/BlockChoice.h"
#include "ui/sheets/PageControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

DiaTxJumpGeneral::DiaTxJumpGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaTxJumpGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    CreateLabelledEdit(this, *grid, 0, "Current block:", kCurrentLabelId, kCurrentEditId, m_currentLabel, m_current);
    // Display only: no row binds this edit, and OnPageInit writes its text.
    m_current->setReadOnly(true);
    m_current->setEnabled(false);
    m_currentLabel->setEnabled(false);
    m_blockNoLabel = DialogItem(new QLabel("&Jump to block:", this), kBlockNoLabelId);
    m_blockNo = DialogItem(new QComboBox(this), kBlockNoComboId);
    MakeEditable(*m_blockNo);
    m_blockNoLabel->setBuddy(m_blockNo);
    m_blockName = DialogItem(new CZEVComboBox(this), kBlockNameComboId);
    grid->addWidget(m_blockNoLabel, 1, 0);
    grid->addWidget(m_blockNo, 1, 1);
    grid->addWidget(m_blockName, 1, 2);
    grid->setRowStretch(2, 1);
    // Comes last because both combos must exist before they can be linked.
    LinkBlockCombos(*this, *m_blockNo, *m_blockName);
}

void DiaTxJumpGeneral::OnPageInit()
{
    SetupItemControls();
    FillBlockCombos(*m_blockNo, *m_blockName);
    // After sorting, a name's position need not match that of its number, so the name is selected
    // below by the number's text and not by index.
    m_blockName->model()->sort(0);
    if (m_currentBlock)
        m_current->setText(QString::number(*m_currentBlock));
    auto* jump = GetSheet() ? dynamic_cast<DTxJump*>(GetSheet()->GetEditedObject()) : nullptr;
    if (!jump)
        return;
    ShowBlockNumber(*m_blockNo, jump->blockNo.GetValue());
    // Must follow ShowBlockNumber, since it reads the number back from the combo.
    SelectBlockName(m_blockNo->currentText(), *m_blockName);
}

bool DiaTxJumpGeneral::DescribeItem(int& n, FieldBinding& record, DTxJump& copy)
{
    record.Clear();
    // Index 0 is the one row here. A larger index is lowered by one for the caller's next rows, so
    // 2 comes back as 1.
    if (n != 0) {
        --n;
        return false;
    }
    BindBlockNumber(record, this, copy.blockNo, blockNoText, m_blockNo, m_blockNoLabel, copy.GetBlockNoEditLimit());
    return true;
}

} // namespace td
