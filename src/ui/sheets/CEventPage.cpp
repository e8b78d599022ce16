/*
 * Shows the DEvent children of an object's function container as list rows and turns the controls
 * back into events. Each row carries a bare pointer to its event, so rows and container have to
 * change together: init() rebuilds the rows, while adding, updating and deleting touch both sides.
 * Controls are read into a temporary or new event first, which is checked before the container
 * changes. Signal addresses travel through m_entry and m_ioValue, and m_ioAction remembers whether
 * the last event handled writes a signal; updateControls() enables the signal controls by it, so
 * it must be set before that call.
 */
#include "ui/sheets/CEventPage.h"

#include "core/DFuncContainer.h"
#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "objects/graphics/DEvent.h"
#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "ui/controls/EditableCombo.h"
#include "widgets/CJQListCtrl.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace td {

namespace {

constexpr uint32_t kSignalText = 573;
constexpr uint32_t kMacroText = 21166;
// String table ids of the column titles, in the column order fillRow() writes; their number has to
// match kColumnCount, which sizeColumns() divides by.
constexpr uint32_t kColumnTitles[] = {535, 21104, 537, 573, 452};
constexpr int kColumnCount = 5;
// Index of the run-macro action in the action combo. fillCombo() adds entries in table order from
// 0, so this has to change if the third entry of Table::Action moves.
constexpr int kRunMacroRow = 2;

using Table = DEvent::Table;

QString text(uint32_t id)
{
    return FromAnsi(LoadResString(id));
}

// The keyword of a table's display text; the text itself when the table has none.
std::string keywordOf(Table table, const std::string& display)
{
    std::string keyword = display;
    DEvent::GetKeywordOfDisplayText(table, display, keyword);
    return keyword;
}

std::string displayOf(Table table, const std::string& keyword)
{
    std::string display;
    DEvent::GetDisplayTextOfKeyword(table, keyword, display);
    return display;
}

// Appends entries until GetTableText reports no more. In a combo that starts empty, an item's
// index thus equals its table index, which updateControls() relies on.
void fillCombo(QComboBox* combo, Table table)
{
    std::string entry;
    for (int32_t n = 0; DEvent::GetTableText(table, n, entry); ++n)
        combo->addItem(FromAnsi(entry));
}

// The project's macros as (number, name), in number order; the project's list keeps its
// own order.
std::vector<std::pair<int32_t, std::string>> macrosByNumber()
{
    std::vector<std::pair<int32_t, std::string>> macros;
    if (DMacrosContainer* container = GetMacrosContainer())
        for (int32_t i = 0; i < container->GetCount(); ++i)
            if (const DMacroEventContainer* macro = container->GetMacroAt(i))
                macros.emplace_back(static_cast<int32_t>(macro->no.GetValue()), macro->name.Get());
    // The stable sort keeps macros that share a number in the project's order.
    std::stable_sort(macros.begin(), macros.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return macros;
}

// The name of the macro with the number the text holds; empty when none.
std::string macroNameOf(const std::string& number)
{
    const std::optional<int32_t> value = ParseInt32Strict(number);
    DMacrosContainer* macros = GetMacrosContainer();
    return value && macros ? macros->GetMacroName(*value) : std::string();
}

// Macro names and the second parameter are held in the OEM code page, the other event texts in
// ANSI; showing either through the wrong conversion would garble characters outside ASCII.
QString oemText(const std::string& oem)
{
    return FromAnsi(OemToAnsi(oem));
}

} // namespace

CEventPage::CEventPage(DBase& object) : m_object(object)
{
    auto* grid = new QGridLayout(this);
    // Puts the caption at the given column and its control one to the right. The buddy link makes
    // the caption's & shortcut focus the control; the label is returned for the two callers that
    // keep it to change it later.
    const auto labelled = [&](const char* caption, QWidget* control, int row, int column) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        grid->addWidget(control, row, column + 1);
        return label;
    };
    m_eventName = new QComboBox(this);
    MakeEditable(*m_eventName);
    SetDialogItemId(m_eventName, kEventNameId);
    labelled("&Event name:", m_eventName, 0, 0);
    m_condition = new QComboBox(this);
    MakeEditable(*m_condition);
    SetDialogItemId(m_condition, kConditionId);
    labelled("&Condition:", m_condition, 1, 0);
    m_conditionValue = new QLineEdit(this);
    SetDialogItemId(m_conditionValue, kConditionValueId);
    grid->addWidget(m_conditionValue, 1, 2);
    m_action = new QComboBox(this);
    MakeEditable(*m_action);
    SetDialogItemId(m_action, kActionId);
    labelled("A&ction:", m_action, 2, 0);

    m_address = new CIOEdit(this);
    SetDialogItemId(m_address, kSignalId);
    m_signalLabel = labelled("&Signal:", m_address, 3, 0);
    SetDialogItemId(m_signalLabel, kSignalLabelId);
    m_browse = new CIOButton(this);
    m_browse->setText("I/O");
    SetDialogItemId(m_browse, kBrowseId);
    grid->addWidget(m_browse, 3, 2);
    m_datatype = new QComboBox(this);
    SetDialogItemId(m_datatype, kDatatypeId);
    grid->addWidget(m_datatype, 3, 3);
    m_ioName = new QLineEdit(this);
    m_ioName->setReadOnly(true);
    SetDialogItemId(m_ioName, kIONameId);
    grid->addWidget(m_ioName, 4, 1, 1, 3);
    m_macros = new QComboBox(this);
    SetDialogItemId(m_macros, kMacroId);
    // The macro controls start hidden; updateControls() swaps them with the signal and value
    // controls according to the action.
    m_macros->hide();
    grid->addWidget(m_macros, 5, 1);
    m_editMacros = new QPushButton("&Edit macros", this);
    SetDialogItemId(m_editMacros, kEditMacrosId);
    m_editMacros->hide();
    grid->addWidget(m_editMacros, 5, 2);
    m_value = new CZEVEditOem(this);
    SetDialogItemId(m_value, kValueId);
    m_valueLabel = labelled("&Value:", m_value, 6, 0);

    auto* buttons = new QHBoxLayout;
    m_update = new QPushButton("&Update", this);
    SetDialogItemId(m_update, kUpdateId);
    m_add = new QPushButton("&Add", this);
    SetDialogItemId(m_add, kAddId);
    m_add->setDefault(true);
    m_delete = new QPushButton("&Delete", this);
    SetDialogItemId(m_delete, kDeleteId);
    for (QPushButton* button : {m_update, m_add, m_delete})
        buttons->addWidget(button);
    grid->addLayout(buttons, 7, 0, 1, 4);

    m_list = new CJQListCtrl(this);
    SetDialogItemId(m_list, kListId);
    // Several rows may be selected so that Delete can take them together; Update needs exactly
    // one.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setRootIsDecorated(false);
    // Each column keeps its fifth of the list's width; none takes up what is left.
    m_list->header()->setStretchLastSection(false);
    grid->addWidget(m_list, 8, 0, 1, 4);

    // Ties the signal controls to m_ioValue: UpdateData(true) reads them into it,
    // UpdateData(false) shows it. This comes before the connections, whose handlers use m_entry.
    m_entry.Attach(m_signalLabel, m_address, m_browse, nullptr, m_datatype, m_ioName, &m_ioValue);
    fillCombo(m_eventName, Table::Kind);
    fillCombo(m_action, Table::Action);
    fillCombo(m_condition, Table::Condition);
    QStringList titles;
    for (const uint32_t id : kColumnTitles)
        titles << text(id);
    m_list->setHeaderLabels(titles);

    connect(m_add, &QPushButton::clicked, this, [this] { onAdd(); });
    connect(m_update, &QPushButton::clicked, this, [this] { onUpdate(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { onDelete(); });
    connect(m_editMacros, &QPushButton::clicked, this, [this] { onEditMacros(); });
    connect(m_list, &CJQListCtrl::selectionChanged, this, [this] { eventToControls(); });
    // Connected after the combos are filled, because adding the first item to an empty combo
    // already changes its current index. The init() call below then brings the controls into line
    // once.
    connect(m_action, &QComboBox::currentIndexChanged, this, [this] { updateControls(); });
    init();
}

CEventPage::~CEventPage() = default;

// Defined here because turning a CZEVEditOem pointer into a QLineEdit pointer needs the full
// class, which the header just declares by name.
QLineEdit* CEventPage::ValueEdit() const
{
    return m_value;
}

void CEventPage::Reload()
{
    init();
}

// Rebuilds the rows from the object's present container. The old rows go first, since their event
// pointers belong to the container taken up before. Without a container the list stays empty and
// onAdd() adds nothing.
void CEventPage::init()
{
    m_list->clear();
    m_functions = m_object.GetFunctions();
    if (m_functions) {
        DContainer::Position position;
        // The container can hold other kinds of function too; the type id test is what makes the
        // cast to DEvent valid.
        for (DBase* child = m_functions->GetFirst(position); child; child = m_functions->GetNext(position))
            if (child->GetTypeId() == DEvent::kTypeId)
                appendRow(static_cast<DEvent&>(*child));
    }
    sizeColumns();
    fillMacroList();
    updateControls();
}

void CEventPage::sizeColumns()
{
    // A list 505 pixels wide gives (505 - 5) / 5 = 100 per column. The division drops the
    // remainder, so 508 gives 100 as well.
    const int width = (m_list->width() - 5) / kColumnCount;
    for (int column = 0; column < kColumnCount; ++column)
        m_list->setColumnWidth(column, width);
}

// Gives null for a row outside the list, -1 included, so callers can pass on a selection without
// testing it first. The event stays owned by the container.
DEvent* CEventPage::eventOfRow(int row) const
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    return item ? static_cast<DEvent*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

void CEventPage::appendRow(DEvent& event)
{
    auto* item = new QTreeWidgetItem(m_list);
    // The pointer goes in as a DEvent pointer cast to void and must come out as the same type in
    // eventOfRow(); storing a DBase pointer here could yield a wrong address there.
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&event)));
    fillRow(m_list->indexOfTopLevelItem(item), event);
}

// Writes the five columns from the event, turning keywords into display texts. The signal column
// takes the formatted signal for an action that writes one and the plain parameter otherwise; the
// last column shows a macro's name, though the event stores its number.
void CEventPage::fillRow(int row, DEvent& event)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    item->setText(0, FromAnsi(displayOf(Table::Kind, event.eventName.Get())));
    item->setText(1, FromAnsi(event.conditionValue.Get()));
    item->setText(2, FromAnsi(displayOf(Table::Action, event.action.Get())));
    item->setText(3, FromAnsi(event.IsIOAction() ? event.io.FormatDisplayText(false) : event.parameter.Get()));
    item->setText(4, oemText(event.IsRunMacro() ? macroNameOf(event.parameter2.Get()) : event.parameter2.Get()));
}

// Fills the event field by field and, as a side effect, updates m_ioAction and, for a signal
// action, m_ioValue. An address that cannot be built does not stop the remaining fields from being
// filled.
bool CEventPage::controlsToEvent(DEvent& event)
{
    bool built = true;
    event.eventName.SetText(keywordOf(Table::Kind, ToAnsi(m_eventName->currentText())));
    // The action has to be stored before IsIOAction and IsRunMacro are asked, since they decide
    // which controls are read below.
    event.action.SetText(keywordOf(Table::Action, ToAnsi(m_action->currentText())));
    // Condition and value share one field, keyword first: a keyword of > with the value 10 is
    // stored as >10. eventToControls() takes them apart again with SplitCondition.
    event.conditionValue.SetText(keywordOf(Table::Condition, ToAnsi(m_condition->currentText())) +
                                 ToAnsi(m_conditionValue->text()));
    m_ioAction = event.IsIOAction();
    if (m_ioAction) {
        built = m_entry.UpdateData(true);
        event.io.AssignFrom(m_ioValue);
    } else {
        event.parameter.SetText(ToAnsi(m_address->text()));
    }
    if (event.IsRunMacro()) {
        DMacrosContainer* macros = GetMacrosContainer();
        // The combo shows the name in Unicode, so it goes back to OEM for the lookup. The event
        // keeps the number as text, for example 7, or -1 when the project has no macro container.
        const int32_t number =
            macros ? macros->GetMacroNumber(AnsiToOem(ToAnsi(m_macros->currentText()))) : -1;
        event.parameter2.SetText(std::to_string(number));
    } else {
        event.parameter2.SetText(m_value->GetText());
    }
    return built;
}

bool CEventPage::takeControls(DEvent& event)
{
    if (controlsToEvent(event))
        return true;
    // The signal the driver cannot build is refused with its message rather than replaced
    // by the signal the page showed before.
    m_entry.Validate();
    ShowValidationMessage();
    return false;
}

bool CEventPage::checkEvent(DEvent& event)
{
    if (event.Check(&event))
        return true;
    ShowValidationMessage();
    return false;
}

void CEventPage::onAdd()
{
    // Until release() the pointer owns the event, so each refusal below frees it and leaves list
    // and container untouched.
    auto event = std::make_unique<DEvent>();
    if (!takeControls(*event) || !m_functions || !checkEvent(*event))
        return;
    // The reference is taken before release() empties the pointer; appendRow() still needs the
    // event once the container has it.
    DEvent& added = *event;
    m_functions->AddTail(event.release());
    appendRow(added);
    SetModified(true);
}

void CEventPage::onUpdate()
{
    const int row = m_list->GetSingleSelection();
    DEvent* target = eventOfRow(row);
    if (!target)
        return;
    // The controls are read into a temporary, so a refused address or a failed check leaves the
    // listed event as it was.
    DEvent edited;
    if (!takeControls(edited) || !checkEvent(edited))
        return;
    // Copying into the existing event keeps its address and its place in the container, so the
    // row's pointer and the row order stay right.
    target->CopyFrom(edited);
    fillRow(row, *target);
    SetModified(true);
}

void CEventPage::onDelete()
{
    const std::vector<int> rows = m_list->GetSelectedItems(m_list->CountItems());
    if (!rows.empty() && m_functions) {
        // Goes from the last selected row to the first, so that taking a row does not shift those
        // still to come: with rows 1 and 3, taking 3 leaves 1 where it is.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            DEvent* event = eventOfRow(*row);
            // The row goes before its event leaves the container, so no row is left pointing at a
            // removed event.
            delete m_list->takeTopLevelItem(*row);
            DContainer::Position position = m_functions->Find(event);
            m_functions->RemoveAt(position);
        }
        SetModified(true);
    }
    updateControls();
}

// With no single selected event the controls keep their contents, so typed values can still be
// used for Add; just the button states are refreshed.
void CEventPage::eventToControls()
{
    if (DEvent* event = eventOfRow(m_list->GetSingleSelection())) {
        m_eventName->setCurrentText(FromAnsi(displayOf(Table::Kind, event->eventName.Get())));
        m_action->setCurrentText(FromAnsi(displayOf(Table::Action, event->action.Get())));
        if (event->IsRunMacro()) {
            // A macro number that no longer leads to a listed name makes findText return -1, which
            // leaves the macro combo without a selection.
            m_macros->setCurrentIndex(m_macros->findText(oemText(macroNameOf(event->parameter2.Get())),
                                                         Qt::MatchExactly));
        } else {
            m_value->SetText(event->parameter2.Get());
        }
        std::string condition;
        std::string rest;
        DEvent::SplitCondition(event->conditionValue.Get(), condition, rest);
        m_condition->setCurrentText(FromAnsi(condition));
        m_conditionValue->setText(FromAnsi(rest));
        m_ioAction = event->IsIOAction();
        if (m_ioAction) {
            // The page's value takes the event's signal first, because UpdateData(false) shows
            // whatever m_ioValue holds.
            m_ioValue.AssignFrom(event->io);
            m_entry.UpdateData(false);
        } else {
            m_address->setText(FromAnsi(event->parameter.Get()));
        }
    }
    updateControls();
}

// Enabling follows m_ioAction, visibility follows the text of the action combo. The text is
// searched for rather than currentIndex used, because setCurrentText on an editable combo changes
// the text and not the index.
void CEventPage::updateControls()
{
    const int selected = m_list->CountSelected();
    m_update->setEnabled(selected == 1);
    m_delete->setEnabled(selected >= 1);
    for (QWidget* control : {static_cast<QWidget*>(m_browse), static_cast<QWidget*>(m_ioName),
                             static_cast<QWidget*>(m_datatype)})
        control->setEnabled(m_ioAction);
    // Typed text that is no action leaves the controls as they are.
    const int action = m_action->findText(m_action->currentText(), Qt::MatchExactly);
    if (action < 0)
        return;
    const bool macro = action == kRunMacroRow;
    for (QWidget* control : {static_cast<QWidget*>(m_address), static_cast<QWidget*>(m_browse),
                             static_cast<QWidget*>(m_datatype), static_cast<QWidget*>(m_ioName),
                             static_cast<QWidget*>(m_value), static_cast<QWidget*>(m_valueLabel)})
        control->setVisible(!macro);
    m_macros->setVisible(macro);
    m_editMacros->setVisible(macro);
    m_signalLabel->setText(text(macro ? kMacroText : kSignalText));
    // The caption serves both layouts, so its shortcut has to move to whichever control is
    // visible.
    m_signalLabel->setBuddy(macro ? static_cast<QWidget*>(m_macros) : m_address);
}

void CEventPage::fillMacroList()
{
    m_macros->clear();
    for (const auto& [number, name] : macrosByNumber())
        m_macros->addItem(oemText(name));
    // Adding the first item selects it by itself; the reset keeps an arbitrary macro from looking
    // chosen. The selected event's macro, if it has one, is then picked again, since clear()
    // dropped it.
    m_macros->setCurrentIndex(-1);
    const DEvent* event = eventOfRow(m_list->GetSingleSelection());
    if (event && event->IsRunMacro())
        m_macros->setCurrentIndex(
            m_macros->findText(oemText(macroNameOf(event->parameter2.Get())), Qt::MatchExactly));
}

void CEventPage::onEditMacros()
{
    std::unique_ptr<QDialog> dialog = CreateRegisteredDialog("CDiaMacro", this);
    // No dialog is shown when none could be created. The macro list is refilled just after the
    // dialog was accepted, which also picks up renamed macros.
    if (dialog && dialog->exec() == QDialog::Accepted)
        fillMacroList();
}

bool CEventPage::eventFilter(QObject* watched, QEvent* event)
{
    // The list has its width from the page's layout only when it is first shown.
    if (watched == m_list && event->type() == QEvent::Show && !std::exchange(m_columnsSized, true))
        sizeColumns();
    // Leaving the action combo takes up what was typed into it.
    if (watched == m_action && event->type() == QEvent::FocusOut) {
        // The event itself is thrown away; reading the controls into it brings m_ioAction up to
        // date with the typed action, which updateControls() then uses.
        DEvent typed;
        controlsToEvent(typed);
        updateControls();
    }
    return CTabCtrlDialogGeneral::eventFilter(watched, event);
}

} // namespace td
