#pragma once
// The "General" page of a digital fill: its digital signal (through the sheet's address
// entry), the fill pattern and the colours for the signal off and on.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"

#include <cstdint>
#include <string>

class QComboBox;
class QLabel;

namespace td {

class CColorSelectButton;
class DGrDigFill;
class IOAddressEntry;

class DiaGrDigFillGeneral : public CPropertyPageGeneral {
public:
    static constexpr SignalGroupIds kSignalIds {337, 338, 339, 334, 0, 340};
    static constexpr int32_t kPatternLabelId = 157;
    static constexpr int32_t kPatternComboId = 415;
    static constexpr int32_t kOnColorId = 575;
    static constexpr int32_t kOffColorId = 574;

    DiaGrDigFillGeneral(uint32_t captionId, IOAddressEntry& signal);

    // The rows: pattern, on colour, off colour. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrDigFill& copy);

    const SignalGroupControls& Signal() const { return m_signal; }
    QComboBox* PatternCombo() const { return m_pattern; }

    std::string patternText;
    DFColor onColor;
    DFColor offColor;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    QLabel* m_patternLabel = nullptr;
    QComboBox* m_pattern = nullptr;
    CColorSelectButton* m_onColor = nullptr;
    CColorSelectButton* m_offColor = nullptr;
};

} // namespace td
