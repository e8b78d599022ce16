#pragma once
// "Printer Settings": handshake, newline character, page length, graphic size and
// orientation, text orientation, printer type, paper type, screen dump and the signal
// that disables printing. The dialog edits a copy of the project's printer settings and
// writes it back on OK; the printer port is not shown and comes back unchanged. A text
// printer prints graphics in a size; the other types orient their text instead.

#include "setup/DSetupPrinter.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace td {

class CDiaSetupPrinter : public CDiaGeneral {
public:
    explicit CDiaSetupPrinter(QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

    // "Standard text" enables the graphic size and disables the text orientation; the
    // other types do the reverse.
    void UpdatePrinterTypeControls();

private:
    void storeItems();

    DSetupPrinter m_copy;
    IOAddressEntry m_disableEntry;
    int32_t m_handshake = -1;
    int32_t m_newLine = -1;
    uint32_t m_pageLength = 0;
    std::string m_grSize;
    std::string m_grOrientation;
    std::string m_textOrientation;
    std::string m_printerType;
    std::string m_paperType;
    int32_t m_screenDump = -1;

    std::array<QRadioButton*, 2> m_handshakeRadios;
    std::array<QRadioButton*, 4> m_newLineRadios;
    QLineEdit* m_pageLengthEdit;
    // Graphic size, graphic orientation, text orientation, printer type, paper type.
    std::array<QComboBox*, 5> m_lists;
    std::array<QRadioButton*, 2> m_screenDumpRadios;
};

} // namespace td
