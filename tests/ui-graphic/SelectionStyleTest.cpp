// The style bar's pattern, line width, font and colours on the selection of a
// TAVIRO70_420 graphic block: what the bar shows for mixed selections and where they
// differ, what each setter changes in the objects and in the project's defaults, groups
// given by their members, and undo.

#include "GraphEditorFixture.h"

#include "core/fields/DFPattern.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticText.h"
#include "support/StandardFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace td::test {
namespace {

// Reads and sets the style of a selection: GetSelectionStyle() merges the values of the selected
// objects, and a setter writes to the selected objects that have the property. With no such object
// the project's default changes instead, while font and line width reach the defaults in either
// case. The fixture sets known defaults and adds objects with known values directly to the block,
// so the undo steps and change hints the tests count come from editor calls alone. Pattern and
// line width are tied together, which is why setting one is often checked on the other.
constexpr int32_t kSolid = 1;
constexpr int32_t kDashed = 2;

DFPattern Pattern(int32_t value)
{
    DFPattern pattern;
    pattern.SetValue(value);
    return pattern;
}

DFColor Color(uint32_t value)
{
    DFColor color;
    color.SetValue(value);
    return color;
}

class SelectionStyles : public GraphEditorTest {
protected:
    void SetUp() override
    {
        GraphEditorTest::SetUp();
        Open("TAVIRO70_420");
        Project().font.CopyFrom(Font("8x8"));
        Project().pattern.SetValue(kSolid);
        Project().lineWidth.SetValue(1);
        // The objects added with colours of their own have foreground 3 and background 5 or 6, so
        // a 1 or a 0 read back can be told to come from these defaults.
        Project().defaultObjectFgColor.SetValue(1);
        Project().defaultObjectBgColor.SetValue(0);
    }

    // The corners are inclusive, so x + 19 and y + 9 make a rectangle of 20 by 10 pixels. The
    // fields are set directly, past the editor's coupling of pattern and width, so a caller that
    // wants a dashed line passes width 1 itself.
    DGrRectangle& AddRectangle(int32_t x, int32_t y, int32_t pattern, uint32_t width, uint32_t fg)
    {
        DGrRectangle& rectangle = AddAtBack<DGrRectangle>(x, y, x + 19, y + 9);
        rectangle.Pattern().SetValue(pattern);
        rectangle.LineWidth().SetValue(width);
        rectangle.FgColor().SetValue(fg);
        return rectangle;
    }

    // The block takes the object over with release(), so the reference is taken while the pointer
    // still holds it. The modified flag is cleared so that a later IsModified() speaks only of
    // what the editor did. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    DGrStaticText& AddText(int32_t x, int32_t y, const std::string& size, uint32_t fg, uint32_t bg)
    {
        auto text = std::make_unique<DGrStaticText>(x, y);
        text->SetFontKeepSize(Font(size));
        text->text = "TEXT";
        text->textColor.SetValue(fg);
        text->bgColor.SetValue(bg);
        text->SetModified(false);
        DGrStaticText& added = *text;
        EXPECT_TRUE(block->AddTail(text.release()));
        return added;
    }

    // The result of GetFont() is not looked at, so the tests call this for text objects only.
    static std::string FontOf(const DGrObject& object)
    {
        DFFont font;
        object.GetFont(font);
        return font.GetTextValue();
    }
};

TEST_F(SelectionStyles, NothingSelectedShowsAndChangesOnlyTheDefaults)
{
    DGrRectangle& rectangle = AddRectangle(10, 10, kSolid, 1, 3);
    DGrStaticText& text = AddText(10, 40, "8x8", 3, 5);
    // Cleared after the objects are added, so that the check at the end covers the setters alone.
    document.modified = false;

    // The values are those from SetUp(), not those of the unselected objects: foreground 1 and not
    // 3, background 0 and not 5.
    GraphBlockEditor::SelectionStyle style = editor->GetSelectionStyle();
    EXPECT_EQ(style.font.GetTextValue(), "Standard,8x8");
    EXPECT_EQ(style.pattern, kSolid);
    EXPECT_EQ(style.lineWidth, 1);
    EXPECT_EQ(style.fgColor.GetValue(), 1u);
    EXPECT_EQ(style.bgColor.GetValue(), 0u);

    // A wide line is solid; a dashed one is one pixel wide.
    editor->SetSelectionLineWidth(DFLineWidth(3));
    // The default pattern is made dashed past the editor, so that setting width 3 again has
    // something to turn back to solid. The dashed pattern set afterwards then brings the width
    // from 3 down to 1.
    Project().pattern.SetValue(kDashed);
    editor->SetSelectionLineWidth(DFLineWidth(3));
    EXPECT_EQ(Project().lineWidth.GetValue(), 3u);
    EXPECT_EQ(Project().pattern.GetValue(), kSolid);
    editor->SetSelectionPattern(Pattern(kDashed));
    EXPECT_EQ(Project().pattern.GetValue(), kDashed);
    EXPECT_EQ(Project().lineWidth.GetValue(), 1u);
    editor->SetSelectionFont(Font("16x16"));
    editor->SetSelectionFgColor(Color(7));
    editor->SetSelectionBgColor(Color(8));
    style = editor->GetSelectionStyle();
    EXPECT_EQ(style.font.GetTextValue(), "Standard,16x16");
    EXPECT_EQ(style.pattern, kDashed);
    EXPECT_EQ(style.lineWidth, 1);
    EXPECT_EQ(style.fgColor.GetValue(), 7u);
    EXPECT_EQ(style.bgColor.GetValue(), 8u);

    // The objects kept theirs; nothing to undo, no change sent, the bar shown each time.
    EXPECT_EQ(rectangle.Pattern().GetValue(), kSolid);
    EXPECT_EQ(rectangle.FgColor().GetValue(), 3u);
    EXPECT_EQ(FontOf(text), "Standard,8x8");
    EXPECT_EQ(text.textColor.GetValue(), 3u);
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_TRUE(host.HintObjects(GraphBlockEditor::kHintBlockChanged).empty());
    // Two line widths, a pattern, a font and two colours make six setter calls; reading the style
    // does not count.
    EXPECT_EQ(host.styleBarUpdates, 6);
    EXPECT_FALSE(document.modified);
}

TEST_F(SelectionStyles, AMixedSelectionShowsTheLastValuesAndWhereTheyDiffer)
{
    // All four objects have foreground 3 and the rectangles share line width 1, while pattern,
    // font and background differ. With everything selected, exactly those three flags must
    // therefore be set.
    DGrRectangle& solid = AddRectangle(10, 10, kSolid, 1, 3);
    DGrRectangle& dashed = AddRectangle(40, 10, kDashed, 1, 3);
    DGrStaticText& small = AddText(10, 40, "8x8", 3, 5);
    DGrStaticText& large = AddText(10, 60, "8x16", 3, 6);

    // Each property is taken from the objects that have it; the others leave it alone.
    editor->Select(&solid);
    // Select() adds to the selection and does not replace it, so the style is merged from both
    // objects.
    editor->Select(&small);
    GraphBlockEditor::SelectionStyle style = editor->GetSelectionStyle();
    EXPECT_EQ(style.pattern, kSolid);
    EXPECT_EQ(style.font.GetTextValue(), "Standard,8x8");
    EXPECT_EQ(style.bgColor.GetValue(), 5u);
    EXPECT_EQ(style.fgColor.GetValue(), 3u);
    EXPECT_FALSE(style.patternDiffers || style.lineWidthDiffers || style.fontDiffers || style.fgColorDiffers ||
                 style.bgColorDiffers);

    // The added objects come after the first two both in the selection and in the block, so their
    // values are the ones shown: dashed over solid, 8x16 over 8x8.
    editor->Select(&dashed);
    editor->Select(&large);
    style = editor->GetSelectionStyle();
    EXPECT_TRUE(style.patternDiffers);
    EXPECT_EQ(style.pattern, kDashed);
    EXPECT_FALSE(style.lineWidthDiffers);
    EXPECT_TRUE(style.fontDiffers);
    EXPECT_EQ(style.font.GetTextValue(), "Standard,8x16");
    EXPECT_TRUE(style.bgColorDiffers);
    EXPECT_FALSE(style.fgColorDiffers);
}

TEST_F(SelectionStyles, ASetterChangesTheObjectsThatHaveTheStyleAndUndoTakesItBack)
{
    // Width 3 makes both directions visible: a dashed pattern has to narrow it to 1, and undo has
    // to bring the 3 back.
    DGrRectangle& rectangle = AddRectangle(10, 10, kSolid, 3, 3);
    DGrStaticText& text = AddText(10, 40, "8x8", 3, 5);
    editor->Select(&rectangle);
    editor->Select(&text);

    // The pattern goes to the rectangle (dashed: one pixel wide); the text has none. The
    // default stays, since an object took it.
    host.invalidated.clear();
    editor->SetSelectionPattern(Pattern(kDashed));
    EXPECT_EQ(rectangle.Pattern().GetValue(), kDashed);
    EXPECT_EQ(rectangle.LineWidth().GetValue(), 1u);
    EXPECT_EQ(Project().pattern.GetValue(), kSolid);
    // A setter call is one undo step and one change hint, however many objects are selected.
    EXPECT_EQ(editor->GetUndoCount(), 1);
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintBlockChanged).size(), 1u);
    EXPECT_EQ(host.invalidated.size(), 2u) << "the rectangle's old and new area";
    EXPECT_TRUE(rectangle.IsModified());
    EXPECT_TRUE(document.modified);

    // Colours go to both; the bar then shows one colour.
    editor->SetSelectionFgColor(Color(9));
    EXPECT_EQ(rectangle.FgColor().GetValue(), 9u);
    EXPECT_EQ(text.textColor.GetValue(), 9u);
    EXPECT_FALSE(editor->GetSelectionStyle().fgColorDiffers);
    EXPECT_EQ(Project().defaultObjectFgColor.GetValue(), 1u);
    editor->SetSelectionBgColor(Color(10));
    EXPECT_EQ(text.bgColor.GetValue(), 10u);

    // Font and line width always become the defaults too.
    editor->SetSelectionFont(Font("16x16"));
    EXPECT_EQ(FontOf(text), "Standard,16x16");
    EXPECT_EQ(Project().font.GetTextValue(), "Standard,16x16");
    EXPECT_EQ(RectOf(text).Height(), 16) << "fitted to the font";
    // The reverse of the first step: the rectangle is dashed by now, and a width above 1 makes it
    // solid again.
    editor->SetSelectionLineWidth(DFLineWidth(2));
    EXPECT_EQ(rectangle.LineWidth().GetValue(), 2u);
    EXPECT_EQ(rectangle.Pattern().GetValue(), kSolid);
    EXPECT_EQ(Project().lineWidth.GetValue(), 2u);
    // Pattern, two colours, font and line width: five calls, five steps, which the five undos
    // below use up.
    EXPECT_EQ(editor->GetUndoCount(), 5);

    // Undo takes the steps back one by one.
    editor->Undo();
    editor->Undo();
    editor->Undo();
    editor->Undo();
    editor->Undo();
    // Undo brings back a snapshot of the block, so the objects are fetched from it anew and the
    // references from before are no longer used. The rectangle was added first and is at 0, the
    // text at 1.
    ASSERT_EQ(Objects().size(), 2u);
    auto* restored = dynamic_cast<DGrRectangle*>(Objects()[0]);
    auto* restoredText = dynamic_cast<DGrStaticText*>(Objects()[1]);
    ASSERT_TRUE(restored && restoredText);
    EXPECT_EQ(restored->Pattern().GetValue(), kSolid);
    EXPECT_EQ(restored->LineWidth().GetValue(), 3u);
    EXPECT_EQ(restored->FgColor().GetValue(), 3u);
    EXPECT_EQ(FontOf(*restoredText), "Standard,8x8");
}

TEST_F(SelectionStyles, ASelectionWithoutThePropertyChangesTheDefaultInstead)
{
    DGrStaticText& text = AddText(10, 40, "8x8", 3, 5);
    editor->Select(&text);
    // The text has no pattern, so no object takes the value and it goes to the default. In the
    // test before, the rectangle took it and the default stayed solid.
    editor->SetSelectionPattern(Pattern(kDashed));
    EXPECT_EQ(Project().pattern.GetValue(), kDashed);
    EXPECT_EQ(Project().lineWidth.GetValue(), 1u);
    EXPECT_FALSE(editor->CanUndo()) << "the snapshot of an unchanged block is dropped";
    EXPECT_TRUE(host.HintObjects(GraphBlockEditor::kHintBlockChanged).empty());
    EXPECT_FALSE(text.IsModified());
}

TEST_F(SelectionStyles, AGroupIsStyledThroughItsMembersAndKeepsThemWhereTheFontPutThem)
{
    DGrRectangle& rectangle = AddRectangle(10, 10, kSolid, 1, 3);
    DGrStaticText& text = AddText(10, 40, "8x8", 3, 5);
    DGrLine& line = AddAtBack<DGrLine>(100, 100, 140, 100);
    editor->Select(&rectangle);
    editor->Select(&text);
    editor->Group();
    // Group() leaves the new group selected. Selecting the line as well and grouping again
    // therefore nests the first group in the second.
    auto* inner = dynamic_cast<DGrGroup*>(editor->GetFirstSelected());
    ASSERT_NE(inner, nullptr);
    editor->Select(&line);
    editor->Group();
    auto* outer = dynamic_cast<DGrGroup*>(editor->GetFirstSelected());
    ASSERT_NE(outer, nullptr);

    std::vector<DGrObject*> targets;
    // The search goes down through both levels: rectangle and text out of the inner group, plus
    // the line, make three targets, and the groups themselves are not among them.
    editor->CollectStyleTargets(targets);
    EXPECT_EQ(targets.size(), 3u);
    EXPECT_NE(std::find(targets.begin(), targets.end(), &text), targets.end());
    EXPECT_EQ(std::find(targets.begin(), targets.end(), inner), targets.end());

    editor->SetSelectionFgColor(Color(12));
    EXPECT_EQ(rectangle.FgColor().GetValue(), 12u);
    EXPECT_EQ(text.textColor.GetValue(), 12u);
    EXPECT_EQ(line.FgColor().GetValue(), 12u);

    // The text grows with the larger font; its groups take it as it is now, so moving
    // the outer group carries every member along unchanged in size.
    editor->SetSelectionFont(Font("16x16"));
    const GrRect grown = RectOf(text);
    EXPECT_EQ(grown.Height(), 16);
    // The text starts at y 40 and the rectangle ends at y 19, so the bottom of the inner group is
    // that of the text and has to follow its growth.
    EXPECT_EQ(RectOf(*inner).Bottom(), grown.Bottom());
    const GrRect outerRect = RectOf(*outer);
    GrRect moved = outerRect;
    // Offset() keeps the size, so SetRect() has only a move of 5 and 7 to pass down through two
    // levels. A changed text height would mean that a group still worked with the size from before
    // the font change.
    moved.Offset(5, 7);
    outer->SetRect(moved);
    EXPECT_EQ(RectOf(text).Left(), grown.Left() + 5);
    EXPECT_EQ(RectOf(text).Top(), grown.Top() + 7);
    EXPECT_EQ(RectOf(text).Height(), 16);
    EXPECT_EQ(FontOf(text), "Standard,16x16");
}

} // namespace
} // namespace td::test
