#pragma once
// The "General" page of an analog clock: "&Show seconds", the scale, hand and background
// colours and the border style.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QRadioButton;

namespace td {

class CColorSelectButton;
class DGrClockAnalog;

class DiaGrClockAnalogGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kSecondsId = 396;
    static constexpr int32_t kScaleColorId = 571;
    static constexpr int32_t kHandColorId = 584;
    static constexpr int32_t kBgColorId = 570;
    static constexpr int32_t kBorderGroupId = 404;

    explicit DiaGrClockAnalogGeneral(uint32_t captionId);

    // The rows: seconds, scale, hand and background colour, border. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrClockAnalog& copy);

    QCheckBox* SecondsBox() const { return m_seconds; }

    int32_t seconds = 0;
    DFColor scaleColor;
    DFColor handColor;
    DFColor bgColor;
    int32_t frame = -1;

protected:
    void CreateControls() override;
    void OnPageInit() override { SetupItemControls(); }

private:
    QCheckBox* m_seconds = nullptr;
    CColorSelectButton* m_scale = nullptr;
    CColorSelectButton* m_hand = nullptr;
    CColorSelectButton* m_bg = nullptr;
    std::array<QRadioButton*, 3> m_border {};
};

} // namespace td
