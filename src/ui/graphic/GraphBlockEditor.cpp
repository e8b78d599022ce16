// The controller's own services: tool state, selection, handles, snapping, undo, the
// block memory check, scrolling and painting. The layout, grouping and series operations
// are in GraphBlockEditorLayout.cpp and GraphBlockEditorSeries.cpp.

#include "ui/graphic/GraphBlockEditor.h"

#include "compiler/blocks/TOBlock.h"
#include "compiler/ValidationCodes.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "core/Validation.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrObject.h"
#include "project/DProject.h"
#include "render/TerminalDrawContext.h"
#include "terminal/Terminal.h"
#include "ui/graphic/GraphEditorHost.h"
#include "ui/graphic/GridSettings.h"
#include "ui/graphic/UndoInfo.h"

#include <algorithm>

namespace td {

namespace {

// Device pixels a repainted terminal rectangle grows by on every side (handles, frames).
constexpr int32_t kRepaintBorder = 10;

// A tenth of the view, but at least 1 so that a tiny view still scrolls: 240 gives 24, 5 gives 1.
int32_t lineStep(int32_t extent)
{
    return std::max(1, extent / 10);
}

} // namespace

// The context's margins are taken as the unscrolled ones, the base from which applyMargins later
// subtracts the scroll position.
GraphBlockEditor::GraphBlockEditor(GraphEditorHost& host, TerminalDrawContext& context)
    : m_host(host), m_context(context),
      m_marginLeft(context.GetMarginLeft()), m_marginTop(context.GetMarginTop()),
      m_marginRight(context.GetMarginRight()), m_marginBottom(context.GetMarginBottom())
{
    // Until SetViewSize is called the view counts as large enough for the whole display, which
    // leaves only the margins to scroll.
    m_viewWidth = context.GetDisplayWidth();
    m_viewHeight = context.GetDisplayHeight();
    // Null if the context's block is not a graphic block; the methods that walk the block test for
    // that.
    m_block = dynamic_cast<DGraphicBlock*>(context.GetBlock());
}

GraphBlockEditor::~GraphBlockEditor()
{
    ClearSelection();
    m_undo.clear();
}

// Swaps the pointer only. The selection, the undo steps and the remembered objects stay as they
// are, so dropping those of the former block is up to the caller.
void GraphBlockEditor::SetBlock(DGraphicBlock* block)
{
    m_block = block;
}

// ---- tool state ------------------------------------------------------------------------

void GraphBlockEditor::SetTool(int32_t tool, int32_t createType)
{
    // Has to come before the drag mode is reset, because the drag mode is what marks a text entry
    // in progress.
    EndTextEdit();
    m_dragMode = kDragNone;
    m_polyLineArmed = 0;
    m_polyLineActive = 0;
    m_tool = tool;
    m_createType = createType;
}

void GraphBlockEditor::SetFrameStyle(int32_t frame)
{
    m_frameStyle.SetValue(frame);
}

int32_t GraphBlockEditor::GetFrameStyle() const
{
    return m_frameStyle.GetValue();
}

// ---- selection -------------------------------------------------------------------------

void GraphBlockEditor::Select(DGrObject* object)
{
    // Refusing duplicates keeps each object in the list once. A new object goes to the back, the
    // place ToggleHandles treats as the reference object.
    if (!object || IsSelected(object))
        return;
    m_selection.push_back(object);
    m_lastAdded = object;
}

// m_lastAdded may still name the removed object; SelectInRect checks that it is selected before
// using it.
void GraphBlockEditor::Deselect(DGrObject* object)
{
    m_selection.remove(object);
}

// The list holds plain pointers, so no object is deleted here.
void GraphBlockEditor::ClearSelection()
{
    m_selection.clear();
}

bool GraphBlockEditor::IsSelected(const DGrObject* object) const
{
    return std::find(m_selection.begin(), m_selection.end(), object) != m_selection.end();
}

// Sends the object through SetCorners with the corners it already has.
void GraphBlockEditor::PlaceOnOwnCorners(DGrObject& object)
{
    GrPoint topLeft;
    GrPoint bottomRight;
    object.GetCorners(topLeft, bottomRight);
    object.SetCorners(topLeft, bottomRight);
}

// Fits the group around its members after one of them changed, then does the same for the group
// that contains this one. The recursion ends at a group that belongs to no other.
void GraphBlockEditor::RebuildGroupOf(const DGrObject& member)
{
    auto* group = dynamic_cast<DGrGroup*>(member.GetGroup());
    if (!group)
        return;
    // The members are owned by this vector while the frame is recomputed, and must all be handed
    // back below or they would be deleted on return.
    std::vector<std::unique_ptr<DGrObject>> members = group->RemoveAll(false);
    if (members.empty())
        return;
    GrRect frame = NormalizedRect(*members.front());
    for (const std::unique_ptr<DGrObject>& object : members)
        frame.Union(NormalizedRect(*object));
    group->SetX(frame.Left());
    group->SetY(frame.Top());
    group->SetXSize(frame.Width());
    group->SetYSize(frame.Height());
    // The original frame gets the same values as the current one, so the group starts again with
    // no scaling between the two.
    group->xOrg.SetValue(frame.Left());
    group->yOrg.SetValue(frame.Top());
    group->xOrgSize.SetValue(frame.Width());
    group->yOrgSize.SetValue(frame.Height());
    for (std::unique_ptr<DGrObject>& object : members)
        group->AddMember(std::move(object));
    group->SetModified(true);
    RebuildGroupOf(*group);
}

// An object may be stored with its corners swapped; after Normalize, left and top are the smaller
// values, as unions and size calculations expect.
GrRect GraphBlockEditor::NormalizedRect(const DGrObject& object)
{
    GrRect rect;
    object.GetRect(rect);
    rect.Normalize();
    return rect;
}

// Returns false and leaves rect untouched when nothing is selected.
bool GraphBlockEditor::GetSelectionRect(GrRect& rect) const
{
    bool any = false;
    for (const DGrObject* object : m_selection) {
        const GrRect own = NormalizedRect(*object);
        // The first rectangle replaces whatever the caller passed in; a union would mix the old
        // contents into the result.
        if (any)
            rect.Union(own);
        else
            rect = own;
        any = true;
    }
    return any;
}

void GraphBlockEditor::SelectAll()
{
    if (!m_block)
        return;
    DContainer::Position at;
    for (DBase* child = m_block->GetFirst(at); child; child = m_block->GetNext(at)) {
        auto* object = dynamic_cast<DGrObject*>(child);
        // Members of a group are represented by the group and are not selected on their own.
        if (object && !object->GetGroup())
            Select(object);
    }
    // No single object was picked, so a later SelectInRect has none to move to the reference
    // place.
    m_lastAdded = nullptr;
}

// Repeated clicks on one spot step through the objects lying there. With A behind B, the first
// click selects A, the next B, the one after wraps round to A. Shift keeps the rest of the
// selection, and deselects the object if it is the only one there. True means that an object lies
// at the point, even if it was just deselected.
bool GraphBlockEditor::ClickSelect(const GrPoint& point, bool shift)
{
    if (!m_block)
        return false;
    DGrObject* first = FindSelectedAt(point);
    DGrObject* next = nullptr;
    if (first) {
        DContainer::Position at = m_block->Find(first);
        if (at)
            next = m_block->FindPrevAt(at, point);
    }
    // Nothing selected here yet, or the walk has reached its end: start again from the last object
    // in the block.
    if (!next) {
        DContainer::Position at;
        next = m_block->FindLastAt(at, point);
    }
    // Must wait until the next object is found, since the search starts from the one selected now.
    if (!shift)
        ClearSelection();
    if (!next)
        return false;
    if (next != first)
        Select(next);
    else if (shift)
        Deselect(first);
    return true;
}

// Adds to the present selection without clearing it. The result tells whether an ungrouped object
// lies in the band, even if it was selected before.
bool GraphBlockEditor::SelectInRect(const GrRect& rect)
{
    if (!m_block)
        return false;
    GrRect band = rect;
    // The band can be drawn in any direction, so its corners are put in order first.
    band.Normalize();
    bool any = false;
    DContainer::Position at;
    for (DGrObject* object = m_block->FindLastInside(at, band); object; object = m_block->FindPrevInside(at, band)) {
        if (object->GetGroup())
            continue;
        any = true;
        // Added without Select, which would change m_lastAdded.
        if (!IsSelected(object))
            m_selection.push_back(object);
    }
    // Puts the object last picked singly back at the end, so that it remains the reference object
    // despite the additions.
    if (m_lastAdded && IsSelected(m_lastAdded)) {
        m_selection.remove(m_lastAdded);
        m_selection.push_back(m_lastAdded);
    }
    return any;
}

// Stops at the first object that fails; the table then holds the references collected up to there.
bool GraphBlockEditor::ApplyToSelection(CRefIOTable& table)
{
    for (DGrObject* object : m_selection) {
        if (!object->CollectIOReferences(table))
            return false;
    }
    return true;
}

// ---- hit tests and handles -------------------------------------------------------------

DGrObject* GraphBlockEditor::FindSelectedAt(const GrPoint& point) const
{
    // Where selected objects overlap, the one selected earliest wins, whatever their order in the
    // block.
    for (DGrObject* object : m_selection) {
        if (object->ContainsPoint(point))
            return object;
    }
    return nullptr;
}

// Works in device pixels, as the squares keep their size at any zoom. The result 0 means no
// handle; where squares overlap, the lowest index wins.
int32_t GraphBlockEditor::HitHandle(const DGrObject& object, const GrPoint& device) const
{
    int32_t code = 0;
    GrPoint position;
    for (int32_t index = 0; object.GetHandle(index, code, position); ++index) {
        const GrRect square = GetHandleRect(code, position);
        if (device.x >= square.Left() && device.x <= square.Right() && device.y >= square.Top() &&
            device.y <= square.Bottom())
            return code;
    }
    return 0;
}

// Group members are skipped here just as in ToggleHandles, so only handles that are drawn can be
// hit. On a miss code is set to 0.
DGrObject* GraphBlockEditor::HitSelectedHandle(const GrPoint& device, int32_t& code) const
{
    for (DGrObject* object : m_selection) {
        if (object->GetGroup())
            continue;
        code = HitHandle(*object, device);
        if (code)
            return object;
    }
    code = 0;
    return nullptr;
}

// Gives the square in device pixels for a handle at a terminal position. HitHandle and
// ToggleHandles both use it, so what is drawn and what reacts to the mouse stay the same.
GrRect GraphBlockEditor::GetHandleRect(int32_t code, const GrPoint& terminal) const
{
    GrPoint centre;
    m_context.ToDevicePoint(terminal, centre);
    const auto zoomX = static_cast<int32_t>(m_context.GetZoomX());
    const auto zoomY = static_cast<int32_t>(m_context.GetZoomY());
    // At a zoom a terminal pixel covers several device pixels: the square moves to the
    // middle of the pixel's edge it marks.
    if (zoomX != 1) {
        // At zoom 4 the first list of codes moves 2 device pixels, to the middle of the terminal
        // pixel, and the second list 3, to its right edge. Other codes stay at the left edge.
        if ((code >= 1 && code <= 4) || code == 11 || code == 12)
            centre.x += zoomX / 2;
        else if (code == 5 || code == 8 || code == 10)
            centre.x += zoomX - 1;
    }
    if (zoomY != 1) {
        // The same for the height, with bottom and top listed and the middle as the remaining
        // case.
        if (code == 4 || code == 9 || code == 10)
            centre.y += zoomY - 1;
        else if (code != 3 && code != 7 && code != 8)
            centre.y += zoomY / 2;
    }
    // The square lies outside the edge or corner it resizes.
    constexpr int32_t kFull = kHandleSize - 1;
    // For a size of 7, say, kFull is 6 and kHalf 3: a top handle centred on 50, 50 then covers 47
    // to 53 across and 44 to 50 down, ending on the edge it marks.
    constexpr int32_t kHalf = kHandleSize / 2;
    GrPoint topLeft(centre.x - kHalf, centre.y - kHalf);
    switch (code) {
    case DGrObject::kHandleTop: topLeft.Set(centre.x - kHalf, centre.y - kFull); break;
    case DGrObject::kHandleBottom: topLeft.Set(centre.x - kHalf, centre.y); break;
    case DGrObject::kHandleRight: topLeft.Set(centre.x, centre.y - kHalf); break;
    case DGrObject::kHandleBottomRight: topLeft.Set(centre.x, centre.y); break;
    case DGrObject::kHandleLeft: topLeft.Set(centre.x - kFull, centre.y - kHalf); break;
    case DGrObject::kHandleBottomLeft: topLeft.Set(centre.x - kFull, centre.y); break;
    case DGrObject::kHandleTopLeft: topLeft.Set(centre.x - kFull, centre.y - kFull); break;
    case DGrObject::kHandleTopRight: topLeft.Set(centre.x, centre.y - kFull); break;
    default: break;
    }
    // Right and bottom are the last pixels inside the square, which is why HitHandle compares with
    // <=.
    return GrRect(topLeft.x, topLeft.y, topLeft.x + kFull, topLeft.y + kFull);
}

// The squares are inverted, so a second call with the same selection and positions removes them.
// Calls therefore have to come in pairs around a change to either.
void GraphBlockEditor::ToggleHandles()
{
    const bool grey = GetDisplayDithersGrey();
    // The object at the back of the selection is the reference, and its squares are marked as such
    // for the host.
    const DGrObject* reference = m_selection.empty() ? nullptr : m_selection.back();
    for (const DGrObject* object : m_selection) {
        if (object->GetGroup())
            continue;
        int32_t code = 0;
        GrPoint position;
        for (int32_t index = 0; object->GetHandle(index, code, position); ++index)
            m_host.InvertHandleSquare(GetHandleRect(code, position), object == reference, grey);
    }
}

// ---- snapping --------------------------------------------------------------------------

bool GraphBlockEditor::resizingToEdge() const
{
    // Only these handles move a right or bottom edge; the top and left edges land on the grid line
    // itself.
    return m_dragMode == kDragResize &&
           (m_hitHandle == DGrObject::kHandleBottom || m_hitHandle == DGrObject::kHandleRight ||
            m_hitHandle == DGrObject::kHandleBottomRight);
}

// Adding half a step before dropping the remainder rounds to the nearest grid line. With a spacing
// of 8, 11 gives 8 and 13 gives 16, or 15 while a right or bottom edge is dragged. The spacing
// must not be 0, as it is a divisor.
int32_t GraphBlockEditor::snapValue(int32_t value, uint32_t spacing) const
{
    const auto step = static_cast<int32_t>(spacing);
    value += step / 2;
    value -= value % step;
    // A dragged bottom or right edge lands on the pixel before the grid line.
    return resizingToEdge() ? value - 1 : value;
}

// Shift suspends snapping. On false the coordinate is unchanged.
bool GraphBlockEditor::SnapX(int32_t& x, bool shift) const
{
    const GridSettings& grid = GetGridSettings();
    if (shift || !grid.IsActive())
        return false;
    x = snapValue(x, grid.GetSpacingX());
    return true;
}

bool GraphBlockEditor::SnapY(int32_t& y, bool shift) const
{
    const GridSettings& grid = GetGridSettings();
    if (shift || !grid.IsActive())
        return false;
    y = snapValue(y, grid.GetSpacingY());
    return true;
}

bool GraphBlockEditor::SnapPoint(GrPoint& point, bool shift) const
{
    // Both calls test the same conditions, so the point is never snapped in one direction only.
    if (!SnapX(point.x, shift) || !SnapY(point.y, shift))
        return false;
    const GridSettings& grid = GetGridSettings();
    // Rounding up can leave the display: at width 240 and spacing 16, 239 snaps to 240 and is
    // taken back to 224.
    if (point.x >= m_context.GetDisplayWidth())
        point.x -= static_cast<int32_t>(grid.GetSpacingX());
    if (point.y >= m_context.GetDisplayHeight())
        point.y -= static_cast<int32_t>(grid.GetSpacingY());
    return true;
}

// ---- undo ------------------------------------------------------------------------------

void GraphBlockEditor::TakeSnapshot()
{
    if (!m_block)
        return;
    // Has to be called before the change it is to undo, as the block is recorded in its present
    // state.
    m_undo.push_back(std::make_unique<UndoInfo>(*m_block, m_tool, m_createType, m_selection, m_frameStyle, m_fill));
    // Beyond the limit the oldest steps are lost first.
    while (m_undo.size() > static_cast<size_t>(kMaxSnapshots))
        m_undo.pop_front();
}

// Discards the newest step without restoring it.
void GraphBlockEditor::DropSnapshot()
{
    if (!m_undo.empty())
        m_undo.pop_back();
}

void GraphBlockEditor::ClearUndo()
{
    m_undo.clear();
}

// The result tells whether restoring changed the library, not whether a step was undone; with no
// step or no block it is false as well.
bool GraphBlockEditor::Undo()
{
    if (m_undo.empty() || !m_block)
        return false;
    // A text entry is abandoned: its text is replaced with the block.
    if (m_dragMode == kDragTextEntry)
        m_host.HideCaret();
    // Taken off the stack before restoring but kept alive to the end of the function, since the
    // tool, fill and frame style are still read from it.
    const std::unique_ptr<UndoInfo> snapshot = std::move(m_undo.back());
    m_undo.pop_back();
    ClearSelection();
    // The block's objects are new copies now: nothing may keep pointing at the old ones.
    m_lastAdded = nullptr;
    m_activeObject = nullptr;
    m_pendingObject = nullptr;
    m_lastEdited = nullptr;
    bool libraryChanged = false;
    // The selection comes back as pointers to the restored objects.
    m_selection = snapshot->Restore(*m_block, libraryChanged);
    m_tool = snapshot->GetTool();
    m_createType = snapshot->GetCreateType();
    m_fill = snapshot->GetFill();
    m_frameStyle.CopyFrom(snapshot->GetFrameStyle());
    // The restored objects may take more or less memory, so the size is counted anew.
    recomputeBlockSize();
    m_dragMode = kDragNone;
    // The block now differs from what was saved after the undone step. The step before
    // keeps what it noted: wordings changed since are no result of it.
    markChanged(nullptr);
    InvalidateAll();
    return libraryChanged;
}

// The parent receives only the difference, so the old size must be read before ComputeSize. A
// block shrinking from 500 to 420 adds -80 to its parent.
void GraphBlockEditor::recomputeBlockSize()
{
    const int32_t before = m_block->GetSize();
    m_block->ComputeSize();
    if (DBase* parent = m_block->GetParent())
        parent->AddSize(m_block->GetSize() - before);
}

// ---- memory ----------------------------------------------------------------------------

bool GraphBlockEditor::CheckBlockMemory(int32_t bytes)
{
    // The context's own project goes first; the current one is used only if the context has none.
    DProject* project = m_context.GetProject() ? m_context.GetProject() : GetCurrentProject();
    if (!CheckProjectMemory(project, bytes))
        return false;
    Terminal* terminal = GetCurrentTerminal();
    auto* converter = terminal ? dynamic_cast<TOBlock*>(terminal->GetTOGraphicBlock()) : nullptr;
    // Without a converter there is no limit (all bits set).
    const int32_t maxBlockSize = converter ? converter->GetMaxBlockSize() : -1;
    // Without a block the additional bytes are checked against an existing size of 0.
    return CheckBlockSize(m_block ? m_block->GetSize() : 0, bytes, maxBlockSize, BlockSizeKind::Graphic);
}

// Asking for no trends, or having no project, counts as enough room. A refusal shows its message
// here, so the caller only has to stop.
bool GraphBlockEditor::CheckTrendRoom(int32_t trends)
{
    DProject* project = m_context.GetProject() ? m_context.GetProject() : GetCurrentProject();
    if (trends <= 0 || !project || project->HasRoomForTrends(trends))
        return true;
    CheckValidationCode(kValidationTooManyTrends);
    ShowValidationMessage();
    return false;
}

// ---- scrolling -------------------------------------------------------------------------

void GraphBlockEditor::SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
    applyMargins();
}

// Scrolling is done by moving the left and top margins. They are in device pixels and the scroll
// position in terminal pixels, so that is scaled: margin 20, scroll 30 and zoom 2 give -40. Needed
// after each change of the margins or the scroll position.
void GraphBlockEditor::applyMargins()
{
    const auto zoomX = static_cast<int32_t>(m_context.GetZoomX());
    const auto zoomY = static_cast<int32_t>(m_context.GetZoomY());
    m_context.SetMargins(m_marginLeft - m_scrollX * zoomX, m_marginTop - m_scrollY * zoomY, m_marginRight,
                         m_marginBottom);
}

// Counted in terminal pixels: display 240, margins of 20 on both sides at zoom 2 and a view of 160
// give 240 + 20 - 160 = 100. A zoom of 0 is taken as 1 to avoid dividing by it.
int32_t GraphBlockEditor::GetMaxScrollX() const
{
    const auto zoomX = static_cast<int32_t>(std::max(1u, m_context.GetZoomX()));
    return std::max(0, m_context.GetDisplayWidth() + (m_marginLeft + m_marginRight) / zoomX - m_viewWidth);
}

int32_t GraphBlockEditor::GetMaxScrollY() const
{
    const auto zoomY = static_cast<int32_t>(std::max(1u, m_context.GetZoomY()));
    return std::max(0, m_context.GetDisplayHeight() + (m_marginTop + m_marginBottom) / zoomY - m_viewHeight);
}

void GraphBlockEditor::SetViewSize(int32_t width, int32_t height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    const bool grew = width > m_viewWidth || height > m_viewHeight;
    m_viewWidth = width;
    m_viewHeight = height;
    // A larger view uncovers an area that has not been painted yet.
    if (grew)
        InvalidateAll();
    // Called separately, because ScrollTo returns early when the position stays the same although
    // page size and range have changed.
    updateScrollBars();
    // Brings the position back into the new range: with a scroll position of 100 and a new maximum
    // of 60 it becomes 60.
    ScrollTo(m_scrollX, m_scrollY);
}

// Positions outside the range are clamped, so callers may pass any target.
void GraphBlockEditor::ScrollTo(int32_t x, int32_t y)
{
    x = std::clamp(x, 0, GetMaxScrollX());
    y = std::clamp(y, 0, GetMaxScrollY());
    if (x == m_scrollX && y == m_scrollY)
        return;
    const bool caret = m_dragMode == kDragTextEntry;
    // The caret is hidden while the window contents move and shown again once the margins match
    // the new position.
    if (caret)
        m_host.HideCaret();
    // Needs the old position, so it comes before the members are set. Going from 10 to 30 at zoom
    // 2 shifts the picture by -40 device pixels.
    m_host.ScrollWindow((m_scrollX - x) * static_cast<int32_t>(m_context.GetZoomX()),
                        (m_scrollY - y) * static_cast<int32_t>(m_context.GetZoomY()));
    m_scrollX = x;
    m_scrollY = y;
    applyMargins();
    updateScrollBars();
    if (caret)
        m_host.ShowCaret();
}

// The target may lie outside the range, as ScrollTo limits it.
void GraphBlockEditor::OnScrollBar(bool vertical, ScrollAction action, int32_t thumb)
{
    int32_t& depth = vertical ? m_vScrollDepth : m_hScrollDepth;
    const int32_t origin = vertical ? m_scrollY : m_scrollX;
    const int32_t view = vertical ? m_viewHeight : m_viewWidth;
    int32_t target = origin;
    switch (action) {
    case ScrollAction::LineBack: target = origin - lineStep(view); break;
    case ScrollAction::LineForward: target = origin + lineStep(view); break;
    case ScrollAction::PageBack: target = origin - view; break;
    case ScrollAction::PageForward: target = origin + view; break;
    case ScrollAction::ToStart: target = 0; break;
    case ScrollAction::ToEnd: target = vertical ? GetMaxScrollY() : GetMaxScrollX(); break;
    case ScrollAction::Thumb: target = thumb; break;
    }
    // While the depth is above 0, updateScrollBars only notes that the bars need an update.
    // UpdateDeferredScrollBars carries it out later.
    ++depth;
    if (vertical)
        ScrollTo(m_scrollX, target);
    else
        ScrollTo(target, m_scrollY);
    --depth;
}

void GraphBlockEditor::updateScrollBars()
{
    // Showing or hiding a bar resizes the window: not while a scroll message is handled.
    if (m_hScrollDepth || m_vScrollDepth) {
        m_hScrollPending = m_hScrollDepth ? 1 : m_hScrollPending;
        m_vScrollPending = m_vScrollDepth ? 1 : m_vScrollPending;
        return;
    }
    GraphEditorHost::ScrollBar horizontal;
    horizontal.max = GetMaxScrollX();
    horizontal.page = m_viewWidth;
    horizontal.position = m_scrollX;
    // A bar stays visible while the view is scrolled, even if its range has shrunk to 0, so that
    // the user can get back.
    horizontal.visible = m_scrollX != 0 || horizontal.max > 0;
    GraphEditorHost::ScrollBar vertical;
    vertical.max = GetMaxScrollY();
    vertical.page = m_viewHeight;
    vertical.position = m_scrollY;
    vertical.visible = m_scrollY != 0 || vertical.max > 0;
    m_host.UpdateScrollBars(horizontal, vertical);
}

void GraphBlockEditor::UpdateDeferredScrollBars()
{
    if (!m_hScrollPending && !m_vScrollPending)
        return;
    // Cleared first, since updateScrollBars sets them again if a scroll message is still being
    // handled.
    m_hScrollPending = 0;
    m_vScrollPending = 0;
    updateScrollBars();
}

void GraphBlockEditor::EnsureVisible(int32_t x, int32_t y)
{
    const auto zoomX = static_cast<int32_t>(std::max(1u, m_context.GetZoomX()));
    const auto zoomY = static_cast<int32_t>(std::max(1u, m_context.GetZoomY()));
    int32_t originX = m_scrollX;
    int32_t originY = m_scrollY;
    // A point out beyond the margins scrolls nothing in its direction.
    if (x >= -m_marginLeft / zoomX && x < m_context.GetDisplayWidth() + m_marginRight / zoomX) {
        // With the view 100 wide and unscrolled, x = 150 scrolls to 52; columns 52 to 151 are then
        // visible, leaving one beyond the point. Vertically two rows are left.
        if (x > m_scrollX + m_viewWidth - 2)
            originX = x - m_viewWidth + 2;
        if (x < m_scrollX)
            originX = x;
    }
    if (y >= -m_marginTop / zoomY && y < m_context.GetDisplayHeight() + m_marginBottom / zoomY) {
        if (y > m_scrollY + m_viewHeight - 3)
            originY = y - m_viewHeight + 3;
        if (y < m_scrollY)
            originY = y;
    }
    // A point in the left or top margin has a negative coordinate; it scrolls to the start.
    ScrollTo(std::max(0, originX), std::max(0, originY));
}

// ---- painting --------------------------------------------------------------------------

bool GraphBlockEditor::isDragged(const DGrObject& object) const
{
    // Typing text uses the drag mode too, but moves no object.
    if (m_dragMode == kDragNone || m_dragMode == kDragTextEntry)
        return false;
    // An active object is dragged alone; without one the whole selection moves.
    return m_activeObject ? &object == m_activeObject : IsSelected(&object);
}

// The walk goes from the last object to the first, so the first ends up on top.
void GraphBlockEditor::paintPass(DGraphicBlock& block, const GrRect& rect, Pass pass)
{
    DContainer::Position at;
    for (DGrObject* object = block.FindLastIntersecting(at, rect); object;
         object = block.FindPrevIntersecting(at, rect)) {
        // An object the drag cannot move stays in the picture behind it.
        if (object->GetGroup() || (&block == m_block && isDragged(*object) && object->IsEditable()))
            continue;
        switch (pass) {
        case Pass::All: object->Draw(nullptr, 0); break;
        case Pass::Static: object->DrawBackgroundPass(nullptr, 0); break;
        case Pass::Dynamic: object->DrawForegroundPass(nullptr, 0); break;
        }
    }
}

void GraphBlockEditor::PaintObjects(const GrRect& rect, bool selectedOnly)
{
    if (!m_block)
        return;
    // Draws the selection regardless of rect, in selection order.
    if (selectedOnly) {
        for (DGrObject* object : m_selection) {
            if (!object->GetGroup())
                object->Draw(nullptr, 0);
        }
        return;
    }
    Terminal* terminal = GetCurrentTerminal();
    // On such terminals the static parts of both blocks come before the dynamic parts of either,
    // so dynamic parts of the background block lie above static parts of the edited one. Otherwise
    // the background block is painted completely underneath.
    if (terminal && terminal->PaintsBackgroundFirst()) {
        PaintBackgroundBlock(rect, Pass::Static);
        paintPass(*m_block, rect, Pass::Static);
        PaintBackgroundBlock(rect, Pass::Dynamic);
        paintPass(*m_block, rect, Pass::Dynamic);
        return;
    }
    PaintBackgroundBlock(rect, Pass::All);
    paintPass(*m_block, rect, Pass::All);
}

// Null unless the block names a preload block, the host shows it, and the number leads to a
// graphic block.
DGraphicBlock* GraphBlockEditor::backgroundBlock() const
{
    if (!m_block || !m_block->preloadBlock.IsSupported() || !m_block->preloadBlock.GetValue() ||
        !m_host.ShowsBackgroundBlock())
        return nullptr;
    DBlockContainer* blocks = GetBlockContainer();
    DBlock* found = blocks ? blocks->FindBlock(static_cast<int32_t>(m_block->preloadBlockNo.GetValue())) : nullptr;
    // A block naming itself would otherwise be painted twice.
    return found && found != m_block ? dynamic_cast<DGraphicBlock*>(found) : nullptr;
}

void GraphBlockEditor::PaintBackgroundBlock(const GrRect& rect, Pass pass)
{
    if (DGraphicBlock* background = backgroundBlock())
        paintPass(*background, rect, pass);
}

// The border is added after the conversion, so it stays the same at any zoom.
void GraphBlockEditor::InvalidateTerminalRect(const GrRect& rect)
{
    GrRect device;
    m_context.ToDeviceRect(rect, device);
    m_host.InvalidateDeviceRect(GrRect(device.Left() - kRepaintBorder, device.Top() - kRepaintBorder,
                                       device.Right() + kRepaintBorder, device.Bottom() + kRepaintBorder));
}

void GraphBlockEditor::InvalidateAll()
{
    GrRect device;
    // The rectangle includes its last column and row, hence the - 1.
    m_context.ToDeviceRect(GrRect(0, 0, m_context.GetDisplayWidth() - 1, m_context.GetDisplayHeight() - 1), device);
    m_host.InvalidateDeviceRect(device);
}

// ---- change bookkeeping ----------------------------------------------------------------

void GraphBlockEditor::MarkModified(DBase* object)
{
    // The result is noted in the newest undo step, so the change must be complete and its snapshot
    // taken before this is called.
    markChanged(object);
    if (!m_undo.empty())
        m_undo.back()->NoteResult();
}

// Null marks only the block and the document. Undo calls this directly so as not to touch the step
// before.
void GraphBlockEditor::markChanged(DBase* object)
{
    if (object)
        object->SetModified(true);
    if (m_block)
        m_block->SetModified(true);
    SetActiveDocModified(true);
}

// Nothing is sent while no reference view is open. A group passes the hint on to its members, also
// through nested groups, and gets none itself.
void GraphBlockEditor::Notify(DGrObject* object, int32_t hint)
{
    if (!object || !m_host.IsReferenceViewOpen())
        return;
    if (auto* group = dynamic_cast<DGrGroup*>(object)) {
        for (DGrObject* member : group->GetMembers())
            Notify(member, hint);
        return;
    }
    m_host.SendHint(hint, object);
}

void GraphBlockEditor::sendChangeHints(DGrObject& object)
{
    // The block hint goes out in any case; the object hint that follows depends on an open
    // reference view.
    m_host.SendHint(kHintBlockChanged, nullptr);
    Notify(&object, kHintObjectChanged);
}

} // namespace td
