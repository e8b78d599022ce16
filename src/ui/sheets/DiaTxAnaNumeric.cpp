#include "ui/sheets/DiaTxAnaNumeric.h"

#include "compiler/blocks/TOTxAnaNumeric.h"
#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"
#include "ui/sheets/DiaTxAnaNumericGeneral.h"

#include <QWidget>

namespace td {

namespace {

using Page = DiaTxAnaNumericGeneral;
using Input = DiaGrAnaNumericInput;
using enum AnalogItemKind;
constexpr AnalogItemPage kGeneral = AnalogItemPage::General;
constexpr AnalogItemPage kAccess = AnalogItemPage::Access;
template <auto Member>
constexpr auto field = &AnalogField<DTxAnaNumeric, Member>;

constexpr int kGainItem = 2;
constexpr int kOffsetItem = 5;
constexpr AnalogItem<DTxAnaNumeric> kItems[] = {
    {{kAccess, Check, Input::kEnableInputId}, field<&DTxAnaNumeric::man>},
    {{kGeneral, Unsigned, Page::kDecimalsId, 152}, field<&DTxAnaNumeric::decimals>},
    {{kGeneral, Real, Page::kGainEditId, 156}, field<&DTxAnaNumeric::gain>},
    {{kAccess, Real, Input::kMaxEditId, Input::kMaxLabelId}, field<&DTxAnaNumeric::maxValue>},
    {{kAccess, Real, Input::kMinEditId, Input::kMinLabelId}, field<&DTxAnaNumeric::minValue>},
    {{kGeneral, Real, Page::kOffsetEditId, 155}, field<&DTxAnaNumeric::offset>},
    {{kGeneral, Unsigned, Page::kPositionsId, 151}, field<&DTxAnaNumeric::positions>},
    {{kAccess, SecurityLevel, Input::kLevelComboId}, field<&DTxAnaNumeric::securityLevel>},
    {{kGeneral, Check, Page::kZeroFillId}, field<&DTxAnaNumeric::zeroFill>},
};

// Whether the current terminal's converter takes the offset and gain of the value.
bool takesScaling(DTxAnaNumeric& copy)
{
    Terminal* terminal = GetCurrentTerminal();
    auto* converter = terminal ? dynamic_cast<TOTxAnaNumeric*>(terminal->GetTOTxAnaNumeric()) : nullptr;
    return converter && converter->IsGainSupported(copy.gain);
}

} // namespace

DiaTxAnaNumeric::DiaTxAnaNumeric(DTxAnaNumeric& object) : AnalogObjectSheet(kTitle, object, kItems, false)
{
    AddGeneralPage(new DiaTxAnaNumericGeneral(kGeneralPageCaption, Copy()));
    AddAccessPage(new DiaGrAnaNumericInput(kAccessPageCaption));
}

void DiaTxAnaNumeric::InitBinder()
{
    AttachNumericScaling(takesScaling(Copy()), kGainItem, kOffsetItem);
    if (QWidget* calc = FindDialogItem(GeneralPage(), Page::kCalcId))
        calc->setEnabled(Copy().gain.IsSupported());
}

void DiaTxAnaNumeric::OnPageActivated(CPropertyPageGeneral* page)
{
    DiaInputMini* access = AccessPage();
    if (page != access || !access->HasControls() || !StandsInAlarmText(Copy()))
        return;
    for (const int32_t id : {Input::kMinLabelId, Input::kMaxLabelId, Input::kMinEditId, Input::kMaxEditId,
                             Input::kEnableInputId})
        FindDialogItem(access, id)->setEnabled(false);
}

} // namespace td
