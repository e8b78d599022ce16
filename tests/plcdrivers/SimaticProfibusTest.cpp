// The S7 Profibus DP driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"
#include "support/DriverErrorTexts.h"
#include "support/TempDir.h"

#include <filesystem>

namespace {

// Checks how the S7 Profibus driver reads, writes, steps, compares and splits addresses, and how
// its one setting, MultiDB, changes what it accepts. With 0 a data word is DBW4, with 1 it must be
// DB5.DBW4, and each access refuses the other's form. The library keeps the last access it took in
// and gives it to new driver objects, so SetUp writes 0 after opening, and tests that need named
// data blocks switch over before their cases run. The language model is a separate choice and
// starts as English. Refused addresses set LD_ERR_VALIDATION here, with one of two texts.
class SimaticProfibus : public ::testing::Test {
protected:
    // Every test starts with single data-block access, remembered by the library too.
    void SetUp() override
    {
        // Opening comes first because the transaction text is set through the handle of the open
        // driver.
        ASSERT_TRUE(driver.Open()) << driver.LoadError();
        ASSERT_EQ(SetTransaction(driver, "MultiDB=0\n"), 1);
    }

    void UseGerman() { ASSERT_EQ(driver.Select("SIS7DP", "S7_SIMATIC_GER"), 1); }
    // This also changes what the library remembers, so a driver object created later in the same
    // process starts with multiple access too.
    void UseMultiDataBlock() { ASSERT_EQ(SetTransaction(driver, "MultiDB=1\n"), 1); }

    DriverSession driver{"drv_simatic7_profibus"};
};

TEST_F(SimaticProfibus, EnglishModelReadsBothLanguagesAndWritesEnglish)
{
    // Case and leading blanks do not matter. The written size letter follows the width: SB on MD
    // becomes LB, LH on MW becomes SH, and RB widens MW4 to MD4. Bits end at byte 8191, because
    // 8191 * 8 + 7 = 65535 is the largest 16-bit bit number; I8192.0 would be 65536. An index
    // register may stand before the type and keeps its place, as in MW10I2SB.
    ExpectFormats(driver, {
                              {"I1.3", "I1.3"},
                              {"E1.3", "I1.3"},
                              {"Q2.0", "Q2.0"},
                              {"a2.0", "Q2.0"},
                              {"M1.7", "M1.7"},
                              {"  i8191.7", "I8191.7"},
                              {"EW4", "IW4"},
                              {"AD8", "QD8"},
                              {"MW10", "MW10"},
                              {"MD10", "MD10"},
                              {"MD10+", "MD10+"},
                              {"MW10+", "MW10+"},
                              {"MW10L", "MW10"},
                              {"MW10L+", "MW10+"},
                              {"MW4RB", "MD4RB"},
                              {"MD10SB", "MD10LB"},
                              {"MW10LH", "MW10SH"},
                              {"M1.3R", "M1.3R"},
                              {"MW10I3", "MW10I3"},
                              // "I9" names no index register: it was dropped from the address.
                              {"MW10I9", nullptr},
                              {"MW10SBI9", nullptr},
                              {"MW10I2SB", "MW10I2SB"},
                              {"DBW4", "DBW4"},
                              {"DBD4", "DBD4"},
                              {"DBX4.3", "DBX4.3"},
                              {"DBX8191.7", "DBX8191.7"},
                              {"MW65534", "MW65534"},
                              {"I8192.0", nullptr},
                              {"M1.8", nullptr},
                              {"M1.", nullptr},
                              {"M.1", nullptr},
                              {"MB10", nullptr},
                              {"MX4.3", nullptr},
                              {"MX4", nullptr},
                              {"MW", nullptr},
                              {"MW-1", nullptr},
                              // A bit is read as "%hu" reads it; it was refused. The byte of a
                              // word follows its width letter as a digit.
                              {"I1. 3", "I1.3"},
                              {"DBX4. 3", "DBX4.3"},
                              {"MW 10", nullptr},
                              {"M1.-1", nullptr},
                              {"DB5.DBW4", nullptr},
                              {"DBB4", nullptr},
                              // Numbers beyond their 16-bit field were wrapped into small ones.
                              {"MW65536", nullptr},
                              {"DBX8192.0", nullptr},
                              {"W10", nullptr},
                              {"T5", nullptr},
                          });
    // 65535 still fits 16 bits and reads as a number, but a word there would need a byte beyond
    // the range; 65534 is the last one taken. This refusal has its own error text, apart from the
    // "Invalid I/O" of texts that do not parse.
    ExpectFormats(driver, {{"MW65535", nullptr}, {"DBD65535", nullptr}}, kInvalidAddress);
}

TEST_F(SimaticProfibus, GermanModelWritesGermanMnemonics)
{
    UseGerman();
    // Both languages are still read; inputs and outputs are written as E and A. Flags and
    // data-block operands have the same letters in both models.
    ExpectFormats(driver, {
                              {"E1.3", "E1.3"},
                              {"I1.3", "E1.3"},
                              {"Q2.0", "A2.0"},
                              {"A2.0", "A2.0"},
                              {"IW4", "EW4"},
                              {"QD8+", "AD8+"},
                              {"MW10", "MW10"},
                              {"DBX4.3", "DBX4.3"},
                          });
}

TEST_F(SimaticProfibus, MultiDataBlockAccessNamesTheDataBlock)
{
    UseMultiDataBlock();
    // The block number is required and may reach 65535; flags and inputs are written as before. A
    // bit number makes the operand a bit whatever the width letter, so DBB4.3 becomes DBX4.3,
    // while DBB4 without a bit has no valid width and is refused.
    ExpectFormats(driver, {
                              {"DB5.DBW4", "DB5.DBW4"},
                              {"db5.dbd4", "DB5.DBD4"},
                              {"DB5.DBX4.3", "DB5.DBX4.3"},
                              // Any width letter before a bit.
                              {"DB5.DBB4.3", "DB5.DBX4.3"},
                              {"DB5.DBW4L", "DB5.DBW4"},
                              {"DB5.DBW4RB", "DB5.DBD4RB"},
                              {"DB5.DBD4+", "DB5.DBD4+"},
                              {"DB5.DBW4I2", "DB5.DBW4I2"},
                              {"DB65535.DBX8191.7", "DB65535.DBX8191.7"},
                              {"MW10", "MW10"},
                              {"I1.3", "I1.3"},
                              {"DBW4", nullptr},
                              {"DBX4.3", nullptr},
                              {"DB5.DBB4", nullptr},
                              {"DB5.DBX4.8", nullptr},
                              {"DB5.DBX8192.0", nullptr},
                              {"DB65536.DBW4", nullptr},
                              {"DB5DBW4", nullptr},
                              {"DB5.DB", nullptr},
                              {"DB.DBW4", nullptr},
                          });
    // The word limit is the same as with single access and gives the same separate error text.
    ExpectFormats(driver, {{"DB5.DBW65535", nullptr}}, kInvalidAddress);
}

TEST_F(SimaticProfibus, ClassifiesBitAndWordAddresses)
{
    // MW65535 and MB1 are refused as addresses, so they are neither bit nor word and answer 0
    // twice.
    ExpectKinds(driver, {{"M1.3", 1, 0},
                         {"MW10", 0, 1},
                         {"MD10", 0, 1},
                         {"DBX4.3", 1, 0},
                         {"MW65535", 0, 0},
                         {"MB1", 0, 0}});
}

TEST_F(SimaticProfibus, StepsBitsByBitsAndWordsByTwoBytes)
{
    // Bits count through the bytes: M1.7 + 9 is 1 * 8 + 7 + 9 = 24, which is M3.0, and 524 = 65 *
    // 8 + 4 gives M65.4. Double words also move by two bytes a step, so MD10+ with -5 reaches
    // MD0+. Type and index register survive the step. A result outside the range is an arithmetic
    // error; a bad starting address is a validation error, even with offset 0.
    ExpectSteps(driver, {
                            {"MW10", 1, "MW12"},
                            {"M1.7", 9, "M3.0"},
                            {"M3.0", -9, "M1.7"},
                            {"M0.0", 524, "M65.4"},
                            {"MD10", 1, "MD12"},
                            {"MD10+", -5, "MD0+"},
                            {"MW10I2SB", 1, "MW12I2SB"},
                            {"DBX4.3", 8, "DBX5.3"},
                            // Leaving the range answered an address outside it.
                            {"M0.0", -1, nullptr},
                            {"MW0", -1, nullptr},
                            {"MW65534", 1, nullptr},
                            {"MW60000", 3000, nullptr},
                            {"I8191.7", 1, nullptr},
                            {"DBX8191.7", 1, nullptr},
                            {"MW65535", 0, nullptr, LD_ERR_VALIDATION},
                            {"MB1", 1, nullptr, LD_ERR_VALIDATION},
                        });
}

TEST_F(SimaticProfibus, DistancesHalveForWordAddresses)
{
    // Bits are subtracted as bit numbers: M2.1 - M1.0 = 17 - 8 = 9. Word distances are halved and
    // rounded toward zero, so 10 - 13 = -3 gives -1. The area plays no part: DBX1.0 - M0.0 is 8.
    // An empty distance means that one operand was refused, with LD_ERR_VALIDATION.
    ExpectDistances(driver, {
                                {"MW12", "MW10", 1},
                                {"M2.1", "M1.0", 9},
                                {"MD14", "MD10", 2},
                                {"MW10", "MW13", -1},
                                {"M1.0", "MW10", -1},
                                {"DBX1.0", "M0.0", 8},
                                {"MW65535", "MW10", std::nullopt, LD_ERR_VALIDATION},
                                {"MW10", "MB10", std::nullopt, LD_ERR_VALIDATION},
                            });
}

TEST_F(SimaticProfibus, OrdersByAreaDataBlockWidthAndNumber)
{
    // The area decides before the number: I1.0 comes before Q0.0. Within an area words come before
    // bits, which puts MW10 ahead of M1.0 despite its larger number. Type and case are ignored,
    // and MW10 ties with MD10, so 0 does not mean that the texts are equal.
    ExpectOrder(driver, {
                            {"DBW4", "MW0", -1},
                            {"MW10", "MW12", -1},
                            {"MW10", "M1.0", -1},
                            {"I1.0", "Q0.0", -1},
                            {"M1.3", "M1.4", -1},
                            {"M1.3L", "m1.3", 0},
                            {"E1.3", "I1.3", 0},
                            {"MW10", "MD10", 0},
                        });
    // The switch has to follow the first table, whose DBW4 is an address with single access alone.
    UseMultiDataBlock();
    // The block number outranks the byte, so DB5.DBW4 precedes DB6.DBW0; inside one block words
    // again come before bits.
    ExpectOrder(driver, {{"DB5.DBW4", "DB6.DBW0", -1}, {"DB5.DBX0.0", "DB5.DBW4", 1}});
    // The refused operand is first on the left, then on the right. DBW4 is refused because
    // multiple access is on by now.
    for (const auto& [a, b] : {std::pair{"MB1", "MW1"}, std::pair{"MW1", "DBW4"}}) {
        EXPECT_FALSE(driver.Compare(a, b)) << a << " vs " << b;
        EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
        EXPECT_EQ(driver.LastErrorText(), "Invalid I/O");
    }
}

TEST_F(SimaticProfibus, SplitKeepsTheDoubleWordWidthAndBuildSetsTheCode)
{
    // The base keeps the width its type needs: MW4RB splits into MD4 and 0x80, so building it
    // again does not lose the double word. The index register is returned separately and is 0 when
    // the text has none.
    ExpectSplits(driver, {
                             {"M1.3R", "M1.3", 0x40000, 0},
                             {"M1.3", "M1.3", 0x1, 0},
                             {"MW10I2SB", "MW10", 0x400, 2},
                             {"MD10", "MD10", 0x10, 0},
                             {"MD10+", "MD10", 0x40, 0},
                             {"MW4RB", "MD4", 0x80, 0},
                             {"MW10", "MW10", 0x2, 0},
                         });
    // The index register is written before the type, in the form that the parser read above.
    EXPECT_EQ(driver.BuildIO("MW10", 0x400, 4), "MW10I4SB");
    EXPECT_EQ(driver.BuildIO("MW10", 0x10, 0), "MD10");
    EXPECT_EQ(driver.BuildIO("MW10", 0x40, 0), "MD10+");
    // The code sets the width in both directions: 0x10 and 0x40 widened MW10 to a double word, and
    // 0x2 narrows MD10 to a word.
    EXPECT_EQ(driver.BuildIO("MD10", 0x2, 0), "MW10");
    EXPECT_EQ(driver.BuildIO("M1.3", 0x40000, 0), "M1.3R");
    // The base must itself be a valid address; a supported code does not rescue MB10.
    EXPECT_FALSE(driver.BuildIO("MB10", 0x2, 0));
    EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
    // Support is not tied to the width in the text: a word address takes the double-word code,
    // which BuildIO turned into MD10 above.
    EXPECT_EQ(driver.IsDatatypeSupported("MW10", 0x10), 1);
}

TEST_F(SimaticProfibus, RunsOnTheFieldbusPortOnly)
{
    const int h = driver.Handle();
    for (short function = 0; function <= 5; ++function)
        EXPECT_EQ(LDP(ld_IsFunctionSupported)(h, function), function >= 1 && function <= 3) << function;
    // The columns are function, port and answer. Function 5 is valid on port 9 although
    // ld_IsFunctionSupported just answered 0 for it, so the two exports have to be asked
    // separately. Functions 1, 2 and 4 are refused on that same port.
    ExpectFunctionPorts(driver, {{5, 9, 1}, {5, 1, 0}, {5, 2, 0}, {5, 11, 0}, {2, 9, 0}, {2, 1, 0}, {2, 7, 0},
                                 {1, 9, 0}, {4, 9, 0}});
    EXPECT_EQ(CanRunWith(driver, {1, 2, 11}), 0);
    // Port 9 in the list is enough, and other ports beside it do no harm; without it the list
    // above fails.
    EXPECT_EQ(CanRunWith(driver, {1, 9}), 1);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{9, 38400, 8, 1, 'O'}));
    EXPECT_EQ(LDP(ld_MaxLenAddress)(h), 24);
    EXPECT_EQ(LDP(ld_AddressBase)(h, "MW10"), 10);
    char clock[8] = "x";
    ASSERT_EQ(LDP(ld_GetDefaultClockIO)(h, clock, sizeof clock), 1);
    EXPECT_STREQ(clock, "");
}

TEST_F(SimaticProfibus, OneConfigurationStringMultiDB)
{
    // Besides the string at index 0, the helper checks the transaction text "MultiDB=0\n", its
    // length, and that index 1 fails with LD_ERR_INDEX_OUT_OF_RANGE.
    ExpectConfiguration(driver, {{"MultiDB", "0"}});
    UseMultiDataBlock();
    ExpectConfiguration(driver, {{"MultiDB", "1"}});
    // A transaction text without the key restores single access.
    ASSERT_EQ(SetTransaction(driver, "Other=1\n"), 1);
    // The missing key falls back to 0, not to the remembered access, which was 1 at this point.
    // ld_SetDefaultConfiguration is the call that takes the remembered value.
    EXPECT_EQ(driver.ConfigValue("MultiDB"), "0");
    EXPECT_FALSE(driver.ConfigString(-1));
    EXPECT_EQ(driver.LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
}

TEST_F(SimaticProfibus, NewDefaultsTakeTheAccessTheLibraryLastTookIn)
{
    UseMultiDataBlock();
    // Both sessions use the same loaded library in this process, so they share what it remembers
    // while each keeps its own setting.
    DriverSession other("drv_simatic7_profibus");
    ASSERT_TRUE(other.Open());
    EXPECT_EQ(other.ConfigValue("MultiDB"), "1") << "a new driver object starts from the remembered access";
    // The address proves that the access is in force in the parser, not merely reported under its
    // key.
    EXPECT_EQ(other.Validate("DB5.DBW4"), 1);

    ASSERT_EQ(SetTransaction(other, "MultiDB=0\n"), 1);
    EXPECT_EQ(driver.ConfigValue("MultiDB"), "1") << "only the defaults take the remembered access";
    ASSERT_EQ(ResetConfiguration(driver), 1);
    // The last access taken in was the 0 of the other session, so the reset drops this driver's
    // own 1.
    EXPECT_EQ(driver.ConfigValue("MultiDB"), "0");

    // Configuration strings taken in are remembered as well.
    ASSERT_EQ(LDP(ld_StartConfigurationStrings)(other.Handle()), 1);
    // The string is passed between the start and end calls; the reset that follows must then find
    // 1 as the remembered access.
    ASSERT_EQ(LDP(ld_SetConfigurationString)(other.Handle(), "MultiDB", "1"), 1);
    ASSERT_EQ(LDP(ld_EndConfigurationStrings)(other.Handle()), 1);
    ASSERT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(driver.ConfigValue("MultiDB"), "1");
    // DBW4 needs single access, so its refusal confirms that the reset also changed how addresses
    // are read.
    EXPECT_EQ(driver.Validate("DBW4"), 0);
}

// The remembered access belongs to one load of the library: a library loaded anew starts
// with single access.
TEST_F(SimaticProfibus, FreshlyLoadedLibraryRemembersSingleAccess)
{
    // Sets the first load to 1, so that a 0 from the copy cannot come from shared state.
    UseMultiDataBlock();
    td::test::TempDir folder;
    // Loading the same file again would return the library already in memory with its state; a
    // copy is a different file and gets variables of its own.
    const auto copy = folder / "drv_simatic7_profibus.so";
    std::filesystem::copy_file(td::test::DriverPath("drv_simatic7_profibus"), copy);
    const td::test::PluginLibrary library(copy.string());
    ASSERT_TRUE(library.Loaded()) << library.Error();
    // Folder, library and session are destroyed in reverse order, so the session ends before the
    // library it calls, and the library before its folder.
    const td::test::DriverSession fresh(library);
    ASSERT_NE(fresh.Handle(), 0);
    char key[32], value[32];
    // LDP is bound to a variable named driver, so the export of the copy is looked up through
    // LD_OF with its own library.
    ASSERT_EQ(LD_OF(library, ld_GetConfigurationString)(fresh.Handle(), 0, key, sizeof key, value, sizeof value), 1);
    EXPECT_STREQ(value, "0");
    // The first load still has its 1: starting the copy did not reach into it.
    EXPECT_EQ(driver.ConfigValue("MultiDB"), "1");
}

// The parser upper-cased the caller's text in place.
TEST_F(SimaticProfibus, CallersTextStaysAsItWas)
{
    // A writable array, so that a change made in place would show up in the comparison at the end
    // instead of faulting on a read-only literal.
    char text[] = "db5.dbw4i2sb";
    char out[32];
    int mask = 0;
    short index = 0, order = 0;
    const int h = driver.Handle();
    // The text names a data block and is an address with multiple access alone.
    UseMultiDataBlock();
    EXPECT_EQ(LDP(ld_ValidateIO)(h, text), 1);
    EXPECT_EQ(LDP(ld_AddIO)(h, text, 1, out, sizeof out), 1);
    // The result is in upper case and one word further, 4 + 2 = 6, while the input stays in lower
    // case.
    EXPECT_STREQ(out, "DB5.DBW6I2SB");
    EXPECT_EQ(LDP(ld_SplitIO)(h, text, out, sizeof out, &mask, &index), 1);
    EXPECT_EQ(LDP(ld_CmpIO)(h, text, text, &order), 1);
    // One comparison covers all four exports, since a change by an earlier call would still be in
    // the array.
    EXPECT_STREQ(text, "db5.dbw4i2sb");
}

TEST_F(SimaticProfibus, EmptyAddressIsValidButNoOperand)
{
    // The helper's own list includes blanks, which this driver refuses, so the two accepted forms
    // are passed explicitly.
    ExpectEmptyAddressHasNoOperations(driver, "MW10", {"", "\n"});
    // Blanks alone, or a line feed with more behind it, passed for the empty address.
    ExpectFormats(driver, {{"   ", nullptr}, {" \n", nullptr}, {"\nMW10", nullptr}, {"\n\n", nullptr}});
}

TEST_F(SimaticProfibus, BadInputIsRefusedWithoutHarm)
{
    // The two accesses expect different data-block forms, so each fragment is tried against both.
    for (const char* multi : {"MultiDB=0\n", "MultiDB=1\n"}) {
        ASSERT_EQ(SetTransaction(driver, multi), 1);
        ExpectBadInputIsRefusedSafely(driver, {"DB", "DB.", "DB5.", "DB5.DB", "DB5.DBX", "DB5.DBX1.", "DBX",
                                               "DBX1.", "M", "M1", "M99999999999.1", "MW99999999999",
                                               "DB99999999999.DBW1", "DB1.DBX1.99999999999", "MW1" +
                                               std::string(40, 'I'), "MD" + std::string(14, '9')});
    }
}

} // namespace
