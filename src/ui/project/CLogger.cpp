/*
 * Edits one data logger through a working copy, so the project's logger changes only when
 * StoreToProject runs. LoadItems reads the copy's fields through the bindings of DescribeItem,
 * OnInitItems attaches the three signal entries, and StoreItems brings the controls' contents back
 * into the copy. Validate stores first and then checks that copy for a unique name and against the
 * terminal's rules. StoreToProject stores once more and copies the result over the project's
 * logger.
 */
#include "ui/project/CLogger.h"

#include "compiler/blocks/TOLogger.h"
#include "core/DContainer.h"
#include "core/ProjectAccessors.h"
#include "core/TimeText.h"
#include "core/Validation.h"
#include "objects/graphics/DGrTrend.h"
#include "platform/Numbers.h"
#include "terminal/Terminal.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/ControlFilters.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/DialogRegistry.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kNameNotUnique = 1058;
constexpr uint32_t kSampleLimit = 65534;
// Each row is used twice, by AddSignalRow in the constructor and by InitSignalRow in OnInitItems,
// so both must get the same constant. The second number is the row's address item and has to match
// ItemId in the header: 372 for sample full, 361 for enable, 1566 for erase.
constexpr SignalRow kSampleFullRow = {"Sample full si&gnal:", 375, 372, 373, 374, 0};
constexpr SignalRow kEnableRow = {"Ena&ble sampling signal:", 360, 361, 878, 1565, 0};
constexpr SignalRow kEraseRow = {"&Erase samples signal:", 376, 1566, 1567, 1568, 0};

// Puts a caption and its edit on one form row and gives both their item ids. The buddy link makes
// the caption's mnemonic move the focus into the edit. The caption id matters later: DescribeItem
// names it as a dependent item of the same field.
QLineEdit* labelledEdit(QWidget* owner, QFormLayout* form, const char* caption, int32_t captionId, QLineEdit* edit,
                        int32_t editId)
{
    auto* label = SettingsItem(new QLabel(caption, owner), captionId);
    label->setBuddy(edit);
    form->addRow(label, SettingsItem(edit, editId));
    return edit;
}

} // namespace

// Keeps a reference to the project's logger, which must therefore outlive the dialog. The order of
// the radios in m_store carries meaning: index 0 is "Changed" and index 1 is "All", and
// DoDataExchange converts by that index.
CLogger::CLogger(DLogger& logger, QWidget* parent)
    : CDiaGeneral(parent), m_logger(logger), m_nameEdit(new CZEVEditOem(this)), m_intervalEdit(new QLineEdit(this)),
      m_countEdit(new QLineEdit(this)), m_limitEdit(new QLineEdit(this)),
      m_store{SettingsItem(new QRadioButton("Changed"), kChangedRadio), SettingsItem(new QRadioButton("All"), kAllRadio)}
{
    m_copy.CopyFrom(logger);
    m_copy.SetParent(logger.GetParent());
    setWindowTitle("Data logger");
    auto* layout = new QVBoxLayout(this);

    auto* nameRow = new QFormLayout;
    labelledEdit(this, nameRow, "&Name:", 313, m_nameEdit, kName);
    layout->addLayout(nameRow);

    auto* sampling = new QGroupBox("Sampling", this);
    auto* samplingLayout = new QVBoxLayout(sampling);
    auto* numbers = new QFormLayout;
    labelledEdit(this, numbers, "&Sample interval:", 161, m_intervalEdit, kSampleInterval);
    labelledEdit(this, numbers, "Sample &count:", 162, m_countEdit, kSampleCount);
    labelledEdit(this, numbers, "Sample &full limit:", 166, m_limitEdit, kSampleFullLimit);
    samplingLayout->addLayout(numbers);
    auto* fullGrid = new QGridLayout;
    AddSignalRow(this, fullGrid, 0, kSampleFullRow);
    samplingLayout->addLayout(fullGrid);
    samplingLayout->addWidget(RadioGroup("Store", 1571, {m_store[0], m_store[1]}));
    layout->addWidget(sampling);

    auto* control = new QGroupBox("Control", this);
    auto* controlGrid = new QGridLayout(control);
    AddSignalRow(this, controlGrid, 0, kEnableRow);
    AddSignalRow(this, controlGrid, 1, kEraseRow);
    layout->addWidget(control);
    AddOkCancel(this, layout);

    // Normalises the interval when editing ends rather than on each keystroke, which would rewrite
    // a half-typed time under the user's cursor.
    connect(m_intervalEdit, &QLineEdit::editingFinished, this, &CLogger::OnSampleIntervalLeft);
}

void CLogger::Register()
{
    RegisterDialog("CLogger", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        // The position is checked against the list as it is now: a stale or foreign
        // argument opens nothing.
        DContainer* loggers = GetLoggerContainer();
        const std::optional<int32_t> index = ParseInt32Strict(argument);
        // With three loggers in the list, "2" opens the last one, while "3", "-1" and text that
        // does not parse all return null.
        if (!loggers || !index || *index < 0 || *index >= loggers->GetCount())
            return nullptr;
        DContainer::Position position;
        auto* logger = dynamic_cast<DLogger*>(loggers->GetAtIndex(*index, position));
        if (!logger)
            return nullptr;
        return std::make_unique<CLogger>(*logger, parent);
    });
}

// Describes item n for the base dialog: which field of the copy it belongs to, which member
// carries its value and which controls go with it. Returns false for an n outside 0 to 4. A new
// item needs the next free case, a member for its value and a control or its own exchange code.
bool CLogger::DescribeItem(int n, FieldBinding& record)
{
    // Clearing first keeps a control, limit or filter of the previously described item from
    // leaking into this one, since not every case sets all of them.
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    case 0:
        record.BindFieldKind6(m_copy.name);
        record.BindVariable(m_name);
        record.SetControl(m_nameEdit);
        record.AddDependentItem(313);
        record.SetTextLimit(static_cast<int32_t>(m_copy.name.GetMaxLength()));
        record.SetCharFilter(IsPrintableChar);
        return true;
    case 1:
        record.BindFieldKind3(m_copy.sampleFullLimit);
        record.BindVariable(m_sampleFullLimit);
        record.SetControl(m_limitEdit);
        record.AddDependentItem(166);
        return true;
    case 2:
        record.BindFieldKind6(m_copy.sampleInt);
        record.BindVariable(m_sampleInterval);
        record.SetControl(m_intervalEdit);
        record.AddDependentItem(161);
        return true;
    case 3:
        record.BindFieldKind3(m_copy.sampleCount);
        record.BindVariable(m_sampleCount);
        record.SetControl(m_countEdit);
        record.AddDependentItem(162);
        return true;
    // Two radios show this one value, so no single control is set here. DoDataExchange moves the
    // value between m_storeAll and the radios, and Validate has to allow for a record without a
    // control.
    case 4:
        record.BindFieldKind4(m_copy.storeAll);
        record.BindVariable(m_storeAll);
        record.AddDependentItem(1571);
        record.AddDependentItem(kChangedRadio);
        record.AddDependentItem(kAllRadio);
        return true;
    default:
        return false;
    }
}

void CLogger::OnInitItems()
{
    SetupItemControls();
    InitSignalRow(this, kEnableRow, m_enable, m_copy.enableIO);
    InitSignalRow(this, kSampleFullRow, m_sampleFull, m_copy.sampleFullIO);
    InitSignalRow(this, kEraseRow, m_erase, m_copy.eraseIO);
    SubclassEditFilter(m_intervalEdit, IsTimeDigitChar);
    // The signal entries change their controls once attached: the window grows to show them.
    resize(size().expandedTo(sizeHint()));
}

bool CLogger::DoDataExchange(bool save)
{
    // The radios map to StoreAll: "All" is true, anything else false.
    if (!save) {
        CheckRadio(m_store, m_storeAll ? 1 : 0);
        return true;
    }
    // Only index 1 gives 1, so a group with no radio checked is stored as "Changed".
    m_storeAll = CheckedRadio(m_store) == 1 ? 1 : 0;
    // The && stops at the first number out of range, so a bad count is dealt with before the limit
    // is looked at.
    return CheckNumberRange(m_countEdit, m_sampleCount, 0, kSampleLimit) &&
           CheckNumberRange(m_limitEdit, m_sampleFullLimit, 0, kSampleLimit);
}

// Takes the text through the copy's field: the edit's text goes in, CheckTimeText works on the
// field, and the field's resulting text goes back into the edit. Edit and copy therefore agree
// afterwards.
void CLogger::OnSampleIntervalLeft()
{
    m_copy.sampleInt.SetText(m_intervalEdit->text().toStdString());
    CheckTimeText(m_copy.sampleInt);
    m_intervalEdit->setText(QString::fromStdString(m_copy.sampleInt.Get()));
}

void CLogger::StoreItems()
{
    StoreChangedItems();
    // A signal the driver cannot build is kept as typed: the terminal's check then refuses
    // it as an invalid signal, where the signal it replaces would have passed in its place.
    for (IOAddressEntry* entry : {&m_enable, &m_sampleFull, &m_erase}) {
        // Entries that convert, and entries without a field, need nothing more. For the rest
        // ReadControls fills four values, of which only the address text is kept.
        if (entry->UpdateData(true) || !entry->GetField())
            continue;
        std::string address, name;
        int16_t index = 0;
        uint32_t datatype = 0;
        entry->ReadControls(address, index, datatype, name);
        entry->GetField()->SetText(address);
    }
}

bool CLogger::Validate()
{
    if (!EnabledItemsValid(*this))
        return false;
    // Has to come before the checks, because both the name check and CheckAll read m_copy and not
    // the controls.
    StoreItems();
    if (IsTrendOrLoggerNameUsed(m_copy.name.Get(), m_logger)) {
        CheckValidationCode(kNameNotUnique);
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        m_nameEdit->selectAll();
        return false;
    }
    // The terminal's check names the field it refuses: that field's box takes the focus.
    Terminal* terminal = GetCurrentTerminal();
    // Without a terminal, or with one that has no logger converter, the terminal's check is
    // skipped and the dialog can still be accepted.
    auto* converter = terminal ? dynamic_cast<TOLogger*>(terminal->GetTOLogger()) : nullptr;
    DDataField* failing = nullptr;
    if (converter && !CheckValidationCode(converter->CheckAll(m_copy, failing))) {
        FieldBinding record;
        if (failing && FindItemByField(failing, record) && record.GetControl())
            record.GetControl()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Repeats the normalising for a dialog that passed, because StoreItems above has just stored
    // the items again and the copy should end with the interval's normal form.
    OnSampleIntervalLeft();
    return true;
}

void CLogger::StoreToProject()
{
    StoreItems();
    // Overwrites the existing logger in place instead of replacing the object, so pointers to it
    // and its position in the list stay valid.
    m_logger.CopyFrom(m_copy);
    m_logger.SetModified(true);
}

} // namespace td
