/*
 * Edits a copy of the project's alarm settings through plain member variables. PreInitDialog takes
 * the values from m_copy, DoDataExchange moves them between the variables and the controls, and
 * OnInitItems fills the font list, sets up the signal rows and disables what the terminal model
 * lacks. Validate tries the choices on m_copy, and StoreToProject writes the supported values
 * there and copies the whole to the project. Radio groups are held as an index from 0, with -1 for
 * none, while the fields store that index plus one.
 */
#include "ui/settings/CDiaSetupAlarm.h"

#include "compiler/settings/TOSetupAlarm.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DFFont.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/EditableCombo.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kAlarmSettingsChangedHint = 19;
constexpr uint32_t kListSizeInAlarms = 15125;
constexpr uint32_t kListSizeInKilobytes = 15126;
constexpr uint32_t kResizable = 21096;
constexpr int32_t kListLengthLimit = 5;
constexpr int32_t kListEraseAddress = 186;

// The order must match field(), as the row, its entry and its field share one index.
constexpr SignalRow kAlarmSignalRows[CDiaSetupAlarm::kSignals] = {
    {"&Active signal:", 178, 179, 180, 181, 0},
    {"&Unack signal:", 174, 175, 176, 177, 0},
    {"&List erase signal:", 185, kListEraseAddress, 187, 188, 0},
    {"&Enable alarms signal:", 190, 191, 192, 193, 0},
};

// A radio group's value: the radio's index + 1, no radio 0.
int32_t radioValue(int32_t index)
{
    return index + 1;
}

} // namespace

CDiaSetupAlarm::CDiaSetupAlarm(QWidget* parent)
    : CDiaGeneral(parent),
      m_listLengthEdit(SettingsItem(new QLineEdit, 182)),
      m_resetCheck(SettingsItem(new QCheckBox("&Reset"), 562)),
      m_fontCombo(SettingsItem(new QComboBox, 422)),
      m_symbolRadios {SettingsItem(new QRadioButton("No"), 165), SettingsItem(new QRadioButton("Unacknowledged"), 166),
                      SettingsItem(new QRadioButton("Active"), 167), SettingsItem(new QRadioButton("All"), 168)},
      m_emailRadios {SettingsItem(new QRadioButton("Always"), 172), SettingsItem(new QRadioButton("Active"), 173),
                     SettingsItem(new QRadioButton("Inactive"), 194),
                     SettingsItem(new QRadioButton("Acknowledge"), 196)},
      m_backlightRadios {SettingsItem(new QRadioButton("On"), 169), SettingsItem(new QRadioButton("Off"), 170),
                         SettingsItem(new QRadioButton("Timer"), 171)},
      m_cursorButton(SettingsItem(new CColorSelectButton, 1322))
{
    setWindowTitle("Alarm Settings");
    if (DSetupAlarm* project = GetSetupAlarm())
        m_copy.CopyFrom(*project);
    MakeEditable(*m_fontCombo);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (size_t n = 0; n < kSignals; ++n)
        AddSignalRow(this, grid, static_cast<int>(n), kAlarmSignalRows[n]);
    // The other controls continue below the signal rows: the reset check in row 4, the list size
    // in 5, the font in 6 and the cursor colour in 7.
    int row = static_cast<int>(kSignals);
    grid->addWidget(m_resetCheck, row++, 1);
    grid->addWidget(SettingsItem(new QLabel(FromAnsi(LoadResString(kListSizeInAlarms))), 183), row, 0);
    grid->addWidget(m_listLengthEdit, row++, 1);
    grid->addWidget(SettingsItem(new QLabel("D&efault font size:"), 157), row, 0);
    grid->addWidget(m_fontCombo, row++, 1);
    grid->addWidget(new QLabel("Alarm &cursor"), row, 0);
    grid->addWidget(m_cursorButton, row, 1);
    layout->addLayout(grid);
    layout->addWidget(RadioGroup("Alarm Symbol", 184, {m_symbolRadios[0], m_symbolRadios[1], m_symbolRadios[2],
                                                       m_symbolRadios[3]}));
    layout->addWidget(
        RadioGroup("Send e-mail", 195, {m_emailRadios[0], m_emailRadios[1], m_emailRadios[2], m_emailRadios[3]}));
    layout->addWidget(RadioGroup("Backlight", 189, {m_backlightRadios[0], m_backlightRadios[1], m_backlightRadios[2]}));
    AddOkCancel(this, layout);
    // AddSignalRow must have run before this, since the address edit is found by its id. With the
    // connection, typing or clearing the address updates the reset check at once.
    connect(qobject_cast<QLineEdit*>(FindDialogItem(this, kListEraseAddress)), &QLineEdit::textChanged, this,
            &CDiaSetupAlarm::UpdateResetCheck);
}

DIOValue& CDiaSetupAlarm::field(size_t n)
{
    DIOValue* fields[kSignals] = {&m_copy.ioActive, &m_copy.ioUnAck, &m_copy.ioListClear, &m_copy.ioEnableAlarms};
    return *fields[n];
}

// Undoes radioValue: a stored 3 becomes index 2, and a stored 0 becomes -1, no radio. An
// unsupported field leaves its variable at the default from the class.
void CDiaSetupAlarm::PreInitDialog()
{
    if (m_copy.symbol.IsSupported())
        m_symbol = m_copy.symbol.GetValue() - 1;
    if (m_copy.backlight.IsSupported())
        m_backlight = m_copy.backlight.GetValue() - 1;
    if (m_copy.sendEmail.IsSupported())
        m_email = m_copy.sendEmail.GetValue() - 1;
    if (m_copy.listLength.IsSupported())
        m_listLength = m_copy.listLength.GetValue();
    if (m_copy.alarmCursorColor.IsSupported())
        m_cursorColor.SetValue(m_copy.alarmCursorColor.GetValue());
    m_reset = m_copy.listClearReset.GetValue();
    m_font = m_copy.defaultFont.Get();
}

bool CDiaSetupAlarm::DoDataExchange(bool save)
{
    // The number goes first, so when saving fails here none of the other variables has been
    // changed.
    if (!ExchangeNumber(m_listLengthEdit, m_listLength, save))
        return false;
    if (save) {
        m_symbol = CheckedRadio(m_symbolRadios);
        m_email = CheckedRadio(m_emailRadios);
        m_backlight = CheckedRadio(m_backlightRadios);
        m_reset = m_resetCheck->isChecked();
        m_font = ToAnsi(m_fontCombo->currentText());
        m_cursorColor.SetValue(m_cursorButton->GetColor().GetValue());
        return true;
    }
    // The font is missing on this way because its combo gets its items, and then its text, in
    // OnInitItems.
    CheckRadio(m_symbolRadios, m_symbol);
    CheckRadio(m_emailRadios, m_email);
    CheckRadio(m_backlightRadios, m_backlight);
    m_resetCheck->setChecked(m_reset);
    m_cursorButton->SetColor(m_cursorColor);
    return true;
}

void CDiaSetupAlarm::fillFontSizeCombo()
{
    const DFFont font;
    const std::string resizable = LoadResString(kResizable);
    // Walks the size names by index until an empty name or the resizable one; sizes listed after
    // the resizable one are not offered.
    for (int n = 0;; ++n) {
        const std::string name = font.GetSizeName(n);
        if (name.empty() || name == resizable)
            break;
        // A size needs to pass both the general font check and the alarm list's own rule. On a
        // model without a default font the list stays empty.
        if (font.IsValidText(name) && m_copy.defaultFont.IsSupported() && DSetupAlarm::IsValidDefaultFont(name))
            m_fontCombo->addItem(FromAnsi(name));
    }
}

void CDiaSetupAlarm::OnInitItems()
{
    const bool email = m_copy.sendEmail.IsSupported();
    FindDialogItem(this, 195)->setEnabled(email);
    for (QRadioButton* radio : m_emailRadios)
        radio->setEnabled(email);
    const bool font = m_copy.defaultFont.IsSupported();
    FindDialogItem(this, 157)->setEnabled(font);
    m_fontCombo->setEnabled(font);
    m_fontCombo->clear();
    fillFontSizeCombo();
    // The match ignores case. A font that is not in the list gives -1, and its name is then put in
    // as edit text, so opening the dialog and pressing OK does not lose it.
    const int shown = m_fontCombo->findText(FromAnsi(m_font), Qt::MatchFixedString);
    m_fontCombo->setCurrentIndex(shown);
    if (shown < 0)
        m_fontCombo->setEditText(FromAnsi(m_font));
    if (!m_copy.symbol.IsSupported())
        FindDialogItem(this, 184)->setEnabled(false);
    if (!m_copy.backlight.IsSupported()) {
        FindDialogItem(this, 189)->setEnabled(false);
        for (QRadioButton* radio : m_backlightRadios)
            radio->setEnabled(false);
    }
    if (!m_copy.listLength.IsSupported()) {
        m_listLengthEdit->setEnabled(false);
        FindDialogItem(this, 183)->setEnabled(false);
    }
    for (size_t n = 0; n < kSignals; ++n)
        InitSignalRow(this, kAlarmSignalRows[n], m_entries[n], field(n));
    // Comes after the signal rows are set up because it reads the list erase address from its
    // edit.
    UpdateResetCheck();
    m_listLengthEdit->setMaxLength(kListLengthLimit);
    Terminal* terminal = GetCurrentTerminal();
    // Without a terminal, or with alarm rules of another type, the label falls back to the size in
    // alarms.
    auto* rules = terminal ? dynamic_cast<TOSetupAlarm*>(terminal->GetTOSetupAlarm()) : nullptr;
    const bool kilobytes = rules && rules->IsListLengthInBlocks();
    static_cast<QLabel*>(FindDialogItem(this, 183))
        ->setText(FromAnsi(LoadResString(kilobytes ? kListSizeInKilobytes : kListSizeInAlarms)));
    m_cursorButton->setEnabled(m_copy.alarmCursorColor.IsSupported());
}

// Clearing the address also removes the tick, and typing a new address enables the check again
// without restoring it. On a model without the reset field it stays disabled whatever the address.
void CDiaSetupAlarm::UpdateResetCheck()
{
    auto* address = qobject_cast<QLineEdit*>(FindDialogItem(this, kListEraseAddress));
    if (!address->text().isEmpty()) {
        m_resetCheck->setEnabled(m_copy.listClearReset.IsSupported());
        return;
    }
    m_resetCheck->setEnabled(false);
    m_resetCheck->setChecked(false);
}

void CDiaSetupAlarm::storeSignals()
{
    for (IOAddressEntry& entry : m_entries)
        entry.UpdateData(true);
}

bool CDiaSetupAlarm::Validate()
{
    // The entries must take over the edits before CheckAddress looks at them below.
    storeSignals();
    // A field the model does not support is not shown, so it is not checked either:
    // such a model could otherwise never confirm the dialog.
    auto allowed = [](DEnumerated& field, int32_t index) {
        if (!field.IsSupported())
            return true;
        // The index is written into m_copy to let the field judge it: index 2 is tested as 3, and
        // no radio as 0. A refused value stays in m_copy, but the project is untouched.
        field.SetValue(radioValue(index));
        return field.IsValid();
    };
    // The first failing test ends the chain, so the focus goes to the topmost bad field in this
    // order and the later ones are not tried.
    if (!FocusUnless(allowed(m_copy.symbol, m_symbol), FindDialogItem(this, 184)) ||
        !FocusUnless(allowed(m_copy.backlight, m_backlight), FindDialogItem(this, 189)) ||
        !FocusUnless(allowed(m_copy.sendEmail, m_email), FindDialogItem(this, 195)) ||
        !FocusUnless(!m_copy.listLength.IsSupported() || m_copy.listLength.IsInRange(m_listLength), m_listLengthEdit) ||
        !FocusUnless(!m_copy.defaultFont.IsSupported() || DSetupAlarm::IsValidDefaultFont(m_font), m_fontCombo))
        return false;
    for (IOAddressEntry& entry : m_entries) {
        if (!entry.CheckAddress(true))
            return false;
    }
    return true;
}

void CDiaSetupAlarm::StoreToProject()
{
    // Only what the model supports is taken from the dialog; the project keeps the rest.
    if (m_copy.symbol.IsSupported())
        m_copy.symbol.SetValue(radioValue(m_symbol));
    if (m_copy.backlight.IsSupported())
        m_copy.backlight.SetValue(radioValue(m_backlight));
    if (m_copy.sendEmail.IsSupported())
        m_copy.sendEmail.SetValue(radioValue(m_email));
    if (m_copy.listLength.IsSupported())
        m_copy.listLength.SetValue(m_listLength);
    // Must precede the CopyFrom below, which hands the signal fields of m_copy to the project
    // along with the rest.
    storeSignals();
    if (m_copy.listClearReset.IsSupported())
        m_copy.listClearReset.SetValue(m_reset);
    if (m_copy.alarmCursorColor.IsSupported())
        m_copy.alarmCursorColor.SetValue(m_cursorColor.GetValue());
    if (m_copy.defaultFont.IsSupported())
        m_copy.defaultFont.SetText(m_font);
    if (DSetupAlarm* project = GetSetupAlarm())
        project->CopyFrom(m_copy);
}

void CDiaSetupAlarm::RefreshDependentViews()
{
    UpdateAllViewsOfActiveDoc(nullptr, kAlarmSettingsChangedHint, GetSetupAlarm());
}

} // namespace td
