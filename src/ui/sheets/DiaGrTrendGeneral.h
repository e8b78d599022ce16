#pragma once
// The "General" page of the trend: its name, its sampling (interval, count, the sample full
// limit and the signals of a full history, of sampling and of erasing, through the sheet's
// address groups), the Y axis (position, range, division and ticks), the time axis and the
// look. Each Y value has a real and a whole-number edit at the same place; the page shows
// the whole-number edits where the terminal keeps the trend's values as integers. The time
// edits take digits, blanks and colons only. The check on OK stores and checks the three
// signals, also when the page was never shown, then refuses a name that another trend or a
// data logger of the project carries.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/AnalogSheetItems.h"
#include "ui/sheets/SignalGroupControls.h"

namespace td {

class DBase;
class DGrTrend;
class IOAddressEntry;

class DiaGrTrendGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kNameId = 328;
    static constexpr int32_t kNameLabelId = 313;
    static constexpr int32_t kSampleIntervalId = 234;
    static constexpr int32_t kSampleCountId = 235;
    static constexpr int32_t kTimeRangeId = 236;
    static constexpr int32_t kTimeDivId = 237;
    static constexpr int32_t kTimeTicId = 238;
    static constexpr int32_t kSampleFullLimitId = 239;
    // The Y values' labels and their real and whole-number edits.
    static constexpr int32_t kYMinLabelId = 153;
    static constexpr int32_t kYMaxLabelId = 154;
    static constexpr int32_t kYDivLabelId = 157;
    static constexpr int32_t kYTicLabelId = 158;
    static constexpr int32_t kRealYMinId = 224;
    static constexpr int32_t kRealYMaxId = 225;
    static constexpr int32_t kRealYDivId = 228;
    static constexpr int32_t kRealYTicId = 229;
    static constexpr int32_t kIntegerYMinId = 691;
    static constexpr int32_t kIntegerYMaxId = 692;
    static constexpr int32_t kIntegerYDivId = 528;
    static constexpr int32_t kIntegerYTicId = 690;
    static constexpr int32_t kYScaleGroupId = 408;
    static constexpr AnalogRadio kYScales[] = {{404, 1, "Off"}, {405, 2, "Left"}, {406, 3, "Right"}, {407, 4, "Left+Right"}};
    static constexpr int32_t kBorderGroupId = 409;
    static constexpr AnalogRadio kBorders[] = {
        {kBorderNoneId, 0, "None"}, {kBorderRaisedId, 1, "Raised"}, {kBorderSunkenId, 2, "Sunken"}};
    static constexpr int32_t kGridId = 588;
    static constexpr int32_t kScaleColorId = 572;
    static constexpr int32_t kGridColorId = 571;
    static constexpr int32_t kBgColorId = 570;
    static constexpr SignalGroupIds kSampleFullIds{375, 372, 373, 0, 0, 374};
    static constexpr SignalGroupIds kEnableIds{360, 361, 878, 0, 0, 364};
    static constexpr SignalGroupIds kEraseIds{376, 377, 378, 0, 0, 379};

    // edited: the trend the sheet edits, whose own name does not count against the copy's.
    DiaGrTrendGeneral(uint32_t captionId, const DBase& edited, IOAddressEntry& enable, IOAddressEntry& sampleFull,
                      IOAddressEntry& erase);

    bool ValidatePage(CPropertySheetGeneral& sheet, PageValidationResult& result) override;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    DGrTrend* object() const;

    const DBase& m_edited;
    IOAddressEntry& m_enableEntry;
    IOAddressEntry& m_sampleFullEntry;
    IOAddressEntry& m_eraseEntry;
    SignalGroupControls m_sampleFull;
    SignalGroupControls m_enable;
    SignalGroupControls m_erase;
};

} // namespace td
