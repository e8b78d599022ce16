// The serial PiC driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"
#include "support/DriverErrorTexts.h"
#include "platform/VersionLibrary.h"

namespace {

using Values = std::vector<std::string>;

// Drives the serial driver through its exported functions and checks its configuration, images and
// address operations. Each driver object holds a panel node id and a table of fifteen node and
// checksum entries, which both configuration strings and transaction texts fill by node id. Unlike
// in the Ethernet driver, neither a transaction nor a reset clears that table. The current entry,
// which receives the next checksum string, is shared by the driver objects of the library. Many
// address operations also refuse index 0, but comparing and building do not.
class PicSerial : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    // Node id and checksum of the first count entries.
    static Values Entries(const DriverSession& session, int count = 4)
    {
        // The keys used here are places in the table, whatever number the key had when the node
        // was stored.
        Values values;
        for (int e = 0; e < count; ++e) {
            values.push_back(session.ConfigValue(std::to_string(e) + "_N"));
            values.push_back(session.ConfigValue(std::to_string(e) + "_C"));
        }
        return values;
    }
    Values Entries(int count = 4) const { return Entries(driver, count); }
    std::string Transaction(const DriverSession& session) const
    {
        char text[1024];
        // EXPECT is used because GoogleTest's fatal assertions need a function that returns void,
        // and this one returns the text.
        EXPECT_EQ(LDP(ld_GetConfigurationTransactionString)(session.Handle(), text, sizeof text), 1);
        return text;
    }

    DriverSession driver{"drv_pic_serial"};
};

TEST_F(PicSerial, FreshConfigurationHasThePanelAndFifteenFreeEntries)
{
    // The panel and two strings for each of 15 entries make 31 pairs with indexes 0 to 30, so 31
    // is the first index past the end.
    std::vector<std::pair<std::string, std::string>> expected = {{"NodePanel", "66"}};
    for (int e = 0; e < 15; ++e) {
        expected.emplace_back(std::to_string(e) + "_N", "0");
        expected.emplace_back(std::to_string(e) + "_C", "0");
    }
    // Index 31 answers 0 and leaves the last error as it was; it set -5.
    ExpectConfiguration(driver, expected, true);
    // The sum for "key=value" lines with a newline each: 13 for "NodePanel=66", 10 * 12 = 120 for
    // entries 0 to 9, and 5 * 14 = 70 for entries 10 to 14, whose keys are one character longer.
    // That makes 203.
    EXPECT_EQ(LDP(ld_GetConfigurationTransactionStringLen)(driver.Handle()), 203);
    // A negative index does set an error, in contrast to the index just past the end.
    EXPECT_FALSE(driver.ConfigString(-1));
    EXPECT_EQ(driver.LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
    char key[4], value[8];
    // "NodePanel" needs 10 bytes with its terminator and key has 4. The value "66" would fit, so
    // one short buffer is enough for a refusal.
    EXPECT_EQ(LDP(ld_GetConfigurationString)(driver.Handle(), 0, key, sizeof key, value, sizeof value), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_BUFFER_TOO_SMALL);
}

TEST_F(PicSerial, AnswersTheFrameworkPortsAndItsSerialDefaults)
{
    ExpectCommonAnswers(driver, 30);
    ExpectFunctionPorts(driver, {{5, 1, 1}, {5, 2, 1}, {5, 3, 1}, {5, 5, 0}, {5, 7, 1}, {5, 11, 0}, {2, 7, 1},
                                 {2, 8, 0}, {1, 1, 0}, {3, 1, 0}});
    // Port 11 does not help here: the list passes because of port 2, and {11} alone is refused.
    EXPECT_EQ(CanRunWith(driver, {11, 2}), 1);
    EXPECT_EQ(CanRunWith(driver, {11}), 0);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 9600, 8, 1, 'N'}));
}

TEST_F(PicSerial, CarriesItsImagesWithTheirSizesAndNoDriverPlatform)
{
    const int h = driver.Handle();
    EXPECT_EQ(LDP(ld_GetDriverBinarySize)(h), 33410);
    // A null terminal name gives the same size as the call without a terminal.
    EXPECT_EQ(LDP(ld_GetDriverBinarySizeForTerminal)(h, nullptr), 33410);
    EXPECT_EQ(LDP(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 1"), 22128);
    EXPECT_EQ(LDP(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 2"), 22128);
    std::vector<unsigned char> image(22128);
    ASSERT_EQ(LDP(ld_GetDriverBinaryForTerminal)(h, "DRIVER 2", image.data(), 0, 22128), 1);
    // The image is binary, so a slice of it is copied into a string by iterators, and zero bytes
    // do not end the search.
    EXPECT_NE(std::string(image.begin() + 3, image.begin() + 40).find("GIDD 1114"), std::string::npos);
    // A terminal without an image answers size 0 and sets an error of its own.
    EXPECT_EQ(LDP(ld_GetDriverBinarySizeForTerminal)(h, "Q50 v1.0"), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_IMAGE_MISSING);
    std::string value;
    EXPECT_FALSE(jq_GetVerStr(std::string(TD_DRIVER_DIR) + "/drv_pic_serial.so", "DriverPlatform", value));
}

TEST_F(PicSerial, ChecksEachKindAgainstTheRangeOfTheModel)
{
    ExpectFormats(driver, {{"INT 1_1", "INT 1_1"}, {"TIME 4_65535", "TIME 4_65535"}, {"3:STRING 9_1", "3:STRING 9_1"}});
    // These are checked apart from the accepted texts because they share one error. The first
    // three parse and fail just on index 0. Blank texts get the same error, while the empty
    // address below is valid.
    ExpectFormats(driver, {{"INT 1_0", nullptr}, {"BOOL 2 0", nullptr}, {"3:STRING 9_0", nullptr}, {"   ", nullptr},
                           {"\n", nullptr}},
                  kOutOfRange);
    EXPECT_EQ(driver.Validate(""), 1);
}

TEST_F(PicSerial, ClassifiesValidatedAddresses)
{
    // Classification includes the range check, so "BOOL 1_0" is neither digital nor analog
    // although its kind is known.
    ExpectKinds(driver, {{"BOOL 1_1", 1, 0}, {"INT 1_1", 0, 1}, {"DATE 2_9", 0, 1}, {"BOOL 1_0", 0, 0},
                         {"INT 1_0", 0, 0}, {"", 0, 0}});
}

TEST_F(PicSerial, StepsKeepTheIndexToSixteenBits)
{
    // The start address is checked against the range but the result is not: 100 - 100 gives
    // "3:DINT 4_0LB", yet "INT 1_0" is refused as a start. At the top, 65535 + 1 is written as
    // index 0, while 65535 + 2 and 1 - 2 are refused.
    ExpectSteps(driver, {
                            {"INT 1_5", 3, "INT 1_8"},
                            {"3:DINT 4_100LB", -99, "3:DINT 4_1LB"},
                            {"BOOL 2_1", 65534, "BOOL 2_65535"},
                            // Index 0 names no signal, and the step does not check its result:
                            // these were refused.
                            {"INT 1_65535", 1, "INT 1_0"},
                            {"INT 1_1", -1, "INT 1_0"},
                            {"3:DINT 4_100LB", -100, "3:DINT 4_0LB"},
                            // Wrapped round onto another signal.
                            {"INT 1_65535", 2, nullptr},
                            {"INT 1_1", -2, nullptr},
                            {"INT 1_5", -70000, nullptr},
                            {"INT 1_0", 1, nullptr, LD_ERR_VALIDATION},
                            {"INT 3_5", 1, nullptr, LD_ERR_VALIDATION}, // the error of the step before
                        });
}

TEST_F(PicSerial, DistancesAreSignedBetweenValidatedAddresses)
{
    // The result is the first index minus the second: 3 - 10 = -7 and 65535 - 1 = 65534. Node,
    // kind and area do not matter, but an address with index 0 is refused.
    ExpectDistances(driver, {
                                {"INT 1_3", "INT 1_10", -7},
                                {"INT 1_10", "INT 1_3", 7},
                                {"2:BOOL 1_65535", "DINT 4_1", 65534},
                                {"INT 1_0", "INT 1_3", std::nullopt, LD_ERR_VALIDATION},
                                {"INT 1_3", "INT 3_3", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(PicSerial, OrdersByKindIndexAndNodeWithoutARangeCheck)
{
    // Kind counts first, then index, then node: "INT 1_5" sorts after "BOOL 1_9" by kind, and
    // after "2:INT 1_4" because index 5 beats 4 before the nodes are looked at. Index 0 can be
    // compared although it fails validation.
    ExpectOrder(driver, {
                            {"INT 1_5", "BOOL 1_9", 1},
                            {"INT 1_5", "INT 2_5", 0},
                            {"2:INT 1_5", "INT 1_5", 1},
                            {"INT 1_5", "2:INT 1_4", 1},
                            {"INT 1_0", "INT 1_1", -1},
                        });
    EXPECT_FALSE(driver.Compare("INT 3_5", "INT 1_5"));
    EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
    // The second address has to parse too.
    EXPECT_FALSE(driver.Compare("INT 1_5", "LREAL 1_1"));
}

TEST_F(PicSerial, SplitKeepsTheBitSuffixAndTheWidthOfWords)
{
    // A width suffix leaves the base and becomes the data type, so "DINT 1_5LB" gives "DINT 1_5"
    // and 0x800. The R of a BOOL stays in the base and is reported as 0x40000 as well. The last
    // number is the array index, 0 without one.
    ExpectSplits(driver, {
                             {"BOOL 1_5R", "BOOL 1_5R", 0x40000, 0},
                             {"BOOL 1_5", "BOOL 1_5", 0x1, 0},
                             {"BOOL 1_5I3", "BOOL 1_5", 0x1, 3},
                             {"3:DINT 1_5I2", "3:DINT 1_5", 0x10, 2},
                             {"DINT 1_5LB", "DINT 1_5", 0x800, 0},
                             {"DINT 1_5LM", "DINT 1_5", 0x100000, 0},
                             {"INT 1_5SB", "INT 1_5", 0x400, 0},
                             {"INT 1_5", "INT 1_5", 0x2, 0},
                         });
    // Splitting checks the range, so an address that building accepts as a base can be refused
    // here.
    EXPECT_FALSE(driver.SplitIO("INT 1_0"));
    EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
    EXPECT_FALSE(driver.SplitIO(""));
    // The base was written whatever the buffer's size.
    char base[8] = "------";
    int datatype = 0;
    short index = 0;
    // The base "3:DINT 1_5" needs 11 bytes with its terminator and the buffer has 8. The dashes
    // show that not even a part of it is written.
    EXPECT_EQ(LDP(ld_SplitIO)(driver.Handle(), "3:DINT 1_5I2", base, sizeof base, &datatype, &index), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_BUFFER_TOO_SMALL);
    EXPECT_STREQ(base, "------");
}

TEST_F(PicSerial, BuildsOnBasesWithoutARangeCheck)
{
    EXPECT_EQ(driver.BuildIO("INT 1_5", 0x400, 3), "INT 1_5I3SB");
    EXPECT_EQ(driver.BuildIO("INT 1_0", 0x10, 0), "INT 1_0");
    // The index 9 leaves no trace in the result: just the LB for 0x800 is added.
    EXPECT_EQ(driver.BuildIO("2:DINT 1_5", 0x800, 9), "2:DINT 1_5LB");
    // A base that does not parse leaves the last error as it was; it set -6.
    SetKnownError(driver);
    EXPECT_FALSE(driver.BuildIO("INT 3_5", 0x2, 0));
    EXPECT_EQ(driver.LastError(), kKnownError);
    EXPECT_EQ(driver.IsDatatypeSupported("INT 1_5", 0x400), 1);
    // This query does check the range, so it refuses index 0 although BuildIO takes the same base.
    EXPECT_EQ(driver.IsDatatypeSupported("INT 1_0", 0x400), 0);
}

TEST_F(PicSerial, NodePairsPickEntriesByNodeIdAndNodePanelSetsThePanel)
{
    // The number in the key is not a place: node 12 goes into the first free entry, place 0.
    ASSERT_EQ(driver.Configure({{"3_N", "12"}, {"3_C", "500"}}), 1);
    EXPECT_EQ(Entries(), (Values{"12", "500", "0", "0", "0", "0", "0", "0"}));
    // Node 12 is found again at place 0 and gets the checksum 7. Node 3 takes place 1 despite its
    // key "14_N", and becomes the current entry.
    ASSERT_EQ(driver.Configure({{"9_N", "12"}, {"9_C", "7"}, {"NodePanel", "5"}, {"14_N", "3"}}), 1);
    EXPECT_EQ(Entries(), (Values{"12", "7", "3", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(driver.ConfigValue("NodePanel"), "5");
    // The current entry outlives the load.
    ASSERT_EQ(driver.Configure({{"0_C", "33"}}), 1);
    EXPECT_EQ(Entries(), (Values{"12", "7", "3", "33", "0", "0", "0", "0"}));
}

TEST_F(PicSerial, FullTableStoresNothingAndLeavesNoEntryCurrent)
{
    // Opened before the table is filled, to show below that the lost current entry affects this
    // object too.
    DriverSession other("drv_pic_serial");
    ASSERT_TRUE(other.Open());
    LDP(ld_StartConfigurationStrings)(driver.Handle());
    for (int e = 0; e < 15; ++e) {
        // The key stays the same while the node id changes, so each round takes the next free
        // place. The last one, e = 14, puts node 114 with checksum 14 at place 14.
        LDP(ld_SetConfigurationString)(driver.Handle(), "0_N", std::to_string(100 + e).c_str());
        LDP(ld_SetConfigurationString)(driver.Handle(), "0_C", std::to_string(e).c_str());
    }
    ASSERT_EQ(LDP(ld_EndConfigurationStrings)(driver.Handle()), 1);
    EXPECT_EQ(driver.ConfigValue("14_N"), "114");
    EXPECT_EQ(driver.ConfigValue("14_C"), "14");
    ASSERT_EQ(driver.Configure({{"0_N", "200"}, {"0_C", "999"}}), 1);
    // The whole text is searched, so the refused values must not turn up in any entry.
    EXPECT_EQ(Transaction(driver).find("200"), std::string::npos);
    EXPECT_EQ(Transaction(driver).find("999"), std::string::npos);
    // No entry is current for any driver object of the library until the next node id.
    ASSERT_EQ(other.Configure({{"0_C", "999"}}), 1);
    EXPECT_EQ(Transaction(other).find("999"), std::string::npos);
    // Node 9 takes place 0 in the other table. The first object then writes its next checksum to
    // its own place 0, beside node 100.
    ASSERT_EQ(other.Configure({{"0_N", "9"}}), 1);
    ASSERT_EQ(driver.Configure({{"0_C", "77"}}), 1);
    EXPECT_EQ(Entries(1), (Values{"100", "77"}));
}

struct SerialPairCase {
    std::vector<std::pair<const char*, const char*>> pairs; // after "0_N=12", "0_C=500"
    Values entries;                                         // the first two entries
};

// Keys, node ids, checksums and the panel node id are read as atoi reads them. A node id
// beyond its 16 bits left the entry before current, so that the checksum after it
// overwrote another controller's checksum; "ABCD" or "5x" left the checksum as it was.
TEST_F(PicSerial, PairsReadAsAtoiAndARefusedNodeLeavesNoEntryCurrent)
{
    // Node ids must fit a signed 16-bit number: 40000 is refused and its checksum dropped, while
    // -5 is stored. Checksums keep their low 16 bits, so 65536 becomes 0 and -1 becomes 65535.
    // "12abc" reads as 12, finds the entry loaded before, and "ABCD" sets its checksum to 0.
    const SerialPairCase cases[] = {
        {{{"1_N", "+7 "}, {"1_C", "70"}}, {"12", "500", "7", "70"}},
        {{{"1_N", "40000"}, {"1_C", "70"}}, {"12", "500", "0", "0"}},
        {{{"1_N", "x"}, {"1_C", "9"}}, {"12", "500", "0", "9"}},
        {{{"1_N", "12abc"}, {"1_C", "ABCD"}}, {"12", "0", "0", "0"}},
        {{{"1_N", "-5"}, {"1_C", "-1"}}, {"12", "500", "-5", "65535"}},
        {{{"1_N", "7"}, {"1_C", "65536"}}, {"12", "500", "7", "0"}},
        {{{" 3_N", "7"}, {"+3_C", "8"}}, {"12", "500", "7", "8"}},
        // Keys that name no node pair change nothing; the entry of "0_N" stays current.
        {{{"256_N", "7"}, {"_N", "7"}, {"3_X", "7"}, {"3_n", "7"}, {"x_N", "7"}, {"1_C", "8"}},
         {"12", "8", "0", "0"}},
    };
    for (const SerialPairCase& c : cases) {
        DriverSession fresh("drv_pic_serial");
        // A new object for each case, since the table would carry nodes over from the one before.
        ASSERT_TRUE(fresh.Open());
        ASSERT_EQ(fresh.Configure({{"0_N", "12"}, {"0_C", "500"}}), 1);
        ASSERT_EQ(fresh.Configure(c.pairs), 1);
        EXPECT_EQ(Entries(fresh, 2), c.entries) << c.pairs[0].first << "=" << c.pairs[0].second;
    }
    // The panel id is cut to 16 bits instead of refused: 70000 - 65536 = 4464. The lower-case key
    // comes second, so its 5 would win if case were ignored.
    for (const auto& [text, panel] : {std::pair{"x", "0"}, {"70000", "4464"}, {"-2", "-2"}, {" 9 nodes", "9"}}) {
        ASSERT_EQ(driver.Configure({{"NodePanel", text}, {"nodepanel", "5"}}), 1);
        EXPECT_EQ(driver.ConfigValue("NodePanel"), panel) << text;
    }
}

TEST_F(PicSerial, TransactionSetsThePanelAndTakesPairsByNodeId)
{
    ASSERT_EQ(driver.Configure({{"0_N", "12"}, {"0_C", "500"}, {"NodePanel", "9"}}), 1);
    // Without "NodePanel=" the panel node id is 0; it was set to 66.
    ASSERT_EQ(SetTransaction(driver, "4_N=7\n4_C=70\n6_N=12\n6_C=120\n8_N=3\n"), 1);
    EXPECT_EQ(driver.ConfigValue("NodePanel"), "0");
    EXPECT_EQ(Entries(), (Values{"12", "120", "7", "70", "0", "0", "0", "0"}));
    // Values read as atoi reads them; a node id beyond 16 bits drops its pair.
    ASSERT_EQ(SetTransaction(driver, "NodePanel=200x\n1_N=40000\n1_C=1\n2_N=9\n2_C=70000\n3_N=8\n3_C=ABCD\n"), 1);
    EXPECT_EQ(driver.ConfigValue("NodePanel"), "200");
    EXPECT_EQ(Entries(), (Values{"12", "120", "7", "70", "9", "4464", "8", "0"}));
    // The reset brings the panel back to 66 and leaves the entries alone.
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("NodePanel"), "66");
    EXPECT_EQ(Entries(), (Values{"12", "120", "7", "70", "9", "4464", "8", "0"}));
}

TEST_F(PicSerial, EntriesReadBackInOrderAfterInitAndReload)
{
    // Three nodes under one key take places 0 to 2 in the order given. The panel is set as well,
    // so that the copies below have to carry it too.
    ASSERT_EQ(driver.Configure({{"9_N", "7"}, {"9_C", "700"}, {"9_N", "5"}, {"9_C", "500"}, {"9_N", "8"},
                                {"9_C", "800"}, {"NodePanel", "17"}}),
              1);
    const std::string text = Transaction(driver);

    DriverSession fresh("drv_pic_serial");
    ASSERT_TRUE(fresh.Open());
    // Shows that the new object starts with an empty table, so its entries can come just from the
    // strings copied below.
    EXPECT_EQ(fresh.ConfigValue("0_N"), "0");
    LDP(ld_StartConfigurationStrings)(fresh.Handle());
    // The free entries are copied too. Their node id 0 selects the first free place and stores
    // checksum 0, so they stay free and use up no room.
    for (short i = 0; i < LDP(ld_GetNoOfConfigurationStrings)(driver.Handle()); ++i) {
        const auto pair = driver.ConfigString(i);
        ASSERT_TRUE(pair);
        LDP(ld_SetConfigurationString)(fresh.Handle(), pair->first.c_str(), pair->second.c_str());
    }
    ASSERT_EQ(LDP(ld_EndConfigurationStrings)(fresh.Handle()), 1);
    // Comparing the whole text covers the panel and all fifteen entries at once.
    EXPECT_EQ(Transaction(fresh), text);

    DriverSession reloaded("drv_pic_serial");
    ASSERT_TRUE(reloaded.Open());
    // Into an empty table, taking pairs by node id in text order gives the same places as in the
    // source.
    ASSERT_EQ(SetTransaction(reloaded, text), 1);
    EXPECT_EQ(Transaction(reloaded), text);
    EXPECT_EQ(Entries(reloaded), (Values{"7", "700", "5", "500", "8", "800", "0", "0"}));
}

} // namespace
