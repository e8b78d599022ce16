/*
 * Builds the general page of the analog clock and describes its five items for binding.
 * CreateControls fills the control pointers, and DescribeItem pairs each of them with a field of
 * the copy and a variable of the page. The pointers are null until the controls have been created.
 */
#include "ui/sheets/DiaGrClockAnalogGeneral.h"

#include "objects/graphics/DGrClockAnalog.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/PageControls.h"
#include "ui/sheets/PlacementBindings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace td {

DiaGrClockAnalogGeneral::DiaGrClockAnalogGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaGrClockAnalogGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_seconds = DialogItem(new QCheckBox("&Show seconds", this), kSecondsId);
    grid->addWidget(m_seconds, 0, 0, 1, 3);
    // CreateBorderGroup also fills m_border, whose first button DescribeItem later hands on for
    // the whole group.
    grid->addWidget(CreateBorderGroup(this, kBorderGroupId, {"&None", "&Raised", "&Sunken"}, m_border), 1, 0, 1, 3);
    m_scale = CreateColorButton(this, kScaleColorId, "Scale");
    m_hand = CreateColorButton(this, kHandColorId, "Hand");
    m_bg = CreateColorButton(this, kBgColorId, "BG");
    grid->addWidget(m_scale, 2, 0);
    grid->addWidget(m_hand, 2, 1);
    grid->addWidget(m_bg, 2, 2);
    grid->setRowStretch(3, 1);
}

bool DiaGrClockAnalogGeneral::DescribeItem(int& n, FieldBinding& record, DGrClockAnalog& copy)
{
    // The record is emptied before the index is looked at, so nothing of an earlier item remains
    // in it, even when false is returned.
    record.Clear();
    switch (n) {
    case 0: BindCheckBox(record, this, copy.seconds, seconds, m_seconds); return true;
    case 1: BindColorButton(record, this, copy.scaleColor, scaleColor, m_scale); return true;
    case 2: BindColorButton(record, this, copy.handColor, handColor, m_hand); return true;
    case 3: BindColorButton(record, this, copy.bgColor, bgColor, m_bg); return true;
    case 4: BindBorderGroup(record, this, copy.frame, frame, m_border[0]); return true;
    // An index past the last row is reduced by the five rows here: 5 becomes 0 and 6 becomes 1 for
    // whoever continues the count.
    default: n -= 5; return false;
    }
}

} // namespace td
