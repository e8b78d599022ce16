#include "ui/sheets/DiaGrAnaNumeric.h"

#include "ui/sheets/DiaGrAnaNumericGeneral.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"

namespace td {

namespace {

using Page = DiaGrAnaNumericGeneral;
using Input = DiaGrAnaNumericInput;
using enum AnalogItemKind;
constexpr AnalogItemPage kGeneral = AnalogItemPage::General;
constexpr AnalogItemPage kAccess = AnalogItemPage::Access;
template <auto Member>
constexpr auto field = &AnalogField<DGrAnaNumeric, Member>;

constexpr int kGainItem = 3;
constexpr int kOffsetItem = 6;
constexpr AnalogItem<DGrAnaNumeric> kItems[] = {
    {{kAccess, Check, Input::kEnableInputId}, field<&DGrAnaNumeric::man>},
    {{kGeneral, Check, Page::kZeroFillId}, field<&DGrAnaNumeric::zeroFill>},
    {{kGeneral, Unsigned, Page::kDecimalsId, 152}, field<&DGrAnaNumeric::decimals>},
    {{kGeneral, Real, Page::kGainEditId, 156}, field<&DGrAnaNumeric::gain>},
    {{kAccess, Real, Input::kMaxEditId, Input::kMaxLabelId}, field<&DGrAnaNumeric::maxValue>},
    {{kAccess, Real, Input::kMinEditId, Input::kMinLabelId}, field<&DGrAnaNumeric::minValue>},
    {{kGeneral, Real, Page::kOffsetEditId, 155}, field<&DGrAnaNumeric::offset>},
    {{kGeneral, Unsigned, Page::kPositionsId, 151}, field<&DGrAnaNumeric::positions>},
    {{kGeneral, Radio, Page::kAlignments[0].id, 0, &kAnalogRadioGroup<Page::kAlignments, 1>},
     field<&DGrAnaNumeric::adjust>},
    {{kGeneral, Colour, Page::kTextColorId}, field<&DGrAnaNumeric::textColor>},
    {{kGeneral, Colour, Page::kBgColorId}, field<&DGrAnaNumeric::bgColor>},
    {{kAccess, SecurityLevel, Input::kLevelComboId}, field<&DGrAnaNumeric::securityLevel>},
    {{kGeneral, Border, kBorderNoneId}, field<&DGrAnaNumeric::frame>},
};

} // namespace

DiaGrAnaNumeric::DiaGrAnaNumeric(DGrAnaNumeric& object) : AnalogObjectSheet(kTitle, object, kItems, false)
{
    AddPages(new DiaGrAnaNumericGeneral(kGeneralPageCaption, Copy()), new DiaGrAnaNumericInput(kAccessPageCaption));
}

void DiaGrAnaNumeric::InitBinder()
{
    AttachNumericScaling(true, kGainItem, kOffsetItem);
}

} // namespace td
