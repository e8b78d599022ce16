// The servo drive driver through its exports, loaded from the driver folder.
#include "support/PluginLibrary.h"

#include <cstring>

// Set up like the other drivers' fixtures. The title doubles as the protocol name and as the start
// of the model name in the checks below.
class KollmorgenDriver : public td::test::PluginDriverTest<KollmorgenDriver> {
public:
    static constexpr const char* kTitle = "drv_kollmorgen_drive";
};

TEST_F(KollmorgenDriver, IdentityNamesTheDriveAndItsOnlyModel)
{
    const int h = Driver().Handle();
    char text[64], ui[64];
    ASSERT_EQ(LD_OF(Library(), ld_GetVendor)(h, text, sizeof text), 1);
    EXPECT_STREQ(text, "KOLLMORGEN");
    EXPECT_EQ(LD_OF(Library(), ld_GetNoOfProtocols)(h), 1);
    ASSERT_EQ(LD_OF(Library(), ld_GetProtocol)(h, 0, ui, sizeof ui, text, sizeof text), 1);
    EXPECT_STREQ(text, "drv_kollmorgen_drive");
    EXPECT_STREQ(ui, "drv_kollmorgen_drive");
    ASSERT_EQ(LD_OF(Library(), ld_GetPLCModel)(h, 0, 0, ui, sizeof ui, text, sizeof text), 1);
    EXPECT_STREQ(text, "drv_kollmorgen_drive 6xx");
    // Index 1 is one past the only model, so the call has to fail with an index error.
    EXPECT_EQ(LD_OF(Library(), ld_GetPLCModel)(h, 0, 1, ui, sizeof ui, text, sizeof text), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_INDEX_OUT_OF_RANGE);

    char protocol[64], model[64];
    ASSERT_EQ(LD_OF(Library(), ld_GetSelectedPLCModel)(h, protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(protocol, "drv_kollmorgen_drive");
    EXPECT_STREQ(model, "drv_kollmorgen_drive 6xx");

    int version = 0, driverId = 0;
    ASSERT_EQ(LD_OF(Library(), ld_GetDriverInfo)(h, text, sizeof text, &version, &driverId), 1);
    EXPECT_STREQ(text, "drv_kollmorgen_drive");
    EXPECT_EQ(driverId, 0x02003000);
    EXPECT_EQ(version, 0x010000);

    short v[4] = {};
    ASSERT_EQ(LD_OF(Library(), ld_GetInterfaceVersions)(h, &v[0], &v[1], &v[2], &v[3]), 1);
    // Compared as one vector, so a failure prints all four numbers together.
    EXPECT_EQ(std::vector<short>(v, v + 4), std::vector<short>({1, 1, 1, 1}));
}

TEST_F(KollmorgenDriver, CarriesTheThreeImagesButTheSeriesTakesTheSingleOne)
{
    const int h = Driver().Handle();
    EXPECT_GT(LD_OF(Library(), ld_GetDriverBinarySize)(h), 3);
    EXPECT_GT(LD_OF(Library(), ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 1"), 3);
    EXPECT_GT(LD_OF(Library(), ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 2"), 3);
    // Being supported and having an image are separate answers: the series is supported, yet
    // asking for an image size under its name gives 0 and a missing image.
    EXPECT_EQ(LD_OF(Library(), ld_GetDriverSupportsTerminal)(h, "Q-series"), 1);
    EXPECT_EQ(LD_OF(Library(), ld_GetDriverBinarySizeForTerminal)(h, "Q-series"), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_IMAGE_MISSING);
}

TEST_F(KollmorgenDriver, AnswersItsOwnFunctionsPortsAndResources)
{
    const int h = Driver().Handle();
    EXPECT_EQ(LD_OF(Library(), ld_IsFunctionSupported)(h, 1), 1);
    EXPECT_EQ(LD_OF(Library(), ld_IsFunctionSupported)(h, 2), 0);
    EXPECT_EQ(LD_OF(Library(), ld_IsFunctionSupported)(h, 3), 1);
    // The two numbers are judged as a pair: 5 is refused with 3 but accepted with 2, and 2 is
    // refused with 5 but accepted with 7.
    EXPECT_EQ(LD_OF(Library(), ld_IsFunctionValidOnPort)(h, 5, 3), 0);
    EXPECT_EQ(LD_OF(Library(), ld_IsFunctionValidOnPort)(h, 5, 2), 1);
    EXPECT_EQ(LD_OF(Library(), ld_IsFunctionValidOnPort)(h, 2, 5), 0);
    EXPECT_EQ(LD_OF(Library(), ld_IsFunctionValidOnPort)(h, 2, 7), 1);
    EXPECT_EQ(LD_OF(Library(), ld_IsResourceUsed)(h, 1), 0);
    // The number passed before the array limits how much of it is read. With three entries the
    // list 0, 3, 2 is enough; with two the closing 2 is left out and the answer turns to 0.
    short resources[] = {0, 3, 2};
    EXPECT_EQ(LD_OF(Library(), ld_CanRunWithResources)(h, 3, resources), 1);
    EXPECT_EQ(LD_OF(Library(), ld_CanRunWithResources)(h, 2, resources), 0);
    EXPECT_EQ(LD_OF(Library(), ld_CompoundValidate)(h), 1);
    EXPECT_EQ(LD_OF(Library(), ld_NeedsCompoundValidate)(h), 0);
    EXPECT_EQ(LD_OF(Library(), ld_AddressBase)(h, "MOVE1"), 10);
    EXPECT_EQ(LD_OF(Library(), ld_MaxLenAddress)(h), 27);
    // Starts as "x", so the empty text below can only come from the driver.
    char clock[8] = "x";
    ASSERT_EQ(LD_OF(Library(), ld_GetDefaultClockIO)(h, clock, sizeof clock), 1);
    EXPECT_STREQ(clock, "");
}

TEST_F(KollmorgenDriver, KeepsTheCanonicalConfigurationAndSerialDefaults)
{
    const int h = Driver().Handle();
    EXPECT_EQ(Driver().Transaction(), "DefaultStation=0\nLowPoll=10\nTimeout=2000\nRetries=3\n");
    // The length leaves out the terminator: the four lines take 17 + 11 + 13 + 10 characters, line
    // breaks included.
    EXPECT_EQ(LD_OF(Library(), ld_GetConfigurationTransactionStringLen)(h), 51);
    short portKind = 0, dataBits = 0, stopBits = 0;
    int baud = 0;
    char parity = 0;
    ASSERT_EQ(LD_OF(Library(), ld_GetDefaultSerialCommPar)(h, &portKind, &baud, &dataBits, &stopBits, &parity), 1);
    EXPECT_EQ(portKind, 1);
    EXPECT_EQ(baud, 9600);
    EXPECT_EQ(dataBits, 8);
    EXPECT_EQ(stopBits, 1);
    EXPECT_EQ(parity, 'N');
}

// One text and what it becomes when written back. A null pointer in the second field stands for an
// address that must be refused, so no separate flag is needed.
struct AddressCase {
    const char* text;
    const char* formatted; // null: invalid
};

TEST_F(KollmorgenDriver, ParsesAndWritesBackAddresses)
{
    // A station prefix runs up to 64 or names an index register, as in I2:, and station 0 is
    // dropped on writing. R and B numbers end at 63. Bits end at 15 for MOVE and at 31 for O_P.
    // The large numbers are 2^32 + 1 and 2^32 + 3, which would read as 1 and 3 if cut to 32 bits.
    const AddressCase cases[] = {
        {"3:MOVE1", "3:MOVE1"},
        {"0:MOVE1", "MOVE1"},
        {"64:V1", "64:V1"},
        {"65:V1", nullptr},
        {":V1", nullptr},
        {"I2:MOVE1", "I2:MOVE1"},
        {"move1", "MOVE1"},
        {"   MOVE1", "MOVE1"},
        {"R63", "R63"},
        {"R64", nullptr},
        {"B64", nullptr},
        {"VJOG2", "VJOG2"},
        {"V2", "V2"},
        {"MOVE1.3", "MOVE1.3"},
        {"MOVE12.3", "MOVE12.3"},
        {"PFB1L+", "PFB1L+"},
        {"MOVE1I3", "MOVE1I3"},
        {"STATUS", nullptr},
        {"XYZ1", nullptr},
        // Numbers past their field are no addresses; they must not wrap into valid ones.
        {"MOVE65535", "MOVE65535"},
        {"MOVE65536", nullptr},
        {"MOVE4294967297", nullptr},
        {"4294967299:V1", nullptr},
        {"-1:V1", nullptr},
        {"MOVE1.16", nullptr},
        {"O_P1.31", "O_P1.31"},
        {"O_P1.32", nullptr},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Driver().Valid(c.text), c.formatted != nullptr);
        if (c.formatted) {
            EXPECT_EQ(Driver().Formatted(c.text), c.formatted);
        } else {
            EXPECT_EQ(Driver().LastError(), LD_ERR_VALIDATION);
            EXPECT_EQ(Driver().LastErrorText(), "Invalid I/O");
        }
    }
}

TEST_F(KollmorgenDriver, EmptyTextIsTheEmptyAddress)
{
    // Blanks alone pass as empty in this driver, and text ends at the first line break, so the
    // MOVE behind it is not read.
    EXPECT_TRUE(Driver().Valid(""));
    EXPECT_TRUE(Driver().Valid("   "));
    EXPECT_TRUE(Driver().Valid("\nMOVE"));
}

TEST_F(KollmorgenDriver, BitAndCommandKindDecideDigitalOrAnalog)
{
    // Some commands are digital by themselves, such as B, STOP and EN. For an analog one like
    // MOVE, naming a bit makes the address digital.
    const struct {
        const char* text;
        short digital;
    } cases[] = {{"B5", 1}, {"R5", 0}, {"STOP1", 1}, {"MOVE1", 0}, {"MOVE1.3", 1}, {"PFB1", 0}, {"EN3", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Driver().IsDigital(c.text), c.digital);
        // For a valid address exactly one of the two answers is 1.
        EXPECT_EQ(Driver().IsAnalog(c.text), 1 - c.digital);
    }
    // For an invalid address both answers are 0, so a caller cannot take "not digital" to mean
    // analog without looking at the last error.
    EXPECT_EQ(Driver().IsDigital("R64"), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_VALIDATION);
    EXPECT_EQ(Driver().IsAnalog("R64"), 0);
}

TEST_F(KollmorgenDriver, ArithmeticCarriesBitsIntoNumbers)
{
    // With a bit in the address the offset counts bits, otherwise numbers. MOVE has 16 bits to a
    // number: 3 + 100 is 103, or 6 * 16 + 7, which gives MOVE7.7, and 3 - 4 borrows one number to
    // give MOVE0.15. O_P has 32: 31 + 64 is 95, or 2 * 32 + 31, which gives O_P3.31. Station and
    // suffix are kept.
    const struct {
        const char* text;
        int offset;
        const char* result;
    } cases[] = {
        {"MOVE1.3", 13, "MOVE2.0"},
        {"O_P1.31", 1, "O_P2.0"},
        {"MOVE5", 3, "MOVE8"},
        {"3:PFB1L+", 2, "3:PFB3L+"},
        // The carry goes as far as the offset reaches, in both directions, so the bit
        // never ends up beyond the bits of its number.
        {"MOVE1.3", 100, "MOVE7.7"},
        {"MOVE1.3", -4, "MOVE0.15"},
        {"O_P1.31", 64, "O_P3.31"},
        // The number is kept to 16 bits and not checked; these were refused.
        {"R63", 1, "R64"},
        {"R63.15", 1, "R64.0"},
        {"R0", -1, "R65535"},
        // A sum that would wrap round onto another number of its command is impossible.
        {"MOVE0.0", -1, "<error -8>"},
        {"MOVE65535.15", 1, "<error -8>"},
        {"MOVE65535", 1, "<error -8>"},
        {"MOVE0", -1, "<error -8>"},
        {"R0", 65536 + 63, "<error -8>"},
        {"R64", 0, "<error -6>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + std::to_string(c.offset));
        // Whether a wrapped sum is refused depends on where it lands. R0 - 1 becomes R65535, which
        // is no valid R address and so passes, while MOVE0 - 1 would become the valid MOVE65535.
        // R0 + 65599 would land on R63. An invalid start, R64, gives -6 even with an offset of 0.
        EXPECT_EQ(Driver().Add(c.text, c.offset), c.result);
    }
}

TEST_F(KollmorgenDriver, DistanceAndOrderFollowTheAddressFields)
{
    const int h = Driver().Handle();
    int diff = 0;
    ASSERT_EQ(LD_OF(Library(), ld_SubtractIO)(h, "MOVE1.3", "MOVE1.0", &diff), 1);
    // Both addresses name a bit, so the distance is in bits.
    EXPECT_EQ(diff, 3);
    ASSERT_EQ(LD_OF(Library(), ld_SubtractIO)(h, "MOVE3", "MOVE1", &diff), 1);
    EXPECT_EQ(diff, 2);
    ASSERT_EQ(LD_OF(Library(), ld_SubtractIO)(h, "O_P2.1", "O_P1.0", &diff), 1);
    // O_P numbers hold 32 bits each: (2 * 32 + 1) - (1 * 32 + 0) is 33.
    EXPECT_EQ(diff, 33);
    // R99 is past the last R number, so there is no distance to give.
    EXPECT_EQ(LD_OF(Library(), ld_SubtractIO)(h, "MOVE1", "R99", &diff), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_VALIDATION);

    // The station outweighs the rest: 1:MOVE1 comes after MOVE9, which has station 0. Command,
    // number and bit follow. A type suffix or a station taken from an index register makes no
    // difference, so those pairs compare equal.
    const struct {
        const char* a;
        const char* b;
        short order;
    } cases[] = {
        {"MOVE1", "STOP1", -1}, {"STOP1", "MOVE1", 1}, {"MOVE1", "move1", 0}, {"1:MOVE1", "MOVE9", 1},
        {"VJOG2", "V2", 1},     {"MOVE1.2", "MOVE1.1", 1}, {"MOVE1L", "MOVE1", 0}, {"I3:MOVE1", "MOVE1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // Set to 7 again for each pair, so a result left from the pair before cannot pass for a
        // new one.
        short cmp = 7;
        ASSERT_EQ(LD_OF(Library(), ld_CmpIO)(h, c.a, c.b, &cmp), 1);
        EXPECT_EQ(cmp, c.order);
    }
    // Text that is no address at all is not ranked as if it were one.
    short cmp = 7;
    EXPECT_EQ(LD_OF(Library(), ld_CmpIO)(h, "XYZ", "MOVE1", &cmp), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_VALIDATION);
}

TEST_F(KollmorgenDriver, SplitGivesBaseMaskAndIndex)
{
    // The base keeps the station and the bit but loses index and suffix. A suffix decides the mask
    // where there is one, as in B5R; otherwise the kind of address does, so MOVE1 gives 0x2 and
    // its bit MOVE1.3 gives 0x1.
    const struct {
        const char* text;
        const char* base;
        int mask;
        short index;
    } cases[] = {
        {"PFB1L+", "PFB1", 0x40, 0}, {"MOVE1", "MOVE1", 0x2, 0},    {"B5R", "B5", 0x40000, 0},
        {"B5", "B5", 0x1, 0},        {"MOVE1.3", "MOVE1.3", 0x1, 0}, {"2:MOVE7I3L", "2:MOVE7", 0x10, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto split = Driver().SplitIO(c.text);
        ASSERT_EQ(split.result, 1);
        EXPECT_EQ(split.base, c.base);
        EXPECT_EQ(split.datatype, c.mask);
        EXPECT_EQ(split.index, c.index);
    }
}

TEST_F(KollmorgenDriver, SplitCopiesTheBaseOnlyWhenItFits)
{
    // The base text was written into the caller's buffer without a length test: a short
    // buffer was overrun.
    auto split = Driver().SplitIO("PFB1L+", 4);
    // PFB1 needs five bytes with its terminator, so four are too few and five just do.
    EXPECT_EQ(split.result, 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_BUFFER_TOO_SMALL);
    // The text that was in the buffer before the call must still be there: a base that does not
    // fit is not copied in part.
    EXPECT_EQ(split.base, "untouched");
    split = Driver().SplitIO("PFB1L+", 5);
    EXPECT_EQ(split.result, 1);
    EXPECT_EQ(split.base, "PFB1");
}

TEST_F(KollmorgenDriver, BuildAppliesTypeAndIndex)
{
    EXPECT_EQ(Driver().BuildIO("PFB1", 0x40, 0), "PFB1L+");
    EXPECT_EQ(Driver().BuildIO("MOVE1", 0x10, 3), "MOVE1I3L");
    // 9 is no index register, so it is left out and the call still succeeds.
    EXPECT_EQ(Driver().BuildIO("MOVE1", 0x2, 9), "MOVE1");
    // An index register number that does not fit 8 bits must not wrap into a register.
    EXPECT_EQ(Driver().BuildIO("MOVE1", 0x2, 264), "MOVE1");
    const int h = Driver().Handle();
    EXPECT_EQ(LD_OF(Library(), ld_IsDatatypeSupported)(h, "PFB1", 0x40), 1);

    // An unparsable base fails without a new error.
    char out[32];
    // Validating R64 sets a validation error, and the vendor call then replaces it with a
    // different one. Had ld_BuildIO reported the bad base itself, the last check would find the
    // validation error again.
    LD_OF(Library(), ld_ValidateIO)(h, "R64");
    LD_OF(Library(), ld_GetVendor)(h, out, 2);
    ASSERT_EQ(Driver().LastError(), LD_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(LD_OF(Library(), ld_BuildIO)(h, "R64", 0x2, 0, out, sizeof out), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_BUFFER_TOO_SMALL);
}

TEST_F(KollmorgenDriver, ParsingLeavesTheCallersTextAsItWas)
{
    // The parser upper-cased the host's own text in place.
    char text[] = "  2:move1.3l+";
    // A copy taken before the first call. The text mixes leading blanks, lower case, a station, a
    // bit and a suffix, so a change to any of these parts would show.
    const std::string before = text;
    EXPECT_TRUE(Driver().Valid(text));
    Driver().SplitIO(text);
    Driver().IsDigital(text);
    Driver().Add(text, 1);
    EXPECT_EQ(std::string(text), before);
}

TEST_F(KollmorgenDriver, ConventionalNotationCarriesValidAddresses)
{
    const int h = Driver().Handle();
    char out[64];
    ASSERT_EQ(LD_OF(Library(), ld_IOToConvNotation)(h, "MOVE1", out, sizeof out), 1);
    EXPECT_STREQ(out, "SimplIO=MOVE1;");
    EXPECT_EQ(LD_OF(Library(), ld_IOToConvNotation)(h, "R64", out, sizeof out), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_VALIDATION);
    // Only the text between the equals sign and the semicolon comes back.
    ASSERT_EQ(LD_OF(Library(), ld_IOFromConvNotation)(h, "SimplIO=D100;", out, sizeof out), 1);
    EXPECT_STREQ(out, "D100");
}

TEST_F(KollmorgenDriver, ConfigureNeedsTheProgramsWindows)
{
    // Without a Qt application there is no window to show the sheet in.
    EXPECT_EQ(LD_OF(Library(), ld_Configure)(Driver().Handle(), 0, nullptr, nullptr), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_NOT_SUPPORTED);
}
