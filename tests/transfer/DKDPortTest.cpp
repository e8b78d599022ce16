// The designer's transfer port settings: defaults, the checks of the current terminal's
// transfer port converter (real models), the protocol texts and the round trip through the
// user's settings.

#include "compiler/settings/TOKDPort.h"
#include "core/Validation.h"
#include "platform/SettingsStore.h"
#include "support/ProjectWithTerminal.h"
#include "support/TempDir.h"
#include "terminal/TerminalCatalogue.h"
#include "terminal/models/Taviro10.h"
#include "transfer/DKDPort.h"

#include <gtest/gtest.h>

using namespace td;

namespace {

// A model whose transfer takes 9600 baud only.
class NineSixHundredOnly : public TAVIRO10_200 {
public:
    // Hands out a pointer to a member, so the converter lives exactly as long as this model and
    // must not be deleted by the caller.
    TObject* GetTOKDPort() override { return &m_converter; }

private:
    // The converter is given its owning model while that model is still being constructed.
    TOKDPort_12 m_converter {this};
};

// Fixture for the port settings. A test that never calls useModel runs with no terminal from this
// fixture, and several tests rely on that to see the answers given without a converter.
class KDPortSettings : public ::testing::Test {
protected:
    // Makes a terminal of the model current for the life of the test.
    void useModel(const char* model)
    {
        // Assignment alone would build the new project first and destroy the old one afterwards.
        // Resetting first means that two projects are never alive together and that the old one's
        // teardown cannot come after the new one's setup.
        m_current.reset();
        m_current = std::make_unique<test::ProjectWithTerminal>(TerminalCatalogue::CreateTerminalByName(model));
        ASSERT_NE(m_current->GetTerminal(), nullptr) << model;
    }

    test::TempDir m_dir;
    std::unique_ptr<test::ProjectWithTerminal> m_current;
};

TEST_F(KDPortSettings, ANewSettingHasTheDefaults)
{
    DKDPort port;
    EXPECT_EQ(port.GetPortField().GetValue(), 1);
    // The field holds the plain number 1; the COM name is only its text form.
    EXPECT_EQ(port.GetPortField().GetTextValue(), "COM1");
    EXPECT_EQ(port.GetBaudrateField().GetValue(), 57600u);
    EXPECT_EQ(port.GetParityField().GetValue(), 1);
    EXPECT_EQ(port.GetStopbitField().GetValue(), 1u);
    EXPECT_EQ(port.GetDatabitField().GetValue(), 8u);
    EXPECT_EQ(port.GetRetryField().GetValue(), 3u);
    EXPECT_EQ(port.GetTimeoutField().GetValue(), 10000u);
    EXPECT_EQ(port.GetProtocol(), DKDPort::ProtocolSerial);
    EXPECT_EQ(port.GetTypeId(), 0);

    // The time-out and the protocol are moved off their defaults so that Init has something to
    // restore. The protocol is checked separately because it is not one of the enumerated fields.
    port.GetTimeoutField().SetValue(5);
    port.SetProtocol(DKDPort::ProtocolModem);
    port.Init();
    EXPECT_EQ(port.GetTimeoutField().GetValue(), 10000u);
    EXPECT_EQ(port.GetProtocol(), DKDPort::ProtocolSerial);
}

TEST_F(KDPortSettings, FieldsCarryTheirKeywordsAndChoices)
{
    DKDPort port;
    // The order matters: position n must match the nth field that the enumerator yields. These
    // keywords are not the names used in the settings store, which has for example Port where the
    // field says KDPort.
    const char* keywords[] = {"KDPort", "Baudrate", "Parity", "StopBits", "DataBits", "Retries", "Timeout"};
    FieldEnumerator fields = port.GetFieldEnumerator(0);
    ASSERT_NE(fields, nullptr);
    FieldRef ref;
    int n = 0;
    // The enumerator ends the loop by returning false, so n finishes as the number of fields, 7.
    for (; fields(port, n, &ref); ++n)
        EXPECT_STREQ(ref.field->GetKeyword(), keywords[n]);
    EXPECT_EQ(n, 7);

    EXPECT_TRUE(port.GetBaudrateField().IsFieldKind(13));
    EXPECT_TRUE(port.GetBaudrateField().IsFieldKind(FieldKind::UnsignedLong));
    ASSERT_EQ(port.GetBaudrateField().GetChoiceCount(), 8);
    EXPECT_STREQ(port.GetBaudrateField().GetChoiceText(0), "1200");
    EXPECT_STREQ(port.GetBaudrateField().GetChoiceText(6), "57600");
    EXPECT_STREQ(port.GetBaudrateField().GetChoiceText(7), "??");
    // Choices count from 0 and ports from 1, so index 4 shows COM5 and index 8 the last port,
    // COM9.
    ASSERT_EQ(port.GetPortField().GetChoiceCount(), 9);
    EXPECT_STREQ(port.GetPortField().GetChoiceText(4), "COM5");
    EXPECT_STREQ(port.GetPortField().GetChoiceText(8), "COM9");
}

TEST_F(KDPortSettings, WithoutATerminalPortsAreRefusedAndEveryBaudRateAccepted)
{
    DKDPort port;
    EXPECT_FALSE(DKDPort::HasPortConverter());
    EXPECT_FALSE(port.GetPortField().IsValueAllowed(3));
    // With no converter to ask, the fields differ: the baud rate lets even 12345 through, while
    // data bits, retries and time-out refuse their own defaults of 8, 3 and 10000.
    EXPECT_TRUE(port.GetBaudrateField().IsInRange(57600));
    EXPECT_TRUE(port.GetBaudrateField().IsInRange(12345));
    EXPECT_FALSE(port.GetDatabitField().IsInRange(8));
    EXPECT_FALSE(port.GetRetryField().IsInRange(3));
    EXPECT_FALSE(port.GetTimeoutField().IsInRange(10000));
    // Stop bits keep the plain 16-bit range.
    EXPECT_TRUE(port.GetStopbitField().IsInRange(2));
    // False means that nothing had to be changed: without a converter the current rate counts as
    // accepted.
    EXPECT_FALSE(port.GetBaudrateField().EnsureSupported());
}

TEST_F(KDPortSettings, ThePortConverterDecidesWhatIsAccepted)
{
    useModel("TAVIRO5_100");
    DKDPort port;
    EXPECT_TRUE(port.GetPortField().IsValueAllowed(3));
    EXPECT_TRUE(port.GetDatabitField().IsInRange(8));
    EXPECT_TRUE(port.GetRetryField().IsInRange(60000));
    EXPECT_TRUE(port.GetTimeoutField().IsInRange(0));

    port.GetPortField().SetValue(2);
    // Cleared first, so that the code and the text read below can only come from the refused port.
    ClearValidationMessage();
    // Port 10 is one past COM9, the highest port offered.
    EXPECT_FALSE(port.GetPortField().IsValueAllowed(10));
    EXPECT_EQ(GetLastValidationCode(), 1005);
    EXPECT_EQ(GetValidationMessage(), "Entry is not valid");
    EXPECT_FALSE(port.GetDatabitField().IsInRange(7));
    // The rate that was accepted without a terminal is refused now, since this model stops at
    // 38400.
    EXPECT_FALSE(port.GetBaudrateField().IsInRange(57600));
    // A check never changes the stored value.
    EXPECT_EQ(port.GetPortField().GetValue(), 2);
    EXPECT_EQ(port.GetDatabitField().GetValue(), 8u);
}

TEST_F(KDPortSettings, TheBaudRateFallsBackToTheBestAcceptedRate)
{
    // The chosen rate is the one a new setting starts with. TAVIRO30_400 accepts 115200 but still
    // starts at 57600, so the highest accepted rate is not taken blindly; where 57600 is refused,
    // the start value drops to 38400.
    const struct {
        const char* model;
        std::vector<uint32_t> accepted;
        uint32_t chosen;
    } cases[] = {
        {"TAVIRO30_400", {600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200}, 57600},
        {"TAVIRO12_400", {600, 1200, 2400, 4800, 9600, 19200, 38400, 57600}, 57600},
        {"TAVIRO10_200", {600, 1200, 2400, 4800, 9600, 19200, 38400}, 38400},
        {"TAVIRO5_100", {9600, 19200, 38400}, 38400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        useModel(c.model);
        std::vector<uint32_t> accepted;
        // The probe list also holds 300 and 14400, which none of the four models accepts, so a
        // check that lets everything through would be noticed.
        for (const uint32_t rate : {300u, 600u, 1200u, 2400u, 4800u, 9600u, 14400u, 19200u, 38400u, 57600u, 115200u}) {
            // A new object each time asks the converter of the terminal that is current at that
            // moment.
            if (DKDPort().GetBaudrateField().IsInRange(rate))
                accepted.push_back(rate);
        }
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(DKDPort().GetBaudrateField().GetValue(), c.chosen);
        // The eight choices stay, whatever the model accepts.
        ASSERT_EQ(DKDPort().GetBaudrateField().GetChoiceCount(), 8);
        EXPECT_STREQ(DKDPort().GetBaudrateField().GetChoiceText(5), "38400");
    }
    m_current.reset();
    // This model is handed over directly instead of being created by name. The reset before it
    // keeps the same order as useModel.
    m_current = std::make_unique<test::ProjectWithTerminal>(std::make_unique<NineSixHundredOnly>());
    EXPECT_EQ(DKDPort().GetBaudrateField().GetValue(), 9600u);

    useModel("TAVIRO5_100");
    DKDPort port;
    // SetValue stores the rate without checking it, which is how a setting can hold a value that
    // the model refuses.
    port.GetBaudrateField().SetValue(57600);
    // True reports a correction, here from 57600 down to 38400. The second call finds an accepted
    // rate, returns false and leaves it alone.
    EXPECT_TRUE(port.GetBaudrateField().EnsureSupported());
    EXPECT_EQ(port.GetBaudrateField().GetValue(), 38400u);
    EXPECT_FALSE(port.GetBaudrateField().EnsureSupported());
    EXPECT_EQ(port.GetBaudrateField().GetValue(), 38400u);
}

TEST_F(KDPortSettings, CheckAllAndDefaultsOfTheTransferPortConverter)
{
    useModel("TAVIRO12_400");
    auto* rules = GetFamilyConverter<TOKDPort>(97);
    ASSERT_NE(rules, nullptr);
    DKDPort port;
    rules->SetDefaults(port);
    EXPECT_EQ(port.GetPortField().GetValue(), 1);
    // The converter's defaults are not those of a new setting: it sets 9600 baud, where a new
    // object on this model starts at 57600.
    EXPECT_EQ(port.GetBaudrateField().GetValue(), 9600u);
    DDataField* field = nullptr;
    EXPECT_EQ(rules->CheckAll(port, &field), 0);
    EXPECT_EQ(field, nullptr);
    // CheckAll stops at the first failure, in the order port, baud rate, data bits. Port 10 with
    // 115200 baud and 7 data bits is wrong three times and reports the port; with port 9 the baud
    // rate is reported; with 57600 baud as well, the data bits are.
    const struct {
        int32_t port;
        uint32_t baudrate;
        uint32_t dataBits;
        int failing; // 0 none, 1 port, 2 baud rate, 3 data bits
    } cases[] = {
        {10, 115200, 7, 1}, {0, 9600, 8, 1}, {9, 115200, 7, 2}, {1, 57600, 7, 3}, {9, 57600, 8, 0},
    };
    for (const auto& c : cases) {
        port.GetPortField().SetValue(c.port);
        port.GetBaudrateField().SetValue(c.baudrate);
        port.GetDatabitField().SetValue(c.dataBits);
        // Reset for each case, so that a field reported in the previous round cannot pass for this
        // round's answer.
        field = nullptr;
        // Indexed by the case's failing number; entry 0 is null because a passing check names no
        // field.
        const DDataField* expected[] = {nullptr, &port.GetPortField(), &port.GetBaudrateField(),
                                        &port.GetDatabitField()};
        EXPECT_EQ(rules->CheckAll(port, &field), c.failing ? 1005 : 0) << c.port;
        EXPECT_EQ(field, expected[c.failing]) << c.port;
    }
    // A transfer port at 115200 baud passes on the later models only.
    useModel("TAVIRO30_400");
    EXPECT_TRUE(DKDPort().GetBaudrateField().IsInRange(115200));
    useModel("TAVIRO12_400");
    EXPECT_FALSE(DKDPort().GetBaudrateField().IsInRange(115200));
}

TEST_F(KDPortSettings, ProtocolTextsCompareExactly)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"Protocol_TCPIP", DKDPort::ProtocolTCPIP}, {"Protocol_Modem", DKDPort::ProtocolModem},
        {"Protocol_Serial", DKDPort::ProtocolSerial}, {"Protocol_tcpip", DKDPort::ProtocolSerial},
        {"", DKDPort::ProtocolSerial}, {"Protocol_TCPIP ", DKDPort::ProtocolSerial},
    };
    for (const auto& [text, protocol] : cases) {
        DKDPort port;
        // Starting from modem shows that an unknown text resets the protocol to serial and does
        // not leave the old one in place. Wrong case, a trailing blank and the empty text all
        // count as unknown.
        port.SetProtocol(DKDPort::ProtocolModem);
        port.SetProtocolText(text);
        EXPECT_EQ(port.GetProtocol(), protocol) << text;
    }
    // In the other direction a number without a text of its own, here 7, is written as serial.
    const std::pair<int32_t, const char*> back[] = {
        {0, "Protocol_Serial"}, {1, "Protocol_TCPIP"}, {2, "Protocol_Modem"}, {7, "Protocol_Serial"}};
    for (const auto& [protocol, text] : back) {
        DKDPort port;
        port.SetProtocol(protocol);
        std::string written;
        port.GetProtocolText(written);
        EXPECT_EQ(written, text);
    }
}

TEST_F(KDPortSettings, SettingsRoundTripThroughTheStoreUnderTheirKeys)
{
    const auto file = m_dir / "settings.ini";
    DKDPort port;
    // The values set here all differ from the defaults, so a setting that is not saved or not
    // loaded shows up in the comparison at the end.
    port.GetPortField().SetValue(4);
    port.GetBaudrateField().SetValue(19200);
    port.GetParityField().SetValue(3);
    port.GetStopbitField().SetValue(2);
    port.GetDatabitField().SetValue(7);
    port.GetRetryField().SetValue(5);
    port.GetTimeoutField().SetValue(2500);
    port.SetProtocol(DKDPort::ProtocolModem);
    {
        // This store goes out of scope before the next one opens the same file, so the values read
        // below must have passed through the file.
        SettingsStore store(file);
        EXPECT_TRUE(port.SaveProfile(store));
    }

    SettingsStore store(file);
    // Port and parity are stored as texts, not numbers: 4 becomes COM4 and 3 becomes Even. These
    // keys are the format of existing settings files, so renaming one would make saved values
    // unreadable.
    const std::pair<const char*, const char*> keys[] = {
        {"Port", "COM4"},    {"Baudrate", "19200"}, {"Parity", "Even"},   {"Stopbits", "2"},
        {"Databits", "7"},   {"Retries", "5"},      {"Timeout", "2500"},  {"TransferProtocol", "Protocol_Modem"},
    };
    for (const auto& [key, value] : keys)
        EXPECT_EQ(store.GetProfileString("Transfer communication", key, "<missing>"), value) << key;

    DKDPort loaded;
    // No terminal is current, and the data bits check refuses values in that state, yet 7 data
    // bits are loaded. Loading therefore does not depend on the model's checks.
    loaded.LoadProfile(store);
    EXPECT_TRUE(loaded.IsEqualTo(port));
    EXPECT_EQ(loaded.GetProtocol(), DKDPort::ProtocolModem);
}

TEST_F(KDPortSettings, MissingOrUnreadableSettingsKeepTheCurrentValues)
{
    SettingsStore store(m_dir / "settings.ini");
    DKDPort port;
    // The store is still empty, so each key is missing and the object must stay equal to a new
    // one.
    port.LoadProfile(store);
    EXPECT_TRUE(port.IsEqualTo(DKDPort()));

    store.WriteProfileString("Transfer communication", "Port", "COM12");
    store.WriteProfileString("Transfer communication", "Parity", "Mark");
    store.WriteProfileString("Transfer communication", "Timeout", "soon");
    store.WriteProfileString("Transfer communication", "Retries", "-1");
    store.WriteProfileString("Transfer communication", "Baudrate", "");
    // The only readable entry among unreadable ones. It must still be taken, so a bad value may
    // not end the loading early.
    store.WriteProfileString("Transfer communication", "TransferProtocol", "Protocol_TCPIP");
    // Port 2 is not the default, so finding it afterwards proves that the current value is kept
    // and not reset to 1.
    port.GetPortField().SetValue(2);
    // A hand-edited time-out that was no number used to become a time-out of 0 ms.
    port.LoadProfile(store);
    EXPECT_EQ(port.GetPortField().GetValue(), 2);
    EXPECT_EQ(port.GetParityField().GetValue(), 1);
    EXPECT_EQ(port.GetTimeoutField().GetValue(), 10000u);
    EXPECT_EQ(port.GetRetryField().GetValue(), 3u);
    EXPECT_EQ(port.GetBaudrateField().GetValue(), 57600u);
    EXPECT_EQ(port.GetProtocol(), DKDPort::ProtocolTCPIP);
}

// A USB adapter or a pseudo-terminal is named by its device path where a COM port stands;
// a COM port in the settings goes on meaning that port.
TEST_F(KDPortSettings, APortNamedByItsDevicePathIsKeptAsTheDevice)
{
    SettingsStore store(m_dir / "settings.ini");
    store.WriteProfileString("Transfer communication", "Port", "/dev/ttyUSB0");
    DKDPort port;
    port.LoadProfile(store);
    EXPECT_EQ(port.GetDevice(), "/dev/ttyUSB0");
    EXPECT_EQ(port.GetSerialPort(), "/dev/ttyUSB0");
    // The port number stays at its default beside the device, so the inequality below can only
    // come from the device path.
    EXPECT_EQ(port.GetPortField().GetValue(), 1);
    EXPECT_FALSE(port.IsEqualTo(DKDPort()));
    EXPECT_TRUE(DKDPort(port).IsEqualTo(port));
    DKDPort edited;
    edited.CopyFrom(port);
    EXPECT_EQ(edited.GetDevice(), "/dev/ttyUSB0");
    // Puts a different port in the store, so that the save has to write the device path itself; it
    // must not write COM1 from the port number.
    store.WriteProfileString("Transfer communication", "Port", "COM1");
    EXPECT_TRUE(port.SaveProfile(store));
    EXPECT_EQ(store.GetProfileString("Transfer communication", "Port", ""), "/dev/ttyUSB0");

    store.WriteProfileString("Transfer communication", "Port", "COM3");
    port.LoadProfile(store);
    // Loading a COM port clears the device. Otherwise the old path would go on hiding the new port
    // number in GetSerialPort.
    EXPECT_EQ(port.GetDevice(), "");
    EXPECT_EQ(port.GetPortField().GetValue(), 3);
    EXPECT_EQ(port.GetSerialPort(), "COM3");
    // 12 lies beyond the COM names, and GetSerialPort then falls back to COM1.
    port.GetPortField().SetValue(12);
    EXPECT_EQ(port.GetSerialPort(), "COM1");
}

TEST_F(KDPortSettings, CopiesTakeTheFieldsAndComparisonSeesEveryField)
{
    DKDPort original;
    original.GetPortField().SetValue(9);
    original.GetTimeoutField().SetValue(400);
    original.SetProtocol(DKDPort::ProtocolTCPIP);

    const DKDPort copy(original);
    EXPECT_TRUE(copy.IsEqualTo(original));
    EXPECT_EQ(copy.GetProtocol(), DKDPort::ProtocolTCPIP);

    DKDPort edited;
    // Unlike the copy constructor, CopyFrom overwrites an object that already holds values, here
    // the defaults.
    edited.CopyFrom(original);
    EXPECT_TRUE(edited.IsEqualTo(original));
    EXPECT_EQ(edited.GetPortField().GetValue(), 9);
    // One differing field is enough to make two equal settings unequal.
    edited.GetStopbitField().SetValue(2);
    EXPECT_FALSE(edited.IsEqualTo(original));
}

} // namespace
