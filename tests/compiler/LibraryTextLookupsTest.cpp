// The look-ups of the text library that the library-text converters and the previews use,
// on a real project's library.

#include "compiler/graphics/LibraryTextLookups.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "project/ProjectFixture.h"
#include "support/InternDriverProject.h"
#include "terminal/models/Taviro30.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace td {
namespace {

// Fills the project's text library with table 5, holding three texts, and table 6, holding none,
// then looks texts up by table and text number. The look-ups take no library argument, so the
// project must exist before them; SetUp rebuilds it for each test.
class LibraryTextLookups : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("Intern", true);
        m_project = std::make_unique<test::InternDriverProject>(std::make_unique<TAVIRO30_420>(), true);
        DTextLibraryTable table;
        table.no.SetValue(5);
        DTextLibraryTable* added = GetTextLibrary()->GetOrCreateTable(table);
        ASSERT_NE(added, nullptr);
        // The numbers leave gaps, so a look-up by position instead of by number would fail.
        for (const auto& [number, wording] : {std::pair(3u, "Valve open"), std::pair(7u, "Pump"), std::pair(9u, "")}) {
            DTextLibraryText text;
            text.SetNumber(number);
            text.text.SetText(wording);
            ASSERT_NE(added->GetOrCreateText(text), nullptr);
        }
        DTextLibraryTable empty;
        empty.no.SetValue(6);
        ASSERT_NE(GetTextLibrary()->GetOrCreateTable(empty), nullptr);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the project goes before the base fixture it was built on.
        m_project.reset();
        ProjectTest::TearDown();
    }

    std::unique_ptr<test::InternDriverProject> m_project;
};

TEST_F(LibraryTextLookups, ATextIsCopiedOutOnlyWhereTableAndTextExist)
{
    // The old content shows that a look-up replaces the string, and below that a failed one clears
    // it.
    std::string text = "stale";
    const char* found = GetLibraryText(text, 5, 3);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found, "Valve open");
    EXPECT_EQ(text, "Valve open");
    // In turn: a number table 5 lacks, a table that does not exist, a table without texts, and the
    // largest 32-bit values.
    struct Case {
        uint32_t table, number;
    } missing[] = {{5, 4}, {4, 3}, {6, 3}, {0xFFFFFFFF, 0xFFFFFFFF}};
    for (const Case& c : missing) {
        text = "stale";
        EXPECT_EQ(GetLibraryText(text, c.table, c.number), nullptr) << c.table << " " << c.number;
        EXPECT_TRUE(text.empty());
    }
    // An empty text exists: not null.
    ASSERT_NE(GetLibraryText(text, 5, 9), nullptr);
    EXPECT_TRUE(text.empty());
}

TEST_F(LibraryTextLookups, TheTableTextLengthIsItsLongestTextAndZeroWithoutTheTable)
{
    // "Valve open" counts 10 with its space, against 4 for "Pump" and 0 for the empty text.
    EXPECT_EQ(GetLibraryTableTextLength(5), 10);
    // An empty table gives the same 0 as a missing one, so the length cannot tell them apart.
    EXPECT_EQ(GetLibraryTableTextLength(6), 0);
    EXPECT_EQ(GetLibraryTableTextLength(4), 0);
}

} // namespace
} // namespace td
