#pragma once
// The "General" page of the multiple choice in a text: the selecting signal (through the
// sheet's address entry) and the eight choice texts, each with its "Operator selectable "
// mark. The texts are wide in Unicode text mode, else 8-bit: a project in Unicode text mode
// holds them in its language tables, where the 8-bit form is only their reference.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QLabel;

namespace td {

class CUniCodeEdit;
class DTxMultipleChoice;
class IOAddressEntry;

class DiaTxMultipleChoiceAnaIOGeneral : public CPropertyPageGeneral {
public:
    static constexpr int kRows = 8;
    static constexpr SignalGroupIds kSignalIds {337, 338, 339, 334, 335, 340};
    static constexpr int32_t kTextLabelId = 304;
    static constexpr std::array<int32_t, kRows> kRowLabelIds {341, 342, 345, 346, 347, 348, 349, 350};
    static constexpr std::array<int32_t, kRows> kTextIds {343, 344, 398, 400, 402, 404, 406, 408};
    static constexpr std::array<int32_t, kRows> kManIds {395, 397, 399, 401, 403, 405, 407, 409};

    DiaTxMultipleChoiceAnaIOGeneral(uint32_t captionId, IOAddressEntry& signal);

    // The rows: of each choice its text, then its mark. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DTxMultipleChoice& copy);

    std::array<std::string, kRows> texts;
    std::array<std::u16string, kRows> wideTexts;
    std::array<int32_t, kRows> mans {};

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    std::array<QLabel*, kRows> m_labels {};
    std::array<CUniCodeEdit*, kRows> m_edits {};
    std::array<QCheckBox*, kRows> m_mans {};
};

} // namespace td
