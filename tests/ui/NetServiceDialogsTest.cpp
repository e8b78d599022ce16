// The network service dialogs and the serial TCP/IP connection's sub-dialogs driven as a
// user drives them on real projects: OK checks the working copy through the model's
// converter and stores it (document modified, saved and reopened equal), Cancel leaves
// the project as it was, the slot lists keep their numbers, and the address dialogs
// refuse a bad address on the edit that holds it without touching the connection.

#include "ui/SettingsDialogsFixture.h"

#include "project/DProject.h"
#include "setup/DSetupNetAccount.h"
#include "setup/DSetupNetAccounts.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "support/BadIPAddressText.h"
#include "support/ClickButton.h"
#include "support/ReplaceText.h"
#include "ui/controls/CIPEdit.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/settings/CDiaSetupNetServiceJDTPServer.h"
#include "ui/settings/SerialTCPIPDialogs.h"
#include "ui/shell/DialogRegistry.h"
#include "widgets/CJQListCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace td::test {
namespace {

// These two arrive under the caption "Entry is not valid", kUndefined under "Validation error!".
// The port cases compare text and caption together, so they also tell which of the two ways a
// value was refused.
constexpr char kTooSmall[] = "Value is too small";
constexpr char kTooLarge[] = "Value is too large";
constexpr char kUndefined[] = "Undefined validation error.";

// A dialog, its service type and its port edit.
struct ServiceDialog {
    // The key CreateRegisteredDialog looks the dialog up by; it has to match the registered name
    // exactly.
    const char* className;
    // Passed to the registry as decimal text and to FindService as a number, so the dialog and the
    // model object checked against it are the same service.
    int32_t type;
    // Control ids are unique within one dialog only: 1114 is the port edit of two dialogs here,
    // and 1355 is a check box in the FTP dialog but the mail server edit in the SMTP one.
    int32_t portId;
};

// Both the port test and the window test walk this table, so a new service dialog gets both by
// adding a row. The general dialog stands in with type 119 only; its other types have a test of
// their own.
constexpr ServiceDialog kServiceDialogs[] = {
    {"CDiaSetupNetServiceJDTPServer", 121, 1312}, {"CDiaSetupNetServiceJDTPClient", 122, 1124},
    {"CDiaSetupNetServiceTermCtrl", 123, 1114},   {"CDiaSetupNetServiceFTPServer", 125, 1363},
    {"CDiaSetupNetServiceSMTPClient", 127, 1353}, {"CDiaSetupNetServiceWWWServer", 129, 1361},
    {"CDiaSetupNetServiceGeneral", 119, 1114},
};

// Shared ground for the service dialog tests. OpenFixture has to come first: Show and Service take
// no document and work on the project that is active. After that a test types into a dialog,
// presses a button and compares three things: the model object, the document's modified flag and
// the messages m_prompt has collected.
class NetServiceDialogs : public SettingsDialogs {
protected:
    // The committed project as the active document, unmodified.
    void OpenFixture(const char* fixture)
    {
        m_document = OpenProjectDocument(CopyTestProject(fixture));
        // A fatal assertion leaves only the function it stands in and needs one returning void,
        // which is why this helper hands its result over in m_document.
        ASSERT_NE(m_document, nullptr);
        // Has to follow the null check and precede any Show or Service call, since those find
        // their project without being told which document is meant.
        App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(m_document->GetFrames().front());
        // Cleared after activation, so that a later IsModified answers for the dialog under test
        // and not for opening the project.
        m_document->SetModifiedFlag(false);
        m_prompt.ClearAsked();
    }
    // The registered dialog of the service type, shown.
    static std::unique_ptr<QDialog> Show(const char* className, int32_t type)
    {
        // The registry takes its argument as text, so the type goes in as decimal digits. A text
        // that is no number is refused, as the general dialog's test shows.
        std::unique_ptr<QDialog> dialog = CreateRegisteredDialog(className, nullptr, std::to_string(type));
        // A fatal assertion cannot stand in a function that returns a value. A missing dialog is
        // therefore reported here and still returned as null, and a caller that may meet one
        // checks again.
        EXPECT_NE(dialog, nullptr) << className;
        if (dialog)
            dialog->show();
        // Returned on show, because the tests read visibility as the verdict: still visible after
        // OK means refused, hidden means accepted.
        return dialog;
    }
    static DSetupNetService* Service(int32_t type)
    {
        // Looked up anew on each call and null when the project has no services or lacks the type.
        // A pointer from before Reopened belongs to the old project, so it has to be fetched again
        // afterwards.
        DSetupNetServices* services = GetSetupNetServices();
        return services ? services->FindService(type) : nullptr;
    }
    // The last message and its caption.
    std::pair<std::string, std::string> LastMessage() const
    {
        // With nothing asked the pair is empty, so a comparison with an expected message fails
        // cleanly; back() on an empty container would be undefined.
        if (m_prompt.Asked().empty())
            return {};
        return {m_prompt.Asked().back().text, m_prompt.Asked().back().caption};
    }
    // Without a position QTest clicks the centre of the widget.
    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The rows of a list: its slot numbers as the first column shows them.
    static std::vector<std::string> Rows(CJQListCtrl* list)
    {
        // A row's index and its slot number part as soon as a slot is empty: the result {"1", "3"}
        // means that index 1 shows slot 3. Tests click by index and compare by slot number.
        std::vector<std::string> rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows.push_back(list->topLevelItem(i)->text(0).toStdString());
        return rows;
    }
    static void ClickRow(CJQListCtrl* list, int row)
    {
        // visualItemRect answers in viewport coordinates, so the click has to go to the viewport;
        // sent to the list itself it would land off by the header and frame.
        const QRect cell = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        // Lets whatever the click has posted run before the caller reads the edit or the button
        // states.
        QCoreApplication::processEvents();
    }
    // Steps the drop-down list down from its first entry with the arrow key, as a user does.
    static void ChooseByKeys(QComboBox* combo, int index)
    {
        // Works for a box that cannot be edited. In an editable one Home would move the text
        // cursor and leave the entry as it was.
        combo->setFocus();
        // Home sets a known start, so index counts from the first entry whatever was current:
        // index 2 on {"None", "1", "3", "7"} steps over "1" to "3". Keys also raise the box's
        // activated signal, which setCurrentIndex does not.
        QTest::keyClick(combo, Qt::Key_Home);
        for (int n = 0; n < index; ++n)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    static std::vector<std::string> Items(QComboBox* combo)
    {
        std::vector<std::string> items;
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(combo->itemText(i).toStdString());
        return items;
    }
};

// Runs five texts through each row of kServiceDialogs, with a new dialog per text so that no
// refused text carries over. The model's port is the measure: equal to the text after an accepted
// OK, equal to its earlier value after a refused one.
TEST_F(NetServiceDialogs, EveryServiceDialogTakesPortsFrom1To9999)
{
    OpenFixture("shell/small.hna");
    struct Case {
        const char* text;
        bool accepted;
        const char* message;
        const char* caption;
    };
    // 0 and 10000 lie just outside the range, 1 and 9999 are its ends. 70000 no longer fits 16
    // bits and comes with another message and caption than 10000, so both kinds of refusal are
    // held apart.
    const Case cases[] = {
        {"0", false, kTooSmall, "Entry is not valid"},
        {"10000", false, kTooLarge, "Entry is not valid"},
        {"70000", false, kUndefined, "Validation error!"},
        {"1", true, "", ""},
        {"9999", true, "", ""},
    };
    for (const ServiceDialog& kind : kServiceDialogs) {
        DSetupNetService* service = Service(kind.type);
        ASSERT_NE(service, nullptr) << kind.className;
        // Read once ahead of all cases, so a change made by any one of the five OKs shows in that
        // case and in those after it.
        const bool enabled = service->enabled.GetValue();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.className) + " " + c.text);
            // An accepted case leaves the document modified: without this reset "9999" would find
            // the flag already set by "1" and prove nothing.
            m_document->SetModifiedFlag(false);
            m_prompt.ClearAsked();
            // Taken per case, because an accepted OK moves the port and the next case has to start
            // from the new value.
            const uint32_t before = service->port.GetValue();
            std::unique_ptr<QDialog> dialog = Show(kind.className, kind.type);
            ASSERT_NE(dialog, nullptr);
            Type(Item<QLineEdit>(dialog.get(), kind.portId), c.text);
            Press(dialog.get(), QDialogButtonBox::Ok);
            EXPECT_EQ(dialog->isVisible(), !c.accepted);
            EXPECT_EQ(m_document->IsModified(), c.accepted);
            if (c.accepted) {
                EXPECT_EQ(service->port.GetValue(), std::stoul(c.text));
                EXPECT_TRUE(m_prompt.Asked().empty()) << testing::PrintToString(Messages());
            } else {
                EXPECT_EQ(LastMessage(), std::make_pair(std::string(c.message), std::string(c.caption)));
                EXPECT_EQ(service->port.GetValue(), before);
                // QDialog::focusWidget names the child that last got the focus inside the dialog,
                // so the check holds even when the window itself is not the active one.
                EXPECT_EQ(dialog->focusWidget(), Item(dialog.get(), kind.portId));
            }
            // Whether the service runs is set in the services list only.
            EXPECT_EQ(service->enabled.GetValue(), enabled);
        }
    }
    // The JDTP server of the fixture is disabled: its port is checked all the same.
    EXPECT_FALSE(Service(121)->enabled.GetValue());
}

// Types the same kind of changes twice, first ended by Cancel and then by OK. Cancel is judged by
// the saved text being identical, OK by single fields and then by comparing the whole service
// after reopening.
TEST_F(NetServiceDialogs, OkStoresWhatReopensAndCancelLeavesTheProject)
{
    OpenFixture("panels/keys.hna");
    // The cast gives null both for a missing service and for one of another class, so the single
    // check below covers the two.
    auto* ftp = dynamic_cast<DSetupNetServiceFTPServer*>(Service(125));
    ASSERT_NE(ftp, nullptr);
    // Taken before the first dialog opens. Two saved texts are compared rather than fields, so a
    // stray change anywhere in the project would show, not just one in this service.
    const std::string before = Saved();
    {
        std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceFTPServer", 125);
        Type(Item<QLineEdit>(dialog.get(), 1364), "Welcome");
        Type(Item<QLineEdit>(dialog.get(), 1363), "2121");
        // 1355 is the login request box here. Under Cancel its toggle has to be lost like the
        // typed texts.
        Click(Item(dialog.get(), 1355));
        Press(dialog.get(), QDialogButtonBox::Cancel);
    }
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);

    // The click toggles the box, so the expectation is "different from this value" and holds
    // whichever state the project starts in.
    const bool login = ftp->requestLogin.GetValue();
    {
        std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceFTPServer", 125);
        EXPECT_EQ(dialog->windowTitle(), "Setup FTP server service");
        // 41 characters cannot be typed.
        Type(Item<QLineEdit>(dialog.get(), 1364), QString(41, 'w'));
        // The edit cuts typing off at its limit, so 41 letters leave 40 and the OK below has
        // nothing to refuse. Text that comes in over the limit from a file takes another path,
        // tested separately.
        EXPECT_EQ(Item<QLineEdit>(dialog.get(), 1364)->text().size(), 40);
        Type(Item<QLineEdit>(dialog.get(), 1365), "Bye");
        Type(Item<QLineEdit>(dialog.get(), 1363), "2121");
        Type(Item<QLineEdit>(dialog.get(), 1362), "2020");
        Type(Item<QLineEdit>(dialog.get(), 1367), "12");
        Click(Item(dialog.get(), 1355));
        Press(dialog.get(), QDialogButtonBox::Ok);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(ftp->preLoginText.Get(), std::string(40, 'w'));
    EXPECT_EQ(ftp->postLoginText.Get(), "Bye");
    EXPECT_EQ(ftp->port.GetValue(), 2121u);
    EXPECT_EQ(ftp->dataPort.GetValue(), 2020u);
    EXPECT_EQ(ftp->connectionTimeOut.GetValue(), 12);
    EXPECT_NE(ftp->requestLogin.GetValue(), login);
    // A copy outside the project. ftp belongs to the document that Reopened replaces, so it must
    // not be read after the reopening.
    DSetupNetServiceFTPServer stored;
    stored.CopyFrom(*ftp);
    ASSERT_NE(Reopened(), nullptr);
    ASSERT_NE(Service(125), nullptr);
    EXPECT_TRUE(Service(125)->IsEqualTo(stored));

    // The terminal controller's box, likewise.
    auto* control = dynamic_cast<DSetupNetServiceTermCtrl*>(Service(123));
    // This service was looked up after Reopened and so belongs to the new project. The rest of the
    // test goes through that one.
    ASSERT_NE(control, nullptr);
    const bool authentication = control->requestAuthentication.GetValue();
    std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceTermCtrl", 123);
    EXPECT_EQ(dialog->windowTitle(), "Setup Terminal Controller service");
    Click(Item(dialog.get(), 1072));
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_NE(control->requestAuthentication.GetValue(), authentication);
}

// Builds the overlong text into the project file itself, since typing stops at the limit and could
// never produce it. Each case then goes through a refused OK, which must change nothing, and an
// accepted one after a short text is typed.
TEST_F(NetServiceDialogs, ATextLongerThanTheDialogTakesIsShownWholeAndRefused)
{
    // A project file may hold a longer text than the dialog takes: the key line it stands
    // on, the dialog and its edit, and the most the edit takes.
    struct Case {
        // The text the value follows in the file, equals sign included.
        const char* key;
        const char* className;
        int32_t type;
        int32_t edit;
        // The edit's limit in characters; it sets the length of the planted text and is the number
        // named in the message.
        int limit;
        // A function rather than a value, because each case opens its own document: every call
        // looks the service up again and reads what the model holds at that moment.
        std::function<std::string()> stored;
    };
    const Case cases[] = {
        {"PreLoginText=", "CDiaSetupNetServiceFTPServer", 125, 1364, 40,
         [] { return dynamic_cast<DSetupNetServiceFTPServer*>(Service(125))->preLoginText.Get(); }},
        {"MailServer=", "CDiaSetupNetServiceSMTPClient", 127, 1355, 60,
         [] { return dynamic_cast<DSetupNetServiceSMTPClient*>(Service(127))->mailServer.Get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The second case uses a copy of the same project, so the first case's document is closed
        // before the file is prepared.
        App().GetDocTemplate()->CloseAllDocuments(false);
        const std::filesystem::path path = CopyTestProject("shell/small.hna");
        // Read and later written as raw bytes, so the line ends stay as they are and the planted
        // text is the only difference.
        std::string file = ReadBytes(path);
        // Indentation and line break are part of the search, so it matches only where the key
        // stands with no value. In a file that already has a value there, find fails and the
        // assertion below stops the test.
        const std::string key = std::string("            ") + c.key + "\n";
        const size_t at = file.find(key);
        ASSERT_NE(at, std::string::npos);
        // Five over the limit: 45 letters for the FTP text, 65 for the mail server.
        const std::string longText(size_t(c.limit + 5), 'w');
        // at + key.size() - 1 is the position of the line break, so the text goes between the
        // equals sign and the end of the line.
        file.insert(at + key.size() - 1, longText);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the next line opens it.
        std::ofstream(path, std::ios::binary) << file;
        // Opened by hand, because OpenFixture would take a fresh copy of the project without the
        // planted text.
        m_document = OpenProjectDocument(path);
        ASSERT_NE(m_document, nullptr);
        App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(m_document->GetFrames().front());
        m_document->SetModifiedFlag(false);
        // Makes sure the loader has kept the whole text. Without this a loader that cut it would
        // look like a fault of the dialog.
        ASSERT_EQ(c.stored(), longText);
        m_prompt.ClearAsked();
        std::unique_ptr<QDialog> dialog = Show(c.className, c.type);
        auto* edit = Item<QLineEdit>(dialog.get(), c.edit);
        // The edit once cut the text to what it takes, and OK stored the cut text unasked.
        EXPECT_EQ(edit->text().toStdString(), longText);
        // Pressed with nothing typed, so the refusal concerns the stored text alone.
        Press(dialog.get(), QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        // This refusal carries the dialog's own title as its caption, unlike the port refusals.
        EXPECT_EQ(LastMessage(), std::make_pair("Please enter no more than " + std::to_string(c.limit) + " characters.",
                                                dialog->windowTitle().toStdString()));
        EXPECT_EQ(dialog->focusWidget(), edit);
        EXPECT_EQ(c.stored(), longText);
        EXPECT_FALSE(m_document->IsModified());
        // 14 characters, within both limits, so one replacement serves the two cases.
        Type(edit, "mail.plant.lan");
        Press(dialog.get(), QDialogButtonBox::Ok);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(c.stored(), "mail.plant.lan");
        EXPECT_TRUE(m_document->IsModified());
    }
}

// Checks the text at three points: in the model after OK, in the model after reopening, and in a
// second saved text against the first. The first failing point tells whether the dialog, the
// reading or the writing lost something.
TEST_F(NetServiceDialogs, PastedLineBreaksInALoginTextSurviveSavingAndReopening)
{
    OpenFixture("panels/keys.hna");
    // Mixes real breaks (CR LF and a lone LF) with backslashes that only look like them: "C:\new"
    // and a backslash followed by n. If the file stored breaks as \n without marking real
    // backslashes too, "\new" would come back as a break and "ew".
    const std::string text = "Hello\r\nC:\\new\\ \\n\nend";
    {
        std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceFTPServer", 125);
        auto* edit = Item<QLineEdit>(dialog.get(), 1364);
        edit->clear();
        edit->setFocus();
        // Goes through the clipboard, because a Return key typed into the edit would act on the
        // dialog and not put a break into the text.
        QApplication::clipboard()->setText(QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        Press(dialog.get(), QDialogButtonBox::Ok);
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
    }
    auto* ftp = dynamic_cast<DSetupNetServiceFTPServer*>(Service(125));
    ASSERT_NE(ftp, nullptr);
    // Fatal, since the comparisons after reopening mean nothing if the dialog has already changed
    // the text.
    ASSERT_EQ(ftp->preLoginText.Get(), text);
    const std::string first = Saved();
    // The document is replaced, so m_document and ftp both have to be taken anew before they are
    // used.
    m_document = Reopened();
    ASSERT_NE(m_document, nullptr);
    ftp = dynamic_cast<DSetupNetServiceFTPServer*>(Service(125));
    ASSERT_NE(ftp, nullptr);
    EXPECT_EQ(ftp->preLoginText.Get(), text);
    // Writing what was read gives the same text again, so repeated saving does not pile up
    // escapes.
    EXPECT_EQ(Saved(), first);
}

// The box is filled when the dialog is created, so accounts and user name are set up before each
// Show. Three OKs follow: one with another name chosen, one with a name no account has, one with
// the empty entry.
TEST_F(NetServiceDialogs, WWWOffersTheAccountsInListOrderAfterAnEmptyEntry)
{
    OpenFixture("shell/small.hna");
    DSetupNetAccounts* accounts = GetSetupNetAccounts();
    ASSERT_NE(accounts, nullptr);
    // Deliberately unsorted: a sorted box would show alpha, mid, zeta and fail the comparison
    // below.
    for (const char* name : {"zeta", "alpha", "mid"}) {
        auto* account = new DSetupNetAccount;
        account->username.SetText(name);
        ASSERT_TRUE(accounts->AddTail(account));
    }
    auto* www = dynamic_cast<DSetupNetServiceWWWServer*>(Service(129));
    ASSERT_NE(www, nullptr);
    www->userName.SetText("alpha");
    {
        std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceWWWServer", 129);
        EXPECT_EQ(dialog->windowTitle(), "Setup WWW server service");
        auto* box = Item<QComboBox>(dialog.get(), 1360);
        EXPECT_EQ(Items(box), (std::vector<std::string>{"", "zeta", "alpha", "mid"}));
        EXPECT_EQ(box->currentText(), "alpha");
        // The empty entry takes index 0, so the third account, "mid", stands at index 3.
        box->setCurrentIndex(3);
        Press(dialog.get(), QDialogButtonBox::Ok);
    }
    EXPECT_EQ(www->userName.Get(), "mid");
    // An account that went: no entry selected, and OK stores an empty name.
    www->userName.SetText("gone");
    {
        std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceWWWServer", 129);
        // -1 is no selection at all, distinct from index 0, the empty entry. OK stores an empty
        // name in both cases, so the vanished name does not stay in the project.
        EXPECT_EQ(Item<QComboBox>(dialog.get(), 1360)->currentIndex(), -1);
        Press(dialog.get(), QDialogButtonBox::Ok);
    }
    EXPECT_EQ(www->userName.Get(), "");
    // The empty entry chosen stores an empty name too.
    www->userName.SetText("zeta");
    std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceWWWServer", 129);
    Item<QComboBox>(dialog.get(), 1360)->setCurrentIndex(0);
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_EQ(www->userName.Get(), "");
}

// First lets the general dialog edit four types and checks that each keeps its type, then asks the
// registry for pairs of dialog and type it has to turn down with null.
TEST_F(NetServiceDialogs, GeneralDialogServesTheServicesWithoutOwnDialogAndKeepsTheirType)
{
    OpenFixture("shell/small.hna");
    DSetupNetServices* services = GetSetupNetServices();
    ASSERT_NE(services, nullptr);
    for (int32_t type : {120, 126, 128})
        ASSERT_TRUE(services->AddTail(new DSetupNetService(type)));
    for (int32_t type : {119, 120, 126, 128}) {
        SCOPED_TRACE(type);
        std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceGeneral", type);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Setup Service");
        // Gives every type its own port, 7119 to 7128, all within 1 to 9999. A dialog that wrote
        // to a neighbouring service would be noticed by the number.
        Type(Item<QLineEdit>(dialog.get(), 1114), QString::number(7000 + type));
        Press(dialog.get(), QDialogButtonBox::Ok);
        DSetupNetService* service = Service(type);
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(service->GetTypeId(), type);
        EXPECT_EQ(service->port.GetValue(), static_cast<uint32_t>(7000 + type));
    }
    // Services with dialogs of their own, types the project lacks, and no number at all.
    for (const char* argument : {"121", "124", "130", "x", ""})
        EXPECT_EQ(CreateRegisteredDialog("CDiaSetupNetServiceGeneral", nullptr, argument), nullptr) << argument;
    // The project does have service 125, so this null comes from the type not belonging to the
    // dialog.
    EXPECT_EQ(CreateRegisteredDialog("CDiaSetupNetServiceWWWServer", nullptr, "125"), nullptr);
    // Now the type fits the dialog and only the service is absent, which has to end in null as
    // well.
    ASSERT_TRUE(services->RemoveChildrenIf([](const DBase& child) { return child.GetTypeId() == 129; }));
    EXPECT_EQ(CreateRegisteredDialog("CDiaSetupNetServiceWWWServer", nullptr, "129"), nullptr);
}

// Follows the address list through append, delete, update and the full list, with one dialog kept
// open. The edits stay in that dialog's working copy until Cancel throws them away; a second
// dialog then stores two addresses with OK.
TEST_F(NetServiceDialogs, SmtpAddressesKeepTheirSlots)
{
    OpenFixture("shell/small.hna");
    auto* smtp = dynamic_cast<DSetupNetServiceSMTPClient*>(Service(127));
    ASSERT_NE(smtp, nullptr);
    const std::string before = Saved();
    std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceSMTPClient", 127);
    EXPECT_EQ(dialog->windowTitle(), "Setup SMTP Client service");
    auto* list = Item<CJQListCtrl>(dialog.get(), 1358);
    auto* edit = Item<QLineEdit>(dialog.get(), 1365);
    EXPECT_EQ(list->headerItem()->text(0), "Index");
    EXPECT_EQ(list->headerItem()->text(1), "Email Addresses");
    EXPECT_EQ(list->columnWidth(0), 38);
    EXPECT_EQ(list->columnWidth(1), 190);
    // Enter appends: Append is the dialog's default button.
    for (const char* address : {"a@x.org", "  b@x.org ", "c@x.org"}) {
        Type(edit, address);
        // Return in the edit presses the default button, so each round is one append without
        // touching a button. The dialog still being visible afterwards shows that Return did not
        // act as OK.
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1", "2", "3"}));
    // The second address was typed with blanks at both ends, and the list shows it without them.
    EXPECT_EQ(list->topLevelItem(1)->text(1), "b@x.org");

    // Delete answered No changes nothing; Yes empties slot 2.
    ClickRow(list, 1);
    EXPECT_EQ(edit->text(), "b@x.org");
    // The answer has to be laid in before the click, because the question is asked and answered
    // while the click is handled.
    m_prompt.Script(UserPrompt::Answer::No);
    Click(Item(dialog.get(), 1118));
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Selected address will be deleted. Proceed?");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Delete");
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(Item(dialog.get(), 1118));
    QCoreApplication::processEvents();
    // Slot 3 keeps its number and does not move up, so the stored position of the remaining
    // addresses stays the same.
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1", "3"}));
    // The row at the same index, slot 3, is the current one now.
    EXPECT_EQ(list->GetSingleSelection(), 1);
    EXPECT_EQ(edit->text(), "c@x.org");
    // Append fills slot 2 again, the rows stay in slot order.
    Type(edit, "d@x.org");
    // Append takes the lowest free slot, here 2, rather than the one after the last, 4.
    Click(Item(dialog.get(), 1116));
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(list->topLevelItem(1)->text(1), "d@x.org");

    // Update with an empty edit empties the current slot; the next slot's row is selected.
    ClickRow(list, 0);
    EXPECT_EQ(edit->text(), "a@x.org");
    Type(edit, "");
    Click(Item(dialog.get(), 1117));
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(list->GetSingleSelection(), 0);
    EXPECT_EQ(edit->text(), "d@x.org");

    // Sixteen slots at most.
    for (int n = 0; n < 14; ++n) {
        // Slots 2 and 3 are taken, so fourteen appends fill slot 1 and slots 4 to 16 and bring the
        // list to sixteen.
        Type(edit, QString("r%1@x.org").arg(n));
        Click(Item(dialog.get(), 1116));
    }
    EXPECT_EQ(list->topLevelItemCount(), 16);
    // Cleared so that the next check can demand exactly one message from the append that finds no
    // free slot.
    m_prompt.ClearAsked();
    Type(edit, "17@x.org");
    Click(Item(dialog.get(), 1116));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Maximum number of predefined  addresses are 16."});
    EXPECT_EQ(list->topLevelItemCount(), 16);
    // Texts of 61 characters cannot be typed.
    Type(edit, QString(61, 'e'));
    EXPECT_EQ(edit->text().size(), 60);
    Type(Item<QLineEdit>(dialog.get(), 1355), QString(61, 's'));
    EXPECT_EQ(Item<QLineEdit>(dialog.get(), 1355)->text().size(), 60);

    // Cancel drops every list change.
    Press(dialog.get(), QDialogButtonBox::Cancel);
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);

    // The assignment destroys the first dialog with all its controls. edit is fetched again for
    // that reason, and list must not be touched from here on.
    dialog = Show("CDiaSetupNetServiceSMTPClient", 127);
    edit = Item<QLineEdit>(dialog.get(), 1365);
    for (const char* address : {"a@x.org", "b@x.org"}) {
        Type(edit, address);
        Click(Item(dialog.get(), 1116));
    }
    // The box counts from 0 and the model from 1: entry 1 is stored as connection 2, as checked
    // below.
    Item<QComboBox>(dialog.get(), 1359)->setCurrentIndex(1);
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_TRUE(m_document->IsModified());
    DSetupNetServiceSMTPClient::EmailAddressField* field = nullptr;
    // The number is the slot, counted from 1, so 2 fetches the second address. The field comes
    // back through the reference.
    ASSERT_TRUE(smtp->GetEmailAddressField(2, field));
    EXPECT_EQ(field->GetText(), "b@x.org");
    EXPECT_EQ(smtp->connection.GetValue(), 2);
    DSetupNetServiceSMTPClient stored;
    stored.CopyFrom(*smtp);
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_TRUE(Service(127)->IsEqualTo(stored));
}

// Goes through four dialogs in turn, each starting from what the one before left in the project:
// list editing ended by Cancel, clock synchronisation switched off, then switched on with bad and
// good servers. The default server lives in the project and not in the service, so both are
// checked.
TEST_F(NetServiceDialogs, JdtpClientOffersItsServersAsDefaultAndClockServer)
{
    OpenFixture("shell/small.hna");
    auto* client = dynamic_cast<DSetupNetServiceJDTPClient*>(Service(122));
    ASSERT_NE(client, nullptr);
    // The gaps keep index and number apart: server 3 is the second row and server 7 the third.
    // Code that mixed the two up would pass with servers 1, 2, 3.
    for (int32_t number : {1, 3, 7}) {
        DSetupNetServiceJDTPClient::JDTPServer* field = nullptr;
        ASSERT_TRUE(client->GetServerAddressField(number, field));
        field->SetText("10.0.0." + std::to_string(number));
    }
    DProject* project = GetCurrentProject();
    ASSERT_NE(project, nullptr);
    // 0 stands for no default server and shows as "None".
    project->defaultJdtpStation.SetValue(0);
    // Taken after the servers are entered directly into the model, so they belong to the state
    // Cancel has to keep.
    const std::string before = Saved();

    std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceJDTPClient", 122);
    EXPECT_EQ(dialog->windowTitle(), "Setup JDTP Client service");
    auto* list = Item<CJQListCtrl>(dialog.get(), 984);
    auto* defaults = Item<QComboBox>(dialog.get(), 1126);
    auto* clockServers = Item<QComboBox>(dialog.get(), 1127);
    EXPECT_EQ(list->headerItem()->text(1), "JDTP Server");
    EXPECT_EQ(list->columnWidth(1), 112);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1", "3", "7"}));
    EXPECT_EQ(Items(defaults), (std::vector<std::string>{"None", "1", "3", "7"}));
    // Unlike the default box, the clock box has no "None" entry, so equal indexes name different
    // servers in the two boxes.
    EXPECT_EQ(Items(clockServers), (std::vector<std::string>{"1", "3", "7"}));
    // Update and Delete need a single selected row.
    EXPECT_FALSE(Item(dialog.get(), 1117)->isEnabled());
    EXPECT_FALSE(Item(dialog.get(), 1118)->isEnabled());
    ClickRow(list, 1);
    EXPECT_TRUE(Item(dialog.get(), 1117)->isEnabled());
    EXPECT_TRUE(Item(dialog.get(), 1118)->isEnabled());
    EXPECT_EQ(Item<QLineEdit>(dialog.get(), 1125)->text(), "10.0.0.3");
    // Control and a click on the selected row leave no row selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->topLevelItem(1)).center());
    QCoreApplication::processEvents();
    // -1 means no single row is selected, the state in which Update and Delete have nothing to act
    // on.
    EXPECT_EQ(list->GetSingleSelection(), -1);
    EXPECT_FALSE(Item(dialog.get(), 1117)->isEnabled());

    // A duplicate server is refused by the service check.
    Type(Item<QLineEdit>(dialog.get(), 1125), "10.0.0.1");
    Click(Item(dialog.get(), 1116));
    QCoreApplication::processEvents();
    // Append accepts the duplicate and puts it into free slot 2; the check for duplicates comes
    // with OK.
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1", "2", "3", "7"}));
    m_prompt.ClearAsked();
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(LastMessage().first, "Duplicate JDTP server");
    // Index 1 is slot 2, the duplicate. Removing it brings the list back to 1, 3, 7, so the steps
    // that follow start from a valid list.
    ClickRow(list, 1);
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(Item(dialog.get(), 1118));
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1", "3", "7"}));

    // Cancel leaves the service and the project's default server.
    auto* sync = Item<QCheckBox>(dialog.get(), 1324);
    EXPECT_TRUE(sync->isChecked());
    EXPECT_EQ(clockServers->currentText(), "1");
    Click(sync);
    // Two steps down from "None" pass "1" and reach "3".
    ChooseByKeys(defaults, 2);
    Press(dialog.get(), QDialogButtonBox::Cancel);
    // The project still holds 0, so the choice in the box was not written through before OK.
    EXPECT_EQ(project->defaultJdtpStation.GetValue(), 0u);
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(m_document->IsModified());

    // Synchronisation off: the clock server is disabled and not checked.
    dialog = Show("CDiaSetupNetServiceJDTPClient", 122);
    // The former dialog is gone with its controls, so every pointer used from here on has to be
    // fetched from the new one.
    defaults = Item<QComboBox>(dialog.get(), 1126);
    clockServers = Item<QComboBox>(dialog.get(), 1127);
    sync = Item<QCheckBox>(dialog.get(), 1324);
    Click(sync);
    EXPECT_FALSE(clockServers->isEnabled());
    // A server number that is refused while synchronisation is on, as the next dialog shows. OK
    // passing here proves that the disabled box is left out of the check.
    clockServers->setEditText("0");
    ChooseByKeys(defaults, 2);
    EXPECT_EQ(defaults->currentText(), "3");
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog->isVisible()) << testing::PrintToString(Messages());
    EXPECT_FALSE(client->clockSync.GetValue());
    EXPECT_EQ(project->defaultJdtpStation.GetValue(), 3u);
    EXPECT_TRUE(m_document->IsModified());

    // Synchronisation on: servers 0 and 17 are refused.
    dialog = Show("CDiaSetupNetServiceJDTPClient", 122);
    defaults = Item<QComboBox>(dialog.get(), 1126);
    EXPECT_EQ(defaults->currentText(), "3");
    clockServers = Item<QComboBox>(dialog.get(), 1127);
    sync = Item<QCheckBox>(dialog.get(), 1324);
    // The dialog before stored synchronisation as off, so this one click turns it on.
    Click(sync);
    EXPECT_TRUE(clockServers->isEnabled());
    // std::pair deduces const char* for both members, so "0" and "17" fit one list despite their
    // different lengths. The message is compared with a std::string, that is by content and not by
    // address.
    for (const auto& [text, message] : {std::pair{"0", kTooSmall}, std::pair{"17", kTooLarge}}) {
        clockServers->setEditText(text);
        m_prompt.ClearAsked();
        Press(dialog.get(), QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible()) << text;
        EXPECT_EQ(LastMessage().first, message);
    }
    clockServers->setEditText("7");
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog->isVisible()) << testing::PrintToString(Messages());
    // The default server was not touched in this dialog and has come through two refused OKs and
    // one accepted one.
    EXPECT_EQ(project->defaultJdtpStation.GetValue(), 3u);
    EXPECT_TRUE(client->clockSync.GetValue());
    EXPECT_EQ(client->clockServer.GetValue(), 7u);
    EXPECT_TRUE(m_document->IsModified());
    ASSERT_NE(Reopened(), nullptr);
    // Asked of the current project again, since the project pointer above dates from before the
    // reopening.
    EXPECT_EQ(GetCurrentProject()->defaultJdtpStation.GetValue(), 3u);
}

// The default server refers to a slot by number, so emptying that slot would leave it pointing at
// nothing. The test follows the fall back to "None" in the box and to 0 in the project.
TEST_F(NetServiceDialogs, JdtpClientEmptyingTheDefaultServerLeavesNone)
{
    OpenFixture("shell/small.hna");
    auto* client = dynamic_cast<DSetupNetServiceJDTPClient*>(Service(122));
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(client->AddServer("10.0.0.1"));
    // Takes the next free slot, 2, which the default server is set to below.
    ASSERT_TRUE(client->AddServer("10.0.0.2"));
    GetCurrentProject()->defaultJdtpStation.SetValue(2);
    std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceJDTPClient", 122);
    auto* defaults = Item<QComboBox>(dialog.get(), 1126);
    EXPECT_EQ(defaults->currentText(), "2");
    auto* list = Item<CJQListCtrl>(dialog.get(), 984);
    ClickRow(list, 1);
    Type(Item<QLineEdit>(dialog.get(), 1125), "");
    // Update with an empty edit is the second way to empty a slot besides Delete, and it asks
    // nothing.
    Click(Item(dialog.get(), 1117));
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(list), std::vector<std::string>{"1"});
    // Past the end: nothing is selected.
    EXPECT_EQ(list->GetSingleSelection(), -1);
    // Changes as soon as the slot is emptied, before OK, so the user sees the new default while
    // the dialog is still open.
    EXPECT_EQ(defaults->currentText(), "None");
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_EQ(GetCurrentProject()->defaultJdtpStation.GetValue(), 0u);
    EXPECT_FALSE(client->IsServerUsed(2));
}

// Takes the dialog's checks in the order they speak: the client maximum, then the port, then the
// data register. Every refused OK in the first dialog has to leave the saved project untouched; a
// second dialog stores valid values.
TEST_F(NetServiceDialogs, JdtpServerClientMaximumWrapsAndIsLimited)
{
    OpenFixture("shell/small.hna");
    auto* server = dynamic_cast<DSetupNetServiceJDTPServer*>(Service(121));
    ASSERT_NE(server, nullptr);
    const std::string before = Saved();
    std::unique_ptr<QDialog> dialog = Show("CDiaSetupNetServiceJDTPServer", 121);
    EXPECT_EQ(dialog->windowTitle(), "Setup JDTP Server service");
    auto* maximum = Item<QLineEdit>(dialog.get(), 1314);
    Type(maximum, "20");
    QTest::keyClick(maximum, Qt::Key_Up);
    // The arrow keys run round the range 1 to 20: Up from 20 gives 1, Down from 1 gives 20, and a
    // further Down gives 19.
    EXPECT_EQ(maximum->text(), "1");
    QTest::keyClick(maximum, Qt::Key_Down);
    EXPECT_EQ(maximum->text(), "20");
    QTest::keyClick(maximum, Qt::Key_Down);
    EXPECT_EQ(maximum->text(), "19");
    // Refused by the exchange limit before the port is looked at.
    Type(Item<QLineEdit>(dialog.get(), 1312), "0");
    // The port is still "0" and would be refused as well. The single message about 1 to 20
    // therefore shows that the maximum is checked first and that a refusal ends the checking.
    for (const char* text : {"0", "21"}) {
        Type(maximum, text);
        m_prompt.ClearAsked();
        Press(dialog.get(), QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Messages(), std::vector<std::string>{"Please enter an integer between 1 and 20."}) << text;
    }
    // This family does not serve its clock: the box is disabled and keeps its value.
    auto* clock = Item<QCheckBox>(dialog.get(), 1323);
    EXPECT_FALSE(clock->isEnabled());
    EXPECT_EQ(clock->isChecked(), server->clockSync.GetValue());
    // A data register that is no word signal: the driver refuses it.
    Type(maximum, "5");
    // Maximum and port are made valid, so the data register is the only thing left that can be
    // refused.
    Type(Item<QLineEdit>(dialog.get(), 1312), "6002");
    Type(Item<QLineEdit>(dialog.get(), 1309), "00001");
    m_prompt.ClearAsked();
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(LastMessage().first, "Not supported/implemented");
    Press(dialog.get(), QDialogButtonBox::Cancel);
    EXPECT_EQ(Saved(), before);

    dialog = Show("CDiaSetupNetServiceJDTPServer", 121);
    Type(Item<QLineEdit>(dialog.get(), 1314), "5");
    Type(Item<QLineEdit>(dialog.get(), 1309), kAddress);
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog->isVisible()) << testing::PrintToString(Messages());
    EXPECT_EQ(server->maxClients.GetValue(), 5u);
    std::string address;
    // Read back through the model's own text form and compared with what was typed, so converting
    // there and back has to give the same address.
    server->dataRegIO.GetText(address);
    EXPECT_EQ(address, kAddress);
}

// Opens the dialogs by way of the model object instead of the class name, which checks that each
// service is matched to its own dialog.
TEST_F(NetServiceDialogs, EditProjectObjectOpensTheJdtpDialogs)
{
    OpenFixture("shell/small.hna");
    for (const auto& [type, title] : {std::pair{122, "Setup JDTP Client service"}, std::pair{121, "Setup JDTP Server service"}}) {
        std::string shown;
        // Has to be in place before EditProjectObject runs, as it closes the dialog that call
        // opens. If no dialog appears, shown stays empty and the title comparison fails.
        WhenDialog([&shown](QWidget* dialog) {
            shown = dialog->windowTitle().toStdString();
            Press(dialog, QDialogButtonBox::Cancel);
        });
        EditProjectObject(Service(type), 0);
        EXPECT_EQ(shown, title);
    }
    EXPECT_FALSE(m_document->IsModified());
}

// Tests dialogs that edit a connection handed to them and not the project. They work on
// m_connection, a copy held by the fixture, while m_before keeps the starting state, so a test can
// tell an untouched connection by comparing the two.
class SerialConnectionDialogs : public NetServiceDialogs {
protected:
    void SetUp() override
    {
        NetServiceDialogs::SetUp();
        OpenFixture("shell/small.hna");
        DSetupNetConnections* connections = GetSetupNetConnections();
        ASSERT_NE(connections, nullptr);
        // Checked before the lookup is dereferenced for the copy below.
        ASSERT_NE(connections->FindConnection(1), nullptr);
        // The serial connection dialog's working copy.
        m_connection.CopyFrom(*connections->FindConnection(1));
        m_before.CopyFrom(m_connection);
    }

    // Hides the base class's Show, because these dialogs are built directly on a connection and
    // not through the registry. Inside this class the registered ones need the full name,
    // NetServiceDialogs::Show.
    template <class Dialog>
    std::unique_ptr<Dialog> Show()
    {
        auto dialog = std::make_unique<Dialog>(m_connection);
        dialog->show();
        return dialog;
    }
    // Holds only as long as m_before was copied after the last direct change to m_connection. A
    // test that prepares m_connection itself has to renew the copy first.
    bool Unchanged() const { return m_connection.IsEqualTo(m_before); }

    DSetupNetConn m_connection;
    DSetupNetConn m_before;
};

TEST_F(SerialConnectionDialogs, HostConfigurationEnablesTheAddresses)
{
    auto dialog = Show<DIASerialTCPIP>();
    EXPECT_EQ(dialog->windowTitle(), "TCP/IP Settings");
    auto* box = Item<QComboBox>(dialog.get(), 1106);
    EXPECT_EQ(Items(box), (std::vector<std::string>{"Manual", "DHCP", "RARP", "BOOTP"}));
    // The five flags belong to the ids 1098 to 1102 in that order. RARP switches off only 1098,
    // the terminal's own address, and leaves the other four to the user.
    const std::pair<const char*, std::array<bool, 5>> table[] = {
        {"Manual", {true, true, true, true, true}},
        {"RARP", {false, true, true, true, true}},
        {"BOOTP", {false, false, false, false, false}},
        {"DHCP", {false, false, false, false, false}},
    };
    // The rows alternate between all on, partly on and all off, so the edits have to follow each
    // change of the box and not only their first state.
    for (const auto& [configuration, enabled] : table) {
        Choose(box, configuration);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Item(dialog.get(), 1098 + i)->isEnabled(), enabled[i]) << configuration << " " << 1098 + i;
    }
    // Typed letters are dropped; digits and dots are taken.
    Choose(box, "Manual");
    auto* address = Item<CIPEdit>(dialog.get(), 1098);
    Type(address, "1a.b2");
    EXPECT_EQ(address->text(), "1.2");
    Press(dialog.get(), QDialogButtonBox::Cancel);
    EXPECT_TRUE(Unchanged());
}

// Each text is tried in each of the five edits with a dialog of its own, so a check that skipped
// one edit or set the focus on the wrong one would be found.
TEST_F(SerialConnectionDialogs, BadAddressesAreRefusedOnTheirEdit)
{
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {{"192.168.1.256", false}, {"1.2.3", false},      {"1.2.3.4.", false},
                          {"1..2.3", false},        {"1234.1.1.1", false}, {"010.0.0.1", true},
                          {"255.255.255.255", true}};
    for (const Case& c : cases) {
        for (int id : {1098, 1099, 1100, 1101, 1102}) {
            SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(id));
            m_prompt.ClearAsked();
            auto dialog = Show<DIASerialTCPIP>();
            Choose(Item<QComboBox>(dialog.get(), 1106), "Manual");
            Type(Item<QLineEdit>(dialog.get(), id), c.text);
            // Moves the focus off the edit first, so finding it there after OK shows that the
            // refusal put it back.
            Item(dialog.get(), 1106)->setFocus();
            Press(dialog.get(), QDialogButtonBox::Ok);
            EXPECT_EQ(dialog->isVisible(), !c.valid);
            if (c.valid) {
                EXPECT_TRUE(m_prompt.Asked().empty());
            } else {
                EXPECT_EQ(Messages(), std::vector<std::string>{kBadIP});
                EXPECT_EQ(dialog->focusWidget(), Item(dialog.get(), id));
                // Refused: Cancel leaves the connection as it was.
                Press(dialog.get(), QDialogButtonBox::Cancel);
                EXPECT_TRUE(Unchanged());
            }
            // An accepted text was written into m_connection, so the next round starts from the
            // original values again.
            m_connection.CopyFrom(m_before);
        }
    }
    // With DHCP the disabled edits are checked too, the gateway first; the configuration
    // box, which enables them again, takes the focus.
    auto dialog = Show<DIASerialTCPIP>();
    // The edits take typing only while enabled, so the configuration is set to Manual for the
    // emptying and to DHCP afterwards.
    Choose(Item<QComboBox>(dialog.get(), 1106), "Manual");
    Type(Item<QLineEdit>(dialog.get(), 1100), "");
    Type(Item<QLineEdit>(dialog.get(), 1098), "");
    Choose(Item<QComboBox>(dialog.get(), 1106), "DHCP");
    m_prompt.ClearAsked();
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog->isVisible());
    // Both 1100 and 1098 are empty, yet one message appears: checking stops at the first bad
    // address.
    EXPECT_EQ(Messages(), std::vector<std::string>{kBadIP});
    EXPECT_EQ(dialog->focusWidget(), Item(dialog.get(), 1106));
    Choose(Item<QComboBox>(dialog.get(), 1106), "Manual");
    Type(Item<QLineEdit>(dialog.get(), 1100), "10.0.0.254");
    Type(Item<QLineEdit>(dialog.get(), 1098), "10.0.0.9");
    Choose(Item<QComboBox>(dialog.get(), 1106), "DHCP");
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(m_connection.gateway.Get(), "10.0.0.254");
    EXPECT_EQ(m_connection.terminalAddress.Get(), "10.0.0.9");
    // The stored number is not the position in the box: DHCP is entry 1 there and is stored as 3.
    EXPECT_EQ(m_connection.configurationType.GetValue(), 3);
    // The connection dialog marks the document; this one does not.
    EXPECT_FALSE(m_document->IsModified());
}

// Starts with the modem off, so both the enabling of the edits and the later storing can be seen.
// The first OK fails on one field and must not store the others.
TEST_F(SerialConnectionDialogs, ModemFieldsFollowEnableModem)
{
    m_connection.modemEnabled.SetValue(false);
    auto dialog = Show<DIASerialTCPIPModem>();
    EXPECT_EQ(dialog->windowTitle(), "Modem setup");
    for (int id : {1110, 1111, 909})
        EXPECT_FALSE(Item(dialog.get(), id)->isEnabled()) << id;
    // Clicks the indicator, since a check box answers only on its indicator and label and the
    // centre of a wide one may miss both.
    ClickIndicator(Item<QCheckBox>(dialog.get(), 1109));
    for (int id : {1110, 1111, 909})
        EXPECT_TRUE(Item(dialog.get(), id)->isEnabled()) << id;
    Type(Item<QLineEdit>(dialog.get(), 1110), "");
    // The number is kept as text: its leading zero and the blank have to come back unchanged.
    Type(Item<QLineEdit>(dialog.get(), 1111), "0123 456");
    Press(dialog.get(), QDialogButtonBox::Ok);
    // An empty idle time is no number: refused, the connection untouched.
    EXPECT_TRUE(dialog->isVisible());
    // The box is ticked in the dialog, but the connection still says off: no field is written
    // until all of them have passed.
    EXPECT_FALSE(m_connection.modemEnabled.GetValue());
    Type(Item<QLineEdit>(dialog.get(), 1110), "15");
    Type(Item<QLineEdit>(dialog.get(), 909), "ATZ");
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(m_connection.modemEnabled.GetValue());
    EXPECT_EQ(m_connection.modemDisconnectIdle.GetValue(), 15u);
    EXPECT_EQ(m_connection.modemTelephoneNumber.Get(), "0123 456");
    EXPECT_EQ(m_connection.modemSetupString.Get(), "ATZ");
}

// Takes one script with too many lines, one with a line too long and one that just fits, each in a
// new dialog. The first two have to leave all ten rows of the connection as they were.
TEST_F(SerialConnectionDialogs, LogonScriptKeepsTenRows)
{
    auto dialog = Show<DIASerialTCPIPLogonScript>();
    EXPECT_EQ(dialog->windowTitle(), "Logon Script");
    auto* script = Item<QPlainTextEdit>(dialog.get(), 1112);
    // Eleven lines are refused with the connection unchanged; Enter starts a line.
    script->setPlainText("l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10");
    script->setFocus();
    // setPlainText leaves the cursor at the start, so it is moved to the end for the eleventh line
    // to follow "l10".
    script->moveCursor(QTextCursor::End);
    QTest::keyClick(script, Qt::Key_Return);
    QTest::keyClicks(script, "l11");
    // Return has to start a new line in the editor; had it reached the default button, the dialog
    // would already have answered.
    EXPECT_TRUE(dialog->isVisible());
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Messages().back(), "The logon script holds at most 10 lines.");
    EXPECT_EQ(dialog->focusWidget(), script);
    Press(dialog.get(), QDialogButtonBox::Cancel);
    EXPECT_TRUE(Unchanged());

    // A row the terminal cannot take.
    dialog = Show<DIASerialTCPIPLogonScript>();
    script = Item<QPlainTextEdit>(dialog.get(), 1112);
    // One line of 32 characters, so the number of lines is fine and only the length of the row can
    // be refused.
    script->setPlainText(QString(32, 'x'));
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Messages().back(), "String is too long");
    Press(dialog.get(), QDialogButtonBox::Cancel);
    EXPECT_TRUE(Unchanged());

    // Ten lines with a blank third one.
    dialog = Show<DIASerialTCPIPLogonScript>();
    script = Item<QPlainTextEdit>(dialog.get(), 1112);
    // The break after "l10" closes the tenth line and does not count as an eleventh, so this
    // script passes.
    script->setPlainText("l1\nl2\n\nl4\nl5\nl6\nl7\nl8\nl9\nl10\n");
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog->isVisible()) << testing::PrintToString(Messages());
    EXPECT_EQ(m_connection.logonScript[0].Get(), "l1");
    // The blank line keeps its place as an empty row, so "l4" stays the fourth and "l10" lands in
    // the last row, index 9.
    EXPECT_EQ(m_connection.logonScript[2].Get(), "");
    EXPECT_EQ(m_connection.logonScript[9].Get(), "l10");
    dialog = Show<DIASerialTCPIPLogonScript>();
    // On loading, empty rows are left out and each filled one ends with a break: nine lines are
    // shown for the ten rows stored.
    EXPECT_EQ(Item<QPlainTextEdit>(dialog.get(), 1112)->toPlainText(), "l1\nl2\nl4\nl5\nl6\nl7\nl8\nl9\nl10\n");
}

// Enters the same bad remote address twice. With the address in use OK refuses it; with the
// address not in use OK accepts and keeps the text.
TEST_F(SerialConnectionDialogs, PppChecksOnlyTheAddressesInUse)
{
    m_connection.requestRemoteAddress.SetValue(true);
    m_connection.requestLocalAddress.SetValue(true);
    // Renewed because the two flags were just set directly; otherwise Unchanged would report them
    // as a change after Cancel.
    m_before.CopyFrom(m_connection);
    auto dialog = Show<CDiaSetupPPPAdvanced>();
    EXPECT_EQ(dialog->windowTitle(), "Advanced PPP Settings");
    auto* remote = Item<CIPEdit>(dialog.get(), 1092);
    // setText bypasses the keyboard, so the text arrives whole whether or not the edit is enabled.
    // 300 is over 255, which makes the address bad.
    remote->setText("300.1.1.1");
    Click(Item(dialog.get(), 1095));
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Messages().back(), kBadIP);
    EXPECT_EQ(dialog->focusWidget(), remote);
    Press(dialog.get(), QDialogButtonBox::Cancel);
    EXPECT_TRUE(Unchanged());

    dialog = Show<CDiaSetupPPPAdvanced>();
    remote = Item<CIPEdit>(dialog.get(), 1092);
    remote->setText("300.1.1.1");
    Click(Item(dialog.get(), 1096));
    // Switching the remote address off disables its own edit only; 1093 beside it stays enabled.
    EXPECT_FALSE(remote->isEnabled());
    EXPECT_TRUE(Item(dialog.get(), 1093)->isEnabled());
    Press(dialog.get(), QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(m_connection.requestRemoteAddress.GetValue());
    // Stored as it stood, unchecked, together with the flag that says it is not in use.
    EXPECT_EQ(m_connection.requestedRemoteAddress.Get(), "300.1.1.1");
}

// Opens the four connection dialogs and every row of kServiceDialogs at once, then checks each for
// size and takes its picture.
TEST_F(SerialConnectionDialogs, WindowsShowTheirControls)
{
    // Holds all the dialogs alive together. The four serial ones share m_connection, which is
    // harmless to the test because none of them gets an OK.
    std::vector<std::pair<std::string, std::unique_ptr<QDialog>>> windows;
    windows.emplace_back("serial-tcpip", Show<DIASerialTCPIP>());
    windows.emplace_back("serial-modem", Show<DIASerialTCPIPModem>());
    windows.emplace_back("serial-logon-script", Show<DIASerialTCPIPLogonScript>());
    windows.emplace_back("ppp-advanced", Show<CDiaSetupPPPAdvanced>());
    for (const ServiceDialog& kind : kServiceDialogs)
        windows.emplace_back(kind.className, NetServiceDialogs::Show(kind.className, kind.type));
    for (auto& [name, dialog] : windows) {
        ASSERT_NE(dialog, nullptr) << name;
        // Narrower than its minimum hint would mean that the layout has to squeeze or cut
        // controls.
        EXPECT_GE(dialog->width(), dialog->minimumSizeHint().width()) << name;
        // Writes one picture per dialog into the working directory, for example
        // td-ppp-advanced.png. A later run replaces it, and a failed save fails the test.
        EXPECT_TRUE(dialog->grab().save(
            QString::fromStdString((std::filesystem::current_path() / ("td-" + name + ".png")).string())))
            << name;
        dialog->reject();
    }
}

} // namespace
} // namespace td::test
