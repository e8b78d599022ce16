#pragma once
// The "General" page of a digital text: its digital signal (through the sheet's address
// entry), the texts shown for the signal off and on (Unicode in Unicode text mode, else
// 8-bit), the alignment, the border style and the text and background colours.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"
#include "ui/sheets/TextStyleControls.h"

#include <cstdint>
#include <string>

class QLabel;

namespace td {

class CUniCodeEdit;
class DGrDigText;
class IOAddressEntry;

class DiaGrDigTextGeneral : public CPropertyPageGeneral {
public:
    static constexpr SignalGroupIds kSignalIds {337, 338, 339, 334, 0, 340};
    static constexpr int32_t kOffLabelId = 341;
    static constexpr int32_t kOffEditId = 343;
    static constexpr int32_t kOnLabelId = 342;
    static constexpr int32_t kOnEditId = 344;

    DiaGrDigTextGeneral(uint32_t captionId, IOAddressEntry& signal);

    // The rows: off text, on text, alignment, text and background colour, border. Follows
    // DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrDigText& copy);

    const SignalGroupControls& Signal() const { return m_signal; }
    CUniCodeEdit* OffEdit() const { return m_offEdit; }
    CUniCodeEdit* OnEdit() const { return m_onEdit; }

    std::string offText;
    std::u16string wideOffText;
    std::string onText;
    std::u16string wideOnText;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    QLabel* m_offLabel = nullptr;
    CUniCodeEdit* m_offEdit = nullptr;
    QLabel* m_onLabel = nullptr;
    CUniCodeEdit* m_onEdit = nullptr;
    TextStyleControls m_style;
};

} // namespace td
