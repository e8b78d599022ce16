// The upper half of the function key editor: the controls of the edited key's function,
// its operand and its security level, how they show and read a key and which of them are
// enabled.

#include "ui/panels/FunctionKeyEditor.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/DPassword.h"
#include "objects/lists/KeySteps.h"
#include "platform/CodePage.h"
#include "render/front/TerminalPainter.h"
#include "terminal/Terminal.h"
#include "ui/controls/EditableCombo.h"
#include "widgets/CJQListCtrl.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/panels/BlockChoiceCombos.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/shell/TextCodec.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <charconv>

namespace td {

namespace {

// The bar's range caps what its arrows can reach, not what may be typed: "40000" stays in the edit
// while the bar rests at 32767.
constexpr int kSpinMaximum = 32767;

// The decimal number at the start of the text; 0 without one.
int32_t leadingNumber(const QString& text)
{
    const std::string digits = text.trimmed().toStdString();
    int32_t number = 0;
    // from_chars leaves the number untouched when it finds no digits or the value does not fit, so
    // the 0 set above is the answer for both. "12 ms" gives 12, "-5" gives -5, while "abc", "+5"
    // and "99999999999" give 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// An up-down control beside its edit: its arrows step the edit's number within 0 to 32767.
QScrollBar* upDown(QLineEdit* edit, int32_t id)
{
    auto* spin = PanelItem(new QScrollBar(Qt::Vertical), id);
    spin->setRange(0, kSpinMaximum);
    // A vertical scroll bar has its minimum at the top; inverted, it has it at the bottom, so
    // larger numbers lie upwards as on an up-down control.
    spin->setInvertedAppearance(true);
    spin->setFixedSize(16, edit->sizeHint().height());
    // actionTriggered comes after the slider position has moved but before the bar's value
    // follows, so value() would still give the old number here. With 7 in the edit a step up finds
    // sliderPosition() at 8 and writes "8".
    QObject::connect(spin, &QScrollBar::actionTriggered, edit, [spin, edit](int) {
        edit->setText(QString::number(spin->sliderPosition()));
    });
    // Typed text moves the bar, so the next arrow click steps from the number shown. setValue
    // clamps to the range: an empty edit puts the bar at 0, "-5" does too, and the edit keeps its
    // text in each case.
    QObject::connect(edit, &QLineEdit::textChanged, spin, [spin](const QString& text) {
        const QSignalBlocker quiet(spin);
        spin->setValue(leadingNumber(text));
    });
    return spin;
}

// A text without a row gives index -1, which leaves the combo without a selection instead of with
// the previous key's choice.
void selectExactText(QComboBox& combo, const QString& text)
{
    combo.setCurrentIndex(combo.findText(text, Qt::MatchExactly));
}

void selectFirstWhenNone(QComboBox& combo)
{
    if (combo.currentIndex() < 0 && combo.count() > 0)
        combo.setCurrentIndex(0);
}

} // namespace

// Creates, lays out and connects the controls but puts no choices into the combo boxes;
// fillFunctionControls does that. The grid has four columns, and line is the next free row,
// advanced by the last widget or layout placed in each row.
void FunctionKeyEditor::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* functions = PanelItem(new QGroupBox, 1035);
    auto* grid = new QGridLayout(functions);
    int line = 0;

    m_ioRadio = PanelItem(new QRadioButton("&I/O:"), kIORadio);
    m_address = PanelItem(new CIOEdit, kAddress);
    m_browse = PanelItem(new CIOButton, kBrowse);
    m_indexCombo = PanelItem(new QComboBox, kIndexCombo);
    m_stationCombo = PanelItem(new QComboBox, kStationCombo);
    m_signalName = PanelItem(new QLineEdit, kSignalName);
    m_signalName->setReadOnly(true);
    m_signalName->setEnabled(false);
    grid->addWidget(m_ioRadio, line, 0);
    auto* ioRow = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_address, m_browse, m_indexCombo, m_stationCombo, m_signalName})
        ioRow->addWidget(widget);
    grid->addLayout(ioRow, line++, 1, 1, 3);
    m_eventLabel = PanelItem(new QLabel("&Event:"), kEventLabel);
    m_event = PanelItem(new QComboBox, kEvent);
    m_eventValueLabel = PanelItem(new QLabel("&Value:"), kEventValueLabel);
    m_eventValue = PanelItem(new QLineEdit, kEventValue);
    m_eventLabel->setBuddy(m_event);
    m_eventValueLabel->setBuddy(m_eventValue);
    auto* eventRow = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_eventLabel, m_event, m_eventValueLabel, m_eventValue})
        eventRow->addWidget(widget);
    grid->addLayout(eventRow, line++, 1, 1, 3);

    // Lays out one row for a function with a number: the radio in column 0, the edit, its bar and
    // the optional label in columns 1 to 3. It captures line by reference and moves it on, so the
    // calls must come in the order of the rows on screen.
    const auto valueLine = [&](QRadioButton* radio, QLabel* label, QLineEdit* edit, QScrollBar* spin) {
        grid->addWidget(radio, line, 0);
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(spin);
        if (label)
            row->addWidget(label);
        grid->addLayout(row, line++, 1, 1, 3);
    };
    m_setRadio = PanelItem(new QRadioButton("Set analog object to"), kSetRadio);
    m_setValue = PanelItem(new QLineEdit, kSetValue);
    m_setSpin = upDown(m_setValue, kSetSpin);
    valueLine(m_setRadio, nullptr, m_setValue, m_setSpin);
    m_incrementRadio = PanelItem(new QRadioButton("Increment analog object with"), kIncrementRadio);
    m_incrementValue = PanelItem(new QLineEdit, kIncrementValue);
    m_incrementSpin = upDown(m_incrementValue, kIncrementSpin);
    m_incrementLabel = PanelItem(new QLabel("or Set digital object"), kIncrementLabel);
    valueLine(m_incrementRadio, m_incrementLabel, m_incrementValue, m_incrementSpin);
    m_decrementRadio = PanelItem(new QRadioButton("Decrement analog object with"), kDecrementRadio);
    m_decrementValue = PanelItem(new QLineEdit, kDecrementValue);
    m_decrementSpin = upDown(m_decrementValue, kDecrementSpin);
    m_decrementLabel = PanelItem(new QLabel("or Reset digital object"), kDecrementLabel);
    valueLine(m_decrementRadio, m_decrementLabel, m_decrementValue, m_decrementSpin);
    m_momentaryRadio = PanelItem(new QRadioButton("Set digital object momentarily"), kMomentaryRadio);
    grid->addWidget(m_momentaryRadio, line++, 0, 1, 4);

    m_jumpRadio = PanelItem(new QRadioButton("&Jump to block:"), kJumpRadio);
    m_blockNumber = PanelItem(new QComboBox, kBlockNumber);
    MakeEditable(*m_blockNumber);
    m_blockName = PanelItem(new QComboBox, kBlockName);
    grid->addWidget(m_jumpRadio, line, 0);
    grid->addWidget(m_blockNumber, line, 1);
    grid->addWidget(m_blockName, line++, 2, 1, 2);
    m_macroRadio = PanelItem(new QRadioButton("&Macro"), kMacroRadio);
    m_macroList = PanelItem(new QComboBox, kMacroList);
    m_editMacros = PanelItem(new QPushButton("&Edit macros"), kEditMacros);
    grid->addWidget(m_macroRadio, line, 0);
    grid->addWidget(m_macroList, line, 1, 1, 2);
    grid->addWidget(m_editMacros, line++, 3);
    m_otherRadio = PanelItem(new QRadioButton("&Other function:"), kOtherRadio);
    m_otherList = PanelItem(new QComboBox, kOtherList);
    grid->addWidget(m_otherRadio, line, 0);
    grid->addWidget(m_otherList, line++, 1, 1, 3);
    layout->addWidget(functions);

    // One group makes the radios exclude each other. uncheckFunctionRadios reaches it through
    // m_ioRadio, so each function radio has to be a member.
    auto* radios = new QButtonGroup(this);
    const std::pair<QRadioButton*, int32_t> functionRadios[] = {
        {m_ioRadio, KeyFunction::IO},         {m_setRadio, KeyFunction::Set},
        {m_incrementRadio, KeyFunction::Increment}, {m_decrementRadio, KeyFunction::Decrement},
        {m_momentaryRadio, KeyFunction::SetMomentarily}, {m_jumpRadio, KeyFunction::BlockJump},
        {m_macroRadio, KeyFunction::Macro},   {m_otherRadio, FunctionKeyControlInput::kOtherFunction}};
    for (const auto& [radio, function] : functionRadios) {
        radios->addButton(radio);
        // clicked comes from the user, not from setChecked. With toggled, ShowKey would start
        // onFunctionRadio while the controls are half filled, and ReadKey would overwrite the key
        // being shown.
        connect(radio, &QRadioButton::clicked, this, [this, function = function] { onFunctionRadio(function); });
    }

    auto* security = new QHBoxLayout;
    m_securityLabel = PanelItem(new QLabel("Security Level:"), kSecurityLabel);
    m_securityNumber = PanelItem(new QComboBox, kSecurityNumber);
    m_securityName = PanelItem(new QComboBox, kSecurityName);
    MakeEditable(*m_securityNumber);
    MakeEditable(*m_securityName);
    security->addWidget(m_securityLabel);
    security->addWidget(m_securityNumber);
    security->addWidget(m_securityName, 1);
    layout->addLayout(security);

    auto* lower = new QHBoxLayout;
    m_list = PanelItem(new CJQListCtrl, kList);
    m_list->setRootIsDecorated(false);
    lower->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    m_update = PanelItem(new QPushButton("&Update"), kUpdate);
    m_clear = PanelItem(new QPushButton("&Clear"), kClear);
    m_textStrip = PanelItem(new QPushButton("&Text strip..."), kTextStrip);
    m_keyField = PanelItem(new QPushButton("Key &field..."), kKeyField);
    auto* exit = PanelItem(new QPushButton("Exit"), kExit);
    for (QPushButton* button : {m_update, m_clear, m_textStrip, m_keyField})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(exit);
    lower->addLayout(buttons);
    layout->addLayout(lower, 1);

    connect(m_update, &QPushButton::clicked, this, &FunctionKeyEditor::onUpdate);
    connect(m_clear, &QPushButton::clicked, this, &FunctionKeyEditor::onClear);
    connect(m_textStrip, &QPushButton::clicked, this, &FunctionKeyEditor::onTextStrip);
    connect(m_keyField, &QPushButton::clicked, this, &FunctionKeyEditor::onKeyField);
    connect(m_editMacros, &QPushButton::clicked, this, &FunctionKeyEditor::onEditMacros);
    connect(exit, &QPushButton::clicked, this, &FunctionKeyEditor::exitClicked);
    connect(m_event, &QComboBox::activated, this, &FunctionKeyEditor::onEventChosen);
    connect(m_blockName, &QComboBox::activated, this, &FunctionKeyEditor::onBlockNameChosen);
    // Typing and setEditText both arrive here, so the name follows the number whichever way it
    // changes. The activated connection below also covers picking the number that is already
    // shown, where the text does not change.
    connect(m_blockNumber, &QComboBox::editTextChanged, this, &FunctionKeyEditor::onBlockNumberChanged);
    connect(m_blockNumber, &QComboBox::activated, this,
            [this](int index) { onBlockNumberChanged(m_blockNumber->itemText(index)); });
    // The two security combos are tied by row index, so they must hold the levels in the same
    // order; sorting one of them would pair numbers with wrong names. setCurrentIndex does not
    // emit activated, so the two connections do not call each other in a loop.
    connect(m_securityNumber, &QComboBox::activated, m_securityName, &QComboBox::setCurrentIndex);
    connect(m_securityName, &QComboBox::activated, m_securityNumber, &QComboBox::setCurrentIndex);
    // The list hands over a flag to set before the selection moves: the move is refused unless the
    // host confirms that the row's edits may be dropped.
    connect(m_list, &CJQListCtrl::selectionChanging, this, [this](bool* refuse) { *refuse = !m_host.ConfirmDiscardOfRow(); });
    connect(m_list, &CJQListCtrl::selectionChanged, this, &FunctionKeyEditor::OnSelectionChanged);
}

void FunctionKeyEditor::fillFunctionControls()
{
    // The I/O entry is bound to the address of m_edited.io for as long as the editor lives. Keys
    // are therefore assigned into m_edited, and ShowKey and ReadKey copy the io part when they are
    // given another key.
    m_io.Init(nullptr, m_address, m_browse, m_indexCombo, m_stationCombo, m_signalName, &m_edited.io);
    if (m_edited.securityLevel.IsSupported()) {
        if (DPassword* passwords = GetProjectPassword())
            FillLanguageTextCombos(*m_securityNumber, *m_securityName, *passwords);
    }
    FillOtherFunctions();
    FillComboAndSelect(m_edited.ioEventType, *m_event);
    // After the sort a row's index says nothing about the event's place in its enumeration, so
    // events are selected and read by their text.
    m_event->model()->sort(0);
    FillBlockChoiceCombos(*m_blockNumber, *m_blockName);
    // The names are sorted but the numbers are not, so row n of one combo need not be the block in
    // row n of the other. The two are matched through the block number, not by index as the
    // security combos are.
    m_blockName->model()->sort(0);
    FillMacros();
}

void FunctionKeyEditor::RefreshFromProject()
{
    // Rows run on through all ranges without gaps. With the ranges {1, 8} and {21, 4}, rows 0 to 7
    // show the keys 1 to 8 and row 8 shows key 21.
    int row = 0;
    for (const FunctionKeyRange& range : m_ranges) {
        for (int32_t n = range.first; n < range.first + range.count; ++n) {
            DKey key;
            m_keys->GetKeyCopy(n, key);
            SetKeyRow(row++, key);
        }
    }
    // Refilled without signals: the new names are no edit of the user's.
    const QSignalBlocker numbers(m_blockNumber);
    const QSignalBlocker names(m_blockName);
    // Taken before the clearing, which would empty the edit. Putting the text back keeps the
    // user's number even if the refilled list has no such block.
    const QString number = m_blockNumber->currentText();
    m_blockNumber->clear();
    m_blockName->clear();
    FillBlockChoiceCombos(*m_blockNumber, *m_blockName);
    m_blockName->model()->sort(0);
    m_blockNumber->setCurrentText(number);
    // The blocked signals keep onBlockNumberChanged from running, so the name has to be selected
    // by hand.
    bringBlockNameInStep();
}

// Lists the functions that have no radio of their own and whose text the edited type field
// accepts. Skipped entries make the list's rows differ from the table's, so a choice goes back to
// the key by its text.
void FunctionKeyEditor::FillOtherFunctions()
{
    m_otherList->clear();
    EnumArray& table = m_edited.type.GetEnumArray().LoadTexts();
    for (int n = 0; n < table.GetCount(); ++n) {
        const EnumEntry* entry = table.GetEntry(n);
        if (HasOwnFunctionRadio(entry->value) || !m_edited.type.IsValidText(entry->displayText))
            continue;
        m_otherList->addItem(FromAnsi(entry->displayText));
    }
}

void FunctionKeyEditor::FillMacros()
{
    m_macroList->clear();
    DMacrosContainer* macros = GetMacrosContainer();
    if (!macros)
        return;
    // Sorts the container itself, so that GetMacroAt(i) below and row i of the list are the same
    // macro.
    macros->SortByNumber();
    for (int32_t i = 0; i < macros->GetCount(); ++i) {
        const DMacroEventContainer* macro = macros->GetMacroAt(i);
        // Macro names are kept in the OEM code page and pass through ANSI to reach Qt. ReadKey
        // takes the same way back to find the macro by name; changing one side alone would break
        // the lookup for names with non-ASCII characters.
        m_macroList->addItem(FromAnsi(OemToAnsi(macro->name.Get())));
        if (macro->no.GetValue() == m_edited.value.GetValue())
            m_macroList->setCurrentIndex(i);
    }
}

// The other-function radio answers with a marker for the whole group of functions behind it; which
// one is meant stands in m_otherList. Without a checked radio the answer is kNoFunction.
int32_t FunctionKeyEditor::checkedFunction() const
{
    const std::pair<QRadioButton*, int32_t> radios[] = {
        {m_ioRadio, KeyFunction::IO},          {m_incrementRadio, KeyFunction::Increment},
        {m_decrementRadio, KeyFunction::Decrement}, {m_setRadio, KeyFunction::Set},
        {m_momentaryRadio, KeyFunction::SetMomentarily}, {m_jumpRadio, KeyFunction::BlockJump},
        {m_macroRadio, KeyFunction::Macro},    {m_otherRadio, FunctionKeyControlInput::kOtherFunction}};
    for (const auto& [radio, function] : radios) {
        if (radio->isChecked())
            return function;
    }
    return FunctionKeyControlInput::kNoFunction;
}

void FunctionKeyEditor::uncheckFunctionRadios()
{
    QButtonGroup* group = m_ioRadio->group();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // loop and restored for the user's next click.
    group->setExclusive(false);
    for (QAbstractButton* radio : group->buttons())
        radio->setChecked(false);
    group->setExclusive(true);
}

// Sets the radio, the operand of the key's own function and the security level. Operands of other
// functions keep what they showed before, so UpdateControls has to follow: it empties those that
// do not apply, working from the radio and the event text set here.
void FunctionKeyEditor::ShowKey(const DKey& key)
{
    uncheckFunctionRadios();
    const int32_t function = key.type.GetValue();
    const auto valueText = [&key] { return QString::number(key.value.GetValue()); };
    switch (function) {
    case KeyFunction::IO:
        m_ioRadio->setChecked(true);
        // m_io shows m_edited.io, whatever key is passed in, so another key's signal has to be
        // copied there first.
        if (&key != &m_edited)
            m_edited.io.CopyFrom(key.io);
        m_io.UpdateData(false);
        selectExactText(*m_event, FromAnsi(key.ioEventType.GetTextValue()));
        // The value is shown for event numbers from Grouped to DecAnalog, both included, so this
        // test depends on the numbering of KeyIOEvent. For an event outside that range the edit is
        // emptied.
        m_eventValue->setText(key.ioEventType.GetValue() >= KeyIOEvent::Grouped &&
                                      key.ioEventType.GetValue() <= KeyIOEvent::DecAnalog
                                  ? FromAnsi(key.eventValue.GetTextValue())
                                  : QString());
        break;
    case KeyFunction::Increment:
        m_incrementRadio->setChecked(true);
        m_incrementValue->setText(valueText());
        break;
    case KeyFunction::Decrement:
        m_decrementRadio->setChecked(true);
        m_decrementValue->setText(valueText());
        break;
    case KeyFunction::Set:
        m_setRadio->setChecked(true);
        m_setValue->setText(valueText());
        break;
    case KeyFunction::SetMomentarily:
        m_momentaryRadio->setChecked(true);
        break;
    case KeyFunction::BlockJump:
        m_jumpRadio->setChecked(true);
        m_blockNumber->setEditText(QString::number(key.blockNo.GetValue()));
        // If the edit already held this number, setEditText changes nothing and sends no signal;
        // the explicit call brings the name in step in that case too.
        bringBlockNameInStep();
        break;
    case KeyFunction::Macro: {
        m_macroRadio->setChecked(true);
        DMacrosContainer* macros = GetMacrosContainer();
        const DMacroEventContainer* macro =
            macros ? macros->FindMacroByNumber(static_cast<int32_t>(key.value.GetValue())) : nullptr;
        // A key whose macro number is not found shows no macro instead of a wrong one.
        m_macroList->setCurrentIndex(macro ? m_macroList->findText(FromAnsi(OemToAnsi(macro->name.Get()))) : -1);
        break;
    }
    // Every type without a case above lands here. If its text was left out of the list by
    // FillOtherFunctions, the radio is checked and the list has no selection.
    default:
        m_otherRadio->setChecked(true);
        selectExactText(*m_otherList, FromAnsi(key.type.GetTextValue()));
        break;
    }
    selectExactText(*m_securityNumber, FromAnsi(key.securityLevel.GetTextValue()));
    m_securityName->setCurrentIndex(m_securityNumber->currentIndex());
}

// Starts from a fresh key, so nothing of the previous function stays behind: after a change from a
// jump to Set the block number is the fresh key's again. The key number comes from the selected
// row, the rest from the checked radio and its operand controls.
void FunctionKeyEditor::ReadKey(DKey& key)
{
    const DKey fresh(1);
    key.Assign(fresh);
    const int row = GetSelectedRow();
    key.no.SetValue(static_cast<uint32_t>(keyNoOfRow(row)));
    if (m_ioRadio->isChecked()) {
        key.type.SetValue(KeyFunction::IO);
        // Writes the signal controls into m_edited.io, even when key is another object; reading
        // into another key therefore also changes the edited key's signal.
        m_io.UpdateData(true);
        if (&key != &m_edited)
            key.io.CopyFrom(m_edited.io);
        key.ioEventType.SetText(ToAnsi(m_event->currentText()));
        // The event type and the signal must be in the key before this line, because the number
        // code that the value text is read with depends on the event and on the signal's data
        // type.
        key.eventValue.SetNumberText(ToAnsi(m_eventValue->text()),
                                     GetEventValueNumberCode(key.ioEventType.GetValue(), key.io.GetDatatype()));
    } else if (m_incrementRadio->isChecked()) {
        key.type.SetValue(KeyFunction::Increment);
        key.value.SetText(ToAnsi(m_incrementValue->text()));
    } else if (m_decrementRadio->isChecked()) {
        key.type.SetValue(KeyFunction::Decrement);
        key.value.SetText(ToAnsi(m_decrementValue->text()));
    } else if (m_setRadio->isChecked()) {
        key.type.SetValue(KeyFunction::Set);
        key.value.SetText(ToAnsi(m_setValue->text()));
    } else if (m_momentaryRadio->isChecked()) {
        key.type.SetValue(KeyFunction::SetMomentarily);
    } else if (m_jumpRadio->isChecked()) {
        key.type.SetValue(KeyFunction::BlockJump);
        key.blockNo.SetText(ToAnsi(m_blockNumber->currentText()));
    } else if (m_macroRadio->isChecked()) {
        key.type.SetValue(KeyFunction::Macro);
        DMacrosContainer* macros = GetMacrosContainer();
        // The list gives a name, the key stores the macro's number. If the name is not found, the
        // value stays that of the fresh key.
        if (DMacroEventContainer* macro = macros ? macros->FindMacro(AnsiToOem(ToAnsi(m_macroList->currentText()))) : nullptr)
            key.value.SetValue(macro->no.GetValue());
    } else {
        // This branch also runs when no radio is checked. Selecting the first entry beforehand
        // gives SetText a listed function instead of an empty text, provided the list has entries.
        selectFirstWhenNone(*m_otherList);
        key.type.SetText(ToAnsi(m_otherList->currentText()));
    }
    key.securityLevel.SetText(ToAnsi(m_securityNumber->currentText()));
}

// Collects the state from the controls and the model's support, lets GetFunctionKeyControlStates
// decide, then applies the result. Operands that are switched off are also emptied, so a value
// typed for one function does not turn up again under another. Callers must set the radios and the
// event first, since these are read from the controls and not from m_edited.
void FunctionKeyEditor::UpdateControls()
{
    FunctionKeyControlInput input;
    input.selected = GetSelectedRow() >= 0;
    input.checkedFunction = checkedFunction();
    input.support = m_support;
    input.eventSupported = m_edited.ioEventType.IsSupported();
    input.valueSupported = m_edited.value.IsSupported();
    input.securitySupported = m_edited.securityLevel.IsSupported();
    DKey::IOEventTypeField shownEvent;
    const QString eventText = m_event->currentText();
    shownEvent.SetText(ToAnsi(eventText));
    // The text is turned into an event and back; if it does not come out the same, the combo holds
    // no event known to the field and 0 is passed on. An empty combo gives 0 as well.
    input.event = !eventText.isEmpty() && FromAnsi(shownEvent.GetTextValue()) == eventText ? shownEvent.GetValue() : 0;
    input.blockWithKeyFields = hasKeyFieldColumn();
    input.keyboardEdited = m_keyboard != nullptr;
    // Text strips are looked up for keys that are not an expansion keyboard's. Without a terminal
    // or painter the key counts as having no strip.
    if (input.selected && !m_keyboard) {
        Terminal* terminal = GetCurrentTerminal();
        TerminalPainter* painter = terminal ? terminal->GetTerminalPainter() : nullptr;
        input.stripOfKey = painter && painter->FindTextStripOfKey(keyNoOfRow(GetSelectedRow()));
    }
    const FunctionKeyControlStates s = GetFunctionKeyControlStates(input);

    m_keyField->setEnabled(s.keyFieldButton);
    m_ioRadio->setEnabled(s.ioRadio);
    m_io.Enable(s.ioEntry);
    if (!s.ioEntry) {
        m_address->clear();
        m_signalName->clear();
        m_indexCombo->setCurrentIndex(-1);
        m_stationCombo->setCurrentIndex(-1);
    }
    m_eventLabel->setEnabled(s.event);
    m_event->setEnabled(s.event);
    // Falls back to the first entry of the enumeration, which need not be the first row of the
    // sorted combo; hence the selection by text.
    if (!s.event)
        selectExactText(*m_event, FromAnsi(m_edited.ioEventType.GetEnumArray().LoadTexts().GetEntry(0)->displayText));
    m_eventValueLabel->setEnabled(s.eventValue);
    m_eventValue->setEnabled(s.eventValue);
    // An event without a value keeps none for the next one that has one.
    if (!s.eventValue)
        m_eventValue->clear();
    m_eventValueLabel->setText(FromAnsi(s.eventValueLabel));
    const std::tuple<QRadioButton*, QLabel*, bool, QLineEdit*, QScrollBar*, bool> steps[] = {
        {m_incrementRadio, m_incrementLabel, s.incrementRadio, m_incrementValue, m_incrementSpin, s.incrementValue},
        {m_decrementRadio, m_decrementLabel, s.decrementRadio, m_decrementValue, m_decrementSpin, s.decrementValue},
        {m_setRadio, nullptr, s.setRadio, m_setValue, m_setSpin, s.setValue}};
    // Emptying an edit also sets its bar back to 0 through textChanged, so the arrows start from 0
    // when the function is chosen again.
    for (const auto& [radio, label, radioOn, edit, spin, editOn] : steps) {
        radio->setEnabled(radioOn);
        if (label)
            label->setEnabled(radioOn);
        edit->setEnabled(editOn);
        spin->setEnabled(editOn);
        if (!editOn)
            edit->clear();
    }
    m_momentaryRadio->setEnabled(s.momentaryRadio);
    m_jumpRadio->setEnabled(s.jumpRadio);
    m_blockNumber->setEnabled(s.jumpTarget);
    m_blockName->setEnabled(s.jumpTarget);
    if (!s.jumpTarget) {
        m_blockNumber->setCurrentIndex(-1);
        // The number can be typed and belong to no row, so the text is emptied as well as the
        // index.
        m_blockNumber->setEditText(QString());
        m_blockName->setCurrentIndex(-1);
    }
    m_otherRadio->setEnabled(s.otherRadio);
    m_otherList->setEnabled(s.otherList);
    if (!s.otherList)
        m_otherList->setCurrentIndex(-1);
    m_macroRadio->setEnabled(s.macroRadio);
    m_macroList->setEnabled(s.macroList);
    m_editMacros->setEnabled(s.macroList);
    // Keeping the macro selection is a state of its own, apart from enabling the list, so the two
    // can differ.
    if (!s.macroKeepsSelection)
        m_macroList->setCurrentIndex(-1);
    m_securityLabel->setEnabled(s.security);
    m_securityNumber->setEnabled(s.security);
    m_securityName->setEnabled(s.security);
    if (!s.security) {
        m_securityNumber->setCurrentIndex(-1);
        m_securityName->setCurrentIndex(-1);
    }
    m_update->setEnabled(s.updateAndClear);
    m_clear->setEnabled(s.updateAndClear);
    m_textStrip->setEnabled(s.textStrip);
}

void FunctionKeyEditor::OnSelectionChanged()
{
    // SelectRow below changes the selection from within this handler; the flag keeps that change
    // from asking the host again and reloading the key. It must be reset on every way out, so an
    // early return added further down would leave the editor deaf to selections.
    if (m_inSelectionChange)
        return;
    m_inSelectionChange = true;
    const int row = GetSelectedRow();
    if (m_host.ConfirmDiscardOfRow()) {
        if (row >= 0) {
            GetKeyOfRow(row, m_edited);
        } else {
            // With no row selected the edited key becomes a fresh one, so no stale key stays
            // behind the controls.
            const DKey fresh(1);
            m_edited.Assign(fresh);
        }
        ShowKey(m_edited);
        m_currentRow = row;
        UpdateControls();
        // Comes after ShowKey and UpdateControls, so that the newly loaded key counts as unedited
        // however the controls were filled.
        m_host.MarkRowModified(false);
    } else if (m_currentRow >= 0) {
        // The host refused: the selection goes back to the row still being edited, and m_edited
        // and its operands are kept. At the start m_currentRow is -1 and there is no row to return
        // to.
        SelectRow(m_currentRow);
        UpdateControls();
    }
    if (row >= 0) {
        const int32_t function = m_edited.type.GetValue();
        const bool value = m_edited.value.IsSupported();
        // The other-function list is the fallback. The number edits are chosen only if the model
        // supports a value.
        QWidget* operand = m_otherList;
        if (function == KeyFunction::IO)
            operand = m_address;
        else if (function == KeyFunction::Increment && value)
            operand = m_incrementValue;
        else if (function == KeyFunction::Decrement && value)
            operand = m_decrementValue;
        else if (function == KeyFunction::Set && value)
            operand = m_setValue;
        else if (function == KeyFunction::BlockJump)
            operand = m_blockNumber;
        operand->setFocus(Qt::OtherFocusReason);
    }
    m_inSelectionChange = false;
}

void FunctionKeyEditor::onFunctionRadio(int32_t function)
{
    // The new radio is already checked here, so ReadKey builds the key for the new function.
    // UpdateControls must come next, as it enables the operand and empties the others; the switch
    // then writes the operand as the key holds it, which an earlier write could lose to the
    // emptying.
    ReadKey(m_edited);
    UpdateControls();
    const QString value = QString::number(m_edited.value.GetValue());
    switch (function) {
    case KeyFunction::IO:
        m_eventValue->setText(FromAnsi(m_edited.eventValue.GetTextValue()));
        m_io.UpdateData(false);
        selectExactText(*m_event, FromAnsi(m_edited.ioEventType.GetTextValue()));
        selectFirstWhenNone(*m_event);
        break;
    case KeyFunction::BlockJump:
        m_blockNumber->setEditText(QString::number(m_edited.blockNo.GetValue()));
        bringBlockNameInStep();
        break;
    case KeyFunction::Set:
        m_setValue->setText(value);
        break;
    case KeyFunction::Increment:
        m_incrementValue->setText(value);
        break;
    case KeyFunction::Decrement:
        m_decrementValue->setText(value);
        break;
    case FunctionKeyControlInput::kOtherFunction:
        selectExactText(*m_otherList, FromAnsi(m_edited.type.GetTextValue()));
        selectFirstWhenNone(*m_otherList);
        break;
    case KeyFunction::Macro:
        // The first macro is selected after ReadKey has run, so it stands in the control alone
        // until the next ReadKey takes it into m_edited.
        selectFirstWhenNone(*m_macroList);
        break;
    default:
        break;
    }
}

void FunctionKeyEditor::onEventChosen()
{
    // Reads the event value under the newly chosen event before UpdateControls decides whether
    // that event has a value and empties the edit if not.
    ReadKey(m_edited);
    UpdateControls();
    m_setValue->setText(QString::number(m_edited.value.GetValue()));
}

// The number is what ReadKey stores, so a chosen name has to be turned into its number. If this
// changes the number's text, onBlockNumberChanged selects the name again; that selection emits no
// activated, so the exchange ends there.
void FunctionKeyEditor::onBlockNameChosen()
{
    ShowBlockNumberOfName(*m_blockNumber, *m_blockName);
}

void FunctionKeyEditor::onBlockNumberChanged(const QString& text)
{
    SelectBlockNameOfNumber(*m_blockName, text);
}

void FunctionKeyEditor::bringBlockNameInStep()
{
    onBlockNumberChanged(m_blockNumber->currentText());
}

} // namespace td
