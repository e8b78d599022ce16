/*
 * Edits the project's data exchange channels through a list and one set of controls. A selected
 * channel is copied into the working copy m_copy and from there into the controls; Add and Update
 * go the other way, reading the controls into m_copy, checking it, and then storing it in the
 * container. List row n stands for container position n, and each handler that adds or removes
 * channels changes both sides to keep that true. Without a container the dialog still opens, but
 * nothing can be stored.
 */
#include "ui/project/CDriverDataExchange.h"

#include "compiler/blocks/TODDX.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "objects/lists/DDDXContainer.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "widgets/CJQListCtrl.h"
#include "ui/controls/OemText.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/DialogButton.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kMaxInterval = 65535;
constexpr uint32_t kMinSize = 1;
constexpr uint32_t kMaxSize = 255;
constexpr int kUnits = 36;

// Header string and width in 36ths of the list of each column.
struct Column {
    uint32_t header;
    int units;
};
// The units add up to kUnits (3+4+4+3+6+5+6+5 = 36), so a changed width must be balanced in
// another column. The order must match the texts built in setRowTexts.
constexpr Column kColumns[] = {{21180, 3}, {21205, 4}, {21206, 4}, {588, 3},
                               {21201, 6}, {21203, 5}, {21202, 6}, {21204, 5}};

// The ids of one signal's controls: address edit, "I/O" button, name edit and (0 for
// none) index-register combo.
struct SignalIds {
    int32_t address;
    int32_t browse;
    int32_t name;
    int32_t index;
};
// In the order of the working copy's signal fields: Trigg1_2, Trigg2_1, Area1, Area2.
constexpr SignalIds kSignals[] = {{352, 1492, 356, 0}, {353, 340, 359, 0}, {360, 341, 363, 361}, {364, 342, 367, 365}};

QString resText(uint32_t id)
{
    return FromAnsi(LoadResString(id));
}

// Lays out one signal's controls in a row of the grid under its caption.
void addSignal(QWidget* owner, QGridLayout* grid, int row, const char* caption, const SignalIds& ids)
{
    grid->addWidget(new QLabel(caption, owner), row, 0);
    grid->addWidget(SettingsItem(new QLineEdit(owner), ids.address), row, 1);
    auto* button = SettingsItem(new CIOButton(owner), ids.browse);
    button->setText("I/O");
    button->setToolTip("Choose the signal from the controller's signals");
    grid->addWidget(button, row, 2);
    int column = 3;
    // With a combo the name edit moves on to column 4; without one it takes column 3.
    if (ids.index)
        grid->addWidget(SettingsItem(new QComboBox(owner), ids.index), row, column++);
    auto* name = SettingsItem(new QLineEdit(owner), ids.name);
    name->setReadOnly(true);
    grid->addWidget(name, row, column);
}

QString number(const DUnsigned& field)
{
    return QString::number(field.GetValue());
}

} // namespace

// m_container stays null when there is no current project or its part is not a DDDXContainer; the
// handlers test for that before they touch it.
CDriverDataExchange::CDriverDataExchange(QWidget* parent)
    : QDialog(parent),
      m_container(GetCurrentProject()
                      ? dynamic_cast<DDDXContainer*>(GetCurrentProject()->GetPart(DProject::Part::DataExchange))
                      : nullptr),
      m_list(SettingsItem(new CJQListCtrl(this), kList)),
      m_mode{SettingsItem(new QRadioButton("&Digital"), kDigitalRadio),
             SettingsItem(new QRadioButton("&Analog"), kAnalogRadio)},
      m_size(SettingsItem(new QLineEdit(this), kSize)), m_interval1_2(SettingsItem(new QLineEdit(this), kInterval1_2)),
      m_interval2_1(SettingsItem(new QLineEdit(this), kInterval2_1)),
      m_update(DialogButton("&Update", kUpdate, "Store the fields into the selected channel")),
      m_addButton(DialogButton("&Add", kAdd, "Add a channel with the fields' values")),
      m_deleteButton(DialogButton("&Delete", kDelete, "Delete the selected channels"))
{
    setWindowTitle("Controller data exchange");
    auto* layout = new QVBoxLayout(this);

    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setFixedWidth(kListWidth);
    m_list->setColumnCount(static_cast<int>(std::size(kColumns)));
    QStringList headers;
    const int unit = kListWidth / kUnits;
    for (int n = 0; n < static_cast<int>(std::size(kColumns)); ++n) {
        // At a width of 720 a unit is 20 pixels and the remainder is 0, so the first column gets 3
        // * 20 + 0 - 4 = 56 and the second 4 * 20 = 80. The columns together take 716, four pixels
        // less than the list.
        headers << resText(kColumns[n].header);
        // The first column also takes what the division leaves over.
        m_list->setColumnWidth(n, kColumns[n].units * unit + (n == 0 ? kListWidth % kUnits - 4 : 0));
    }
    m_list->setHeaderLabels(headers);
    layout->addWidget(m_list);

    auto* top = new QHBoxLayout;
    top->addWidget(RadioGroup("Mode", 0, {m_mode[0], m_mode[1]}));
    auto* sizeGroup = new QGroupBox("Size", this);
    (new QHBoxLayout(sizeGroup))->addWidget(m_size);
    top->addWidget(sizeGroup);
    layout->addLayout(top);

    auto* area = new QGroupBox("&Area", this);
    auto* areaGrid = new QGridLayout(area);
    addSignal(this, areaGrid, 0, "Start I/O 1:", kSignals[2]);
    addSignal(this, areaGrid, 1, "Start I/O 2:", kSignals[3]);
    layout->addWidget(area);

    // The interval edit is made in the initializer list and only placed here, while the signal's
    // controls are made by addSignal under the ids the entries look up later.
    const auto flow = [this, layout](const char* title, const SignalIds& ids, QLineEdit* interval) {
        auto* group = new QGroupBox(title, this);
        auto* grid = new QGridLayout(group);
        addSignal(this, grid, 0, "Trigg signal:", ids);
        grid->addWidget(new QLabel("Interval (s):", this), 1, 0);
        grid->addWidget(interval, 1, 1);
        layout->addWidget(group);
    };
    flow("Flow &1 => 2", kSignals[0], m_interval1_2);
    flow("Flow &2 => 1", kSignals[1], m_interval2_1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* push : {m_update, m_addButton, m_deleteButton})
        buttons->addWidget(push);
    QPushButton* exit = DialogButton("Exit", kExit, "Close the dialog");
    buttons->addWidget(exit);
    layout->addLayout(buttons);

    connect(m_update, &QPushButton::clicked, this, &CDriverDataExchange::OnUpdate);
    connect(m_addButton, &QPushButton::clicked, this, &CDriverDataExchange::OnAdd);
    connect(m_deleteButton, &QPushButton::clicked, this, &CDriverDataExchange::OnDelete);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CDriverDataExchange::OnSelectionChanged);

    // Each entry is tied to a field inside m_copy, so the signals are exchanged with the working
    // copy and not with the project. The controls are found by id, which means this loop has to
    // follow the addSignal calls that create them.
    DIOValue* fields[] = {&m_copy.trigg1_2, &m_copy.trigg2_1, &m_copy.area1, &m_copy.area2};
    for (size_t n = 0; n < m_entries.size(); ++n) {
        const SignalIds& ids = kSignals[n];
        m_entries[n].Attach(nullptr, qobject_cast<QLineEdit*>(FindDialogItem(this, ids.address)),
                            qobject_cast<CIOButton*>(FindDialogItem(this, ids.browse)),
                            ids.index ? qobject_cast<QComboBox*>(FindDialogItem(this, ids.index)) : nullptr, nullptr,
                            qobject_cast<QLineEdit*>(FindDialogItem(this, ids.name)), fields[n]);
    }
    fillList();
    // The controls show the selected first channel; without one they show the values of
    // a new channel: no signals, intervals 0, analog, size 1.
    if (m_list->SelectSingle(0) == 0) {
        OnSelectionChanged();
        return;
    }
    // Puts the signals of the fresh working copy into the entries; the number edits and the mode
    // are then overwritten with the defaults. These defaults stand in the controls alone until
    // readControls moves them into m_copy.
    loadControls();
    m_interval1_2->setText("0");
    m_interval2_1->setText("0");
    m_size->setText(QString::number(kMinSize));
    // Index 1 is the analog button, as in the m_mode initializer.
    CheckRadio(m_mode, 1);
    updateButtons();
}

void CDriverDataExchange::Register()
{
    RegisterDialog("CDriverDataExchange", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        return std::make_unique<CDriverDataExchange>(parent);
    });
}

// Rebuilds the list from the container in its own order, which sets up the match of row and
// position that OnUpdate, OnDelete and OnSelectionChanged rely on.
void CDriverDataExchange::fillList()
{
    m_list->clear();
    if (!m_container)
        return;
    for (int n = 0; n < m_container->GetCount(); ++n) {
        m_list->addTopLevelItem(new QTreeWidgetItem);
        setRowTexts(n, *m_container->GetAt(n));
    }
}

// Rewrites all cells of one row from a stored record; a row that does not exist is ignored. The
// signal texts come in OEM codes and are converted for display.
void CDriverDataExchange::setRowTexts(int row, DDriverDataExchange& record)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    if (!item)
        return;
    const QString texts[] = {resText(record.digitalChannel.GetValue() ? 21199 : 21200),
                             FromOemCodes(record.area1.FormatDisplayText(false)),
                             FromOemCodes(record.area2.FormatDisplayText(false)),
                             number(record.size),
                             FromOemCodes(record.trigg1_2.FormatDisplayText(false)),
                             number(record.interval1_2),
                             FromOemCodes(record.trigg2_1.FormatDisplayText(false)),
                             number(record.interval2_1)};
    for (int column = 0; column < static_cast<int>(std::size(texts)); ++column)
        item->setText(column, texts[column]);
}

// Parses the numbers into locals first, so a number out of range is refused before anything in
// m_copy changes. Intervals may be 0 to 65535 and the size 1 to 255; a size of 0 or 256 is
// refused. The signals are saved next, each entry into its own field, and the numbers and the mode
// are stored last.
bool CDriverDataExchange::readControls()
{
    uint32_t interval1_2 = 0, interval2_1 = 0, size = 0;
    if (!ExchangeNumberInRange(m_interval1_2, interval1_2, true, 0, kMaxInterval) ||
        !ExchangeNumberInRange(m_interval2_1, interval2_1, true, 0, kMaxInterval) ||
        !ExchangeNumberInRange(m_size, size, true, kMinSize, kMaxSize))
        return false;
    for (IOAddressEntry& entry : m_entries) {
        if (!entry.SaveWithMessage())
            return false;
    }
    m_copy.interval1_2.SetValue(interval1_2);
    m_copy.interval2_1.SetValue(interval2_1);
    m_copy.size.SetValue(size);
    // Radio index 0 is digital, so this stores true for digital and false for analog; loadControls
    // maps it back the same way.
    m_copy.digitalChannel.SetValue(CheckedRadio(m_mode) == 0);
    return true;
}

// The reverse of readControls: shows m_copy in the controls and overwrites whatever was typed
// there. Passing false to UpdateData moves data from field to control.
void CDriverDataExchange::loadControls()
{
    m_interval1_2->setText(number(m_copy.interval1_2));
    m_interval2_1->setText(number(m_copy.interval2_1));
    m_size->setText(number(m_copy.size));
    CheckRadio(m_mode, m_copy.digitalChannel.GetValue() ? 0 : 1);
    for (IOAddressEntry& entry : m_entries)
        entry.UpdateData(false);
}

// Checks m_copy as it stands, so readControls has to run first. When the current terminal has no
// converter, the copy is accepted without this check.
bool CDriverDataExchange::validateWorkingCopy()
{
    TODDX* converter = GetTODDXForCurrentTerminal();
    DDataField* failing = nullptr;
    if (!converter || CheckValidationCode(converter->CheckAll(m_copy, &failing)))
        return true;
    // The converter reports the failing field by address, which is matched against the fields of
    // m_copy; the check must therefore run on m_copy itself, since a temporary copy would match
    // none of these. A field that is not listed still brings up the message, but no control takes
    // the focus.
    const std::pair<const DDataField*, QWidget*> controls[] = {
        {&m_copy.trigg1_2, m_entries[0].GetAddressEdit()},
        {&m_copy.trigg2_1, m_entries[1].GetAddressEdit()},
        {&m_copy.area1, m_entries[2].GetAddressEdit()},
        {&m_copy.area2, m_entries[3].GetAddressEdit()},
        {&m_copy.interval1_2, m_interval1_2},
        {&m_copy.interval2_1, m_interval2_1},
        {&m_copy.size, m_size},
    };
    for (const auto& [field, control] : controls) {
        if (field == failing && control)
            control->setFocus(Qt::OtherFocusReason);
    }
    ShowValidationMessage();
    return false;
}

void CDriverDataExchange::markModified()
{
    SetActiveDocModified(true);
}

void CDriverDataExchange::OnAdd()
{
    // The order matters: the limit is tested before the controls are read, so a full list raises
    // no input message, and the copy is read before it is checked. With 7 rows an eighth channel
    // is still added; with 8 the call does nothing.
    if (!m_container || m_list->CountItems() >= kMaxRecords || !readControls() || !validateWorkingCopy())
        return;
    DDriverDataExchange* added = m_container->AddNew(m_copy);
    if (!added)
        return;
    markModified();
    m_list->addTopLevelItem(new QTreeWidgetItem);
    // The new row goes to the end of the list, which keeps rows and positions in step as long as
    // AddNew appends too. The texts come from the stored record, not from m_copy.
    setRowTexts(m_list->CountItems() - 1, *added);
    updateButtons();
}

void CDriverDataExchange::OnUpdate()
{
    // A negative row means there is no single selected channel to write to, and nothing is read or
    // stored then.
    const int row = m_list->GetSingleSelection();
    if (!m_container || row < 0 || !readControls() || !validateWorkingCopy())
        return;
    // Overwrites the record at the selected position, so the row keeps its place and needs new
    // texts only.
    DDriverDataExchange* record = m_container->CopyInto(row, m_copy);
    if (!record)
        return;
    markModified();
    setRowTexts(row, *record);
}

void CDriverDataExchange::OnDelete()
{
    if (!m_container)
        return;
    const std::vector<int> rows = m_list->GetSelectedItems(m_list->CountItems());
    // Goes from the last selected row to the first so that the remaining row numbers stay valid;
    // this needs the rows in ascending order. With rows 1 and 3 selected, 3 goes first and 1 is
    // still right; the other way round, removing 1 would turn the old row 4 into row 3.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
        delete m_list->takeTopLevelItem(*row);
        if (m_container->RemoveAt(*row))
            markModified();
    }
    updateButtons();
}

// Loads the channel when exactly one is selected. With none or several selected, m_copy and the
// controls keep their values, so these can still serve as the start for Add.
void CDriverDataExchange::OnSelectionChanged()
{
    const int row = m_list->GetSingleSelection();
    if (DDriverDataExchange* record = m_container && row >= 0 ? m_container->GetAt(row) : nullptr) {
        m_copy.Assign(*record);
        loadControls();
    }
    updateButtons();
}

// Has to be called after each change of the selection or of the row count, as the button states
// are not derived anywhere else. Update needs exactly one row, Delete at least one, and Add a list
// below kMaxRecords.
void CDriverDataExchange::updateButtons()
{
    const int selected = m_list->CountSelected();
    m_update->setEnabled(selected == 1);
    m_deleteButton->setEnabled(selected >= 1);
    m_addButton->setEnabled(m_list->CountItems() < kMaxRecords);
}

} // namespace td
