// The internal driver through its exports, loaded from the driver folder.
#include "support/PluginLibrary.h"

// The class hands itself to its base template, which is how the base can reach kTitle, the name of
// the plug-in to load. The tests then talk to the driver through Driver() and to the raw exports
// through Library().
class InternDriver : public td::test::PluginDriverTest<InternDriver> {
public:
    static constexpr const char* kTitle = "Intern";

protected:
    // Replaces the whole configuration, so counts left out of the text go back to zero. A failing
    // ASSERT in here leaves only this helper, and the calling test runs on.
    void Configure(const char* transaction)
    {
        ASSERT_EQ(LD_OF(Library(), ld_SetConfigurationTransactionString)(Driver().Handle(), transaction), 1);
    }
};

TEST_F(InternDriver, IdentityIsInternWithoutATerminalImage)
{
    const int h = Driver().Handle();
    char text[64], ui[64];
    ASSERT_EQ(LD_OF(Library(), ld_GetBrandName)(h, text, sizeof text), 1);
    EXPECT_STREQ(text, "Intern");
    ASSERT_EQ(LD_OF(Library(), ld_GetProtocol)(h, 0, ui, sizeof ui, text, sizeof text), 1);
    EXPECT_STREQ(text, "Intern");
    char protocol[64], model[64];
    ASSERT_EQ(LD_OF(Library(), ld_GetSelectedPLCModel)(h, protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(protocol, "Intern");
    EXPECT_STREQ(model, "Intern");

    // A size of 0 says only that there is none to give; the last error tells why. The driver info
    // below fails as well, but with an index error instead of a missing image.
    EXPECT_EQ(LD_OF(Library(), ld_GetDriverBinarySize)(h), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_IMAGE_MISSING);
    EXPECT_EQ(LD_OF(Library(), ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 1"), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_IMAGE_MISSING);
    int version = 0, driverId = 0;
    EXPECT_EQ(LD_OF(Library(), ld_GetDriverInfo)(h, text, sizeof text, &version, &driverId), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_INDEX_OUT_OF_RANGE);

    EXPECT_EQ(LD_OF(Library(), ld_MaxLenAddress)(h), 18);
    EXPECT_EQ(LD_OF(Library(), ld_AddressBase)(h, "M0"), 10);
    int datatype = 0;
    EXPECT_EQ(LD_OF(Library(), ld_GetDefaultDatatype)(h, "D8192", &datatype), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_NOT_SUPPORTED);
}

TEST_F(InternDriver, DefaultsAreNoDevicesAnd38400Baud)
{
    const int h = Driver().Handle();
    EXPECT_EQ(Driver().Transaction(),
              "InternalMDevices=0\nInternalDDevices=0\nInternalBupMDevices=0\nInternalBupDDevices=0\n");
    // The results start at zero, so each value checked below must have been written by the driver.
    short portKind = 0, dataBits = 0, stopBits = 0;
    int baud = 0;
    char parity = 0;
    ASSERT_EQ(LD_OF(Library(), ld_GetDefaultSerialCommPar)(h, &portKind, &baud, &dataBits, &stopBits, &parity), 1);
    EXPECT_EQ(portKind, 1);
    EXPECT_EQ(baud, 38400);
    EXPECT_EQ(dataBits, 8);
    EXPECT_EQ(stopBits, 1);
    EXPECT_EQ(parity, 'N');
}

TEST_F(InternDriver, WithoutAreasOnlyTheSystemDevicesExist)
{
    // With all counts at zero, numbers 8192 to 8199 remain for both letters, and the cases test
    // both edges. Empty text and a lone line break pass as the empty address, while blanks alone
    // do not.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"M8192", true}, {"M8199", true}, {"D8192", true}, {"D8199", true}, {"M8200", false},
        {"D8200", false}, {"M8191", false}, {"M0", false}, {"D0", false},   {"M4096", false},
        {"", true},      {"\n", true},     {"X5", false},  {"   ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Driver().Valid(c.text), c.valid);
        if (!c.valid) {
            // The error is read straight after the failed call, before another call can replace
            // it.
            EXPECT_EQ(Driver().LastError(), LD_ERR_VALIDATION);
            EXPECT_EQ(Driver().LastErrorText(), "Invalid I/O");
        }
    }
}

TEST_F(InternDriver, ConfiguredCountsOpenTheirAreas)
{
    // Each count opens numbers from the start of its area: 10 gives M0 to M9, 2 gives M4096 and
    // M4097, 6 gives D0 to D5, and 1 gives D4096 alone.
    Configure("InternalMDevices=10\nInternalBupMDevices=2\nInternalDDevices=6\nInternalBupDDevices=1\n");
    // Lower case and blanks before the letter or the number do not matter, and a letter without a
    // number is accepted. M69632 is 65536 + 4096, so cut to 16 bits it would land on M4096, which
    // is open here.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"M9", true},     {"M10", false},    {"M4096", true},  {"M4097", true}, {"M4098", false},
        {"D5", true},     {"D6", false},     {"D4096", true},  {"D4097", false}, {"m12", false},
        {"m9", true},     {"  D5", true},    {"M 5", true},    {"M", true},      {"D8195", true},
        // Numbers that do not fit 16 bits, or negative ones, are no devices: read as 16 bits
        // they would wrap onto existing ones (73728 onto M8192, -1 onto 65535).
        {"M73728", false}, {"M69632", false}, {"M-1", false},  {"M-0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Driver().Valid(c.text), c.valid);
    }
    // M12 was refused above with a count of 10 and exists with 20. The lower-case text is written
    // back in capitals.
    Configure("InternalMDevices=20\n");
    EXPECT_TRUE(Driver().Valid("m12"));
    EXPECT_EQ(Driver().Formatted("m12"), "M12");
    // The transaction text resets every count it does not name.
    EXPECT_FALSE(Driver().Valid("M4096"));
}

TEST_F(InternDriver, ConfigurationStringsChangeOnlyTheirCount)
{
    Configure("InternalMDevices=10\n");
    // Unlike the transaction text, a single configuration string leaves the other counts alone, so
    // M9 stays valid beside the new D0 to D2.
    ASSERT_EQ(Driver().SetConfiguration("InternalDDevices", "3"), 1);
    EXPECT_TRUE(Driver().Valid("M9"));
    EXPECT_TRUE(Driver().Valid("D2"));
    EXPECT_FALSE(Driver().Valid("D3"));
    // Counts from configuration strings are taken as they come, beyond the page's limit.
    ASSERT_EQ(Driver().SetConfiguration("InternalMDevices", "5000"), 1);
    // The last of 5000 devices. It lies past 4096, where the backup area starts, but no backup
    // devices are configured, so the M count alone makes it valid.
    EXPECT_TRUE(Driver().Valid("M4999"));
}

TEST_F(InternDriver, SuffixesAndIndexRegistersAreReadAndWrittenBack)
{
    Configure("InternalMDevices=100\nInternalDDevices=200\n");
    // Without a suffix the letter decides the mask: 0x1 for M and 0x2 for D. What is not
    // recognised, such as LP, PRE or the index 9, is dropped when the text is written back, and
    // leading zeros go too. The index is written before the suffix, as in D7I2L.
    const struct {
        const char* text;
        const char* base;
        int mask;
        short index;
        const char* formatted;
    } cases[] = {
        {"D100L+", "D100", 0x40, 0, "D100L+"},
        {"D100LM", "D100", 0x100000, 0, "D100LM"},
        {"D100LP", "D100", 0x2, 0, "D100"},
        // A trailing preset suffix carries no data type at all, not the "R" inside "PRE".
        {"D100PRE", "D100", 0x2, 0, "D100"},
        {"D100", "D100", 0x2, 0, "D100"},
        {"M5I3", "M5", 0x1, 3, "M5I3"},
        {"M5I9", "M5", 0x1, 0, "M5"},
        {"M5R", "M5", 0x40000, 0, "M5R"},
        {"M007", "M7", 0x1, 0, "M7"},
        {"D7I2L", "D7", 0x10, 2, "D7I2L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto split = Driver().SplitIO(c.text);
        ASSERT_EQ(split.result, 1);
        EXPECT_EQ(split.base, c.base);
        EXPECT_EQ(split.datatype, c.mask);
        EXPECT_EQ(split.index, c.index);
        EXPECT_EQ(Driver().Formatted(c.text), c.formatted);
    }
}

TEST_F(InternDriver, BuildAppliesTypeAndIndexToExistingDevices)
{
    Configure("InternalDDevices=200\n");
    EXPECT_EQ(Driver().BuildIO("D100", 0x40, 0), "D100L+");
    EXPECT_EQ(Driver().BuildIO("D100", 0x10, 4), "D100I4L");
    // An index of 9 is left out of the text instead of making the call fail.
    EXPECT_EQ(Driver().BuildIO("D100", 0x2, 9), "D100");
    // 264 is 256 + 8, so cut to 8 bits it would read as index 8. It must be dropped like any other
    // number out of range.
    EXPECT_EQ(Driver().BuildIO("D100", 0x1, 264), "D100");
    const int h = Driver().Handle();
    for (int mask : {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x100000})
        EXPECT_EQ(LD_OF(Library(), ld_IsDatatypeSupported)(h, "D100", mask), 1) << mask;

    // An address outside the areas fails without a new error.
    char out[32];
    // Two bytes are too few for the vendor name, which sets a known error on purpose. If that
    // error is still there after the next call, ld_BuildIO has set none of its own.
    LD_OF(Library(), ld_GetVendor)(h, out, 2);
    EXPECT_EQ(LD_OF(Library(), ld_BuildIO)(h, "D300", 0x2, 0, out, sizeof out), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_BUFFER_TOO_SMALL);
    // "D100L+" has six characters and needs a seventh byte for the terminator.
    EXPECT_EQ(LD_OF(Library(), ld_BuildIO)(h, "D100", 0x40, 0, out, 6), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_BUFFER_TOO_SMALL);
}

TEST_F(InternDriver, DigitalMeansAnMAddress)
{
    Configure("InternalMDevices=10\nInternalDDevices=10\n");
    EXPECT_EQ(Driver().IsDigital("M5"), 1);
    EXPECT_EQ(Driver().IsAnalog("M5"), 0);
    EXPECT_EQ(Driver().IsDigital("D5"), 0);
    EXPECT_EQ(Driver().IsAnalog("D5"), 1);
    // The empty address counts as analog, not as a third kind.
    EXPECT_EQ(Driver().IsDigital(""), 0);
    EXPECT_EQ(Driver().IsAnalog(""), 1);
    // A 0 can also mean failure: M10 is one past the ten devices, and only the last error sets it
    // apart from a plain "no".
    EXPECT_EQ(Driver().IsDigital("M10"), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_VALIDATION);
}

TEST_F(InternDriver, OrderAndDistanceGoByLetterAndNumber)
{
    const int h = Driver().Handle();
    // 7 is not a value a comparison gives, so the first check below also proves that the result
    // was written.
    short cmp = 7;
    // Ranked as written, whether or not the devices exist in the areas.
    ASSERT_EQ(LD_OF(Library(), ld_CmpIO)(h, "D8199", "M0", &cmp), 1);
    // The letter ranks before the number: D8199 comes before M0.
    EXPECT_EQ(cmp, -1);
    ASSERT_EQ(LD_OF(Library(), ld_CmpIO)(h, "M8193", "m8193L", &cmp), 1);
    // Neither case nor a type suffix takes part in the order.
    EXPECT_EQ(cmp, 0);
    ASSERT_EQ(LD_OF(Library(), ld_CmpIO)(h, "M8194", "M8193", &cmp), 1);
    EXPECT_EQ(cmp, 1);
    EXPECT_EQ(LD_OF(Library(), ld_CmpIO)(h, "Q1", "M8193", &cmp), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_VALIDATION);

    int diff = 0;
    // Unlike the comparison, the distance needs both devices to exist. With no counts set it
    // fails; with 11 and 5, M10 and D4 are the last devices of their areas.
    EXPECT_EQ(LD_OF(Library(), ld_SubtractIO)(h, "M10", "D4", &diff), 0);
    Configure("InternalMDevices=11\nInternalDDevices=5\n");
    ASSERT_EQ(LD_OF(Library(), ld_SubtractIO)(h, "M10", "D4", &diff), 1);
    // Only the numbers are subtracted, 10 - 4, although the letters differ.
    EXPECT_EQ(diff, 6);
    ASSERT_EQ(LD_OF(Library(), ld_SubtractIO)(h, "D4", "M8199", &diff), 1);
    // M8199 is a system device and needs no count.
    EXPECT_EQ(diff, 4 - 8199);
}

TEST_F(InternDriver, AddingKeepsIndexAndSuffixWithinSixteenBits)
{
    Configure("InternalDDevices=10\n");
    EXPECT_EQ(Driver().Add("D5I2L", 3), "D8I2L");
    // Sums are not checked against the areas...
    EXPECT_EQ(Driver().Add("D5", 100), "D105");
    // 8199 - 8199 is 0 without any wrapping, so landing on an existing device is fine here.
    EXPECT_EQ(Driver().Add("D8199", -8199), "D0");
    // ...nor wrapped to 16 bits where they land on no device (these were refused)...
    EXPECT_EQ(Driver().Add("D5", -6), "D65535");
    // The sum is 65546, which is 10 in 16 bits. The area ends at D9, so D10 is no device and the
    // result stands.
    EXPECT_EQ(Driver().Add("D8199", 65536 - 8199 + 10), "D10");
    // ...but a sum must not wrap round onto a device of the areas.
    EXPECT_EQ(Driver().Add("D8199", 65536 - 8199), "<error -8>");
    // 5 - 65536 is 5 again in 16 bits, and D5 exists.
    EXPECT_EQ(Driver().Add("D5", -65536), "<error -8>");
    // Here the sum wraps to 8192, a system device, which counts as existing just as the configured
    // ones do.
    EXPECT_EQ(Driver().Add("D5", -65536 + 8192 - 5), "<error -8>");
    // The starting address itself is invalid, which gives a different error from a sum that wraps.
    EXPECT_EQ(Driver().Add("D10", 1), "<error -6>");
}

TEST_F(InternDriver, ParsingLeavesTheCallersTextAsItWas)
{
    // The parser upper-cased the host's own text in place.
    Configure("InternalMDevices=10\n");
    // An array, not a pointer to a literal, so the text is writable and a change by the parser
    // would show in the last check. The results of SplitIO and Add do not matter here.
    char text[] = "m5i3l";
    EXPECT_TRUE(Driver().Valid(text));
    Driver().SplitIO(text);
    Driver().Add(text, 1);
    EXPECT_STREQ(text, "m5i3l");
}

TEST_F(InternDriver, ConventionalNotationCarriesValidAddresses)
{
    const int h = Driver().Handle();
    char out[64];
    ASSERT_EQ(LD_OF(Library(), ld_IOToConvNotation)(h, "D8192", out, sizeof out), 1);
    EXPECT_STREQ(out, "SimplIO=D8192;");
    EXPECT_EQ(LD_OF(Library(), ld_IOToConvNotation)(h, "D0", out, sizeof out), 0);
    EXPECT_EQ(Driver().LastError(), LD_ERR_VALIDATION);
    // The value is found by its key, so an entry in front of it is skipped, and the closing
    // semicolon is not part of the result.
    ASSERT_EQ(LD_OF(Library(), ld_IOFromConvNotation)(h, "x;SimplIO=MOVE1;", out, sizeof out), 1);
    EXPECT_STREQ(out, "MOVE1");
}
