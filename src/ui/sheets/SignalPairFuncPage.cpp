/*
 * Edits one function of an object through two signals and eight numbers. Reload finds the
 * container and the function and fills the controls, so it has to run before Validate can create
 * anything. Signals pass between the controls and the function through the scratch fields m_xValue
 * and m_yValue, numbers through m_numbers and the items of DescribeItem. Validate creates or
 * removes the function to suit the signals, then stores the page into it and checks it; OnOK does
 * the same after reading the controls.
 */
#include "ui/sheets/SignalPairFuncPage.h"

#include "core/DFuncContainer.h"
#include "core/Validation.h"
#include "core/DDataField.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/NumberRange.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpressionValidator>

namespace td {

namespace {

// The item indexes of the numbers of each group, in the order they stand in the group.
constexpr int kXNumbers[] = {0, 2, 4, 5};
// These are indexes into captions.numbers and m_numberEdits, not grid rows: index 6, the third
// entry, lands on row 4 because the numbers start at row 2.
constexpr int kYNumbers[] = {1, 3, 6, 7};
// Numbers from this index on are the low and high signal values, whose range UpdateData checks; it
// does not check the four before them.
constexpr int kFirstValue = 4;

} // namespace

// The object is held by reference and must outlive the page. No function is looked up here, so the
// page has none until Reload.
SignalPairFuncPage::SignalPairFuncPage(DBase& object, int32_t functionTypeId, const Captions& captions)
    : m_object(object), m_typeId(functionTypeId)
{
    m_grid = new QGridLayout(this);
    for (const bool y : {false, true}) {
        auto* group = new QGroupBox(y ? captions.yGroup : captions.xGroup, this);
        auto* grid = new QGridLayout(group);
        auto* label = new QLabel("Signal:", group);
        auto* address = new CIOEdit(group);
        SetDialogItemId(address, y ? kSignalYId : kSignalXId);
        label->setBuddy(address);
        auto* browse = new CIOButton(group);
        browse->setText("I/O");
        SetDialogItemId(browse, y ? kBrowseYId : kBrowseXId);
        auto* name = new QLineEdit(group);
        name->setReadOnly(true);
        SetDialogItemId(name, y ? kNameYId : kNameXId);
        grid->addWidget(label, 0, 0);
        grid->addWidget(address, 0, 1);
        grid->addWidget(browse, 0, 2);
        grid->addWidget(name, 1, 1, 1, 2);
        (y ? m_yEntry : m_xEntry).Attach(label, address, browse, nullptr, nullptr, name, y ? &m_yValue : &m_xValue);
        (y ? m_yAddress : m_xAddress) = address;
        // Qt emits textEdited only for the user's typing, not for setText, so filling the edit
        // from code does not mark the sheet modified.
        connect(address, &QLineEdit::textEdited, this, [this] { MarkChanged(); });

        int row = 2;
        for (const int index : y ? kYNumbers : kXNumbers) {
            const NumberControl& number = captions.numbers[static_cast<size_t>(index)];
            auto* numberLabel = new QLabel(number.label, group);
            auto* edit = new QLineEdit(group);
            SetDialogItemId(edit, number.id);
            numberLabel->setBuddy(edit);
            // The pattern admits digits only but also an empty edit, and it sets no upper limit.
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
            grid->addWidget(numberLabel, row, 0);
            grid->addWidget(edit, row, 1, 1, 2);
            ++row;
            m_numberEdits[static_cast<size_t>(index)] = edit;
            // A number counts as a change only while its group's signal is set.
            connect(edit, &QLineEdit::textEdited, this, [this, y] {
                if (!(y ? m_yAddress : m_xAddress)->text().isEmpty())
                    MarkChanged();
            });
        }
        m_grid->addWidget(group, 0, y ? 1 : 0);
    }
}

SignalPairFuncPage::~SignalPairFuncPage() = default;

// Goes by the text in the edit, not by the scratch field, so an address still being typed already
// counts.
bool SignalPairFuncPage::HasXSignal() const
{
    return !m_xAddress->text().isEmpty();
}

DBase* SignalPairFuncPage::FindFunction(int32_t typeId) const
{
    if (!m_functions)
        return nullptr;
    // The first child of the type wins; later ones with the same type id are never reached.
    DContainer::Position position;
    for (DBase* child = m_functions->GetFirst(position); child; child = m_functions->GetNext(position))
        if (child->GetTypeId() == typeId)
            return child;
    return nullptr;
}

// Item n is field n of FieldsOf, and from 2 on also number n - 2: item 6 is number 4. The casts
// are unchecked, so a subclass must return DIOValue fields in the first two places and DUnsigned
// fields in the rest. Without a function the record has no field, but a number keeps its variable
// and control, so it can be read before a function exists.
bool SignalPairFuncPage::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    if (n < 0 || n >= 2 + kNumberCount)
        return false;
    record.SetDialog(this);
    if (n < 2) {
        if (m_function)
            record.BindIOValue(static_cast<DIOValue&>(*FieldsOf(*m_function)[static_cast<size_t>(n)]));
        record.SetControl(n == 0 ? m_xAddress : m_yAddress);
        return true;
    }
    const auto index = static_cast<size_t>(n - 2);
    if (m_function)
        record.BindFieldKind3(static_cast<DUnsigned&>(*FieldsOf(*m_function)[static_cast<size_t>(n)]));
    record.BindVariable(m_numbers[index]);
    record.SetControl(m_numberEdits[index]);
    return true;
}

bool SignalPairFuncPage::UpdateData(bool save)
{
    if (!CPropertyPageFunc::UpdateData(save))
        return false;
    if (!save)
        return true;
    // The range is checked after the base class has read the edits, since it looks at m_numbers:
    // 65535 passes, 65536 is refused.
    for (int index = kFirstValue; index < kNumberCount; ++index)
        if (!CheckNumberRange(NumberEdit(index), m_numbers[static_cast<size_t>(index)], 0, kHighestValue))
            return false;
    return true;
}

// Stops at the first refusal, so when X is refused Y is not stored.
IOAddressEntry* SignalPairFuncPage::storeSignals()
{
    for (IOAddressEntry* entry : {&m_xEntry, &m_yEntry})
        if (!entry->Store(false))
            return entry;
    return nullptr;
}

void SignalPairFuncPage::copySignalsInto(DBase& function) const
{
    const auto fields = FieldsOf(function);
    static_cast<DIOValue&>(*fields[0]).AssignFrom(m_xValue);
    static_cast<DIOValue&>(*fields[1]).AssignFrom(m_yValue);
}

// Needs a function, as m_function is dereferenced unchecked. The scratch fields are filled first
// because the entries show their content.
void SignalPairFuncPage::loadSignals()
{
    const auto fields = FieldsOf(*m_function);
    m_xValue.AssignFrom(static_cast<DIOValue&>(*fields[0]));
    m_yValue.AssignFrom(static_cast<DIOValue&>(*fields[1]));
    m_xEntry.UpdateData(false);
    m_yEntry.UpdateData(false);
}

bool SignalPairFuncPage::Validate(PageValidationResult& result)
{
    // A typed address the driver cannot build leaves the signal as it was: it is refused
    // with the driver's message rather than judged, or dropped, as the signal it replaces.
    if (IOAddressEntry* refused = storeSignals()) {
        result.SetFailingControl(refused->GetAddressControl());
        return false;
    }
    // One signal is enough to keep or create the function; it goes only when both are empty.
    const bool noSignal = m_xValue.IsEmpty() && m_yValue.IsEmpty();
    if (!m_function && !noSignal && m_functions) {
        DBase* created = CreateFunction();
        // The hook runs before the function joins the container and before m_function is set, so
        // Function() still returns null inside it.
        OnFunctionCreated();
        m_functions->AddTail(created);
        m_function = created;
    } else if (m_function && noSignal) {
        DContainer::Position position = m_functions->Find(m_function);
        m_functions->RemoveAt(position);
        // Cleared before the hook, so that OnFunctionRemoved already finds the page without a
        // function.
        m_function = nullptr;
        OnFunctionRemoved();
    }
    // With no function there is nothing to store or check, and the page passes.
    if (!m_function)
        return true;
    // The signals now in the controls are stored before the check, so that a signal entered
    // since the last apply is judged, not the one it replaces.
    StoreItems();
    copySignalsInto(*m_function);
    DDataField* failing = nullptr;
    if (CheckValidationCode(CheckCode(*m_function, &failing)))
        return true;
    // The failing field is traced back to its item to find the control; if no item has it, the
    // check still fails but names no control.
    FieldBinding record;
    if (failing && FindItemByField(failing, record))
        result.SetFailingControl(record.GetControl());
    return false;
}

void SignalPairFuncPage::OnOK()
{
    // A refused read, such as a value above kHighestValue, returns before Validate, so no function
    // is created or removed.
    if (!UpdateData(true))
        return;
    PageValidationResult ignored;
    Validate(ignored);
}

void SignalPairFuncPage::Reload()
{
    m_functions = m_object.GetFunctions();
    // Reset before the support test, so an unsupported object does not leave the page pointing at
    // an earlier function.
    m_function = nullptr;
    if (!IsFunctionSupported())
        return;
    m_function = FindFunction(m_typeId);
    if (m_function)
        LoadItems();
    // Runs whether or not a function was found, and before SetDefaults, so an override has to
    // allow for a null Function().
    OnFunctionLoaded();
    if (!m_function)
        SetDefaults();
    CPropertyPageFunc::UpdateData(false);
    if (m_function) {
        loadSignals();
    } else {
        // No function means no signals to load, so the scratch fields take what the signal
        // controls hold.
        storeSignals();
    }
}

} // namespace td
