// The layout commands of the graphic editor on the selection: align, same size, space
// evenly and tile relative to the reference object (the last selected), the order of the
// block's objects, and grouping.

#include "core/ActiveDocumentSeam.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrObject.h"
#include "render/TerminalDrawContext.h"
#include "ui/graphic/GraphBlockEditor.h"
#include "ui/graphic/GraphEditorHost.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace td {

namespace {

// Offset changes a rectangle in place, so the shift is made on a copy; the size stays as it was.
GrRect moved(const GrRect& rect, int32_t dx, int32_t dy)
{
    GrRect result = rect;
    result.Offset(dx, dy);
    return result;
}

// The division drops the remainder: edges 30 and 35 give 32, not 32.5.
int32_t middle(int32_t first, int32_t last)
{
    return (first + last) / 2;
}

// The object's width (height) set to the reference's; an edge pushed past the display's
// last pixel shifts the object back onto it.
GrRect sameWidth(const GrRect& reference, const GrRect& object, int32_t width, int32_t)
{
    GrRect result = object;
    result.SetWidth(reference.Width());
    // Right() is the object's last pixel and may be at most width - 1: on a display 240 wide, a
    // right edge of 250 shifts the object by 239 - 250 = -11, with its new width kept.
    if (result.Right() >= width)
        result.Offset(width - 1 - result.Right(), 0);
    return result;
}

// The vertical counterpart of sameWidth. Both take the display's width and height, though each
// uses just one of them, so that they fit the Placement signature and can be passed by address.
GrRect sameHeight(const GrRect& reference, const GrRect& object, int32_t, int32_t height)
{
    GrRect result = object;
    result.SetHeight(reference.Height());
    if (result.Bottom() >= height)
        result.Offset(0, height - 1 - result.Bottom());
    return result;
}

} // namespace

// The counts follow what the commands need: two objects where one is placed against another, three
// where the outer two bound those between, and a single group for ungrouping. An unknown command
// is disabled.
bool GraphBlockEditor::IsLayoutCommandEnabled(int32_t command) const
{
    // Only the system-monitor block is not laid out in the editor.
    if (!m_block || !m_block->AllowsChange())
        return false;
    const int32_t count = GetSelectionCount();
    switch (command) {
    case kAlignLeft:
    case kAlignRight:
    case kAlignTop:
    case kAlignBottom:
    case kAlignVerticalCenter:
    case kAlignHorizontalCenter:
    case kSameWidth:
    case kSameHeight:
    case kSameSize:
    case kTileVertical:
    case kTileHorizontal:
    case kGroup:
    case kCreateSeries:
        return count >= 2;
    case kSpaceEvenlyVertical:
    case kSpaceEvenlyHorizontal:
        return count >= 3;
    case kMoveToFront:
    case kMoveToBackground:
        // No count is asked for here, since moveSelectionToEnd returns by itself when no object of
        // the block is selected.
        return true;
    case kUngroup:
        // The count is tested first, so that front() is not reached with an empty selection.
        return count == 1 && m_selection.front()->IsGroup();
    default:
        return false;
    }
}

// The common body of the align, size and tile commands. The placement function only computes a
// rectangle from the reference and the object's old one; the snapshot, the change marks, the hints
// and the repainting are done here, once for all commands.
void GraphBlockEditor::placeRelativeToReference(Placement placement)
{
    if (!m_block || m_selection.size() < 2)
        return;
    TakeSnapshot();
    m_iterator.Reset(&m_selection);
    // Last() yields the reference and sets the iterator on it, so the Prev() loop below visits
    // just the other objects. The rectangle is taken once, and each object is placed against it
    // independently of the rest.
    const GrRect reference = NormalizedRect(*m_iterator.Last());
    const int32_t width = m_context.GetDisplayWidth();
    const int32_t height = m_context.GetDisplayHeight();
    // The area collects the old and the new rectangles, so that one repaint clears the places left
    // and draws the places taken.
    GrRect area = reference;
    while (DGrObject* object = m_iterator.Prev()) {
        const GrRect old = NormalizedRect(*object);
        area.Union(old);
        // An object the block does not let change keeps its place but is reported.
        if (object->IsEditable()) {
            const GrRect placed = placement(reference, old, width, height);
            object->SetCorners(placed.TopLeft(), placed.BottomRight());
            MarkModified(object);
            // The rectangle is read back from the object instead of using the computed one, so the
            // repaint covers the corners the object really has.
            area.Union(NormalizedRect(*object));
        }
        sendChangeHints(*object);
    }
    InvalidateTerminalRect(area);
}

void GraphBlockEditor::AlignLeft()
{
    placeRelativeToReference([](const GrRect& ref, const GrRect& object, int32_t, int32_t) {
        return moved(object, ref.Left() - object.Left(), 0);
    });
}

void GraphBlockEditor::AlignRight()
{
    placeRelativeToReference([](const GrRect& ref, const GrRect& object, int32_t, int32_t) {
        return moved(object, ref.Right() - object.Right(), 0);
    });
}

void GraphBlockEditor::AlignTop()
{
    placeRelativeToReference([](const GrRect& ref, const GrRect& object, int32_t, int32_t) {
        return moved(object, 0, ref.Top() - object.Top());
    });
}

void GraphBlockEditor::AlignBottom()
{
    placeRelativeToReference([](const GrRect& ref, const GrRect& object, int32_t, int32_t) {
        return moved(object, 0, ref.Bottom() - object.Bottom());
    });
}

void GraphBlockEditor::AlignVerticalCenter()
{
    placeRelativeToReference([](const GrRect& ref, const GrRect& object, int32_t, int32_t) {
        // Both centres are rounded by the same function before they are subtracted. A reference
        // from 10 to 20 has its middle at 15, an object from 30 to 35 at 32; the shift of -17 puts
        // the object at 13 to 18, whose middle is 15 again.
        return moved(object, 0, middle(ref.Top(), ref.Bottom()) - middle(object.Top(), object.Bottom()));
    });
}

void GraphBlockEditor::AlignHorizontalCenter()
{
    placeRelativeToReference([](const GrRect& ref, const GrRect& object, int32_t, int32_t) {
        return moved(object, middle(ref.Left(), ref.Right()) - middle(object.Left(), object.Right()), 0);
    });
}

void GraphBlockEditor::MakeSameWidth()
{
    placeRelativeToReference(&sameWidth);
}

void GraphBlockEditor::MakeSameHeight()
{
    placeRelativeToReference(&sameHeight);
}

void GraphBlockEditor::MakeSameSize()
{
    placeRelativeToReference([](const GrRect& ref, const GrRect& object, int32_t width, int32_t height) {
        // The height step works on the result of the width step, so both sizes and both shifts
        // back onto the display go into one placement and one snapshot.
        return sameHeight(ref, sameWidth(ref, object, width, height), width, height);
    });
}

void GraphBlockEditor::TileVertical()
{
    placeRelativeToReference([](const GrRect& ref, const GrRect& object, int32_t, int32_t) {
        // Bottom() is the reference's last row, so the object starts on the row after it: a
        // reference ending at 19 puts the object's top at 20, without gap or overlap.
        return moved(object, 0, ref.Bottom() + 1 - object.Top());
    });
}

void GraphBlockEditor::TileHorizontal()
{
    placeRelativeToReference([](const GrRect& ref, const GrRect& object, int32_t, int32_t) {
        return moved(object, ref.Right() + 1 - object.Left(), 0);
    });
}

// Keeps the topmost (leftmost) object where it is and puts the others behind it with equal gaps.
// The order is that of the positions, not that of the selection, and the span is measured between
// the starts of the two outermost objects.
void GraphBlockEditor::spaceEvenly(bool vertical)
{
    if (!m_block || m_selection.size() < 3)
        return;
    const auto position = [vertical](const DGrObject* object) { return vertical ? object->GetY() : object->GetX(); };
    const auto extent = [vertical](const DGrObject* object) {
        const GrRect rect = NormalizedRect(*object);
        return vertical ? rect.Height() : rect.Width();
    };
    std::vector<DGrObject*> others(m_selection.begin(), m_selection.end());
    // Of equal positions the first in selection order is taken.
    const auto first = std::min_element(others.begin(), others.end(),
                                        [&](auto* a, auto* b) { return position(a) < position(b); });
    DGrObject* top = *first;
    // The list holds at least three objects on entry, so at least two are left here and
    // dereferencing last below is valid.
    others.erase(first);
    auto last = others.begin();
    for (auto it = others.begin(); it != others.end(); ++it) {
        // The strict comparison keeps the first of several equal positions, in selection order.
        if (position(*it) > position(*last))
            last = it;
    }
    DGrObject* bottom = *last;
    others.erase(last);
    std::stable_sort(others.begin(), others.end(), [&](auto* a, auto* b) { return position(a) < position(b); });
    int32_t used = extent(top);
    for (const DGrObject* object : others)
        used += extent(object);
    // The last object rejoins only after the extents are summed: the span ends at its start, so
    // its own extent must not count as used.
    others.push_back(bottom);
    const int32_t span = position(bottom) - position(top);
    // Objects starting at 0, 40 and 100 with extents 10, 20 and 30 give a span of 100, 30 used and
    // a gap of 70 / 2 = 35. The cast cuts off fractions, so the last object can end up a few
    // pixels before its old place. Overlapping objects give a negative gap.
    const auto gap = static_cast<int32_t>(static_cast<double>(span - used) / static_cast<double>(m_selection.size() - 1));

    TakeSnapshot();
    GrRect area = NormalizedRect(*top);
    int32_t before = 0;
    int32_t k = 1;
    for (DGrObject* object : others) {
        const GrRect old = NormalizedRect(*object);
        area.Union(old);
        // With the numbers above the middle object goes to 0 + 10 + 35 = 45 and the last to 0 + 10
        // + 70 + 20 = 100, where it was. The first object is not in this list, so its position and
        // extent stay constant through the loop.
        const int32_t target = position(top) + extent(top) + k * gap + before;
        // Added for objects that may not be changed as well, since they still take up their share
        // of the row.
        before += extent(object);
        ++k;
        if (object->IsEditable()) {
            const GrRect placed = vertical ? moved(old, 0, target - old.Top()) : moved(old, target - old.Left(), 0);
            object->SetCorners(placed.TopLeft(), placed.BottomRight());
            MarkModified(object);
            area.Union(NormalizedRect(*object));
        }
        sendChangeHints(*object);
    }
    InvalidateTerminalRect(area);
}

void GraphBlockEditor::SpaceEvenlyVertical()
{
    spaceEvenly(true);
}

void GraphBlockEditor::SpaceEvenlyHorizontal()
{
    spaceEvenly(false);
}

void GraphBlockEditor::moveSelectionToEnd(bool front)
{
    if (!m_block)
        return;
    // Collected in the block's order, whatever order the objects were selected in, and before
    // anything is detached, so that the walk does not run over a list that is being changed.
    std::vector<DGrObject*> chosen;
    DContainer::Position at;
    for (DBase* child = m_block->GetFirst(at); child; child = m_block->GetNext(at)) {
        auto* object = dynamic_cast<DGrObject*>(child);
        if (object && IsSelected(object))
            chosen.push_back(object);
    }
    if (chosen.empty())
        return;
    TakeSnapshot();
    // To the front from the rearmost on, to the back from the frontmost on: the moved
    // objects keep their order among themselves.
    if (front)
        std::reverse(chosen.begin(), chosen.end());
    // With B and D chosen from A B C D, the front case adds D and then B at the head, giving B D A
    // C; the back case adds B and then D at the tail, giving A C B D.
    for (DGrObject* object : chosen) {
        DContainer::Position position = m_block->Find(object);
        m_block->Detach(position);
        if (front)
            m_block->AddHead(object);
        else
            m_block->AddTail(object);
    }
    MarkModified(nullptr);
    m_host.SendHint(kHintBlockChanged, nullptr);
    InvalidateAll();
    m_host.UpdateStyleBar();
}

void GraphBlockEditor::BringToFront()
{
    moveSelectionToEnd(true);
}

void GraphBlockEditor::SendToBack()
{
    moveSelectionToEnd(false);
}

// Puts a new group the size of the selection's rectangle at the block's head, then moves the
// selected objects from the block into it. The minimum of two objects is kept by
// IsLayoutCommandEnabled, not here.
void GraphBlockEditor::Group()
{
    GrRect area;
    if (!m_block || !GetSelectionRect(area))
        return;
    ToggleHandles();
    auto group = std::make_unique<DGrGroup>(area.Left(), area.Top(), area.Width(), area.Height());
    TakeSnapshot();
    // The group goes in before any member is touched, so a refusal needs no more than dropping the
    // snapshot; the unique_ptr then deletes the group.
    if (!m_block->AddHead(group.get())) {
        DropSnapshot();
        ToggleHandles();
        return;
    }
    DGrGroup* made = group.release();
    // The members join from the rearmost on, so that they keep their order inside.
    std::vector<DGrObject*> members;
    DContainer::Position at;
    for (DBase* child = m_block->GetLast(at); child; child = m_block->GetPrev(at)) {
        auto* object = dynamic_cast<DGrObject*>(child);
        if (object && object != made && IsSelected(object))
            members.push_back(object);
    }
    // Members are moved in a loop of their own, because detaching them during the walk above would
    // change the list under its position.
    for (DGrObject* object : members) {
        Deselect(object);
        DContainer::Position position = m_block->Find(object);
        m_block->Detach(position);
        // Detaching leaves the object without an owner in the block; the unique_ptr hands it on to
        // the group.
        made->AddMember(std::unique_ptr<DGrObject>(object));
        SetActiveDocModified(true);
        Notify(object, kHintObjectChanged);
    }
    recomputeBlockSize();
    MarkModified(made);
    m_host.SendHint(kHintBlockChanged, nullptr);
    ClearSelection();
    Select(made);
    ToggleHandles();
}

void GraphBlockEditor::Ungroup()
{
    ToggleHandles();
    auto* group = m_block ? dynamic_cast<DGrGroup*>(GetFirstSelected()) : nullptr;
    // Cleared before the group is removed, so that the selection keeps no pointer to it.
    ClearSelection();
    const std::vector<DGrObject*> members = group ? group->GetMembers() : std::vector<DGrObject*>();
    // A member the block cannot hold would be lost: such a group stays whole.
    const bool blockTakesAll = std::all_of(members.begin(), members.end(), [this](const DGrObject* member) {
        return m_block->CanContain(member->GetTypeId());
    });
    // The test over an empty list is true, also when no group was found, so the group pointer has
    // to be checked as well.
    if (group && blockTakesAll) {
        TakeSnapshot();
        // Taken while the group still has its members and exists; the repaint needs it after both
        // are gone.
        const GrRect area = NormalizedRect(*group);
        for (std::unique_ptr<DGrObject>& member : group->RemoveAll(false)) {
            // Ownership passes from the group to the block, which CanContain has confirmed for
            // each member's type beforehand.
            DGrObject* object = member.release();
            m_block->AddHead(object);
            Select(object);
            Notify(object, kHintObjectChanged);
        }
        // The group is looked up only now, after the members have been added to the list, and is
        // removed empty, so the members do not go with it.
        DContainer::Position at = m_block->Find(group);
        m_block->RemoveAt(at);
        recomputeBlockSize();
        MarkModified(nullptr);
        m_host.SendHint(kHintBlockChanged, nullptr);
        InvalidateTerminalRect(area);
    }
    ToggleHandles();
    m_host.UpdateStyleBar();
}

} // namespace td
