/*
 * Creates the controls of a digital fill, fills them from the edited object and describes their
 * bindings row by row. The signal goes through the sheet's address entry, while the pattern and
 * the colours are bound to this page's public members by DescribeItem.
 */
#include "ui/sheets/DiaGrDigFillGeneral.h"

#include "objects/graphics/DGrDigFill.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/PageControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace td {

DiaGrDigFillGeneral::DiaGrDigFillGeneral(uint32_t captionId, IOAddressEntry& signal)
    : CPropertyPageGeneral(captionId), m_entry(signal)
{
}

void DiaGrDigFillGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_signal.Create(this, *grid, 0, kSignalIds, "Digital &signal:");
    m_patternLabel = DialogItem(new QLabel("&Pattern:", this), kPatternLabelId);
    m_pattern = DialogItem(new QComboBox(this), kPatternComboId);
    // Makes the label's mnemonic, Alt+P, move the focus to the combo box.
    m_patternLabel->setBuddy(m_pattern);
    grid->addWidget(m_patternLabel, 2, 0);
    grid->addWidget(m_pattern, 2, 1);
    m_onColor = CreateColorButton(this, kOnColorId, "On");
    m_offColor = CreateColorButton(this, kOffColorId, "Off");
    grid->addWidget(m_offColor, 3, 0);
    grid->addWidget(m_onColor, 3, 1);
    grid->setRowStretch(4, 1);
}

void DiaGrDigFillGeneral::OnPageInit()
{
    SetupItemControls();
    auto* copy = GetSheet() ? dynamic_cast<DGrDigFill*>(GetSheet()->GetEditedObject()) : nullptr;
    // The choices come from the edited object's own pattern field, so without such an object the
    // combo box is left unfilled.
    if (copy)
        FillComboAndSelect(copy->Pattern(), *m_pattern);
    m_signal.Attach(m_entry, copy ? &copy->IO() : nullptr);
}

bool DiaGrDigFillGeneral::DescribeItem(int& n, FieldBinding& record, DGrDigFill& copy)
{
    record.Clear();
    // Rows 0 to 2 belong to this page and leave n unchanged.
    switch (n) {
    case 0: BindChoiceText(record, this, copy.Pattern(), patternText, m_pattern, m_patternLabel); return true;
    case 1: BindColorButton(record, this, copy.OnColor(), onColor, m_onColor); return true;
    case 2: BindColorButton(record, this, copy.OffColor(), offColor, m_offColor); return true;
    // Takes this page's three rows off the index so that the caller can go on with the next group
    // of rows: 4 becomes 1. A row added above must raise this number too.
    default: n -= 3; return false;
    }
}

} // namespace td
