// The project's copy of a driver's configuration strings: reading it from and writing it
// to a real driver, its text form, and the comparison rules of a verification.

#include "ProjectFixture.h"

#include "core/TextArchive.h"
#include "support/RecordingTagbridgeUi.h"
#include "support/VerifyPoints.h"
#include "driverhost/DDriverConfig.h"

namespace td::test {
namespace {

// Checks a project's configuration strings against a real sample driver and, without one, in their
// text form, in copying and in comparison. Set-up runs the base fixture first, then installs the
// plug-in and opens it. Only the tests that read or write through m_driver depend on that driver;
// the others work on config objects alone. A fatal failure in SetUp keeps the test body from
// running, so tests use m_driver without testing it.
class DriverConfig : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        m_driver = OpenDriver(kSample, 0);
        ASSERT_NE(m_driver, nullptr);
    }

    std::unique_ptr<CPLCDriver> m_driver;
};

TEST_F(DriverConfig, ReadsTheDriversStringsAndWritesThemBack)
{
    DDriverConfig config(1);
    ASSERT_TRUE(config.ReadFromDriver(m_driver.get()));
    ASSERT_EQ(config.GetCount(), 1);
    EXPECT_EQ(config.GetStrings()[0], (CConfigString{"Label", "none"}));

    // A second object holds just the new string, and the result is read from the driver itself, so
    // the check of the write does not lean on ReadFromDriver.
    DDriverConfig changed(1);
    changed.AddString("Label", "line 7");
    EXPECT_TRUE(changed.WriteToDriver(m_driver.get()));
    std::string key, value;
    ASSERT_TRUE(m_driver->GetConfigurationString(0, key, value));
    EXPECT_EQ(value, "line 7");
}

// An open name list kept the controllers it showed before the configuration was read; a
// read that changes nothing (every save reads) tells nobody.
TEST_F(DriverConfig, ReadingAChangedConfigurationTellsTheViewsWithHint40)
{
    // It is never handed to the config, so it has to exist before the first read to record that
    // read's hint.
    RecordingTagbridgeUi views;
    DDriverConfig config(1);
    EXPECT_FALSE(config.ReadFromDriver(nullptr));
    EXPECT_TRUE(views.hints.empty());
    ASSERT_TRUE(config.ReadFromDriver(m_driver.get()));
    EXPECT_EQ(views.hints, std::vector<int32_t>{40});
    ASSERT_TRUE(config.ReadFromDriver(m_driver.get()));
    EXPECT_EQ(views.hints, std::vector<int32_t>{40});
}

TEST_F(DriverConfig, WithoutDriverNothingIsReadOrWritten)
{
    DDriverConfig config(2);
    config.AddString("Label", "kept?");
    // A read without a driver still drops the strings held before: the count goes from 1 to 0
    // although the call fails.
    EXPECT_FALSE(config.ReadFromDriver(nullptr));
    EXPECT_EQ(config.GetCount(), 0);
    EXPECT_FALSE(config.WriteToDriver(nullptr));
}

TEST_F(DriverConfig, SectionLinesBecomeStringsInFileOrder)
{
    TextArchive archive;
    // The index line replaces the constructor's 1 and is not kept as a string, the blank line is
    // skipped, "Empty=" gives an empty value, and the next section header ends the import.
    archive.OpenMemoryRead("DriverIndex=2\nTimeout=100\n\nEmpty=\nStation=3\n[Next]\n");
    DDriverConfig config(1);
    ASSERT_TRUE(config.ImportText(archive));
    EXPECT_EQ(config.GetController(), 2);
    const std::vector<CConfigString> expected = {{"Timeout", "100"}, {"Empty", ""}, {"Station", "3"}};
    EXPECT_EQ(config.GetStrings(), expected);
    EXPECT_EQ(archive.GetSectionKeyword(), "Next");
}

TEST_F(DriverConfig, TextFormWritesOneLinePerStringAfterTheIndex)
{
    DDriverConfig config(8);
    config.AddString("Timeout", "100");
    config.AddString("NoTrans_Path", "/tmp/x");
    TextArchive archive;
    archive.OpenMemoryWrite();
    ASSERT_TRUE(config.ExportText(archive));
    const std::string& text = archive.GetWrittenText();
    EXPECT_EQ(text.rfind("[Driver]\n", 0), 0u) << text;
    const size_t index = text.find("DriverIndex=8\n");
    ASSERT_NE(index, std::string::npos) << text;
    // Searching from the index line's position makes the order count: strings written before it
    // would not be found.
    EXPECT_NE(text.find("Timeout=100\nNoTrans_Path=/tmp/x\n", index), std::string::npos) << text;

    TextArchive back;
    back.OpenMemoryRead(text);
    back.NextLine();  // the section line
    back.NextLine();
    DDriverConfig read(1);
    ASSERT_TRUE(read.ImportText(back));
    // The object began as controller 1, so equality also needs the index 8 to have been read back.
    EXPECT_TRUE(read.IsEqualTo(config));
}

TEST_F(DriverConfig, CopyTakesIndexAndStrings)
{
    DDriverConfig source(2);
    source.AddString("Timeout", "100");
    DDriverConfig target(1);
    target.AddString("Old", "x");
    target.CopyFrom(source);
    EXPECT_EQ(target.GetController(), 2);
    EXPECT_EQ(target.GetStrings(), source.GetStrings());
    // Copying onto itself must keep the strings; clearing the target first would leave 0 instead
    // of 1.
    target.CopyFrom(target);
    EXPECT_EQ(target.GetCount(), 1);
}

TEST_F(DriverConfig, CompareRules)
{
    struct Case {
        const char* name;
        std::vector<CConfigString> mine;
        std::vector<CConfigString> theirs;
        bool validateAll;
        bool equal;
        std::vector<std::string> messages;
    };
    // Without validate-all, a differing NoTrans_ string counts like another. With it, names with
    // that prefix in either letter case are left out before counting, so two strings against one
    // are equal if the extra one is NoTrans_P, but not if it is B.
    const std::vector<Case> cases = {
        {"same strings", {{"A", "1"}}, {{"A", "1"}}, false, true, {}},
        {"no-transfer string differs, plain", {{"A", "1"}, {"NoTrans_P", "x"}}, {{"A", "1"}, {"NoTrans_P", "y"}},
         false, false, {}},
        {"no-transfer string differs, validate-all", {{"A", "1"}, {"notrans_P", "x"}},
         {{"A", "1"}, {"NOTRANS_P", "y"}}, true, true, {}},
        {"extra no-transfer string, validate-all", {{"A", "1"}, {"NoTrans_P", "x"}}, {{"A", "1"}}, true, true, {}},
        {"value differs, validate-all", {{"Timeout", "100"}}, {{"Timeout", "200"}}, true, false,
         {"Timeout=100 != Timeout=200"}},
        {"count differs, validate-all", {{"A", "1"}, {"B", "2"}}, {{"A", "1"}}, true, false,
         {"Configuration string count differs"}},
        {"letter case of a value counts", {{"A", "x"}}, {{"A", "X"}}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DDriverConfig mine(1), theirs(1);
        for (const CConfigString& s : c.mine)
            mine.AddString(s.name, s.value);
        for (const CConfigString& s : c.theirs)
            theirs.AddString(s.name, s.value);
        VerifyScope scope(c.validateAll);
        EXPECT_EQ(mine.IsEqualTo(theirs), c.equal);
        if (c.validateAll) {
            std::vector<std::string> reported = VerifyMessages();
            // The final entry may be the object's own "differs" point.
            if (!c.equal && !reported.empty() && reported.back() == "Difference found")
                reported.pop_back();
            EXPECT_EQ(reported, c.messages);
        }
    }
}

TEST_F(DriverConfig, ConfigurationsOfOtherControllersDiffer)
{
    // Both are empty, so only the controller number can make them differ.
    DDriverConfig one(1), two(2);
    EXPECT_FALSE(one.IsEqualTo(two));
}

} // namespace
} // namespace td::test
