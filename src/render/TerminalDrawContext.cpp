/*
 * Paints a block into an off-screen bitmap at terminal resolution and stretches the changed part
 * onto a window. A paint runs as Begin, PaintRegion, End: Begin makes the surface and hands out
 * token 1, PaintRegion marks its rectangle dirty and lets the objects draw, and End stretches the
 * dirty rectangle before it drops the surface. A Begin inside a running paint gets token 0, with
 * which End does nothing, so the outermost pair alone owns the surface and the window's painting.
 * RenderRegionToDib runs the same sequence but empties the dirty rectangle before End, so nothing
 * is stretched.
 */
#include "render/TerminalDrawContext.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/graphics/DGrObject.h"
#include "render/CharSetCodePage.h"
#include "render/ProjectDrawingSeam.h"
#include "render/RasterPaintScope.h"
#include "render/RegionPainter.h"
#include "render/TerminalWindow.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>

namespace td {

namespace {

int32_t ToTerminal(int32_t device, int32_t margin, uint32_t zoom)
{
    // The zoom is made signed as well; an unsigned division would turn a point left of the margin
    // into a huge value. With margin 10 and zoom 4, device 8 gives -2 / 4 = 0 and device 3 gives
    // -7 / 4 = -1.
    return int32_t((int64_t(device) - margin) / int64_t(zoom));
}

int32_t ToDevice(int32_t terminal, int32_t margin, uint32_t zoom)
{
    return int32_t(int64_t(terminal) * zoom + margin);
}

// Sets the editor's drag mode to idle for the life of the scope.
class IdleDragMode {
public:
    // A null editor is allowed and makes the scope do nothing.
    explicit IdleDragMode(RegionPainter* editor) : m_editor(editor), m_saved(editor ? editor->GetDragMode() : 0)
    {
        if (m_editor)
            m_editor->SetDragMode(0);
    }
    ~IdleDragMode()
    {
        if (m_editor)
            m_editor->SetDragMode(m_saved);
    }
    // A copy would restore the saved mode a second time, at the end of its own life.
    IdleDragMode(const IdleDragMode&) = delete;
    IdleDragMode& operator=(const IdleDragMode&) = delete;

private:
    RegionPainter* m_editor;
    int m_saved;
};

} // namespace

TerminalDrawContext::TerminalDrawContext()
{
    Reset();
}

// Defined here because the header only declares RasterPaintScope, and the unique_ptr needs the
// complete type to delete it.
TerminalDrawContext::~TerminalDrawContext() = default;

void TerminalDrawContext::Reset()
{
    Attach(nullptr, nullptr, nullptr, nullptr);
    SetZoom(1, 1);
    SetMargins(1, 1, 1, 1);
}

void TerminalDrawContext::Attach(TerminalWindow* window, DProject* project, DBlock* block, RegionPainter* editor)
{
    // The pointers are only stored, not owned: the attached objects must outlive their use here or
    // be detached by Reset.
    m_window = window;
    m_project = project;
    m_block = block;
    m_editor = editor;
}

int32_t TerminalDrawContext::GetDisplayWidth() const
{
    Terminal* terminal = m_project ? GetProjectTerminal(*m_project) : nullptr;
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    return display ? display->GetWidth() : 1;
}

int32_t TerminalDrawContext::GetDisplayHeight() const
{
    Terminal* terminal = m_project ? GetProjectTerminal(*m_project) : nullptr;
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    return display ? display->GetHeight() : 1;
}

void TerminalDrawContext::SetZoom(uint32_t zoomX, uint32_t zoomY)
{
    // Keeps the divisor of the device to terminal conversion from being zero.
    m_zoomX = std::max(zoomX, 1u);
    m_zoomY = std::max(zoomY, 1u);
}

void TerminalDrawContext::SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
}

int32_t TerminalDrawContext::ToTerminalX(int32_t x) const { return ToTerminal(x, m_marginLeft, m_zoomX); }
int32_t TerminalDrawContext::ToTerminalY(int32_t y) const { return ToTerminal(y, m_marginTop, m_zoomY); }
int32_t TerminalDrawContext::ToDeviceX(int32_t x) const { return ToDevice(x, m_marginLeft, m_zoomX); }
int32_t TerminalDrawContext::ToDeviceY(int32_t y) const { return ToDevice(y, m_marginTop, m_zoomY); }

void TerminalDrawContext::ToTerminalPoint(const GrPoint& device, GrPoint& out) const
{
    out.Set(ToTerminalX(device.x), ToTerminalY(device.y));
}

void TerminalDrawContext::ToDevicePoint(const GrPoint& terminal, GrPoint& out) const
{
    out.Set(ToDeviceX(terminal.x), ToDeviceY(terminal.y));
}

void TerminalDrawContext::ToTerminalRect(const GrRect& device, GrRect& out) const
{
    out.Set(ToTerminalX(device.Left()), ToTerminalY(device.Top()), ToTerminalX(device.Right()),
            ToTerminalY(device.Bottom()));
}

void TerminalDrawContext::ToDeviceRect(const GrRect& terminal, GrRect& out) const
{
    // With zoom 3 and margin 1, terminal columns 0 to 1 become device 1 to 6: the right edge is 1
    // * 3 + 1 = 4, plus 2 for the rest of that column's pixels.
    out.Set(ToDeviceX(terminal.Left()), ToDeviceY(terminal.Top()),
            int32_t(int64_t(ToDeviceX(terminal.Right())) + m_zoomX - 1),
            int32_t(int64_t(ToDeviceY(terminal.Bottom())) + m_zoomY - 1));
}

bool TerminalDrawContext::Begin(int32_t& token, bool useGivenDC)
{
    token = 0;
    if (Terminal* terminal = GetCurrentTerminal())
        terminal->SelectCodePage(CodePageOfCharSet(m_project ? GetProjectEditCharSet(*m_project) : 0));
    // A nested call succeeds with token 0 and draws into the surface that is already there.
    if (m_surface)
        return true;
    const bool startsPainting = !useGivenDC && m_window;
    if (startsPainting && !m_window->BeginPainting())
        return false;
    const int32_t background = m_block ? int32_t(m_block->bgColor.GetValue()) : 0;
    auto surface = std::make_unique<RasterPaintScope>(GetDisplayWidth(), GetDisplayHeight(), background, *this);
    // Without a bitmap the steps are undone in reverse: the surface goes first, then the window
    // painting, if it was started here. The token is still 0, so a following End does nothing.
    if (!surface->Screen().GetDib()) {
        surface.reset();
        if (startsPainting)
            m_window->EndPainting();
        return false;
    }
    m_surface = std::move(surface);
    // End goes by this flag, not by its own argument, to decide whether the window painting is its
    // to finish.
    m_windowPainting = startsPainting;
    // Starts with nothing dirty, so that End stretches only what is drawn or marked from here on.
    m_surface->Screen().ResetDirtyRect();
    token = 1;
    return true;
}

void TerminalDrawContext::End(int32_t token, bool)
{
    if (token == 0 || !m_surface)
        return;
    // Has to come first: it reads the surface's bitmap and draws on the window while that is still
    // being painted.
    BlitToWindow(nullptr);
    m_surface.reset();
    if (m_windowPainting && m_window)
        m_window->EndPainting();
    m_windowPainting = false;
}

ColorScreen* TerminalDrawContext::GetScreen() const
{
    return m_surface ? &m_surface->Screen() : nullptr;
}

void TerminalDrawContext::BlitToWindow(const GrRect* rect)
{
    ColorScreen* screen = GetScreen();
    const DibBytes* bitmap = screen ? screen->GetDib() : nullptr;
    if (!bitmap)
        return;
    const int32_t width = screen->GetWidth();
    const int32_t height = screen->GetHeight();
    // The size test also protects the clamps below, whose upper bound would otherwise be less than
    // the lower one.
    if (width <= 0 || height <= 0 || (!rect && !screen->IsDirty()))
        return;
    GrRect area;
    if (rect) {
        area = *rect;
    } else {
        uint32_t left = 0, top = 0, right = 0, bottom = 0;
        screen->GetDirtyRect(left, top, right, bottom);
        area.Set(int32_t(left), int32_t(top), int32_t(right), int32_t(bottom));
    }
    // Right and bottom are clamped against the clamped left and top, so the area is never reversed
    // and holds at least one pixel.
    const int32_t left = std::clamp(area.Left(), 0, width - 1);
    const int32_t top = std::clamp(area.Top(), 0, height - 1);
    const int32_t right = std::clamp(area.Right(), left, width - 1);
    const int32_t bottom = std::clamp(area.Bottom(), top, height - 1);
    if (m_window) {
        const int32_t deviceLeft = ToDeviceX(left);
        const int32_t deviceTop = ToDeviceY(top);
        const GrRect device(deviceLeft, deviceTop, int32_t(deviceLeft + int64_t(right - left + 1) * m_zoomX - 1),
                            int32_t(deviceTop + int64_t(bottom - top + 1) * m_zoomY - 1));
        // The source rows are counted from the bottom, as in a bottom-up bitmap: on a display 240
        // high, rows 0 to 9 are source rows 230 to 239.
        const GrRect source(left, height - 1 - bottom, right, height - 1 - top);
        m_window->StretchScreen(*bitmap, source, device);
    }
    // Also done without a window, where the changes count as handled though nothing was stretched.
    screen->ResetDirtyRect();
}

void TerminalDrawContext::ResetDirty()
{
    if (ColorScreen* screen = GetScreen())
        screen->ResetDirtyRect();
}

void TerminalDrawContext::PaintRegion(const GrRect& rect, bool skipMarked)
{
    ColorScreen* screen = GetScreen();
    if (screen && screen->GetWidth() > 0 && screen->GetHeight() > 0) {
        const auto onScreen = [](int32_t value, int32_t size) { return uint32_t(std::clamp(value, 0, size - 1)); };
        // Two opposite corners make the whole rectangle dirty, even where no object draws, so an
        // area from which an object has gone is stretched too. The corners are clamped because the
        // dirty rectangle is unsigned.
        screen->GrowDirtyRect(onScreen(rect.Left(), screen->GetWidth()), onScreen(rect.Top(), screen->GetHeight()));
        screen->GrowDirtyRect(onScreen(rect.Right(), screen->GetWidth()),
                              onScreen(rect.Bottom(), screen->GetHeight()));
    }
    if (m_editor) {
        m_editor->PaintObjects(rect, false);
    } else if (auto* block = dynamic_cast<DGraphicBlock*>(m_block)) {
        DGraphicBlock* background = backgroundBlock();
        // Both blocks share each pass, so the order is background block static, block static,
        // background block others, block others. The background block's non-static objects
        // therefore lie above the block's static ones.
        for (const bool staticPass : {true, false}) {
            if (background)
                paintPass(*background, rect, skipMarked, staticPass);
            paintPass(*block, rect, skipMarked, staticPass);
        }
    }
    if (m_block)
        m_block->GetKeyField().Draw();
}

void TerminalDrawContext::paintPass(DGraphicBlock& block, const GrRect& rect, bool skipMarked, bool background)
{
    // The head of the list is the front: the tail is painted first.
    DContainer::Position at;
    for (DBase* child = block.GetLast(at); child; child = block.GetPrev(at)) {
        auto* object = dynamic_cast<DGrObject*>(child);
        // Children that are no graphic objects are passed over. An object that has an editor set
        // counts as marked.
        if (!object || !object->IntersectsRect(rect) || (skipMarked && object->GetEditor()))
            continue;
        if (background)
            object->DrawBackgroundPass(nullptr, 0);
        else
            object->DrawForegroundPass(nullptr, 0);
    }
}

DGraphicBlock* TerminalDrawContext::backgroundBlock() const
{
    // Reads m_block without a test: the caller has already found it to be a graphic block. Without
    // a window the background block is always allowed.
    if (!m_block->preloadBlock.IsSupported() || !m_block->preloadBlock.GetValue() || !m_project ||
        (m_window && !m_window->ShowsBackgroundBlock()))
        return nullptr;
    DBlockContainer* blocks = GetProjectBlocks(*m_project);
    // A number that finds no block, or one that is not graphic, gives null, and the block is
    // painted alone.
    return blocks ? dynamic_cast<DGraphicBlock*>(blocks->FindBlock(int32_t(m_block->preloadBlockNo.GetValue())))
                  : nullptr;
}

HDIB TerminalDrawContext::RenderRegionToDib(int32_t x, int32_t y, int32_t width, int32_t height, bool skipMarked)
{
    // Lives until the return, so the drag mode is restored on the failing path too.
    const IdleDragMode idle(m_editor);
    int32_t token = 0;
    if (!Begin(token, false))
        return nullptr;
    // The rectangle is inclusive: x = 10 with width 20 covers columns 10 to 29.
    const GrRect area(x, y, int32_t(int64_t(x) + width - 1), int32_t(int64_t(y) + height - 1));
    PaintRegion(area, skipMarked);
    const DibBytes* bitmap = GetScreen()->GetDib();
    // Cut out before End, which deletes the surface and its bitmap. The copy is handed to the
    // caller and not freed here.
    HDIB cut = bitmap && width > 0 && height > 0 ? DibCrop(*bitmap, area.Left(), area.Top(), area.Right(), area.Bottom())
                                                 : nullptr;
    // With nothing dirty, End finds nothing to stretch and the region does not appear on the
    // window.
    ResetDirty();
    End(token, false);
    return cut;
}

void TerminalDrawContext::BlitDib(int32_t x, int32_t y, int32_t w, int32_t h, const DibBytes& dib, int32_t transparent)
{
    if (m_surface)
        m_surface->Blit(x, y, w, h, dib, transparent);
}

} // namespace td
