#pragma once
// The "General" page of the analog numeric: the signal, positions, decimals, zero fill,
// alignment, border style, scaling with the offset/gain calculator and the colours. The
// input range lives on the sheet's access page; the calculator reads and writes it there,
// whether or not that page has been shown. A refused address is reported when the page is
// left but does not keep the user on the page.

#include "ui/sheets/AnalogGeneralPage.h"

namespace td {

class DGrAnaNumeric;
class DiaGrAnaNumericInput;
class IOAddressEntry;

class DiaGrAnaNumericGeneral : public AnalogGeneralPage {
public:
    static constexpr int32_t kPositionsId = 222;
    static constexpr int32_t kDecimalsId = 223;
    static constexpr int32_t kZeroFillId = 21073;
    static constexpr int32_t kAlignmentGroupId = 410;
    static constexpr int32_t kTextColorId = 572;
    static constexpr AnalogRadio kAlignments[] = {{566, 1, "&Right"}, {412, 3, "&Center"}};

    DiaGrAnaNumericGeneral(uint32_t captionId, DGrAnaNumeric& copy);

    // Attaches the scaling group to the binder: this page's offset, gain, decimals and
    // positions edits with the sheet-held gain and offset variables, and the access page's
    // input range, which the driver's range of a chosen data type fills; the page is given
    // the access page for its calculator.
    void AttachScaling(IOAddressEntry& binder, DiaGrAnaNumericInput& input, double& gain, double& offset);
    // The access page whose input range the calculator works on.
    void SetInputPage(DiaGrAnaNumericInput* input) { m_input = input; }
    // The calculator on the offset and gain edits and the access page's range variables.
    void RunCalculator() override;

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
    DiaGrAnaNumericInput* m_input = nullptr;
    // Set by OK and Apply for the page leave that follows them.
    bool m_sheetChecksAddress = false;
};

} // namespace td
