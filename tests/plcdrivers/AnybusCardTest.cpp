// The Profibus DP slave card driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"
#include "support/DriverErrorTexts.h"

namespace {

class AnybusCard : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test calls exports
    // through a driver that did not open.
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    // The six configuration strings by index, and the transaction text they make with the
    // protocol index.
    void ExpectValues(const std::vector<std::string>& values, const std::string& protocol = "0")
    {
        // The order matters twice: it is the index order of the configuration strings and the line
        // order of the transaction text.
        const char* keys[] = {"Bidirectional", "StartAddress", "EndAddress", "DataFormat", "AnyBusICSlaveAddress",
                              "AnyBusICSize"};
        // Guards the indexing below. A fatal assertion leaves only this helper, so the calling
        // test still runs on after it.
        ASSERT_EQ(values.size(), std::size(keys));
        std::string transaction;
        for (short i = 0; i < 6; ++i) {
            EXPECT_EQ(driver.ConfigString(i), std::pair(std::string(keys[i]), values[i])) << i;
            transaction += std::string(keys[i]) + "=" + values[i] + "\n";
        }
        // The protocol closes the text but is not one of the six indexed strings, which is why it
        // comes as a separate argument.
        transaction += "Protocol=" + protocol + "\n";
        char text[512];
        ASSERT_EQ(LDP(ld_GetConfigurationTransactionString)(driver.Handle(), text, sizeof text), 1);
        EXPECT_EQ(text, transaction);
    }

    DriverSession driver{"drv_anybus_card"};
};

TEST_F(AnybusCard, ReadsAndWritesSlaveAreaAndTerminalAddresses)
{
    // Each pair is an input and its normal spelling, with nullptr for a refusal. A double word
    // always shows its L ("ID10" becomes "ID10L") and a word drops it. Type suffixes follow the
    // width: "ID5SB" turns into "ID5LB" and "IW5LB" into "IW5SB". A byte address loses its bit,
    // and a bit address without one gets bit 0.
    ExpectFormats(driver, {
                              {"IW198", "IW198"},
                              {"ID196", "ID196L"},
                              {"I5.3", "I5.3"},
                              {"IB5.3", "IB5"},
                              {"ID10", "ID10L"},
                              {"IW10L", "IW10"},
                              {"I5", "I5.0"},
                              {"  q199.7", "Q199.7"},
                              {"IB", "IB0"},
                              // Every point names a bit; the last one counts.
                              {"I5.3.4", "I5.4"},
                              {"QW5I2", "QW5I2"},
                              {"QW5+", "QW5+"},
                              {"QD5+", "QD5L+"},
                              {"ID5SB", "ID5LB"},
                              {"ID5SH", "ID5LH"},
                              {"ID5SM", "ID5LM"},
                              {"IW5LB", "IW5SB"},
                              {"IW5LH", "IW5SH"},
                              {"IW5RB", "IW5+"},
                              {"IW5LM", "IW5SM"},
                              {"I5.3R", "I5.3R"},
                              {"B5L", "B5L"},
                              {"R63", "R63"},
                              {"B0", "B0"},
                              {"QB7I9", "QB7"},
                              {"I5.8", nullptr},
                              {"I5.", nullptr},
                              {"I5.3.", nullptr},
                              {"R64", nullptr},
                              {"B64", nullptr},
                              // A number beyond 16 bits was wrapped into a small one.
                              {"IB65541", nullptr},
                              {"X1", nullptr},
                              {"M1", nullptr},
                          });
    // The areas hold bytes 0 to 199 and the whole operand must fit: IW198 covers 198 and 199,
    // ID196 covers 196 to 199, while IW199 would need byte 200. These are well formed, so the
    // expected error differs from the one for bad syntax above.
    ExpectFormats(driver, {{"IW199", nullptr}, {"ID197", nullptr}, {"Q200.0", nullptr}, {"QB200", nullptr}},
                  kInvalidAddress);
}

TEST_F(AnybusCard, ClassifiesBitAndWordAddresses)
{
    // The two flags are "is a bit" and "is a word". Bytes and double words count as words, and an
    // address out of range is neither.
    ExpectKinds(driver, {{"I5.3", 1, 0}, {"B5", 1, 0}, {"IB5", 0, 1}, {"ID5", 0, 1}, {"R5", 0, 1}, {"IW199", 0, 0}});
}

TEST_F(AnybusCard, OffsetsCountBitsAlsoOnWords)
{
    // A step is added to byte * 8 + bit: I5.6 is 46, plus 5 is 51, which is I6.3. Terminal bits B
    // also move by one per 8, so B62 needs a step of 8 to reach B63. The result must fit its
    // width, so QD196 cannot move on to QD197. A bad start address fails validation even for a
    // step of 0.
    ExpectSteps(driver, {
                            {"I5.6", 5, "I6.3"},
                            {"I6.3", -5, "I5.6"},
                            {"I5.6", 800, "I105.6"},
                            {"B62", 8, "B63"},
                            {"IW10", 8, "IW11"},
                            {"IW10", 16, "IW12"},
                            // The rest of a word's step stays in its unwritten bit.
                            {"IW10", 1, "IW10"},
                            {"I0.0", -1, nullptr},
                            {"I199.7", 1, nullptr},
                            {"B63", 8, nullptr},
                            {"QD196", 8, nullptr},
                            {"IW199", 0, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(AnybusCard, DistancesCountBits)
{
    // First minus second in the same unit as the steps: I6.3 - I5.6 = 51 - 46 = 5, and two bytes
    // between words give 16. B9 - B5 is 4 * 8 = 32.
    ExpectDistances(driver, {
                                {"I6.3", "I5.6", 5},
                                {"I5.6", "I6.3", -5},
                                {"IW12", "IW10", 16},
                                {"B9", "B5", 32},
                                {"IW199", "IW1", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(AnybusCard, OrdersByDeviceNumberAndBit)
{
    // The device decides before the number, so IB5 sorts ahead of QB0 although 5 is larger than 0.
    // Case and a word's redundant L do not count, hence 0 for "IW5L" and "iw5".
    ExpectOrder(driver, {
                            {"IB5", "QB0", -1},
                            {"I5.3", "I5.4", -1},
                            {"I5.7", "I6.0", -1},
                            {"IW5L", "iw5", 0},
                            {"R1", "B0", -1},
                            {"ID0", "I0.0", -1},
                        });
    // One unreadable operand leaves no result at all, instead of an order that a sort could
    // mistake for a real one.
    EXPECT_FALSE(driver.Compare("I5.8", "I5.0"));
    EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
    EXPECT_EQ(driver.LastErrorText(), "Invalid I/O");
}

TEST_F(AnybusCard, SplitKeepsABitsTypeAndAWordsWidth)
{
    // The columns are the input, the bare address, the data type bit and the index register. A bit
    // address keeps its type suffix in the bare address, while a word gives it up to the type
    // column: "IW10I2SB" splits into "IW10", 0x400 and 2. The L of a double word stays, as it is
    // part of the width.
    ExpectSplits(driver, {
                             {"I5.3R", "I5.3R", 0x40000, 0},
                             {"I5.3SB", "I5.3SB", 0x1, 0},
                             {"ID10", "ID10L", 0x10, 0},
                             {"ID10LB", "ID10L", 0x800, 0},
                             {"QD5+", "QD5L", 0x40, 0},
                             {"IW10I2SB", "IW10", 0x400, 2},
                             {"R5", "R5", 0x2, 0},
                         });
    // The way back puts the index register before the type suffix, whatever order the arguments
    // have.
    EXPECT_EQ(driver.BuildIO("IW10", 0x400, 3), "IW10I3SB");
    EXPECT_EQ(driver.BuildIO("I5.3", 0x40000, 0), "I5.3R");
    EXPECT_EQ(driver.BuildIO("IW10", 0x10, 0), "IW10L");
    for (const int datatype : {0x2, 0x10, 0x400, 0x40000})
        EXPECT_EQ(driver.IsDatatypeSupported("IW10", datatype), 1) << datatype;
}

TEST_F(AnybusCard, SixConfigurationStringsWithTheirDefaults)
{
    ExpectValues({"0", "0", "31", "0", "3", "32"});
    EXPECT_EQ(LDP(ld_GetNoOfConfigurationStrings)(driver.Handle()), 6);
    // Both neighbours of the valid range 0 to 5 are tried, and one far beyond it.
    for (const short index : {short{6}, short{-1}, short{100}}) {
        EXPECT_FALSE(driver.ConfigString(index)) << index;
        EXPECT_EQ(driver.LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
    }
}

// A key the text does not name is set to 0 (and the protocol to the first); nothing is
// restored first. Missing keys took their defaults.
TEST_F(AnybusCard, TransactionSetsTheKeysItLacksToZero)
{
    // Keys may come in any order; the values below are listed by index, so Bidirectional is first
    // again. EndAddress and the slave address fall to 0, not to their defaults 31 and 3.
    ASSERT_EQ(SetTransaction(driver, "StartAddress=5\nBidirectional=1\nAnyBusICSize=64\nProtocol=0\n"), 1);
    ExpectValues({"1", "5", "0", "0", "0", "64"});
    // Starting from the defaults shows that the next transaction really overwrites 31, 3 and 32
    // with 0.
    ASSERT_EQ(ResetConfiguration(driver), 1);
    ASSERT_EQ(SetTransaction(driver, "DataFormat=1\n"), 1);
    ExpectValues({"0", "0", "0", "1", "0", "0"});
    ASSERT_EQ(SetTransaction(driver, ""), 1);
    ExpectValues({"0", "0", "0", "0", "0", "0"});

    // Odd values read as atoi reads them; a protocol index without a row is kept, as the
    // selection it is, also by the defaults of the record (it came back as 0).
    ASSERT_EQ(SetTransaction(driver, "EndAddress=99999999999\nDataFormat=1\n"), 1);
    // 99999999999 does not fit 32 bits and is clamped to 2147483647.
    ExpectValues({"0", "0", "2147483647", "1", "0", "0"});
    ASSERT_EQ(SetTransaction(driver, "EndAddress=x\nStartAddress=-2\nProtocol=1\nDataFormat=1\n"), 1);
    // "x" has no digits and reads as 0, while the negative start address is kept unchecked.
    ExpectValues({"0", "-2", "0", "1", "0", "0"}, "1");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    // Resetting restores the six strings but leaves protocol 1 selected; only the next
    // transaction, which names no protocol, puts it back to 0.
    ExpectValues({"0", "0", "31", "0", "3", "32"}, "1");
    ASSERT_EQ(SetTransaction(driver, "DataFormat=1\n"), 1);
    ExpectValues({"0", "0", "0", "1", "0", "0"});
}

TEST_F(AnybusCard, ConfigurationStringsSetOnlyTheirKeys)
{
    // This leaves every other key at 0, so a value changed by the calls below stands out.
    ASSERT_EQ(SetTransaction(driver, "AnyBusICSlaveAddress=9\n"), 1);
    const int h = driver.Handle();
    ASSERT_EQ(LDP(ld_StartConfigurationStrings)(h), 1);
    ASSERT_EQ(LDP(ld_SetConfigurationString)(h, "EndAddress", "200"), 1);
    // An unknown key is accepted with 1 and leaves no trace in the values, so the caller cannot
    // tell a misspelt key from the return value.
    ASSERT_EQ(LDP(ld_SetConfigurationString)(h, "Unknown", "7"), 1);
    ASSERT_EQ(LDP(ld_EndConfigurationStrings)(h), 1);
    // Unlike a transaction, the start, set and end calls keep what they do not name: the slave
    // address is still 9.
    ExpectValues({"0", "0", "200", "0", "9", "0"});
}

TEST_F(AnybusCard, RunsOnTheFieldbusPortOnly)
{
    const int h = driver.Handle();
    for (short function = 0; function <= 5; ++function)
        EXPECT_EQ(LDP(ld_IsFunctionSupported)(h, function), function >= 1 && function <= 3) << function;
    // Each row is function, port and expected answer. The port question is answered apart from the
    // one above: function 5 is granted port 9 although it is not reported as supported, and
    // function 2 is refused there although it is.
    ExpectFunctionPorts(driver, {{5, 9, 1}, {5, 1, 0}, {5, 11, 0}, {2, 9, 0}, {2, 1, 0}, {1, 9, 0}});
    EXPECT_EQ(CanRunWith(driver, {1, 2}), 0);
    EXPECT_EQ(CanRunWith(driver, {9}), 1);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{9, 9600, 8, 1, 'N'}));
    EXPECT_EQ(LDP(ld_MaxLenAddress)(h), 16);
    EXPECT_EQ(LDP(ld_AddressBase)(h, "IW10"), 10);
}

TEST_F(AnybusCard, EmptyAddressIsValidButNoOperand)
{
    ExpectEmptyAddressHasNoOperations(driver, "IB5");
}

TEST_F(AnybusCard, BadInputIsRefusedWithoutHarm)
{
    // Besides broken syntax, these hold numbers too large for 32 bits and long runs of index
    // letters and points, which must not overrun the parser.
    ExpectBadInputIsRefusedSafely(driver, {"I5.", "I5..", "I.", "I.9", "IB99999999999", "I5.99999999999", "R99999",
                                           "Q" + std::string(40, 'I'), "I5" + std::string(50, '.')});
}

} // namespace
