#pragma once
// The "General" page of the text from a signal in a text: its signal (through the sheet's
// address entry) and the number of positions it takes.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;

namespace td {

class DTxText;
class IOAddressEntry;

class DiaTxTextGeneral : public CPropertyPageGeneral {
public:
    static constexpr SignalGroupIds kSignalIds {337, 338, 339, 334, 0, 340};
    static constexpr int32_t kPositionsLabelId = 151;
    static constexpr int32_t kPositionsEditId = 222;

    DiaTxTextGeneral(uint32_t captionId, IOAddressEntry& signal);

    // The row: the positions, a number as text. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DTxText& copy);

    std::string positions;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    QLabel* m_positionsLabel = nullptr;
    QLineEdit* m_positions = nullptr;
};

} // namespace td
