#pragma once
// The "General" page of an ASCII text: its signal (through the sheet's address entry),
// the number of positions, the alignment, the border style and the text and background
// colours.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"
#include "ui/sheets/TextStyleControls.h"

#include <cstdint>

class QLabel;
class QLineEdit;

namespace td {

class DGrAscii;
class IOAddressEntry;

class DiaGrASCIIGeneral : public CPropertyPageGeneral {
public:
    static constexpr SignalGroupIds kSignalIds {337, 338, 339, 334, 0, 340};
    static constexpr int32_t kPositionsLabelId = 151;
    static constexpr int32_t kPositionsEditId = 222;

    DiaGrASCIIGeneral(uint32_t captionId, IOAddressEntry& signal);

    // The rows: positions, alignment, text and background colour, border. Follows
    // DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrAscii& copy);

    const SignalGroupControls& Signal() const { return m_signal; }
    QLineEdit* PositionsEdit() const { return m_positions; }

    uint32_t positions = 0;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    QLabel* m_positionsLabel = nullptr;
    QLineEdit* m_positions = nullptr;
    TextStyleControls m_style;
};

} // namespace td
