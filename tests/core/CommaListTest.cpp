// The comma list of mail-to texts: parsing, searching, numeric insertion and writing back.

#include "core/CommaList.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

TEST(CommaList, ParsesSearchesInsertsAndWritesBack)
{
    struct Case {
        const char* text;
        int insert;          // 0: nothing inserted
        const char* remove;  // null: nothing removed
        const char* written;
        size_t count;
    };
    const Case cases[] = {
        {"", 0, nullptr, "", 0},
        {"1,3,12", 0, nullptr, "1,3,12", 3},
        {"2,10", 7, nullptr, "2,7,10", 3},
        {"2,10", 11, nullptr, "2,10,11", 3},
        {"2,10", 1, nullptr, "1,2,10", 3},
        {"", 4, nullptr, "4", 1},
        // Texts that are no numbers stay where they stand; numbers go before the first
        // greater number.
        {"3,x,40", 5, nullptr, "3,x,5,40", 4},
        {",2,,5,", 0, nullptr, "2,5", 2},
        {"2,5", 0, "5", "2", 1},
        {"2,5", 0, "6", "2,5", 2},
        {"2,x", 0, "x", "2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CCommaList list(c.text);
        if (c.insert)
            list.InsertNumber(c.insert);
        if (c.remove)
            list.Remove(c.remove);
        EXPECT_EQ(list.ToString(), c.written);
        EXPECT_EQ(list.GetCount(), c.count);
        EXPECT_EQ(list.IsEmpty(), c.count == 0);
    }
    const CCommaList list("12,3");
    EXPECT_TRUE(list.Contains("3"));
    EXPECT_FALSE(list.Contains("1")) << "exact comparison, not a prefix";
    EXPECT_FALSE(list.Contains("03"));
}

} // namespace
} // namespace td::test
