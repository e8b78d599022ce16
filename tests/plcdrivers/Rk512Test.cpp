// The SIMATIC S5 3964R/RK512 driver through its exports, loaded from the driver folder.

#include "PlcDriverChecks.h"

namespace {

// Feeds tables of S5 addresses to the driver's exports and compares the texts, numbers and error
// codes that come back. A test gets its own session, opened in SetUp, which starts with the German
// model; those that need English letters select that model before their table runs. The shared
// helpers do the looping, and a null second argument tells ExpectFormats that this driver refuses
// an address without touching the last error. Answers that differ from the common helpers, such as
// those for the empty address and the configuration, are checked by hand.
constexpr char kProtocol[] = "S5_3964R/RK512";

class Rk512 : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no case runs against a
    // library that did not load.
    void SetUp() override { ASSERT_TRUE(driver.Open()) << driver.LoadError(); }

    void SelectEnglish() { ASSERT_EQ(driver.Select(kProtocol, "S5_3964R/RK512_ENG"), 1); }

    DriverSession driver{"drv_rk512_serial"};
};

TEST_F(Rk512, GermanOperandsReadBothLettersAndWriteTheirOwn)
{
    // The right column is what adding 0 writes back. A plain L is dropped, and the size letter of
    // a type follows the operand: SB on ED becomes LB, LB on EW becomes SB. RF needs a double
    // word, so EW10RF comes back as ED10RF. Wrapped to 16 bits, T65536 would have read as T0 and
    // EW70000 as EW4464.
    ExpectFormats(driver, {
                              {"E4.3", "E4.3"},
                              {"I4.3", "E4.3"},
                              {" e4.3", "E4.3"},
                              {"F1.0", "M1.0"},
                              {"Q2.7", "A2.7"},
                              {"EW10", "EW10"},
                              {"ED10", "ED10"},
                              {"EW10L", "EW10"},
                              {"ED10L", "ED10"},
                              {"ED10+", "ED10+"},
                              {"ED10SB", "ED10LB"},
                              {"EW10LB", "EW10SB"},
                              {"EW10RF", "ED10RF"},
                              {"MW4I3", "MW4I3"},
                              {"DB10.DW5", "DB10.DW5"},
                              {"DB10.DD5", "DB10.DD5"},
                              {"DB10.DW5L", "DB10.DW5"},
                              {"DB10.DW5.3", "DB10.DW5.3"},
                              {"DB10.DW5.3L", "DB10.DW5.3"},
                              {"T12", "T12"},
                              {"C100", "C100"},
                              {"T5SH", "T5SH"},
                              {"DB256.DW5", nullptr},
                              {"DB10.DW256", nullptr},
                              {"DB10.DW5.8", nullptr},
                              // Numbers are read as "%hu" reads them; each of these was refused.
                              {"T 12", "T12"},
                              {"E4. 3", "E4.3"},
                              {"DB 10.DW 5", "DB10.DW5"},
                              {"DB10.DW5. 3", "DB10.DW5.3"},
                              {"T-1", nullptr},
                              {"Z100", nullptr},
                              {"E4.8", nullptr},
                              {"E256.0", nullptr},
                              {"E4", nullptr},
                              {"EX4", nullptr},
                              {"E.4", nullptr},
                              {"T", nullptr},
                              {"D5", nullptr},
                              {"X1", nullptr},
                              // Numbers beyond 16 bits were wrapped into small ones.
                              {"T65536", nullptr},
                              {"EW70000", nullptr},
                          }, nullptr);
}

TEST_F(Rk512, EnglishModelWritesEnglishLettersAtEveryOperation)
{
    SelectEnglish();
    // The model decides the letters written, not those read: E4.3 is still taken here and comes
    // back as I4.3. C100 is the same in both models, and Z is refused in both.
    ExpectFormats(driver, {
                              {"I4.3", "I4.3"},
                              {"E4.3", "I4.3"},
                              {"M1.0", "F1.0"},
                              {"AW2", "QW2"},
                              {"DB1.DD2", "DB1.DD2"},
                              {"C100", "C100"},
                              {"I256.0", nullptr},
                              {"Z5", nullptr},
                          }, nullptr);
    EXPECT_EQ(driver.Add("EW4", 1).value_or("<failed>"), "IW6");
    // Changing the model on the open session takes effect with the next call: the same step that
    // gave IW6 now gives EW6.
    ASSERT_EQ(driver.Select(kProtocol, "S5_3964R/RK512_GER"), 1);
    EXPECT_EQ(driver.Add("IW4", 1).value_or("<failed>"), "EW6");
}

TEST_F(Rk512, StepsAndDistancesCountByOperandKind)
{
    // Words, double words, timers and counters move by two numbers a step, so ED4 + 2 is ED8. Data
    // words move by one and keep their bit. Input bits carry into the byte: 2047 = 255 * 8 + 7
    // lands on E255.7, the last bit, and 2048 is out of range. A null result expects
    // LD_ERR_ARITHMETIC.
    ExpectSteps(driver, {
                            {"EW4", 1, "EW6"},
                            {"ED4", 2, "ED8"},
                            {"T12", 1, "T14"},
                            {"C2", -1, "C0"},
                            {"E4.7", 1, "E5.0"},
                            {"E5.0", -1, "E4.7"},
                            {"E0.0", 2047, "E255.7"},
                            {"E0.0", 2048, nullptr},
                            {"DB10.DW5", 2, "DB10.DW7"},
                            {"DB10.DW5.3", 1, "DB10.DW6.3"},
                            {"E0.0", -1, nullptr},
                            {"E255.7", 1, nullptr},
                            {"C0", -1, nullptr},
                            {"EW65534", 1, nullptr},
                            // Stepping past word 255 ran into the next data block: DB11.DW0.
                            {"DB10.DW255", 1, nullptr},
                            {"DB10.DW0", -1, nullptr},
                        });
    // Distances use the units of the steps: (10 - 4) / 2 = 3 for words, 5 - 2 = 3 for data words,
    // and 5 * 8 - (4 * 8 + 7) = 1 for bits.
    ExpectDistances(driver, {
                                {"EW10", "EW4", 3},
                                {"T14", "T12", 1},
                                {"DB1.DW5", "DB1.DW2", 3},
                                {"E5.0", "E4.7", 1},
                                {"E4.7", "E5.0", -1},
                            });
}

TEST_F(Rk512, OrdersByAreaNumberAndDataBlockBit)
{
    // Numbers are compared as numbers: EW10 comes after EW4, although its text would sort first.
    // E4.3 and I4.3 are one operand in two spellings. The helper also runs each pair the other way
    // round and expects the opposite sign.
    ExpectOrder(driver, {
                            {"DB1.DW2.3", "DB1.DW2.4", -1},
                            {"DB1.DW2", "DB1.DW3", -1},
                            {"DB1.DW2.3", "DB1.DW2.3", 0},
                            {"E4.3", "I4.3", 0},
                            {"AW0", "EW0", -1},
                            {"EW10", "EW4", 1},
                            {"T1", "C1", -1},
                        });
    // Addresses that do not parse are not ordered, and leave the last error as it was.
    SetKnownError(driver);
    EXPECT_FALSE(driver.Compare("E4", "E4.3"));
    EXPECT_EQ(driver.LastError(), kKnownError);
    // The second operand is the bad one here, the first in the call before; either is enough to
    // leave the pair without an order.
    EXPECT_FALSE(driver.Compare("E4.3", "Z1"));
}

TEST_F(Rk512, BitsAreDigitalAndLongTypesSplitAsDoubleWords)
{
    // E4 lacks its bit number and is no address, so it answers 0 to both questions. Timers count
    // as words.
    ExpectKinds(driver, {{"E4.3", 1, 0}, {"DB1.DW2.3", 1, 0}, {"EW10", 0, 1}, {"DB1.DD2", 0, 1}, {"T12", 0, 1},
                         {"E4", 0, 0}});
    // Splitting takes the type and the index register off the text. Without a type the width picks
    // the code: 0x1 for a bit, 0x2 for a word, 0x10 for a double word. EW10RF yields the base
    // ED10, because its type has already widened the operand.
    ExpectSplits(driver, {
                             {"E4.3", "E4.3", 0x1, 0},
                             {"E4.3R", "E4.3", 0x40000, 0},
                             {"EW10", "EW10", 0x2, 0},
                             {"EW10I3SB", "EW10", 0x400, 3},
                             {"ED10", "ED10", 0x10, 0},
                             {"ED10+I2", "ED10", 0x40, 2},
                             {"EW10RF", "ED10", 0x100, 0},
                             {"DB1.DD2LB", "DB1.DD2", 0x800, 0},
                         });
    EXPECT_EQ(driver.BuildIO("EW10", 0x10, 0).value_or("<failed>"), "ED10");
    // The code overrides the width in the text, so ED10 with 0x2 narrows to EW10; index 4 is
    // appended as I4, while index 0 in the call before adds nothing.
    EXPECT_EQ(driver.BuildIO("ED10", 0x2, 4).value_or("<failed>"), "EW10I4");
}

// The empty address is a cleared operand: analog, number 0, before every other operand, and
// without a text to step, split or build. It answered as no operand at all, and blanks alone
// or a line feed with more behind it passed for it.
TEST_F(Rk512, EmptyAddressAnswersAsAClearedOperand)
{
    for (const char* empty : {"", "\n"}) {
        // The assertions below do not print the address; the trace shows which one failed, with
        // the line feed in escaped form.
        SCOPED_TRACE(testing::PrintToString(empty));
        EXPECT_EQ(driver.Validate(empty), 1);
        EXPECT_EQ(driver.IsDigital(empty), 0);
        EXPECT_EQ(driver.IsAnalog(empty), 1);
        EXPECT_EQ(driver.Subtract(empty, "EW4"), -4);
        // The first operand sets the unit: EW4 minus empty is halved to 2, while empty minus EW4
        // stays -4.
        EXPECT_EQ(driver.Subtract("EW4", empty), 2);
        // A data block counts as 256 words, so DB1.DW2 stands at 1 * 256 + 2 = 258.
        EXPECT_EQ(driver.Subtract(empty, "DB1.DW2"), -(256 + 2));
        EXPECT_EQ(driver.Compare(empty, "EW4"), -1);
        EXPECT_EQ(driver.Compare(empty, ""), 0);
        EXPECT_FALSE(driver.Add(empty, 1));
        EXPECT_FALSE(driver.SplitIO(empty));
        EXPECT_FALSE(driver.BuildIO(empty, 2, 0));
    }
    ExpectFormats(driver, {{"   ", nullptr}, {" \n", nullptr}, {"\nEW4", nullptr}, {"\n\n", nullptr}}, nullptr);
}

TEST_F(Rk512, IndexRegisterNineIsRefused)
{
    // "I9" names no index register: the operand was written back without it.
    ExpectFormats(driver, {{"EW10I9", nullptr}, {"DB1.DW2I9", nullptr}, {"EW10I8", "EW10I8"}}, nullptr);
    SelectEnglish();
    ExpectFormats(driver, {{"IW10I9", nullptr}, {"IW10I8", "IW10I8"}, {"I9.0", "I9.0"}}, nullptr);
}

TEST_F(Rk512, HasNoConfigurationAndAnswersItsPortsAndTypes)
{
    const int h = driver.Handle();
    EXPECT_EQ(LDP(ld_GetNoOfConfigurationStrings)(h), 0);
    const auto pair = driver.ConfigString(0);
    ASSERT_TRUE(pair);
    // Index 0 succeeds with two empty strings although the count is 0, where ExpectConfiguration
    // would demand a failure.
    EXPECT_EQ(*pair, std::make_pair(std::string(), std::string()));
    // Starts non-empty, so that the empty text found afterwards must have been written by the
    // driver.
    char text[16] = "x";
    ASSERT_EQ(LDP(ld_GetConfigurationTransactionString)(h, text, sizeof text), 1);
    EXPECT_STREQ(text, "");
    // A key the driver does not have is accepted and ignored, not refused.
    EXPECT_EQ(SetTransaction(driver, "DefaultStation=5\n"), 1);
    EXPECT_EQ(ResetConfiguration(driver), 1);
    EXPECT_EQ(LDP(ld_StartConfigurationStrings)(h), 1);
    EXPECT_EQ(LDP(ld_EndConfigurationStrings)(h), 1);

    // Function 4 is supported besides 1 and 3, so ExpectCommonAnswers does not fit this driver.
    for (short function = 0; function <= 5; ++function)
        EXPECT_EQ(LDP(ld_IsFunctionSupported)(h, function), function == 1 || function == 3 || function == 4)
            << function;
    EXPECT_EQ(LDP(ld_MaxLenAddress)(h), 20);
    EXPECT_EQ(LDP(ld_AddressBase)(h, ""), 10);
    int datatype = 0;
    EXPECT_EQ(LDP(ld_GetDefaultDatatype)(h, "EW10", &datatype), 0);
    EXPECT_EQ(DefaultSerialPar(driver), (SerialPar{1, 9600, 8, 1, 'E'}));

    short kind = 0, isSigned = 0, width = 0, decimals = 0;
    double min = 0, max = 0, displayMin = 0, displayMax = 0, factor = 0, offset = 0;
    ASSERT_EQ(LDP(ld_GetDatatypeInfo)(h, 0x100, &kind, &isSigned, &min, &max, &displayMin, &displayMax, &factor,
                                      &offset, &width, &decimals),
              1);
    EXPECT_EQ(width, 5);
}

TEST_F(Rk512, ItoaWritesTheLow16BitsInDecimalOnly)
{
    using Itoa = char* (*)(int, char*, int);
    // Looked up by hand, since LDP takes its type from a declared function of the same name.
    const auto itoa = reinterpret_cast<Itoa>(driver.Plugin().Symbol("itoa"));
    ASSERT_NE(itoa, nullptr);
    struct Case {
        int value;
        int base;
        const char* text;
    };
    // The value is cut to a signed 16-bit number first: 70000 - 65536 = 4464, and 32768 turns into
    // -32768. The two bases other than 10 give an empty text.
    for (const Case& c : {Case{0, 10, "0"}, Case{123, 10, "123"}, Case{-5, 10, "-5"}, Case{32767, 10, "32767"},
                          Case{-32768, 10, "-32768"}, Case{32768, 10, "-32768"}, Case{70000, 10, "4464"},
                          Case{255, 16, ""}, Case{5, 2, ""}}) {
        // The old content shows that an empty result was really written; eight bytes hold the
        // longest text, "-32768", and its terminator.
        char out[8] = "garbage";
        EXPECT_EQ(itoa(c.value, out, c.base), out);
        EXPECT_STREQ(out, c.text) << c.value << " in base " << c.base;
    }
    EXPECT_EQ(itoa(1, nullptr, 10), nullptr);
}

TEST_F(Rk512, BadInputIsRefusedSafely)
{
    // Data-block addresses cut off after successive parts make the parser meet the end of the text
    // where it expects more. Apart from the 300 letters, the helper ignores the answers: what
    // counts is that the calls return.
    ExpectBadInputIsRefusedSafely(driver, {"DB", "DB1", "DB1.", "DB1.D", "DB1.DW", "DB1.DW1.", "E4.", "EW", "E99999.1"});
    SelectEnglish();
    ExpectBadInputIsRefusedSafely(driver);
}

} // namespace
