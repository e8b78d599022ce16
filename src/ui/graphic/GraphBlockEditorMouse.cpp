// Mouse and keyboard editing of the graphic block editor: press, move, release and double
// click, Enter and Delete, and a property sheet's Apply. A press takes a snapshot and starts a resize, a rubber band or
// a creation; the first move starts moving, drawing or a band; the release finishes the
// action and drops the snapshot when it changed nothing. Every tool but the pointer lasts
// for one action.

#include "ui/graphic/GraphBlockEditor.h"

#include "core/ProjectAccessors.h"
#include "core/TypeRegistrySeam.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrObject.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrShape.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrTrend.h"
#include "project/DProject.h"
#include "render/TerminalDrawContext.h"
#include "ui/graphic/GraphEditorHost.h"
#include "ui/graphic/ObjectBeforeEdit.h"
#include "ui/graphic/GridSettings.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace td {

namespace {

// The way from one point to the other, as the offset that takes the second onto the first.
GrPoint difference(const GrPoint& to, const GrPoint& from)
{
    return GrPoint(to.x - from.x, to.y - from.y);
}

// A move with Shift while the grid does not snap keeps to the axis it went further along.
void lockToAxis(GrPoint& point, const GrPoint& anchor)
{
    // With an active grid Shift has another use: it switches snapping off in DrawDragFeedback.
    // Without one, a move from (10, 10) to (30, 15) becomes (30, 10); when both distances are
    // equal, the move stays vertical.
    if (GetGridSettings().IsActive())
        return;
    if (std::abs(point.y - anchor.y) < std::abs(point.x - anchor.x))
        point.y = anchor.y;
    else
        point.x = anchor.x;
}

} // namespace

// Gives a new object the project's colours, line width, pattern and font. Objects placed by a
// click pass keepSize and get the font through SetFontKeepSize; drawn ones do not, as their
// corners are set afterwards. Without a project the object keeps what it was constructed with.
void GraphBlockEditor::applyNewObjectDefaults(DGrObject& object, bool keepSize) const
{
    DProject* project = GetCurrentProject();
    if (!project)
        return;
    object.SetFgColor(project->defaultObjectFgColor);
    object.SetBgColor(project->defaultObjectBgColor);
    object.SetLineWidth(project->lineWidth);
    object.SetPattern(project->pattern);
    if (keepSize)
        object.SetFontKeepSize(project->font);
    else
        object.SetFont(project->font);
    if (!project->colorScheme.Get().empty())
        object.ApplyColorScheme();
}

GrPoint GraphBlockEditor::toTerminal(const GrPoint& device) const
{
    GrPoint point;
    m_context.ToTerminalPoint(device, point);
    // A point far off the display acts as one a display's size beyond it, so that no
    // offset computed from it overflows.
    const int32_t width = m_context.GetDisplayWidth();
    const int32_t height = m_context.GetDisplayHeight();
    // On a display 240 wide x stays within -240 to 480. Points outside the display are let through
    // on purpose; callers that need a point on it use clampedToDisplay.
    return GrPoint(std::clamp(point.x, -width, 2 * width), std::clamp(point.y, -height, 2 * height));
}

GrPoint GraphBlockEditor::clampedToDisplay(const GrPoint& point) const
{
    // The inner max keeps the upper bound from falling below 0 when the display has no size, since
    // std::clamp is undefined when its upper bound is below its lower one.
    return GrPoint(std::clamp(point.x, 0, std::max(0, m_context.GetDisplayWidth() - 1)),
                   std::clamp(point.y, 0, std::max(0, m_context.GetDisplayHeight() - 1)));
}

// ---- press -----------------------------------------------------------------------------

void GraphBlockEditor::OnLButtonDown(const GrPoint& device, uint32_t modifiers)
{
    if (!m_block)
        return;
    // While a polyline is being drawn, a press ends its current segment and that call supplies the
    // point to go on with.
    GrPoint point = m_polyLineActive ? EndPolyLineSegment(device, (modifiers & kShift) != 0) : toTerminal(device);
    // A press while an action is running is ignored; editProperties sets the same flag to keep
    // presses out while its sheet is open.
    if (m_buttonDown)
        return;
    // Kept for DrawDragFeedback, which gets no modifiers of its own.
    m_modifiers = modifiers;
    const bool shift = (modifiers & kShift) != 0;
    int32_t handle = 0;
    // The handle is looked for with the device point, before the terminal point is limited below.
    DGrObject* handleObject = HitSelectedHandle(device, handle);
    const int32_t width = m_context.GetDisplayWidth();
    const int32_t height = m_context.GetDisplayHeight();
    if (!handleObject || m_tool != kToolPointer) {
        // Selecting tools may start just outside the display, so that a band can take
        // objects on its edge; creating tools start on it.
        if (m_tool == kToolPointer || m_tool == kToolBlockSelect) {
            // On a display 240 wide, -5 becomes -1 and 300 becomes 240, one pixel outside on
            // either side.
            point.x = point.x < 0 ? -1 : std::min(point.x, width);
            point.y = point.y < 0 ? -1 : std::min(point.y, height);
        } else {
            point = clampedToDisplay(point);
        }
    }
    if (m_dragMode == kDragTextEntry)
        EndTextEdit();
    ToggleHandles();
    m_buttonDown = 1;
    m_moved = 0;
    // The anchor stays fixed for the whole action, while the last point follows the pointer; moves
    // and resizes are computed as the difference from the anchor.
    m_anchor = point;
    m_lastPoint = point;
    // Taken before the tool does anything, because creating and drawing change the block at once.
    // Paths that end without a change have to drop it again.
    TakeSnapshot();

    switch (m_tool) {
    case kToolBlockSelect:
    case kToolCreateSymbol:
        m_dragMode = kDragRubberBand;
        break;
    case kToolCreateObject:
        if (m_polyLineArmed && !m_polyLineActive) {
            ClearSelection();
            m_polyLineActive = 1;
        }
        SnapPoint(m_anchor, shift);
        // The last point has to follow the snapped anchor, or the feedback below would start from
        // the unsnapped one.
        m_lastPoint = m_anchor;
        if (m_createType == DGrStaticText::kTypeId) {
            // Texts are made by typing, which keeps its own undo step: the text starts
            // where it fits on the display.
            DropSnapshot();
            // With a display 128 high and a text height of 8, the text starts at row 120 at the
            // lowest.
            m_anchor.y = std::min(m_anchor.y, height - newTextHeight());
            ClearSelection();
            BeginTextEdit(m_anchor, true);
            m_buttonDown = 0;
            return;
        }
        createByClick(m_anchor);
        // A cleared button flag means that the object was handled completely, sheet included. For
        // a primitive the flag is still set, and the first move starts the drawing.
        if (!m_buttonDown)
            return;
        break;
    default:
        // Without a handle the mode stays kDragNone: whether this becomes a move, a band or a
        // plain click is decided by the first move or the release.
        if (handleObject) {
            m_activeObject = handleObject;
            m_hitHandle = handle;
            m_dragMode = kDragResize;
            m_host.PrepareDragBackground(kDragResize);
        }
        break;
    }
    // For a rubber band this inverts the first frame at the anchor, which the next move or the
    // release inverts back.
    DrawDragFeedback(m_lastPoint);
    m_host.UpdateStyleBar();
}

// Places a non-primitive object at the point and opens its property sheet. The local unique_ptr
// owns the object until the block accepts it, either here or in ApplyFromSheet while the sheet is
// open; it must be released in both cases, or the object would be deleted while the block still
// holds it.
void GraphBlockEditor::createByClick(const GrPoint& point)
{
    std::unique_ptr<DBase> made(CreateObjectOfType(m_createType));
    auto* object = dynamic_cast<DGrObject*>(made.get());
    // A primitive is drawn by dragging from the press on.
    if (!object || object->IsPrimitive())
        return;
    applyNewObjectDefaults(*object, true);
    object->SetX(point.x);
    object->SetY(point.y);
    object->SetParent(m_block);
    object->SetEditor(this);
    // These fields are set before the sheet opens, because its Apply comes in through
    // ApplyFromSheet, which finds the object here and sets m_createdInBlock when it has put it
    // into the block.
    m_pendingObject = object;
    m_pendingCreate = 1;
    m_createdInBlock = 0;
    m_lastEdited = object;
    InvalidateAll();
    // A trend beyond the model's number is refused before its sheet opens.
    const bool ok = CheckTrendRoom(dynamic_cast<DGrTrend*>(object) ? 1 : 0) && object->EditProperties(true);
    // Placed by its sheet's Apply, the block owns it whatever the sheet's last answer.
    bool inserted = m_createdInBlock != 0;
    if (inserted)
        made.release();
    if (ok) {
        object->RefitToFont();
        object->ComputeSize();
        // An object that Apply already inserted skips the memory check and AddHead, so it is not
        // added twice, but still gets the placing, the marks and the selection below.
        if (!inserted && CheckBlockMemory(object->GetSize()) && m_block->AddHead(object)) {
            made.release();
            inserted = true;
        }
        if (inserted) {
            PlaceOnOwnCorners(*object);
            recomputeBlockSize();
            MarkModified(object);
            m_host.SendHint(kHintBlockChanged, nullptr);
            ClearSelection();
            Select(object);
            InvalidateTerminalRect(NormalizedRect(*object));
            Notify(object, kHintObjectAdded);
        }
    }
    // Only the sheet that runs now may apply to the object.
    m_pendingCreate = 0;
    m_pendingObject = nullptr;
    m_createdInBlock = 0;
    m_lastEdited = nullptr;
    // If Apply inserted the object and the sheet was then cancelled, the block has changed and the
    // snapshot has to stay.
    if (!inserted)
        DropSnapshot();
    // The action ends here and not in endDrag: with the button flag cleared, OnLButtonUp returns
    // at once for the release that follows.
    m_dragMode = kDragNone;
    m_buttonDown = 0;
    m_moved = 0;
    ToggleHandles();
    m_tool = kToolPointer;
    m_host.UpdateStyleBar();
}

// ---- move ------------------------------------------------------------------------------

void GraphBlockEditor::OnMouseMove(const GrPoint& device, uint32_t modifiers)
{
    if (!m_block)
        return;
    GrPoint point = toTerminal(device);
    // Moves within the same terminal pixel are skipped. The comparison comes before limiting and
    // axis locking, which can change the point.
    if (point == m_lastPoint)
        return;
    m_modifiers = modifiers;
    if (m_dragMode != kDragResize && m_tool != kToolPointer)
        point = clampedToDisplay(point);
    if (m_dragMode == kDragMove && (modifiers & kShift))
        lockToAxis(point, m_anchor);
    DContainer::Position at;
    // A press on empty ground with the pointer becomes a selection band. The frame drawn here is
    // the one that the next call below inverts back, so the two calls in a row are needed.
    if (m_buttonDown && m_tool == kToolPointer && m_dragMode == kDragNone && !m_block->FindLastAt(at, m_anchor)) {
        m_tool = kToolBlockSelect;
        m_dragMode = kDragRubberBand;
        invertBand(m_lastPoint);
    }
    // The old frame is removed before the window may scroll or repaint; DrawDragFeedback draws the
    // new one afterwards.
    if (m_dragMode == kDragRubberBand)
        invertBand(m_lastPoint);
    if (m_buttonDown) {
        EnsureVisible(point.x, point.y);
        m_host.UpdateWindow();
    }
    // False means that startDrag has already ended the action through OnLButtonUp, so there is
    // nothing left to draw.
    if (m_buttonDown && m_dragMode == kDragNone && !m_moved && !startDrag(device, modifiers))
        return;
    if (!m_buttonDown)
        return;
    // Set even when startDrag found nothing to drag, so that it is not tried again on each further
    // move.
    m_moved = 1;
    if (m_dragMode != kDragNone && m_dragMode != kDragTextEntry) {
        DrawDragFeedback(point);
        // Stored after the feedback, which may have limited or snapped the point; for a band it
        // has to be the very point that was drawn.
        m_lastPoint = point;
    }
}

// Decides on the first move what the press has started: drawing, moving the unselected object
// under the anchor, or moving the whole selection. With Control the move takes copies and leaves
// the originals in place. Returns false only if the action was ended here.
bool GraphBlockEditor::startDrag(const GrPoint& device, uint32_t modifiers)
{
    if (m_tool == kToolCreateObject) {
        startDrawing();
        return true;
    }
    const bool control = (modifiers & kControl) != 0;
    if (!FindSelectedAt(m_anchor)) {
        DContainer::Position at;
        DGrObject* picked = m_block->FindLastAt(at, m_anchor);
        if (picked && control) {
            picked->ComputeSize();
            // If the block has no room for the copy, picked becomes null and no move starts, so
            // the original is not moved in its place.
            picked = CheckBlockMemory(picked->GetSize()) && CheckTrendRoom(dynamic_cast<DGrTrend*>(picked) ? 1 : 0)
                         ? copyToHead(*picked)
                         : nullptr;
        }
        if (picked) {
            // An active object marks a move of this object alone; for a selection it stays null,
            // and DrawDragFeedback and finishMove then use the selection.
            m_activeObject = picked;
            m_dragMode = kDragMove;
            m_host.PrepareDragBackground(kDragMove);
        }
        return true;
    }
    if (control) {
        // The sizes and trends of all objects are summed before the first copy is made, so a
        // selection that does not fit is refused as a whole instead of being copied in part.
        int32_t bytes = 0;
        int32_t trends = 0;
        for (DGrObject* object : m_selection) {
            object->ComputeSize();
            bytes += object->GetSize();
            trends += dynamic_cast<DGrTrend*>(object) ? 1 : 0;
        }
        if (!CheckBlockMemory(bytes) || !CheckTrendRoom(trends)) {
            OnLButtonUp(device, modifiers);
            return false;
        }
        std::list<DGrObject*> copies;
        for (const DGrObject* object : m_selection) {
            if (DGrObject* copy = copyToHead(*object))
                copies.push_back(copy);
        }
        // The selection now names the copies, so the move that follows shifts them and the
        // originals stay where they are.
        m_selection = copies;
    }
    m_dragMode = kDragMove;
    m_host.PrepareDragBackground(kDragMove);
    return true;
}

void GraphBlockEditor::startDrawing()
{
    std::unique_ptr<DBase> made(CreateObjectOfType(m_createType));
    auto* object = dynamic_cast<DGrObject*>(made.get());
    if (!object)
        return;
    applyNewObjectDefaults(*object, false);
    if (auto* shape = dynamic_cast<DGrShape*>(object))
        shape->Filled().SetValue(m_fill != 0);
    if (auto* rectangle = dynamic_cast<DGrRectangle*>(object))
        rectangle->Frame().SetValue(m_frameStyle.GetValue());
    // Starts with both corners on the anchor. The object is in the block from here on, and
    // finishDrawing either gives it its final corners or removes it.
    object->SetCorners(m_anchor, m_anchor);
    object->ComputeSize();
    // On refusal the unique_ptr deletes the object and the mode stays kDragNone, so the release
    // ends without a drawing.
    if (!m_block->AddHead(object))
        return;
    made.release();
    m_activeObject = object;
    MarkModified(object);
    m_host.SendHint(kHintBlockChanged, nullptr);
    m_dragMode = kDragDraw;
    m_host.PrepareDragBackground(kDragDraw);
}

// Returns a copy owned by the block, or null if it could not be made or added. Memory and trend
// limits are not checked here; startDrag does so before it calls.
DGrObject* GraphBlockEditor::copyToHead(const DGrObject& object)
{
    std::unique_ptr<DBase> made = object.CreateNew();
    auto* copy = dynamic_cast<DGrObject*>(made.get());
    if (!copy)
        return nullptr;
    copy->CopyFrom(object);
    if (!m_block->AddHead(copy))
        return nullptr;
    made.release();
    MarkModified(copy);
    m_host.SendHint(kHintBlockChanged, nullptr);
    return copy;
}

// ---- drag feedback ---------------------------------------------------------------------

void GraphBlockEditor::invertBand(const GrPoint& to)
{
    // The pointer may be on any side of the anchor, so the corners are put in order first.
    // Inverting the same band twice restores the picture, which is why callers pass the last drawn
    // point to remove it.
    GrRect band(m_anchor.x, m_anchor.y, to.x, to.y);
    band.Normalize();
    GrRect device;
    m_context.ToDeviceRect(band, device);
    m_host.InvertFrame(device, GetDisplayDithersGrey());
}

// Shows the action's current state for the point. In a move the point is also changed to the
// limited and snapped one, and callers go on with that value, so the objects end up where the
// feedback showed them.
void GraphBlockEditor::DrawDragFeedback(GrPoint& point)
{
    switch (m_dragMode) {
    case kDragMove: {
        GrRect area;
        if (m_activeObject)
            area = NormalizedRect(*m_activeObject);
        else if (!GetSelectionRect(area))
            return;
        const GridSettings& grid = GetGridSettings();
        const bool snap = grid.IsActive() && !(m_modifiers & kShift);
        // A spacing of 1 stands for no snapping, since the remainder of a division by 1 is 0.
        const int32_t spacingX = snap ? static_cast<int32_t>(grid.GetSpacingX()) : 1;
        const int32_t spacingY = snap ? static_cast<int32_t>(grid.GetSpacingY()) : 1;
        // Limits the shift so that the objects stay on the display; against the right
        // or bottom edge they stop on its last pixel, unsnapped.
        const auto edge = [](int32_t shift, int32_t low, int32_t high, int32_t extent, int32_t spacing) {
            // This comes first, so that the low edge is not negative when the remainder is taken
            // below.
            if (low + shift < 0)
                shift = -low;
            // With an extent of 240 and a high edge at 230, a shift of 20 is cut to 240 - 230 - 1
            // = 9.
            if (high + shift >= extent)
                return extent - high - 1;
            const int32_t moved = low + shift;
            // The object's edge is put on the grid, not the shift: with spacing 8, an edge at 10
            // and a shift of 9 give 19, rounded down to 16, so the shift becomes 6. Rounding down
            // cannot push the far edge off the display.
            return moved - moved % spacing - low;
        };
        const int32_t dx = edge(point.x - m_anchor.x, area.Left(), area.Right(), m_context.GetDisplayWidth(), spacingX);
        const int32_t dy = edge(point.y - m_anchor.y, area.Top(), area.Bottom(), m_context.GetDisplayHeight(), spacingY);
        point.Set(m_anchor.x + dx, m_anchor.y + dy);
        m_host.DragUpdate(m_anchor, point);
        break;
    }
    case kDragResize:
    case kDragDraw:
        m_host.DragUpdate(m_anchor, point);
        break;
    case kDragRubberBand:
        invertBand(point);
        break;
    default:
        m_host.UpdateWindow();
        break;
    }
}

// ---- release ---------------------------------------------------------------------------

void GraphBlockEditor::OnLButtonUp(const GrPoint& device, uint32_t modifiers)
{
    // A release between the segments of a polyline does not end it, and one without a press that
    // is still open has nothing to finish.
    if (m_polyLineActive || !m_buttonDown || !m_block)
        return;
    m_modifiers = modifiers;
    const bool shift = (modifiers & kShift) != 0;
    GrPoint point = toTerminal(device);
    if (m_tool == kToolCreateSymbol || m_tool == kToolCreateObject)
        point = clampedToDisplay(point);
    if (m_dragMode == kDragMove && shift)
        lockToAxis(point, m_anchor);
    // A band is only removed here. In the other modes the feedback runs once more, because in a
    // move it turns the point into the limited one that finishMove uses.
    if (m_dragMode == kDragRubberBand)
        invertBand(m_lastPoint);
    else
        DrawDragFeedback(point);

    // Compared after the correction, so a move that snaps back to its start counts as a click.
    const bool still = point == m_anchor;
    // Tested before the click case: finishResize finds out by itself from the corners whether
    // anything changed.
    if (m_dragMode == kDragResize) {
        finishResize(point, shift);
    } else if (m_dragMode != kDragDraw && still) {
        ClickSelect(point, shift);
        if (m_dragMode == kDragMove)
            InvalidateAll();
    } else if (m_dragMode == kDragDraw) {
        // Reached even when the pointer did not leave the anchor, because startDrawing has already
        // put an object into the block that must be completed or removed.
        finishDrawing(point, shift);
    } else if (m_tool == kToolCreateSymbol) {
        GrRect rect(m_anchor.x, m_anchor.y, point.x, point.y);
        rect.Normalize();
        MakeSymbolFromRect(rect);
    } else if (m_tool == kToolBlockSelect) {
        GrRect rect(m_anchor.x, m_anchor.y, point.x, point.y);
        rect.Normalize();
        ClearSelection();
        SelectInRect(rect);
    } else if (m_dragMode == kDragMove) {
        finishMove(point, shift);
    } else {
        DropSnapshot();
    }
    endDrag();
}

void GraphBlockEditor::finishResize(const GrPoint& point, bool shift)
{
    DGrObject* object = m_activeObject;
    if (!object)
        return;
    GrPoint target = point;
    int32_t code = 0;
    GrPoint position;
    for (int32_t index = 0; object->GetHandle(index, code, position); ++index) {
        if (code != m_hitHandle)
            continue;
        // The handle is moved by the pointer's way, not onto the pointer: with the handle at (50,
        // 40), a press at (51, 41) and a release at (61, 41) give (60, 40). Otherwise the edge
        // would jump by the distance between press and handle.
        target.Set(position.x + point.x - m_anchor.x, position.y + point.y - m_anchor.y);
        SnapX(target.x, shift);
        SnapY(target.y, shift);
        // Limited after snapping, as a grid position may lie outside the display.
        target = clampedToDisplay(target);
        break;
    }
    const GrRect before = NormalizedRect(*object);
    GrPoint topLeft, bottomRight;
    object->GetCorners(topLeft, bottomRight);
    if (object->IsEditable())
        object->ResizeByHandle(m_hitHandle, target);
    GrPoint newTopLeft, newBottomRight;
    object->GetCorners(newTopLeft, newBottomRight);
    // A handle let go where it was taken changes nothing.
    if (newTopLeft == topLeft && newBottomRight == bottomRight)
        return;
    // Both rectangles are repainted, since a shrunk object leaves pixels outside its new one.
    InvalidateTerminalRect(before);
    InvalidateTerminalRect(NormalizedRect(*object));
    recomputeBlockSize();
    MarkModified(object);
    sendChangeHints(*object);
}

void GraphBlockEditor::finishDrawing(GrPoint point, bool shift)
{
    DGrObject* object = m_activeObject;
    if (!object)
        return;
    SnapPoint(point, shift);
    object->SetCorners(m_anchor, point);
    InvalidateAll();
    object->ComputeSize();
    // The size is checked only now that the object has its final corners. If it does not fit, the
    // object that startDrawing added is taken out of the block again.
    if (CheckBlockMemory(object->GetSize())) {
        PlaceOnOwnCorners(*object);
        recomputeBlockSize();
        MarkModified(object);
        m_host.SendHint(kHintBlockChanged, nullptr);
        ClearSelection();
        Select(object);
        return;
    }
    DContainer::Position at = m_block->Find(object);
    m_block->RemoveAt(at);
}

// Applies the shift to the active object, or to the whole selection if there is none. Objects that
// may not be changed stay in place, but their area is repainted and their hints are sent.
void GraphBlockEditor::finishMove(const GrPoint& point, bool shift)
{
    const GrPoint by = difference(point, m_anchor);
    std::list<DGrObject*> moved;
    if (m_activeObject) {
        moved.push_back(m_activeObject);
    } else {
        m_iterator.Reset(&m_selection);
        for (DGrObject* object = m_iterator.Last(); object; object = m_iterator.Prev())
            moved.push_back(object);
    }
    GrRect area;
    bool any = false;
    for (DGrObject* object : moved) {
        const GrRect before = NormalizedRect(*object);
        // The first rectangle replaces the default one instead of being joined to it, so nothing
        // but the objects' own rectangles goes into the repainted area.
        if (any)
            area.Union(before);
        else
            area = before;
        any = true;
        if (object->IsEditable()) {
            GrPoint topLeft;
            GrPoint bottomRight;
            object->GetCorners(topLeft, bottomRight);
            // Both corners get the same offset, which keeps the size and also the direction of an
            // object whose corners are not in order.
            topLeft.Offset(by);
            bottomRight.Offset(by);
            object->SetCorners(topLeft, bottomRight);
            object->ComputeSize();
            MarkModified(object);
            area.Union(NormalizedRect(*object));
        }
        sendChangeHints(*object);
    }
    recomputeBlockSize();
    if (any)
        InvalidateTerminalRect(area);
    // The active object was not selected when the drag began. It becomes the selection now, or
    // joins it with Shift.
    if (m_activeObject) {
        if (!shift)
            ClearSelection();
        Select(m_activeObject);
    }
}

// The common end of the actions finished by OnLButtonUp. It brings back the state in which the
// next press starts: no mode, no active object, handles shown by the toggle that pairs with the
// one in OnLButtonDown, and the pointer tool.
void GraphBlockEditor::endDrag()
{
    m_dragMode = kDragNone;
    m_host.ReleaseDragBackground();
    m_buttonDown = 0;
    m_moved = 0;
    m_activeObject = nullptr;
    ToggleHandles();
    m_tool = kToolPointer;
    m_host.UpdateStyleBar();
}

// ---- double click and keys -------------------------------------------------------------

void GraphBlockEditor::OnLButtonDblClk(const GrPoint& device)
{
    if (!m_block)
        return;
    if (m_dragMode == kDragTextEntry)
        EndTextEdit();
    if (m_polyLineActive) {
        finishPolyLine(device);
        return;
    }
    const GrPoint point = toTerminal(device);
    DGrObject* object = PickObjectAt(point);
    // A group opens the sheet of its member under the pointer, also inside nested groups.
    // That member is the object edited, so that its groups take its new corners instead of
    // placing it back on those they recorded.
    if (auto* group = dynamic_cast<DGrGroup*>(object))
        object = group->FindMemberAt(point);
    // There may be no object at the point, or no member under it inside the group; then no sheet
    // opens.
    if (object)
        editProperties(*object, &point);
}

// Runs the object's sheet between a snapshot and the marks for a change. The point is null when
// the sheet is opened by Enter; a double click passes its place, so that EditPropertiesAt can use
// it.
void GraphBlockEditor::editProperties(DGrObject& object, const GrPoint* point)
{
    TakeSnapshot();
    ToggleHandles();
    m_buttonDown = 1;
    object.SetEditor(this);
    m_pendingCreate = 0;
    InvalidateAll();
    // ApplyFromSheet takes the object from here while the sheet is open, because the one handed to
    // it is only the sheet's working copy.
    m_lastEdited = &object;
    const GrRect before = NormalizedRect(object);
    // The state before the sheet opens, compared afterwards to tell a real edit from an OK without
    // changes.
    const ObjectBeforeEdit saved(object);
    // An object that may not be edited never opens its sheet and takes the same path as a
    // cancelled one.
    const bool ok = object.IsEditable() && (point ? object.EditPropertiesAt(*point) : object.EditProperties(false));
    // An OK that left the object as it was is no edit: nothing to undo, nothing to save.
    if (ok && saved.IsChanged()) {
        RebuildGroupOf(object);
        PlaceOnOwnCorners(object);
        MarkModified(&object);
        m_host.SendHint(kHintBlockChanged, nullptr);
        InvalidateTerminalRect(before);
        InvalidateTerminalRect(NormalizedRect(object));
        Notify(&object, kHintObjectChanged);
        // A member of a group is not a child of the block that can be selected by itself, so the
        // selection stays with the group.
        if (!object.GetGroup()) {
            ClearSelection();
            Select(&object);
        }
    } else {
        DropSnapshot();
    }
    m_lastEdited = nullptr;
    ToggleHandles();
    m_buttonDown = 0;
}

void GraphBlockEditor::OnEnter()
{
    if (m_polyLineActive) {
        GrPoint device;
        // finishPolyLine expects a device point as from the mouse, so the last terminal point is
        // converted back.
        m_context.ToDevicePoint(m_lastPoint, device);
        finishPolyLine(device);
    } else if (m_dragMode == kDragTextEntry) {
        EndTextEdit();
        m_tool = kToolPointer;
    } else if (DGrObject* object = GetFirstSelected()) {
        editProperties(*object, nullptr);
    }
}

void GraphBlockEditor::OnDelete()
{
    // During text entry Delete belongs to the text; the selected objects are left alone.
    if (m_dragMode == kDragTextEntry) {
        deleteAtCaret();
        return;
    }
    deleteSelection();
}

void GraphBlockEditor::deleteSelection()
{
    if (!m_block || m_selection.empty())
        return;
    TakeSnapshot();
    ToggleHandles();
    bool deleted = false;
    // Each turn deselects the object it took, also when it is not removed afterwards; this is what
    // ends the loop.
    while (DGrObject* object = GetFirstSelected()) {
        // Sent before the removal, while the pointer is still valid for those who receive it.
        Notify(object, kHintObjectRemoved);
        Deselect(object);
        // Objects of the system-monitor block only leave the selection.
        if (!object->AllowsChange())
            continue;
        const GrRect area = NormalizedRect(*object);
        // These pointers do not own the object, so they are cleared before the block removes it
        // and would otherwise point to a deleted one.
        if (m_lastAdded == object)
            m_lastAdded = nullptr;
        if (m_lastEdited == object)
            m_lastEdited = nullptr;
        DContainer::Position at = m_block->Find(object);
        if (!m_block->RemoveAt(at))
            continue;
        deleted = true;
        MarkModified(nullptr);
        m_host.SendHint(kHintBlockChanged, nullptr);
        InvalidateTerminalRect(area);
    }
    if (!deleted)
        DropSnapshot();
    m_host.UpdateStyleBar();
}

// ---- apply from a property sheet --------------------------------------------------------

int32_t GraphBlockEditor::ApplyFromSheet(GrRect& previous, DGrObject& object)
{
    if (!m_block)
        return 1;
    // The sheet hands over its working copy; its values are in the object it edits by now.
    DGrObject* edited = m_pendingCreate && m_pendingObject ? m_pendingObject : m_lastEdited;
    DGrObject& target = edited ? *edited : object;
    if (m_pendingCreate && m_pendingObject && !m_createdInBlock) {
        target.ComputeSize();
        if (!CheckBlockMemory(target.GetSize()) || !m_block->AddHead(&target))
            return 0;
        PlaceOnOwnCorners(target);
        m_createdInBlock = 1;
        previous = NormalizedRect(target);
    }
    // The target and the last edited object are often the same one, which is then placed twice;
    // without a last edited object the null entry is skipped.
    for (DGrObject* placed : {&target, m_lastEdited}) {
        if (placed)
            PlaceOnOwnCorners(*placed);
    }
    // The block's total takes the object's new size here; the sheet leaves it to us.
    recomputeBlockSize();
    InvalidateTerminalRect(previous);
    MarkModified(&target);
    m_host.SendHint(kHintBlockChanged, nullptr);
    InvalidateTerminalRect(NormalizedRect(target));
    Notify(m_lastEdited, kHintObjectChanged);
    // A new snapshot after the change, so that what the open sheet does next starts from the
    // applied state.
    TakeSnapshot();
    InvalidateAll();
    return 1;
}

} // namespace td
