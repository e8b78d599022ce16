// The TCP/IP connection dialogs opened by the document's commands on a real project: the
// port a connection runs on picks the dialog, the Ethernet dialog enables its addresses by
// the host configuration, refuses bad addresses on their edit and writes only its own
// connection on OK; Cancel leaves the saved project byte for byte.

#include "ui/SettingsDialogsFixture.h"

#include "setup/DPortSel.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "support/BadIPAddressText.h"
#include "support/ClickButton.h"
#include "support/ReplaceText.h"
#include "ui/controls/CIPEdit.h"
#include "ui/settings/DIASetupTCPIPEthConn.h"
#include "ui/settings/DIASetupTCPIPSerConn.h"

#include <QCheckBox>
#include <QRadioButton>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTimer>

namespace td::test {
namespace {

// Both titles are stems: the window title adds a space and the connection number, as in "TCP/IP
// Network Connection 2". The port test also uses the address of kSerialTitle to tell its rows
// apart.
constexpr char kEthernetTitle[] = "TCP/IP Network Connection";
constexpr char kSerialTitle[] = "Serial TCP/IP Connection";
// One command per connection. The command fixes which connection is edited, while the port stored
// for that connection decides which dialog appears.
constexpr uint32_t kConnection1 = 30126;
constexpr uint32_t kConnection2 = 30127;
// The address edits in the order of the check: gateway, IP address, DNS 1 and 2, mask.
constexpr int kCheckOrder[] = {1089, 1088, 1090, 1091, 1094};

// Opens a copy of a small project for each test and gives access to its two connections and their
// ports. The lookups ask the current project at each call, so after Reopened() they deliver the
// reopened settings, whereas a pointer kept from before does not.
class NetConnectionDialogs : public SettingsDialogs {
protected:
    void SetUp() override
    {
        SettingsDialogs::SetUp();
        m_document = OpenProjectDocument(CopyTestProject("shell/small.hna"));
        ASSERT_NE(m_document, nullptr);
        // The dialogs are opened by commands to the main frame, so the frame of the new document
        // must be the active one. Otherwise a command could reach another document than the one
        // the test checks.
        App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(m_document->GetFrames().front());
        ASSERT_NE(GetSetupNetConnections(), nullptr);
        ASSERT_NE(Connection(1), nullptr);
        ASSERT_NE(Connection(2), nullptr);
        // Reset last, so that opening and activating the project cannot count as a change and the
        // tests start with an unmodified document.
        m_document->SetModifiedFlag(false);
        m_prompt.ClearAsked();
    }

    // act works in the next modal dialog opened over the dialog.
    static void WhenModalOver(QWidget* dialog, std::function<void(QWidget*)> act)
    {
        // The click that opens a sub-dialog does not return until that dialog closes, so the work
        // on it has to come from a timer running in its event loop. The dialog owns the timer,
        // which therefore goes away with it if no sub-dialog ever opens.
        auto* timer = new QTimer(dialog);
        QObject::connect(timer, &QTimer::timeout, [timer, dialog, act] {
            QWidget* modal = QApplication::activeModalWidget();
            // The dialog under test is itself modal, so until the sub-dialog is up it is the
            // active one. The timer then simply tries again 10 ms later.
            if (!modal || modal == dialog)
                return;
            // Stopped before act runs, because act may process events and another tick would start
            // it a second time. deleteLater() puts off the deletion until this callback, which the
            // timer's connection holds, has returned.
            timer->stop();
            timer->deleteLater();
            act(modal);
        });
        timer->start(10);
    }

    static DSetupNetConn* Connection(int32_t number) { return GetSetupNetConnections()->FindConnection(number); }
    // Returns a reference, so tests can change the port in place. A number other than 1 means
    // connection 2.
    static DPortSel::PortField& PortOf(int32_t number)
    {
        return number == 1 ? GetSetupPortSel()->tcpipConn1Port : GetSetupPortSel()->tcpipConn2Port;
    }
};

TEST_F(NetConnectionDialogs, ThePortOfTheConnectionPicksTheDialog)
{
    // Different names let the test see which connection's data the dialog loaded. A correct title
    // over the other connection's settings would still fail.
    Connection(1)->connectionName.SetText("First");
    Connection(2)->connectionName.SetText("Second");
    struct Case {
        int32_t port;
        const char* title;
    };
    // Fault: "None" opened the serial dialog and the RS-422 and card serial ports the
    // Ethernet one.
    const Case cases[] = {{DPortSel::PortNone, kEthernetTitle}, {DPortSel::PortRS232, kSerialTitle},
                          {DPortSel::PortRS422, kSerialTitle},  {4, kSerialTitle},
                          {5, kSerialTitle},                    {DPortSel::PortCFET, kEthernetTitle}};
    // Six ports on two connections make twelve runs. The trace names the pair, since the checks
    // are the same in all of them.
    for (const Case& c : cases) {
        for (const int32_t number : {1, 2}) {
            SCOPED_TRACE(std::to_string(c.port) + " on connection " + std::to_string(number));
            PortOf(number).SetPortValue(c.port);
            const std::string expected = c.title + std::string(" ") + std::to_string(number);
            std::string title;
            std::string name;
            // The title and name are copied out in the callback because the dialog is closed by
            // the time Run() returns.
            Run(number == 1 ? kConnection1 : kConnection2, [&](QWidget* dialog) {
                title = dialog->windowTitle().toStdString();
                // The name edit has a different id in the two dialogs, 1073 in the serial and 1092
                // in the Ethernet one. Comparing pointers is enough here, as the rows store the
                // address of kSerialTitle itself.
                const int nameId = c.title == kSerialTitle ? 1073 : 1092;
                name = Item<QLineEdit>(dialog, nameId)->text().toStdString();
                // The title was cut: the dialog was narrower than its title bar needs.
                EXPECT_GT(dialog->width(), QFontMetrics(QApplication::font()).horizontalAdvance(dialog->windowTitle()));
                Press(dialog, QDialogButtonBox::Cancel);
            });
            // The title names the connection the dialog edits.
            EXPECT_EQ(title, expected);
            EXPECT_EQ(name, number == 1 ? "First" : "Second");
        }
    }
}

TEST_F(NetConnectionDialogs, TheHostConfigurationEnablesTheAddresses)
{
    PortOf(1).SetPortValue(DPortSel::PortNone);
    Run(kConnection1, [](QWidget* dialog) {
        auto* box = Item<QComboBox>(dialog, 1093);
        // The flags follow the order of the ids array below, which differs from kCheckOrder. The
        // two lists must be changed together: the single false of RARP belongs to 1088, the IP
        // address.
        const std::pair<const char*, std::array<bool, 5>> table[] = {
            // IP address, subnet mask, gateway, DNS 1, DNS 2
            {"Manual", {true, true, true, true, true}},
            {"RARP", {false, true, true, true, true}},
            {"DHCP", {false, false, false, false, false}},
        };
        for (const auto& [configuration, enabled] : table) {
            // The configurations are chosen one after another in the same dialog, so DHCP must
            // also disable the four edits that RARP had left enabled.
            Choose(box, configuration);
            const int ids[] = {1088, 1094, 1089, 1090, 1091};
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(Item(dialog, ids[i])->isEnabled(), enabled[i]) << configuration << " " << ids[i];
        }
        EXPECT_EQ(Item<QLineEdit>(dialog, 1088)->maxLength(), DIASetupTCPIPEthConn::kAddressLength);
        // Writes a picture of the dialog into the working directory, and the test fails if it
        // cannot be saved.
        EXPECT_TRUE(dialog->grab().save("td-DIASetupTCPIPEthConn.png"));
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(NetConnectionDialogs, AnAddressLongerThanItsEditTakesIsShownWholeAndRefused)
{
    PortOf(2).SetPortValue(DPortSel::PortNone);
    Connection(2)->configurationType.SetValue(0);
    // Cut to the 15 characters the edit takes this was 192.168.100.100: a valid address
    // that OK stored in place of the one the project held.
    const std::string stored = "192.168.100.1001";
    // The text has 16 characters, one more than the edit's limit. It is put into the field
    // directly, because typing could not get it past that limit.
    Connection(2)->terminalAddress.SetText(stored);
    m_document->SetModifiedFlag(false);
    Run(kConnection2, [&](QWidget* dialog) {
        EXPECT_EQ(Item<QLineEdit>(dialog, 1088)->text().toStdString(), stored);
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        // The refusal is the same message as for a mistyped address, and the focus goes to the
        // edit that holds the long text, so the user can see what to correct.
        EXPECT_EQ(Messages(), std::vector<std::string>{kBadIP});
        EXPECT_EQ(dialog->focusWidget(), Item(dialog, 1088));
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(Connection(2)->terminalAddress.Get(), stored);
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(NetConnectionDialogs, BadAddressesAreRefusedWithTheFocusOnTheirEdit)
{
    PortOf(2).SetPortValue(DPortSel::PortNone);
    m_document->SetModifiedFlag(false);
    const std::string before = Saved();
    // One address has four parts with the last above 255, the other has only three parts. With
    // five edits this makes ten runs, each with a single bad address.
    for (const char* bad : {"192.168.1.256", "10.0.0"}) {
        for (const int id : kCheckOrder) {
            SCOPED_TRACE(std::string(bad) + " in " + std::to_string(id));
            // The list of messages must hold exactly one entry per run, so the one from the run
            // before is cleared.
            m_prompt.ClearAsked();
            Run(kConnection2, [this, bad, id](QWidget* dialog) {
                // Manual enables all five edits. Under RARP or DHCP some would be disabled and
                // could take neither the typed text nor the focus.
                Choose(Item<QComboBox>(dialog, 1093), "Manual");
                Type(Item<QLineEdit>(dialog, id), bad);
                Press(dialog, QDialogButtonBox::Ok);
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_EQ(Messages(), std::vector<std::string>{kBadIP});
                EXPECT_EQ(dialog->focusWidget(), Item(dialog, id));
                // Cancel drops the bad text, so the next run starts from the stored addresses and
                // its message can only come from the edit it fills itself.
                Press(dialog, QDialogButtonBox::Cancel);
            });
        }
    }
    // Cancel after refusals: the project saves as before.
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);

    // A DHCP connection with empty stored addresses fails on the disabled gateway first.
    Connection(2)->gateway.SetText("");
    Connection(2)->terminalAddress.SetText("");
    Run(kConnection2, [this](QWidget* dialog) {
        Choose(Item<QComboBox>(dialog, 1093), "DHCP");
        m_prompt.ClearAsked();
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Messages(), std::vector<std::string>{kBadIP});
        // A disabled edit cannot take the focus, so it is expected on the configuration box, the
        // control the user has to change to reach the address.
        EXPECT_EQ(dialog->focusWidget(), Item(dialog, 1093));
        Press(dialog, QDialogButtonBox::Cancel);
    });
}

TEST_F(NetConnectionDialogs, OkWritesItsOwnConnectionOnlyAndTheProjectReopensEqual)
{
    PortOf(2).SetPortValue(DPortSel::PortNone);
    m_document->SetModifiedFlag(false);
    DSetupNetConn first;
    // A separate copy taken before the dialog opens. Comparing Connection(1) with a pointer to
    // itself would prove nothing.
    first.CopyFrom(*Connection(1));
    Run(kConnection2, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "TCP/IP Network Connection 2");
        Type(Item<QLineEdit>(dialog, 1092), "Line B");
        // Chosen before the addresses are typed, since it settles which edits are enabled. RARP
        // disables the IP address, which is why 1088 is missing from the list below.
        Choose(Item<QComboBox>(dialog, 1093), "RARP");
        const std::pair<int, const char*> typed[] = {{1094, "255.255.0.0"},
                                                     {1089, "010.001.000.255"},
                                                     {1090, "10.1.0.2"},
                                                     {1091, "10.1.0.3"}};
        for (const auto& [id, text] : typed)
            Type(Item<QLineEdit>(dialog, id), text);
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(m_document->IsModified());
    DSetupNetConn* second = Connection(2);
    EXPECT_EQ(second->connectionName.Get(), "Line B");
    EXPECT_EQ(second->configurationType.GetValue(), 1); // RARP
    EXPECT_EQ(second->gateway.Get(), "010.001.000.255");
    EXPECT_EQ(second->subnetMask.Get(), "255.255.0.0");
    EXPECT_EQ(second->dns2.Get(), "10.1.0.3");
    // The first connection must equal its copy in full, which catches a dialog that writes to the
    // wrong connection or to both.
    EXPECT_TRUE(Connection(1)->IsEqualTo(first));
    CKDWinDoc* reopened = Reopened();
    ASSERT_NE(reopened, nullptr);
    // Connection(2) now reads from the reopened project. The pointer second was taken before and
    // is not used again.
    EXPECT_EQ(Connection(2)->connectionName.Get(), "Line B");
    EXPECT_EQ(Connection(2)->gateway.Get(), "010.001.000.255");
    EXPECT_EQ(Connection(2)->dns1.Get(), "10.1.0.2");
}


// Puts connection 1 on RS232, so that kConnection1 opens the serial dialog in the tests below. The
// flag is reset again because the port was changed after the base fixture had cleared it.
class SerialConnectionDialog : public NetConnectionDialogs {
protected:
    void SetUp() override
    {
        NetConnectionDialogs::SetUp();
        PortOf(1).SetPortValue(DPortSel::PortRS232);
        m_document->SetModifiedFlag(false);
    }
};

TEST_F(SerialConnectionDialog, ALoginLongerThanItsEditTakesIsShownWholeAndOkKeepsIt)
{
    // A project file may hold a longer user name and connection name than the edits take.
    const std::string user(60, 'u');
    const std::string name(80, 'c');
    Connection(1)->userName.SetText(user);
    Connection(1)->connectionName.SetText(name);
    // Connection 2 gets the long name and no port, so its command opens the Ethernet dialog. One
    // test thus covers an edit in both dialogs.
    Connection(2)->connectionName.SetText(name);
    PortOf(2).SetPortValue(DPortSel::PortNone);
    struct Case {
        uint32_t command;
        int edit;
        // A function rather than a string, so the value can be read from the project once before
        // the dialog and again after OK.
        std::function<std::string()> stored;
    };
    const Case cases[] = {
        {kConnection1, 1082, [] { return Connection(1)->userName.Get(); }},
        {kConnection2, 1092, [] { return Connection(2)->connectionName.Get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        const std::string before = c.stored();
        Run(c.command, [&](QWidget* dialog) {
            // The edit once cut the text, and OK stored the cut text although the user had
            // not touched it.
            EXPECT_EQ(Item<QLineEdit>(dialog, c.edit)->text().toStdString(), before);
            // OK is pressed without touching the edit and has to go through. This differs from
            // addresses, where a text longer than the edit is refused.
            Press(dialog, QDialogButtonBox::Ok);
        });
        EXPECT_EQ(c.stored(), before);
    }
}

TEST_F(SerialConnectionDialog, ActAsAndVerificationEnableTheLogonControls)
{
    TOSetupNetConnection* converter = DSetupNetConn::Converter();
    ASSERT_NE(converter, nullptr);
    // An empty connection that only serves to ask the converter which fields the model supports.
    // The expectations below are built from the answers instead of being fixed for one model.
    DSetupNetConn probe;
    const bool connectSignal = converter->SupportsConnectSignal(probe.connectSignal);
    const bool connectedSignal = converter->SupportsConnectedSignal(probe.connectedSignal);
    const bool atBoot = converter->SupportsConnectAtBoot(probe.connectAtBoot);
    Run(kConnection1, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), std::string(kSerialTitle) + " 1");
        EXPECT_EQ(Item<QComboBox>(dialog, 1074)->currentText(), "PPP");
        EXPECT_EQ(Item<QLineEdit>(dialog, 1068)->echoMode(), QLineEdit::Password);
        // The position in this array is what the loop works with: 1 is the server radio, 1087. The
        // 1089 here is a radio of the serial dialog, not the gateway edit that has this id in the
        // Ethernet dialog.
        const int actAsIds[] = {1086, 1087, 1089};
        const int securityIds[] = {1103, 1104, 1105};
        for (int actAs = 0; actAs < 3; ++actAs) {
            // A choice the model does not offer cannot be clicked, so its combinations are left
            // out. Whether 1089 may be disabled at all is checked after the loop.
            if (!Item(dialog, actAsIds[actAs])->isEnabled())
                continue;
            ClickIndicator(Item<QRadioButton>(dialog, actAsIds[actAs]));
            for (int security = 0; security < 3; ++security) {
                SCOPED_TRACE(std::to_string(actAs) + " " + std::to_string(security));
                ClickIndicator(Item<QRadioButton>(dialog, securityIds[security]));
                const bool serverOnly = actAs == 1;
                // The login edits need both a role other than server only and a verification other
                // than the first. Role 0 with verification 1 enables them, while role 1 keeps them
                // disabled for all three verifications.
                EXPECT_EQ(Item(dialog, 1082)->isEnabled(), !serverOnly && security != 0);
                EXPECT_EQ(Item(dialog, 1068)->isEnabled(), !serverOnly && security != 0);
                EXPECT_EQ(Item(dialog, 1378)->isEnabled(), !serverOnly && connectSignal);
                // This one depends on the model alone. Control 1308 in turn follows only the
                // verification, and 1307 stays enabled in all combinations.
                EXPECT_EQ(Item(dialog, 305)->isEnabled(), connectedSignal);
                EXPECT_EQ(Item(dialog, 1081)->isEnabled(), !serverOnly && atBoot);
                EXPECT_EQ(Item(dialog, 1308)->isEnabled(), security != 0);
                EXPECT_TRUE(Item(dialog, 1307)->isEnabled());
            }
        }
        EXPECT_EQ(Item(dialog, 1089)->isEnabled(), atBoot);
        auto* script = Item<QCheckBox>(dialog, 1079);
        for (const bool on : {true, false}) {
            // A click toggles the box, so it is clicked only when its state differs from the
            // wanted one. Both states are reached whatever the project had stored.
            if (script->isChecked() != on)
                ClickIndicator(script);
            EXPECT_EQ(Item(dialog, 1080)->isEnabled(), on);
        }
        EXPECT_TRUE(dialog->grab().save("td-DIASetupTCPIPSerConn.png"));
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(SerialConnectionDialog, ClientThenServerRestoresTheRequestedAddressesAndOkStoresThem)
{
    DSetupNetConn* connection = Connection(1);
    // The connection starts as a server with the same pair of addresses in the requested and the
    // old fields. The old fields are what the server radio later restores from.
    connection->actAsServer.SetValue(1);
    connection->oldRequestedLocalAddress.SetText("192.168.98.1");
    connection->oldRequestedRemoteAddress.SetText("192.168.98.2");
    connection->requestedLocalAddress.SetText("192.168.98.1");
    connection->requestedRemoteAddress.SetText("192.168.98.2");
    const std::string before = Saved();
    // Client clears the addresses; Cancel keeps the project as it was.
    Run(kConnection1, [](QWidget* dialog) {
        ClickIndicator(Item<QRadioButton>(dialog, 1086));
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(m_document->IsModified());
    Run(kConnection1, [](QWidget* dialog) {
        ClickIndicator(Item<QRadioButton>(dialog, 1086));
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(Connection(1)->actAsServer.GetValue(), 0u);
    EXPECT_EQ(Connection(1)->requestedLocalAddress.Get(), "0.0.0.0");
    EXPECT_EQ(Connection(1)->requestedRemoteAddress.Get(), "0.0.0.0");
    Run(kConnection1, [](QWidget* dialog) {
        ClickIndicator(Item<QRadioButton>(dialog, 1087));
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(Connection(1)->requestedLocalAddress.Get(), "192.168.98.1");
    EXPECT_EQ(Connection(1)->requestedRemoteAddress.Get(), "192.168.98.2");
}

TEST_F(SerialConnectionDialog, SubDialogsWorkOnTheWorkingCopy)
{
    const std::string before = Saved();
    Run(kConnection1, [](QWidget* dialog) {
        // The cast is unchecked and relies on the fixture's port: with RS232 on connection 1 this
        // command opens the serial dialog.
        auto* serial = static_cast<DIASetupTCPIPSerConn*>(dialog);
        // Cancel in the modem dialog: nothing marked.
        if (Item(dialog, 1083)->isEnabled()) {
            // Set up before the click, because the click returns only when the sub-dialog has
            // closed.
            WhenModalOver(dialog, [](QWidget* modem) {
                Item<QLineEdit>(modem, 1111)->setText("555 0100");
                Press(modem, QDialogButtonBox::Cancel);
            });
            QTest::mouseClick(Item<QPushButton>(dialog, 1083), Qt::LeftButton);
            // Has to be checked before the address dialog is used, since its OK sets the same flag
            // and would hide a mark left by the cancelled modem dialog.
            EXPECT_FALSE(serial->IsModified());
        }
        // OK in the address dialog marks this one.
        WhenModalOver(dialog, [](QWidget* addresses) {
            Choose(Item<QComboBox>(addresses, 1106), "Manual");
            Type(Item<QLineEdit>(addresses, 1098), "10.9.8.7");
            Press(addresses, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(Item<QPushButton>(dialog, 1077), Qt::LeftButton);
        EXPECT_TRUE(serial->IsModified());
        // Cancel here drops what the sub-dialog wrote into the copy.
        Press(dialog, QDialogButtonBox::Cancel);
    });
    // The sub-dialog's OK reached only the copy held by the serial dialog. The project receives it
    // when the serial dialog itself is confirmed, so after Cancel the saved text is unchanged.
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(m_document->IsModified());
    // The same address is entered again because the first one was dropped. The name is typed into
    // the serial dialog itself, so its OK must store the sub-dialog's change together with its
    // own.
    Run(kConnection1, [](QWidget* dialog) {
        WhenModalOver(dialog, [](QWidget* addresses) {
            Choose(Item<QComboBox>(addresses, 1106), "Manual");
            Type(Item<QLineEdit>(addresses, 1098), "10.9.8.7");
            Press(addresses, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(Item<QPushButton>(dialog, 1077), Qt::LeftButton);
        Type(Item<QLineEdit>(dialog, 1073), "Dial-in");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(Connection(1)->terminalAddress.Get(), "10.9.8.7");
    EXPECT_EQ(Connection(1)->connectionName.Get(), "Dial-in");
    // Both values must also survive saving and loading, so they are read once more from the
    // reopened project.
    CKDWinDoc* reopened = Reopened();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Connection(1)->terminalAddress.Get(), "10.9.8.7");
    EXPECT_EQ(Connection(1)->connectionName.Get(), "Dial-in");
}

} // namespace
} // namespace td::test
