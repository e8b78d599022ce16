#pragma once
// The "General" page of the digital text in a text: its digital signal (through the
// sheet's address entry) and the texts shown for the signal off and on (Unicode in Unicode
// text mode, else 8-bit).

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/DigitalTextPair.h"
#include "ui/sheets/SignalGroupControls.h"

namespace td {

class DTxDigText;
class IOAddressEntry;

class DiaTxDigTextGeneral : public CPropertyPageGeneral {
public:
    static constexpr SignalGroupIds kSignalIds {337, 338, 339, 334, 0, 340};

    DiaTxDigTextGeneral(uint32_t captionId, IOAddressEntry& signal);

    // The rows: off text, on text. Follows DescribeRows.
    bool DescribeItem(int& n, FieldBinding& record, DTxDigText& copy);

    const DigitalTextPair& Texts() const { return m_texts; }

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    DigitalTextPair m_texts;
};

} // namespace td
