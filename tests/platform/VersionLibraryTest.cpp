// The version library on files too short for the ELF header their first bytes announce.

#include "platform/VersionLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace td {
namespace {

// A plug-in of the driver folder, cut short: 64-bit files need 64 header bytes, 32-bit ones 52.
TEST(VersionLibrary, FileTooShortForItsElfHeaderHasNoVersionRecord)
{
    test::TempDir temp;
    const auto folder = temp / "drivers";
    std::filesystem::create_directories(folder);
    for (const char elfClass : {'\1', '\2'}) {
        for (const size_t size : {size_t{4}, size_t{51}, size_t{52}, size_t{60}, size_t{63}}) {
            SCOPED_TRACE(std::to_string(size) + " bytes of class " + std::to_string(elfClass));
            // The section table and name index point at the file's own bytes, as far as they reach.
            std::string bytes = std::string("\x7f" "ELF") + elfClass + '\1' + std::string(size, '\1');
            bytes.resize(size);
            const auto path = folder / "drv_short.so";
            std::ofstream(path, std::ios::binary) << bytes;
            uint32_t high = 1, low = 1;
            EXPECT_FALSE(jq_ChkVersion(path.string(), high, low));
            EXPECT_EQ(high, 0u);
            std::string text = "old";
            EXPECT_FALSE(jq_GetVerStr(path.string(), "FileVersion", text));
            EXPECT_EQ(text, "");
        }
    }
}

// The one form of a driver library's version in the designer's driver list and in the
// update tool's, from the file version's parts.
TEST(VersionLibrary, DriverVersionsShowTheirPartsAndBetaForALastPartOfZero)
{
    EXPECT_EQ(FormatDriverVersion(VersionHigh(1, 0), VersionLow(0, 5)), "1.00.00 ");
    EXPECT_EQ(FormatDriverVersion(VersionHigh(2, 1), VersionLow(3, 0)), "2.01.03 Beta");
    EXPECT_EQ(FormatDriverVersion(VersionHigh(3, 110), VersionLow(300, 1)), "3.110.300 ");
    EXPECT_EQ(FormatDriverVersion(VersionHigh(1, 5), VersionLow(0, 0)), "1.05.00 Beta");
}

} // namespace
} // namespace td
