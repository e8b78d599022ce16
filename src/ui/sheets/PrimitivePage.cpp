/*
 * Creates and binds the pattern, line width and colour controls for a derived page.
 * CreatePrimitiveControls fills the control pointers that OnPageInit and the Bind methods use, so
 * it has to run before them. Each Bind method ties one control and one public variable of the page
 * to one field of the primitive.
 */
#include "ui/sheets/PrimitivePage.h"

#include "objects/graphics/DGrPrimitive.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/PageControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

// Keeps the pointer patternLabel, not a copy of its text, so the string must stay alive until
// CreatePrimitiveControls has read it.
PrimitivePage::PrimitivePage(uint32_t captionId, int32_t patternLabelId, int32_t patternComboId,
                             const char* patternLabel)
    : CPropertyPageGeneral(captionId), m_patternLabelId(patternLabelId), m_patternComboId(patternComboId),
      m_patternText(patternLabel)
{
}

void PrimitivePage::CreatePrimitiveControls(QGridLayout& grid, int row)
{
    m_patternLabel = DialogItem(new QLabel(m_patternText, this), m_patternLabelId);
    m_pattern = DialogItem(new QComboBox(this), m_patternComboId);
    m_patternLabel->setBuddy(m_pattern);
    grid.addWidget(m_patternLabel, row, 0);
    grid.addWidget(m_pattern, row, 1);
    CreateLabelledEdit(this, grid, row + 1, "&Line width:", kLineWidthLabelId, kLineWidthEditId, m_lineWidthLabel,
                       m_lineWidth);
    m_color = CreateColorButton(this, kColorButtonId, "FG");
    grid.addWidget(m_color, row + 2, 0);
}

void PrimitivePage::OnPageInit()
{
    SetupItemControls();
    // A page without a sheet, or whose sheet edits something other than a DGrPrimitive, gets null
    // here and its pattern combo is not filled.
    auto* copy = GetSheet() ? dynamic_cast<DGrPrimitive*>(GetSheet()->GetEditedObject()) : nullptr;
    if (copy)
        FillComboAndSelect(copy->Pattern(), *m_pattern);
}

void PrimitivePage::BindPattern(FieldBinding& record, DGrPrimitive& copy)
{
    BindChoiceText(record, this, copy.Pattern(), patternText, m_pattern, m_patternLabel);
}

void PrimitivePage::BindLineWidth(FieldBinding& record, DGrPrimitive& copy)
{
    BindScaledNumber(record, this, copy.LineWidth(), lineWidth, m_lineWidth, m_lineWidthLabel);
}

void PrimitivePage::BindColor(FieldBinding& record, DGrPrimitive& copy)
{
    BindColorButton(record, this, copy.FgColor(), colour, m_color);
}

} // namespace td
