#include "ui/sheets/DiaGrTouchKeyGeneral.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/RadioChoice.h"
#include "ui/panels/FunctionKeyRules.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"
#include "ui/sheets/CDiaOffsetGainCalc.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <climits>
#include <memory>
#include <optional>

namespace td {

namespace {

// The data type code of a plain signed decimal and of an unsigned 32-bit number.
constexpr int32_t kPlainNumber = 0;
constexpr int32_t kUnsigned32 = 64;

bool isValueEvent(int32_t event)
{
    return event >= TouchKeyEvent::Grouped && event <= TouchKeyEvent::DecAnalog;
}

// The functions that the action radios choose, or that the page does not offer.
bool isOfferedInFunctionCombo(int32_t value)
{
    return value != TouchKeyFunction::IO && value != TouchKeyFunction::BlockJump &&
           value != TouchKeyFunction::Macro && value != 9 && value != 10;
}

// The button style radios: index 0, 1, 2 stand for the styles 1, 2, 3.
int32_t styleIndexToValue(int32_t index)
{
    return index >= 0 && index <= 2 ? index + 1 : 0;
}

int32_t styleValueToIndex(int32_t value)
{
    return value >= 1 && value <= 3 ? value - 1 : -1;
}

QString displayText(const std::string& oem, const QWidget* control)
{
    return FromAnsi(ControlNeedsOemConversion(control) ? OemToAnsi(oem) : oem);
}

std::string storedText(const QString& shown, const QWidget* control)
{
    const std::string text = ToAnsi(shown);
    return ControlNeedsOemConversion(control) ? AnsiToOem(text) : text;
}

} // namespace

const std::array<BindingRow<DiaGrTouchKeyGeneral, DGrTouchKey>, 7> DiaGrTouchKeyGeneral::kRows = {
    [](FieldBinding& record, DiaGrTouchKeyGeneral& page, DGrTouchKey& copy) {
        record.Clear();
        record.SetDialog(&page);
        record.SetControl(page.m_style[0]);
        record.BindFieldKind1(copy.ButtonType());
        record.BindVariable(page.buttonStyle);
        record.SetToFieldConverter(styleIndexToValue);
        record.SetFromFieldConverter(styleValueToIndex);
        for (const int32_t id : kStyleIds)
            record.AddDependentItem(id);
    },
    [](FieldBinding& record, DiaGrTouchKeyGeneral& page, DGrTouchKey& copy) {
        BindChoiceText(record, &page, copy.IOEventType(), page.eventText, page.m_event, nullptr);
    },
    [](FieldBinding& record, DiaGrTouchKeyGeneral& page, DGrTouchKey& copy) {
        BindColorButton(record, &page, copy.BgColor(), page.bgColour, page.m_color);
    },
    [](FieldBinding& record, DiaGrTouchKeyGeneral& page, DGrTouchKey& copy) {
        // The combo's text: a number the user empties or has not typed yet stays a text
        // until it is checked.
        record.Clear();
        record.SetDialog(&page);
        record.SetControl(page.m_blockNo);
        record.BindFieldKind3(copy.BlockNo());
        record.BindVariable(page.blockNoText);
        record.AddDependentControl(page.m_blockName);
    },
    [](FieldBinding& record, DiaGrTouchKeyGeneral& page, DGrTouchKey& copy) {
        BindChoiceText(record, &page, copy.Type(), page.functionText, page.m_function, nullptr);
    },
    [](FieldBinding& record, DiaGrTouchKeyGeneral& page, DGrTouchKey& copy) {
        BindScaledNumber(record, &page, copy.Gain(), page.gain, page.m_gain, page.m_gainLabel);
    },
    [](FieldBinding& record, DiaGrTouchKeyGeneral& page, DGrTouchKey& copy) {
        BindScaledNumber(record, &page, copy.Offset(), page.offset, page.m_offset, page.m_offsetLabel);
    },
};

DiaGrTouchKeyGeneral::DiaGrTouchKeyGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

DGrTouchKey* DiaGrTouchKeyGeneral::copy() const
{
    return GetSheet() ? dynamic_cast<DGrTouchKey*>(GetSheet()->GetEditedObject()) : nullptr;
}

IOAddressEntry* DiaGrTouchKeyGeneral::binder() const
{
    return GetSheet() ? GetSheet()->GetBinder() : nullptr;
}

QRadioButton* DiaGrTouchKeyGeneral::ActionRadio(Action action) const
{
    return m_actions ? static_cast<QRadioButton*>(m_actions->button(static_cast<int>(action))) : nullptr;
}

DiaGrTouchKeyGeneral::Action DiaGrTouchKeyGeneral::checkedAction() const
{
    // No radio on counts as "Other function".
    const int checked = m_actions->checkedId();
    return checked < 0 ? Action::Function : static_cast<Action>(checked);
}

void DiaGrTouchKeyGeneral::checkAction(Action action)
{
    SetRadioChoice(m_actions, static_cast<int>(action));
}

void DiaGrTouchKeyGeneral::CreateControls()
{
    auto* layout = new QGridLayout(this);
    m_actions = new QButtonGroup(this);
    const auto addAction = [&](Action action, const char* text, int32_t id, int row) {
        auto* radio = DialogItem(new QRadioButton(text, this), id);
        m_actions->addButton(radio, static_cast<int>(action));
        layout->addWidget(radio, row, 0);
        connect(radio, &QRadioButton::clicked, this, [this, action] { onActionClicked(action); });
    };

    addAction(Action::IO, "&I/O:", kIORadioId, 0);
    auto* signal = new QHBoxLayout;
    m_address = DialogItem(new QLineEdit(this), kAddressId);
    m_browse = DialogItem(new CIOButton(this), kBrowseId);
    m_browse->setText("I/O");
    m_index = DialogItem(new QComboBox(this), kIndexId);
    m_datatype = DialogItem(new QComboBox(this), kDatatypeId);
    m_signalName = DialogItem(new QLineEdit(this), kSignalNameId);
    for (QWidget* control : {static_cast<QWidget*>(m_address), static_cast<QWidget*>(m_browse),
                             static_cast<QWidget*>(m_index), static_cast<QWidget*>(m_datatype),
                             static_cast<QWidget*>(m_signalName)})
        signal->addWidget(control);
    layout->addLayout(signal, 0, 1, 1, 3);
    m_eventLabel = DialogItem(new QLabel("&Event:", this), kEventLabelId);
    m_event = DialogItem(new QComboBox(this), kEventComboId);
    m_eventLabel->setBuddy(m_event);
    m_valueLabel = DialogItem(new QLabel("&Value:", this), kValueLabelId);
    m_value = DialogItem(new QLineEdit(this), kValueEditId);
    m_valueLabel->setBuddy(m_value);
    layout->addWidget(m_eventLabel, 1, 0);
    layout->addWidget(m_event, 1, 1);
    layout->addWidget(m_valueLabel, 1, 2);
    layout->addWidget(m_value, 1, 3);

    addAction(Action::Jump, "&Jump to block:", kJumpRadioId, 2);
    m_blockNo = DialogItem(new QComboBox(this), kBlockNoComboId);
    MakeEditable(*m_blockNo);
    m_blockName = DialogItem(new CZEVComboBox(this), kBlockNameComboId);
    layout->addWidget(m_blockNo, 2, 1);
    layout->addWidget(m_blockName, 2, 2, 1, 2);

    addAction(Action::Function, "&Other function:", kFunctionRadioId, 3);
    m_function = DialogItem(new QComboBox(this), kFunctionComboId);
    layout->addWidget(m_function, 3, 1, 1, 3);

    addAction(Action::Macro, "&Macro", kMacroRadioId, 4);
    m_macro = DialogItem(new QComboBox(this), kMacroComboId);
    m_editMacros = DialogItem(new QPushButton("&Edit macros", this), kEditMacrosId);
    layout->addWidget(m_macro, 4, 1, 1, 2);
    layout->addWidget(m_editMacros, 4, 3);

    auto* style = DialogItem(new QGroupBox("Button style", this), kStyleGroupId);
    auto* inStyle = new QHBoxLayout(style);
    const std::array<const char*, 3> styles = {"Circular", "Rectangular", "Invisible"};
    for (size_t i = 0; i < styles.size(); ++i) {
        m_style[i] = DialogItem(new QRadioButton(styles[i], style), kStyleIds[i]);
        inStyle->addWidget(m_style[i]);
    }
    layout->addWidget(style, 5, 0, 1, 3);
    m_color = DialogItem(new CColorSelectButton(this), kColorButtonId);
    m_color->setText("BG");
    layout->addWidget(m_color, 5, 3);

    m_scaling = DialogItem(new QGroupBox("&Engineering units scaling", this), kScalingGroupId);
    auto* inScaling = new QGridLayout(m_scaling);
    m_offsetLabel = DialogItem(new QLabel("&Offset:", m_scaling), kOffsetLabelId);
    m_offset = DialogItem(new QLineEdit(m_scaling), kOffsetEditId);
    m_offsetLabel->setBuddy(m_offset);
    m_gainLabel = DialogItem(new QLabel("&Gain:", m_scaling), kGainLabelId);
    m_gain = DialogItem(new QLineEdit(m_scaling), kGainEditId);
    m_gainLabel->setBuddy(m_gain);
    m_calc = DialogItem(new QPushButton("Calc...", m_scaling), kCalcId);
    inScaling->addWidget(m_offsetLabel, 0, 0);
    inScaling->addWidget(m_offset, 0, 1);
    inScaling->addWidget(m_gainLabel, 1, 0);
    inScaling->addWidget(m_gain, 1, 1);
    inScaling->addWidget(m_calc, 0, 2);
    layout->addWidget(m_scaling, 6, 0, 1, 4);
    layout->setRowStretch(7, 1);

    connect(m_blockNo, &QComboBox::textActivated, this, &DiaGrTouchKeyGeneral::blockNumberChosen);
    connect(m_blockNo->lineEdit(), &QLineEdit::textEdited, this, &DiaGrTouchKeyGeneral::blockNumberChosen);
    connect(m_blockName, &QComboBox::textActivated, this, &DiaGrTouchKeyGeneral::blockNameChosen);
    connect(m_event, &QComboBox::activated, this, [this] { onEventChosen(); });
    connect(m_editMacros, &QPushButton::clicked, this, [this] { onEditMacros(); });
    connect(m_calc, &QPushButton::clicked, this, [this] { onCalc(); });
    m_value->installEventFilter(this);
}

void DiaGrTouchKeyGeneral::OnPageInit()
{
    DGrTouchKey* key = copy();
    if (!key)
        return;
    DGrTouchKey::TypeField& type = key->Type();
    m_ioAllowed = type.IsValueAllowed(TouchKeyFunction::IO);
    m_jumpAllowed = type.IsValueAllowed(TouchKeyFunction::BlockJump);
    m_macroAllowed = type.IsValueAllowed(TouchKeyFunction::Macro);
    m_functionSupported = type.IsSupported();
    SetupItemControls();
    if (IOAddressEntry* entry = binder())
        entry->Attach(nullptr, m_address, m_browse, m_index, m_datatype, m_signalName, &key->IO());

    const EnumArray& functions = type.GetEnumArray();
    for (int n = 0; n < functions.GetCount(); ++n) {
        const int32_t value = functions.GetEntry(n)->value;
        if (isOfferedInFunctionCombo(value) && type.IsValueAllowed(value))
            m_function->addItem(FromAnsi(type.GetChoiceText(n)));
    }
    DGrTouchKey::IOEventTypeField& event = key->IOEventType();
    const EnumArray& events = event.GetEnumArray();
    for (int n = 0; n < events.GetCount(); ++n) {
        // Each event once, with its value; a second keyword of a value adds no choice.
        const int32_t value = events.GetEntry(n)->value;
        if (event.IsValueAllowed(value) && m_event->findData(value) < 0)
            m_event->addItem(FromAnsi(event.GetChoiceText(n)), value);
    }
    SelectFieldTextInCombo(event, *m_event);
    SetModified(false);

    fillBlockCombos();
    fillMacroCombo();

    SetRadioChoice(m_actions, -1);
    switch (type.GetValue()) {
    case TouchKeyFunction::IO:
        checkAction(Action::IO);
        if (IOAddressEntry* entry = binder())
            entry->UpdateData(false);
        SelectFieldTextInCombo(event, *m_event);
        m_value->setText(isValueEvent(event.GetValue()) ? FromAnsi(key->EventValue().Get()) : QString());
        break;
    case TouchKeyFunction::BlockJump:
        checkAction(Action::Jump);
        showBlockNumber();
        break;
    case TouchKeyFunction::Macro: checkAction(Action::Macro); break;
    default:
        checkAction(Action::Function);
        SelectFieldTextInCombo(type, *m_function);
        break;
    }
    updateControls();
}

void DiaGrTouchKeyGeneral::updateControls()
{
    DGrTouchKey* key = copy();
    if (!key)
        return;
    const bool io = m_ioAllowed && m_actions->checkedId() == static_cast<int>(Action::IO);
    ActionRadio(Action::IO)->setEnabled(m_ioAllowed);
    if (IOAddressEntry* entry = binder()) {
        entry->Enable(io);
        if (!io) {
            entry->ShowAddress("", 0, 0, "");
            m_datatype->clear();
        }
    }
    const bool eventSupported = key->IOEventType().IsSupported();
    m_event->setEnabled(io && eventSupported);
    m_eventLabel->setEnabled(m_event->isEnabled());
    if (!m_event->isEnabled())
        m_event->setCurrentIndex(m_event->findData(TouchKeyEvent::Momentary));
    // The shown event by its value, so that the page works in every language.
    const int32_t event = m_event->currentIndex() < 0 ? 0 : m_event->currentData().toInt();
    const bool valueEvent = isValueEvent(event);
    m_valueLabel->setText(FromAnsi(GetEventValueLabel(event)));
    m_value->setEnabled(io && eventSupported && valueEvent);
    m_valueLabel->setEnabled(m_value->isEnabled());

    ActionRadio(Action::Jump)->setEnabled(m_jumpAllowed);
    const bool jump = m_jumpAllowed && m_actions->checkedId() == static_cast<int>(Action::Jump);
    m_blockNo->setEnabled(jump);
    m_blockName->setEnabled(jump);
    if (!jump) {
        m_blockNo->setCurrentIndex(-1);
        m_blockName->setCurrentIndex(-1);
    }

    ActionRadio(Action::Function)->setEnabled(m_functionSupported);
    m_function->setEnabled(m_functionSupported && m_actions->checkedId() == static_cast<int>(Action::Function));
    if (!m_function->isEnabled())
        m_function->setCurrentIndex(-1);

    ActionRadio(Action::Macro)->setEnabled(m_macroAllowed);
    const bool macro = m_actions->checkedId() == static_cast<int>(Action::Macro);
    m_macro->setEnabled(macro);
    m_editMacros->setEnabled(macro);
    if (!macro)
        m_macro->setCurrentIndex(-1);

    const bool scaling = event == TouchKeyEvent::InpAnalog && key->Gain().IsSupported() && io;
    for (QWidget* control : {static_cast<QWidget*>(m_scaling), static_cast<QWidget*>(m_offsetLabel),
                             static_cast<QWidget*>(m_offset), static_cast<QWidget*>(m_gainLabel),
                             static_cast<QWidget*>(m_gain), static_cast<QWidget*>(m_calc)})
        control->setEnabled(scaling);
}

void DiaGrTouchKeyGeneral::fillBlockCombos()
{
    m_blockNo->clear();
    m_blockName->clear();
    DBlockContainer* blocks = GetBlockContainer();
    if (!blocks)
        return;
    DContainer::Position at;
    for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at)) {
        auto* block = dynamic_cast<DBlock*>(child);
        if (!block)
            continue;
        m_blockNo->addItem(QString::number(block->no.GetValue()));
        if (!block->name.Get().empty())
            m_blockName->addItem(displayText(block->name.Get(), m_blockName));
    }
}

void DiaGrTouchKeyGeneral::fillMacroCombo()
{
    m_macro->clear();
    DMacrosContainer* macros = GetMacrosContainer();
    DGrTouchKey* key = copy();
    if (!macros || !key)
        return;
    int chosen = -1;
    for (int32_t i = 0; i < macros->GetCount(); ++i) {
        if (const DMacroEventContainer* macro = macros->GetMacroAt(i)) {
            if (chosen < 0 && macro->no.GetValue() == key->Value().GetValue())
                chosen = m_macro->count();
            m_macro->addItem(displayText(macro->name.Get(), m_macro));
        }
    }
    // The first item added is selected by the combo box itself.
    m_macro->setCurrentIndex(chosen);
}

void DiaGrTouchKeyGeneral::showBlockNumber()
{
    DGrTouchKey* key = copy();
    if (!key)
        return;
    const QString text = QString::number(key->BlockNo().GetValue());
    if (const int index = m_blockNo->findText(text, Qt::MatchExactly); index >= 0)
        m_blockNo->setCurrentIndex(index);
    else
        m_blockNo->setEditText(text);
    blockNumberChosen(text);
}

void DiaGrTouchKeyGeneral::blockNumberChosen(const QString& text)
{
    DGrTouchKey* key = copy();
    const std::optional<uint32_t> number = ParseUInt32Strict(ToAnsi(text));
    DBlockContainer* blocks = GetBlockContainer();
    DBlock* block = number && blocks && *number <= INT32_MAX ? blocks->FindBlock(static_cast<int32_t>(*number)) : nullptr;
    m_blockName->setCurrentIndex(
        block && !block->name.Get().empty()
            ? m_blockName->findText(displayText(block->name.Get(), m_blockName), Qt::MatchExactly)
            : -1);
    if (key && number)
        key->BlockNo().SetValue(*number);
}

void DiaGrTouchKeyGeneral::blockNameChosen(const QString& text)
{
    DGrTouchKey* key = copy();
    DBlockContainer* blocks = GetBlockContainer();
    if (!key || !blocks)
        return;
    const std::string name = storedText(text, m_blockName);
    DContainer::Position at;
    for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at)) {
        auto* block = dynamic_cast<DBlock*>(child);
        if (!block || block->name.Get() != name)
            continue;
        const QString number = QString::number(block->no.GetValue());
        if (const int index = m_blockNo->findText(number, Qt::MatchExactly); index >= 0)
            m_blockNo->setCurrentIndex(index);
        else
            m_blockNo->setEditText(number);
        key->BlockNo().SetValue(block->no.GetValue());
        return;
    }
}

void DiaGrTouchKeyGeneral::storeEventValue()
{
    DGrTouchKey* key = copy();
    if (!key)
        return;
    if (IOAddressEntry* entry = binder())
        entry->UpdateData(true);
    const int32_t event = key->IOEventType().GetValue();
    int32_t datatype = kPlainNumber;
    if (event == TouchKeyEvent::Grouped)
        datatype = kUnsigned32;
    else if (isValueEvent(event))
        datatype = static_cast<int32_t>(key->IO().GetDatatype());
    key->EventValue().SetNumberText(ToAnsi(m_value->text()), datatype);
    m_value->setText(FromAnsi(key->EventValue().Get()));
}

void DiaGrTouchKeyGeneral::onEventChosen()
{
    DGrTouchKey* key = copy();
    if (!key)
        return;
    storeEventValue();
    updateControls();
    m_value->setText(isValueEvent(key->IOEventType().GetValue()) ? FromAnsi(key->EventValue().Get()) : QString());
}

void DiaGrTouchKeyGeneral::onActionClicked(Action action)
{
    DGrTouchKey* key = copy();
    if (!key)
        return;
    updateControls();
    switch (action) {
    case Action::IO:
        m_value->setText(FromAnsi(key->EventValue().Get()));
        if (IOAddressEntry* entry = binder())
            entry->UpdateData(false);
        SelectFieldTextInCombo(key->IOEventType(), *m_event);
        if (m_event->currentIndex() < 0 && m_event->count() > 0)
            m_event->setCurrentIndex(0);
        break;
    case Action::Jump: showBlockNumber(); break;
    case Action::Function:
        SelectFieldTextInCombo(key->Type(), *m_function);
        if (m_function->currentIndex() < 0 && m_function->count() > 0)
            m_function->setCurrentIndex(0);
        break;
    case Action::Macro:
        if (m_macro->currentIndex() < 0 && m_macro->count() > 0)
            m_macro->setCurrentIndex(0);
        break;
    }
}

void DiaGrTouchKeyGeneral::onEditMacros()
{
    std::unique_ptr<QDialog> dialog = CreateRegisteredDialog("CDiaMacro", this);
    if (dialog && dialog->exec() == QDialog::Accepted)
        fillMacroCombo();
}

void DiaGrTouchKeyGeneral::onCalc()
{
    CDiaOffsetGainCalc calculator(nullptr, nullptr, m_offset, m_gain, this);
    calculator.exec();
    storeEventValue();
}

bool DiaGrTouchKeyGeneral::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_value && event->type() == QEvent::FocusOut)
        storeEventValue();
    return CPropertyPageGeneral::eventFilter(watched, event);
}

void DiaGrTouchKeyGeneral::OnPageLeave()
{
    DGrTouchKey* key = copy();
    if (!key)
        return;
    DGrTouchKey::TypeField& type = key->Type();
    switch (checkedAction()) {
    case Action::IO:
        type.SetValue(TouchKeyFunction::IO);
        if (IOAddressEntry* entry = binder())
            entry->UpdateData(true);
        key->EventValue().SetText(ToAnsi(m_value->text()));
        break;
    case Action::Jump: type.SetValue(TouchKeyFunction::BlockJump); break;
    case Action::Macro:
        type.SetValue(TouchKeyFunction::Macro);
        if (DMacrosContainer* macros = GetMacrosContainer())
            if (DMacroEventContainer* macro = macros->FindMacro(storedText(m_macro->currentText(), m_macro)))
                key->Value().SetValue(macro->no.GetValue());
        break;
    case Action::Function:
        if (m_function->currentText().isEmpty() && m_function->count() > 0)
            m_function->setCurrentIndex(0);
        functionText = ToAnsi(m_function->currentText());
        type.SetText(functionText);
        break;
    }
}

void DiaGrTouchKeyGeneral::StoreChangedItems()
{
    storeEventValue();
    CPropertySheetGeneral* sheet = GetSheet();
    if (!sheet)
        return;
    DialogItems([sheet](int n, FieldBinding& record) { return sheet->DescribeItem(n, record); },
                [this](const FieldBinding& record) {
                    return record.IsDialog(this) && record.GetControl() && record.GetControl()->isEnabled();
                })
        .StoreItems();
}

} // namespace td
