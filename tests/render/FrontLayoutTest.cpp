// The fronts of the terminal models and of the expansion keyboard: borders, elements,
// links to LEDs and keys, paper sheets and the hit tests.

#include "render/front/ModelPainters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace td {
namespace {

// Checks the layout each painter reports straight after construction, with a null terminal and no
// project. A table of expected values drives the first test: each row makes its painter, then
// borders, element counts and weighted sums are compared. Sums come out the same in any order, so
// the second test pins the list order separately. The remaining tests ask for elements by point,
// by number and by linked key or LED, where 0 or null means nothing was found.
struct ModelCase {
    const char* name;
    std::function<TerminalPainter*()> make;
    double borders[4];
    size_t keys, leds, strips, areas;
    // Weighted sums over every element: number x 7 + left + 2 top + 3 right + 5 bottom,
    // and for strips also 11 x LED + 13 x key and the same sum of the text rectangle.
    double keySum, ledSum, stripSum, areaSum;
};

// The four weights differ, so two unequal edges that change places change the result. For {133,
// 73, 162, 95} it is 133 + 146 + 486 + 475 = 1240.
double edges(const FrontRect& r) { return r.left + 2 * r.top + 3 * r.right + 5 * r.bottom; }

template <class P>
std::function<TerminalPainter*()> maker()
{
    // Every call makes a new painter that the caller must delete. This fits only constructors that
    // take the terminal alone; Q900 needs a second argument and so has its own lambda in the
    // table.
    return [] { return new P(nullptr); };
}

// Borders stand in the order left, top, right, bottom. A front without elements has 0 for all
// counts and sums, so for it the borders are the only numbers that tell.
const ModelCase kModels[] = {
    {"Q100", maker<TerminalPainter_Q100>(), {43, 30, 45, 44}, 4, 0, 0, 0, 2510, 0, 0, 0},
    {"TAVIRO10", maker<TerminalPainter_TAVIRO10>(), {43, 26, 43, 25}, 3, 0, 0, 0, 1675, 0, 0, 0},
    {"TAVIRO12", maker<TerminalPainter_TAVIRO12>(), {43, 26, 43, 25}, 3, 0, 0, 0, 1675, 0, 0, 0},
    {"Q50", maker<TerminalPainter_Q50>(), {30, 30, 25, 44}, 4, 0, 0, 0, 2718, 0, 0, 0},
    {"TAVIRO5", maker<TerminalPainter_TAVIRO5>(), {31, 30, 25, 44}, 4, 0, 0, 0, 2718, 0, 0, 0},
    {"Q200", maker<TerminalPainter_Q200>(), {62, 47, 56, 62}, 5, 5, 5, 1, 4265, 3500, 5434, 543},
    {"TAVIRO20", maker<TerminalPainter_TAVIRO20>(), {58, 39, 59, 63}, 5, 5, 5, 1, 4565, 3814, 5726.25, 543},
    {"Q300", maker<TerminalPainter_Q300>(), {83, 80, 75, 76}, 8, 16, 16, 2, 11792, 12820, 23316, 1461},
    {"TAVIRO30", maker<TerminalPainter_TAVIRO30>(), {81, 77, 65, 77}, 8, 16, 16, 2, 11713, 12552, 23422, 1474},
    {"Q600", maker<TerminalPainter_Q600>(), {88, 75, 62, 98}, 16, 16, 16, 2, 24463, 16680, 27515.2, 1468.5},
    {"TAVIRO60", maker<TerminalPainter_TAVIRO60>(), {88, 94, 54, 80}, 16, 16, 16, 2, 24022, 15700, 26040.32, 1475},
    {"Q700", maker<TerminalPainter_Q700>(), {128, 126, 118, 135}, 16, 14, 14, 2, 38841, 25079, 34193.2, 1400.5},
    {"TAVIRO70", maker<TerminalPainter_TAVIRO70>(), {124, 113, 270, 106}, 16, 16, 16, 2, 37744, 24726, 35488.8,
     1366.6},
    {"Q710", maker<TerminalPainter_Q710>(), {125, 115, 91, 130}, 8, 8, 8, 1, 25084, 22732, 25996, 639},
    {"TAVIRO71", maker<TerminalPainter_TAVIRO71>(), {125, 115, 91, 130}, 8, 8, 8, 1, 25084, 22732, 25996, 639},
    {"Q610", maker<TerminalPainter_Q610>(), {125, 95, 95, 60}, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Q610Portrait", maker<TerminalPainter_Q610Portrait>(), {98, 125, 55, 95}, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Q900", [] { return new TerminalPainter_Q900(nullptr, false); }, {145, 156, 138, 160}, 22, 20, 20, 2, 94993,
     61796, 79576.5, 1594},
    {"TAVIRO90", maker<TerminalPainter_TAVIRO90>(), {138, 155, 80, 160}, 22, 20, 20, 2, 93547, 61128, 78712, 1579},
    {"Q910", maker<TerminalPainter_Q910>(), {106, 118, 101, 150}, 0, 0, 0, 0, 0, 0, 0, 0},
    {"TAVIRO91", maker<TerminalPainter_TAVIRO91>(), {106, 118, 101, 150}, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Qkey16", maker<TerminalPainter_Qkey16>(), {0, 0, 0, 0}, 16, 16, 16, 2, 37025.6, 32193.6, 42933.6, 1606.5},
};

// A wrong border, a lost or misplaced element, a wrong link or sheet of any model.
TEST(ModelFrontLayout, EveryModelHasItsBordersElementsLinksAndSheets)
{
    for (const ModelCase& model : kModels) {
        SCOPED_TRACE(model.name);
        // Takes ownership of the raw pointer from make, so each painter is gone before the next
        // model's turn.
        const std::unique_ptr<TerminalPainter> painter(model.make());
        EXPECT_TRUE(painter->HasFront());
        // Borders are whole numbers and compared exactly; the sums below may carry fractions such
        // as 26040.32 and need a tolerance.
        EXPECT_EQ(painter->GetBorderLeft(), model.borders[0]);
        EXPECT_EQ(painter->GetBorderTop(), model.borders[1]);
        EXPECT_EQ(painter->GetBorderRight(), model.borders[2]);
        EXPECT_EQ(painter->GetBorderBottom(), model.borders[3]);
        // A wrong count ends the whole test, leaving the later models unchecked, while a failed
        // EXPECT lets the loop go on.
        ASSERT_EQ(painter->GetKeys().size(), model.keys);
        ASSERT_EQ(painter->GetLeds().size(), model.leds);
        ASSERT_EQ(painter->GetTextStrips().size(), model.strips);
        ASSERT_EQ(painter->GetLabelAreas().size(), model.areas);
        double keySum = 0, ledSum = 0, stripSum = 0, areaSum = 0;
        for (const auto& key : painter->GetKeys())
            keySum += key->number * 7 + edges(key->rect);
        for (const auto& led : painter->GetLeds())
            ledSum += led->number * 7 + edges(led->rect);
        // A strip without a key has keyNo -1 and so adds -13, which means that a lost link and an
        // added one both move the sum.
        for (const auto& strip : painter->GetTextStrips())
            stripSum += strip->number * 7 + edges(strip->rect) + 11 * strip->ledNo + 13 * strip->keyNo +
                        edges(strip->textRect);
        for (const auto& area : painter->GetLabelAreas()) {
            // A sheet carries its geometry in textRect alone; number and rect keep their defaults,
            // so the area sum leaves them out.
            EXPECT_EQ(area->number, 0);
            EXPECT_EQ(area->rect, FrontRect());
            areaSum += edges(area->textRect);
        }
        EXPECT_NEAR(keySum, model.keySum, 1e-6);
        EXPECT_NEAR(ledSum, model.ledSum, 1e-6);
        EXPECT_NEAR(stripSum, model.stripSum, 1e-6);
        EXPECT_NEAR(areaSum, model.areaSum, 1e-6);
    }
}

// Elements added out of order (the hit tests take the first match in list order).
TEST(ModelFrontLayout, ElementsStandInTheirAddOrder)
{
    const TerminalPainter_Q700 q700(nullptr);
    std::vector<int32_t> numbers;
    for (const auto& key : q700.GetKeys())
        numbers.push_back(key->number);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

    // The keyboard adds its elements in pairs n and n + 8, and its strips follow the same order as
    // its keys.
    const TerminalPainter_Qkey16 keyboard(nullptr);
    numbers.clear();
    for (const auto& key : keyboard.GetKeys())
        numbers.push_back(key->number);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 8, 16}));
    numbers.clear();
    for (const auto& strip : keyboard.GetTextStrips())
        numbers.push_back(strip->number);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 8, 16}));
}

// Edges not inclusive, a hit in the wrong list, a strip linked to the wrong key or LED.
TEST(ModelFrontLayout, HitTestsIncludeEdgesAndFindLinkedStrips)
{
    const TerminalPainter_Q700 q700(nullptr);
    // The point lies on key 1 at its left and bottom limits: one step down or one step left
    // already misses.
    EXPECT_EQ(q700.KeyAtPoint(-68, 56), 1);
    EXPECT_EQ(q700.KeyAtPoint(-68, 57), 0);
    EXPECT_EQ(q700.KeyAtPoint(-69, 56), 0);
    // The same point hits a strip but no LED, so each hit test must search its own list.
    EXPECT_EQ(q700.TextStripAtPoint(0, 294), 8);
    EXPECT_EQ(q700.LedAtPoint(0, 294), 0);
    // Q700 has 16 keys but only 14 strips, so key and strip numbers drift apart: key 16 belongs to
    // strip 14, and key 5 has none.
    ASSERT_NE(q700.FindTextStripOfKey(16), nullptr);
    EXPECT_EQ(q700.FindTextStripOfKey(16)->number, 14);
    EXPECT_EQ(q700.FindTextStripOfKey(5), nullptr);
    ASSERT_NE(q700.FindTextStripOfLed(3), nullptr);
    EXPECT_EQ(q700.FindTextStripOfLed(3)->number, 3);
    EXPECT_EQ(q700.FindTextStrip(15), nullptr);

    const TerminalPainter_Qkey16 keyboard(nullptr);
    EXPECT_EQ(keyboard.KeyAtPoint(86, 100), 0);
    // Key 2 is third in the list (1, 9, 2), so the answer is the element's number and not its
    // position.
    EXPECT_EQ(keyboard.KeyAtPoint(87, 100), 2);

    const TerminalPainter_TAVIRO20 taviro20(nullptr);
    // These are list positions counted from 0. The two keys differ in width, 162 - 133 = 29
    // against 118 - 90 = 28.
    EXPECT_EQ(taviro20.GetKeys()[4]->rect, (FrontRect{133, 73, 162, 95}));
    EXPECT_EQ(taviro20.GetKeys()[3]->rect, (FrontRect{90, 73, 118, 95}));

    const TerminalPainter_Q900 q900(nullptr, false);
    EXPECT_EQ(q900.FindTextStrip(11)->keyNo, 13);
    // Strip 10 exists but has no key, which is stored as -1 and not as 0.
    EXPECT_EQ(q900.FindTextStrip(10)->keyNo, -1);
    // This agrees with the strip printing tests, where on the same portrait page Q700 prints its
    // sheets stacked and TAVIRO90 prints them turned.
    EXPECT_FALSE(q900.IsAlwaysStacked());
    EXPECT_FALSE(TerminalPainter_TAVIRO90(nullptr).IsAlwaysStacked());
    EXPECT_TRUE(q700.IsAlwaysStacked());
}

// A front without keys answering a hit (the whole plane is empty there).
TEST(ModelFrontLayout, KeylessFrontsAnswerNothing)
{
    const TerminalPainter_Q610 q610(nullptr);
    const TerminalPainter_TAVIRO91 taviro91(nullptr);
    // The casts give both pointers one type, without which the braced list would have no common
    // element type.
    for (const TerminalPainter* painter : {static_cast<const TerminalPainter*>(&q610), static_cast<const TerminalPainter*>(&taviro91)}) {
        // The first pair fixes the element type for the other two. Since x counts from the
        // display's left edge, -50 lies on the left border of both fronts (125 and 106 wide).
        for (const auto& [x, y] : {std::pair{0, 0}, {-50, 100}, {330, 250}}) {
            EXPECT_EQ(painter->KeyAtPoint(x, y), 0);
            EXPECT_EQ(painter->LedAtPoint(x, y), 0);
            EXPECT_EQ(painter->TextStripAtPoint(x, y), 0);
        }
    }
}

} // namespace
} // namespace td
