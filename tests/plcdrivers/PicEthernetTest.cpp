// The PiC/MMC driver over Ethernet through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"
#include "platform/VersionLibrary.h"

namespace {

// Drives the Ethernet driver through its exported functions and checks its configuration, port
// answers and address operations. Each test has its own driver object with its own table of three
// controller entries, which Entries reads back as node id and checksum in turn. Configuration
// strings fill that table by node id, while a transaction text resets it and fills it by position.
// The entry that a checksum goes to is shared by the driver objects of the library, so the table
// tests name a node id before they send their first checksum.
class PicEthernet : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    // The node ids and checksums of the three entries, as the configuration strings give them.
    std::vector<std::string> Entries(const DriverSession& session) const
    {
        std::vector<std::string> values;
        // The digit in these keys is the place in the table, so the result has a fixed order:
        // places 0, 1 and 2, each with node id before checksum.
        for (const char* key : {"0_N", "0_C", "1_N", "1_C", "2_N", "2_C"})
            values.push_back(session.ConfigValue(key));
        return values;
    }
    std::vector<std::string> Entries() const { return Entries(driver); }

    // The constructor takes just the library name. Loading happens in Open, where a failure can be
    // reported with LoadError.
    DriverSession driver{"drv_pic_mmc_tcp"};
};

using Values = std::vector<std::string>;

TEST_F(PicEthernet, FreshConfigurationListsTheKeysInTheirOrderWithDefaults)
{
    // The order of the rows is part of the check, because callers read the configuration strings
    // by index.
    ExpectConfiguration(driver, {{"PollInterval", "50"},
                                 {"Timeout", "500"},
                                 {"Retries", "3"},
                                 {"LowPoll", "10"},
                                 {"Controller_Port", "7728"},
                                 {"My_Port", "6010"},
                                 {"IP_Addr", ""},
                                 {"IP_Addr2", ""},
                                 {"IP_Addr3", ""},
                                 {"0_N", "0"},
                                 {"0_C", "0"},
                                 {"1_N", "0"},
                                 {"1_C", "0"},
                                 {"2_N", "0"},
                                 {"2_C", "0"}});
}

TEST_F(PicEthernet, TransactionRestoresDefaultsBeforeItsKeys)
{
    // Values other than the defaults are set first so that the reset shows. The unknown key does
    // not make the load fail.
    ASSERT_EQ(driver.Configure({{"Retries", "9"}, {"My_Port", "1"}, {"1_N", "4"}, {"NoSuchKey", "1"}}), 1);
    ASSERT_EQ(SetTransaction(driver, "Timeout=800\nIP_Addr3=10.0.0.3\n"), 1);
    EXPECT_EQ(driver.ConfigValue("Timeout"), "800");
    EXPECT_EQ(driver.ConfigValue("IP_Addr3"), "10.0.0.3");
    EXPECT_EQ(driver.ConfigValue("Retries"), "3");
    EXPECT_EQ(driver.ConfigValue("My_Port"), "6010");
    // "1_N=4" went into the first free entry, which is place 0, so 0_N is the value that has to
    // return to 0.
    EXPECT_EQ(driver.ConfigValue("0_N"), "0");
}

TEST_F(PicEthernet, AnswersItsPortsAndTheFrameworkSerialValuesOnTheEthernetPort)
{
    ExpectCommonAnswers(driver, 30);
    // The last number of each triple is the expected answer: with 5 as the first number, 11 is
    // accepted and 3 is not.
    ExpectFunctionPorts(driver, {{5, 1, 1}, {5, 2, 1}, {5, 11, 1}, {5, 3, 0}, {5, 9, 0}, {2, 7, 1}, {2, 5, 0},
                                 {2, 11, 0}, {1, 1, 0}, {3, 11, 0}});
    // Port 11 decides the answer: the list may hold others beside it, but {1, 2} without it and
    // the empty list are refused.
    EXPECT_EQ(CanRunWith(driver, {11}), 1);
    EXPECT_EQ(CanRunWith(driver, {1, 2, 11}), 1);
    EXPECT_EQ(CanRunWith(driver, {1, 2}), 0);
    EXPECT_EQ(CanRunWith(driver, {}), 0);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{11, 9600, 8, 1, 'N'}));
}

TEST_F(PicEthernet, LibraryHasNoDriverPlatformValue)
{
    // The lookup reads the library file by its path, not through the open session.
    std::string value;
    EXPECT_FALSE(jq_GetVerStr(std::string(TD_DRIVER_DIR) + "/drv_pic_mmc_tcp.so", "DriverPlatform", value));
}

// The texts both PiC drivers share are in PicAddressTextsTest.cpp.
TEST_F(PicEthernet, TakesEveryIndexWithoutARangeCheck)
{
    // Index 0 is accepted here, while the serial driver refuses it as out of range. The upper end
    // is still bounded by the parser, which refuses 65536.
    ExpectFormats(driver, {{"INT 1_0", "INT 1_0"}, {"255:SINT 2_0", "255:SINT 2_0"}, {"STRING 200_0", "STRING 200_0"}});
}

TEST_F(PicEthernet, ClassifiesBoolAsBitAndEveryOtherKindAsWord)
{
    // The two numbers are the expected answers for digital and analog. A text that does not parse
    // and the empty address are neither.
    ExpectKinds(driver, {{"BOOL 1_1", 1, 0}, {"INT 1_1", 0, 1}, {"STRING 7_1", 0, 1}, {"TIME 1_1", 0, 1},
                         {"INT 3_1", 0, 0}, {"", 0, 0}});
}

TEST_F(PicEthernet, StepsTheIndexWithinSixteenBits)
{
    // The new index must stay within 0 to 65535, both ends included: 100 - 100 = 0 and 0 + 65535 =
    // 65535 pass, while 65535 + 1, 0 - 1 and 5 + 70000 are refused. Node and suffix are carried
    // over, so "3:DINT 4_100LB" becomes "3:DINT 4_0LB".
    ExpectSteps(driver, {
                            {"INT 1_5", 3, "INT 1_8"},
                            {"3:DINT 4_100LB", -100, "3:DINT 4_0LB"},
                            {"BOOL 2_0", 65535, "BOOL 2_65535"},
                            {"INT 1_5I2", 1, "INT 1_6I2"},
                            // Gave "INT 1_0": the index wrapped round to another signal.
                            {"INT 1_65535", 1, nullptr},
                            {"INT 1_0", -1, nullptr},
                            {"INT 1_5", 70000, nullptr},
                            {"INT 3_5", 1, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(PicEthernet, DistancesAreAbsolute)
{
    // Only the indexes count: |3 - 10| = 7 in either order, and "BOOL 1_0" against "2:DINT
    // 4_65535" gives 65535 although node, kind and area all differ. std::nullopt stands for a
    // refusal.
    ExpectDistances(driver, {
                                {"INT 1_3", "INT 1_10", 7},
                                {"INT 1_10", "INT 1_3", 7},
                                {"BOOL 1_0", "2:DINT 4_65535", 65535},
                                {"INT 1_3", "INT 3_3", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(PicEthernet, OrdersByNodeKindAndIndexButNotByArea)
{
    // Kind outranks index, as "INT 1_5" sorts after "BOOL 1_9" although 5 is below 9. The number
    // before the underscore does not count, so "INT 1_5" and "INT 2_5" compare equal.
    ExpectOrder(driver, {
                            {"INT 1_5", "INT 2_5", 0},
                            {"INT 1_5L", "INT 4_5", 0},
                            {"2:INT 1_5", "INT 1_5", 1},
                            {"INT 1_5", "BOOL 1_9", 1},
                            {"INT 1_5", "INT 1_6", -1},
                            {"2:BOOL 1_1", "1:TIME 1_9", 1},
                        });
}

TEST_F(PicEthernet, SplitsAndBuildsByTheFrameworkRule)
{
    // Each row gives the address, its base, the data type bit and the array index. The bit suffix
    // R moves from the base into the data type here: "BOOL 1_5R" splits into "BOOL 1_5" and
    // 0x40000. The serial driver keeps the R in the base.
    ExpectSplits(driver, {
                             {"DINT 1_5I2", "DINT 1_5", 0x10, 2},
                             {"3:REAL 2_7RF", "3:REAL 2_7", 0x100, 0},
                             {"BOOL 1_5R", "BOOL 1_5", 0x40000, 0},
                             {"BOOL 1_5", "BOOL 1_5", 0x1, 0},
                             {"INT 1_5", "INT 1_5", 0x2, 0},
                         });
    // The array index is written before the width suffix: 3 gives I3 and 0x400 gives SB. Index 0
    // adds nothing, as the next call shows.
    EXPECT_EQ(driver.BuildIO("INT 1_5", 0x400, 3), "INT 1_5I3SB");
    EXPECT_EQ(driver.BuildIO("DINT 1_5", 0x10, 0), "DINT 1_5");
    // Every data type is taken: the parser fits the suffix to the kind.
    EXPECT_EQ(driver.IsDatatypeSupported("WORD 1_5", 0x800), 1);
    EXPECT_EQ(driver.IsDatatypeSupported("BOOL 1_5", 0x1000), 1);
}

TEST_F(PicEthernet, EmptyAddressIsValidButNoOperand)
{
    ExpectEmptyAddressHasNoOperations(driver, "INT 1_5");
}

TEST_F(PicEthernet, NodePairsPickEntriesByNodeIdNotByTheirNumber)
{
    // The ids fill the table in order of arrival: 5 takes place 0 and 7 takes place 1, each
    // followed by its own checksum.
    ASSERT_EQ(driver.Configure({{"0_N", "5"}, {"0_C", "100"}, {"1_N", "7"}, {"1_C", "200"}}), 1);
    EXPECT_EQ(Entries(), (Values{"5", "100", "7", "200", "0", "0"}));
    // Node 7 is already at place 1, so that entry becomes current and 300 replaces 200. The 5 in
    // the key plays no part.
    ASSERT_EQ(driver.Configure({{"5_N", "7"}, {"5_C", "300"}}), 1);
    EXPECT_EQ(Entries(), (Values{"5", "100", "7", "300", "0", "0"}));
    // A key without a number still names a node here. Node 9 takes the last free place, and "0_C"
    // then goes to that entry, not to place 0.
    ASSERT_EQ(driver.Configure({{"_N", "9"}, {"0_C", "900"}, {"Timeout", "800"}}), 1);
    EXPECT_EQ(Entries(), (Values{"5", "100", "7", "300", "9", "900"}));
    EXPECT_EQ(driver.ConfigValue("Timeout"), "800");

    // A full table stores nothing and leaves no entry current until the next node id.
    ASSERT_EQ(driver.Configure({{"0_N", "11"}, {"0_C", "1"}}), 1);
    EXPECT_EQ(Entries(), (Values{"5", "100", "7", "300", "9", "900"}));
    // A known node can still be selected in a full table: 5 makes place 0 current again, and its
    // checksum changes from 100 to 55.
    ASSERT_EQ(driver.Configure({{"2_N", "5"}, {"2_C", "55"}}), 1);
    EXPECT_EQ(Entries(), (Values{"5", "55", "7", "300", "9", "900"}));
}

TEST_F(PicEthernet, CurrentEntryIsTheLibrarysAndOutlivesALoad)
{
    // Node 7 comes last, so place 1 stays current after this load, and the checksum in the next
    // load lands there.
    ASSERT_EQ(driver.Configure({{"0_N", "5"}, {"1_N", "7"}}), 1);
    ASSERT_EQ(driver.Configure({{"0_C", "70"}}), 1);
    EXPECT_EQ(Entries(), (Values{"5", "0", "7", "70", "0", "0"}));
    DriverSession other("drv_pic_mmc_tcp");
    ASSERT_TRUE(other.Open());
    // The second driver object has an empty table but uses the same current place 1, so 40 goes
    // into its entry 1 beside node id 0.
    ASSERT_EQ(other.Configure({{"0_C", "40"}}), 1);
    EXPECT_EQ(Entries(other), (Values{"0", "0", "0", "40", "0", "0"}));
    // Node 3 takes place 0 in the other object. That moves the shared place, so the next checksum
    // given to the first object goes to its node 5.
    ASSERT_EQ(other.Configure({{"0_N", "3"}}), 1);
    ASSERT_EQ(driver.Configure({{"0_C", "30"}}), 1);
    EXPECT_EQ(Entries(), (Values{"5", "30", "7", "70", "0", "0"}));
}

struct NodePairCase {
    std::vector<std::pair<const char*, const char*>> pairs; // after "0_N=5", "0_C=100"
    Values entries;
};

// Node ids and checksums read as atoi reads them. A node id beyond its byte left the entry
// before current, so that the checksum after it overwrote another controller's checksum.
TEST_F(PicEthernet, NodeValuesReadAsAtoiAndARefusedNodeLeavesNoEntryCurrent)
{
    // Each case is loaded onto a table that holds node 5 with checksum 100. Node "261" is 256 + 5
    // and must not be cut to 5, so 100 stays and the 7 is dropped. Checksums do keep their low 16
    // bits: 70000 - 65536 = 4464, and -1 reads back as 65535. "ABCD" has no digits and stores 0.
    const NodePairCase cases[] = {
        {{{"1_N", " +7x"}, {"1_C", "70"}}, {"5", "100", "7", "70", "0", "0"}},
        {{{"1_N", "261"}, {"1_C", "7"}}, {"5", "100", "0", "0", "0", "0"}},
        {{{"1_N", "-1"}, {"1_C", "7"}}, {"5", "100", "0", "0", "0", "0"}},
        {{{"1_N", "99999999999"}, {"1_C", "7"}}, {"5", "100", "0", "0", "0", "0"}},
        // No digits read as node 0: the first free entry, which stays free.
        {{{"1_N", "x"}, {"1_C", "7"}}, {"5", "100", "0", "7", "0", "0"}},
        {{{"1_N", "5x"}, {"1_C", "ABCD"}}, {"5", "0", "0", "0", "0", "0"}},
        {{{"1_N", "9"}, {"1_C", "70000"}, {"2_N", "8"}, {"2_C", "-1"}}, {"5", "100", "9", "4464", "8", "65535"}},
        {{{"1_N", "9"}, {"1_C", "1.5"}}, {"5", "100", "9", "1", "0", "0"}},
    };
    for (const NodePairCase& c : cases) {
        // The table survives a load, so each case needs a new driver object, or nodes of the case
        // before would still hold places.
        DriverSession fresh("drv_pic_mmc_tcp");
        ASSERT_TRUE(fresh.Open());
        // This also makes node 5 current, so a checksum wrongly stored after a refused node would
        // show up in place of 100.
        ASSERT_EQ(fresh.Configure({{"0_N", "5"}, {"0_C", "100"}}), 1);
        ASSERT_EQ(fresh.Configure(c.pairs), 1);
        EXPECT_EQ(Entries(fresh), c.entries) << c.pairs[0].second;
    }
    // Keys that only end like a node pair belong to the key table (and are unknown there).
    ASSERT_EQ(driver.Configure({{"0_N", "5"}, {"0_C", "100"}, {"0_NX", "9"}, {"A_N", "9"}, {"0_n", "9"}}), 1);
    // Had one of the three odd keys been taken as a node pair, node 9 would stand at place 1.
    EXPECT_EQ(Entries(), (Values{"5", "100", "0", "0", "0", "0"}));
    // In a transaction text a node id beyond its byte leaves the field at its default; the
    // other values are read as atoi reads them.
    ASSERT_EQ(SetTransaction(driver, "0_N=300\n0_C=70000\n1_N=7\n1_C=70\n2_N=x\n2_C=-1\n"), 1);
    // A transaction fills by position: node 7 stays at place 1 although place 0 has node id 0. A
    // refused id does not hold back its checksum, so place 0 still gets 4464.
    EXPECT_EQ(Entries(), (Values{"0", "4464", "7", "70", "0", "65535"}));
    ASSERT_EQ(SetTransaction(driver, "1_N=300\n1_N=9\n"), 1);
    // The values of the text before are gone, and a refused "1_N" does not keep a later "1_N" from
    // being stored.
    EXPECT_EQ(Entries(), (Values{"0", "0", "9", "0", "0", "0"}));
}

TEST_F(PicEthernet, EntriesReadBackInOrderAfterInitAndReload)
{
    // One key may name several nodes in a load. Places follow the order of arrival and are not
    // sorted, so 7 comes before 5.
    ASSERT_EQ(driver.Configure({{"9_N", "7"}, {"9_C", "700"}, {"9_N", "5"}, {"9_C", "500"}, {"IP_Addr2", "10.0.0.2"}}),
              1);
    ASSERT_EQ(driver.Configure({{"3_N", "8"}, {"3_C", "800"}}), 1);
    const Values expected{"7", "700", "5", "500", "8", "800"};
    ASSERT_EQ(Entries(), expected);

    // Through the configuration strings into a fresh driver object...
    DriverSession fresh("drv_pic_mmc_tcp");
    ASSERT_TRUE(fresh.Open());
    // The strings have to be sent between the start and end calls. Copying them by index keeps
    // each node id directly before its checksum, which is what puts the checksum in the right
    // entry.
    LDP(ld_StartConfigurationStrings)(fresh.Handle());
    for (short i = 0; i < LDP(ld_GetNoOfConfigurationStrings)(driver.Handle()); ++i) {
        const auto pair = driver.ConfigString(i);
        // Stops the test here, because the next line dereferences the pair.
        ASSERT_TRUE(pair);
        LDP(ld_SetConfigurationString)(fresh.Handle(), pair->first.c_str(), pair->second.c_str());
    }
    ASSERT_EQ(LDP(ld_EndConfigurationStrings)(fresh.Handle()), 1);
    EXPECT_EQ(Entries(fresh), expected);
    EXPECT_EQ(fresh.ConfigValue("IP_Addr2"), "10.0.0.2");

    // ...and through the transaction text into another.
    char text[1024];
    ASSERT_EQ(LDP(ld_GetConfigurationTransactionString)(driver.Handle(), text, sizeof text), 1);
    DriverSession reloaded("drv_pic_mmc_tcp");
    ASSERT_TRUE(reloaded.Open());
    ASSERT_EQ(SetTransaction(reloaded, text), 1);
    EXPECT_EQ(Entries(reloaded), expected);

    // The reset clears the entries as well, unlike that of the serial driver, which keeps its
    // table.
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(Entries(), (Values(6, "0")));
}

// An IP text longer than its field refused every pair beside it.
TEST_F(PicEthernet, IpTextsLongerThanFifteenCharactersAreCutToTheirField)
{
    // This text has exactly 15 characters and must come back whole.
    ASSERT_EQ(driver.Configure({{"IP_Addr3", "192.168.100.200"}}), 1);
    EXPECT_EQ(driver.ConfigValue("IP_Addr3"), "192.168.100.200");
    // With 16 characters the last one is dropped, and the pairs beside it are stored all the same.
    EXPECT_EQ(driver.Configure({{"IP_Addr", "192.168.100.2001"}, {"0_N", "5"}, {"Timeout", "900"}}), 1);
    EXPECT_EQ(driver.ConfigValue("IP_Addr"), "192.168.100.200");
    EXPECT_EQ(driver.ConfigValue("0_N"), "5");
    EXPECT_EQ(driver.ConfigValue("Timeout"), "900");
    EXPECT_EQ(SetTransaction(driver, "IP_Addr2=192.168.100.2001\n"), 1);
    EXPECT_EQ(driver.ConfigValue("IP_Addr2"), "192.168.100.200");
    // The transaction names just IP_Addr2, so IP_Addr3 goes back to its default.
    EXPECT_EQ(driver.ConfigValue("IP_Addr3"), "");
}

} // namespace
