/*
 * Builds the shared style controls and ties each of them to an object's field. The public members
 * are the page's own copies of the values, and Describe fills a binding record that links a field,
 * its copy and the control. Create has to run before Describe, because until then the control
 * pointers are null.
 */
#include "ui/sheets/TextStyleControls.h"

#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/PageControls.h"
#include "ui/sheets/PlacementBindings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace td {

void TextStyleControls::Create(QWidget* page, QGridLayout& grid, int row, int columns)
{
    grid.addWidget(CreateAlignmentGroup(page, {"Le&ft", "&Center", "&Right"}, m_alignment), row, 0, 1, columns);
    grid.addWidget(CreateBorderGroup(page, kBorderGroupId, {"&None", "&Raised", "&Sunken"}, m_border), row + 1, 0, 1,
                   columns);
    m_textColor = CreateColorButton(page, kTextColorId, "Text");
    m_bgColor = CreateColorButton(page, kBgColorId, "BG");
    grid.addWidget(m_textColor, row + 2, 0);
    grid.addWidget(m_bgColor, row + 2, 1);
}

// A caller can count n up from 0 until the answer is false. A radio group is bound through its
// first button, so element 0 of each array must be the group's first choice.
bool TextStyleControls::Describe(int n, FieldBinding& record, QWidget* owner, DEnumerated& adjustField,
                                 DFColor& textField, DFColor& bgField, DEnumerated& frameField)
{
    switch (n) {
    case 0: BindAlignmentGroup(record, owner, adjustField, adjust, m_alignment[0]); return true;
    case 1: BindColorButton(record, owner, textField, textColor, m_textColor); return true;
    case 2: BindColorButton(record, owner, bgField, bgColor, m_bgColor); return true;
    case 3: BindBorderGroup(record, owner, frameField, frame, m_border[0]); return true;
    default: return false;
    }
}

} // namespace td
