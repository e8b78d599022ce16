// The IDEC PLC driver through its exports, loaded from the driver folder, for every protocol
// and model.

#include "PlcDriverChecks.h"
#include "support/DriverErrorTexts.h"

namespace {

// A test that calls no Select runs with the protocol and model the driver opens with, whose last
// input is I37 and last register D499. A selection lasts as long as the session, which ends with
// the test.
class Idec : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    // A failed ASSERT leaves only this helper, not the test that called it. The test is marked as
    // failed but goes on with the model selected before, so range errors that follow a failed
    // Select may be mere consequences.
    void Select(const char* protocol, const char* model) { ASSERT_EQ(driver.Select(protocol, model), 1); }

    DriverSession driver{"drv_idec_plc"};
};

TEST_F(Idec, Micro3ReadsWordAndOctalBitDigits)
{
    // In I, Q and M numbers the last digit is an octal bit and the digits before it are a decimal
    // word. I37 is word 3, bit 7, and I38 is no address at all because 8 is not a bit. Leading
    // zeros are dropped, but unlike in the IAI serial driver a station of 0 is written back.
    ExpectFormats(driver, {
                              {"I37", "I37"},
                              {"I0", "I0"},
                              {"I7", "I7"},
                              {"I007", "I7"},
                              {"q10", "Q10"},
                              {"M317", "M317"},
                              {"R63", "R63"},
                              {"D499", "D499"},
                              {"TP5", "TP5"},
                              {"T31", "T31"},
                              {"CP5", "CP5"},
                              {"C5", "C5"},
                              {"HSCP3", "HSCP3"},
                              {"HSC0", "HSC0"},
                              {"31:D10", "31:D10"},
                              {"0:D10", "0:D10"},
                              {"D10I2SB", "D10I2SB"},
                              {"  I1R", "I1R"},
                              {"I38", nullptr},
                              {"I39", nullptr},
                              {"I", nullptr},
                              {"I12385", nullptr},
                              {"D", nullptr},
                              // Numbers are read as "%hu" reads them; each of these was refused.
                              {"D 10", "D10"},
                              {"D70000", nullptr},
                              {"32:D10", nullptr},
                              {":D10", nullptr},
                              // The station is read as atoi reads it.
                              {"X:D10", "0:D10"},
                              {"2A:D10", "2:D10"},
                              {"+2 :D10", "2:D10"},
                              {"Z5", nullptr},
                          });
    // These are well formed and fail only on the limits, which the error text has to show. W is a
    // known operand without a single valid number in this model, whereas Z5 above is unknown.
    // D-65535 would become D1 if it were merely cut to 16 bits.
    ExpectFormats(driver,
                  {{"I40", nullptr},
                   {"Q40", nullptr},
                   {"M400", nullptr},
                   {"R64", nullptr},
                   {"D500", nullptr},
                   {"T32", nullptr},
                   {"HSC4", nullptr},
                   {"W1", nullptr},
                   {"W0", nullptr},
                   // Numbers and stations below 0, and word-and-bit numbers of more than four
                   // digits, lie outside every range; these were refused as no address.
                   {"D-1", nullptr},
                   {"T-1", nullptr},
                   {"R-1", nullptr},
                   {"D-65535", nullptr},
                   {"I12345", nullptr},
                   {"M10000", nullptr},
                   {"-1:D10", nullptr},
                   {"-2:D10", nullptr}},
                  kOutOfRange);
}

TEST_F(Idec, Fc3aAndMicroSmartTakeTheirOwnRanges)
{
    // Both protocols offer the FC3A, and its ranges must not depend on which of them was selected.
    // The bit digit shapes the limits: after M8237 comes M8240, and after I597 comes I600.
    for (const char* protocol : {"MICRO", "ONC"}) {
        Select(protocol, "FC3A");
        ExpectFormats(driver, {{"M8237", "M8237"}, {"D8999", "D8999"}, {"I107", "I107"}, {"I597", "I597"},
                               {"T255", "T255"}});
        ExpectFormats(driver, {{"D9000", nullptr}, {"M8240", nullptr}, {"I600", nullptr}, {"W1", nullptr}},
                      kOutOfRange);
    }
    Select("MICROSMART", "MICROSMART");
    ExpectFormats(driver, {{"I107", "I107"}, {"M1277", "M1277"}, {"D1299", "D1299"}, {"TP99", "TP99"}});
    ExpectFormats(driver, {{"I110", nullptr}, {"M1300", nullptr}, {"D1300", nullptr}, {"C100", nullptr}, {"W1", nullptr}}, kOutOfRange);
}

TEST_F(Idec, ClassifiesByOperand)
{
    // R is a bit operand although its number is plain decimal up to 63. The empty text and W1 are
    // neither bit nor word, the first because it names no operand and the second because it is out
    // of range.
    ExpectKinds(driver, {{"I7", 1, 0}, {"Q7", 1, 0}, {"M7", 1, 0}, {"R5", 1, 0}, {"D5", 0, 1}, {"T5", 0, 1},
                         {"HSC1", 0, 1}, {"", 0, 0}, {"W1", 0, 0}});
}

TEST_F(Idec, StepsTheStoredNumberWithinTheModelsRange)
{
    // Bit addresses step by a stored number, word times 8 plus bit. I7 is 7 and I10 is 8, so they
    // are neighbours, and M7 plus 9 is 16, or M20. Station and data type stay on the result. D0
    // minus 70000 must be refused and not wrapped into the range.
    ExpectSteps(driver, {
                            {"I7", 1, "I10"},
                            {"I10", -1, "I7"},
                            {"M7", 9, "M20"},
                            {"5:D10", 5, "5:D15"},
                            {"D10L", -10, "D0L"},
                            {"I37", 1, nullptr},
                            {"I0", -1, nullptr},
                            {"D499", 1, nullptr},
                            {"D0", -70000, nullptr},
                            {"I40", 1, nullptr, LD_ERR_VALIDATION},
                        });
    Select("MICRO", "FC3A");
    // The new model's limits apply at once to the open session. I7 plus 100 is 107, which is word
    // 13, bit 3, or I133; the model used above ends at I37, stored as 31.
    ExpectSteps(driver, {{"M8236", 1, "M8237"}, {"M8237", 1, nullptr}, {"I7", 100, "I133"}});
}

TEST_F(Idec, DistancesAreStoredNumbers)
{
    // The stored numbers are subtracted without comparing the operands, so D5 to I7 is 5 minus 7,
    // or -2. The IAI drivers give no distance between different devices, so a caller that needs
    // one operand has to check that itself here.
    ExpectDistances(driver, {
                                {"I10", "I7", 1},
                                {"I7", "I10", -1},
                                {"M20", "M7", 9},
                                {"D15", "D10", 5},
                                {"D5", "I7", -2},
                                {"I40", "I7", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(Idec, OrdersByOperandNumberAndStation)
{
    // The operand decides first, so D9 comes before I0, then the number, then the station. An
    // address without a station sorts after the same address with one, the reverse of the IAI
    // controller driver.
    ExpectOrder(driver, {
                            {"TP5", "T5", -1},
                            {"CP5", "C5", -1},
                            {"D9", "I0", -1},
                            {"I7", "I10", -1},
                            {"1:D5", "D6", -1},
                            {"D5", "1:D5", 1},
                            {"d5L", "D5", 0},
                        });
    EXPECT_EQ(driver.Compare("D5", "I8"), std::nullopt);
    EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
}

TEST_F(Idec, SplitsAndBuildsWithDataTypesAndIndexRegisters)
{
    // The trailing R of I7R is a data type, 0x40000, while the leading R of R5 is the operand,
    // which as a bit gets 0x1.
    ExpectSplits(driver, {
                             {"I7R", "I7", 0x40000, 0},
                             {"R5", "R5", 0x1, 0},
                             {"31:D10I2SB", "31:D10", 0x400, 2},
                             {"T5L", "T5", 0x10, 0},
                         });
    EXPECT_EQ(driver.BuildIO("D100", 0x400, 4), "D100I4SB");
    EXPECT_EQ(driver.IsDatatypeSupported("I7", 0x10), 1);
}

TEST_F(Idec, ConventionalNotationCarriesAddressesInRange)
{
    // The notation wraps the address in "SimplIO=" and a semicolon, and reading it back must
    // return the same address. Writing it checks the model's limits as well: I40 fails on its
    // range and I8 on its bit digit, each with its own text.
    const int h = driver.Handle();
    char out[64];
    ASSERT_EQ(LDP(ld_IOToConvNotation)(h, "31:I37", out, sizeof out), 1);
    EXPECT_STREQ(out, "SimplIO=31:I37;");
    ASSERT_EQ(LDP(ld_IOFromConvNotation)(h, "SimplIO=31:I37;", out, sizeof out), 1);
    EXPECT_STREQ(out, "31:I37");
    EXPECT_EQ(LDP(ld_IOToConvNotation)(h, "I40", out, sizeof out), 0);
    EXPECT_EQ(driver.LastErrorText(), kOutOfRange);
    EXPECT_EQ(LDP(ld_IOToConvNotation)(h, "I8", out, sizeof out), 0);
    EXPECT_EQ(driver.LastErrorText(), "Invalid I/O");
}

TEST_F(Idec, EmptyAddressIsValidButNoOperand)
{
    // Being valid and naming an operand are separate answers: the empty text is not an error, yet
    // there is nothing in it to step or measure from.
    ExpectEmptyAddressHasNoOperations(driver, "D1");
}

TEST_F(Idec, BadInputIsRefusedWithoutHarm)
{
    // The list is run for two models because their limits differ. It holds operands without
    // digits, two stations in a row and an index letter without its register.
    const std::vector<std::string> extra = {"I", "I8", "I99999999", "HSC", "HSCP", "TP", "31:", "1:1:D1",
                                            "D99999999999", "D1I", "W"};
    ExpectBadInputIsRefusedSafely(driver, extra);
    Select("MICROSMART", "MICROSMART");
    ExpectBadInputIsRefusedSafely(driver, extra);
}

TEST_F(Idec, KeepsTheDefaultStationOnly)
{
    ExpectConfiguration(driver, {{"DefaultStation", "0"}});
    ASSERT_EQ(driver.Configure({{"DefaultStation", "17"}}), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "17");
    // The foreign key is accepted, and the transaction still sets the station back from 17 to 0.
    ASSERT_EQ(SetTransaction(driver, "Other=1\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "0");
    ASSERT_EQ(SetTransaction(driver, "DefaultStation=9\n"), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "9");
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("DefaultStation"), "0");
}

TEST_F(Idec, AnswersFunctionsOneThreeAndFourAndItsSerialDefaults)
{
    const int h = driver.Handle();
    for (short function = 0; function <= 5; ++function)
        EXPECT_EQ(LDP(ld_IsFunctionSupported)(h, function), function == 1 || function == 3 || function == 4)
            << function;
    EXPECT_EQ(LDP(ld_MaxLenAddress)(h), 16);
    EXPECT_EQ(LDP(ld_AddressBase)(h, "D1"), 10);
    EXPECT_EQ(LDP(ld_GetNoOfProtocols)(h), 3);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 9600, 7, 1, 'E'}));
}

TEST_F(Idec, ProtocolsShareTheirModelsAndImages)
{
    const int h = driver.Handle();
    char ui[64], name[64];
    ASSERT_EQ(LDP(ld_GetProtocol)(h, 1, ui, sizeof ui, name, sizeof name), 1);
    EXPECT_STREQ(ui, "OpenNet Controller");
    EXPECT_STREQ(name, "ONC");
    ASSERT_EQ(LDP(ld_GetNoOfPLCModels)(h, 1), 2);
    ASSERT_EQ(LDP(ld_GetPLCModel)(h, 1, 1, ui, sizeof ui, name, sizeof name), 1);
    EXPECT_STREQ(name, "FC3A");
    ASSERT_EQ(LDP(ld_GetProtocol)(h, 2, ui, sizeof ui, name, sizeof name), 1);
    EXPECT_STREQ(ui, "MICROSmart Controller");
    EXPECT_STREQ(name, "MICROSMART");
    ASSERT_EQ(LDP(ld_GetNoOfPLCModels)(h, 2), 1);
    ASSERT_EQ(LDP(ld_GetPLCModel)(h, 2, 0, ui, sizeof ui, name, sizeof name), 1);
    EXPECT_STREQ(ui, "FC4A");
    EXPECT_STREQ(name, "MICROSMART");
    // A model has to belong to the selected protocol: FC3A is listed under ONC but not here.
    // Select takes the internal name MICROSMART, not FC4A, which is only the text shown to the
    // user.
    EXPECT_EQ(driver.Select("MICROSMART", "FC3A"), 0);

    Select("MICROSMART", "MICROSMART");
    int version = 0, driverId = 0;
    ASSERT_EQ(LDP(ld_GetDriverInfo)(h, name, sizeof name, &version, &driverId), 1);
    // The image is named MICRO although MICROSMART is selected, so this name does not tell which
    // protocol is active.
    EXPECT_STREQ(name, "MICRO");
    EXPECT_EQ(driverId, 0x01000c05);
    EXPECT_EQ(LDP(ld_GetDriverSupportsTerminal)(h, "Q50 v1.0"), 1);
    const int q50 = LDP(ld_GetDriverBinarySizeForTerminal)(h, "Q50 v1.0");
    // This must stop the test before the size is used. A negative size would become a huge vector,
    // and with fewer than three bytes the label's start would lie past the end of the image.
    ASSERT_GT(q50, 3);
    std::vector<unsigned char> image(static_cast<std::size_t>(q50));
    ASSERT_EQ(LDP(ld_GetDriverBinaryForTerminal)(h, "Q50 v1.0", image.data(), 0, q50), 1);
    const std::string label(image.begin() + 3, image.end());
    EXPECT_NE(label.find("MICRO 1112"), std::string::npos);
    ASSERT_EQ(LDP(ld_GetDriverInfo)(h, name, sizeof name, &version, &driverId), 1);
    EXPECT_EQ(version, 0x010000);
}

} // namespace
