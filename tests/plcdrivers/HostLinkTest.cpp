// The Host Link driver through its exports, loaded from the driver folder, in both series.

#include "PlcDriverChecks.h"

namespace {

// Select finds a model by protocol name and model name together, so this text has to match the
// driver's own spelling.
constexpr char kProtocol[] = "OMRON Host Link";
// The data type bit that the address suffix "SB" stands for, as the split and build checks further
// down show.
constexpr int kBcd16 = 0x400;

// Holds a session on the Host Link library that SetUp opens for each test. The driver starts on
// the C series, and SelectCs1 moves the session to the other model. The model decides which area
// names are read and written, so a test checks the C series first and switches afterwards; the
// same text can be valid before the switch and refused after it.
class HostLink : public ::testing::Test {
protected:
    // If loading fails, gtest skips the test body, so the calls below can count on an open driver.
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    // Selects by name; setting the configuration value PLCModel to 1 leads to the same model. The
    // change lasts for the rest of the test unless the test selects again.
    void SelectCs1() { ASSERT_EQ(driver.Select(kProtocol, "CS1 Series"), 1); }

    // Turns the export's result and output parameter into one value. An empty optional means the
    // call was refused, and the reason is then in LastError: either the address cannot be read or
    // it has no default type.
    std::optional<int> DefaultDatatype(const char* io)
    {
        int datatype = 0;
        if (!LDP(ld_GetDefaultDatatype)(driver.Handle(), io, &datatype))
            return std::nullopt;
        return datatype;
    }

    DriverSession driver{"drv_hostlink_c_cs1"};
};

TEST_F(HostLink, CSeriesReadsItsAreaNames)
{
    // An address without an area name is an IR address, and the name is added on writing. A
    // station runs from 0 to 31 and is left out when it is 0; a number runs from 0 to 32767 and a
    // bit from 0 to 15, written without leading zeros. DM, EM, RC and TC take no bit. The EM bank
    // is hexadecimal and written in upper case, while the other numbers are decimal.
    ExpectFormats(driver, {
                              {"DM100", "DM100"},
                              {"IR100.05", "IR100.5"},
                              {"100.3", "IR100.3"},
                              {"ar5.15", "AR5.15"},
                              {"HR0.0", "HR0.0"},
                              {"LR63", "LR63"},
                              {"RC12", "RC12"},
                              {"TC7", "TC7"},
                              {"EM10-2", "EM10-2"},
                              {"EM10-a", "EM10-A"},
                              {"EM10-1F", "EM10-1F"},
                              {"EM10", "EM10"},
                              {"DM32767", "DM32767"},
                              {"  DM1L", "DM1L"},
                              {"DM1I3SB", "DM1I3SB"},
                              {"IR1.2I8R", "IR1.2I8R"},
                              {"IR100I2", "IR100I2"},
                              // The station was lost on every formatting.
                              {"31:DM1", "31:DM1"},
                              {"0:DM1", "DM1"},
                              {"DM100.1", nullptr},
                              {"RC1.1", nullptr},
                              {"TC7.1", nullptr},
                              {"EM1.1", nullptr},
                              {"IR100.16", nullptr},
                              {"IR100.", nullptr},
                              // Numbers are read as "%hd" reads them; each of these was refused.
                              {"DM 100", "DM100"},
                              {"IR100. 5", "IR100.5"},
                              {"DM-1", nullptr},
                              {"IR100.-1", nullptr},
                              {"IR.1", nullptr},
                              {"32:DM1", nullptr},
                              {":DM1", nullptr},
                              // The station is read as atoi reads it.
                              {"3X:DM1", "3:DM1"},
                              {" +3 :DM1", "3:DM1"},
                              {"X:DM1", "DM1"},
                              {"-1:DM1", nullptr},
                              {"1:", nullptr},
                              {"DM", nullptr},
                              {"T5", nullptr},
                              {"C5", nullptr},
                              {"CIO5", nullptr},
                              {"D5", nullptr},
                              {"XX5", nullptr},
                              // Numbers were read signed and wrapped.
                              {"DM32768", nullptr},
                              {"DM65537", nullptr},
                              {"DM-1", nullptr},
                              // The bank is read as "%X" reads it; no number behind the dash
                              // is no bank (it was refused), FF is no bank either.
                              {"EM10-", "EM10"},
                              {"EM10- 0x1f", "EM10-1F"},
                              {"EM10-FF", nullptr},
                              {"EM10-100", nullptr},
                          });
}

TEST_F(HostLink, Cs1SeriesReadsItsAreaNames)
{
    // The names below are read only after this switch: in the C series T5, C5, D5 and CIO5 are
    // refused.
    SelectCs1();
    // CIO is the area meant when no name is given, and it is written without one, so "CIO100.3"
    // and "100.3" give the same text. The names of the C series are refused here, apart from LR,
    // which both series share. T and C take no bit, and neither does D.
    ExpectFormats(driver, {
                              {"CIO100.3", "100.3"},
                              {"100.3", "100.3"},
                              {"CIO100", "100"},
                              {"A5.1", "A5.1"},
                              {"D100", "D100"},
                              {"H7", "H7"},
                              {"LR2.4", "LR2.4"},
                              {"T5", "T5"},
                              {"C5SB", "C5SB"},
                              {"E10-A", "E10-A"},
                              {"E10-2", "E10-2"},
                              {"31:D1", "31:D1"},
                              {"CIO5I2", "5I2"},
                              // The index register is read behind the area name: the "I" of
                              // "CIO" would name none.
                              {"CIO100I2", "100I2"},
                              {"5:CIO100I2", "5:100I2"},
                              {"TC5", nullptr},
                              {"DM100", nullptr},
                              {"EM10-2", nullptr},
                              {"IR100", nullptr},
                              {"AR5", nullptr},
                              {"RC5", nullptr},
                              {"T5.1", nullptr},
                              {"D5.1", nullptr},
                              {"T", nullptr},
                              {"TX", nullptr},
                          });
}

// The series was one mode for the whole library, refreshed only when the selected model was
// asked for, so an instance read with the names of another instance's model.
TEST_F(HostLink, EachInstanceReadsWithItsOwnModelFromItsSelection)
{
    // A second session on the same library, open together with the one of the fixture, so that a
    // mode shared between them would show.
    DriverSession other("drv_hostlink_c_cs1");
    ASSERT_TRUE(other.Open());
    ASSERT_EQ(other.Select(kProtocol, "CS1 Series"), 1);
    EXPECT_EQ(other.Validate("T5"), 1);
    EXPECT_EQ(other.Validate("TC5"), 0);
    // Asked after the other session has switched and has read an address: this one must still use
    // the C series names.
    EXPECT_EQ(driver.Validate("TC5"), 1);
    EXPECT_EQ(driver.Validate("T5"), 0);
    // The same bit address is written by both sessions in turn, each in its own spelling: without
    // a name in CS1, with "IR" in the C series.
    EXPECT_EQ(other.Add("CIO100.3", 0), "100.3");
    EXPECT_EQ(driver.Add("100.3", 0), "IR100.3");
    // Going back to the first model has to work as well; TC5, refused by this session above, is
    // valid again.
    ASSERT_EQ(other.Select(kProtocol, "C Series"), 1);
    EXPECT_EQ(other.Validate("TC5"), 1);
}

TEST_F(HostLink, ClassifiesBitsWordsTimersAndCounters)
{
    // The C series has two names for a timer or counter: TC is the flag, a bit, and RC the value,
    // a word. DM100.1 is neither because it is not a valid address.
    ExpectKinds(driver, {{"DM100", 0, 1},
                         {"IR100.5", 1, 0},
                         {"IR100", 0, 1},
                         {"TC7", 1, 0},
                         {"RC7", 0, 1},
                         {"EM1", 0, 1},
                         {"DM100.1", 0, 0},
                         {"", 0, 0}});
    SelectCs1();
    // In CS1 a single name covers flag and value, so T5 and C5 answer yes to both questions.
    // Callers must not conclude from "is a bit" that an address is no word.
    ExpectKinds(driver, {{"T5", 1, 1}, {"C5", 1, 1}, {"CIO1.1", 1, 0}, {"H1", 0, 1}});
}

TEST_F(HostLink, TimersAndCountersDefaultToBcd16)
{
    EXPECT_EQ(DefaultDatatype("RC5"), kBcd16);
    // DM5 is a valid address without a default type, which is reported as not supported. An
    // address that cannot be read gives a validation error instead, as T5 does below.
    EXPECT_EQ(DefaultDatatype("DM5"), std::nullopt);
    EXPECT_EQ(driver.LastError(), LD_ERR_NOT_SUPPORTED);
    // TC is the completion flag and not the value, so the BCD default of RC does not apply to it.
    EXPECT_EQ(DefaultDatatype("TC5"), std::nullopt);
    EXPECT_EQ(DefaultDatatype("T5"), std::nullopt);
    EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
    SelectCs1();
    // T5 was refused a moment ago and now names a value of its own, with the same default type as
    // RC in the C series.
    EXPECT_EQ(DefaultDatatype("T5"), kBcd16);
    EXPECT_EQ(DefaultDatatype("C5"), kBcd16);
    EXPECT_EQ(DefaultDatatype("D5"), std::nullopt);
}

TEST_F(HostLink, StepsBitsAtSixteenToANumberAndWordsByOne)
{
    // A bit address is stepped as number * 16 + bit: IR10.3 is 163, plus 20 is 183, which is 11 *
    // 16 + 7, so IR11.7. Going down, 163 - 20 = 143 gives IR8.15. Addresses without a bit move by
    // whole numbers and keep station, bank and suffix. A result below 0 or past number 32767 is
    // refused and does not wrap.
    ExpectSteps(driver, {
                            {"IR10.3", 20, "IR11.7"},
                            {"IR10.15", 1, "IR11.0"},
                            {"IR11.0", -1, "IR10.15"},
                            {"IR10.3", -20, "IR8.15"},
                            {"IR10.3", 160, "IR20.3"},
                            {"31:DM1", 1, "31:DM2"},
                            {"DM5L", 3, "DM8L"},
                            {"EM10-2", 1, "EM11-2"},
                            // A completion flag stepped the bit it does not have: TC7 + 1 was TC7.
                            {"TC7", 1, "TC8"},
                            {"DM32767", 1, nullptr},
                            {"DM0", -1, nullptr},
                            {"IR0.0", -1, nullptr},
                            {"IR32767.15", 1, nullptr},
                            {"DM", 1, nullptr, LD_ERR_VALIDATION},
                        });
    SelectCs1();
    // The CS1 series uses the same arithmetic; the result is written in its own form, without the
    // CIO prefix.
    ExpectSteps(driver, {{"CIO10.3", 20, "11.7"}, {"T5", 1, "T6"}});
}

TEST_F(HostLink, DistancesAreTheInverseOfSteps)
{
    // Two bit addresses are subtracted in bits: 11 * 16 + 7 less 10 * 16 + 3 is 183 - 163 = 20. If
    // one side has no bit, as with IR11 and IR10.3, the words are subtracted instead, which gives
    // 1.
    ExpectDistances(driver, {
                                {"IR11.7", "IR10.3", 20},
                                {"IR10.3", "IR11.7", -20},
                                {"DM9", "DM5", 4},
                                {"IR11", "IR10.3", 1},
                                {"TC8", "TC7", 1},
                                {"DM", "DM5", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(HostLink, OrdersByStationAreaNumberBankAndBit)
{
    // Station counts first, then area, number, bank and bit, so DM100 comes before EM1 although
    // its number is larger. A missing part is not treated alike everywhere: an EM address without
    // a bank sorts behind those with one, while a word sorts ahead of its own bits. Suffixes and
    // upper or lower case make no difference.
    ExpectOrder(driver, {
                            {"DM100", "1:DM1", -1},
                            {"DM100", "EM1", -1},
                            {"DM1", "DM2", -1},
                            {"EM1-1", "EM1-2", -1},
                            {"EM1-2", "EM1", -1},
                            {"IR1", "IR1.0", -1},
                            {"IR1.3", "IR1.4", -1},
                            {"dm1L", "DM1", 0},
                        });
    // An unreadable address has no place in the order, so Compare gives no result at all. Callers
    // have to handle that case before they sort by it.
    EXPECT_EQ(driver.Compare("DM1", "DM"), std::nullopt);
    EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
    // Station 32 is one past the highest station, which makes the whole address unreadable.
    EXPECT_EQ(driver.Compare("32:DM1", "DM1"), std::nullopt);
}

TEST_F(HostLink, SplitsAndBuildsWithDataTypesAndIndexRegisters)
{
    // The columns are the bare address, the type mask and the index register. TC5 carries no
    // suffix, yet gets 0x1 because it is a flag. The station stays with the address, so it is not
    // lost when the parts are put together again.
    ExpectSplits(driver, {
                             {"IR1.3R", "IR1.3", 0x40000, 0},
                             {"TC5", "TC5", 0x1, 0},
                             {"31:DM100I2SB", "31:DM100", 0x400, 2},
                             {"EM1-3L", "EM1-3", 0x10, 0},
                         });
    // Building puts the index register first and the type suffix behind it, the same order as in
    // "DM100I2SB".
    EXPECT_EQ(driver.BuildIO("DM100", 0x400, 4), "DM100I4SB");
    // The type 0x1 needs no suffix on an address that is a bit already.
    EXPECT_EQ(driver.BuildIO("IR1.1", 0x1, 0), "IR1.1");
    EXPECT_EQ(driver.IsDatatypeSupported("TC5", 0x10), 1);
    SelectCs1();
    // The bare address is the written form and not a cut-off piece of the input, so CIO1.1 comes
    // back as 1.1.
    ExpectSplits(driver, {{"T5SB", "T5", 0x400, 0}, {"CIO1.1", "1.1", 0x1, 0}});
}

TEST_F(HostLink, ConventionalNotationCarriesValidAddresses)
{
    // The handle is kept for the whole test and stays in use after the model is switched below.
    const int h = driver.Handle();
    char out[64];
    // The station is part of the address and has to survive the way into the notation and back.
    // The check is fatal because the buffer has no contents until the call succeeds.
    ASSERT_EQ(LDP(ld_IOToConvNotation)(h, "31:IR1.2", out, sizeof out), 1);
    EXPECT_STREQ(out, "SimplIO=31:IR1.2;");
    ASSERT_EQ(LDP(ld_IOFromConvNotation)(h, "SimplIO=31:IR1.2;", out, sizeof out), 1);
    EXPECT_STREQ(out, "31:IR1.2");
    // The three are refused for different reasons: a name of the other series, a station past 31,
    // and no address at all. They share one error code, so a caller cannot tell them apart by it.
    for (const char* bad : {"T5", "32:DM1", ""}) {
        EXPECT_EQ(LDP(ld_IOToConvNotation)(h, bad, out, sizeof out), 0) << bad;
        EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION) << bad;
    }
    SelectCs1();
    // The same text that failed in the loop is accepted once the model knows the name.
    ASSERT_EQ(LDP(ld_IOToConvNotation)(h, "T5", out, sizeof out), 1);
    EXPECT_STREQ(out, "SimplIO=T5;");
}

TEST_F(HostLink, EmptyAddressIsValidButNoOperand)
{
    // DM1 is the valid address the helper sets against the empty one.
    ExpectEmptyAddressHasNoOperations(driver, "DM1");
}

TEST_F(HostLink, BadInputIsRefusedWithoutHarm)
{
    // The long numbers go past 32 bits, and the 41 nines past 64 bits as well; the others lack a
    // number, a bank or an address behind the station.
    const std::vector<std::string> extra = {"DM", "EM1-", "EM1-FFFFFFFFFF", "IR1.99999999999", "DM99999999999",
                                            "31:", "1:T5", "E", "-", "9" + std::string(40, '9')};
    // The list runs once per series, because the area names known to the model decide how far a
    // text is read before it fails.
    ExpectBadInputIsRefusedSafely(driver, extra);
    SelectCs1();
    ExpectBadInputIsRefusedSafely(driver, extra);
}

TEST_F(HostLink, ListsTheStationAndAnswersTheModelByIndex)
{
    // The count covers the station and leaves the model out, although index 1 answers with it. A
    // loop up to the count therefore does not see PLCModel.
    EXPECT_EQ(LDP(ld_GetNoOfConfigurationStrings)(driver.Handle()), 1);
    EXPECT_EQ(driver.ConfigString(0), std::make_pair(std::string("DefaultStation"), std::string("0")));
    EXPECT_EQ(driver.ConfigString(1), std::make_pair(std::string("PLCModel"), std::string("0")));
    // Index 1 is the last one that answers; 2, 100 and a negative index are refused with an error.
    for (short index : {2, -1, 100}) {
        EXPECT_FALSE(driver.ConfigString(index)) << index;
        EXPECT_EQ(driver.LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
    }
    // The station is kept as given, even 300. The limit of 31 applies to a station written in an
    // address and is not checked here.
    ASSERT_EQ(driver.Configure({{"DefaultStation", "300"}, {"PLCModel", "1"}}), 1);
    EXPECT_EQ(driver.ConfigString(0), std::make_pair(std::string("DefaultStation"), std::string("300")));
    // The model value selects the model, and with it the area names.
    EXPECT_EQ(driver.ConfigString(1), std::make_pair(std::string("PLCModel"), std::string("1")));
    EXPECT_EQ(driver.Validate("T5"), 1);
    // A reset puts the station back to its default but keeps the chosen model: PLCModel is still 1
    // afterwards. Code that wants the C series again has to select it.
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigString(0), std::make_pair(std::string("DefaultStation"), std::string("0")));
    EXPECT_EQ(driver.ConfigString(1), std::make_pair(std::string("PLCModel"), std::string("1")));
}

TEST_F(HostLink, TransactionTextNamesTheStationStation)
{
    ASSERT_EQ(driver.Configure({{"DefaultStation", "12"}}), 1);
    char text[128];
    ASSERT_EQ(LDP(ld_GetConfigurationTransactionString)(driver.Handle(), text, sizeof text), 1);
    // The transaction text calls the station "Station", while the configuration strings call it
    // "DefaultStation". Each key stands on its own line, and the last line ends in a line break
    // too.
    EXPECT_STREQ(text, "Station=12\nPLCModel=0\n");
    ASSERT_EQ(SetTransaction(driver, "Station=7\nPLCModel=1\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "7");
    // The text switches the model along with the station: CIO is a name the C series does not
    // know.
    EXPECT_EQ(driver.Validate("CIO1.1"), 1);
    // A key the text lacks is set to 0: without the model the driver is back on the C
    // series (it kept the CS1 series), without the station it takes station 0.
    ASSERT_EQ(SetTransaction(driver, "Station=9\n"), 1);
    EXPECT_EQ(driver.ConfigString(1), std::make_pair(std::string("PLCModel"), std::string("0")));
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "9");
    EXPECT_EQ(driver.Validate("IR1.1"), 1);
    EXPECT_EQ(driver.Validate("CIO1.1"), 0);
    // The opposite case: the text names the model and not the station, so the 9 from before
    // becomes 0.
    ASSERT_EQ(SetTransaction(driver, "PLCModel=1\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "0");
    EXPECT_EQ(driver.Validate("CIO1.1"), 1);
    // Back to the C series first, so that the next text, with an index that has no model, finds a
    // known model to keep.
    ASSERT_EQ(SetTransaction(driver, "PLCModel=0\n"), 1);
    // A model index without a model keeps the model; the other keys are taken.
    EXPECT_EQ(SetTransaction(driver, "PLCModel=2\nStation=4\n"), 1);
    // IR is still read, so model 0 stayed in force although the text asked for model 2.
    EXPECT_EQ(driver.Validate("IR1.1"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "4");
}

TEST_F(HostLink, AnswersTheFrameworkPortsAndItsSerialDefaults)
{
    const int h = driver.Handle();
    // Functions 1, 2 and 3 are supported; 0, 4 and 5 lie on either side of that range and have to
    // answer 0.
    for (short function = 0; function <= 5; ++function)
        EXPECT_EQ(LDP(ld_IsFunctionSupported)(h, function), function >= 1 && function <= 3) << function;
    EXPECT_EQ(LDP(ld_MaxLenAddress)(h), 20);
    EXPECT_EQ(LDP(ld_AddressBase)(h, "DM1"), 10);
    ExpectFunctionPorts(driver, {{5, 1, 1}, {5, 2, 1}, {2, 7, 1}, {2, 5, 0}, {4, 1, 0}});
    // The parentheses keep the commas of the braced value from splitting the macro arguments.
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 9600, 7, 2, 'E'}));
}

TEST_F(HostLink, Q50FamilyTakesItsImageWithoutAVersionOfItsOwn)
{
    const int h = driver.Handle();
    for (const char* terminal : {"Q-series", "DRIVER 1", "DRIVER 2", "Q50 v1.0"})
        EXPECT_EQ(LDP(ld_GetDriverSupportsTerminal)(h, terminal), 1) << terminal;
    char name[64];
    int version = 0, driverId = 0;
    ASSERT_EQ(LDP(ld_GetDriverInfo)(h, name, sizeof name, &version, &driverId), 1);
    EXPECT_EQ(version, 0x010000);
    // The size is asked for first, because the caller provides the memory the image is copied
    // into.
    const int q50 = LDP(ld_GetDriverBinarySizeForTerminal)(h, "Q50 v1.0");
    // The label below starts at byte 3, so a shorter image would put the start of that range past
    // its end. The check is fatal for this reason.
    ASSERT_GT(q50, 3);
    std::vector<unsigned char> image(static_cast<std::size_t>(q50));
    ASSERT_EQ(LDP(ld_GetDriverBinaryForTerminal)(h, "Q50 v1.0", image.data(), 0, q50), 1);
    // The bytes are taken into a string by range, so zero bytes in the image do not end it and the
    // search covers everything behind the first three.
    const std::string label(image.begin() + 3, image.end());
    EXPECT_NE(label.find("OMRON 1112"), std::string::npos);
    // A terminal name without an image gives size 0, and the error says that the image is missing.
    // A caller has to check for 0 before it allocates and copies.
    EXPECT_EQ(LDP(ld_GetDriverBinarySizeForTerminal)(h, "Q50 v1.1"), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_IMAGE_MISSING);
}

} // namespace
