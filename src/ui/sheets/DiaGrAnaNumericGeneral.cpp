#include "ui/sheets/DiaGrAnaNumericGeneral.h"

#include "objects/graphics/DGrAnaNumeric.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/CDiaOffsetGainCalc.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"

#include <QGridLayout>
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

void DiaGrAnaNumericGeneral::AttachScaling(IOAddressEntry& binder, DiaGrAnaNumericInput& input, double& gain,
                                           double& offset)
{
    IOAddressEntry::Scaling scaling;
    scaling.offset = Edit(kOffsetEditId);
    scaling.gain = Edit(kGainEditId);
    scaling.decimals = Edit(kDecimalsId);
    scaling.width = Edit(kPositionsId);
    // Null while the access page has not been shown: its variables take the range then.
    scaling.rangeMin = input.MinEdit();
    scaling.rangeMax = input.MaxEdit();
    scaling.fillRange = true;
    scaling.gainValue = &gain;
    scaling.offsetValue = &offset;
    scaling.rangeMinValue = &input.minValue;
    scaling.rangeMaxValue = &input.maxValue;
    scaling.itemsPage = this;
    scaling.storePage = &input;
    binder.AttachScaling(scaling);
    SetInputPage(&input);
}

void DiaGrAnaNumericGeneral::BuildControls(QVBoxLayout& layout)
{
    auto* numbers = new QGridLayout;
    AddNumber(*numbers, kPositionsId, 151, "&Positions:");
    AddNumber(*numbers, kDecimalsId, 152, "&Decimals:");
    AddNumber(*numbers, kOffsetEditId, 155, "&Offset:");
    AddNumber(*numbers, kGainEditId, 156, "&Gain:");
    layout.addLayout(numbers);

    auto* options = new QHBoxLayout;
    AddCheck(*options, kZeroFillId, "&Zero fill");
    AddCalcButton(*options);
    layout.addLayout(options);

    auto* groups = new QHBoxLayout;
    AddRadios(*groups, kAlignmentGroupId, "&Alignment", kAlignments);
    AddBorderGroup(*groups);
    layout.addLayout(groups);

    auto* colours = new QHBoxLayout;
    AddColour(*colours, kTextColorId, "Text");
    AddColour(*colours, kBgColorId, "BG");
    layout.addLayout(colours);
}

void DiaGrAnaNumericGeneral::RunCalculator()
{
    // The access page may never have been shown: its variables are loaded from the copy
    // first, and what the calculator put into them reaches the copy afterwards.
    if (m_input)
        m_input->LoadItems();
    CDiaOffsetGainCalc calculator(nullptr, nullptr, Edit(kOffsetEditId), Edit(kGainEditId), nullptr,
                                  m_input ? &m_input->minValue : nullptr, m_input ? &m_input->maxValue : nullptr);
    calculator.exec();
    if (m_input)
        m_input->StoreChangedItems();
}

bool DiaGrAnaNumericGeneral::OnOK()
{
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
    if (!std::exchange(m_sheetChecksAddress, false) && binder && !binder->Validate())
        sheet->ShowValidationError();
    return AnalogGeneralPage::OnKillActive();
}

} // namespace td
