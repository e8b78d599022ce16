/*
 * Edits one macro step as either a signal action or a block jump. m_step is the step being edited
 * and the result, while m_binding backs the signal entry and supplies the values shown when a
 * radio button is clicked. SetMacroStep must come before the dialog opens; OnInitItems then fills
 * the combos and loads the step. UpdateControls derives what is enabled or blank from the radios
 * and the chosen event. Validate saves the controls into m_step before checking it, and
 * GetMacroStep hands that step out.
 */
#include "ui/project/CDiaMacroEvent.h"

#include "compiler/blocks/TOMacroKey.h"
#include "core/Validation.h"
#include "objects/lists/KeySteps.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/panels/BlockChoiceCombos.h"
#include "ui/panels/FunctionKeyRules.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/shell/TextCodec.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

bool carriesEventValue(int32_t event)
{
    // Relies on the event values from Grouped to DecAnalog being one unbroken range, both ends
    // included. LoadStep leaves the value field blank for events outside it.
    return event >= KeyIOEvent::Grouped && event <= KeyIOEvent::DecAnalog;
}

// The event whose display text the combo shows; 0 for none.
int32_t shownEvent(const QComboBox& combo)
{
    DMacroKey::IOEventTypeField event;
    const QString text = combo.currentText();
    if (text.isEmpty())
        return 0;
    event.SetText(ToAnsi(text));
    // The text is converted to an event and back. Only if the same text returns was it really an
    // event's display text; otherwise the value in the scratch field can't be relied on and 0 is
    // given.
    return FromAnsi(event.GetTextValue()) == text ? event.GetValue() : 0;
}

void selectExactText(QComboBox& combo, const QString& text)
{
    // A text that isn't in the list gives index -1, which leaves the combo without a selection.
    combo.setCurrentIndex(combo.findText(text, Qt::MatchExactly));
}

} // namespace

CDiaMacroEvent::CDiaMacroEvent(QWidget* parent)
    : CDiaGeneral(parent),
      m_ioRadio(DialogItem(new QRadioButton("&I/O:"), kIORadio)),
      m_address(DialogItem(new CIOEdit, kAddress)),
      m_browse(DialogItem(new CIOButton, kBrowse)),
      m_indexCombo(DialogItem(new QComboBox, kIndexCombo)),
      m_stationCombo(DialogItem(new QComboBox, kStationCombo)),
      m_signalName(DialogItem(new QLineEdit, kSignalName)),
      m_eventLabel(DialogItem(new QLabel("&Event:"), kEventLabel)),
      m_event(DialogItem(new QComboBox, kEvent)),
      m_eventValueLabel(DialogItem(new QLabel("&Value:"), kEventValueLabel)),
      m_eventValue(DialogItem(new QLineEdit, kEventValue)),
      m_jumpRadio(DialogItem(new QRadioButton("&Jump to block:"), kJumpRadio)),
      m_blockNumber(DialogItem(new QComboBox, kBlockNumber)),
      m_blockName(DialogItem(new CZEVComboBox, kBlockName))
{
    setWindowTitle("Macro event");
    // What the type field allows decides which of the two kinds of step UpdateControls may enable.
    m_ioSupported = m_step.type.IsValueAllowed(KeyFunction::IO);
    m_jumpSupported = m_step.type.IsValueAllowed(KeyFunction::BlockJump);
    // A new step starts with this event. SetMacroStep, called later, replaces m_step as a whole,
    // while m_binding keeps the event for onIORadio to return to.
    m_step.ioEventType.SetText("Set");
    m_binding.ioEventType.SetText("Set");

    m_signalName->setReadOnly(true);
    MakeEditable(*m_blockNumber);
    m_eventLabel->setBuddy(m_event);
    m_eventValueLabel->setBuddy(m_eventValue);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(m_ioRadio, 0, 0);
    auto* signal = new QHBoxLayout;
    // The element type is spelled out because the pointers are of different widget classes and no
    // common type would be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_address, m_browse, m_indexCombo, m_stationCombo, m_signalName})
        signal->addWidget(widget);
    grid->addLayout(signal, 0, 1, 1, 2);
    grid->addWidget(m_eventLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(m_event, 1, 1);
    auto* value = new QHBoxLayout;
    value->addWidget(m_eventValueLabel);
    value->addWidget(m_eventValue);
    grid->addLayout(value, 1, 2);
    grid->addWidget(m_jumpRadio, 2, 0);
    grid->addWidget(m_blockNumber, 2, 1);
    grid->addWidget(m_blockName, 2, 2);
    layout->addLayout(grid);
    AddOkCancel(*this, *layout);

    auto* radios = new QButtonGroup(this);
    // LoadStep gets this group back through m_ioRadio, so both radios must belong to it.
    radios->addButton(m_ioRadio);
    radios->addButton(m_jumpRadio);
    connect(m_ioRadio, &QRadioButton::clicked, this, &CDiaMacroEvent::onIORadio);
    connect(m_jumpRadio, &QRadioButton::clicked, this, &CDiaMacroEvent::onJumpRadio);
    // activated comes only from the user's choice, so selecting an event in code doesn't call
    // UpdateControls again.
    connect(m_event, &QComboBox::activated, this, &CDiaMacroEvent::UpdateControls);
    connect(m_blockName, &QComboBox::activated, this, [this] { ShowBlockNumberOfName(*m_blockNumber, *m_blockName); });
    // Unlike activated, this signal also follows setEditText in code, so the block name keeps up
    // with the number however it is changed.
    connect(m_blockNumber, &QComboBox::editTextChanged, this,
            [this](const QString& text) { SelectBlockNameOfNumber(*m_blockName, text); });
    connect(m_blockNumber, &QComboBox::activated, this,
            [this](int index) { SelectBlockNameOfNumber(*m_blockName, m_blockNumber->itemText(index)); });
}

CDiaMacroEvent::~CDiaMacroEvent()
{
    // The combo boxes signal changes while the window part tears them down.
    for (QWidget* control : findChildren<QWidget*>())
        control->disconnect(this);
}

void CDiaMacroEvent::OnInitItems()
{
    // The entry is bound to m_binding rather than m_step, so a signal being typed reaches the step
    // only through SaveStep.
    m_io.Init(nullptr, m_address, m_browse, m_indexCombo, m_stationCombo, m_signalName, &m_binding.io);
    // The combos are filled before LoadStep, which finds the event by searching the entries.
    FillComboAndSelect(m_binding.ioEventType, *m_event);
    FillBlockChoiceCombos(*m_blockNumber, *m_blockName);
    m_ioRadio->setChecked(true);
    LoadStep(m_step);
    // Runs after the load, since the enabled controls and the value's label depend on the radio
    // and event now shown.
    UpdateControls();
}

void CDiaMacroEvent::LoadStep(const DMacroKey& step)
{
    QButtonGroup* group = m_ioRadio->group();
    // An exclusive group refuses to uncheck its checked button, so exclusiveness is lifted while
    // both radios are cleared. A step of another type then leaves both off, and SaveStep writes
    // nothing into it.
    group->setExclusive(false);
    m_ioRadio->setChecked(false);
    m_jumpRadio->setChecked(false);
    group->setExclusive(true);
    switch (step.type.GetValue()) {
    case KeyFunction::IO:
        m_ioRadio->setChecked(true);
        m_binding.io.CopyFrom(step.io);
        // false moves data from m_binding to the controls, so the copy must come first; SaveStep
        // passes true for the other direction.
        m_io.UpdateData(false);
        selectExactText(*m_event, FromAnsi(step.ioEventType.GetTextValue()));
        m_eventValue->setText(carriesEventValue(step.ioEventType.GetValue()) ? FromAnsi(step.eventValue.GetTextValue())
                                                                              : QString());
        break;
    case KeyFunction::BlockJump:
        m_jumpRadio->setChecked(true);
        // The number goes in as text, so a block that isn't in the list can be shown as well.
        m_blockNumber->setEditText(QString::number(step.blockNo.GetValue()));
        SelectBlockNameOfNumber(*m_blockName, m_blockNumber->currentText());
        break;
    default:
        break;
    }
}

void CDiaMacroEvent::UpdateControls()
{
    // A kind of step counts as active only when it is supported and its radio is checked. The
    // controls of an inactive kind are blanked as well as disabled.
    const bool io = m_ioSupported && m_ioRadio->isChecked();
    m_io.Enable(io);
    if (!io) {
        m_address->clear();
        m_signalName->clear();
        m_indexCombo->setCurrentIndex(-1);
        m_stationCombo->setCurrentIndex(-1);
    }
    // Without an I/O step, or where the event field isn't supported, the combo falls back to the
    // first entry of the event list.
    if (!io || !m_binding.ioEventType.IsSupported())
        selectExactText(*m_event, FromAnsi(m_binding.ioEventType.GetEnumArray().LoadTexts().GetEntry(0)->displayText));
    // Read after the fallback above, because the label belongs to the event now shown. An empty
    // label means that the event takes no value, and the value field is disabled.
    const std::string label = GetEventValueLabel(shownEvent(*m_event));
    m_eventValueLabel->setText(FromAnsi(label));
    m_eventValueLabel->setEnabled(io && !label.empty());
    m_eventValue->setEnabled(io && !label.empty());
    m_eventLabel->setEnabled(io);
    m_event->setEnabled(io);
    // m_jumpPermitted is cleared by DisallowBlockJump, so even a supported jump can be barred for
    // a macro that has one.
    const bool jump = m_jumpSupported && m_jumpPermitted;
    m_jumpRadio->setEnabled(jump);
    const bool target = jump && m_jumpRadio->isChecked();
    m_blockNumber->setEnabled(target);
    m_blockName->setEnabled(target);
    if (!target) {
        m_blockNumber->setCurrentIndex(-1);
        // The combo is editable, so dropping the selection isn't relied on to empty its text.
        m_blockNumber->setEditText(QString());
        m_blockName->setCurrentIndex(-1);
    }
}

void CDiaMacroEvent::onIORadio()
{
    // The first pass enables the signal controls and blanks the block fields. The values are
    // filled in next, and the second pass then fits the label and the value field to the event
    // just selected.
    UpdateControls();
    m_eventValue->setText(FromAnsi(m_binding.eventValue.GetTextValue()));
    m_io.UpdateData(false);
    selectExactText(*m_event, FromAnsi(m_binding.ioEventType.GetTextValue()));
    // Covers a stored event whose text the combo doesn't offer.
    if (m_event->currentIndex() < 0 && m_event->count() > 0)
        m_event->setCurrentIndex(0);
    UpdateControls();
}

void CDiaMacroEvent::onJumpRadio()
{
    // Comes before the number is set, as it enables the block fields. One pass is enough here,
    // because nothing it enables depends on the block number.
    UpdateControls();
    m_blockNumber->setEditText(QString::number(m_binding.blockNo.GetValue()));
    SelectBlockNameOfNumber(*m_blockName, m_blockNumber->currentText());
}

void CDiaMacroEvent::SaveStep(DMacroKey& step)
{
    // Only the fields of the checked kind are written; those of the other kind keep what they
    // held.
    if (m_ioRadio->isChecked()) {
        step.type.SetValue(KeyFunction::IO);
        m_io.UpdateData(true);
        step.io.CopyFrom(m_binding.io);
        step.ioEventType.SetText(ToAnsi(m_event->currentText()));
        // The number format depends on both the event and the signal's datatype, so those two are
        // stored in the step first.
        step.eventValue.SetNumberText(ToAnsi(m_eventValue->text()),
                                      GetEventValueNumberCode(step.ioEventType.GetValue(), step.io.GetDatatype()));
    } else if (m_jumpRadio->isChecked()) {
        step.type.SetValue(KeyFunction::BlockJump);
        step.blockNo.SetText(ToAnsi(m_blockNumber->currentText()));
    }
}

bool CDiaMacroEvent::Validate()
{
    // The converter checks m_step, not the controls, so the controls are saved first. A failed
    // check leaves m_step changed, but the dialog stays the only holder of it.
    SaveStep(m_step);
    if (m_ioRadio->isChecked() && !m_io.CheckAddress(true))
        return false;
    TOMacroKey* converter = GetTOMacroKeyForCurrentTerminal();
    DDataField* failing = nullptr;
    // With no converter for the current terminal, the step passes without this check.
    return !converter || CheckValidationCode(converter->CheckAll(m_step, &failing));
}

void CDiaMacroEvent::StoreToProject()
{
    // Despite the name, the target is m_step; the caller collects the result with GetMacroStep.
    SaveStep(m_step);
}

} // namespace td
