// The port selection and port parameters dialogs driven as a user drives them on a real
// project: choices resolve conflicts in the dialog's own copy, Cancel leaves the project,
// its transparent-mode service and the document as they were, OK stores the selection
// with the serial defaults of a TCP/IP connection, and the port parameters map their
// radios to the stored values.

#include "ui/SettingsDialogsFixture.h"

#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "support/ClickButton.h"
#include "support/FieldText.h"
#include "ui/settings/CDiaSetupPortParam.h"
#include "ui/settings/CDiaSetupPortSelection.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsLaunchers.h"

#include <QLabel>
#include <QRadioButton>

namespace td::test {
namespace {

// Checks the port dialogs through their own widgets and then through the project. Widgets are
// found by number, and a lambda handed to Run or WhenDialog works them and ends by pressing OK or
// Cancel. The results are read back through GetSetupPortSel, GetSetupPortConfig and serviceFlag,
// which all look at the currently open project, so opening or reopening a document calls for
// fetching them again. Tests that expect no change compare the text of Saved from before the
// dialog with the text after it, besides the document's modified flag.
struct PortRow {
    DPortSel::PortField DPortSel::*field;
    int labelId;
    int listId;
};
// In each row the label's number is one below its list's, as 985 and 986, but the rows are not in
// number order: hmiToolsPort with 993 stands before plcPort with 989. A wrong pair would compare
// one port's field with another port's list.
constexpr PortRow kPortRows[] = {
    {&DPortSel::printerPort, 985, 986},     {&DPortSel::noProtPort, 987, 988},
    {&DPortSel::hmiToolsPort, 993, 994},    {&DPortSel::plcPort, 989, 990},
    {&DPortSel::plc2Port, 1003, 1004},      {&DPortSel::transpModePort, 991, 992},
    {&DPortSel::netPort, 995, 996},         {&DPortSel::tcpipConn1Port, 997, 998},
    {&DPortSel::tcpipConn2Port, 999, 1000}, {&DPortSel::modemPort, 1001, 1002},
    {&DPortSel::padnetPort, 1005, 1006},
};

// The enabled flag of the project's transparent-mode service; -1 without the service.
int serviceFlag()
{
    // The service is looked up on each call and a missing service list also gives -1, so a test
    // can compare two results without first asking whether the project has the service.
    DSetupNetServices* services = GetSetupNetServices();
    DSetupNetService* service = services ? services->FindService(DSetupNetService::kTranspMode) : nullptr;
    return service ? (service->enabled.GetValue() ? 1 : 0) : -1;
}

class PortDialogs : public SettingsDialogs {
protected:
    // Chooses the text in the list as a user does, the list reporting the choice.
    static void Activate(QComboBox* list, const QString& text)
    {
        // findText gives -1 for a text the list lacks. The failed assertion leaves only this
        // helper and the test goes on, so a test that builds on the choice checks the list's text
        // itself.
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        // Setting the index from code does not make a QComboBox emit activated, so the signal is
        // sent by hand, and after the index, so that its receivers already read the new text.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
};

TEST_F(PortDialogs, SelectionLabelsFollowTheEditionAndUnsupportedRowsAreDisabled)
{
    Run(30160, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Port selections");
        // text() returns the label with the ampersand that marks its shortcut key, so the expected
        // text needs it too.
        EXPECT_EQ(Item<QLabel>(dialog, 993)->text(), "&TAVIRO Tools:");
        EXPECT_EQ(Item<QLabel>(dialog, 1005)->text(), "T-Padnet");
        int unsupported = 0;
        for (const PortRow& row : kPortRows) {
            const DPortSel::PortField& field = GetSetupPortSel()->*row.field;
            const bool supported = field.IsSupported();
            unsupported += supported ? 0 : 1;
            EXPECT_EQ(Item(dialog, row.listId)->isEnabled(), supported) << row.listId;
            EXPECT_EQ(Item(dialog, row.labelId)->isEnabled(), supported) << row.labelId;
            if (supported) {
                // Only a supported port has its list's text compared with the stored one; for an
                // unsupported port the disabled state of label and list is all that is checked.
                EXPECT_EQ(Item<QComboBox>(dialog, row.listId)->currentText().toStdString(), textOf(field));
            }
        }
        // Without at least one unsupported port in this project the loop would pass without having
        // seen a disabled row.
        EXPECT_GT(unsupported, 0);
        Press(dialog, QDialogButtonBox::Cancel);
    });
}

TEST_F(PortDialogs, ChoicesResolveConflictsInTheDialogAndCancelLeavesTheProject)
{
    const std::string before = Saved();
    const int flag = serviceFlag();
    Run(30160, [this](QWidget* dialog) {
        // Bound once here and read after the choices below, so it has to stay the dialog's live
        // selection and not a snapshot from its opening.
        const DPortSel& copy = static_cast<CDiaSetupPortSelection*>(dialog)->GetWorkingCopy();
        auto* printer = Item<QComboBox>(dialog, 986);
        auto* controller = Item<QComboBox>(dialog, 990);
        ASSERT_TRUE(printer->isEnabled());
        // The printer first takes a serial port other than the controller's.
        const QString serial = controller->currentText() == "RS-232C" ? "RS-422" : "RS-232C";
        // With the controller on RS-232C the printer takes RS-422, otherwise RS-232C. The two then
        // differ, so the next choice for the controller is the one that makes them collide.
        Activate(printer, serial);
        // If the printer did not hold this port, the controller's choice below would meet no
        // conflict and prove nothing.
        ASSERT_EQ(printer->currentText(), serial);
        // Controller 1 takes the printer's port: the printer moves where the resolution puts it.
        Activate(controller, serial);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(controller->currentText(), serial);
        // The test does not fix which port the printer gets, only that it gave up the contested
        // one and that its list agrees with the working copy.
        EXPECT_NE(printer->currentText(), serial);
        EXPECT_EQ(printer->currentText().toStdString(), textOf(copy.printerPort));
        // More choices, the transparent mode and the TCP/IP connections among them.
        for (int id : {992, 998, 1000}) {
            // A list that is disabled or has a single entry offers no other choice and is passed
            // over; otherwise its last entry is taken.
            auto* list = Item<QComboBox>(dialog, id);
            if (list->isEnabled() && list->count() > 1)
                Activate(list, list->itemText(list->count() - 1));
        }
        // Checked while the dialog is still open, because a choice that wrote straight into the
        // project would mark the document before Cancel.
        EXPECT_FALSE(m_document->IsModified());
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(serviceFlag(), flag);
    // The saved text is compared besides the modified flag, so a value changed without marking the
    // document is noticed as well.
    EXPECT_EQ(Saved(), before);
}

TEST_F(PortDialogs, OkStoresTheSelectionWithTheSerialDefaultsOfATcpipConnection)
{
    DPortSel* project = GetSetupPortSel();
    DPortConfig* rs232 = GetSetupPortConfig(1);
    ASSERT_NE(rs232, nullptr);
    ASSERT_TRUE(project->tcpipConn1Port.IsSupported());
    // Neither connection may start on RS-232. Otherwise choosing it would change nothing, and the
    // checks after OK could pass without OK having stored anything.
    ASSERT_NE(project->tcpipConn1Port.GetPort(), DPortSel::PortRS232);
    ASSERT_NE(project->tcpipConn2Port.GetPort(), DPortSel::PortRS232);
    // All four values differ from the defaults expected below (57600, 8, 1 and 1), so any setting
    // that OK leaves alone makes its check fail.
    rs232->baudrate.SetValue(9600);
    rs232->dataBits.SetValue(7);
    rs232->parity.SetValue(3);
    rs232->stopBits.SetValue(2);
    std::string chosen;
    Run(30160, [&chosen](QWidget* dialog) {
        Activate(Item<QComboBox>(dialog, 998), "RS-232C");
        // Giving RS-232C to the connection can move the printer, so its resolved port is noted
        // from the working copy before OK and compared with the project afterwards.
        chosen = textOf(static_cast<CDiaSetupPortSelection*>(dialog)->GetWorkingCopy().printerPort);
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(project->tcpipConn1Port.GetPort(), DPortSel::PortRS232);
    EXPECT_EQ(textOf(project->printerPort), chosen);
    EXPECT_EQ(rs232->baudrate.GetValue(), 57600u);
    EXPECT_EQ(rs232->dataBits.GetValue(), 8u);
    // Parity is stored as a code, not a count: 1 stands for none, as the ParityRadios test spells
    // out.
    EXPECT_EQ(rs232->parity.GetValue(), 1);
    EXPECT_EQ(rs232->stopBits.GetValue(), 1u);
    // The service follows the stored selection.
    if (serviceFlag() >= 0) {
        EXPECT_EQ(serviceFlag(), project->IsTranspModeOnTCPIPPort() ? 1 : 0);
    }
    // A copy by value outlives the reopening. The selection and the port configuration are fetched
    // again after Reopened instead of going through the pointers taken at the start.
    DPortSel stored;
    stored.CopyFrom(*project);
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_TRUE(GetSetupPortSel()->IsEqualTo(stored));
    EXPECT_EQ(GetSetupPortConfig(1)->baudrate.GetValue(), 57600u);
}

TEST_F(PortDialogs, ATextThatIsNoChoiceKeepsTheSelectionOpenOnItsList)
{
    const std::string before = Saved();
    Run(30160, [](QWidget* dialog) {
        auto* printer = Item<QComboBox>(dialog, 986);
        // Index -1 leaves the list with no current entry and an empty text, which names no port,
        // so OK has to refuse it.
        printer->setCurrentIndex(-1);
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        // focusWidget names the child that last asked for the focus inside the dialog, so the
        // check does not need the window to be the active one.
        EXPECT_EQ(dialog->focusWidget(), printer);
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(Saved(), before);
}

TEST_F(PortDialogs, OnlyTheProjectsSelectionMarksTheDocument)
{
    DPortSel copy;
    copy.CopyFrom(*GetSetupPortSel());
    // The value is switched between RS-232 and RS-422 so that it really changes. The detached copy
    // goes first, because once the project's own field has marked the document the flag could no
    // longer show that the copy left it alone.
    copy.printerPort.SetPortValue(copy.printerPort.GetPort() == DPortSel::PortRS232 ? DPortSel::PortRS422
                                                                                     : DPortSel::PortRS232);
    EXPECT_FALSE(m_document->IsModified());
    DPortSel::PortField& printer = GetSetupPortSel()->printerPort;
    printer.SetPortValue(printer.GetPort() == DPortSel::PortRS232 ? DPortSel::PortRS422 : DPortSel::PortRS232);
    EXPECT_TRUE(m_document->IsModified());
}

// The radio mapping and the titles of the port parameters, on a model without and a model
// with the connection choice.
TEST_F(PortDialogs, PortParametersStoreTheChosenLine)
{
    // The radio members are positions in the ID tables below, not widget numbers; parity, dataBits
    // and stopBits are the values expected in the configuration after OK.
    struct Case {
        const char* model;
        int port;
        const char* title;
        int parityRadio;
        int32_t parity;
        int dataRadio;
        uint32_t dataBits;
        int stopRadio;
        uint32_t stopBits;
    };
    // The first row clicks parity radio 0 (widget 196), data radio 0 (197) and stop radio 1 (200)
    // and expects parity 1, 7 data bits and 2 stop bits. Together the rows use each radio of the
    // three groups at least once.
    const Case cases[] = {
        {"TAVIRO30_410", 1, "RS-232C", 0, 1, 0, 7, 1, 2},
        {"TAVIRO30_410", 2, "RS-422", 1, 3, 1, 8, 0, 1},
        {"TAVIRO20_420", 1, "Port1", 2, 2, 1, 8, 1, 2},
        {"TAVIRO20_420", 2, "Port2", 0, 1, 0, 7, 0, 1},
    };
    // The order is that of the radio positions and not of the numbers: position 1 is widget 193
    // and stores 3, position 2 is widget 195 and stores 2. Sorting the table would swap them.
    static constexpr int parityIds[3] = {196, 193, 195};
    static constexpr int dataIds[2] = {197, 198};
    static constexpr int stopIds[2] = {199, 200};
    for (const Case& c : cases) {
        // Each row opens its model anew, so a modified mark left by the row before cannot satisfy
        // the check after OK, and the configuration is fetched from the new project.
        m_document = OpenModel(c.model);
        ASSERT_NE(m_document, nullptr);
        DPortConfig* config = GetSetupPortConfig(c.port);
        ASSERT_NE(config, nullptr);
        const bool connection = config->connection.IsSupported();
        EXPECT_EQ(connection, std::string(c.model) == "TAVIRO20_420");
        // Set up before the launcher is called, since the launcher returns only with the dialog's
        // outcome and nothing after it could press a button.
        WhenDialog([&c, connection](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle().toStdString(), c.title);
            EXPECT_EQ(static_cast<CDiaSetupPortParam*>(dialog)->GetHelpId(), c.port == 1 ? 503 : 504);
            EXPECT_EQ(Item(dialog, 190)->isEnabled(), connection);
            EXPECT_EQ(Item(dialog, 1371)->isEnabled(), connection);
            ClickIndicator(Item<QRadioButton>(dialog, parityIds[c.parityRadio]));
            ClickIndicator(Item<QRadioButton>(dialog, dataIds[c.dataRadio]));
            ClickIndicator(Item<QRadioButton>(dialog, stopIds[c.stopRadio]));
            Press(dialog, QDialogButtonBox::Ok);
        });
        EXPECT_TRUE(c.port == 1 ? RunPortParamDialog1() : RunPortParamDialog2()) << c.model << " " << c.port;
        EXPECT_TRUE(m_document->IsModified());
        EXPECT_EQ(config->parity.GetValue(), c.parity) << c.model << " " << c.port;
        EXPECT_EQ(config->dataBits.GetValue(), c.dataBits);
        EXPECT_EQ(config->stopBits.GetValue(), c.stopBits);
        // The dialog shows what it stored.
        CDiaSetupPortParam again(c.port);
        // A second dialog for the same port reads the configuration back, which tests the way from
        // stored value to radio as well as the way from radio to stored value.
        again.show();
        EXPECT_TRUE(Item<QRadioButton>(&again, parityIds[c.parityRadio])->isChecked());
        EXPECT_TRUE(Item<QRadioButton>(&again, dataIds[c.dataRadio])->isChecked());
        EXPECT_TRUE(Item<QRadioButton>(&again, stopIds[c.stopRadio])->isChecked());
    }
    // A port other than the two built-in ones is named as unknown; the dialog kept its general
    // title and read the help page and title of a port beyond its two-entry tables.
    CDiaSetupPortParam other(3);
    other.show();
    EXPECT_EQ(other.windowTitle().toStdString(), "Unknown port");
    // The last row left port 2 with parity 1 and 7 data bits, so those are the values the reopened
    // project must hold.
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_EQ(GetSetupPortConfig(2)->parity.GetValue(), 1);
    EXPECT_EQ(GetSetupPortConfig(2)->dataBits.GetValue(), 7u);
}

TEST(ParityRadios, MapToTheStoredParity)
{
    // None, Even, Odd; no radio is no parity value.
    const std::pair<int32_t, int32_t> cases[] = {{-1, 0}, {0, 1}, {1, 3}, {2, 2}};
    // Each pair is checked in both directions, so the two functions must be inverses: radio 1
    // gives parity 3 and parity 3 gives radio 1, while -1 and 0 stand for no choice.
    for (const auto& [radio, parity] : cases) {
        EXPECT_EQ(ParityOfRadio(radio), parity) << radio;
        EXPECT_EQ(RadioOfParity(parity), radio) << parity;
    }
}

TEST_F(PortDialogs, APortTakingTheOtherPortsConnectionMovesTheOtherToItsOwnLine)
{
    m_document = OpenModel("TAVIRO20_420");
    ASSERT_NE(m_document, nullptr);
    DPortConfig* port1 = GetSetupPortConfig(1);
    DPortConfig* port2 = GetSetupPortConfig(2);
    ASSERT_TRUE(port1->connection.IsSupported());
    struct Case {
        int port;
        int32_t port1Before;
        int32_t port2Before;
        const char* chosen;
        int32_t port1After;
        int32_t port2After;
    };
    const Case cases[] = {
        // Port 2 takes port 1's RS-485: port 1 goes back to RS-232.
        {2, DPortConfig::ConnectionRS485, DPortConfig::ConnectionRS422, "RS-485", DPortConfig::ConnectionRS232,
         DPortConfig::ConnectionRS485},
        // Port 1 stays on RS-232 while port 2 is on RS-422: nothing moves.
        {1, DPortConfig::ConnectionRS232, DPortConfig::ConnectionRS422, "RS-232C", DPortConfig::ConnectionRS232,
         DPortConfig::ConnectionRS422},
    };
    for (const Case& c : cases) {
        // Both ports are set directly before each case, so no case depends on what the dialog left
        // behind in the one before.
        port1->connection.SetValue(c.port1Before);
        port2->connection.SetValue(c.port2Before);
        WhenDialog([&c](QWidget* dialog) {
            Choose(Item<QComboBox>(dialog, 190), c.chosen);
            Press(dialog, QDialogButtonBox::Ok);
        });
        EXPECT_TRUE(c.port == 1 ? RunPortParamDialog1() : RunPortParamDialog2()) << c.chosen;
        // Both ports are checked whichever dialog ran, because OK in one port's dialog may also
        // write the other port's connection.
        EXPECT_EQ(port1->connection.GetValue(), c.port1After) << c.chosen;
        EXPECT_EQ(port2->connection.GetValue(), c.port2After) << c.chosen;
    }
    // The RS-232 port never offers RS-422.
    CDiaSetupPortParam dialog(1);
    dialog.show();
    // findText gives -1 for an entry the list does not have.
    EXPECT_LT(Item<QComboBox>(&dialog, 190)->findText("RS-422"), 0);
}

TEST_F(PortDialogs, PortParametersCancelWritesNothing)
{
    const std::string before = Saved();
    for (bool (*launcher)() : {&RunPortParamDialog1, &RunPortParamDialog2}) {
        WhenDialog([](QWidget* dialog) {
            // Cancel is tested with the third parity radio and the second stop radio clicked, so
            // there are choices in the dialog that it has to drop.
            ClickIndicator(Item<QRadioButton>(dialog, 195));
            ClickIndicator(Item<QRadioButton>(dialog, 200));
            Press(dialog, QDialogButtonBox::Cancel);
        });
        // The launcher reports Cancel as false, where the tests above expect true after OK.
        EXPECT_FALSE(launcher());
    }
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);
}

} // namespace
} // namespace td::test
