#pragma once
// The "General" page of a digital text: its digital signal (through the sheet's address
// entry), the texts shown for the signal off and on (Unicode in Unicode text mode, else
// 8-bit), the alignment, the border style and the text and background colours.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/DigitalTextPair.h"
#include "ui/sheets/SignalGroupControls.h"
#include "ui/sheets/TextStyleControls.h"

#include <cstdint>

namespace td {

class CUniCodeEdit;
class DGrDigText;
class IOAddressEntry;

class DiaGrDigTextGeneral : public CPropertyPageGeneral {
public:
    static constexpr SignalGroupIds kSignalIds {337, 338, 339, 334, 0, 340};
    static constexpr int32_t kOffEditId = DigitalTextPair::kOffEditId;
    static constexpr int32_t kOnEditId = DigitalTextPair::kOnEditId;

    DiaGrDigTextGeneral(uint32_t captionId, IOAddressEntry& signal);

    // The rows: off text, on text, alignment, text and background colour, border. Follows
    // DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DGrDigText& copy);

    const SignalGroupControls& Signal() const { return m_signal; }
    CUniCodeEdit* OffEdit() const { return m_texts.OffEdit(); }
    CUniCodeEdit* OnEdit() const { return m_texts.OnEdit(); }

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    DigitalTextPair m_texts;
    TextStyleControls m_style;
};

} // namespace td
