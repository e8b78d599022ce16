/*
 * Tests a keyword lookup that ignores letter case and remembers its last hit, and the section
 * reader that turns the keys of a section into ids with it. A failed lookup gives -1, and the
 * reader passes that id on with the value.
 */
#include "setup/CKeywordTable.h"

#include "core/ImportLineReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace td;

namespace {

const CKeywordRow kRows[] = {{"Alpha", 10}, {"Beta", 20}, {"Gamma", 30}};

} // namespace

TEST(CKeywordTable, SearchGoesOnceRoundTheTableFromTheRowAfterTheLastHit)
{
    CKeywordTable table(kRows);
    EXPECT_EQ(table.Find("gamma"), 30);
    EXPECT_EQ(table.Find("ALPHA"), 10);
    EXPECT_EQ(table.Find("Beta"), 20);
    // Beta is the last hit here, so the search passes Gamma and wraps round to Alpha.
    EXPECT_EQ(table.Find("alpha"), 10);
    EXPECT_EQ(table.GetCurrentId(), 10);
}

TEST(CKeywordTable, FailedLookupForgetsTheLastHit)
{
    CKeywordTable table(kRows);
    EXPECT_EQ(table.Find("Beta"), 20);
    EXPECT_EQ(table.Find("Delta"), -1);
    EXPECT_EQ(table.GetCurrentId(), -1);
    EXPECT_EQ(table.Find("Alpha"), 10);
    EXPECT_EQ(table.Find(nullptr), -1);
}

TEST(CKeywordTable, SectionReaderAppliesTheKeysOfItsSectionOnly)
{
    // The first row names the section: [led] matches LED, and the blank lines before it are
    // skipped.
    const CKeywordRow rows[] = {{"LED", 0}, {"No", 1}, {"IO", 2}};
    CKeywordTable table(rows);
    std::istringstream in("\n\n[led]\nNo=4\nColour=red\nIO=D1\n[Next]\n");
    ImportLineReader reader(in);
    std::vector<std::pair<int32_t, std::string>> applied;
    EXPECT_TRUE(ReadKeywordSection(reader, table, [&](int32_t id, const std::string& value) {
        applied.emplace_back(id, value);
    }));
    EXPECT_EQ(applied, (std::vector<std::pair<int32_t, std::string>>{{1, "4"}, {-1, "red"}, {2, "D1"}}));
    // The [Next] header is already read, so the second call starts from it.
    EXPECT_EQ(reader.GetSection(), "Next");
    // The next section is not an LED section.
    EXPECT_FALSE(ReadKeywordSection(reader, table, [](int32_t, const std::string&) {}));
}
