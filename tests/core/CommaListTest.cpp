// Comma lists of address numbers: the order they keep, the text they give back and what a
// removal does.

#include "core/CommaList.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace td {
namespace {

TEST(CommaList, TextsAreKeptInAscendingOrderOfTheirValues)
{
    struct Case {
        const char* text;
        std::list<std::string> items;
        const char* joined;
    };
    // A piece that is no number, the empty one included, sorts as 0, so the gap in "12,3,,7" comes
    // out first. In "5,05,x,5" the x leads and the three fives keep the order they were written
    // in. An empty text gives no items, while a single comma gives two empty ones.
    const Case cases[] = {
        {"12,3,,7", {"", "3", "7", "12"}, ",3,7,12"},
        {"", {}, ""},
        {",", {"", ""}, ","},
        {"5,05,x,5", {"x", "5", "05", "5"}, "x,5,05,5"},
        {"-2,1,-10", {"-10", "-2", "1"}, "-10,-2,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CCommaList list(c.text);
        EXPECT_EQ(list.Items(), c.items);
        EXPECT_EQ(list.ToString(), c.joined);
    }
}

TEST(CommaList, AddedNumbersGoBeforeTheFirstGreaterValue)
{
    struct Case {
        const char* text;
        int added;
        const char* joined;
    };
    const Case cases[] = {
        {"2,10", 7, "2,7,10"},
        {"2,10", 11, "2,10,11"},
        {"2,10", 1, "1,2,10"},
        {"", 4, "4"},
        // A text that is no number counts as 0.
        {"3,x,40", 5, "x,3,5,40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CCommaList list(c.text);
        list.Add(std::to_string(c.added));
        EXPECT_EQ(list.ToString(), c.joined);
    }
}

TEST(CommaList, EqualValuesKeepTheirOrderOfArrival)
{
    // "009" has the value 9 and so lands behind "9", while "04" fits between "4" and "9". Both
    // keep their zeros in the joined text.
    CCommaList list("4,9");
    list.Add("009");
    list.Add("04");
    list.Add("1");
    EXPECT_EQ(list.ToString(), "1,4,04,9,009");
}

TEST(CommaList, RemoveTakesOnlyAnEqualText)
{
    CCommaList list("1,2,3");
    // Order goes by value but removal goes by text, so "02" does not match the item "2".
    EXPECT_FALSE(list.Remove("02"));
    EXPECT_FALSE(list.Remove("4"));
    EXPECT_EQ(list.ToString(), "1,2,3");
    EXPECT_TRUE(list.Remove("2"));
    EXPECT_EQ(list.ToString(), "1,3");
    EXPECT_TRUE(list.Remove("1"));
    EXPECT_TRUE(list.Remove("3"));
    EXPECT_EQ(list.ToString(), "");
    // A list emptied this way has no items at all, not one empty item, so there is nothing for ""
    // to match.
    EXPECT_FALSE(list.Remove(""));

    CCommaList named("2,x,12");
    EXPECT_FALSE(named.Remove("1")) << "exact comparison, not a prefix";
    EXPECT_TRUE(named.Remove("x"));
    EXPECT_EQ(named.ToString(), "2,12");
}

} // namespace
} // namespace td
