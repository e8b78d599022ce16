/*
 * Lets the user edit the terminal's accounts directly in the project's account list, without a
 * working copy. The list widget holds nothing but names, so each action finds its account again by
 * the text of the selected row. Clicks and keys queue OnSelect, which loads the controls from the
 * account. Update and Append go the other way: the controls are read into a temporary account,
 * checked, tested for a name already taken, and then copied into the project. After a change the
 * list widget is rebuilt, a row is selected where one fits, and OnSelect is queued again.
 */
#include "ui/settings/DIANetAccounts.h"

#include "core/ActiveDocumentSeam.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "setup/DSetupNetAccount.h"
#include "setup/DSetupNetAccounts.h"
#include "setup/SetupAccessors.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"
#include "widgets/CJQListCtrl.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kAccountsColumn = 665;
constexpr int kColumnWidth = 135;
// Holds a right's index on its row, because rights that are not offered get no row and row numbers
// can differ from indexes.
constexpr int kRightRole = Qt::UserRole;
// The names of the rights by index.
constexpr uint32_t kRightNames[DSetupNetAccount::kAccessRights] = {11836, 11838, 11834, 11835};
constexpr uint32_t kExists = 664;
constexpr char kDeleteQuestion[] = "Selected account will be deleted. Proceed?";

// Account texts are kept in the OEM code page. Code that reads a control must convert back with
// AnsiToOem(ToAnsi(...)), as currentAccount and readControls do.
QString shown(const std::string& oem)
{
    return FromAnsi(OemToAnsi(oem));
}

// Auto-default is off so that a focused button does not take over as the default; Enter in an edit
// then stays with Update, which the constructor makes the default.
QPushButton* button(const char* text, int32_t id, const char* icon, const char* tip)
{
    auto* pushButton = SettingsItem(new QPushButton(QIcon::fromTheme(icon), text), id);
    pushButton->setToolTip(tip);
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

// The account list is fetched once here and may be null, so code that uses it has to test it first
// or rely on a caller that did. Values are not loaded here but in OnInitItems.
DIANetAccounts::DIANetAccounts(QWidget* parent)
    : CDiaGeneral(parent),
      m_accounts(GetSetupNetAccounts()),
      m_name(SettingsItem(new QLineEdit, 1119)),
      m_password(SettingsItem(new QLineEdit, 1068)),
      m_rights(SettingsItem(new QListWidget, 1121)),
      m_list(SettingsItem(new CJQListCtrl, 984))
{
    setWindowTitle("Accounts");
    // The buttons change the project themselves; Exit leaves the document's mark alone.
    Flags() |= kLeavesDocument;
    m_password->setEchoMode(QLineEdit::Password);
    const DSetupNetAccount fresh;
    // A length of 0 is taken as no limit; passing it on would keep the edit from accepting any
    // text.
    if (const size_t length = fresh.username.GetMaxLength(); length > 0)
        m_name->setMaxLength(static_cast<int>(length));
    if (const size_t length = fresh.password.GetMaxLength(); length > 0)
        m_password->setMaxLength(static_cast<int>(length));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({FromAnsi(LoadResString(kAccountsColumn))});
    m_list->setColumnWidth(0, kColumnWidth);
    // Both objects are watched because Qt delivers mouse events of an item view to its viewport,
    // but key presses to the view itself.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    m_name->setToolTip("The user name of the account");
    m_password->setToolTip("The password of the account");
    m_rights->setToolTip("What the account may do on the terminal");
    m_list->setToolTip("The terminal's accounts; select one to edit it");

    QPushButton* update = button("&Update", 1117, "view-refresh", "Put the values shown into the selected account");
    QPushButton* append = button("&Append", 1116, "list-add", "Add the values shown as a new account");
    QPushButton* remove = button("&Delete", 1118, "list-remove", "Delete the selected account");
    auto* exit = SettingsItem(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "E&xit"), 1);
    exit->setToolTip("Closes the dialog; the changes are already made");
    exit->setAutoDefault(false);
    update->setDefault(true);

    auto* layout = new QGridLayout(this);
    auto* nameLabel = new QLabel("Account name");
    nameLabel->setBuddy(m_name);
    auto* passwordLabel = new QLabel("Password");
    passwordLabel->setBuddy(m_password);
    auto* fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(passwordLabel, 1, 0);
    fields->addWidget(m_password, 1, 1);
    fields->addWidget(m_rights, 2, 0, 1, 2);
    layout->addLayout(fields, 0, 0);
    layout->addWidget(m_list, 0, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* pushButton : {update, append, remove})
        buttons->addWidget(pushButton);
    buttons->addStretch();
    buttons->addWidget(exit);
    layout->addLayout(buttons, 0, 2);
    resize(520, 280);

    connect(update, &QPushButton::clicked, this, &DIANetAccounts::OnUpdate);
    connect(append, &QPushButton::clicked, this, &DIANetAccounts::OnAppend);
    connect(remove, &QPushButton::clicked, this, &DIANetAccounts::OnDelete);
    connect(exit, &QPushButton::clicked, this, &DIANetAccounts::accept);
}

// Builds the rows of the rights before calling OnSelect, which does no more than set the check
// marks of rows that exist.
void DIANetAccounts::OnInitItems()
{
    m_rights->clear();
    const DSetupNetAccount fresh;
    for (int32_t index = 0; index < DSetupNetAccount::kAccessRights; ++index) {
        bool value = false;
        // A fresh account tells which rights are offered: one it gives no value for gets no row.
        // If index 1 were refused, row 1 would carry index 2.
        if (!fresh.GetAccessRight(index, &value))
            continue;
        auto* row = new QListWidgetItem(FromAnsi(LoadResString(kRightNames[index])), m_rights);
        row->setData(kRightRole, index);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(value ? Qt::Checked : Qt::Unchecked);
    }
    refill();
    OnSelect();
}

// Only watches: the event is passed on to the base class, so the list still handles the click or
// key itself.
bool DIANetAccounts::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) ||
        (watched == m_list && event->type() == QEvent::KeyPress))
        postSelect();
    return CDiaGeneral::eventFilter(watched, event);
}

void DIANetAccounts::postSelect()
{
    // After the list has acted on the click or key.
    QMetaObject::invokeMethod(this, &DIANetAccounts::OnSelect, Qt::QueuedConnection);
}

// Rebuilds the rows from the project and leaves none selected; callers select a row afterwards.
// The rows are sorted by name, so a row number says nothing about the account's place in the
// project's list.
void DIANetAccounts::refill()
{
    m_list->clear();
    if (!m_accounts)
        return;
    DContainer::Position position{};
    for (DBase* child = m_accounts->GetFirst(position); child; child = m_accounts->GetNext(position))
        if (const auto* account = dynamic_cast<const DSetupNetAccount*>(child))
            m_list->addTopLevelItem(new QTreeWidgetItem({shown(account->username.Get())}));
    m_list->sortItems(0, Qt::AscendingOrder);
}

// Compares in displayed form, since that is what the rows hold. Without a match the selection
// stays as it is.
void DIANetAccounts::selectName(const std::string& name)
{
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        if (m_list->topLevelItem(row)->text(0) == shown(name)) {
            m_list->SelectSingle(row);
            return;
        }
}

// Turns the row's text back into the stored form and looks the account up by it. The account still
// belongs to the list, so the pointer must not be used after the account has been removed.
DSetupNetAccount* DIANetAccounts::currentAccount() const
{
    const int row = m_list->GetSingleSelection();
    if (row < 0 || !m_accounts)
        return nullptr;
    return m_accounts->FindAccount(AnsiToOem(ToAnsi(m_list->topLevelItem(row)->text(0))));
}

void DIANetAccounts::OnSelect()
{
    const DSetupNetAccount fresh;
    const DSetupNetAccount* current = currentAccount();
    const DSetupNetAccount& account = current ? *current : fresh;
    // Whole, however long: Update then refuses a name or password the terminal cannot take
    // instead of storing it cut.
    ShowWholeText(m_name, shown(account.username.Get()));
    ShowWholeText(m_password, shown(account.password.Get()));
    for (int n = 0; n < m_rights->count(); ++n) {
        QListWidgetItem* row = m_rights->item(n);
        bool value = false;
        account.GetAccessRight(row->data(kRightRole).toInt(), &value);
        row->setCheckState(value ? Qt::Checked : Qt::Unchecked);
    }
    SetModifiedTitleMark(this, false);
}

// Rights without a row are not touched and keep the value the account came with. The password is
// taken as typed, blanks included.
void DIANetAccounts::readControls(DSetupNetAccount& account) const
{
    account.username.SetText(AnsiToOem(ToAnsi(m_name->text().trimmed())));
    account.password.SetText(AnsiToOem(ToAnsi(m_password->text())));
    for (int n = 0; n < m_rights->count(); ++n) {
        const QListWidgetItem* row = m_rights->item(n);
        account.SetAccessRight(row->data(kRightRole).toInt(), row->checkState() == Qt::Checked);
    }
}

bool DIANetAccounts::accepted(DSetupNetAccount& account)
{
    if (account.Check(nullptr))
        return true;
    ShowValidationError();
    return false;
}

// Call this only with a list present: OnAppend tests for it, and OnUpdate has found an account in
// it. The rows must be rebuilt before the name is selected, because refill discards the old ones.
void DIANetAccounts::changed(const std::string& select)
{
    m_accounts->SetModified(true);
    SetActiveDocModified(true);
    refill();
    selectName(select);
    SetModifiedTitleMark(this, false);
    postSelect();
}

// The values are checked in a temporary account, so a refused entry leaves the project unchanged
// and the typed text in the controls.
void DIANetAccounts::OnAppend()
{
    DSetupNetAccount temp;
    readControls(temp);
    if (!m_accounts || !accepted(temp))
        return;
    if (m_accounts->FindAccount(temp.username.Get())) {
        GetUserPrompt().ShowMessage(LoadResString(kExists), {}, UserPrompt::Icon::None);
        return;
    }
    auto account = std::make_unique<DSetupNetAccount>();
    account->CopyFrom(temp);
    if (!m_accounts->AddTail(account.get()))
        return;
    // The list owns the account once AddTail has succeeded; until then the unique_ptr frees it on
    // the early return.
    account.release();
    m_list->SelectSingle(-1);
    changed({});
}

// Without a selected account this acts as Append, so Enter in an empty list adds the first
// account.
void DIANetAccounts::OnUpdate()
{
    DSetupNetAccount* current = currentAccount();
    if (!current) {
        OnAppend();
        return;
    }
    DSetupNetAccount temp;
    readControls(temp);
    if (!accepted(temp))
        return;
    const std::string& name = temp.username.Get();
    // An account may keep its own name, so the lookup matters just for a new one: changing only
    // the password of "A" passes, while renaming "A" to "B" is refused if "B" exists.
    if (name != current->username.Get() && m_accounts->FindAccount(name)) {
        GetUserPrompt().ShowMessage(LoadResString(kExists), {}, UserPrompt::Icon::None);
        // Reloads the selected account, which replaces the refused entry; OnAppend leaves it in
        // the controls instead.
        postSelect();
        return;
    }
    current->CopyFrom(temp);
    // The name comes from the temporary account, which lives until the method returns, so it stays
    // valid while the rows are rebuilt.
    changed(name);
}

void DIANetAccounts::OnDelete()
{
    DSetupNetAccount* current = currentAccount();
    if (!current)
        return;
    if (GetUserPrompt().Ask(kDeleteQuestion, "Delete", UserPrompt::Buttons::YesNo, UserPrompt::Icon::Warning,
                            UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    // Remembered before refill clears the rows, so that a neighbour can be selected afterwards.
    const int row = m_list->GetSingleSelection();
    // The first account equal to the current one field by field.
    DContainer::Position position{};
    for (DBase* child = m_accounts->GetFirst(position); child; child = m_accounts->GetNext(position)) {
        if (child->IsEqualTo(*current)) {
            m_accounts->RemoveAt(position);
            break;
        }
    }
    m_accounts->SetModified(true);
    SetActiveDocModified(true);
    refill();
    // Selects the row that moved up, or the new last one: deleting row 2 of three leaves two rows,
    // and min(2, 1) gives 1. After the last account is gone min(0, -1) gives -1, which selects
    // nothing.
    m_list->SelectSingle(std::min(row, m_list->topLevelItemCount() - 1));
    SetModifiedTitleMark(this, false);
    postSelect();
}

} // namespace td
