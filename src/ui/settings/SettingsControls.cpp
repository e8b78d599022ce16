/*
 * Gives the settings dialogs their common building blocks: radio groups treated as an index,
 * numeric edits, stored-value converters, the OK and Cancel row and the signal rows. Radio
 * positions and stored values differ, so the converters translate between them, and BindRadios
 * passes such converters to a FieldBinding. A signal row takes two calls: AddSignalRow creates the
 * controls under their ids, and InitSignalRow later finds them by the same ids and connects them
 * to a field.
 */
#include "ui/settings/SettingsControls.h"

#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/NumberRange.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace td {

namespace {

// Parity values by radio index (None, Even, Odd).
constexpr int32_t kParityValues[3] = {1, 3, 2};

} // namespace

bool EnabledItemsValid(CDiaGeneral& dialog)
{
    FieldBinding record;
    if (dialog.AreEnabledItemsValid(record))
        return true;
    // A failing record may carry no control; the answer is then still false, but the focus stays
    // where it is.
    if (record.GetControl())
        record.GetControl()->setFocus(Qt::OtherFocusReason);
    return false;
}

int32_t CheckedRadio(std::span<QRadioButton* const> radios)
{
    for (size_t i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked())
            return static_cast<int32_t>(i);
    }
    return -1;
}

void CheckRadio(std::span<QRadioButton* const> radios, int32_t index)
{
    for (size_t i = 0; i < radios.size(); ++i) {
        // Exclusive buttons are unchecked only through another one.
        radios[i]->setAutoExclusive(false);
        // For three radios, index 1 leaves only the middle one checked; -1 matches no position and
        // clears them all.
        radios[i]->setChecked(static_cast<int32_t>(i) == index);
        radios[i]->setAutoExclusive(true);
    }
}

bool ExchangeNumber(QLineEdit* edit, uint32_t& value, bool save)
{
    FieldBinding record;
    record.BindVariable(value);
    record.SetControl(edit);
    return record.ExchangeControl(save);
}

bool ExchangeNumberInRange(QLineEdit* edit, uint32_t& value, bool save, uint32_t min, uint32_t max)
{
    if (!ExchangeNumber(edit, value, save))
        return false;
    // The range counts only on save. On load a stored number outside it is still shown, so the
    // user can correct it.
    return !save || CheckNumberRange(edit, value, min, max);
}

int32_t ParityOfRadio(int32_t index)
{
    // The table is not in numeric order: radio 1, Even, gives 3, and RadioOfParity(3) finds its
    // way back to 1. An index of -1 from CheckedRadio gives 0.
    return index >= 0 && index < 3 ? kParityValues[index] : 0;
}

int32_t RadioOfParity(int32_t parity)
{
    for (int32_t index = 0; index < 3; ++index) {
        if (kParityValues[index] == parity)
            return index;
    }
    return -1;
}

int32_t PairRadioToValue(int32_t index)
{
    // No checked radio, index -1, also becomes 1, so a pair without a choice turns into the first
    // value.
    return index == 1 ? 2 : 1;
}

int32_t PairValueToRadio(int32_t value)
{
    return value == 1 ? 0 : value == 2 ? 1 : -1;
}

bool BindRadios(FieldBinding& record, DEnumerated& field, int32_t& variable, QWidget* group,
                std::span<QRadioButton* const> radios, FieldBinding::Converter to, FieldBinding::Converter from)
{
    record.BindFieldKind1(field);
    record.BindVariable(variable);
    // Needs at least one radio, as the first is read without a check. The record also refers to
    // field and variable, so both should live as long as it does.
    record.SetControl(radios[0]);
    record.SetToFieldConverter(to);
    record.SetFromFieldConverter(from);
    if (group)
        record.AddDependentControl(group);
    for (QRadioButton* radio : radios)
        record.AddDependentControl(radio);
    return true;
}

bool FocusUnless(bool passed, QWidget* control)
{
    // The control is touched only after a failure, so it may be null only when passed is true.
    if (!passed)
        control->setFocus(Qt::OtherFocusReason);
    return passed;
}

QGroupBox* RadioGroup(const char* title, int32_t id, std::initializer_list<QRadioButton*> radios)
{
    auto* group = SettingsItem(new QGroupBox(title), id);
    auto* row = new QHBoxLayout(group);
    for (QRadioButton* radio : radios)
        row->addWidget(radio);
    return group;
}

void AddOkCancel(QDialog* dialog, QLayout* layout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setToolTip("Store the changes and close");
    buttons->button(QDialogButtonBox::Cancel)->setToolTip("Close without storing the changes");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The layout should already belong to the dialog, so that the buttons appear below what was
    // added before.
    layout->addWidget(buttons);
}

void AddSignalRow(QWidget* owner, QGridLayout* grid, int row, const SignalRow& ids)
{
    grid->addWidget(SettingsItem(new QLabel(ids.caption, owner), ids.captionId), row, 0);
    grid->addWidget(SettingsItem(new CIOEdit(owner), ids.addressId), row, 1);
    auto* button = SettingsItem(new CIOButton(owner), ids.buttonId);
    button->setText("I/O");
    button->setToolTip("Choose the signal from the controller's signals");
    grid->addWidget(button, row, 2);
    auto* name = SettingsItem(new QLineEdit(owner), ids.nameId);
    name->setReadOnly(true);
    grid->addWidget(name, row, 3);
    if (ids.datatypeId) {
        auto* datatype = SettingsItem(new QComboBox(owner), ids.datatypeId);
        // Starts hidden, and InitSignalRow passes it on only when the current terminal supports
        // loadable drivers.
        datatype->hide();
        grid->addWidget(datatype, row, 4);
    }
}

void InitSignalRow(QWidget* owner, const SignalRow& ids, IOAddressEntry& entry, DIOValue& field)
{
    Terminal* terminal = GetCurrentTerminal();
    // Null when the row has no combo, no terminal is current or the model does not load drivers;
    // the entry then works without a data type.
    QComboBox* datatype = ids.datatypeId && terminal && terminal->SupportsLoadableDrivers()
                              ? qobject_cast<QComboBox*>(FindDialogItem(owner, ids.datatypeId))
                              : nullptr;
    // Relies on AddSignalRow having run with the same owner and ids; a control of another type
    // comes out of qobject_cast as null.
    entry.Init(FindDialogItem(owner, ids.captionId), qobject_cast<QLineEdit*>(FindDialogItem(owner, ids.addressId)),
               qobject_cast<CIOButton*>(FindDialogItem(owner, ids.buttonId)), nullptr, datatype,
               qobject_cast<QLineEdit*>(FindDialogItem(owner, ids.nameId)), &field);
}

} // namespace td
