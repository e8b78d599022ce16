/*
 * Builds the general page of the digital clock, binds its seven items and tells the sheet whether
 * the clock shows the date or the time. CreateControls makes the controls, OnPageInit then
 * corrects which time formats are open, and DescribeItem links each item to the copy and to a page
 * variable. ShowsDateOrTime reads the boxes themselves, so it follows the user's ticks before
 * anything is written back.
 */
#include "ui/sheets/DiaGrClockDigitalGeneral.h"

#include "objects/graphics/DGrClockDigital.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/PageControls.h"
#include "ui/sheets/PlacementBindings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

DiaGrClockDigitalGeneral::DiaGrClockDigitalGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaGrClockDigitalGeneral::CreateControls()
{
    auto* grid = new QGridLayout(this);
    m_date = DialogItem(new QCheckBox("&Date", this), kDateId);
    m_time = DialogItem(new QCheckBox("&Time", this), kTimeId);
    m_weekday = DialogItem(new QCheckBox("Day of the &week", this), kWeekdayId);
    grid->addWidget(m_date, 0, 0);
    grid->addWidget(m_time, 1, 0);
    grid->addWidget(m_weekday, 2, 0);
    auto* format = DialogItem(new QGroupBox("&Time Format", this), kTimeFormatGroupId);
    auto* inFormat = new QVBoxLayout(format);
    m_format[0] = DialogItem(new QRadioButton("&24 Hour", format), k24HourId);
    m_format[1] = DialogItem(new QRadioButton("&AM/PM", format), kAMPMId);
    // "&AM/PM" is offered only where the terminal has the twelve-hour format.
    m_format[1]->setEnabled(false);
    inFormat->addWidget(m_format[0]);
    inFormat->addWidget(m_format[1]);
    grid->addWidget(format, 0, 1, 3, 1);
    grid->addWidget(CreateBorderGroup(this, kBorderGroupId, {"&None", "&Raised", "&Sunken"}, m_border), 3, 0, 1, 2);
    m_textColor = CreateColorButton(this, kTextColorId, "Text");
    m_bgColor = CreateColorButton(this, kBgColorId, "BG");
    grid->addWidget(m_textColor, 4, 0);
    grid->addWidget(m_bgColor, 4, 1);
    grid->setRowStretch(5, 1);

    const auto tellSheet = [this] {
        if (GetSheet())
            GetSheet()->OnPageActivated(this);
    };
    connect(m_date, &QCheckBox::clicked, this, tellSheet);
    connect(m_time, &QCheckBox::clicked, this, tellSheet);
}

void DiaGrClockDigitalGeneral::OnPageInit()
{
    // The result is null without a sheet or when the edited object is of another type; "&AM/PM"
    // then stays disabled.
    auto* copy = GetSheet() ? dynamic_cast<DGrClockDigital*>(GetSheet()->GetEditedObject()) : nullptr;
    // This has to come before the two setEnabled calls, which override what it may have done to
    // the format buttons.
    SetupItemControls();
    // The time format is not enabled by its field: "&24 Hour" stays open on every model.
    m_format[0]->setEnabled(true);
    m_format[1]->setEnabled(copy && copy->ampm.IsSupported());
}

// The day of the week does not count: a clock showing only the weekday gives false.
bool DiaGrClockDigitalGeneral::ShowsDateOrTime() const
{
    // Testing m_date covers both boxes, as CreateControls makes them together; before that the
    // answer is false.
    return m_date && (m_date->isChecked() || m_time->isChecked());
}

// Describes item n of this page in the record and returns true, or returns false with n reduced to
// the index that remains after this page's rows.
bool DiaGrClockDigitalGeneral::DescribeItem(int& n, FieldBinding& record, DGrClockDigital& copy)
{
    record.Clear();
    switch (n) {
    case 0: BindCheckBox(record, this, copy.date, date, m_date); return true;
    case 1: BindCheckBox(record, this, copy.time, time, m_time); return true;
    case 2: BindCheckBox(record, this, copy.weekday, weekday, m_weekday); return true;
    case 3: BindColorButton(record, this, copy.textColor, textColor, m_textColor); return true;
    case 4: BindColorButton(record, this, copy.bgColor, bgColor, m_bgColor); return true;
    case 5:
        // Index 0 "&24 Hour" stores false, 1 "&AM/PM" true.
        record.SetDialog(this);
        // The first button stands for the pair, in the same way as m_border[0] stands for the
        // border group below.
        record.SetControl(m_format[0]);
        record.BindFieldKind4(copy.ampm);
        record.BindVariable(timeFormat);
        return true;
    case 6: BindBorderGroup(record, this, copy.frame, frame, m_border[0]); return true;
    // With seven rows here, an index of 7 leaves as 0 and 9 leaves as 2. A new case needs this
    // number raised with it, or the rows that follow would be counted wrongly.
    default: n -= 7; return false;
    }
}

} // namespace td
