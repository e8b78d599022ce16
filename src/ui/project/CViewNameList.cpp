/*
 * Shows the I/O names of one controller at a time and lets the user edit them, import and export
 * them and bind the project's references to them. IsEditable splits the work: an editable list
 * gives rows that point to entries of the project's naming container, any other list gives plain
 * text rows read from the naming source. RefillList builds the rows and ends in LoadSelection,
 * which copies the selected row into the fields; Add and Update go back through readEntry and
 * insertEntry. Stored texts are OEM and are converted at the controls. Rebind and Delete carry
 * changes on to the project's references.
 */
#include "ui/project/CViewNameList.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/CRefIOTable.h"
#include "driverhost/DIONaming.h"
#include "driverhost/DIONamingContainer.h"
#include "driverhost/IONamingDrvInt.h"
#include "objects/lists/IONameFile.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CRebind.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/CDiaNamefileSeparator.h"
#include "ui/settings/SettingsLaunchers.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/WaitCursor.h"
#include "widgets/CJQListCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace td {

namespace {

constexpr const char* kCaption = "Name list";
constexpr int32_t kHintNameList = 11;
constexpr int32_t kHintDriversChanged = 16;
constexpr int32_t kHintControllers = 40;
// The name column keeps the entry's pointer under this role. Rows of a list that cannot be edited
// never set it, so reading it there gives null.
constexpr int kEntryRole = Qt::UserRole;
constexpr int kRowHeight = 23;
constexpr int kButtonLeft = 500;
constexpr int kButtonWidth = 100;
const QSize kNameListFormSize(610, 440);
// Indexed by radio button: buttons 0, 1 and 2 stand for controllers 1, 2 and 8. Keep the index and
// the controller number apart, since they differ for each button.
constexpr int32_t kControllerOf[] = {1, 2, 8};
// Column headers: Name, I/O, Comment and, with the tag server, Data type and Tagbridge Name.
constexpr uint32_t kNameListColumnTitles[] = {578, 581, 587, 709, 708};
constexpr uint32_t kCouldNotOpenFile = 21304;
// The file dialogs' filter descriptions: "Text File", "File" after "OID ", "All Files".
constexpr uint32_t kNameListTextFile = 714;
constexpr uint32_t kNameListOidFile = 713;
constexpr uint32_t kNameListAllFiles = 692;
// Tag server operations of SendTagChange.
constexpr int32_t kTagAdd = 1;
constexpr int32_t kTagDelete = 2;
constexpr int32_t kTagModify = 3;

// "Pump  " has its last other character at index 3 and is cut from 4, leaving "Pump". For a text
// of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0 and the whole text goes.
std::string rightTrimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Typed text goes to ANSI and then to OEM, the form in which entries hold their texts. shown() is
// the way back, so a change to one conversion needs the same change in the other.
std::string fieldText(const QLineEdit* edit)
{
    return AnsiToOem(ToAnsi(edit->text()));
}

// Cells are filled through this conversion, and isShown compares against cells with it too. A row
// filled in another way would escape the uniqueness checks.
QString shown(const std::string& oem)
{
    return FromAnsi(OemToAnsi(oem));
}

// The driver's base part of an address (without data type); the address itself when it
// does not split.
std::string baseOf(const DIOValue& field)
{
    std::string base;
    field.SplitIO(base, nullptr, nullptr, nullptr);
    return base;
}

// Whether the reference belongs to the controller whose list is shown; controller 8 has
// its own list, every other one shares the first.
bool ofController(const DIOValue& field, int32_t controller)
{
    const int32_t own = field.GetDriverIndex(true);
    // Indexes 2 and 8 match only their own lists. Any other index falls to the first list: a
    // reference with index 3, for instance, is handled while controller 1 is shown.
    return own == controller || (controller == 1 && own != 2 && own != 8);
}

} // namespace

CViewNameList::CViewNameList() : CFormViewGeneral(kTemplate, kNameListFormSize)
{
    buildControls();
}

// Places the controls at fixed coordinates on the form and connects them. Qt's default tab order
// follows the order of creation, so moving a block here also changes the way the Tab key walks the
// form.
void CViewNameList::buildControls()
{
    QWidget* form = GetForm();
    const auto place = [](QWidget* widget, int x, int y, int width, int height = kRowHeight) {
        widget->setGeometry(x, y, width, height);
        return widget;
    };
    const auto label = [form, &place](const char* text, int32_t id, int y, int x = 8, int width = 100) {
        auto* made = DialogItem(new QLabel(tr(text), form), id);
        place(made, x, y, width);
        return made;
    };
    // The label is made first and passed in, because setBuddy ties its & letter to the new field:
    // Alt and that letter then move the focus there.
    const auto edit = [form, &place](QLabel* caption, int32_t id, int y, int width) {
        auto* made = DialogItem(new QLineEdit(form), id);
        place(made, 110, y, width);
        caption->setBuddy(made);
        return made;
    };
    m_name = edit(label("&Name:", 329, 8), kIdName, 8, 240);
    m_address = edit(label("&Address:", 339, 36), kIdAddress, 36, 120);
    m_datatypeLabel = label("Data type:", kIdDatatypeLabel, 36, 236, 70);
    m_datatype = DialogItem(new QComboBox(form), kIdDatatype);
    place(m_datatype, 306, 36, 110);
    m_datatypeLabel->setBuddy(m_datatype);
    m_comment = edit(label("&Comment:", 341, 64), kIdComment, 64, 306);
    m_comment->setMaxLength(255);
    m_tagbridgeLabel = label("Tagbridge name:", kIdTagbridgeLabel, 92);
    m_tagbridgeName = edit(m_tagbridgeLabel, kIdTagbridgeName, 92, 180);

    const auto button = [this, form, &place](const char* text, int32_t id, int x, int y, int width,
                                             QStyle::StandardPixmap picture, const char* tip) {
        auto* made = DialogItem(new QPushButton(style()->standardIcon(picture), tr(text), form), id);
        place(made, x, y, width);
        made->setToolTip(tr(tip));
        return made;
    };
    m_tagEditor = button("&Tagbridge Tag Editor...", kIdTagEditor, 296, 92, 180, QStyle::SP_FileDialogDetailedView,
                         "Edit this tag in the tag server");

    m_controllers = DialogItem(new QGroupBox(tr("Controller systems"), form), kIdControllers);
    place(m_controllers, 430, 4, 172, 96);
    const int32_t radioIds[] = {kIdController1, kIdController2, kIdInternal};
    const char* radioTexts[] = {"Controller &1", "Controller &2", "&Internal variables"};
    for (int n = 0; n < 3; ++n) {
        m_radios[n] = DialogItem(new QRadioButton(tr(radioTexts[n]), m_controllers), radioIds[n]);
        m_radios[n]->setGeometry(8, 20 + 24 * n, 160, 22);
        // Qt sends clicked for the user's click but not for setChecked. checkControllers can
        // therefore check a button without starting selectController again.
        connect(m_radios[n], &QRadioButton::clicked, this, [this, n] { selectController(n); });
    }
    // The double ampersand shows as a single one; a lone & would mark the next character as the
    // shortcut letter.
    m_properties = button("&Properties && Help", kIdProperties, 430, 102, 172, QStyle::SP_FileDialogInfoView,
                          "The settings of the controller's driver");

    m_list = DialogItem(new CJQListCtrl(form), kIdList);
    place(m_list, 8, 132, 484, 300);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->header()->setSectionsClickable(true);
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Routes the list's key presses through eventFilter, which turns the Delete key into the
    // Delete command.
    m_list->installEventFilter(this);

    m_update = button("&Update", kIdUpdate, kButtonLeft, 132, kButtonWidth, QStyle::SP_DialogApplyButton,
                      "Replace the selected name by the edited one");
    m_add = button("&Add", kIdAdd, kButtonLeft, 160, kButtonWidth, QStyle::SP_FileDialogNewFolder,
                   "Add the edited name to the list");
    m_delete = button("&Delete", kIdDelete, kButtonLeft, 188, kButtonWidth, QStyle::SP_TrashIcon,
                      "Delete the selected names");
    m_export = button("&Export...", kIdExport, kButtonLeft, 224, kButtonWidth, QStyle::SP_DialogSaveButton,
                      "Write the list to a text file");
    m_import = button("&Import...", kIdImport, kButtonLeft, 252, kButtonWidth, QStyle::SP_DialogOpenButton,
                      "Read the list from a text, CSV or OID file");
    m_connectFile = button("&Connect file...", kIdConnectFile, kButtonLeft, 280, kButtonWidth,
                           QStyle::SP_DriveNetIcon, "Take the names from a name file or the tag server");
    m_rebind = button("&Rebind...", kIdRebind, kButtonLeft, 316, kButtonWidth, QStyle::SP_BrowserReload,
                      "Bind the project's signals to the names of the list");
    m_undefined = button("U&ndefined...", kIdUndefined, kButtonLeft, 344, kButtonWidth, QStyle::SP_FileIcon,
                         "Add a name for every used address without one");
    m_exit = button("Exit", kIdExit, kButtonLeft, 409, kButtonWidth, QStyle::SP_DialogCloseButton, "Close the window");

    connect(m_add, &QPushButton::clicked, this, &CViewNameList::OnAdd);
    connect(m_update, &QPushButton::clicked, this, &CViewNameList::OnUpdateEntry);
    connect(m_delete, &QPushButton::clicked, this, &CViewNameList::OnDelete);
    connect(m_export, &QPushButton::clicked, this, &CViewNameList::OnExport);
    connect(m_import, &QPushButton::clicked, this, &CViewNameList::OnImport);
    connect(m_rebind, &QPushButton::clicked, this, &CViewNameList::OnRebind);
    connect(m_undefined, &QPushButton::clicked, this, &CViewNameList::OnUndefined);
    connect(m_connectFile, &QPushButton::clicked, this, [this] {
        CurrentProjectScope current(GetProject());
        // The dialog is looked up by name and gets the controller number as text. When none is
        // created, nothing opens, and the buttons are worked out again in either case.
        if (std::unique_ptr<QDialog> dialog =
                CreateRegisteredDialog("ShowIONamingDialog", window(), std::to_string(GetController())))
            dialog->exec();
        UpdateButtons();
    });
    connect(m_tagEditor, &QPushButton::clicked, this, [this] {
        CurrentProjectScope current(GetProject());
        if (IONamingDrvInt* source = naming())
            source->OpenTagbridgeTagEditor(ToAnsi(m_tagbridgeName->text()));
    });
    connect(m_properties, &QPushButton::clicked, this, [this] {
        CurrentProjectScope current(GetProject());
        ConfigureControllerDriver(GetController());
    });
    for (QLineEdit* field : {m_name, m_address})
        connect(field, &QLineEdit::textChanged, this, [this] {
            // clearFields and LoadSelection set several fields in a row. The flag keeps the
            // buttons from being worked out from a half-filled form.
            if (!m_filling)
                UpdateButtons();
        });
    // The answer goes back through the pointer while the signal is being sent, so this must remain
    // a direct connection. A false result of QueryDiscard asks the list to refuse the new
    // selection.
    connect(m_list, &CJQListCtrl::selectionChanging, this, [this](bool* refuse) { *refuse = !QueryDiscard(); });
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CViewNameList::LoadSelection);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Columns other than address and comment sort by name, and that includes the two tag
        // server columns.
        m_sortKey = column == kColumnAddress ? kSortAddress : column == kColumnComment ? kSortComment : kSortName;
        RefillList();
    });
}

void CViewNameList::Register()
{
    RegisterViewFactory(kViewNameList, [](CKDWinDoc& document) -> QWidget* {
        CurrentProjectScope current(document.GetProject());
        return new CViewNameList;
    });
}

std::string CViewNameList::GetViewTitle() const
{
    return kCaption;
}

QTreeView* CViewNameList::GetListCtrl() const
{
    return m_list;
}

void CViewNameList::SetupResizeLayout()
{
    UIRubberBandDlgMgr& resize = GetResizeManager();
    resize.AddControl(m_list, 0, 1, 0, 1);
    for (QWidget* field : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_address),
                           static_cast<QWidget*>(m_comment)})
        resize.AddControl(field, 0, 1, 0, 0);
    for (QPushButton* button : {m_update, m_add, m_delete, m_export, m_import, m_connectFile, m_rebind, m_undefined})
        resize.AddControl(button, 1, 0, 0, 0);
    resize.AddControl(m_exit, 1, 0, 1, 0);
}

int32_t CViewNameList::GetController() const
{
    return kControllerOf[m_controllerIndex];
}

IONamingDrvInt* CViewNameList::naming() const
{
    DProject* project = GetProject();
    return project ? project->GetControllerIONaming(GetController()) : nullptr;
}

// Null as soon as the project, its naming source or the container is absent. The editing methods
// use the result without testing it, because IsEditable has already done so.
DIONamingContainer* CViewNameList::names() const
{
    IONamingDrvInt* source = naming();
    return source ? source->GetNamingContainer() : nullptr;
}

CPLCDriver* CViewNameList::driver() const
{
    DProject* project = GetProject();
    return project ? project->GetPlcDriver(GetController()) : nullptr;
}

// The list can be edited when it is the project's own: the driver brings no naming of its own and
// no name file is in use. A true result also promises that naming() and names() are not null.
// Every command that changes the container must test this first.
bool CViewNameList::IsEditable() const
{
    IONamingDrvInt* source = naming();
    return source && names() && !source->DriverHasIONaming() && !source->UsesNameFile();
}

bool CViewNameList::IsTagbridgeMode() const
{
    IONamingDrvInt* source = naming();
    return source && source->IsTagbridgeConnected();
}

void CViewNameList::AfterInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    // The order matters for the last two calls: checkControllers settles which controller is
    // shown, and RefillList then reads that controller's list.
    setRadioCaptions();
    checkControllers();
    RefillList();
}

void CViewNameList::setRadioCaptions()
{
    DProject* project = GetProject();
    // Covers the two controllers only; the third button keeps its fixed caption. A description
    // "ABC" for the first controller gives "1:ABC", and without a project just "1:" remains.
    for (int n = 0; n < 2; ++n) {
        std::string description;
        if (project)
            project->GetDriverDescription(nullptr, &description, n + 1);
        m_radios[n]->setText(QStringLiteral("%1:").arg(n + 1) + FromAnsi(OemToAnsi(description)));
        m_radios[n]->setToolTip(m_radios[n]->text());
    }
}

// Enables the radio buttons by what the terminal supports and which drivers exist, and falls back
// to the first controller when the shown one is gone. With index 1 and no driver for controller 2,
// for example, the index becomes 0. The shown controller may change here, so callers refill the
// list afterwards.
void CViewNameList::checkControllers()
{
    DProject* project = GetProject();
    Terminal* terminal = project ? project->GetTerminal() : nullptr;
    const bool second = terminal && terminal->SupportsTwoControllers() && project->GetPlcDriver(2);
    const bool internal = terminal && terminal->SupportsInternalVariables() && project->GetPlcDriver(8);
    m_radios[1]->setEnabled(second);
    m_radios[2]->setEnabled(internal);
    if ((m_controllerIndex == 1 && !second) || (m_controllerIndex == 2 && !internal) || (!second && !internal))
        m_controllerIndex = 0;
    m_radios[m_controllerIndex]->setChecked(true);
    // Both address helpers must carry the shown controller's number before an address is read or
    // displayed, since the number selects the driver.
    m_addressField.SetDriverIndex(GetController());
    m_entry.SetDriverIndex(GetController());
    m_name->setFocus(Qt::OtherFocusReason);
}

void CViewNameList::selectController(int index)
{
    // Clicking the radio button that is already checked sends clicked again. Without this test the
    // click would refill the list and lose the selection.
    if (index == m_controllerIndex)
        return;
    CurrentProjectScope current(GetProject());
    m_controllerIndex = index;
    checkControllers();
    RefillList();
}

void CViewNameList::setColumns()
{
    const bool tagbridge = IsTagbridgeMode();
    const int count = tagbridge ? 5 : 3;
    // The widths are read before the column count changes, so that columns the user has resized
    // keep their size through a refill. They count only once m_widthsSet is set; until then, and
    // for a column that is new, the shares worked out below apply.
    std::vector<int> widths;
    for (int column = 0; column < m_list->columnCount(); ++column)
        widths.push_back(m_list->header()->sectionSize(column));
    m_list->setColumnCount(count);
    QStringList titles;
    for (int column = 0; column < count; ++column)
        titles << FromAnsi(LoadResString(kNameListColumnTitles[column]));
    m_list->setHeaderLabels(titles);
    // The address column takes one unit and each other column two, which makes 5 units for three
    // columns and 9 for five. A list 484 wide gives (484 - 20) / 5 = 92, so name and comment get
    // 184 each and the address 92. With five columns the unit is 464 / 9 = 51. A narrow list still
    // gets units of 10.
    const int unit = std::max(10, (m_list->width() - 20) / (tagbridge ? 9 : 5));
    for (int column = 0; column < count; ++column) {
        const int width = column < int(widths.size()) && m_widthsSet ? widths[size_t(column)]
                                                                       : (column == kColumnAddress ? 1 : 2) * unit;
        m_list->header()->resizeSection(column, width);
    }
}

void CViewNameList::clearFields()
{
    // The former value is put back instead of false, so that a call made in the middle of a
    // filling does not end it early.
    const bool wasFilling = m_filling;
    m_filling = true;
    for (QLineEdit* field : {m_name, m_address, m_comment, m_tagbridgeName})
        field->clear();
    m_filling = wasFilling;
}

// Reads the whole list from the naming source for the case where there are no entries to point to.
// Without a source the result is empty.
std::vector<CViewNameList::Row> CViewNameList::sourceRows() const
{
    std::vector<Row> rows;
    IONamingDrvInt* source = naming();
    if (!source)
        return rows;
    std::string address, name, comment;
    // The find-next call must belong to the find-first call that began the walk, so the choice is
    // made once for the loop. Only the address has a walk of its own: sorting by comment gives the
    // same walk as sorting by name.
    const bool byAddress = m_sortKey == kSortAddress;
    for (bool found = byAddress ? source->IOFindFirst(address, name) : source->NameFindFirst(address, name); found;
         found = byAddress ? source->IOFindNext(address, name) : source->NameFindNext(address, name)) {
        // The string is used again for each row; without clearing it, an entry without a comment
        // would show the one before it.
        comment.clear();
        if (source->GetIOCommentLength(address) > 0)
            source->IOToComment(address, comment);
        rows.push_back({name, address, comment});
    }
    return rows;
}

// The cells are copies of the entry's texts, so a changed entry needs a new row. The fourth and
// fifth texts exist only in tag server mode, matching the column count that setColumns chose.
QTreeWidgetItem* CViewNameList::newRow(const DIONaming& entry) const
{
    QStringList texts = {shown(entry.GetIOName()), shown(entry.GetIOAddress()), shown(entry.GetIOComment())};
    if (IsTagbridgeMode())
        texts << FromAnsi(entry.GetDatatypeText()) << shown(entry.GetTagbridgeName());
    auto* item = new QTreeWidgetItem(texts);
    // A bare pointer that keeps nothing alive. After the entry leaves the container it must not be
    // followed, which is why entryOf looks it up before handing it out.
    item->setData(kColumnName, kEntryRole, QVariant::fromValue(quintptr(&entry)));
    return item;
}

// Builds columns, fields and rows anew for the shown controller and sort order, then selects the
// first row. Call it after a change of controller, sort key or naming source. The former selection
// is not kept.
void CViewNameList::RefillList()
{
    CurrentProjectScope current(GetProject());
    setColumns();
    m_addressField.SetDriverIndex(GetController());
    // Attached on each refill because the data type box takes part only in tag server mode, and
    // that mode can differ from one controller or connection to the next.
    m_entry.Attach(nullptr, m_address, nullptr, nullptr, IsTagbridgeMode() ? m_datatype : nullptr, nullptr,
                   &m_addressField);
    clearFields();
    {
        WaitCursor wait;
        // Clearing and filling can change the selection. While the flag is set, LoadSelection and
        // UpdateButtons return at once and do not work on a half-built list.
        m_filling = true;
        m_list->clear();
        if (IsEditable()) {
            DIONamingContainer* list = names();
            // Sorts the container itself and not just the rows: FindInsertPosition depends on this
            // order, and insertEntry uses a place in the container as a row number.
            list->SortBy(m_sortKey == kSortAddress   ? DIONamingContainer::ByAddress
                         : m_sortKey == kSortComment ? DIONamingContainer::ByComment
                                                     : DIONamingContainer::ByName);
            CPLCDriver* own = driver();
            // The rows are made whole before the list takes them all at once.
            QList<QTreeWidgetItem*> rows;
            DContainer::Position at;
            for (DBase* child = list->GetFirst(at); child; child = list->GetNext(at)) {
                const auto& entry = static_cast<const DIONaming&>(*child);
                if (IsTagbridgeMode() && own && !own->ValidateIO(entry.GetIOAddress()))
                    continue;
                rows.append(newRow(entry));
            }
            m_list->addTopLevelItems(rows);
        } else {
            QList<QTreeWidgetItem*> rows;
            for (const Row& row : sourceRows())
                rows.append(new QTreeWidgetItem({shown(row.name), shown(row.address), shown(row.comment)}));
            m_list->addTopLevelItems(rows);
        }
        m_filling = false;
    }
    m_list->SelectSingle(0);
    // Called outright, so that fields and buttons are brought up to date even when selecting sends
    // no signal, as with an empty list.
    LoadSelection();
    if (!m_widthsSet) {
        // The first fill gives the address and comment columns the width of their longest
        // text, and no column less than its title and texts need.
        for (const int column : {kColumnAddress, kColumnComment})
            if (m_list->CountItems() > 0)
                m_list->resizeColumnToContents(column);
        m_list->WidenColumnsToTexts();
        m_widthsSet = true;
    }
}

// Gives the stored pointer without checking that the entry still exists. Use it as a key, as
// OnDelete does, or go through entryOf before reading from it.
DIONaming* CViewNameList::rowEntry(int row) const
{
    const QTreeWidgetItem* item = m_list->topLevelItem(row);
    return item ? reinterpret_cast<DIONaming*>(item->data(kColumnName, kEntryRole).value<quintptr>()) : nullptr;
}

DIONaming* CViewNameList::entryOf(int row) const
{
    DIONaming* entry = IsEditable() ? rowEntry(row) : nullptr;
    DContainer::Position at;
    // The pointer itself is looked up and the entry is not read before it is found. A row whose
    // entry has left the container gives null.
    return entry && names()->IndexOf(entry, at) >= 0 ? entry : nullptr;
}

// Copies the selected row into the fields. One selected row fills them, several clear them, and
// with none they keep their text. Fields and buttons are updated together so that a button never
// acts on another row's state.
void CViewNameList::LoadSelection()
{
    // Filling the fields can lead back here through signals; m_loading stops that second run, and
    // m_filling holds off calls while rows are being changed.
    if (m_loading || m_filling)
        return;
    m_loading = true;
    CurrentProjectScope current(GetProject());
    const int selected = m_list->CountSelected();
    if (selected == 1) {
        const int row = m_list->GetFirstSelected();
        const QTreeWidgetItem* item = m_list->topLevelItem(row);
        m_filling = true;
        if (const DIONaming* entry = entryOf(row)) {
            m_addressField.SetRawText(entry->GetIOAddress());
            m_entry.ShowAddress(entry->GetIOAddress(), 0, entry->GetDatatype(), {});
            m_name->setText(shown(entry->GetIOName()));
            m_comment->setText(shown(entry->GetIOComment()));
            m_tagbridgeName->setText(shown(entry->GetTagbridgeName()));
        } else if (item) {
            // A row without an entry, as in a list that cannot be edited, still has its texts. The
            // cells already hold display text, so no conversion is needed.
            m_name->setText(item->text(kColumnName));
            m_address->setText(item->text(kColumnAddress));
            m_comment->setText(item->text(kColumnComment));
            m_tagbridgeName->clear();
        }
        m_filling = false;
    } else if (selected > 1) {
        clearFields();
    }
    // The fields now match the selection, so nothing is left to discard. Otherwise QueryDiscard
    // could stop the next selection change over text the program filled in itself.
    SetModified(false);
    m_loading = false;
    UpdateButtons();
}

// Works out the state of the controls from the mode, the fields and the selection. Call it after
// changing one of these by code, since the signals are ignored while m_filling is set.
void CViewNameList::UpdateButtons()
{
    if (m_filling)
        return;
    CurrentProjectScope current(GetProject());
    const bool tagbridge = IsTagbridgeMode();
    // Two separate conditions: the edition decides whether the tag server controls are visible,
    // the live connection whether they can be used.
    const bool edition = IONamingDrvInt::IsTagbridgeEdition();
    for (QWidget* control : {static_cast<QWidget*>(m_datatypeLabel), static_cast<QWidget*>(m_datatype)})
        control->setEnabled(tagbridge);
    for (QWidget* control : {static_cast<QWidget*>(m_tagbridgeLabel), static_cast<QWidget*>(m_tagbridgeName),
                             static_cast<QWidget*>(m_tagEditor)}) {
        control->setEnabled(tagbridge);
        control->setVisible(edition);
    }
    CPLCDriver* own = driver();
    m_connectFile->setEnabled(own && (own->SupportsMelsecIONaming() != 0 || own->SupportsMewIONaming() != 0));
    m_radios[2]->hide();
    // A list that belongs to a driver or a name file cannot be changed here, but it can still be
    // exported and the project's references can still be bound to it.
    if (!IsEditable()) {
        for (QPushButton* button : {m_update, m_add, m_delete, m_import, m_undefined})
            button->setEnabled(false);
        m_export->setEnabled(true);
        m_rebind->setEnabled(true);
        return;
    }
    const int selected = m_list->CountSelected();
    // The name is not trimmed here, so a name of blanks enables Add. readEntry cuts the blanks off
    // and then turns the empty name down with a message.
    const bool filled = !m_address->text().trimmed().isEmpty() && !m_name->text().isEmpty();
    const bool rows = m_list->CountItems() > 0;
    m_add->setEnabled(filled);
    m_update->setEnabled(filled && selected == 1);
    m_delete->setEnabled(selected > 0);
    m_import->setEnabled(true);
    m_undefined->setEnabled(true);
    m_export->setEnabled(rows);
    m_rebind->setEnabled(rows);
}

void CViewNameList::showMessage(const std::string& text)
{
    GetUserPrompt().ShowMessage(text, kCaption, UserPrompt::Icon::Warning);
}

// Compares with the texts in the rows, upper and lower case counting as different. The row given
// as except is left out, so that an entry being updated does not clash with itself; -1 leaves out
// none.
bool CViewNameList::isShown(int column, const std::string& text, int except) const
{
    // An empty text never counts as taken, so that any number of entries can go without a
    // Tagbridge name.
    if (text.empty())
        return false;
    const QString wanted = shown(text);
    for (int row = 0; row < m_list->CountItems(); ++row) {
        if (row != except && m_list->topLevelItem(row)->text(column) == wanted)
            return true;
    }
    return false;
}

// Reads the fields and checks them before it writes to the entry: after a false result the entry
// is as it was and the user has seen the reason.
bool CViewNameList::readEntry(DIONaming& entry)
{
    SetModified(false);
    std::string address, unused;
    int16_t index = 0;
    uint32_t datatype = 0;
    m_entry.ReadControls(address, index, datatype, unused);
    const std::string name = rightTrimmed(fieldText(m_name));
    CPLCDriver* own = driver();
    if (address.empty() || name.empty()) {
        showMessage("IO Address and IO Name must exist.");
        return false;
    }
    if (!own || !own->ValidateIO(address)) {
        showMessage("Invalid I/O address.");
        return false;
    }
    // The data type is the user's choice only for analog addresses. All others get type 1,
    // whatever the box shows.
    if (!own->IsAnalog(address))
        datatype = 1;
    entry.SetIOAddress(address);
    entry.SetIOName(name);
    entry.SetIOComment(fieldText(m_comment));
    entry.SetTagbridgeName(fieldText(m_tagbridgeName));
    entry.SetDatatype(datatype);
    return true;
}

// Finds the first entry that sorts after the new one. With the names A, C and E, "B" goes to 1,
// "c" to 2 behind its equal, and "F" to 3, which is the count and means the end. The container
// must already be in the order of m_sortKey, as RefillList leaves it.
int32_t CViewNameList::FindInsertPosition(const DIONaming& entry)
{
    DIONamingContainer* list = names();
    CPLCDriver* own = driver();
    int32_t position = 0;
    DContainer::Position at;
    for (DBase* child = list->GetFirst(at); child; child = list->GetNext(at), ++position) {
        const auto& other = static_cast<const DIONaming&>(*child);
        bool after = false;
        if (m_sortKey == kSortAddress) {
            short order = 0;
            // Addresses that the driver cannot compare count as not sorting after, so the walk
            // goes on past them. Without a driver the new entry goes to the end.
            after = own && own->CmpIO(other.GetIOAddress(), entry.GetIOAddress(), order) && order > 0;
        } else if (m_sortKey == kSortComment) {
            after = CompareNoCase(other.GetIOComment(), entry.GetIOComment()) > 0;
        } else {
            after = CompareNoCase(other.GetIOName(), entry.GetIOName()) > 0;
        }
        if (after)
            return position;
    }
    return position;
}

// Puts a copy of the entry into the container and a matching row into the list, then selects it.
// For an update the caller has already removed the old entry from the container and passes its row
// as replacedRow; -1 means that no row is replaced.
void CViewNameList::insertEntry(const DIONaming& entry, int replacedRow)
{
    DIONamingContainer* list = names();
    const int32_t position = FindInsertPosition(entry);
    DIONaming* added = position < list->GetCount() ? list->AddNewAt(position, entry) : list->AddNew(entry);
    if (!added)
        return;
    SetActiveDocModified(true);
    m_filling = true;
    // The old row has to go before the new one comes in, because the position was found without
    // the old entry. Renaming A to D in A, B, C leaves B, C and gives position 2: that is the end
    // once the old row is gone, but would be in front of C with it still there.
    if (replacedRow >= 0)
        delete m_list->takeTopLevelItem(replacedRow);
    // The rows stand in the list's order: the entry's position is its row.
    m_list->insertTopLevelItem(position, newRow(*added));
    // Cleared before the selection changes, since LoadSelection does nothing while the flag is
    // set.
    m_filling = false;
    m_list->SelectSingle(position);
    m_list->scrollToItem(m_list->topLevelItem(position));
    LoadSelection();
}

// Runs in order of what can fail: the fields are checked first, then both names for duplicates,
// and only then is the tag server told and the entry stored. A refusal therefore leaves the server
// and the list untouched.
void CViewNameList::OnAdd()
{
    if (!IsEditable())
        return;
    CurrentProjectScope current(GetProject());
    DIONaming entry(GetController());
    if (!readEntry(entry))
        return;
    if (isShown(kColumnName, entry.GetIOName(), -1)) {
        showMessage("IO Name not unique.");
        return;
    }
    if (IsTagbridgeMode() && isShown(4, entry.GetTagbridgeName(), -1)) {
        showMessage("Tagbridge name not unique");
        return;
    }
    // Only an entry with a Tagbridge name concerns the tag server. It gets ANSI texts, so the OEM
    // fields are converted, and an added tag goes out with the id 0.
    if (IsTagbridgeMode() && !entry.GetTagbridgeName().empty())
        naming()->SendTagChange(kTagAdd, 0, OemToAnsi(entry.GetIOName()), OemToAnsi(entry.GetTagbridgeName()), "",
                                OemToAnsi(entry.GetIOAddress()), OemToAnsi(entry.GetIOComment()),
                                int32_t(entry.GetDatatype()));
    insertEntry(entry, -1);
    UpdateButtons();
}

// Replaces the selected entry by removing it and inserting a new one, because a changed name,
// address or comment can move it to another place in the sort order.
void CViewNameList::OnUpdateEntry()
{
    const int row = m_list->GetSingleSelection();
    if (!IsEditable() || row < 0)
        return;
    CurrentProjectScope current(GetProject());
    DIONaming* old = entryOf(row);
    DIONaming entry(GetController());
    if (!old || !readEntry(entry))
        return;
    if (isShown(kColumnName, entry.GetIOName(), row)) {
        showMessage("IO Name not unique.");
        return;
    }
    if (IsTagbridgeMode() && isShown(4, entry.GetTagbridgeName(), row)) {
        showMessage("Tagbridge name not unique");
        return;
    }
    // Copied before the removal, after which the old entry is no longer touched. The tag server
    // messages and the rebind question below still need its former values.
    const DIONaming before(*old);
    DContainer::Position at;
    names()->RemoveAt(names()->IndexOf(old, at));
    SetActiveDocModified(true);
    if (IsTagbridgeMode()) {
        const std::string& now = entry.GetTagbridgeName();
        const std::string& was = before.GetTagbridgeName();
        // The two Tagbridge names decide the message. A name that was emptied sends a delete with
        // the old values, a name given for the first time an add with id 0, and a name before and
        // after a modify with both. When both are empty, nothing is sent.
        if (now.empty() && !was.empty())
            naming()->SendTagChange(kTagDelete, before.GetTagID(), OemToAnsi(before.GetIOName()), OemToAnsi(was), "",
                                    OemToAnsi(before.GetIOAddress()), OemToAnsi(before.GetIOComment()),
                                    int32_t(before.GetDatatype()));
        else if (!now.empty())
            naming()->SendTagChange(was.empty() ? kTagAdd : kTagModify, was.empty() ? 0 : before.GetTagID(),
                                    OemToAnsi(entry.GetIOName()), OemToAnsi(now), OemToAnsi(was),
                                    OemToAnsi(entry.GetIOAddress()), OemToAnsi(entry.GetIOComment()),
                                    int32_t(entry.GetDatatype()));
        // The new entry was built from the fields, which do not hold the id. Without this line a
        // later modify or delete could not name the tag.
        entry.SetTagID(before.GetTagID());
    }
    insertEntry(entry, row);
    // With the name kept and the address changed, references bound by that name still hold the old
    // address, so rebinding is offered. The dialog starts on choice 0, which goes by name.
    if (entry.GetIOName() == before.GetIOName() && entry.GetIOAddress() != before.GetIOAddress()) {
        CRebind rebind(window());
        rebind.SetChoice(0);
        if (rebind.exec() == QDialog::Accepted && rebind.GetChoice() >= 0)
            Rebind(rebind.GetChoice());
    }
    UpdateButtons();
}

// Removes the selected entries after a question, then empties the addresses of the references that
// used their names. The names are gathered during the loop because the entries no longer exist
// when the references are searched.
void CViewNameList::OnDelete()
{
    if (m_list->CountSelected() == 0)
        return;
    CurrentProjectScope current(GetProject());
    if (GetUserPrompt().Ask("Selected names will be deleted. Proceed?", "Delete", UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Warning, UserPrompt::Answer::No) != UserPrompt::Answer::Yes ||
        !IsEditable())
        return;
    const std::vector<int> rows = m_list->GetSelectedItems(m_list->CountItems());
    std::vector<std::string> removed;
    // The places of the list's entries, found in one walk; a row whose entry is not among
    // them is left alone.
    std::unordered_map<const DBase*, DContainer::Position> places;
    DContainer::Position at;
    for (DBase* child = names()->GetFirst(at); child; child = names()->GetNext(at))
        places.emplace(child, at);
    // Taking rows out can change the selection; the flag keeps LoadSelection away until the loop
    // is done.
    m_filling = true;
    // Goes from the last row up, so that the numbers of rows still to come stay right. With rows 2
    // and 5 selected, taking row 2 first would turn row 5 into row 4.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const auto place = places.find(rowEntry(*row));
        if (place == places.end())
            continue;
        auto* entry = static_cast<DIONaming*>(names()->GetAt(place->second));
        if (!entry->GetTagbridgeName().empty())
            naming()->SendTagChange(kTagDelete, entry->GetTagID(), OemToAnsi(entry->GetIOName()),
                                    OemToAnsi(entry->GetTagbridgeName()), "", OemToAnsi(entry->GetIOAddress()),
                                    OemToAnsi(entry->GetIOComment()), int32_t(entry->GetDatatype()));
        removed.push_back(entry->GetIOName());
        // The position is copied out first, because erasing the map element also ends the life of
        // place->second.
        DContainer::Position doomed = place->second;
        places.erase(place);
        names()->RemoveAt(doomed);
        SetActiveDocModified(true);
        delete m_list->takeTopLevelItem(*row);
    }
    m_filling = false;
    // Selects the row that moved up to the first deleted place: deleting rows 2 and 3 of six
    // leaves four, and the former row 4 now stands at 2. When the end of the list was deleted,
    // nothing is selected and the fields are cleared.
    if (m_list->CountItems() > rows.front()) {
        m_list->SelectSingle(rows.front());
        LoadSelection();
    } else {
        m_list->SelectSingle(-1);
        clearFields();
    }
    clearAddressesOfNames(removed);
    UpdateButtons();
    SetModified(false);
}

// Searches the whole project for references of the shown controller that carry one of the removed
// names and empties their addresses. Names are compared without regard to case, as in Rebind.
void CViewNameList::clearAddressesOfNames(const std::vector<std::string>& removed)
{
    DProject* project = GetProject();
    if (removed.empty() || !project)
        return;
    WaitCursor wait;
    CRefIOTable table;
    project->CollectIOReferences(table);
    for (IOFieldCursor* record = table.FirstObject(); record; record = table.NextObject()) {
        for (DIOValue* field = record->GetFirst(); field; field = record->GetNext()) {
            const bool named = std::any_of(removed.begin(), removed.end(),
                                           [field](const std::string& name) { return EqualsNoCase(name, field->GetName()); });
            // References that already lack an address are passed over, so that the document is not
            // marked as modified for nothing.
            if (named && !field->GetAddress().empty() && ofController(*field, GetController())) {
                // The reference keeps its name: a name entered again binds it anew.
                field->SetRawText("");
                SetActiveDocModified(true);
            }
        }
    }
}

void CViewNameList::OnExport()
{
    CurrentProjectScope current(GetProject());
    CKDFileDialog files(false, "txt", "", CKDFileDialog::OverwritePrompt | CKDFileDialog::HideReadOnly, window());
    files.AddFilter(LoadResString(kNameListTextFile), "*.txt", true);
    files.AddFilter(LoadResString(kNameListAllFiles), "*.*", false);
    if (files.DoModal() != QDialog::Accepted)
        return;
    // Both dialogs come before the file is opened for writing, so cancelling either one leaves an
    // existing file as it was.
    CDiaNamefileSeparator layout(window(), 0);
    if (layout.exec() != QDialog::Accepted)
        return;
    IONameFile file;
    if (!file.OpenWrite(files.GetPathName())) {
        showMessage(LoadResString(kCouldNotOpenFile));
        return;
    }
    file.SetDelimiter(layout.GetSeparator());
    file.SetColumns(layout.GetNameColumn(), layout.GetIOColumn(), layout.GetCommentColumn());
    if (layout.GetAnsiFormat())
        file.SetOemConversion();
    WaitCursor wait;
    bool written = true;
    // An editable list is written from its entries, together with the product's name and version.
    // Any other list is written row by row from the cells, and the loop stops at the first row
    // that fails.
    if (IsEditable()) {
        CKDWinApp* app = GetApp();
        written = file.WriteNameList(app ? app->GetProductName() : std::string(),
                                     app ? app->GetProductVersion() : std::string(), *names());
    } else {
        // The rows show ANSI texts: back to OEM, so that the file holds what an export of
        // the same list from the project would hold.
        for (int row = 0; row < m_list->CountItems() && written; ++row) {
            const QTreeWidgetItem* item = m_list->topLevelItem(row);
            written = file.WriteThreeFields(AnsiToOem(ToAnsi(item->text(kColumnName))),
                                            AnsiToOem(ToAnsi(item->text(kColumnAddress))),
                                            AnsiToOem(ToAnsi(item->text(kColumnComment))));
        }
    }
    // Close stands first in the condition so that it runs even after a failed write; the other way
    // round, the short circuit would skip it.
    if (!file.Close() || !written)
        showMessage(LoadResString(kCouldNotOpenFile));
}

void CViewNameList::OnImport()
{
    if (!IsEditable())
        return;
    DProject* project = GetProject();
    CurrentProjectScope current(project);
    CPLCDriver* own = driver();
    const std::string title = own ? own->GetFileTitle() : std::string();
    // The driver's file title selects OID files for these two drivers. The choice sets the default
    // extension and the preselected filter, and also the format in which the file is read.
    const bool oid = EqualsNoCase(title, "drv_pic_serial") || EqualsNoCase(title, "drv_pic_mmc_tcp");
    const bool csv = own && own->SupportsMewIONaming() != 0;
    CKDFileDialog files(true, oid ? "oid" : csv ? "csv" : "txt", "",
                        CKDFileDialog::FileMustExist | CKDFileDialog::PathMustExist | CKDFileDialog::HideReadOnly,
                        window());
    files.AddFilter(LoadResString(kNameListTextFile), "*.txt", !oid && !csv);
    if (oid)
        files.AddFilter("OID " + LoadResString(kNameListOidFile), "*.oid", true);
    if (csv)
        files.AddFilter("FPWIN Pro CSV", "*.csv", true);
    files.AddFilter(LoadResString(kNameListAllFiles), "*.*", false);
    if (files.DoModal() != QDialog::Accepted)
        return;
    const std::string path = files.GetPathName();
    int name = 1, io = 2, comment = 3;
    int format = oid ? IONameFile::PicVariables : IONameFile::NameList;
    // The ending of the chosen file decides here, not the filter: a text file picked with the same
    // driver is still read as a plain name list. The columns 2, 4 and 5 are only the starting
    // values of the dialog that follows, where the user can change them.
    if (csv && path.size() >= 4 && EqualsNoCase(path.substr(path.size() - 4), ".csv")) {
        name = 2, io = 4, comment = 5;
        format = IONameFile::FpwinProCsv;
    }
    IONameFile file;
    int32_t invalid = 0;
    if (file.OpenRead(path)) {
        // The tab is the starting value for the guess. The result only fills the dialog in
        // advance; the file is read with the separator the user confirms.
        char separator = '\t';
        file.GuessSeparator(separator);
        CDiaNamefileSeparator layout(window(), 0);
        layout.SetSeparator(separator);
        layout.SetColumns(name, io, comment);
        if (layout.exec() == QDialog::Accepted) {
            file.SetDelimiter(layout.GetSeparator());
            file.SetColumns(layout.GetNameColumn(), layout.GetIOColumn(), layout.GetCommentColumn());
            if (layout.GetAnsiFormat())
                file.SetOemConversion();
            WaitCursor wait;
            // The rows point to entries of the container, so they go before the entries are
            // removed.
            m_list->clear();
            DIONamingContainer* list = names();
            // PicVariables names are added to those already there, while the other formats replace
            // the list.
            if (format != IONameFile::PicVariables)
                list->RemoveAll();
            file.ReadNames(*list, format);
            // Unique names are the rule that OnAdd and OnUpdateEntry keep by hand, and an imported
            // file may break it. The addresses are normalized before the invalid ones are counted,
            // so the count covers just those that are still invalid afterwards.
            list->MakeNamesUnique();
            list->NormalizeAddresses();
            invalid = list->CountInvalidAddresses();
            list->SortBy(DIONamingContainer::ByName);
            // The import replaced or extended the project's list.
            SetActiveDocModified(true);
        }
        file.Close();
    }
    RefillList();
    OnRebind();
    std::string summary = "Lines read:\t" + std::to_string(file.GetLinesRead()) + "\nLines rejected:\t" +
                          std::to_string(file.GetLinesRejected()) + "\n";
    if (invalid == 0) {
        GetUserPrompt().ShowMessage(summary, kCaption, UserPrompt::Icon::Information);
    } else {
        summary += "\nI/O name list contains " + std::to_string(invalid) + " invalid I/O.\n\nRemove invalid I/O?\n";
        if (GetUserPrompt().Ask(summary, kCaption, UserPrompt::Buttons::YesNo, UserPrompt::Icon::Question,
                                UserPrompt::Answer::No) == UserPrompt::Answer::Yes) {
            // Removing entries leaves rows that point to them, so the list has to be filled again
            // straight away.
            names()->RemoveInvalidAddresses();
            RefillList();
        }
    }
    SetModified(false);
}

void CViewNameList::OnRebind()
{
    CRebind rebind(window());
    rebind.SetChoice(0);
    // A negative choice means that no way of binding was picked, and the references stay as they
    // are.
    if (rebind.exec() == QDialog::Accepted && rebind.GetChoice() >= 0)
        Rebind(rebind.GetChoice());
}

// Binds the project's references to the shown list. Mode 0 goes by name and gives a reference the
// address of the row with its name; mode 1 goes by address and renews the name. The first row that
// fits wins. Both modes also name references that have an address but no name yet.
void CViewNameList::Rebind(int mode)
{
    DProject* project = GetProject();
    if (!project)
        return;
    CurrentProjectScope current(project);
    WaitCursor wait;
    // The rows are copied into one simple form first, so that the matching below is the same for
    // the project's own list and for names that come from a driver or a file.
    std::vector<Row> rows;
    if (IsEditable()) {
        DContainer::Position at;
        for (DBase* child = names()->GetFirst(at); child; child = names()->GetNext(at)) {
            const auto& entry = static_cast<const DIONaming&>(*child);
            rows.push_back({entry.GetIOName(), entry.GetIOAddress(), entry.GetIOComment()});
        }
    } else {
        rows = sourceRows();
    }
    IONamingDrvInt* source = naming();
    CPLCDriver* own = driver();
    CRefIOTable table;
    project->CollectIOReferences(table);
    bool resetAll = false;
    bool changed = false;
    for (IOFieldCursor* record = table.FirstObject(); record; record = table.NextObject()) {
        for (DIOValue* field = record->GetFirst(); field; field = record->GetNext()) {
            if (!ofController(*field, GetController()))
                continue;
            const std::string base = baseOf(*field);
            const std::string name = field->GetName();
            // Name and address are copies from before any change. The tests further down decide by
            // these old values even when the field has been given new ones in between.
            const std::string address = field->GetAddress();
            bool matched = false;
            for (const Row& row : rows) {
                if (mode == 0 && !row.name.empty() && EqualsNoCase(row.name, name)) {
                    // The reference's data type and second number stay with the new address.
                    std::string built = row.address;
                    int16_t second = 0;
                    uint32_t datatype = 0;
                    std::string unused;
                    // The row holds a plain address, so data type and second number are taken from
                    // the old reference and built in again. If the old address does not split, or
                    // there is no driver, the row's address is used as it stands.
                    if (own && field->SplitIO(unused, &second, &datatype, nullptr))
                        own->BuildIO(row.address, int32_t(datatype), second, built);
                    // An address that comes out the same is not written, so that a rebind without
                    // effect does not mark the document as modified.
                    if (built != address) {
                        field->SetRawText(built);
                        changed = true;
                    }
                    matched = true;
                    break;
                }
                // The base is compared too, so that a reference whose address includes a data type
                // still finds the row with the plain address.
                if (mode == 1 && (EqualsNoCase(row.address, address) || EqualsNoCase(row.address, base))) {
                    // The name of a reference is what the controller's naming gives its
                    // address: the list's row.
                    field->RefreshName();
                    changed = changed || field->GetName() != name;
                    matched = true;
                    break;
                }
            }
            if (name.empty() && !field->GetAddress().empty()) {
                std::string found;
                // The naming source is asked first, so the name is renewed, and the change noted,
                // only when the source really has a name for this address.
                if (source && source->IOToName(baseOf(*field), found) && !found.empty()) {
                    field->RefreshName();
                    changed = true;
                }
            } else if (mode == 0 && !matched && !name.empty() && !field->GetAddress().empty()) {
                // All is the starting value so that, once the user has chosen it, later references
                // are reset without a question. Yes resets this reference only; No keeps it, and
                // the question comes again for the next one.
                UserPrompt::Answer answer = UserPrompt::Answer::All;
                if (!resetAll)
                    answer = GetUserPrompt().Ask("Reset address of object if name not in I/O list?: " +
                                                     field->GetAddress(),
                                                 "Import", UserPrompt::Buttons::YesAllNo, UserPrompt::Icon::Question,
                                                 UserPrompt::Answer::No);
                resetAll = resetAll || answer == UserPrompt::Answer::All;
                if (answer == UserPrompt::Answer::Yes || answer == UserPrompt::Answer::All) {
                    field->SetRawText("");
                    changed = true;
                }
            }
        }
    }
    // References bound anew must be saved.
    if (changed)
        SetActiveDocModified(true);
}

// Works in two passes over the same table: the first adds an entry for each used address that has
// no name, the second lets the references pick up the new names. The second has to wait until the
// entries exist, since RefreshName takes the name from the list.
void CViewNameList::OnUndefined()
{
    DProject* project = GetProject();
    if (!IsEditable() || !project)
        return;
    CurrentProjectScope current(project);
    if (GetUserPrompt().Ask("Add all I/O's without name to the name list?", kCaption, UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Question, UserPrompt::Answer::Yes) != UserPrompt::Answer::Yes)
        return;
    WaitCursor wait;
    CRefIOTable table;
    project->CollectIOReferences(table);
    DIONamingContainer* list = names();
    // Maps each new base address to its name. An address used by ten references is added once, and
    // the second pass knows from the keys which references to refresh.
    std::map<std::string, std::string> added;
    for (IOFieldCursor* record = table.FirstObject(); record; record = table.NextObject()) {
        for (DIOValue* field = record->GetFirst(); field; field = record->GetNext()) {
            if (field->GetAddress().empty() || !ofController(*field, GetController()))
                continue;
            // Works with the base address, so references that differ only in their data type share
            // one entry and one name.
            const std::string base = baseOf(*field);
            std::string known;
            if (!added.contains(base) && !list->IOToName(base, known)) {
                DIONaming entry(GetController());
                entry.SetIOAddress(base);
                // Only the fixed words are converted, because the address is OEM already. A base
                // address "X1" gets the name "Name for X1".
                entry.SetIOName(AnsiToOem("Name for ") + base);
                added[base] = entry.GetIOName();
                insertEntry(entry, -1);
            }
        }
    }
    // The references of the new entries' addresses take their names from the list.
    for (IOFieldCursor* record = table.FirstObject(); record; record = table.NextObject()) {
        for (DIOValue* field = record->GetFirst(); field; field = record->GetNext()) {
            if (!field->GetAddress().empty() && ofController(*field, GetController()) &&
                added.contains(baseOf(*field)))
                field->RefreshName();
        }
    }
    if (!added.empty())
        SetActiveDocModified(true);
    UpdateButtons();
}

// Puts one line per selected row on the clipboard, with tabs between the fields, which a
// spreadsheet pastes as columns. The two tag server columns are left out.
void CViewNameList::copyRows()
{
    QString text;
    for (const int row : m_list->GetSelectedItems(m_list->CountItems())) {
        const QTreeWidgetItem* item = m_list->topLevelItem(row);
        text += item->text(kColumnName) + '\t' + item->text(kColumnAddress) + '\t' + item->text(kColumnComment) +
                "\r\n";
    }
    QApplication::clipboard()->setText(text);
}

// The Delete key goes by the state of the Delete button, so UpdateButtons alone decides when
// deleting is allowed. The key is used up even when the button is off and does not reach the list.
bool CViewNameList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (m_delete->isEnabled())
            OnDelete();
        return true;
    }
    return CFormViewGeneral::eventFilter(watched, event);
}

// A change of drivers can alter the captions, the choice of controllers and the names, so all
// three are renewed. A controllers hint leaves the captions alone, and a name list hint needs the
// refill only.
void CViewNameList::OnUpdate(CKDView*, int32_t hint, DBase*)
{
    CurrentProjectScope current(GetProject());
    switch (hint) {
    case kHintNameList: RefillList(); break;
    case kHintDriversChanged:
        setRadioCaptions();
        checkControllers();
        RefillList();
        break;
    case kHintControllers:
        checkControllers();
        RefillList();
        break;
    default: break;
    }
}

bool CViewNameList::HandlesCommand(uint32_t id, bool& enabled) const
{
    // Copy belongs to the list only while the list has the focus; in a text field the base class
    // deals with it. OnCommand makes the same test, and the two must agree, or the command could
    // be offered here and handled elsewhere.
    if (id == kEditCopy && m_list->hasFocus()) {
        enabled = m_list->CountSelected() > 0;
        return true;
    }
    return CFormViewGeneral::HandlesCommand(id, enabled);
}

void CViewNameList::OnCommand(uint32_t id)
{
    if (id == kEditCopy && m_list->hasFocus()) {
        copyRows();
        return;
    }
    CFormViewGeneral::OnCommand(id);
}

} // namespace td
