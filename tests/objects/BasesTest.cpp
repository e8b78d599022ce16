// The sizing bases of graphic objects: new sizes, square objects, text objects placed by
// dragging, primitives with signed sizes and their style setters, the block object's texts
// and the free-size font that stays out of files.

#include "core/fields/DIOValue.h"
#include "objects/ScreenFixture.h"
#include "objects/graphics/DGrDynFixSize.h"
#include "objects/graphics/DGrDynFontFreeSize.h"
#include "objects/graphics/DGrDynResize.h"
#include "objects/graphics/DGrDynText.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrSquareSize.h"

#include <gtest/gtest.h>

#include <vector>

namespace td {
namespace {

using test::Screen;

// Makes an abstract base usable in a test by supplying just the type id and the factory.
template <class Base>
class Leaf : public Base {
public:
    int32_t GetTypeId() const override { return 49; }
    // Leaf names the template instance here, so for TextLeaf and FontLeaf a new object is the
    // plain Leaf of their base.
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<Leaf>(); }
};

class TextLeaf : public Leaf<DGrDynText> {};
class FontLeaf : public Leaf<DGrDynFontFreeSize> {};

// A free-size object with two signals.
class SignalLeaf : public OwnFieldList<SignalLeaf, Leaf<DGrDynFreeSize>> {
public:
    class FirstField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IO1"; }
    };
    class SecondField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IO2"; }
    };
    // Counts only the fields of this class, from 0. The reference is cleared first, so it is empty
    // when false tells that the fields have ended.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<SignalLeaf&>(object);
        *ref = FieldRef();
        switch (n) {
        case 0: ref->field = &self.first; return true;
        case 1: ref->field = &self.second; return true;
        default: return false;
        }
    }
    FirstField first;
    SecondField second;
};

TEST(GraphicBases, NewObjectsHaveTheirBaseSizes)
{
    // The screen supplies the terminal that the objects ask for their sizes, so each test creates
    // it before them and keeps it to the end.
    Screen screen(320, 240);
    Leaf<DGrDynFreeSize> free;
    EXPECT_EQ(free.GetXSize(), 50);
    EXPECT_EQ(free.GetYSize(), 50);
    EXPECT_TRUE(free.IsFreeSize());
    Leaf<DGrDynFixSize> fixed;
    EXPECT_EQ(fixed.GetXSize(), 0);
    EXPECT_EQ(fixed.GetYSize(), 0);
    // A fixed-size object ignores the setter: its size stays what it was.
    fixed.SetXSize(40);
    EXPECT_EQ(fixed.GetXSize(), 0);
    EXPECT_TRUE(fixed.HasFixedSize());
    Leaf<DGrDynResize> symbol;
    EXPECT_EQ(symbol.GetStoredXSize(), 0);
    EXPECT_EQ(symbol.GetStoredYSize(), 0);
    // The test screen cannot scale symbols.
    EXPECT_TRUE(symbol.HasFixedSize());
    DGrLine line;
    EXPECT_EQ(line.XSize().GetValue(), 0);
    EXPECT_EQ(line.YSize().GetValue(), 0);
    EXPECT_TRUE(line.IsPrimitive());
    EXPECT_TRUE(line.IsBackgroundObject());
}

TEST(GraphicBases, SquareObjectsTakeTheHeightAndMoveOntoTheScreenUnshrunk)
{
    Screen screen(320, 240);
    struct Case {
        GrRect asked;
        GrRect placed;
    };
    // Corners are inclusive and the height gives the side. The first case is 30 wide and 20 high,
    // so it becomes 20 by 20; at x 310 it would reach 329, ten past the last column 319, and moves
    // to 300.
    const std::vector<Case> cases = {
        {{310, 10, 339, 29}, {300, 10, 319, 29}},
        {{-4, 10, 25, 29}, {0, 10, 19, 29}},
        {{10, 230, 19, 249}, {10, 220, 29, 239}},
        // Larger than the screen: moved, never shrunk.
        {{0, 0, 9, 299}, {0, -60, 299, 239}},
    };
    for (const Case& c : cases) {
        Leaf<DGrSquareSize> clock;
        clock.SetRect(c.asked);
        GrRect rect;
        clock.GetRect(rect);
        EXPECT_EQ(rect, c.placed);
        EXPECT_EQ(clock.GetXSize(), clock.GetYSize());
    }
}

TEST(GraphicBases, TextObjectsAnchorAtTheStartOfTheDrag)
{
    Screen screen(320, 240);
    struct Case {
        GrPoint start;
        GrPoint end;
        GrPoint placed;
    };
    // The text measures 30 by 16 whatever the drag covers. Dragged left from x 100, its right edge
    // stays there and it starts at 71; dragged up from y 80, its bottom stays there and it starts
    // at 65.
    const std::vector<Case> cases = {
        {{100, 50}, {40, 80}, {71, 50}},
        {{40, 80}, {100, 50}, {40, 65}},
        {{10, 10}, {50, 50}, {10, 10}},
        // Dragged off the screen: moved back onto it.
        {{10, 5}, {0, 0}, {0, 0}},
        {{310, 235}, {319, 239}, {290, 224}},
    };
    for (const Case& c : cases) {
        TextLeaf text;
        text.SetCorners(c.start, c.end);
        EXPECT_EQ(GrPoint(text.GetX(), text.GetY()), c.placed) << c.start.x << "," << c.start.y;
        EXPECT_EQ(text.GetXSize(), test::FixedSizeText::kWidth);
    }
}

TEST(GraphicBases, TextObjectsWithoutTheirConverterMeasureNothing)
{
    // The project is built with a complete terminal and only then switched to the one without the
    // text converter.
    test::ProjectWithTerminal plain(std::make_unique<test::ScreenTerminal>(320, 240));
    class NoText : public test::ScreenTerminal {
    public:
        NoText() : ScreenTerminal(320, 240) {}
        // A null converter is a legal answer, and the text object has to cope with it in each call
        // below.
        TObject* GetTOGrDynText() override { return nullptr; }
    };
    plain.Project().SetTerminal(std::make_unique<NoText>());
    TextLeaf text;
    text.SetX(5);
    text.SetRect(GrRect(20, 20, 60, 60));
    // Without a measured size SetRect cannot place the text, so the position set before stays
    // instead of becoming 20.
    EXPECT_EQ(text.GetX(), 5);
    EXPECT_EQ(text.GetXSize(), 0);
    EXPECT_EQ(text.GetYSize(), 0);
    EXPECT_EQ(text.GetTextOffsetX(), 0);
    EXPECT_FALSE(DGrDynText::FontField().IsValidText("8x16"));
    EXPECT_FALSE(DGrDynText::FontField().IsSupported());
}

TEST(GraphicBases, TextFontSettersRefitOrKeepTheSize)
{
    Screen screen(320, 240);
    TextLeaf text;
    // Only the size part is judged here, and just the sizes the terminal offers are valid; the
    // setter below takes the name and the size together.
    EXPECT_TRUE(DGrDynText::FontField().IsValidText("8x16"));
    EXPECT_FALSE(DGrDynText::FontField().IsValidText("6x8"));
    EXPECT_EQ(text.GetTextOffsetX(), 2);
    DFFont font;
    font.SetText("Standard,8x16");
    text.SetX(7);
    EXPECT_TRUE(text.SetFontKeepSize(font));
    EXPECT_TRUE(text.IsModified());
    DFFont read;
    EXPECT_TRUE(text.GetFont(read));
    EXPECT_EQ(read.GetTextValue(), "Standard,8x16");
    EXPECT_TRUE(text.SetFont(font));
    // Refitting to the font may change the size but not the left edge.
    EXPECT_EQ(text.GetX(), 7);
}

TEST(GraphicBases, APrimitiveRunningLeftKeepsItsStartAtTheRightEnd)
{
    Screen screen(320, 240);
    DGrLine line;
    // A negative size means that the line runs left from its start. GetX and SetX speak of the
    // left edge: with 100 and 10 columns the line covers 100 to 109, so the stored start is 109.
    line.XSize().SetValue(-10);
    line.SetX(100);
    EXPECT_EQ(line.XPos().GetValue(), 109);
    EXPECT_EQ(line.GetX(), 100);
    line.XSize().SetValue(10);
    line.SetX(100);
    EXPECT_EQ(line.XPos().GetValue(), 100);
    line.YSize().SetValue(-4);
    line.SetY(20);
    // The same rule downwards: top edge 20 and four rows give 23 as the stored start.
    EXPECT_EQ(line.YPos().GetValue(), 23);
}

TEST(GraphicBases, DashedLinesAreThinOnlyThroughTheSetters)
{
    Screen screen(320, 240);
    DGrLine line;
    DFLineWidth width;
    width.SetValue(3);
    line.SetLineWidth(width);
    DFPattern dashed;
    dashed.SetValue(2);
    // Setting a dashed pattern brings the width from 3 down to 1, as only thin lines can be
    // dashed.
    EXPECT_TRUE(line.SetPattern(dashed));
    EXPECT_EQ(line.Pattern().GetValue(), 2);
    EXPECT_EQ(line.LineWidth().GetValue(), 1u);
    width.SetValue(1);
    line.SetLineWidth(width);
    EXPECT_EQ(line.Pattern().GetValue(), 2);
    // The coupling works in the other direction too: a width above 1 puts the pattern back to 1,
    // while setting width 1 before left it alone.
    width.SetValue(2);
    line.SetLineWidth(width);
    EXPECT_EQ(line.LineWidth().GetValue(), 2u);
    EXPECT_EQ(line.Pattern().GetValue(), 1);
    // The fields written directly (import, copy) are not coupled.
    line.Pattern().SetValue(2);
    EXPECT_EQ(line.LineWidth().GetValue(), 2u);
    DFPattern pattern;
    DFLineWidth lineWidth;
    // The getters hand out the stored values as they are, including a pair that the setters would
    // not produce.
    EXPECT_TRUE(line.GetPattern(pattern));
    EXPECT_TRUE(line.GetLineWidth(lineWidth));
    EXPECT_EQ(pattern.GetValue(), 2);
    EXPECT_EQ(lineWidth.GetValue(), 2u);
}

TEST(GraphicBases, StyleAccessorsAnswerFalseWhereTheObjectHasNoSuchAttribute)
{
    Screen screen(320, 240);
    Leaf<DGrDynFreeSize> box;
    DFPattern pattern;
    DFFont font;
    DFColor color;
    DFLineWidth width;
    // The base answers for attributes it does not have. A caller can try a style on a mixed
    // selection and see from false that it was not taken.
    EXPECT_FALSE(box.GetPattern(pattern));
    EXPECT_FALSE(box.SetPattern(pattern));
    EXPECT_FALSE(box.GetFont(font));
    EXPECT_FALSE(box.SetFont(font));
    EXPECT_FALSE(box.GetFgColor(color));
    EXPECT_FALSE(box.SetBgColor(color));
    EXPECT_FALSE(box.SetLineWidth(width));
    EXPECT_FALSE(box.RefitToFont());
    // A refused setter must not mark the object as changed.
    EXPECT_FALSE(box.IsModified());
}

TEST(GraphicBases, IOSummaryListsTheSetSignalsAfterTheName)
{
    Screen screen(320, 240);
    SignalLeaf leaf;
    EXPECT_EQ(leaf.GetIOSummaryText(), "KeyField");
    // The second signal is set first, to show that the list follows the order of the fields and
    // not of the setting, and that an empty signal leaves no separator behind.
    leaf.second.SetText("D10");
    EXPECT_EQ(leaf.GetIOSummaryText(), "KeyField IO: D10");
    leaf.first.SetText("M4");
    EXPECT_EQ(leaf.GetIOSummaryText(), "KeyField IO: M4, D10");
}

TEST(GraphicBases, ScalingAndOffOnTextsAreExact)
{
    // A zero offset drops the part before the plus sign and a zero gain drops the part after it,
    // so 5 and 0 give "5+" and two zeros give an empty text.
    const std::vector<std::tuple<double, double, const char*>> scaling = {
        {10, 0.5, "10+0.5*X"}, {0, 2, "2*X"}, {5, 0, "5+"}, {0, 0, ""}, {-5, 1, "-5+1*X"},
    };
    for (const auto& [offset, gain, text] : scaling)
        EXPECT_EQ(DBlockObject::FormatScaling(offset, gain), text);
    // Each text is set to the right in eight places: OFF gets five blanks before it. A longer text
    // is kept whole, and an empty one gives eight blanks.
    EXPECT_EQ(DBlockObject::FormatOffOn("OFF", "ON"), "0[     OFF] 1[      ON]");
    EXPECT_EQ(DBlockObject::FormatOffOn("LONGER TEXT", ""), "0[LONGER TEXT] 1[        ]");
}

TEST(GraphicBases, TheFreeSizeFontStaysOutOfTheFileButTravelsInTheClipboard)
{
    Screen screen(320, 240);
    FontLeaf leaf;
    leaf.SetXSize(60);
    DFFont font;
    font.SetText("Standard,8x16");
    FieldRef own;
    // The list of DGrDynFontFreeSize is asked directly, where the font is field 0, and the font is
    // written into the field without going through a setter.
    DGrDynFontFreeSize::EnumerateFields(leaf, 0, &own);
    own.field->CopyFrom(font);
    const std::string text = test::ExportOf(leaf);
    EXPECT_EQ(text.find("Font"), std::string::npos) << text;
    // The size shows that the export did write the object, so the missing font is not due to an
    // empty text.
    EXPECT_NE(text.find("xSize=60"), std::string::npos) << text;
    FontLeaf copy;
    test::CopyThroughArchive(leaf, copy);
    FieldRef ref;
    DGrDynFontFreeSize::EnumerateFields(copy, 0, &ref);
    EXPECT_EQ(ref.field->GetTextValue(), "Standard,8x16");
    EXPECT_EQ(copy.GetXSize(), 60);
}

} // namespace
} // namespace td
