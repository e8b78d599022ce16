// Text strips: what a default strip is, storing and removing by number, the order by
// number and the comparison in validate-all mode.

#include "ListFixture.h"

#include "support/VerifyPoints.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"

namespace td::test {
namespace {

using TextStrips = ListTest;

// Reads the numbers in list order, so a comparison with a plain vector checks both the content and
// the order. The cast is unchecked and relies on the list holding nothing but strips.
std::vector<uint32_t> Numbers(DTextStripContainer& list)
{
    std::vector<uint32_t> numbers;
    DContainer::Position at;
    // GetFirst sets the position and GetNext moves it on; a null child ends the walk, so an empty
    // list gives an empty vector.
    for (DBase* child = list.GetFirst(at); child; child = list.GetNext(at))
        numbers.push_back(static_cast<DTextStrip*>(child)->no.GetValue());
    return numbers;
}

TEST_F(TextStrips, OnlyStripsThatDifferFromTheDefaultAreStored)
{
    DTextStripContainer list;
    DTextStrip plain;
    EXPECT_TRUE(plain.IsDefault());
    // A default definition for a free number changes nothing.
    EXPECT_TRUE(list.SetStrip(4, plain));
    EXPECT_EQ(list.GetCount(), 0);

    DTextStrip lettered;
    lettered.text.SetText("Start\nStop");
    DTextStrip grey;
    // The background colour alone is enough to make a strip differ from the default, without any
    // text.
    grey.colorBg.SetText("192,192,192");
    EXPECT_FALSE(lettered.IsDefault());
    EXPECT_FALSE(grey.IsDefault());
    EXPECT_TRUE(list.SetStrip(4, lettered));
    EXPECT_TRUE(list.SetStrip(6, grey));
    ASSERT_NE(list.FindStrip(4), nullptr);
    EXPECT_EQ(list.FindStrip(4)->text.Get(), "Start\nStop");
    EXPECT_EQ(list.FindStrip(6)->no.GetValue(), 6u);
    // Storing over a strip copies into it; a default definition removes it.
    EXPECT_TRUE(list.SetStrip(6, lettered));
    EXPECT_EQ(list.FindStrip(6)->text.Get(), "Start\nStop");
    // The number comes from the SetStrip argument, not from the strip passed in, which never got
    // one. Without this, overwriting would break the lookup and the order by number.
    EXPECT_EQ(list.FindStrip(6)->no.GetValue(), 6u);
    EXPECT_TRUE(list.SetStrip(4, plain));
    EXPECT_EQ(Numbers(list), (std::vector<uint32_t>{6}));
    // Strip 4 has just gone through the default definition, so there is nothing left to remove and
    // the call says so.
    EXPECT_FALSE(list.RemoveStrip(4));
}

TEST_F(TextStrips, StripsStayInNumberOrder)
{
    DTextStripContainer list;
    DTextStrip lettered;
    lettered.text.SetText("F1");
    // Stored out of order on purpose, so that a list that merely appended would give 5, 2, 9.
    for (int32_t number : {5, 2, 9})
        ASSERT_TRUE(list.SetStrip(number, lettered));
    EXPECT_EQ(Numbers(list), (std::vector<uint32_t>{2, 5, 9}));
    // A strip made this way is listed at once, between 5 and 9, although no field has been set on
    // it; SetStrip with a default definition would have added nothing.
    ASSERT_NE(list.GetOrCreateStrip(7), nullptr);
    EXPECT_EQ(Numbers(list), (std::vector<uint32_t>{2, 5, 7, 9}));
    // For a number already present the existing strip is returned, not a second one.
    EXPECT_EQ(list.GetOrCreateStrip(5), list.FindStrip(5));
    // Refusing other types is what lets code such as Numbers cast the children without a check.
    EXPECT_FALSE(list.CanContain(DTextStrip::kTypeId + 1));
}

TEST_F(TextStrips, InitResetsEverythingButFontAndVerticalAlignment)
{
    DTextStrip strip(3);
    strip.text.SetText("x");
    strip.adjust.SetValue(3);
    strip.colorText.SetText("1,2,3");
    strip.colorBg.SetText("4,5,6");
    strip.font.SetText("9,-12,0,0,0,0,0,0,0,0,4,0,0,0,Courier");
    strip.vertAdjust.SetValue(3);
    // Init also clears the number, so a strip that is to keep its place in a list needs its number
    // set again afterwards.
    strip.Init();
    EXPECT_EQ(strip.no.GetValue(), 0u);
    EXPECT_EQ(strip.adjust.GetValue(), 2);
    EXPECT_EQ(strip.colorText.Get(), "0,0,0");
    // The strip counts as default although its font and vertical alignment still hold the values
    // set above.
    EXPECT_TRUE(strip.IsDefault());
    EXPECT_EQ(strip.font.Get(), "9,-12,0,0,0,0,0,0,0,0,4,0,0,0,Courier");
    EXPECT_EQ(strip.vertAdjust.GetValue(), 3);
}

TEST_F(TextStrips, ValidateAllComparesCountsButNoStripFields)
{
    DTextStripContainer mine;
    DTextStripContainer theirs;
    DTextStrip one;
    one.text.SetText("A");
    DTextStrip other;
    other.text.SetText("B");
    mine.SetStrip(1, one);
    theirs.SetStrip(1, other);
    // Outside the mode the differing texts A and B make the lists unequal.
    EXPECT_FALSE(mine.IsEqualTo(theirs));
    {
        // The inner block limits the mode to the checks inside it.
        VerifyScope all(true);
        EXPECT_TRUE(mine.IsEqualTo(theirs));
        // Now one strip stands against two. The count still matters in this mode, even though the
        // contents of strip 1 do not.
        theirs.SetStrip(2, other);
        EXPECT_FALSE(mine.IsEqualTo(theirs));
    }
}

} // namespace
} // namespace td::test
