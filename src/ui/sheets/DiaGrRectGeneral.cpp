/*
 * Lays out the rectangle's general controls and supplies the table that binds them to the working
 * copy. The sheet passes kRows to DescribeRows, and a row joins one field of the copy with one
 * page variable and its control. The control pointers are null until CreateControls has run;
 * OnPageInit then fills the pattern list from the copy's field.
 */
#include "ui/sheets/DiaGrRectGeneral.h"

#include "objects/graphics/DGrRectangle.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/FieldBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

// Null when the page has no sheet or the sheet edits another kind of object.
DGrRectangle* editedRectangle(const CPropertyPageGeneral& page)
{
    return page.GetSheet() ? dynamic_cast<DGrRectangle*>(page.GetSheet()->GetEditedObject()) : nullptr;
}

} // namespace

// The lambdas may use the page's private controls because they stand in the initializer of a
// static member. They read the pointers when called, so the table can exist before a page does.
const std::array<BindingRow<DiaGrRectGeneral, DGrRectangle>, 5> DiaGrRectGeneral::kRows = {
    [](FieldBinding& record, DiaGrRectGeneral& page, DGrRectangle& copy) {
        BindCheckBox(record, &page, copy.Filled(), page.filled, page.m_filled);
    },
    [](FieldBinding& record, DiaGrRectGeneral& page, DGrRectangle& copy) {
        BindChoiceText(record, &page, copy.Pattern(), page.patternText, page.m_pattern, page.m_patternLabel);
    },
    [](FieldBinding& record, DiaGrRectGeneral& page, DGrRectangle& copy) {
        BindScaledNumber(record, &page, copy.LineWidth(), page.lineWidth, page.m_lineWidth, page.m_lineWidthLabel);
    },
    [](FieldBinding& record, DiaGrRectGeneral& page, DGrRectangle& copy) {
        BindColorButton(record, &page, copy.FgColor(), page.colour, page.m_color);
    },
    [](FieldBinding& record, DiaGrRectGeneral& page, DGrRectangle& copy) {
        BindBorderGroup(record, &page, copy.Frame(), page.border, page.m_border[0]);
    },
};

DiaGrRectGeneral::DiaGrRectGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaGrRectGeneral::CreateControls()
{
    auto* layout = new QGridLayout(this);
    m_patternLabel = DialogItem(new QLabel("&Pattern:", this), kPatternLabelId);
    m_pattern = DialogItem(new QComboBox(this), kPatternComboId);
    m_patternLabel->setBuddy(m_pattern);
    layout->addWidget(m_patternLabel, 0, 0);
    layout->addWidget(m_pattern, 0, 1);
    m_filled = DialogItem(new QCheckBox("Filled", this), kFilledId);
    layout->addWidget(m_filled, 1, 0, 1, 2);
    auto* group = DialogItem(new QGroupBox("&Border style", this), kBorderGroupId);
    auto* inGroup = new QVBoxLayout(group);
    // The order here fixes the index in m_border: 0 is None, 1 Raised and 2 Sunken, so
    // BorderButton(2) returns the Sunken button. None has to stay first as long as the border row
    // binds the group through m_border[0].
    const std::array<std::pair<int32_t, const char*>, 3> buttons = {
        {{kBorderNoneId, "&None"}, {kBorderRaisedId, "&Raised"}, {kBorderSunkenId, "&Sunken"}}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Qt makes radio buttons with the same parent exclusive, so the group box as parent keeps
        // at most one of them checked.
        m_border[i] = DialogItem(new QRadioButton(buttons[i].second, group), buttons[i].first);
        inGroup->addWidget(m_border[i]);
    }
    layout->addWidget(group, 2, 0, 1, 2);
    m_lineWidthLabel = DialogItem(new QLabel("&Line width:", this), kLineWidthLabelId);
    m_lineWidth = DialogItem(new QLineEdit(this), kLineWidthEditId);
    m_lineWidthLabel->setBuddy(m_lineWidth);
    layout->addWidget(m_lineWidthLabel, 3, 0);
    layout->addWidget(m_lineWidth, 3, 1);
    m_color = DialogItem(new CColorSelectButton(this), kColorButtonId);
    m_color->setText("FG");
    layout->addWidget(m_color, 4, 0);
    layout->setRowStretch(5, 1);
}

void DiaGrRectGeneral::OnPageInit()
{
    SetupItemControls();
    if (DGrRectangle* copy = editedRectangle(*this))
        FillComboAndSelect(copy->Pattern(), *m_pattern);
}

} // namespace td
