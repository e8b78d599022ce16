/*
 * Builds the general page of the numeric and settles who reports a refused address. OnOK and
 * OnApply keep the base's result in m_sheetChecksAddress, and the next OnKillActive uses it up.
 * The message is shown here only if that flag is false, and the base's result alone decides
 * whether the page may be left.
 */
#include "ui/sheets/DiaGrAnaNumericGeneral.h"

#include "objects/graphics/DGrAnaNumeric.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

namespace td {

DiaGrAnaNumericGeneral::DiaGrAnaNumericGeneral(uint32_t captionId, DGrAnaNumeric& copy)
    : DiaGrAnaNumericGeneral(captionId, copy.io)
{
}

DiaGrAnaNumericGeneral::DiaGrAnaNumericGeneral(uint32_t captionId, DIOValue& signal)
    : AnalogGeneralPage(captionId, signal)
{
}

void DiaGrAnaNumericGeneral::BuildControls(QVBoxLayout& layout)
{
    AddNumericControls(layout, kZeroFillId);

    auto* groups = new QHBoxLayout;
    AddRadios(*groups, kAlignmentGroupId, "&Alignment", kAlignments);
    AddBorderGroup(*groups);
    layout.addLayout(groups);

    auto* colours = new QHBoxLayout;
    AddColour(*colours, kTextColorId, "Text");
    AddColour(*colours, kBgColorId, "BG");
    layout.addLayout(colours);
}

bool DiaGrAnaNumericGeneral::OnOK()
{
    // If the base refuses, the flag stays false and a later page leave still checks the address
    // itself.
    m_sheetChecksAddress = AnalogGeneralPage::OnOK();
    return m_sheetChecksAddress;
}

bool DiaGrAnaNumericGeneral::OnApply()
{
    m_sheetChecksAddress = AnalogGeneralPage::OnApply();
    return m_sheetChecksAddress;
}

bool DiaGrAnaNumericGeneral::OnKillActive()
{
    CPropertySheetGeneral* sheet = GetSheet();
    IOAddressEntry* binder = sheet ? sheet->GetBinder() : nullptr;
    // The exchange clears the flag either way: after a successful OK this leave skips the check,
    // and the next one makes it again. Without a sheet or binder nothing is checked.
    if (!std::exchange(m_sheetChecksAddress, false) && binder && !binder->Validate())
        sheet->ShowValidationError();
    return AnalogGeneralPage::OnKillActive();
}

} // namespace td
