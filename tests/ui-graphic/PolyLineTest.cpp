// Poly lines on a TAVIRO70_420 graphic block at zoom 2, drawn as the user draws them: a
// click starts the chain, the line follows the mouse, each further click fixes a segment
// where the next begins (snapped and kept on the display), and a double click ends the
// chain as one selected group.

#include "GraphEditorFixture.h"

#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrLine.h"
#include "support/EditorModifiers.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

class PolyLine : public GraphEditorTest {
protected:
    void SetUp() override
    {
        GraphEditorTest::SetUp();
        Open("TAVIRO70_420");
        context.SetZoom(2, 2);
        editor->SetMargins(10, 10, 10, 10);
    }

    GrPoint Device(const GrPoint& terminal) const
    {
        GrPoint device;
        context.ToDevicePoint(terminal, device);
        return device;
    }
    // A click at the device point: it fixes the segment being drawn and starts the next.
    void ClickAt(const GrPoint& device, uint32_t modifiers = kNone)
    {
        editor->OnLButtonDown(device, modifiers);
        editor->OnLButtonUp(device, modifiers);
    }
    // The mouse moved toward the terminal point, the line following it.
    void MoveTo(const GrPoint& at) { editor->OnMouseMove(Device(at), kNone); }
    // The line being drawn, the front object.
    DGrLine* Drawn() const { return dynamic_cast<DGrLine*>(block->GetFirst()); }

    static std::pair<GrPoint, GrPoint> Ends(const DGrObject& line)
    {
        GrPoint start;
        GrPoint end;
        line.GetCorners(start, end);
        return {start, end};
    }
};

TEST_F(PolyLine, ThreeSegmentsEndAsOneSelectedGroup)
{
    editor->StartPolyLine();
    EXPECT_TRUE(editor->IsPolyLineArmed());
    EXPECT_FALSE(editor->IsPolyLineActive());
    EXPECT_EQ(editor->GetTool(), GraphBlockEditor::kToolCreateObject);
    EXPECT_EQ(editor->GetCreateType(), DGrLine::kTypeId);

    const GrPoint points[] = {{10, 10}, {50, 10}, {50, 40}, {90, 40}};
    ClickAt(Device(points[0]));
    EXPECT_TRUE(editor->IsPolyLineActive());
    std::vector<DGrLine*> segments;
    for (int i = 0; i < 3; ++i) {
        MoveTo(GrPoint((points[i].x + points[i + 1].x) / 2, (points[i].y + points[i + 1].y) / 2 + 1));
        MoveTo(points[i + 1]);
        DGrLine* line = Drawn();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(editor->GetActiveObject(), line);
        EXPECT_EQ(editor->GetDragMode(), GraphBlockEditor::kDragDraw);
        if (i == 2)
            break;
        ClickAt(Device(points[i + 1]));
        EXPECT_EQ(Ends(*line), std::make_pair(points[i], points[i + 1]));
        EXPECT_TRUE(line->IsModified());
        EXPECT_EQ(editor->GetDragMode(), GraphBlockEditor::kDragNone);
        EXPECT_EQ(editor->GetActiveObject(), nullptr);
        segments.push_back(line);
        EXPECT_EQ(Selection(), std::vector<DGrObject*>(segments.begin(), segments.end())) << "the earlier stay";
    }
    // Each segment told its block's change when it was started and when it was fixed.
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintBlockChanged).size(), 5u);
    EXPECT_EQ(host.dragReleases, 2);

    DGrLine* last = Drawn();
    ASSERT_NE(last, nullptr);
    ClickAt(Device(points[3]));
    editor->OnLButtonDblClk(Device(points[3]));
    EXPECT_EQ(Ends(*last), std::make_pair(points[2], points[3]));
    EXPECT_FALSE(editor->IsPolyLineArmed());
    EXPECT_FALSE(editor->IsPolyLineActive());
    EXPECT_EQ(editor->GetTool(), GraphBlockEditor::kToolPointer);
    EXPECT_EQ(editor->GetCreateType(), 0);
    EXPECT_GE(host.styleBarUpdates, 1);

    // One group of the three lines, selected, and nothing else in the block.
    ASSERT_EQ(Objects().size(), 1u);
    auto* group = dynamic_cast<DGrGroup*>(Objects().front());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Selection(), std::vector<DGrObject*>({group}));
    const std::vector<DGrObject*> members = group->GetMembers();
    ASSERT_EQ(members.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Ends(*members[i]), std::make_pair(points[i], points[i + 1])) << i;
    EXPECT_EQ(RectOf(*group), GrRect(10, 10, 90, 40));
    EXPECT_TRUE(editor->CanUndo());
}

TEST_F(PolyLine, ASegmentEndSnapsToTheGridAndStaysOnTheDisplay)
{
    ASSERT_TRUE(GetGridSettings().SetBySpacing(true, 8, 8, false));
    ASSERT_TRUE(GetGridSettings().IsActive());
    editor->StartPolyLine();
    ClickAt(Device(GrPoint(16, 16)));
    MoveTo(GrPoint(30, 20));
    DGrLine* snapped = Drawn();
    ASSERT_NE(snapped, nullptr);
    ClickAt(Device(GrPoint(45, 27)));
    EXPECT_EQ(Ends(*snapped), std::make_pair(GrPoint(16, 16), GrPoint(48, 24)));

    // A click with Shift places the end where it is; it was snapped all the same.
    MoveTo(GrPoint(50, 30));
    DGrLine* free = Drawn();
    ASSERT_NE(free, nullptr);
    ASSERT_NE(free, snapped);
    ClickAt(Device(GrPoint(53, 29)), kShift);
    EXPECT_EQ(Ends(*free), std::make_pair(GrPoint(48, 24), GrPoint(53, 29)));

    // Far outside the display the point is held at its last pixels first.
    ASSERT_TRUE(GetGridSettings().SetBySpacing(false, 8, 8, false));
    MoveTo(GrPoint(30, 40));
    DGrLine* clamped = Drawn();
    ASSERT_NE(clamped, nullptr);
    ASSERT_NE(clamped, snapped);
    ClickAt(GrPoint(-500, 99999));
    EXPECT_EQ(Ends(*clamped), std::make_pair(GrPoint(53, 29), GrPoint(0, height - 1)));

    // Without a segment being drawn only the point comes back.
    EXPECT_EQ(editor->EndPolyLineSegment(Device(GrPoint(5, 6)), false), GrPoint(5, 6));
    EXPECT_EQ(Selection().size(), 3u);
}

} // namespace
} // namespace td::test
