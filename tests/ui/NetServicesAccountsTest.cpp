// The network services list and the accounts dialog opened by their document commands on
// a real project: the services' check marks, the transparent-mode port rule and the detail
// dialogs they open by class name; the accounts edited in place, with their name rules,
// and saved and reopened equal.

#include "ui/SettingsDialogsFixture.h"

#include "setup/DPortSel.h"
#include "setup/DSetupNetAccount.h"
#include "setup/DSetupNetAccounts.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "support/ReplaceText.h"
#include "ui/settings/CDiaSetupNetServices.h"
#include "ui/settings/NetServiceDialogs.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/DialogRegistry.h"
#include "widgets/CJQListCtrl.h"

#include <QLineEdit>
#include <QListWidget>

namespace td::test {
namespace {

constexpr uint32_t kServicesCommand = 30180;
constexpr uint32_t kAccountsCommand = 30181;

// Tests reach the set-up objects through free functions such as GetSetupNetServices, not through
// m_document, so SetUp makes the document's window the active one before asking for them. The two
// dialogs share control id 984: a QListWidget for services, a CJQListCtrl for accounts. Hence two
// sets of list helpers: Row and Select for the first, Names and Pick for the second.
class NetServicesAccounts : public SettingsDialogs {
protected:
    void SetUp() override
    {
        SettingsDialogs::SetUp();
        m_document = OpenProjectDocument(CopyTestProject("shell/small.hna"));
        ASSERT_NE(m_document, nullptr);
        App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(m_document->GetFrames().front());
        ASSERT_NE(GetSetupNetServices(), nullptr);
        ASSERT_NE(GetSetupNetAccounts(), nullptr);
        // Opening the project must not count: the later checks on the modified flag and on the
        // messages are about the test's own steps.
        m_document->SetModifiedFlag(false);
        m_prompt.ClearAsked();
    }

    // Looks the service up anew on each call, so no test keeps a pointer into the list across
    // RemoveAll or a dialog run.
    static DSetupNetService* Service(int32_t type) { return GetSetupNetServices()->FindService(type); }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. A missing name
    // therefore gives null as well as a failure, and a duplicate gives the first match.
    static QListWidgetItem* Row(QWidget* dialog, const char* name)
    {
        const QList<QListWidgetItem*> rows = Item<QListWidget>(dialog, 984)->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(rows.size(), 1) << name;
        return rows.isEmpty() ? nullptr : rows.front();
    }
    static void Select(QWidget* dialog, const char* name)
    {
        auto* list = Item<QListWidget>(dialog, 984);
        QListWidgetItem* row = Row(dialog, name);
        ASSERT_NE(row, nullptr);
        // A row scrolled out of sight has its rectangle outside the viewport, and the click would
        // miss it.
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    }
    static QStringList Names(QWidget* dialog)
    {
        auto* list = Item<CJQListCtrl>(dialog, 984);
        QStringList names;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            names << list->topLevelItem(row)->text(0);
        return names;
    }
    // Does not scroll, so the row must already be visible; the tests use rows 0 and 1. Pending
    // events are handled before returning, so that the edits can be read straight after.
    static void Pick(QWidget* dialog, int row)
    {
        auto* list = Item<CJQListCtrl>(dialog, 984);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
        QCoreApplication::processEvents();
    }
    // In the accounts dialog 1116 adds, 1117 updates the selected account and 1118 deletes it. In
    // the services dialog 1072 opens the detail dialog. Each run ends with a click on 1.
    static void Click(QWidget* dialog, int id)
    {
        QTest::mouseClick(Item<QPushButton>(dialog, id), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Only fills the name and password edits; the account itself changes with a later click on
    // 1116 or 1117.
    static void Enter(QWidget* dialog, const char* name, const char* password)
    {
        Type(Item<QLineEdit>(dialog, 1119), name);
        Type(Item<QLineEdit>(dialog, 1068), password);
    }
};

TEST_F(NetServicesAccounts, ServicesListSortedWithTheirChecksAndEmptyWithoutServices)
{
    // One service on and one off, set before the dialog opens, so that both check states are seen
    // whatever the project file holds.
    Service(125)->enabled.SetValue(true);
    Service(129)->enabled.SetValue(false);
    Run(kServicesCommand, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Setup Net Services");
        auto* list = Item<QListWidget>(dialog, 984);
        QStringList names;
        for (int n = 0; n < list->count(); ++n)
            names << list->item(n)->text();
        // Compares the list with a sorted copy of itself, so the test needs no fixed set of
        // services. An empty list would pass here, but the Row checks below would fail on it.
        QStringList sorted = names;
        sorted.sort(Qt::CaseInsensitive);
        EXPECT_EQ(names, sorted);
        EXPECT_EQ(Row(dialog, "FTP Server")->checkState(), Qt::Checked);
        EXPECT_EQ(Row(dialog, "WWW Server")->checkState(), Qt::Unchecked);
        // The row carries its service's type as user data, which ties it to the service wherever
        // sorting puts it.
        EXPECT_EQ(Row(dialog, "FTP Server")->data(Qt::UserRole).toInt(), 125);
        // Nothing is selected yet, so there is no service whose details could be opened.
        EXPECT_FALSE(Item(dialog, 1072)->isEnabled());
        Select(dialog, "WWW Server");
        EXPECT_TRUE(Item(dialog, 1072)->isEnabled());
        EXPECT_TRUE(dialog->grab().save("td-CDiaSetupNetServices.png"));
        Click(dialog, 1);
    });
    GetSetupNetServices()->RemoveAll();
    Run(kServicesCommand, [](QWidget* dialog) {
        EXPECT_EQ(Item<QListWidget>(dialog, 984)->count(), 0);
        EXPECT_FALSE(Item(dialog, 1072)->isEnabled());
        Click(dialog, 1);
    });
}

TEST_F(NetServicesAccounts, SwitchingTransparentModeOffFreesTheTcpipConnectionsPortOnly)
{
    DPortSel* ports = GetSetupPortSel();
    ASSERT_NE(Service(CDiaSetupNetServices::kTransparentMode), nullptr);
    struct Case {
        int32_t transparent;
        int32_t connection2;
        int32_t after;
    };
    // The first connection's port is CFET in both cases, so the second connection decides. With
    // transparent mode and connection 2 both on RS422, the transparent port becomes PortNone; with
    // transparent mode on RS232 and connection 2 on RS422, it stays RS232.
    const Case cases[] = {{DPortSel::PortRS422, DPortSel::PortRS422, DPortSel::PortNone},
                          {DPortSel::PortRS232, DPortSel::PortRS422, DPortSel::PortRS232}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transparent);
        // The previous turn left the service off, and the rule is about the change from on to off.
        Service(CDiaSetupNetServices::kTransparentMode)->enabled.SetValue(true);
        ports->tcpipConn1Port.SetPortValue(DPortSel::PortCFET);
        ports->tcpipConn2Port.SetPortValue(c.connection2);
        ports->transpModePort.SetPortValue(c.transparent);
        // Cleared after the direct settings above, so that the check after the run counts only
        // what the dialog did. In the second case the port stays as it was, and the service's
        // changed check alone must mark the document.
        m_document->SetModifiedFlag(false);
        Run(kServicesCommand, [](QWidget* dialog) {
            Row(dialog, "Transparent Mode")->setCheckState(Qt::Unchecked);
            Click(dialog, 1);
        });
        EXPECT_FALSE(Service(CDiaSetupNetServices::kTransparentMode)->enabled.GetValue());
        EXPECT_EQ(ports->transpModePort.GetPort(), c.after);
        EXPECT_TRUE(m_document->IsModified());
    }
}

TEST_F(NetServicesAccounts, EditStoresTheChecksFirstAndOpensTheServicesDialog)
{
    DSetupNetServices* services = GetSetupNetServices();
    // FindService and the rows need these services in the project. The list takes over each new
    // object once AddTail succeeds.
    for (int32_t type : {120, 126, 128})
        ASSERT_TRUE(services->AddTail(new DSetupNetService(type)));
    Service(120)->enabled.SetValue(false);
    Run(kServicesCommand, [this](QWidget* dialog) {
        Row(dialog, "DHCP Server")->setCheckState(Qt::Checked);
        Select(dialog, "DHCP Server");
        bool enabledBefore = false;
        // Must be set up before the click: the detail dialog is modal, so the click does not
        // return until it closes. The stored value is read while it is open, which shows that the
        // check was stored before the detail dialog appeared.
        WhenModal([&enabledBefore](QWidget* detail) {
            enabledBefore = Service(120)->enabled.GetValue();
            EXPECT_EQ(detail->windowTitle(), "Setup Service");
            Press(detail, QDialogButtonBox::Cancel);
        });
        Click(dialog, 1072);
        EXPECT_TRUE(enabledBefore);
        // The services without a dialog of their own open the general one.
        for (const char* name : {"SMTP Server", "POP3 Client", "Application transfer server"}) {
            SCOPED_TRACE(name);
            // Starts empty for each name, so a click that opens nothing fails the title
            // comparison.
            std::string title;
            Select(dialog, name);
            WhenModal([&title](QWidget* detail) {
                title = detail->windowTitle().toStdString();
                Press(detail, QDialogButtonBox::Cancel);
            });
            Click(dialog, 1072);
            EXPECT_EQ(title, "Setup Service");
        }
        // Without a dialog under the class name nothing opens; the status bar says so.
        RegisterDialog("CDiaSetupNetServiceGeneral", nullptr);
        Select(dialog, "DHCP Server");
        // No WhenModal here, as the click has to return without a dialog.
        Click(dialog, 1072);
        EXPECT_TRUE(App().GetMainFrame()->GetStatusBar()->GetPaneText(0).endsWith(
            "cannot be opened: its dialog is not available"));
        // Puts the class back, since the registration would otherwise stay missing for whatever
        // opens it next.
        RegisterNetServiceDialogs();
        Click(dialog, 1);
    });
    // The detail dialog's Cancel did not undo the check.
    EXPECT_TRUE(Service(120)->enabled.GetValue());
    EXPECT_TRUE(m_document->IsModified());
}

TEST_F(NetServicesAccounts, AccountsAreAddedRenamedAndDeletedInPlace)
{
    Run(kAccountsCommand, [this](QWidget* dialog) {
        EXPECT_EQ(Item<QLineEdit>(dialog, 1068)->echoMode(), QLineEdit::Password);
        EXPECT_EQ(Item<CJQListCtrl>(dialog, 984)->columnWidth(0), 135);
        // Update without a selection appends.
        Enter(dialog, "  bob ", "pw1");
        // The blanks around the name are dropped: "  bob " is listed as "bob" below.
        Click(dialog, 1117);
        Enter(dialog, "alice", "pw2");
        Click(dialog, 1116);
        // The list is in name order, not in order of entry: alice was added second and stands
        // first.
        EXPECT_EQ(Names(dialog), QStringList({"alice", "bob"}));
        EXPECT_TRUE(m_document->IsModified());
        // A duplicate name is refused with its message.
        m_prompt.ClearAsked();
        Enter(dialog, "bob", "x");
        Click(dialog, 1116);
        EXPECT_EQ(Messages(), std::vector<std::string>{"An account with that name already exists"});
        // A plain note with the program's title and OK.
        EXPECT_EQ(m_prompt.Asked().back().caption, "");
        EXPECT_EQ(m_prompt.Asked().back().buttons, UserPrompt::Buttons::Ok);
        EXPECT_EQ(m_prompt.Asked().back().icon, UserPrompt::Icon::None);
        Pick(dialog, 0);
        EXPECT_EQ(Item<QLineEdit>(dialog, 1119)->text(), "alice");
        // The Password echo mode only hides the characters on screen; text() still returns what
        // was loaded.
        EXPECT_EQ(Item<QLineEdit>(dialog, 1068)->text(), "pw2");
        m_prompt.ClearAsked();
        // Renaming is held to the same rule as adding: alice is selected, and bob belongs to
        // another account.
        Enter(dialog, "bob", "pw2");
        Click(dialog, 1117);
        EXPECT_EQ(Messages(), std::vector<std::string>{"An account with that name already exists"});
        // Its own name in other letters passes (names compare with case).
        Enter(dialog, "ALICE", "pw3");
        Click(dialog, 1117);
        // Still two rows, so the update changed the selected account and did not append one.
        EXPECT_EQ(Names(dialog), QStringList({"ALICE", "bob"}));
        EXPECT_NE(GetSetupNetAccounts()->FindAccount("ALICE"), nullptr);
        EXPECT_EQ(GetSetupNetAccounts()->FindAccount("ALICE")->password.Get(), "pw3");
        EXPECT_TRUE(dialog->grab().save("td-DIANetAccounts.png"));
        Click(dialog, 1);
    });
    CKDWinDoc* reopened = Reopened();
    ASSERT_NE(reopened, nullptr);
    // The accessors now answer for the reopened document, so these values have been through the
    // file.
    ASSERT_NE(GetSetupNetAccounts()->FindAccount("bob"), nullptr);
    EXPECT_EQ(GetSetupNetAccounts()->FindAccount("bob")->password.Get(), "pw1");
    // The look-up minds case: ALICE exists, alice does not.
    EXPECT_EQ(GetSetupNetAccounts()->FindAccount("alice"), nullptr);
    // Deleting the last row selects the new last; deleting the only one shows a fresh account.
    m_prompt.Script(UserPrompt::Answer::Yes);
    // One scripted Yes for each of the two deletions, queued beforehand because the question comes
    // up inside the click.
    m_prompt.Script(UserPrompt::Answer::Yes);
    Run(kAccountsCommand, [](QWidget* dialog) {
        Pick(dialog, 1);
        EXPECT_EQ(Item<QLineEdit>(dialog, 1119)->text(), "bob");
        Click(dialog, 1118);
        EXPECT_EQ(Names(dialog), QStringList({"ALICE"}));
        EXPECT_EQ(Item<CJQListCtrl>(dialog, 984)->GetSingleSelection(), 0);
        EXPECT_EQ(Item<QLineEdit>(dialog, 1119)->text(), "ALICE");
        // No Pick is needed, as the dialog selected the remaining row itself after the first
        // deletion.
        Click(dialog, 1118);
        EXPECT_TRUE(Names(dialog).isEmpty());
        EXPECT_EQ(Item<QLineEdit>(dialog, 1119)->text(), "");
        Click(dialog, 1);
    });
    // The empty account shown after the last deletion exists only in the edits and is not in the
    // project.
    EXPECT_EQ(GetSetupNetAccounts()->GetCount(), 0);
}

TEST_F(NetServicesAccounts, AnAccountNameLongerThanTheTerminalTakesIsShownWholeAndNotCutOnUpdate)
{
    // A project file may hold a longer name than the terminal takes.
    const std::string name(60, 'n');
    auto account = std::make_unique<DSetupNetAccount>();
    account->username.SetText(name);
    account->password.SetText("pw");
    // AddTail gets a plain pointer, and the unique_ptr lets go only after success; if the
    // assertion leaves the test early, the account is still freed.
    ASSERT_TRUE(GetSetupNetAccounts()->AddTail(account.get()));
    account.release();
    Run(kAccountsCommand, [&](QWidget* dialog) {
        Pick(dialog, 0);
        // Shown cut to the edit's limit, the name was stored cut by an Update that only
        // meant to change the password.
        EXPECT_EQ(Item<QLineEdit>(dialog, 1119)->text().toStdString(), name);
        Type(Item<QLineEdit>(dialog, 1068), "pw2");
        m_prompt.ClearAsked();
        // The name was not touched, yet Update checks it again and refuses the whole entry.
        Click(dialog, 1117);
        EXPECT_EQ(Messages(), std::vector<std::string>{"String is too long"});
        EXPECT_EQ(m_prompt.Asked().back().caption, "Entry is not valid");
        ASSERT_NE(GetSetupNetAccounts()->FindAccount(name), nullptr);
        // A refused update stores nothing, not even the valid new password: "pw" stays although
        // "pw2" was typed.
        EXPECT_EQ(GetSetupNetAccounts()->FindAccount(name)->password.Get(), "pw");
        Click(dialog, 1);
    });
    // Neither showing the account nor the refused update may mark the document.
    EXPECT_FALSE(m_document->IsModified());
}

} // namespace
} // namespace td::test
