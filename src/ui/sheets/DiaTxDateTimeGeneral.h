#pragma once
// The "General" page of the date and time in a text: whether it shows the date, the time
// and the day of the week. A click on "&Date" or "&Time" tells the sheet, whose access page
// allows operator input only while the object shows the date or the time.

#include "ui/dialogs/CPropertyPageGeneral.h"

#include <cstdint>

class QCheckBox;

namespace td {

class DTxDateTime;

class DiaTxDateTimeGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kWeekdayId = 345;
    static constexpr int32_t kTimeId = 346;
    static constexpr int32_t kDateId = 347;

    explicit DiaTxDateTimeGeneral(uint32_t captionId);

    // The rows: date, time, weekday. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DTxDateTime& copy);

    // Whether "&Date" or "&Time" is checked; false before the page has its controls.
    bool ShowsDateOrTime() const;

    int32_t date = 0;
    int32_t time = 0;
    int32_t weekday = 0;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    QCheckBox* m_date = nullptr;
    QCheckBox* m_time = nullptr;
    QCheckBox* m_weekday = nullptr;
};

} // namespace td
