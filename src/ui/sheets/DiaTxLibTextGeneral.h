#pragma once
// The "General" page of a message in a text block: the analog signal, the message library
// by number or name and the positions.

#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/LibraryTextPage.h"

#include <array>

namespace td {

class DTxLibText;

class DiaTxLibTextGeneral : public LibraryTextPage {
public:
    static constexpr int32_t kDatatypeComboId = 1059;

    // The message sheet's binding rows of the page: library number, positions.
    static const std::array<BindingRow<DiaTxLibTextGeneral, DTxLibText>, 2> kRows;

    DiaTxLibTextGeneral(uint32_t captionId, IOAddressEntry& signal);

protected:
    void CreateControls() override;
    DIOValue* SignalField() const override;
};

} // namespace td
