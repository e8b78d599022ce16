/*
 * Shows and edits a jump's target block, text and positions. The public members are the buffers
 * between the controls and the edited object: DescribeItem ties each to its control and field, and
 * UpdateData moves values between controls and members. The block combos are filled and set in
 * OnPageInit, outside that exchange. Leaving the text edit runs the exchange in both directions,
 * so that the positions can grow with the text.
 */
#include "ui/sheets/DiaGrJumpGeneral.h"

#include "objects/blocks/DBlock.h"
#include "objects/graphics/DGrJump.h"
#include "objects/text/TextModes.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/BlockChoice.h"
#include "ui/sheets/PageControls.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

DiaGrJumpGeneral::DiaGrJumpGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

DGrJump* DiaGrJumpGeneral::copy() const
{
    return GetSheet() ? dynamic_cast<DGrJump*>(GetSheet()->GetEditedObject()) : nullptr;
}

QComboBox* DiaGrJumpGeneral::BlockNameCombo() const
{
    // Defined here because the conversion to QComboBox needs the full CZEVComboBox class, which
    // the header only declares.
    return m_blockName;
}

void DiaGrJumpGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    CreateLabelledEdit(this, *grid, 0, "Current block:", kCurrentLabelId, kCurrentEditId, m_currentLabel, m_current);
    // The current block is for display only; OnPageInit fills it and no binding row writes it
    // back.
    m_current->setEnabled(false);
    m_blockNoLabel = DialogItem(new QLabel("&Jump to block:", this), kBlockNoLabelId);
    m_blockNo = DialogItem(new QComboBox(this), kBlockNoComboId);
    MakeEditable(*m_blockNo);
    m_blockNoLabel->setBuddy(m_blockNo);
    m_blockName = DialogItem(new CZEVComboBox(this), kBlockNameComboId);
    grid->addWidget(m_blockNoLabel, 1, 0);
    grid->addWidget(m_blockNo, 1, 1);
    grid->addWidget(m_blockName, 1, 2, 1, 2);
    m_textLabel = DialogItem(new QLabel("&Text:", this), kTextLabelId);
    m_text = DialogItem(new CUniCodeEdit(this), kTextEditId);
    m_textLabel->setBuddy(m_text);
    grid->addWidget(m_textLabel, 2, 0);
    grid->addWidget(m_text, 2, 1, 1, 3);
    CreateLabelledEdit(this, *grid, 3, "&Positions:", kPositionsLabelId, kPositionsEditId, m_positionsLabel,
                       m_positions);
    m_style.Create(this, *grid, 4, 4);
    grid->setRowStretch(7, 1);

    LinkBlockCombos(*this, *m_blockNo, *m_blockName);
    // The filter lets eventFilter see the text edit lose the focus.
    m_text->installEventFilter(this);
}

bool DiaGrJumpGeneral::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::FocusOut)
        textLeft();
    return CPropertyPageGeneral::eventFilter(watched, event);
}

void DiaGrJumpGeneral::OnPageInit()
{
    SetupItemControls();
    // The lists are filled before the jump's number is shown and its name is looked up in them.
    FillBlockCombos(*m_blockNo, *m_blockName);
    DGrJump* jump = copy();
    if (!jump)
        return;
    ShowBlockNumber(*m_blockNo, jump->BlockNo().GetValue());
    // The name is chosen from the text now in the number combo, so this has to follow
    // ShowBlockNumber.
    SelectBlockName(m_blockNo->currentText(), *m_blockName);
    // The number is shown only when the jump's graphic block is a DBlock; otherwise the edit is
    // left alone.
    if (auto* block = dynamic_cast<DBlock*>(jump->GetGraphicBlock()))
        m_current->setText(QString::number(block->no.GetValue()));
}

void DiaGrJumpGeneral::textLeft()
{
    // Brings the typed text and positions into the members first. If that fails, the members
    // cannot be relied on and nothing is adjusted.
    if (!UpdateData(true))
        return;
    // The length counts char16_t units in Unicode mode and bytes otherwise, so it is not always
    // the number of visible characters.
    const size_t length = IsUnicodeTextOn() ? wideText.size() : text.size();
    if (length <= positions)
        return;
    // With 8 positions a text of length 12 sets 12, while one of length 5 has already returned
    // above. UpdateData(false) then shows the new value.
    positions = static_cast<uint32_t>(length);
    UpdateData(false);
}

bool DiaGrJumpGeneral::DescribeItem(int& n, FieldBinding& record, DGrJump& copy)
{
    record.Clear();
    switch (n) {
    case 0:
        BindBlockNumber(record, this, copy.BlockNo(), blockNoText, m_blockNo, m_blockNoLabel,
                        copy.GetBlockNoDigits());
        return true;
    case 1: BindScaledNumber(record, this, copy.Positions(), positions, m_positions, m_positionsLabel); return true;
    case 2:
        BindMultiLangText(record, this, copy.Text(), text, wideText, m_text);
        record.AddDependentControl(m_textLabel);
        return true;
    default:
        // The style rows start after the three rows above: n = 4 asks for style row 1.
        if (m_style.Describe(n - 3, record, this, copy.Adjust(), copy.TextColor(), copy.BgColor(), copy.Frame()))
            return true;
        // Takes off the page's own three rows and the style rows, so n counts from the next page's
        // first row.
        n -= 3 + TextStyleControls::kRows;
        return false;
    }
}

} // namespace td
