#pragma once
// The "General" page of a digital clock: what it shows (date, time, day of the week), the
// time format, the text and background colours and the border style. A click on "&Date" or
// "&Time" tells the sheet, whose access page allows operator input only while the clock
// shows the date or the time.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QRadioButton;

namespace td {

class CColorSelectButton;
class DGrClockDigital;

class DiaGrClockDigitalGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kWeekdayId = 345;
    static constexpr int32_t kTimeId = 346;
    static constexpr int32_t kDateId = 347;
    static constexpr int32_t kTimeFormatGroupId = 405;
    static constexpr int32_t k24HourId = 197;
    static constexpr int32_t kAMPMId = 555;
    static constexpr int32_t kBorderGroupId = 404;
    static constexpr int32_t kTextColorId = 572;
    static constexpr int32_t kBgColorId = 570;

    explicit DiaGrClockDigitalGeneral(uint32_t captionId);

    // The rows: date, time, weekday, text and background colour, time format, border.
    // Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrClockDigital& copy);

    // Whether "&Date" or "&Time" is checked; false before the page has its controls.
    bool ShowsDateOrTime() const;

    QCheckBox* DateBox() const { return m_date; }
    QCheckBox* TimeBox() const { return m_time; }
    QCheckBox* WeekdayBox() const { return m_weekday; }
    QRadioButton* TimeFormatButton(int index) const { return m_format[static_cast<size_t>(index)]; }

    int32_t date = 0;
    int32_t time = 0;
    int32_t weekday = 0;
    int32_t timeFormat = -1;
    DFColor textColor;
    DFColor bgColor;
    int32_t frame = -1;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    QCheckBox* m_date = nullptr;
    QCheckBox* m_time = nullptr;
    QCheckBox* m_weekday = nullptr;
    std::array<QRadioButton*, 2> m_format {};
    std::array<QRadioButton*, 3> m_border {};
    CColorSelectButton* m_textColor = nullptr;
    CColorSelectButton* m_bgColor = nullptr;
};

} // namespace td
