/*
 * Fills FieldBinding records that tie a control to a field of the working copy and to a page
 * variable. Each binder starts with begin, names the field through the BindFieldKind call for its
 * type, and then the variable. Labels, buttons or combos that depend on the control, and any
 * converters or text limits, come last.
 */
#include "ui/dialogs/ObjectBindings.h"

#include "objects/lists/DMultiLangString.h"
#include "objects/text/TextModes.h"

namespace td {

namespace {

void begin(FieldBinding& record, QWidget* owner, QWidget* control)
{
    // A record may be reused for one row after another, so settings of the previous row must go
    // before the new ones are made.
    record.Clear();
    record.SetDialog(owner);
    record.SetControl(control);
}

} // namespace

int32_t BorderIndexToValue(int32_t index)
{
    // No checked button (-1) also gives 0, so a value such as 7, shown as index -1, comes back as
    // 0.
    return index == 1 || index == 2 ? index : 0;
}

int32_t BorderValueToIndex(int32_t value)
{
    return value >= 0 && value <= 2 ? value : -1;
}

void BindBorderGroup(FieldBinding& record, QWidget* owner, DEnumerated& frame, int32_t& index,
                     QWidget* noneButton, const std::array<int32_t, 3>& buttonIds)
{
    begin(record, owner, noneButton);
    record.BindFieldKind1(frame);
    record.BindVariable(index);
    // The two converters are a pair: 0, 1 and 2 survive the way to an index and back unchanged.
    record.SetToFieldConverter(BorderIndexToValue);
    record.SetFromFieldConverter(BorderValueToIndex);
    for (const int32_t id : buttonIds)
        record.AddDependentItem(id);
}

void BindColorButton(FieldBinding& record, QWidget* owner, DFColor& field, DFColor& colour, QWidget* button)
{
    begin(record, owner, button);
    record.BindFieldKind9(field);
    record.BindVariable(colour);
}

void BindScaledNumber(FieldBinding& record, QWidget* owner, DDouble& field, double& value, QWidget* edit,
                      QWidget* label)
{
    begin(record, owner, edit);
    record.BindFieldKind8(field);
    record.BindVariable(value);
    record.AddDependentControl(label);
}

void BindScaledNumber(FieldBinding& record, QWidget* owner, DUnsigned& field, uint32_t& value, QWidget* edit,
                      QWidget* label)
{
    begin(record, owner, edit);
    record.BindFieldKind3(field);
    record.BindVariable(value);
    record.AddDependentControl(label);
}

void BindCheckBox(FieldBinding& record, QWidget* owner, DBoolean& field, int32_t& check, QWidget* box)
{
    begin(record, owner, box);
    record.BindFieldKind4(field);
    record.BindVariable(check);
}

void BindChoiceText(FieldBinding& record, QWidget* owner, DEnumerated& field, std::string& text, QWidget* combo,
                    QWidget* label)
{
    begin(record, owner, combo);
    record.BindFieldKind1(field);
    record.BindVariable(text);
    if (label)
        record.AddDependentControl(label);
}

void BindSecurityLevel(FieldBinding& record, QWidget* owner, DUnsigned& field, std::string& text,
                       QWidget* levelCombo, QWidget* label, QWidget* nameCombo)
{
    begin(record, owner, levelCombo);
    record.BindFieldKind3(field);
    record.BindVariable(text);
    // Unlike in BindChoiceText, the label is added without a null test, as is the name combo.
    record.AddDependentControl(label);
    record.AddDependentControl(nameCombo);
}

void BindMultiLangText(FieldBinding& record, QWidget* owner, DMultiLangString& field, std::string& text,
                       std::u16string& wide, QWidget* edit)
{
    begin(record, owner, edit);
    record.BindFieldKind11(field);
    // The mode is read when the record is filled, so a record made before a change of mode still
    // points to the other variable.
    if (IsUnicodeTextOn())
        record.BindVariable(wide);
    else
        record.BindVariable(text);
    record.SetCharFilter(IsPrintableChar);
    // The limit comes from the field itself, so the edit follows whatever maximum that field
    // reports.
    record.SetTextLimit(static_cast<int32_t>(field.GetMaxLength()));
}

} // namespace td
