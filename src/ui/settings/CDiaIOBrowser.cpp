/*
 * Lets the user pick a named signal of a controller and hands its address, index, data type and
 * name to the entry that opened the dialog. A second entry, m_entry, drives the dialog's own
 * controls but works on the opening entry's field, so both share one field. FillList loads the
 * rows of the chosen controller; typing moves the selection through FindInColumn, TakeSelection
 * copies the selected row into the controls, and OnOK writes the result back. A change of
 * controller must pass through UpdateControllerChoice before FillList. Sort order and column
 * widths live in file-level variables and outlast the dialog.
 */
#include "ui/settings/CDiaIOBrowser.h"

#include "core/ProjectAccessors.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DIONamingContainer.h"
#include "driverhost/IONamingDrvInt.h"
#include "platform/CodePage.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/panels/FunctionKeyRules.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsLaunchers.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/WaitCursor.h"
#include "ui/dialogs/UIRubberBandDlgMgr.h"
#include "widgets/CJQListCtrl.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>

namespace td {

namespace {

constexpr char kPositionSection[] = "Position";
constexpr char kPlaceEntry[] = "IOBrowser";
// The position is the radio's number and the value of m_choice; the value is the driver index that
// the project and the entries expect.
constexpr int32_t kControllers[] = {1, 2, 8};
constexpr int kColumnCount = 5;
// String ids in column order. The plain list uses the first three, the extended one all five.
constexpr uint32_t kColumnTitles[kColumnCount] = {578, 581, 587, 709, 708};
constexpr int kDialogWidth = 460;
constexpr int kDialogHeight = 454;
constexpr int kRowHeight = 22;
// Room beside a cell's text.
constexpr int kCellMargin = 12;

// Shared by every opening during the program's run.
int g_sortOrder = CDiaIOBrowser::kByName;
// Zero means that no width is known yet; FillList then uses a measured or a proportional one.
std::array<int, kColumnCount> g_columnWidths{};

// The radio of a controller: 1 -> 0, 2 -> 1, 8 -> 2; -1 for any other.
int choiceOf(int32_t controller)
{
    for (int n = 0; n < 3; ++n)
        if (kControllers[n] == controller)
            return n;
    return -1;
}

// Names, addresses and comments come in the OEM code page, so they pass through ANSI on their way
// to Qt; stored() goes the opposite way.
QString shown(const std::string& oem)
{
    return FromAnsi(OemToAnsi(oem));
}

std::string stored(const QString& text)
{
    return AnsiToOem(ToAnsi(text));
}

// The place lies on some screen and has a size.
bool isUsablePlace(const QRect& place)
{
    // Any overlap with a screen is enough, so a window partly off the edge keeps its place, while
    // one on a screen that is no longer connected does not.
    if (place.width() <= 0 || place.height() <= 0)
        return false;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(place))
            return true;
    return false;
}

} // namespace

// The order matters: the controls must exist before UpdateControllerChoice touches the radios, and
// the rows must be there before the opening address can be searched. m_choice may start as -1
// here, for a controller that has no radio; UpdateControllerChoice turns that into 0.
CDiaIOBrowser::CDiaIOBrowser(IOAddressEntry& opening, QWidget* parent)
    : QDialog(parent), m_opening(opening), m_choice(choiceOf(opening.GetController()))
{
    setWindowTitle("I/O Browser");
    buildControls();
    // The opening entry's values, shown by an entry of the browser on the same field.
    UpdateControllerChoice();
    // The radio is only hidden, so choice 2 still works: an entry opened with controller 8 stays
    // on the internal variables if UpdateControllerChoice finds them available.
    m_radios[2]->hide();
    std::string address, name;
    int16_t index = 0;
    uint32_t datatype = 0;
    m_opening.ReadControls(address, index, datatype, name);
    m_entry.Attach(nullptr, m_address, nullptr, m_index, m_datatype, m_name, m_opening.GetField());
    // UpdateControllerChoice set this index before the entry was attached to its controls and
    // field; it is given again now that they are in place.
    m_entry.SetDriverIndex(chosenController());
    m_entry.ShowAddress(address, index, datatype, name);
    FillList();
    m_entry.UpdateData(true);
    const QString typed = shown(address);
    // The same text is tried as an address first and as a name only if that fails. A hit leaves
    // its row selected, which is what TakeSelection reads.
    if (FindInColumn(typed, kIOColumn) || FindInColumn(typed, kNameColumn))
        TakeSelection();
    for (int n = 0; n < 2; ++n) {
        std::string text;
        if (DProject* project = GetCurrentProject())
            project->GetDriverDescription(nullptr, &text, kControllers[n]);
        // Replaces the radio's first caption with number and driver, such as "1: " followed by the
        // description of controller 1. Without a project only the number remains.
        m_radios[n]->setText(QStringLiteral("%1: %2").arg(n + 1).arg(FromAnsi(text)));
    }
    // The resize manager takes the current size as its reference, so it is created while the
    // dialog still has its designed size and before a remembered place changes it.
    SetupResizing();
    restorePlacement();
}

CDiaIOBrowser::~CDiaIOBrowser() = default;

bool CDiaIOBrowser::Run(IOAddressEntry& opening, QWidget* parent)
{
    CDiaIOBrowser dialog(opening, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Returns the shared values to those of program start: order by name and no known widths, so the
// next FillList measures again.
void CDiaIOBrowser::ResetSharedState()
{
    g_sortOrder = kByName;
    g_columnWidths = {};
}

int CDiaIOBrowser::GetSortOrder()
{
    return g_sortOrder;
}

void CDiaIOBrowser::buildControls()
{
    auto* nameLabel = SettingsItem(new QLabel("&Name:", this), 313);
    m_name = SettingsItem(new QLineEdit(this), 328);
    auto* addressLabel = SettingsItem(new QLabel("&Address:", this), 337);
    m_address = SettingsItem(new CIOEdit(this), 338);
    auto* datatypeLabel = SettingsItem(new QLabel("Data &type:", this), 830);
    m_datatype = SettingsItem(new QComboBox(this), 335);
    auto* indexLabel = SettingsItem(new QLabel("&Index:", this), 829);
    m_index = SettingsItem(new QComboBox(this), 334);
    auto* group = SettingsItem(new QGroupBox("Controller systems", this), 1454);
    m_radios = {SettingsItem(new QRadioButton("Controller &1", this), 1455),
                SettingsItem(new QRadioButton("Controller &2", this), 1456),
                SettingsItem(new QRadioButton("&Internal variables", this), 1457)};
    m_properties = SettingsItem(new CIOButton(this), 1321);
    m_properties->setText("&Properties && Help");
    m_list = SettingsItem(new CJQListCtrl(this), 984);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionsClickable(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = SettingsItem(buttons->button(QDialogButtonBox::Ok), 1);
    QPushButton* cancel = SettingsItem(buttons->button(QDialogButtonBox::Cancel), 2);
    nameLabel->setBuddy(m_name);
    addressLabel->setBuddy(m_address);
    datatypeLabel->setBuddy(m_datatype);
    indexLabel->setBuddy(m_index);

    m_name->setToolTip("The signal's name: typing selects the best matching name in the list");
    m_address->setToolTip("The signal's address: typing selects the best matching address in the list");
    m_datatype->setToolTip("The data type of the signal");
    m_index->setToolTip("The index register added to the address");
    m_properties->setToolTip("The configuration and help of the chosen controller's driver");
    m_list->setToolTip("The named signals of the chosen controller; a double click takes one");
    ok->setToolTip("Takes the chosen signal");
    cancel->setToolTip("Closes the browser and leaves the signal as it was");
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    // Fixed places that the resize manager moves and grows with the dialog.
    const int right = kDialogWidth - 8;
    nameLabel->setGeometry(8, 10, 70, kRowHeight);
    m_name->setGeometry(80, 10, right - 80, kRowHeight);
    addressLabel->setGeometry(8, 38, 70, kRowHeight);
    m_address->setGeometry(80, 38, right - 80, kRowHeight);
    datatypeLabel->setGeometry(8, 66, 70, kRowHeight);
    m_datatype->setGeometry(80, 66, 160, kRowHeight);
    indexLabel->setGeometry(8, 94, 70, kRowHeight);
    m_index->setGeometry(80, 94, 160, kRowHeight);
    // One controller a row: each radio names its driver, protocol and version in full.
    group->setGeometry(8, 122, right - 8, 76);
    m_radios[0]->setGeometry(18, 144, right - 36, kRowHeight);
    m_radios[1]->setGeometry(18, 168, right - 36, kRowHeight);
    // The hidden third radio gets no size; the group box has room for two rows only.
    m_radios[2]->setGeometry(18, 144, 0, 0);
    m_properties->setGeometry(8, 206, 160, 26);
    // With a height of 454 the list is 170 high and runs from 240 to 410, which leaves 8 pixels
    // above the buttons at 418.
    m_list->setGeometry(8, 240, right - 8, kDialogHeight - 240 - 44);
    buttons->setGeometry(right - 180, kDialogHeight - 36, 180, 28);
    resize(kDialogWidth, kDialogHeight);

    // textEdited reports only what the user types. The setText in TakeSelection does not raise it
    // and so starts no new search.
    connect(m_name, &QLineEdit::textEdited, this, &CDiaIOBrowser::OnNameChanged);
    connect(m_address, &QLineEdit::textEdited, this, &CDiaIOBrowser::OnAddressChanged);
    // The filter lets eventFilter see when either edit loses the focus.
    m_name->installEventFilter(this);
    m_address->installEventFilter(this);
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CDiaIOBrowser::OnSelectionChanged);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CDiaIOBrowser::OnOK);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &CDiaIOBrowser::OnColumnClick);
    for (int n = 0; n < 3; ++n)
        connect(m_radios[n], &QRadioButton::clicked, this, [this, n] { OnControllerClicked(n); });
    connect(m_properties, &QPushButton::clicked, this, [this] { ConfigureControllerDriver(chosenController()); });
    connect(ok, &QPushButton::clicked, this, &CDiaIOBrowser::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CDiaIOBrowser::SetupResizing()
{
    m_resize = std::make_unique<UIRubberBandDlgMgr>(this, rect());
    m_resize->AddControl(findChild<QDialogButtonBox*>(), 1, 0, 1, 0);
    // These ids repeat the ones given in buildControls to the name edit, the address edit, the two
    // visible radios and the group box; a change there must be made here too.
    for (int32_t id : {328, 338, 1455, 1456, 1454})
        m_resize->AddControl(id, 0, 1, 0, 0);
    m_resize->AddControl(m_list, 0, 1, 0, 1);
}

void CDiaIOBrowser::resizeEvent(QResizeEvent* event)
{
    // Resize events can arrive before SetupResizing has created the manager.
    if (m_resize)
        m_resize->OnSize(event->size().width(), event->size().height());
    QDialog::resizeEvent(event);
}

// Falls back to controller 1 while m_choice is -1, so callers always get one of the values in
// kControllers.
int32_t CDiaIOBrowser::chosenController() const
{
    return m_choice >= 0 ? kControllers[m_choice] : 1;
}

void CDiaIOBrowser::UpdateControllerChoice()
{
    DProject* project = GetCurrentProject();
    Terminal* terminal = GetCurrentTerminal();
    // A controller is offered only if the terminal supports it and the project has a driver for
    // it. Without a terminal or project both flags are false and the choice ends at controller 1.
    const bool second = terminal && project && terminal->SupportsTwoControllers() && project->GetPlcDriver(2);
    const bool internal = terminal && project && terminal->SupportsInternalVariables() && project->GetPlcDriver(8);
    m_radios[1]->setEnabled(second);
    m_radios[2]->setEnabled(internal);
    // A choice that is not offered falls back to controller 1.
    if ((!second && !internal) || m_choice < 0 || (m_choice == 1 && !second) || (m_choice == 2 && !internal))
        m_choice = 0;
    // The field must know the controller before the list is refilled, since fillFromNaming asks
    // this field which addresses it can take.
    if (DIOValue* field = m_opening.GetField())
        field->SetDriverIndex(chosenController());
    m_entry.SetDriverIndex(chosenController());
    // setChecked does not emit clicked, so this loop does not lead back into OnControllerClicked.
    for (int n = 0; n < 3; ++n)
        m_radios[n]->setChecked(n == m_choice);
    m_name->setFocus(Qt::OtherFocusReason);
    m_properties->SetController(chosenController());
}

void CDiaIOBrowser::OnControllerClicked(int choice)
{
    m_choice = choice;
    UpdateControllerChoice();
    FillList();
}

bool CDiaIOBrowser::IsExtendedNaming() const
{
    DProject* project = GetCurrentProject();
    IONamingDrvInt* naming = project ? project->GetControllerIONaming(chosenController()) : nullptr;
    return naming && naming->IsTagbridgeConnected();
}

// Also true without a naming interface. fillFromNameList then finds no container and the list
// stays empty.
bool CDiaIOBrowser::UsesProjectNameList() const
{
    DProject* project = GetCurrentProject();
    IONamingDrvInt* naming = project ? project->GetControllerIONaming(chosenController()) : nullptr;
    return !naming || (!naming->DriverHasIONaming() && !naming->UsesNameFile());
}

void CDiaIOBrowser::saveColumnWidths() const
{
    // Until the list has its columns, its single default column has no width of the user's.
    if (!m_columnsMade)
        return;
    // With three columns shown, the widths remembered for the fourth and fifth stay as they were
    // for the next extended list.
    for (int n = 0; n < std::min(kColumnCount, m_list->columnCount()); ++n)
        g_columnWidths[n] = m_list->columnWidth(n);
}

void CDiaIOBrowser::FillList()
{
    // Must come before the columns are rebuilt, or the widths the user has dragged would be lost
    // on each sort or change of controller.
    saveColumnWidths();
    const bool extended = IsExtendedNaming();
    const int columns = extended ? kColumnCount : 3;
    // The address column gets one unit and the others two: 2+1+2 makes 5, and 2+1+2+2+2 makes 9. A
    // list 444 wide gives (444 - 20) / 5 = 84, so the columns are 168, 84 and 168 wide.
    const int unit = (m_list->width() - 20) / (extended ? 9 : 5);
    QStringList titles;
    for (int n = 0; n < columns; ++n)
        titles << FromAnsi(LoadResString(kColumnTitles[n]));
    m_list->setUpdatesEnabled(false);
    const WaitCursor wait;
    m_list->clear();
    m_list->setColumnCount(columns);
    m_list->setHeaderLabels(titles);
    m_columnsMade = true;
    for (int n = 0; n < columns; ++n)
        m_list->setColumnWidth(n, n == kIOColumn ? unit : 2 * unit);
    int ioWidth = 0;
    int commentWidth = 0;
    if (UsesProjectNameList())
        fillFromNameList(ioWidth, commentWidth);
    else
        fillFromNaming(ioWidth, commentWidth);
    // Only an unknown width is measured: if the widest address takes 60 pixels, the column becomes
    // 72. From then on the stored width wins, even when another controller has longer addresses.
    if (g_columnWidths[kIOColumn] == 0 && ioWidth > 0)
        g_columnWidths[kIOColumn] = ioWidth + kCellMargin;
    if (g_columnWidths[kCommentColumn] == 0 && commentWidth > 0)
        g_columnWidths[kCommentColumn] = commentWidth + kCellMargin;
    for (int n = 0; n < columns; ++n)
        if (g_columnWidths[n] != 0)
            m_list->setColumnWidth(n, g_columnWidths[n]);
    m_list->setUpdatesEnabled(true);
}

// The texts must be in column order. A plain list drops the last two, as only the columns present
// are filled. The two widths grow to the widest cell so far, for FillList to use.
void CDiaIOBrowser::addRow(const std::array<std::string, 5>& texts, int& ioWidth, int& commentWidth)
{
    auto* row = new QTreeWidgetItem;
    for (int n = 0; n < m_list->columnCount(); ++n)
        row->setText(n, shown(texts[n]));
    m_list->addTopLevelItem(row);
    const QFontMetrics metrics = m_list->fontMetrics();
    ioWidth = std::max(ioWidth, metrics.horizontalAdvance(row->text(kIOColumn)));
    commentWidth = std::max(commentWidth, metrics.horizontalAdvance(row->text(kCommentColumn)));
}

void CDiaIOBrowser::fillFromNameList(int& ioWidth, int& commentWidth)
{
    DProject* project = GetCurrentProject();
    IONamingDrvInt* naming = project ? project->GetControllerIONaming(chosenController()) : nullptr;
    DIONamingContainer* names = naming ? naming->GetNamingContainer() : nullptr;
    if (!names)
        return;
    const int32_t listOrder = g_sortOrder == kByAddress   ? DIONamingContainer::ByAddress
                              : g_sortOrder == kByComment ? DIONamingContainer::ByComment
                                                          : DIONamingContainer::ByName;
    // Sorts the project's container itself, so the walk below meets the names in the order wanted.
    // A container has no order for the two extended columns; they count as sorted by name.
    names->SortBy(listOrder);
    m_list->SetCurrentColumn(g_sortOrder == kByAddress ? kIOColumn : g_sortOrder == kByComment ? kCommentColumn : kNameColumn);
    DContainer::Position position{};
    for (DBase* child = names->GetFirst(position); child; child = names->GetNext(position)) {
        const auto* entry = dynamic_cast<const DIONaming*>(child);
        if (!entry)
            continue;
        addRow({entry->GetIOName(), entry->GetIOAddress(), entry->GetIOComment(), entry->GetDatatypeText(),
                entry->GetTagbridgeName()},
               ioWidth, commentWidth);
    }
}

// Lists the names that the driver's own naming supplies. It can be walked by address or by name
// only, so an order by comment falls back to names, and the name column is marked as current.
void CDiaIOBrowser::fillFromNaming(int& ioWidth, int& commentWidth)
{
    DProject* project = GetCurrentProject();
    IONamingDrvInt* naming = project ? project->GetControllerIONaming(chosenController()) : nullptr;
    if (!naming)
        return;
    const bool byAddress = g_sortOrder == kByAddress;
    m_list->SetCurrentColumn(byAddress ? kIOColumn : kNameColumn);
    const DIOValue* field = m_opening.GetField();
    std::string address, name;
    bool found = byAddress ? naming->IOFindFirst(address, name) : naming->NameFindFirst(address, name);
    while (found) {
        // Only the addresses this field can take.
        if (!field || field->IsValidText(address)) {
            std::string comment;
            if (naming->GetIOCommentLength(address) > 0)
                naming->IOToComment(address, comment);
            addRow({name, address, comment, {}, {}}, ioWidth, commentWidth);
        }
        // Stands outside the check so that a refused address is stepped over too. The walk must
        // continue with the same kind of call that began it.
        found = byAddress ? naming->IOFindNext(address, name) : naming->NameFindNext(address, name);
    }
}

void CDiaIOBrowser::OnColumnClick(int column)
{
    // Columns other than address and comment sort by name. The order is shared, so the next
    // opening of the browser starts with it.
    g_sortOrder = column == kIOColumn ? kByAddress : column == kCommentColumn ? kByComment : kByName;
    FillList();
}

// Selects the best match and tells whether there was one. Exact text beats a matching start, which
// beats a match anywhere, and within a pass the first row wins. For "mot", a row "mot" comes
// before "Motor1", and "Motor1" before "Oldmotor", wherever they stand in the list. Empty text
// leaves the selection alone; text without a match clears it.
bool CDiaIOBrowser::FindInColumn(const QString& text, int column)
{
    if (text.isEmpty())
        return false;
    const int count = m_list->topLevelItemCount();
    const auto matches = [&](int pass, const QString& cell) {
        switch (pass) {
        case 0:
            return cell == text;
        case 1:
            return cell.startsWith(text, Qt::CaseInsensitive);
        default:
            return cell.contains(text, Qt::CaseInsensitive);
        }
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int row = 0; row < count; ++row) {
            if (matches(pass, m_list->topLevelItem(row)->text(column))) {
                m_list->SelectSingle(row);
                m_list->scrollToItem(m_list->topLevelItem(row));
                return true;
            }
        }
    }
    // A stale row would replace what was typed when the edit is left.
    m_list->SelectSingle(-1);
    return false;
}

void CDiaIOBrowser::TakeSelection()
{
    const int row = m_list->GetSingleSelection();
    // m_taking stops a nested call, which could arise if setting the controls below raised another
    // selection or focus event.
    if (row < 0 || m_taking)
        return;
    m_taking = true;
    const QTreeWidgetItem* item = m_list->topLevelItem(row);
    m_name->setText(item->text(kNameColumn));
    // The address goes back to OEM, while the name is passed in ANSI. Index and data type start
    // from zero, because those of the previous signal do not belong to this one.
    m_entry.ShowAddress(stored(item->text(kIOColumn)), 0, 0, ToAnsi(item->text(kNameColumn)));
    // Cleared before UpdateData, so that the data type chosen for the previous address is not read
    // into the field. The combo is filled again afterwards, once the field holds the new address.
    m_datatype->setCurrentIndex(-1);
    m_entry.UpdateData(true);
    m_entry.FillDatatypeCombo();
    m_taking = false;
}

void CDiaIOBrowser::OnNameChanged()
{
    // Only looks up the row; eventFilter takes it over when the edit loses the focus.
    FindInColumn(m_name->text(), kNameColumn);
}

void CDiaIOBrowser::OnAddressChanged()
{
    // The typed text goes through the field first, and the search uses the address as the field
    // writes it. Without a field the address stays empty and the selection does not change.
    m_entry.UpdateData(true);
    std::string address;
    if (const DIOValue* field = m_opening.GetField())
        field->GetText(address);
    FindInColumn(shown(address), kIOColumn);
}

void CDiaIOBrowser::OnSelectionChanged()
{
    TakeSelection();
}

bool CDiaIOBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // Nothing is taken while the dialog is hidden. The event is not consumed, so the edit still
    // handles its own loss of focus.
    if (event->type() == QEvent::FocusOut && (watched == m_name || watched == m_address) && isVisible())
        TakeSelection();
    return QDialog::eventFilter(watched, event);
}

void CDiaIOBrowser::OnOK()
{
    // Brings the last typed text into the shared field, whose validity decides below whether the
    // opening entry is updated.
    const bool built = m_entry.UpdateData(true);
    m_opening.SetDriverIndex(chosenController());
    std::string address, name;
    int16_t index = 0;
    uint32_t datatype = 0;
    m_entry.ReadControls(address, index, datatype, name);
    // An address the driver refuses is not handed back.
    if (const DIOValue* field = m_opening.GetField(); built && field && field->IsValid())
        m_opening.ShowAddress(address, index, datatype, name);
    // Closes as accepted even when the address was not handed back, so a true result from Run does
    // not prove that the opening entry changed.
    accept();
}

void CDiaIOBrowser::restorePlacement()
{
    const std::optional<WindowPlace> place =
        ParseWindowPlace(SettingsStore::Instance().GetProfileString(kPositionSection, kPlaceEntry));
    if (!place)
        return;
    const QRect rect(place->left, place->top, place->right - place->left, place->bottom - place->top);
    if (isUsablePlace(rect))
        setGeometry(rect);
}

// Accepting and rejecting both end here, so place and column widths are remembered after Cancel as
// well.
void CDiaIOBrowser::done(int result)
{
    saveColumnWidths();
    const QRect rect = geometry();
    SettingsStore::Instance().WriteProfileString(
        kPositionSection, kPlaceEntry,
        FormatWindowPlace({rect.top(), rect.left(), rect.top() + rect.height(), rect.left() + rect.width()}));
    QDialog::done(result);
}

} // namespace td
