/*
 * Builds the controls for a touch key's text lines and binds them, with placement, colour and
 * alignment, to the fields of the working copy. CreateControls fills the control arrays that
 * DescribeItem later passes on, so the controls have to exist before a row is described.
 */
#include "ui/sheets/DiaGrTouchKeyText.h"

#include "objects/graphics/DGrTouchKey.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/sheets/PlacementBindings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

// The grid's nine buttons: a text is not stretched.
constexpr int kTextPlacements = 9;

} // namespace

DiaGrTouchKeyText::DiaGrTouchKeyText(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaGrTouchKeyText::CreateControls()
{
    auto* grid = new QGridLayout(this);
    auto* texts = PanelItem(new QGroupBox("&Texts", this), kTextsGroupId);
    auto* column = new QVBoxLayout(texts);
    for (size_t line = 0; line < m_edits.size(); ++line) {
        // The index of a line picks its edit, its control id and, in DescribeItem, its text field,
        // so these orders have to agree.
        m_edits[line] = PanelItem(new CUniCodeEdit(texts), kLineIds[line]);
        column->addWidget(m_edits[line]);
    }
    grid->addWidget(texts, 0, 0, 1, 2);
    grid->addWidget(CreateAlignmentGroup(this, {"Left", "Center", "Right"}, m_alignment), 1, 0);
    grid->addWidget(CreatePlacementGroup(this, false, m_placement), 1, 1, 2, 1);
    m_colorButton = PanelItem(new CColorSelectButton(this), kTextColorId);
    m_colorButton->setText("Text");
    grid->addWidget(m_colorButton, 2, 0);
    // Row 3 is empty and takes the spare height, which keeps the groups together at the top.
    grid->setRowStretch(3, 1);
}

bool DiaGrTouchKeyText::DescribeItem(int n, FieldBinding& record, DGrTouchKey& copy)
{
    // Rows 0 to 4 are the lines, 5 the placement, 6 the colour and 7 the alignment; 8 and above,
    // like negative numbers, give false.
    if (n >= 0 && n < kLines) {
        const auto line = static_cast<size_t>(n);
        BindMultiLangText(record, this, copy.Text(n), lines[line], wideLines[line], m_edits[line]);
        return true;
    }
    switch (n) {
    case kLines:
        // m_placement has ten entries, but the group is built without stretching, so only the
        // first nine are bound.
        BindPlacementGroup(record, this, copy.TextPosition(), placement, m_placement[0], kTextPlacements);
        return true;
    case kLines + 1: BindColorButton(record, this, copy.TextColor(), textColor, m_colorButton); return true;
    case kLines + 2: BindAlignmentGroup(record, this, copy.Adjust(), adjust, m_alignment[0]); return true;
    default: return false;
    }
}

} // namespace td
