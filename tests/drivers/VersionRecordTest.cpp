/*
 * Reads the version record out of a plug-in file named by its path and checks the formatting of
 * version numbers. One function returns the number as two 32-bit words, another looks up a text by
 * key, and a third turns the two words into dotted text.
 */
#include "platform/VersionLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(VersionRecord, PluginRecordIsReadFromTheFile)
{
    std::uint32_t high = 0, low = 0;
    ASSERT_TRUE(jq_ChkVersion(TD_TEST_PLUGIN, high, low));
    // Each word holds two 16-bit parts, the upper one first: 2 and 3 here, 4 and 5 below, together
    // the product version 2.3.4.5.
    EXPECT_EQ(high, 0x00020003u);
    EXPECT_EQ(low, 0x00040005u);

    struct Text {
        const char* key;
        const char* value;
    };
    for (const Text& t : {Text{"FileDescription", "Framework test - Dualdriver"}, Text{"FileVersion", "2.03.04"},
                          Text{"ProductVersion", "2.3.4.5"}, Text{"InternalName", "Framework test"},
                          Text{"ProductName", "Framework test"}, Text{"OriginalFileName", "drv_framework_test.so"},
                          Text{"DriverPlatform", "2"}, Text{"NRXVersion", "3.01.1"}}) {
        SCOPED_TRACE(t.key);
        std::string value;
        EXPECT_TRUE(jq_GetVerStr(TD_TEST_PLUGIN, t.key, value));
        EXPECT_EQ(value, t.value);
    }
    // The old content shows that a failed lookup empties the output.
    std::string value = "old";
    EXPECT_FALSE(jq_GetVerStr(TD_TEST_PLUGIN, "CompanyName", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(jq_GetVerStr(TD_TEST_PLUGIN, "filedescription", value));
}

TEST(VersionRecord, FilesWithoutARecordGiveNothing)
{
    td::test::TempDir dir;
    const std::string text = (dir / "notes.txt").string();
    std::ofstream(text) << "TDVERS01 is not enough without an ELF file around it";
    const std::string elfHeaderOnly = (dir / "cut.so").string();
    // The literal is split because E is a hex digit and would be read as part of \x7f. With the
    // nine zeros the file has 16 bytes, the ELF identification, and nothing of the header after
    // it.
    std::ofstream(elfHeaderOnly, std::ios::binary) << std::string("\x7f" "ELF\x02\x01\x01", 7) << std::string(9, '\0');

    for (const std::string& path : {text, elfHeaderOnly, (dir / "missing.so").string(), std::string()}) {
        SCOPED_TRACE(path);
        std::uint32_t high = 1, low = 1;
        EXPECT_FALSE(jq_ChkVersion(path, high, low));
        EXPECT_EQ(high, 0u);
        EXPECT_EQ(low, 0u);
        std::string value = "old";
        EXPECT_FALSE(jq_GetVerStr(path, "FileVersion", value));
        EXPECT_EQ(value, "");
    }
}

TEST(VersionRecord, VersionsAreFormattedByTheirOptions)
{
    const std::uint32_t high = td::VersionHigh(3, 5), low = td::VersionLow(6, 1);
    EXPECT_EQ(jq_FmtVersion(high, low, false, false), "3.5.6.1");
    // The first option pads the second part to two digits.
    EXPECT_EQ(jq_FmtVersion(high, low, true, false), "3.05.6.1");
    EXPECT_EQ(jq_FmtVersion(td::VersionHigh(1, 0), td::VersionLow(0, 0), false, true), "1.0");
    EXPECT_EQ(jq_FmtVersion(td::VersionHigh(1, 10), td::VersionLow(2, 0), true, true), "1.10.2");
    EXPECT_EQ(jq_FmtVersion(0xffffffffu, 0xffffffffu, false, false), "65535.65535.65535.65535");
}
