#pragma once
// Small helpers the terminal settings dialogs share to lay out their controls: each
// control carries its dialog item id both as item id and as object name.

#include "ui/dialogs/FieldBinding.h"

#include <QString>

#include <initializer_list>
#include <span>

#include <cstdint>

class QComboBox;
class QDialog;
class QGridLayout;
class QGroupBox;
class QRadioButton;
class QLayout;
class QLineEdit;

namespace td {

class CDiaGeneral;
class CIOButton;
class DEnumerated;
class DIOValue;
class IOAddressEntry;

// The ids and caption of one signal row: caption, address edit, "I/O" button, read-only
// name edit and (0 for none) a hidden data-type combo.
struct SignalRow {
    const char* caption;
    int32_t captionId;
    int32_t addressId;
    int32_t buttonId;
    int32_t nameId;
    int32_t datatypeId;
};

// Lays the row's controls out in the grid's row.
void AddSignalRow(QWidget* owner, QGridLayout* grid, int row, const SignalRow& ids);
// Binds the row's controls to the field; the data-type combo goes to the entry only on
// models that load their drivers into the terminal.
void InitSignalRow(QWidget* owner, const SignalRow& ids, IOAddressEntry& entry, DIOValue& field);

template <typename Widget>
Widget* SettingsItem(Widget* widget, int32_t id)
{
    SetDialogItemId(widget, id);
    widget->setObjectName(QString::number(id));
    return widget;
}

// The dialog's enabled items are all valid; else the first failing one's control takes the
// focus and the answer is false.
bool EnabledItemsValid(CDiaGeneral& dialog);

// A group box with the item id holding the radio buttons in a row.
QGroupBox* RadioGroup(const char* title, int32_t id, std::initializer_list<QRadioButton*> radios);

// The index of the checked radio of the group; -1 when none is checked.
int32_t CheckedRadio(std::span<QRadioButton* const> radios);
// Checks the radio at the index and unchecks the others; no radio for an index outside.
void CheckRadio(std::span<QRadioButton* const> radios, int32_t index);
// The framework's numeric exchange of an edit: a text that is no number is refused with
// its message and the focus on the edit.
bool ExchangeNumber(QLineEdit* edit, uint32_t& value, bool save);
// ExchangeNumber, and on save a number outside min to max is refused with the framework's
// range message and the focus on the edit.
bool ExchangeNumberInRange(QLineEdit* edit, uint32_t& value, bool save, uint32_t min, uint32_t max);
// Parity radios None, Even, Odd: the stored parity (1 None, 2 Odd, 3 Even) of a radio index,
// 0 for no radio; and the radio index of a stored parity, -1 for none.
int32_t ParityOfRadio(int32_t index);
int32_t RadioOfParity(int32_t parity);
// The converters of a pair of radios that stand for the values 1 and 2: radio 1 is 2 and
// any other index 1; value 1 is radio 0, value 2 radio 1 and any other value no radio.
int32_t PairRadioToValue(int32_t index);
int32_t PairValueToRadio(int32_t value);
// Binds a choice field to radio buttons through the converters: the first radio is the
// item's control, the group (when given) and every radio its dependents.
bool BindRadios(FieldBinding& record, DEnumerated& field, int32_t& variable, QWidget* group,
                std::span<QRadioButton* const> radios, FieldBinding::Converter to, FieldBinding::Converter from);
// passed; when it failed the control takes the focus.
bool FocusUnless(bool passed, QWidget* control);

// OK and Cancel, with their tool tips, under the dialog's controls, wired to accept and
// reject.
void AddOkCancel(QDialog* dialog, QLayout* layout);

} // namespace td
