#pragma once
// The "General" page of a message on a graphic block: the analog signal, the message
// library by number or name and the positions, then the alignment, the border style and
// the text and background colours.

#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/LibraryTextPage.h"
#include "ui/sheets/TextStyleControls.h"

#include <array>

namespace td {

class DGrLibText;

class DiaGrLibTextGeneral : public LibraryTextPage {
public:
    static constexpr int32_t kDatatypeComboId = 335;

    // The message sheet's binding rows of the page: alignment, text colour, background
    // colour, border, library number, positions.
    static const std::array<BindingRow<DiaGrLibTextGeneral, DGrLibText>, 6> kRows;

    DiaGrLibTextGeneral(uint32_t captionId, IOAddressEntry& signal);

protected:
    void CreateControls() override;
    DIOValue* SignalField() const override;

private:
    TextStyleControls m_style;
};

} // namespace td
