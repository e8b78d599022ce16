#pragma once
// The pages most object sheets share, each added to the sheet only when its condition holds;
// a page not added is null and none of its items is loaded, stored or checked.

#include "ui/dialogs/CPropertySheetGeneral.h"

#include <cstdint>

namespace td {

class DBase;
class DiaDynamics;
class DiaFont;

inline constexpr uint32_t kGeneralPageCaption = 21155;
inline constexpr uint32_t kAccessPageCaption = 21163;
inline constexpr uint32_t kDynamicsPageCaption = 21164;
inline constexpr uint32_t kFontPageCaption = 21165;

// "Font", when the terminal supports the copy's font field.
DiaFont* AddFontPage(CPropertySheetGeneral& sheet, DBase& copy);
// "Dynamics", when the copy supports analog or digital properties or events.
DiaDynamics* AddDynamicsPage(CPropertySheetGeneral& sheet, const DBase& copy);

// "Access" of the page class, when the condition holds.
template <class Page>
Page* AddAccessPage(CPropertySheetGeneral& sheet, bool condition)
{
    if (!condition)
        return nullptr;
    auto* page = new Page(kAccessPageCaption);
    sheet.AddPage(page);
    return page;
}

} // namespace td
