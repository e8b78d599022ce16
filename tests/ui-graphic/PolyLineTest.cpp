// Poly lines on a TAVIRO70_420 graphic block at zoom 2: each segment fixed where the next
// begins, snapped and kept on the display, and the chain ended as one selected group.
// The presses and moves that draw each segment are the mouse handling's; here the fixture
// stands each segment up as the first move of a press leaves it.

#include "GraphEditorFixture.h"

#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrLine.h"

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

    // A line being drawn from the press point, as the first move of a press leaves it.
    DGrLine& DrawFrom(const GrPoint& start)
    {
        auto line = std::make_unique<DGrLine>();
        DGrLine& drawn = *line;
        EXPECT_TRUE(block->AddHead(line.release()));
        SetAnchor(start);
        editor->SetActiveObject(&drawn);
        editor->SetDragMode(GraphBlockEditor::kDragDraw);
        return drawn;
    }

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
    std::vector<DGrLine*> segments;
    for (int i = 0; i < 2; ++i) {
        DGrLine& line = DrawFrom(points[i]);
        const GrPoint end = editor->EndPolyLineSegment(Device(points[i + 1]));
        EXPECT_EQ(end, points[i + 1]);
        EXPECT_EQ(Ends(line), std::make_pair(points[i], points[i + 1]));
        EXPECT_TRUE(line.IsModified());
        EXPECT_EQ(editor->GetDragMode(), GraphBlockEditor::kDragNone);
        EXPECT_EQ(editor->GetActiveObject(), nullptr);
        segments.push_back(&line);
        EXPECT_EQ(Selection(), std::vector<DGrObject*>(segments.begin(), segments.end())) << "the earlier stay";
    }
    EXPECT_EQ(host.HintObjects(GraphBlockEditor::kHintBlockChanged).size(), 2u);
    EXPECT_EQ(host.dragReleases, 2);

    DGrLine& last = DrawFrom(points[2]);
    FinishPolyLine(Device(points[3]));
    EXPECT_EQ(Ends(last), std::make_pair(points[2], points[3]));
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
    DGrLine& snapped = DrawFrom(GrPoint(16, 16));
    EXPECT_EQ(editor->EndPolyLineSegment(Device(GrPoint(45, 27))), GrPoint(48, 24));
    EXPECT_EQ(Ends(snapped).second, GrPoint(48, 24));

    // Far outside the display the point is held at its last pixels first.
    ASSERT_TRUE(GetGridSettings().SetBySpacing(false, 8, 8, false));
    DGrLine& clamped = DrawFrom(GrPoint(48, 24));
    EXPECT_EQ(editor->EndPolyLineSegment(GrPoint(-500, 99999)), GrPoint(0, height - 1));
    EXPECT_EQ(Ends(clamped).second, GrPoint(0, height - 1));

    // Without a segment being drawn only the point comes back.
    EXPECT_EQ(editor->EndPolyLineSegment(Device(GrPoint(5, 6))), GrPoint(5, 6));
    EXPECT_EQ(Selection().size(), 2u);
}

} // namespace
} // namespace td::test
