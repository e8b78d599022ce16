/*
 * Turns one row of a sheet's binding table into a filled binding record. The row's kind decides
 * both the helper that fills the record and the class the field is cast to, so kind and field
 * class in a row must agree; the static casts check nothing. Controls and labels are found by item
 * id below the owner page. Check and real rows of the access page bind that page's own variables,
 * while the remaining kinds, apart from the security level, bind the sheet's value for the row.
 */
#include "ui/sheets/AnalogSheetItems.h"

#include "core/DDataField.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"

#include <QLabel>

namespace td {

namespace {

constexpr int32_t kRealTextLimit = 25;
constexpr int32_t kUnsignedTextLimit = 5;

// The access page's range variable of the edit.
double& accessRange(DiaInputMini* access, int32_t control)
{
    // The reference cast throws std::bad_cast when the access page has no numeric range, so a real
    // row on the access page needs a DiaGrAnaNumericInput there.
    auto& input = dynamic_cast<DiaGrAnaNumericInput&>(*access);
    // Every id other than the minimum's gives the maximum, so further real edits on the access
    // page would need a case here.
    return control == DiaGrAnaNumericInput::kMinEditId ? input.minValue : input.maxValue;
}

} // namespace

void DescribeAnalogItem(FieldBinding& record, const AnalogItemSpec& spec, DDataField& field, QWidget* owner,
                        DiaInputMini* access, AnalogItemValue& value)
{
    QWidget* control = FindDialogItem(owner, spec.control);
    QWidget* label = spec.label != 0 ? FindDialogItem(owner, spec.label) : nullptr;
    const bool onAccess = spec.page == AnalogItemPage::Access;
    switch (spec.kind) {
    case AnalogItemKind::Check:
        BindCheckBox(record, owner, static_cast<DBoolean&>(field), onAccess ? access->check : value.index,
                          control);
        return;
    case AnalogItemKind::SecurityLevel:
        // Uses the access page whatever page the row names, so a sheet with such a row must have
        // one.
        BindSecurityLevel(record, owner, static_cast<DUnsigned&>(field), access->levelText, control,
                          access->LevelLabel(), access->NameCombo());
        return;
    case AnalogItemKind::Real:
        BindScaledNumber(record, owner, static_cast<DDouble&>(field),
                         onAccess ? accessRange(access, spec.control) : value.real, control, label);
        record.SetTextLimit(kRealTextLimit);
        return;
    case AnalogItemKind::RealAsInteger:
    case AnalogItemKind::RealAsUnsigned:
    case AnalogItemKind::RealAsFloat:
        // The helper comes first with the real variable; the BindVariable call after it then names
        // the variable of the type the edit shows.
        BindScaledNumber(record, owner, static_cast<DDouble&>(field), value.real, control, label);
        if (spec.kind == AnalogItemKind::RealAsInteger)
            record.BindVariable(value.integer);
        else if (spec.kind == AnalogItemKind::RealAsUnsigned)
            record.BindVariable(value.number);
        else
            record.BindVariable(value.single);
        record.SetTextLimit(kRealTextLimit);
        return;
    case AnalogItemKind::Unsigned:
        BindScaledNumber(record, owner, static_cast<DUnsigned&>(field), value.number, control, label);
        record.SetTextLimit(kUnsignedTextLimit);
        return;
    case AnalogItemKind::Text:
    case AnalogItemKind::Name:
        record.Clear();
        record.SetDialog(owner);
        record.SetControl(control);
    {
        auto& text = static_cast<DString&>(field);
        record.BindFieldKind6(text);
        record.BindVariable(value.text);
        if (label)
            record.AddDependentControl(label);
        if (spec.kind == AnalogItemKind::Name) {
            record.SetCharFilter(IsPrintableChar);
            // The limit comes from the field itself, so a typed name cannot outgrow it. Plain text
            // rows get neither filter nor limit here.
            record.SetTextLimit(static_cast<int32_t>(text.GetMaxLength()));
        }
        return;
    }
    case AnalogItemKind::Colour:
        BindColorButton(record, owner, static_cast<DFColor&>(field), value.colour, control);
        return;
    case AnalogItemKind::Border:
        BindBorderGroup(record, owner, static_cast<DEnumerated&>(field), value.index, control);
        return;
    case AnalogItemKind::ChoiceText:
    case AnalogItemKind::Radio:
        break;
    }
    record.Clear();
    record.SetDialog(owner);
    record.SetControl(control);
    record.BindFieldKind1(static_cast<DEnumerated&>(field));
    if (spec.kind == AnalogItemKind::ChoiceText) {
        record.BindVariable(value.text);
        record.AddDependentItem(spec.label);
        return;
    }
    record.BindVariable(value.index);
    if (label)
        record.AddDependentControl(label);
    // A radio row must carry its group, which is read without a null check. With buttons for the
    // values 3 and 5, index 1 is stored as 5, and a field value of 4 gives index -1, which checks
    // no button.
    record.SetToFieldConverter(spec.radios->toField);
    record.SetFromFieldConverter(spec.radios->fromField);
    for (const AnalogRadio& button : spec.radios->buttons)
        record.AddDependentItem(button.id);
}

} // namespace td
