/*
 * Checks how a loaded driver stores its configuration and gives it back, through the exported ld_
 * functions. Settings go in by two routes: key and value pairs between a start and an end call,
 * which change just the keys they name, or one text of "Key=value" lines, which also returns
 * settings it leaves out, such as Retries, to their defaults. They come out as the same kind of
 * text or pair by pair, and the fixture turns both into strings and maps for comparison. Protocol
 * and Model tie the configuration to the selected PLC model. The last tests cover the default
 * serial port and the "SimplIO=" notation.
 */
#include "LoadedDriver.h"

#include <map>
#include <string>

namespace {

// Compared byte for byte, so a changed default, key order or number format has to be changed here
// too. A ClockIO without an address still gets its line.
const std::string kDefaults =
    "DefaultStation=0\nLowPoll=10\nTimeout=2000\nRetries=3\nLabel=none\nScale=1.5\nProtocol=0\nModel=0\nClockIO=\n";

} // namespace

class ConfigurationTest : public DriverTest {
protected:
    void SetUp() override
    {
        DriverTest::SetUp();
        m_h = Open();
    }

    // Also checks that the length the driver reports separately leaves out the terminating zero. A
    // refused call yields "<failed>", which matches no expected text, so the comparing test fails
    // readably.
    std::string Transaction()
    {
        char text[512];
        if (!LD(ld_GetConfigurationTransactionString)(m_h, text, sizeof text))
            return "<failed>";
        EXPECT_EQ(LD(ld_GetConfigurationTransactionStringLen)(m_h), static_cast<short>(std::string(text).size()));
        return text;
    }
    // Collects the pairs by index into a map, so a test can look up a value without knowing its
    // position. A key that the driver does not list reads as an empty string through operator[].
    std::map<std::string, std::string> Values()
    {
        std::map<std::string, std::string> values;
        for (short i = 0; i < LD(ld_GetNoOfConfigurationStrings)(m_h); ++i) {
            char key[64], value[64];
            EXPECT_EQ(LD(ld_GetConfigurationString)(m_h, i, key, sizeof key, value, sizeof value), 1);
            values[key] = value;
        }
        return values;
    }
    // Adding a pair is expected to answer 1 even for an unknown key or an odd value. The result of
    // the end call goes back to the caller, and what was really stored shows only in Values().
    short SetPairs(std::initializer_list<std::pair<const char*, const char*>> pairs)
    {
        EXPECT_EQ(LD(ld_StartConfigurationStrings)(m_h), 1);
        for (const auto& [key, value] : pairs)
            EXPECT_EQ(LD(ld_SetConfigurationString)(m_h, key, value), 1);
        return LD(ld_EndConfigurationStrings)(m_h);
    }

    // Handle from Open(), taken anew for each test because the fixture is rebuilt.
    int m_h = 0;
};

TEST_F(ConfigurationTest, DefaultsGiveTheCanonicalTransactionText)
{
    EXPECT_EQ(Transaction(), kDefaults);
    // The four canonical keys alone make 51 characters.
    EXPECT_EQ(kDefaults.find("Label="), 51u);
    EXPECT_EQ(LD(ld_GetNoOfConfigurationStrings)(m_h), 9);

    char key[32], value[32];
    ASSERT_EQ(LD(ld_GetConfigurationString)(m_h, 0, key, sizeof key, value, sizeof value), 1);
    EXPECT_STREQ(key, "DefaultStation");
    EXPECT_STREQ(value, "0");

    // The default text has 100 characters. A buffer of 20 must be refused and left as it was, not
    // filled with a cut text.
    char small[20] = "old";
    EXPECT_EQ(LD(ld_GetConfigurationTransactionString)(m_h, small, sizeof small), 0);
    EXPECT_EQ(LastError(), LD_ERR_BUFFER_TOO_SMALL);
    EXPECT_STREQ(small, "old");
}

// Nine keys have the indexes 0 to 8, so 9 is the first past the end; -1 and 32767 add a negative
// index and the largest short.
TEST_F(ConfigurationTest, IndexPastTheKeyTableIsRefused)
{
    // Reading past the key table used to read whatever followed it.
    for (const short index : {short(9), short(-1), short(32767)}) {
        char key[32] = "old", value[32] = "old";
        EXPECT_EQ(LD(ld_GetConfigurationString)(m_h, index, key, sizeof key, value, sizeof value), 0);
        EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
        EXPECT_STREQ(key, "old");
    }
}

TEST_F(ConfigurationTest, PairsChangeOnlyTheKeysTheyName)
{
    ASSERT_EQ(SetPairs({{"Timeout", "500"}, {"LowPoll", "20"}}), 1);
    // An unknown key does not fail the call, and key names are case sensitive: "retries" with 9
    // leaves Retries at 5.
    ASSERT_EQ(SetPairs({{"Retries", "5"}, {"NoSuchKey", "1"}, {"retries", "9"}}), 1);
    auto values = Values();
    EXPECT_EQ(values["Retries"], "5");
    EXPECT_EQ(values["Timeout"], "500");
    EXPECT_EQ(values["LowPoll"], "20");
    EXPECT_EQ(values["DefaultStation"], "0");
    // A pair is applied once: the list is forgotten after the end.
    ASSERT_EQ(SetPairs({{"Timeout", "100"}}), 1);
    // An end call without a start still answers 1 and changes nothing.
    EXPECT_EQ(LD(ld_EndConfigurationStrings)(m_h), 1);
    EXPECT_EQ(Values()["Retries"], "5");
    EXPECT_EQ(Values()["Timeout"], "100");
}

TEST_F(ConfigurationTest, TransactionTextResetsWhatItDoesNotName)
{
    ASSERT_EQ(SetPairs({{"DefaultStation", "7"}, {"Retries", "9"}, {"Label", "abc"}}), 1);
    ASSERT_EQ(LD(ld_SetConfigurationTransactionString)(m_h, "Timeout=500\n"), 1);
    auto values = Values();
    EXPECT_EQ(values["Timeout"], "500");
    EXPECT_EQ(values["DefaultStation"], "0");
    EXPECT_EQ(values["Retries"], "3");
    EXPECT_EQ(values["Label"], "none");

    ASSERT_EQ(LD(ld_SetDefaultConfiguration)(m_h), 1);
    EXPECT_EQ(Transaction(), kDefaults);
}

TEST_F(ConfigurationTest, TransactionTextRoundTrips)
{
    // Every value except Protocol differs from its default, so a key that got lost would show in
    // the comparison. Model=1 is the second model of protocol 0.
    const std::string text =
        "DefaultStation=12\nLowPoll=600\nTimeout=10000\nRetries=10\nLabel=Line 2\nScale=0.25\nProtocol=0\n"
        "Model=1\nClockIO=D100\n";
    ASSERT_EQ(LD(ld_SetConfigurationTransactionString)(m_h, text.c_str()), 1);
    EXPECT_EQ(Transaction(), text);
    char protocol[32], model[32];
    ASSERT_EQ(LD(ld_GetSelectedPLCModel)(m_h, protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(model, "T200");
}

TEST_F(ConfigurationTest, NumbersKeepTheirLowBitsAndReadTheLeadingDigits)
{
    // Timeout keeps 16 bits, 70000 - 65536 = 4464, and DefaultStation keeps 8, 300 - 256 = 44.
    // Reading " 4x" skips the space and stops at the x.
    ASSERT_EQ(SetPairs({{"Timeout", "70000"}, {"DefaultStation", "300"}, {"Retries", " 4x"}, {"Scale", "2.5e3"}}),
              1);
    auto values = Values();
    EXPECT_EQ(values["Timeout"], "4464");
    EXPECT_EQ(values["DefaultStation"], "44");
    EXPECT_EQ(values["Retries"], "4");
    EXPECT_EQ(values["Scale"], "2500");
    // Scale comes back with six significant digits; -1 in the 16 bits of LowPoll is 65535.
    ASSERT_EQ(SetPairs({{"Scale", "1234567"}, {"LowPoll", "-1"}}), 1);
    EXPECT_EQ(Values()["Scale"], "1.23457e+06");
    EXPECT_EQ(Values()["LowPoll"], "65535");
}

TEST_F(ConfigurationTest, TextsUpToTheirFieldAreStored)
{
    // Seven characters are the longest label stored whole. An empty label is a value of its own
    // and does not bring back "none".
    ASSERT_EQ(SetPairs({{"Label", "1234567"}}), 1);
    EXPECT_EQ(Values()["Label"], "1234567");
    ASSERT_EQ(SetPairs({{"Label", ""}}), 1);
    EXPECT_EQ(Values()["Label"], "");
}

// One value without digits, a text past its field, an address or an index that names
// nothing made the driver refuse every pair; the host then saved the old configuration
// over the user's. Every pair is applied, each odd value read as atoi and atof read it.
TEST_F(ConfigurationTest, EveryPairIsAppliedWhateverItsNeighboursHold)
{
    // ClockIO needs a valid address before the loop, because the last case offers Q7 and expects
    // M17 to survive.
    ASSERT_EQ(SetPairs({{"Timeout", "700"}, {"Label", "keep"}, {"ClockIO", "M17"}}), 1);
    struct Case {
        const char* key;
        const char* value;
        const char* stored; // how the driver gives the value back
    };
    const std::string longText(300, 'x');
    // In the 8 bits of Retries, " -1" becomes 255. Model index 2 falls back to 0, whereas protocol
    // index 2 is given back unchanged.
    const Case cases[] = {
        {"Label", "12345678", "1234567"},  {"Label", longText.c_str(), "xxxxxxx"},
        {"Timeout", "abc", "0"},           {"Retries", "", "0"},
        {"Retries", "+4 tries", "4"},      {"Retries", " -1", "255"},
        {"Scale", "fast", "0"},            {"Scale", "2.5kg", "2.5"},
        {"Protocol", "2", "2"},            {"Protocol", "-1", "0"},
        {"Protocol", "256", "0"},
        {"Model", "2", "0"},               {"Model", "x", "0"},
        {"ClockIO", "Q7", "M17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // The odd pair stands between two good ones, so a driver that stopped at it would miss
        // DefaultStation.
        EXPECT_EQ(SetPairs({{"LowPoll", "42"}, {c.key, c.value}, {"DefaultStation", "9"}}), 1);
        auto values = Values();
        EXPECT_EQ(values[c.key], c.stored);
        EXPECT_EQ(values["LowPoll"], "42");
        EXPECT_EQ(values["DefaultStation"], "9");
        // Undoes the neighbours, so the next round must really write 42 and 9, and the selection,
        // so that the Model cases run under protocol 0.
        ASSERT_EQ(SetPairs({{"DefaultStation", "0"}, {"LowPoll", "10"}, {"Protocol", "0"}, {"Model", "0"}}), 1);
    }
}

// The same on the transaction text a terminal sends back on upload.
TEST_F(ConfigurationTest, TransactionTextAppliesEveryKeyItNames)
{
    struct Case {
        const char* text;
        const char* key;
        const char* stored;
    };
    // A value ends with its line: "Retries=" before a line "9" gives 0, although atoi alone would
    // skip the newline and read 9. Q7 leaves ClockIO empty here, since the text resets the address
    // instead of keeping an earlier one.
    const Case cases[] = {
        {"Timeout=900\nLabel=toolongtext\n", "Label", "toolong"},
        {"Timeout=900\nRetries=\n", "Retries", "0"},
        {"Timeout=900\nRetries=\n9\n", "Retries", "0"},
        {"Timeout=900\nModel=5\n", "Model", "0"},
        {"Timeout=900\nProtocol=1\nModel=1\n", "Model", "0"},
        {"Timeout=900\nClockIO=Q7\n", "ClockIO", ""},
        {"Timeout=900\nScale=x\n", "Scale", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LD(ld_SetConfigurationTransactionString)(m_h, c.text), 1);
        auto values = Values();
        EXPECT_EQ(values[c.key], c.stored);
        EXPECT_EQ(values["Timeout"], "900");
    }
    // The texts after the one with Protocol=1 name no protocol, yet PLAIN is expected to stay
    // selected: the reset of unnamed keys does not reach the selection.
    char protocol[32], model[32];
    ASSERT_EQ(LD(ld_GetSelectedPLCModel)(m_h, protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(protocol, "PLAIN");
    EXPECT_STREQ(model, "N1");
}

TEST_F(ConfigurationTest, ProtocolAndModelValuesFollowTheSelection)
{
    // Model is the position within the selected protocol, so choosing T200 by name must read back
    // as 1. Below, the values drive the selection instead.
    ASSERT_EQ(LD(ld_SelectPLCModel)(m_h, "TESTLINK", "T200"), 1);
    EXPECT_EQ(Values()["Model"], "1");
    ASSERT_EQ(SetPairs({{"Protocol", "1"}, {"Model", "0"}}), 1);
    char protocol[32], model[32];
    ASSERT_EQ(LD(ld_GetSelectedPLCModel)(m_h, protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(protocol, "PLAIN");
    EXPECT_STREQ(model, "N1");
    EXPECT_EQ(Values()["Protocol"], "1");
}

TEST_F(ConfigurationTest, AddressValuesUseTheDriverSyntax)
{
    ASSERT_EQ(SetPairs({{"ClockIO", "M17"}}), 1);
    EXPECT_EQ(Values()["ClockIO"], "M17");
    // An empty text clears the address, unlike an invalid one, which in a pair leaves the old
    // address standing.
    ASSERT_EQ(SetPairs({{"ClockIO", ""}}), 1);
    EXPECT_EQ(Values()["ClockIO"], "");
    // The address runs to the end of its line only.
    ASSERT_EQ(LD(ld_SetConfigurationTransactionString)(m_h, "ClockIO=D5\nRetries=2\n"), 1);
    EXPECT_EQ(Values()["ClockIO"], "D5");
    EXPECT_EQ(Values()["Retries"], "2");
}

TEST_F(ConfigurationTest, DefaultSerialPortIsCanonical)
{
    short portKind = 0, dataBits = 0, stopBits = 0;
    int baud = 0;
    char parity = 0;
    ASSERT_EQ(LD(ld_GetDefaultSerialCommPar)(m_h, &portKind, &baud, &dataBits, &stopBits, &parity), 1);
    EXPECT_EQ(portKind, 1);
    EXPECT_EQ(baud, 9600);
    EXPECT_EQ(dataBits, 8);
    EXPECT_EQ(stopBits, 1);
    EXPECT_EQ(parity, 'N');
}

TEST_F(ConfigurationTest, ConventionalNotationCarriesAnAddress)
{
    char out[64];
    ASSERT_EQ(LD(ld_IOToConvNotation)(m_h, "D12L", out, sizeof out), 1);
    EXPECT_STREQ(out, "SimplIO=D12L;");
    EXPECT_EQ(LD(ld_IOToConvNotation)(m_h, "Z1", out, sizeof out), 0);
    EXPECT_EQ(LastError(), LD_ERR_VALIDATION);
    EXPECT_EQ(LastErrorText(), "Invalid I/O");
    // "SimplIO=D12L;" has 13 characters and needs 14 bytes with its terminating zero, so this
    // buffer is one short.
    EXPECT_EQ(LD(ld_IOToConvNotation)(m_h, "D12L", out, 13), 0);
    EXPECT_EQ(LastError(), LD_ERR_BUFFER_TOO_SMALL);

    struct Case {
        const char* conv;
        const char* address;
    };
    // The key may stand anywhere and the closing semicolon may be absent. A text without the key
    // succeeds with an empty address, and the address is not checked against the driver's syntax,
    // as "anything" shows.
    for (const Case& c : {Case{"SimplIO=M3;", "M3"}, Case{"Other=1;SimplIO=D7;Next=2;", "D7"},
                          Case{"SimplIO=D7", "D7"}, Case{"no key here", ""}, Case{"SimplIO=;", ""},
                          Case{"SimplIO=anything;", "anything"}}) {
        SCOPED_TRACE(c.conv);
        ASSERT_EQ(LD(ld_IOFromConvNotation)(m_h, c.conv, out, sizeof out), 1);
        EXPECT_STREQ(out, c.address);
    }
}
