/*
 * Edits an analog numeric over two pages, with a constant table that maps each field to a control
 * on one of them. The base sheet receives the table, and the constructor then adds the pages.
 * InitBinder sets up the scaling group and the calculator button, while OnPageActivated disables
 * access controls for an object in an alarm text.
 */
#include "ui/sheets/DiaTxAnaNumeric.h"

#include "compiler/blocks/TOTxAnaNumeric.h"
#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"
#include "ui/sheets/AnalogItemPages.h"
#include "ui/sheets/DiaTxAnaNumericGeneral.h"

#include <QWidget>

namespace td {

namespace {

using TxNumericPage = DiaTxAnaNumericGeneral;
using Input = DiaGrAnaNumericInput;
using enum AnalogItemKind;
template <auto Member>
constexpr auto txNumericField = &AnalogField<DTxAnaNumeric, Member>;

// Positions of the gain and offset rows in the table below, counted from 0. InitBinder passes them
// on as indexes, so a row inserted or moved ahead of them means changing these numbers too.
constexpr int kGainItem = 2;
constexpr int kOffsetItem = 5;
constexpr AnalogItem<DTxAnaNumeric> kTxNumericItems[] = {
    {{kAccess, Check, Input::kEnableInputId}, txNumericField<&DTxAnaNumeric::man>},
    {{kGeneral, Unsigned, TxNumericPage::kDecimalsId, 152}, txNumericField<&DTxAnaNumeric::decimals>},
    {{kGeneral, Real, TxNumericPage::kGainEditId, 156}, txNumericField<&DTxAnaNumeric::gain>},
    {{kAccess, Real, Input::kMaxEditId, Input::kMaxLabelId}, txNumericField<&DTxAnaNumeric::maxValue>},
    {{kAccess, Real, Input::kMinEditId, Input::kMinLabelId}, txNumericField<&DTxAnaNumeric::minValue>},
    {{kGeneral, Real, TxNumericPage::kOffsetEditId, 155}, txNumericField<&DTxAnaNumeric::offset>},
    {{kGeneral, Unsigned, TxNumericPage::kPositionsId, 151}, txNumericField<&DTxAnaNumeric::positions>},
    {{kAccess, SecurityLevel, Input::kLevelComboId}, txNumericField<&DTxAnaNumeric::securityLevel>},
    {{kGeneral, Check, TxNumericPage::kZeroFillId}, txNumericField<&DTxAnaNumeric::zeroFill>},
};

// Whether the current terminal's converter takes the offset and gain of the value.
bool takesScaling(DTxAnaNumeric& copy)
{
    Terminal* terminal = GetCurrentTerminal();
    // Without a terminal, or with a converter of another type, the pointer is null and the answer
    // is false.
    auto* converter = terminal ? dynamic_cast<TOTxAnaNumeric*>(terminal->GetTOTxAnaNumeric()) : nullptr;
    return converter && converter->IsGainSupported(copy.gain);
}

} // namespace

DiaTxAnaNumeric::DiaTxAnaNumeric(DTxAnaNumeric& object) : AnalogObjectSheet(kTitle, object, kTxNumericItems, false)
{
    AddGeneralPage(new DiaTxAnaNumericGeneral(kGeneralPageCaption, Copy()));
    AddAccessPage(new DiaGrAnaNumericInput(kAccessPageCaption));
}

void DiaTxAnaNumeric::InitBinder()
{
    // Two separate tests: the terminal's converter decides about the scaling, the gain field's own
    // support decides about the button.
    AttachNumericScaling(takesScaling(Copy()), kGainItem, kOffsetItem);
    if (QWidget* calc = FindDialogItem(GeneralPage(), TxNumericPage::kCalcId))
        calc->setEnabled(Copy().gain.IsSupported());
}

void DiaTxAnaNumeric::OnPageActivated(CPropertyPageGeneral* page)
{
    DiaInputMini* access = AccessPage();
    if (page != access || !access->HasControls() || !StandsInAlarmText(Copy()))
        return;
    // The level combo is not in this list, so its state is left alone. The lookups rely on the
    // HasControls test above, as the items are used without a further check.
    for (const int32_t id : {Input::kMinLabelId, Input::kMaxLabelId, Input::kMinEditId, Input::kMaxEditId,
                             Input::kEnableInputId})
        FindDialogItem(access, id)->setEnabled(false);
}

} // namespace td
