#pragma once
// The "General" page of the analog numeric: the signal, positions, decimals, zero fill,
// alignment, border style, scaling with the offset/gain calculator and the colours. The
// input range lives on the sheet's access page; the calculator reads and writes it there,
// whether or not that page has been shown. A refused address is reported when the page is
// left but does not keep the user on the page.

#include "ui/sheets/AnalogGeneralPage.h"

namespace td {

class DGrAnaNumeric;

class DiaGrAnaNumericGeneral : public AnalogGeneralPage {
public:
    static constexpr int32_t kZeroFillId = 21073;
    static constexpr int32_t kAlignmentGroupId = 410;
    static constexpr int32_t kTextColorId = 572;
    static constexpr AnalogRadio kAlignments[] = {{566, 1, "&Right"}, {412, 3, "&Center"}};

    DiaGrAnaNumericGeneral(uint32_t captionId, DGrAnaNumeric& copy);

    // Leaving the page checks the address with its message first; only a control that
    // cannot be read keeps the page. OK and Apply leave the address to the sheet's own
    // check, which follows at once, so that its message comes once.
    bool OnOK() override;
    bool OnApply() override;
    bool OnKillActive() override;

protected:
    // The page of another object whose signal is the signal given.
    DiaGrAnaNumericGeneral(uint32_t captionId, DIOValue& signal);

    void BuildControls(QVBoxLayout& layout) override;

private:
    // Set by OK and Apply for the page leave that follows them.
    bool m_sheetChecksAddress = false;
};

} // namespace td
