/*
 * Builds three check boxes and binds them to the copy's fields, one row per DescribeItem call.
 * Clicks on the date and time boxes call the sheet's OnPageActivated. ShowsDateOrTime reads the
 * boxes themselves, so it reflects a click before anything is saved.
 */
#include "ui/sheets/DiaTxDateTimeGeneral.h"

#include "objects/text/DTxDateTime.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace td {

DiaTxDateTimeGeneral::DiaTxDateTimeGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaTxDateTimeGeneral::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    m_date = DialogItem(new QCheckBox("&Date", this), kDateId);
    m_time = DialogItem(new QCheckBox("&Time", this), kTimeId);
    m_weekday = DialogItem(new QCheckBox("Day of the &week", this), kWeekdayId);
    layout->addWidget(m_date);
    layout->addWidget(m_time);
    layout->addWidget(m_weekday);
    layout->addStretch(1);

    // The sheet is looked up at click time, and a page without one ignores the click.
    const auto tellSheet = [this] {
        if (GetSheet())
            GetSheet()->OnPageActivated(this);
    };
    // The clicked signal is not sent by setChecked, so filling the page from code does not call
    // the sheet.
    connect(m_date, &QCheckBox::clicked, this, tellSheet);
    connect(m_time, &QCheckBox::clicked, this, tellSheet);
}

void DiaTxDateTimeGeneral::OnPageInit()
{
    SetupItemControls();
}

bool DiaTxDateTimeGeneral::ShowsDateOrTime() const
{
    return m_date && (m_date->isChecked() || m_time->isChecked());
}

bool DiaTxDateTimeGeneral::DescribeItem(int& n, FieldBinding& record, DTxDateTime& copy)
{
    record.Clear();
    switch (n) {
    case 0: BindCheckBox(record, this, copy.date, date, m_date); return true;
    case 1: BindCheckBox(record, this, copy.time, time, m_time); return true;
    case 2: BindCheckBox(record, this, copy.weekday, weekday, m_weekday); return true;
    // Takes these three rows off the index so that the caller can go on with the next rows: 4
    // comes back as 1.
    default: n -= 3; return false;
    }
}

} // namespace td
