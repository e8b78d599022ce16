/*
 * Ties the controls of the general and access pages to the fields of a DGrAnaNumeric through one
 * constant table of items. The constructor hands that table to the base and adds both pages, the
 * general one working on the sheet's copy of the object. InitBinder points the scaling at the gain
 * and offset rows by their position in the table, so the table and those positions must change
 * together.
 */
#include "ui/sheets/DiaGrAnaNumeric.h"

#include "ui/sheets/AnalogItemPages.h"
#include "ui/sheets/DiaGrAnaNumericGeneral.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"

namespace td {

namespace {

using NumericPage = DiaGrAnaNumericGeneral;
using Input = DiaGrAnaNumericInput;
using enum AnalogItemKind;
// Gives the AnalogField instance for one member, so that a table row needs only the member
// pointer.
template <auto Member>
constexpr auto numericField = &AnalogField<DGrAnaNumeric, Member>;

// Zero-based positions in kNumericItems: man is 0, zeroFill 1, decimals 2, gain 3, maxValue 4,
// minValue 5 and offset 6. A row added, removed or moved ahead of offset needs these numbers
// corrected, as nothing here checks them.
constexpr int kGainItem = 3;
constexpr int kOffsetItem = 6;
constexpr AnalogItem<DGrAnaNumeric> kNumericItems[] = {
    {{kAccess, Check, Input::kEnableInputId}, numericField<&DGrAnaNumeric::man>},
    {{kGeneral, Check, NumericPage::kZeroFillId}, numericField<&DGrAnaNumeric::zeroFill>},
    {{kGeneral, Unsigned, NumericPage::kDecimalsId, 152}, numericField<&DGrAnaNumeric::decimals>},
    {{kGeneral, Real, NumericPage::kGainEditId, 156}, numericField<&DGrAnaNumeric::gain>},
    {{kAccess, Real, Input::kMaxEditId, Input::kMaxLabelId}, numericField<&DGrAnaNumeric::maxValue>},
    {{kAccess, Real, Input::kMinEditId, Input::kMinLabelId}, numericField<&DGrAnaNumeric::minValue>},
    {{kGeneral, Real, NumericPage::kOffsetEditId, 155}, numericField<&DGrAnaNumeric::offset>},
    {{kGeneral, Unsigned, NumericPage::kPositionsId, 151}, numericField<&DGrAnaNumeric::positions>},
    {{kGeneral, Radio, NumericPage::kAlignments[0].id, 0, &kAnalogRadioGroup<NumericPage::kAlignments, 1>},
     numericField<&DGrAnaNumeric::adjust>},
    {{kGeneral, Colour, NumericPage::kTextColorId}, numericField<&DGrAnaNumeric::textColor>},
    {{kGeneral, Colour, NumericPage::kBgColorId}, numericField<&DGrAnaNumeric::bgColor>},
    {{kAccess, SecurityLevel, Input::kLevelComboId}, numericField<&DGrAnaNumeric::securityLevel>},
    {{kGeneral, Border, kBorderNoneId}, numericField<&DGrAnaNumeric::frame>},
};

} // namespace

DiaGrAnaNumeric::DiaGrAnaNumeric(DGrAnaNumeric& object) : AnalogObjectSheet(kTitle, object, kNumericItems, false)
{
    AddPages(new DiaGrAnaNumericGeneral(kGeneralPageCaption, Copy()), new DiaGrAnaNumericInput(kAccessPageCaption));
}

void DiaGrAnaNumeric::InitBinder()
{
    AttachNumericScaling(true, kGainItem, kOffsetItem);
}

} // namespace td
