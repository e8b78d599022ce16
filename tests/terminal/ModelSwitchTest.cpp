// The profile switches that change the block set and the memory of some models.

#include "platform/SettingsStore.h"
#include "support/TempDir.h"
#include "terminal/ModelProfileSwitches.h"
#include "terminal/models/Taviro10.h"
#include "terminal/models/Taviro12.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

namespace td {
namespace {

// Checks two profile switches that alter what a model answers, written as text into a settings
// file of the test's own. The alarm switch is read at every call, so a terminal already built
// follows each change. The memory switch is read once and its answer kept for the whole program,
// so ResetModelProfileSwitches has to run before and after each test.
class ModelSwitches : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettingsStore::UseFile(m_dir / "settings.ini");
        ResetModelProfileSwitches();
    }
    void TearDown() override { ResetModelProfileSwitches(); }

    static void set(const char* name, const char* value)
    {
        SettingsStore::Instance().WriteProfileString("General", name, value);
    }

    test::TempDir m_dir;
};

TEST_F(ModelSwitches, TheAlarmBlockOfTheTenNeedsExactlyYes)
{
    TAVIRO10_400 ten;
    TAVIRO12_420 twelve;
    EXPECT_FALSE(ten.IsSystemBlockNo(990));
    for (const char* value : {"Yes", "yes", "YES ", "1"}) {
        set("Q100 Support Alarm", value);
        EXPECT_FALSE(ten.IsSystemBlockNo(990)) << value;
    }
    set("Q100 Support Alarm", "YES");
    EXPECT_TRUE(ten.IsSystemBlockNo(990));
    EXPECT_TRUE(twelve.IsSystemBlockNo(990));
    EXPECT_TRUE(ten.IsValidBlockNo(990));
    EXPECT_FALSE(ten.IsSpecialSystemBlockNo(990)) << "a plain system block";
    // Read at every call.
    set("Q100 Support Alarm", "NO");
    EXPECT_FALSE(ten.IsSystemBlockNo(990));
    // Block 991 is a system block even with the switch off; the switch decides about 990.
    EXPECT_TRUE(ten.IsSystemBlockNo(991));
}

TEST_F(ModelSwitches, OnlyTheQ200FamilyGetsTheLargeMemory)
{
    set("Q200M", "Yes");
    ZEVQ200_100 q200;
    ZEVQ200_400 q200Later;
    // Derived from ZEVQ200_400, yet it keeps 65536 bytes, so the large memory is not simply
    // inherited.
    TAVIRO20_420 twenty;
    TAVIRO12_420 twelve;
    EXPECT_EQ(q200.GetProjectMemorySize(), 131072);
    EXPECT_EQ(q200Later.GetProjectMemorySize(), 131072);
    EXPECT_EQ(twenty.GetProjectMemorySize(), 65536);
    EXPECT_EQ(twelve.GetProjectMemorySize(), 65536);
}

TEST_F(ModelSwitches, TheLargeMemorySwitchIsReadOncePerRun)
{
    ZEVQ200_100 q200;
    set("Q200M", "yes");
    EXPECT_EQ(q200.GetProjectMemorySize(), 65536);
    set("Q200M", "Yes");
    EXPECT_EQ(q200.GetProjectMemorySize(), 65536) << "the first answer is kept";
    ResetModelProfileSwitches();
    // Forgets the kept answer, so the "Yes" written above now counts.
    EXPECT_EQ(q200.GetProjectMemorySize(), 131072);
}

} // namespace
} // namespace td
