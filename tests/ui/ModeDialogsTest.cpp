// The no-protocol, modem and transparent mode dialogs driven as a user drives them on a
// real project: refused addresses and numbers keep the dialog open and the project as it
// was, OK stores and marks the document, and the transparent mode's radios follow the
// port selection, the model and the controllers' drivers.

#include "ui/SettingsDialogsFixture.h"

#include "setup/DPTNPort.h"
#include "setup/DPortSel.h"
#include "setup/DSetupModem.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/DSetupNoProt.h"
#include "setup/DSetupTranspCfg.h"
#include "support/FieldText.h"
#include "support/InternDriverProject.h"
#include "support/ReplaceText.h"
#include "terminal/ModelFactory.h"
#include "ui/settings/CDiaSetupNetServiceTranspMode.h"
#include "ui/settings/CDiaTranspMode.h"
#include "ui/settings/SettingsLaunchers.h"
#include "ui/shell/DialogRegistry.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace td::test {
namespace {

// The numbers passed to Item() in these tests are control ids, and they hold only within one
// dialog: 526 is the time-out edit both in the modem dialog and in the transparent mode service
// dialog.
constexpr char kBitAddress[] = "00001";
constexpr char kBadAddress[] = "QQ7";

using ModeDialogs = SettingsDialogs;

TEST_F(ModeDialogs, NoProtocolChecksBothAddressesBeforeWritingEither)
{
    DSetupNoProt* settings = GetSetupNoProt();
    ASSERT_NE(settings, nullptr);
    // The on signal edit takes part in the checks below only on a model that supports this field,
    // so the test stops here rather than report misleading failures.
    ASSERT_TRUE(settings->noProtOn.IsSupported());
    const std::string before = Saved();
    // The message count inside the dialog is exact, so whatever was asked before must be cleared
    // first.
    m_prompt.ClearAsked();
    Run(30018, [this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "No protocol mode");
        Type(Item<QLineEdit>(dialog, 139), kBadAddress);
        // A wrong on signal too: only the control register's message may come.
        Type(Item<QLineEdit>(dialog, 991), kBadAddress);
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        // One message for two bad fields shows that the check stops at the first failure, and the
        // focus on 139 shows which field that was. Were both checked before reporting, two
        // messages would come.
        EXPECT_EQ(Messages().size(), 1u) << testing::PrintToString(Messages());
        EXPECT_EQ(dialog->focusWidget(), Item(dialog, 139));
        // The on signal passes now, the control register still not.
        Type(Item<QLineEdit>(dialog, 991), kBitAddress);
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        Press(dialog, QDialogButtonBox::Cancel);
    });
    // The second OK had a valid on signal beside a bad control register. If the dialog wrote
    // fields as it checked them, 00001 would now be in the project and the saved text would
    // differ.
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);

    Run(30018, [](QWidget* dialog) {
        Type(Item<QLineEdit>(dialog, 139), kAddress);
        Type(Item<QLineEdit>(dialog, 991), kBitAddress);
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(textOf(settings->noProtCtrl), kAddress);
    EXPECT_EQ(textOf(settings->noProtOn), kBitAddress);
    // After reopening, the values are read through a new GetSetupNoProt() call, because settings
    // was taken from the project as it was before and would not prove that the file holds them.
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_EQ(textOf(GetSetupNoProt()->noProtCtrl), kAddress);
    EXPECT_EQ(textOf(GetSetupNoProt()->noProtOn), kBitAddress);
}

TEST_F(ModeDialogs, ModemTimeOutIsTakenOnlyFrom15To600)
{
    DSetupModem* modem = GetSetupModem();
    ASSERT_NE(modem, nullptr);
    ASSERT_TRUE(modem->timeOut.IsSupported());
    struct Case {
        const char* text;
        bool taken;
    };
    // The values sit on both sides of each limit: 14 and 601 are just outside, 15 and 600 just
    // inside. The refused ones run first, so they are compared with the time-out the project came
    // with.
    for (const Case& c : {Case{"14", false}, Case{"601", false}, Case{"15", true}, Case{"600", true}}) {
        const uint32_t before = modem->timeOut.GetValue();
        m_prompt.ClearAsked();
        Run(30155, [&c](QWidget* dialog) {
            Type(Item<QLineEdit>(dialog, 526), c.text);
            Press(dialog, QDialogButtonBox::Ok);
            EXPECT_EQ(dialog->isVisible(), !c.taken) << c.text;
            // A refused OK leaves the dialog open, so the callback has to close it itself. After
            // an accepted value it is already gone and must not be pressed again.
            if (dialog->isVisible())
                Press(dialog, QDialogButtonBox::Cancel);
        });
        // A refused value must leave the earlier one, so before is read anew in each round. In the
        // last round before is 15 and the expected result is 600.
        EXPECT_EQ(modem->timeOut.GetValue(), c.taken ? std::stoul(c.text) : before) << c.text;
        if (!c.taken) {
            const std::vector<std::string> expected = {"Please enter an integer between 15 and 600."};
            EXPECT_EQ(Messages(), expected);
        }
    }
}

TEST_F(ModeDialogs, ModemInitTextLongerThanTheDialogTakesIsShownWholeAndRefused)
{
    DSetupModem* modem = GetSetupModem();
    ASSERT_NE(modem, nullptr);
    // The text is 41 characters long, one more than the dialog takes, as the doubled backslash is
    // a single character in the string. The assertion below guards the test against a later
    // shortening of this literal.
    const std::string longInit = "AT&F&C1&D2S0=1E0V1X4&K3\\N3%C1S7=60S10=200";
    ASSERT_GT(longInit.size(), 40u);
    // The text goes straight into the field, past the dialog, as a project file could hold it. The
    // check at the end that the document is unmodified relies on this write not marking it.
    modem->init.SetText(longInit);
    m_prompt.ClearAsked();
    Run(30155, [&](QWidget* dialog) {
        auto* init = Item<QLineEdit>(dialog, 913);
        // The edit once cut the text, and OK stored the cut text unasked.
        EXPECT_EQ(init->text().toStdString(), longInit);
        // A refused time-out is not reached: the init text stands before it.
        Type(Item<QLineEdit>(dialog, 526), "14");
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        // The comparison is with the whole list, so a second message about the time-out of 14
        // would fail here as well.
        EXPECT_EQ(Messages(), std::vector<std::string>{"Please enter no more than 40 characters."});
        EXPECT_EQ(dialog->focusWidget(), init);
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(modem->init.Get(), longInit);
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(ModeDialogs, ModemDialModeRadiosMapToTheStoredValues)
{
    DSetupModem* modem = GetSetupModem();
    ASSERT_NE(modem, nullptr);
    Run(30155, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Modem Setting");
        QTest::mouseClick(Item<QRadioButton>(dialog, 911), Qt::LeftButton);
        Type(Item<QLineEdit>(dialog, 913), "ATZ");
        Type(Item<QLineEdit>(dialog, 934), "0123456");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(m_document->IsModified());
    // Radio 911 stands for the stored value 2. Edit 934 belongs to the phone number at index 9,
    // which is the tenth when counted from one.
    EXPECT_EQ(modem->dialMode.GetValue(), 2);
    EXPECT_EQ(modem->init.Get(), "ATZ");
    EXPECT_EQ(modem->phoneNo[9].Get(), "0123456");
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_EQ(GetSetupModem()->dialMode.GetValue(), 2);
    EXPECT_EQ(GetSetupModem()->phoneNo[9].Get(), "0123456");
    // A stored value that is neither pulse nor tone checks no radio.
    GetSetupModem()->dialMode.GetValueStorage() = 3;
    Run(30155, [](QWidget* dialog) {
        EXPECT_FALSE(Item<QRadioButton>(dialog, 910)->isChecked());
        EXPECT_FALSE(Item<QRadioButton>(dialog, 911)->isChecked());
        Press(dialog, QDialogButtonBox::Cancel);
    });
    // The dialog must not turn an unknown value into one it knows: the 3 is still there after it
    // was shown and cancelled.
    EXPECT_EQ(GetSetupModem()->dialMode.GetValue(), 3);
}

TEST_F(ModeDialogs, ModemCancelLeavesTheSettings)
{
    // The whole saved project is compared instead of single fields, so a change that slipped
    // through from one of the three controls touched below would show wherever it was stored.
    const std::string before = Saved();
    Run(30155, [](QWidget* dialog) {
        QTest::mouseClick(Item<QRadioButton>(dialog, 911), Qt::LeftButton);
        Type(Item<QLineEdit>(dialog, 925), "555");
        Type(Item<QLineEdit>(dialog, 973), kAddress);
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);
}

// The transparent mode's radios on the fixture's model, which takes two controllers.
TEST_F(ModeDialogs, TransparentModeRadiosFollowThePortsAndTheDriver)
{
    struct Case {
        const char* driver;  // project lines choosing controller 1's driver
        int32_t transparentPort;
        bool transparentAllowed;
        bool ethernet;
    };
    const std::string modbus = "PLCDriver=drv_modbus_responder\nPLCProtocol=ModBus S RTU\nPLCModel=ModBus\n";
    const std::string sensor =
        "PLCDriver=drv_ascii_data_eth\nPLCProtocol=ASCII DATA TCP/IP\nPLCModel=SmartImage Sensor\n";
    // The rows hold pointers into modbus and sensor, so both strings must outlive this table. Two
    // drivers on two ports give four combinations: the driver decides whether transparent is
    // allowed, the port whether controller 1 can be clicked.
    const Case cases[] = {
        {modbus.c_str(), DPortSel::PortRS422, true, false},
        {sensor.c_str(), DPortSel::PortRS422, false, false},
        {modbus.c_str(), 12, true, true},
        {sensor.c_str(), 12, false, true},
    };
    for (const Case& c : cases) {
        // A new project is opened for each row, since the OK at the end of a row stores settings
        // and marks the document.
        m_document = OpenModel("TAVIRO30_410", c.driver);
        ASSERT_NE(m_document, nullptr);
        ASSERT_TRUE(GetCurrentTerminal()->SupportsTwoControllers());
        ASSERT_EQ(GetPlcDriver(1) != nullptr, true) << c.driver;
        DPortSel* ports = GetSetupPortSel();
        // The controller's port and both TCP/IP connections are the same in all rows, so only the
        // transparent mode's port and the driver can account for a difference in the radios.
        ports->plcPort.GetValueStorage() = DPortSel::PortRS232;
        ports->transpModePort.GetValueStorage() = c.transparentPort;
        ports->tcpipConn1Port.GetValueStorage() = DPortSel::PortNone;
        ports->tcpipConn2Port.GetValueStorage() = DPortSel::PortNone;
        // Mode 2 is the one shown as passthrough. Starting from it makes a switch to transparent
        // visible, because that stores 1.
        GetSetupTranspCfg()->mode.SetValue(2);
        // The callback is registered before the dialog is run, since the run returns only after
        // the callback has closed the dialog with OK.
        WhenDialog([&c](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Setup Transparent Mode");
            auto* controller1 = Item<QRadioButton>(dialog, 1455);
            auto* controller2 = Item<QRadioButton>(dialog, 1456);
            auto* transparent = Item<QRadioButton>(dialog, 1458);
            auto* passthrough = Item<QRadioButton>(dialog, 1459);
            EXPECT_EQ(controller1->isEnabled(), c.ethernet) << c.driver;
            // No second controller's driver.
            EXPECT_FALSE(controller2->isEnabled());
            EXPECT_FALSE(Item(dialog, 1483)->isEnabled());
            if (!c.ethernet) {
                // On a serial port the controller is the one on the other serial port.
                EXPECT_TRUE(controller1->isChecked());
            }
            EXPECT_EQ(transparent->isEnabled(), c.transparentAllowed);
            EXPECT_TRUE(passthrough->isEnabled());
            EXPECT_TRUE(passthrough->isChecked());
            if (c.ethernet) {
                // A controller click goes back to transparent where the driver allows it.
                QTest::mouseClick(controller1, Qt::LeftButton);
                EXPECT_EQ(transparent->isChecked(), c.transparentAllowed) << c.driver;
                EXPECT_EQ(passthrough->isChecked(), !c.transparentAllowed);
            }
            Press(dialog, QDialogButtonBox::Ok);
        });
        EXPECT_TRUE(RunTransparentModeDialog()) << testing::PrintToString(Messages());
        // The document is expected to be marked in all four rows, also in the three where the mode
        // ends as the 2 it started with.
        EXPECT_TRUE(m_document->IsModified());
        // Only modbus on port 12 gives 1: the controller click moves the choice to transparent
        // there. The sensor driver on port 12 keeps passthrough, and on RS422 nothing is clicked,
        // so 2 stays.
        EXPECT_EQ(GetSetupTranspCfg()->mode.GetValue(), c.ethernet && c.transparentAllowed ? 1 : 2);
        EXPECT_EQ(GetSetupTranspCfg()->controller.GetValue(), 1);
    }
}

TEST_F(ModeDialogs, TransparentModeStoresTheServiceOnlyWhenTheProjectHasOne)
{
    DSetupNetServices* services = GetSetupNetServices();
    DSetupNetService* service = services ? services->FindService(DSetupNetService::kTranspMode) : nullptr;
    ASSERT_NE(service, nullptr);
    const std::string before = Saved();
    // Sharing a TCP/IP connection's port: the port number and protocol are offered.
    std::unique_ptr<QDialog> dialog = CreateRegisteredDialog("CDiaSetupNetServiceTranspMode", nullptr, "1");
    ASSERT_NE(dialog, nullptr);
    // exec() below blocks until the dialog closes, so the user's steps are queued first. They
    // include two OKs: the first is refused, the second ends exec().
    WhenDialog([](QWidget* shown) {
        EXPECT_TRUE(Item(shown, 1375)->isEnabled());
        Type(Item<QLineEdit>(shown, 1375), "4321");
        // On the button's circle, where a user clicks it.
        QRadioButton* udp = Item<QRadioButton>(shown, 1373);
        QTest::mouseClick(udp, Qt::LeftButton, {}, QPoint(6, udp->height() / 2));
        Type(Item<QLineEdit>(shown, 526), "0");
        Press(shown, QDialogButtonBox::Ok);
        // A time-out of 0 is refused.
        EXPECT_TRUE(shown->isVisible());
        Type(Item<QLineEdit>(shown, 526), "7");
        Press(shown, QDialogButtonBox::Ok);
    });
    ASSERT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_EQ(service->port.GetValue(), 4321u);
    // The protocol is a field of the derived service type, while FindService() returns the base
    // type, hence the cast.
    auto* transparent = dynamic_cast<DSetupNetServiceTranspMode*>(service);
    ASSERT_NE(transparent, nullptr);
    EXPECT_EQ(transparent->protocol.GetValue(), DSetupNetServiceTranspMode::kUDP);
    EXPECT_EQ(GetSetupTranspCfg()->timeOut.GetValue(), 7u);

    // Without the service only the configuration is stored.
    ASSERT_TRUE(services->RemoveChildrenIf(
        [](const DBase& child) { return child.GetTypeId() == DSetupNetService::kTranspMode; }));
    // From here on the checks go through services and the configuration, not through service or
    // transparent, whose object was just removed. The assignment also replaces the first dialog
    // with one built for the project without the service.
    dialog = CreateRegisteredDialog("CDiaSetupNetServiceTranspMode", nullptr, "1");
    ASSERT_NE(dialog, nullptr);
    WhenDialog([](QWidget* shown) {
        EXPECT_FALSE(Item(shown, 1375)->isEnabled());
        Type(Item<QLineEdit>(shown, 526), "9");
        Press(shown, QDialogButtonBox::Ok);
    });
    ASSERT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_EQ(GetSetupTranspCfg()->timeOut.GetValue(), 9u);
    // OK must not bring the removed service back just because the dialog was confirmed.
    EXPECT_EQ(services->FindService(DSetupNetService::kTranspMode), nullptr);
    EXPECT_NE(Saved(), before);
}

TEST_F(ModeDialogs, SerialTransparentStationWrapsAround)
{
    InternDriverProject project(CreateModel("ZEV90_110"), true);
    DPTNPort* port = GetSetupPTNPort();
    ASSERT_NE(port, nullptr);
    struct Case {
        uint32_t start;
        Qt::Key key;
        uint32_t stored;
    };
    // The station runs from 0 to 32 and wraps at both ends: 32 and Up give 0, 0 and Down give 32.
    // The case of 5 shows a plain step, and must stay last because the Cancel check below expects
    // its 6.
    for (const Case& c : {Case{32, Qt::Key_Up, 0}, Case{0, Qt::Key_Down, 32}, Case{5, Qt::Key_Up, 6}}) {
        port->station.SetValue(c.start);
        WhenDialog([&c](QWidget* dialog) {
            // On this model the same launcher opens another dialog, with a station box in place of
            // the radios.
            EXPECT_EQ(dialog->windowTitle(), "Dialog");
            auto* station = Item<QSpinBox>(dialog, 191);
            EXPECT_EQ(station->value(), static_cast<int>(c.start));
            station->setFocus();
            QTest::keyClick(station, c.key);
            Press(dialog, QDialogButtonBox::Ok);
        });
        EXPECT_TRUE(RunTransparentModeDialog());
        EXPECT_EQ(port->station.GetValue(), c.stored) << c.start;
    }
    // Cancel leaves the station.
    WhenDialog([](QWidget* dialog) {
        QTest::keyClick(Item<QSpinBox>(dialog, 191), Qt::Key_Up);
        Press(dialog, QDialogButtonBox::Cancel);
    });
    // The launcher returns false on Cancel. The Up key took the box from 6 to 7, but the stored
    // station remains 6.
    EXPECT_FALSE(RunTransparentModeDialog());
    EXPECT_EQ(port->station.GetValue(), 6u);
}

} // namespace
} // namespace td::test
