// How a model compares the version a connected terminal reports with its own.

#include "platform/SettingsStore.h"
#include "support/ProjectWithTerminal.h"
#include "support/TempDir.h"
#include "terminal/TerminalCatalogue.h"
#include "terminal/models/Taviro5.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <memory>

namespace td {
namespace {

// One reported text and the expected answer: 0 for the same version, 1 when the reported one is
// newer, -1 when it is older, names another model or cannot be read.
struct CompareCase {
    const char* reported;
    int32_t result;
};

// The version formats follow the brand of the current terminal, so each model is asked
// while it is the current project's terminal.
template <typename Model>
int32_t compareAsCurrent(const char* reported)
{
    // The project takes over the model and lives until the result has been computed, so the model
    // is still the current terminal while it compares. Each call builds a new project, and no case
    // influences the next.
    test::ProjectWithTerminal project(std::make_unique<Model>());
    return project.GetTerminal()->CompareTerminalVersion(reported);
}

TEST(VersionText, ReportedVersionsCompareByModelMajorAndFirstMinorDigit)
{
    // The model's own version is 4.20. V4.25 has the same major 4 and first minor digit 2, giving
    // 0; V4.30 gives 1 because 3 is above 2; V3.90 gives -1 because the major number decides
    // before the 9 is looked at. Another model gives -1 even with a higher number, as 31 shows.
    const CompareCase cases[] = {
        {"TAVIRO 30 V4.20", 0},
        {"  taviro 30 v4.25", 0},  // blanks skipped, case ignored, second minor digit ignored
        {"TAVIRO 30 V4.30", 1},
        {"TAVIRO 30 V5.00", 1},
        {"TAVIRO 30 V3.90", -1},
        {"TAVIRO 31 V4.20", -1},
        {"TAVIRO 30", -1},
        {"garbage", -1},
        {"", -1},
        {nullptr, -1},
        {"taviro 30 v4.30", -1},  // lower case reads only as the same short text
    };
    for (const CompareCase& c : cases) {
        EXPECT_EQ(compareAsCurrent<TAVIRO30_420>(c.reported), c.result)
            << (c.reported ? c.reported : "(null)");
    }
}

TEST(VersionText, ZevTextsCompareInTheirOwnFormat)
{
    // "Q700 V1.20z" reads as Q700 V1.2.
    EXPECT_EQ(compareAsCurrent<ZEVQ700_120z>("Q700 V1.20"), 0);
    // The major number 2 is above 1. The next two texts name another model and another brand, and
    // both give -1 whatever their version.
    EXPECT_EQ(compareAsCurrent<ZEVQ700_120z>("Q700 V2.00"), 1);
    EXPECT_EQ(compareAsCurrent<ZEVQ700_120z>("Q710 V1.20"), -1);
    EXPECT_EQ(compareAsCurrent<ZEVQ700_120z>("TAVIRO 700 V1.20"), -1);
}

TEST(VersionText, AnOwnTextThatDoesNotReadCountsAsTheSameVersion)
{
    ZEV90_100 old;
    EXPECT_FALSE(old.CanCheckTerminalVersion());
    EXPECT_STREQ(old.GetVersionText(), "Unknown terminal!");
    // A result of 0 is therefore no proof of equal versions: a model without a readable text of
    // its own accepts any model name, here Q700.
    EXPECT_EQ(compareAsCurrent<ZEV90_100>("Q700 V1.00"), 0);
    // Without a current terminal no format is known.
    TAVIRO30_420 notCurrent;
    // As the current terminal this model would answer -1, since 31 is not 30.
    EXPECT_EQ(notCurrent.CompareTerminalVersion("TAVIRO 31 V1.00"), 0);
}

TEST(VersionText, ThePortraitSixtyNineOfFirmware420ComparesAs410)
{
    // The class is named after 4.20 but compares as 4.10, so a reported V4.20 is newer. The
    // landscape class keeps 4.20 and finds V4.10 older.
    EXPECT_EQ(compareAsCurrent<TAVIRO69PORTRAIT_420>("TAVIRO 69 V4.20"), 1);
    EXPECT_EQ(compareAsCurrent<TAVIRO69PORTRAIT_420>("TAVIRO 69 V4.10"), 0);
    EXPECT_EQ(compareAsCurrent<TAVIRO69_420>("TAVIRO 69 V4.10"), -1);
}

TEST(VersionText, TheFiveComparesInTheQ50FormatWhateverItsBrand)
{
    EXPECT_EQ(compareAsCurrent<TAVIRO5_100>("Q50 V1.00"), 0);
    EXPECT_EQ(compareAsCurrent<TAVIRO5_100>("Q50 V1.10"), 1);
    EXPECT_EQ(compareAsCurrent<TAVIRO5_100>("TAVIRO 5 V1.00"), -1);
}

TEST(VersionText, LandscapeAndPortraitShareOneText)
{
    TAVIRO41_420 landscape;
    TAVIRO41PORTRAIT_420 portrait;
    // The texts are C strings, so EXPECT_EQ compares addresses: both classes must return the very
    // same string, not merely equal words.
    EXPECT_EQ(landscape.GetVersionText(), portrait.GetVersionText());
    TAVIRO69_410 landscape410;
    TAVIRO69PORTRAIT_420 portrait420;
    EXPECT_EQ(landscape410.GetVersionText(), portrait420.GetVersionText());
    TAVIRO69PORTRAIT_400 portrait400;
    TAVIRO69_400 landscape400;
    EXPECT_EQ(landscape400.GetVersionText(), portrait400.GetVersionText());
}

TEST(VersionText, ZevClassesNameTheirModelAndFirmware)
{
    // Each temporary model lives until its comparison is done, so the returned pointer stays
    // usable.
    EXPECT_STREQ(ZEVQ700_100().GetVersionText(), "Q700 V1.00");
    EXPECT_STREQ(ZEVQ700_121p().GetVersionText(), "Q700 V1.21p");
    EXPECT_STREQ(ZEVQ910_400().GetVersionText(), "Q910 V4.00");
    EXPECT_STREQ(TAVIRO30_100().GetVersionText(), "TAVIRO 30 V1.00");
    EXPECT_STREQ(ZEV50_300().GetVersionText(), "Unknown terminal!");
    EXPECT_FALSE(ZEV50_300().CanCheckTerminalVersion());
    EXPECT_TRUE(ZEVQ700_100().CanCheckTerminalVersion());
}

} // namespace
} // namespace td
