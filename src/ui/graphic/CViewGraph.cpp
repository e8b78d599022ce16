// The graphic editor window: the block and its binding, the backing image and the paint
// cycle through the drawing context, the display frame, the front, the grid dots, the
// inverted feedback, dragging, zoom, frame fitting and scrolling. The mouse and keys are
// in CViewGraphInput.cpp, the commands, clipboard, style bar and hints in
// CViewGraphCommands.cpp.

#include "ui/graphic/CViewGraph.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrObject.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "render/ColorScreen.h"
#include "render/front/TerminalPainter.h"
#include "terminal/Terminal.h"
#include "ui/graphic/CDiaCreateSeries.h"
#include "ui/graphic/GridSettings.h"
#include "ui/panels/QPainterFrontCanvas.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "widgets/DibPainting.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kTitleFormat = 593;
constexpr uint32_t kRefreshTitle = 567;
// The length of the marks outside the display frame, device pixels.
constexpr int32_t kMarkLength = 10;
// Whatever the 8-bit, 4-bit and 1-bit copies of the drag take, every pixel is copied.
constexpr int32_t kCopyEveryPixel = 256;
// Resize events that arrive while SetViewSize is still running are handled down to this depth;
// deeper ones just place the scroll bars.
constexpr int32_t kMaxSizeNesting = 3;

// The pen of the editor's feedback: black, or mid grey where the display dithers.
QColor feedbackPen(bool grey)
{
    return grey ? QColor(128, 128, 128) : QColor(Qt::black);
}

// The position of the object's handle of the code; false when it has none.
bool findHandle(const DGrObject& object, int32_t code, GrPoint& position)
{
    // Handles are asked for by index until GetHandle answers false. The caller's position goes
    // into each of these calls, so it has a meaning for the caller only when the result is true.
    int32_t kind = 0;
    for (int32_t index = 0; object.GetHandle(index, kind, position); ++index) {
        if (kind == code)
            return true;
    }
    return false;
}

QRect toQRect(const GrRect& rect)
{
    // Both rectangles count their right and bottom edge as inside, so corners are passed on
    // unchanged: 0 to 9 is ten pixels wide in either.
    return QRect(QPoint(rect.Left(), rect.Top()), QPoint(rect.Right(), rect.Bottom()));
}

} // namespace

CViewGraph::CViewGraph(CKDWinDoc& document, QWidget* parent) : CViewBlockEditor(document, true, parent)
{
    CurrentProjectScope current(document.GetProject());
    m_context.SetZoom(kDefaultZoom, kDefaultZoom);
    m_editor = std::make_unique<GraphBlockEditor>(*this, m_context);
    using Action = GraphBlockEditor::ScrollAction;
    m_horizontal = CreateScrollBar<Action>(
        Qt::Horizontal, [this](Action step, int at) { m_editor->OnScrollBar(false, step, at); },
        [this] { return m_editor->GetScrollX(); });
    m_vertical = CreateScrollBar<Action>(
        Qt::Vertical, [this](Action step, int at) { m_editor->OnScrollBar(true, step, at); },
        [this] { return m_editor->GetScrollY(); });
    if (const std::optional<int32_t> key = TakePendingOpenKey(kViewGraphicBlockEditor))
        OpenBlock(*key, true);
    // Comes after the zoom and the controller exist: the borders are multiplied by the one and
    // handed to the other.
    applyMargins();
}

CViewGraph::~CViewGraph() = default;

void CViewGraph::Register()
{
    RegisterViewFactory(kViewGraphicBlockEditor,
                        [](CKDWinDoc& document) -> QWidget* { return new CViewGraph(document); });
}

// ---- block --------------------------------------------------------------------------------

std::string CViewGraph::GetTitle()
{
    if (!m_block)
        return LoadResString(kRefreshTitle);
    return FormatC(LoadResString(kTitleFormat).c_str(), static_cast<int>(m_block->GetNo()),
                   m_block->name.Get().c_str());
}

void CViewGraph::SetBlock(DBlock* block)
{
    // A block of another kind casts to null and is treated as no block. Setting the same object
    // again keeps the selection and the undo steps but still attaches and repaints.
    auto* graphic = dynamic_cast<DGraphicBlock*>(block);
    if (graphic != m_block && m_editor) {
        // Another block object (or none): what pointed into the old one goes.
        m_editor->ClearSelection();
        m_editor->ClearUndo();
    }
    m_block = graphic;
    m_context.Attach(this, GetProject(), m_block, m_editor.get());
    if (m_editor)
        m_editor->SetBlock(m_block);
    repaintAll();
}

DBlock* CViewGraph::GetBlock() const
{
    return m_block;
}

bool CViewGraph::IsFrontShown() const
{
    TerminalPainter* painter = frontPainter();
    return painter && painter->HasFront();
}

TerminalPainter* CViewGraph::frontPainter() const
{
    DProject* project = GetProject();
    // Null without a project or with the front switched off, so callers have to test the result.
    return project && project->showTerminalAround.GetValue() ? GetFrontPainter() : nullptr;
}

void CViewGraph::applyMargins()
{
    CurrentProjectScope current(GetProject());
    // With a front the margins are its borders enlarged by the zoom, a border of 12 at zoom 2
    // giving 24 device pixels, so they must be set again after every zoom change. Without one they
    // stay at kMargin whatever the zoom.
    if (TerminalPainter* painter = frontPainter()) {
        const auto zoomX = static_cast<double>(m_context.GetZoomX());
        const auto zoomY = static_cast<double>(m_context.GetZoomY());
        m_editor->SetMargins(static_cast<int32_t>(painter->GetBorderLeft() * zoomX),
                             static_cast<int32_t>(painter->GetBorderTop() * zoomY),
                             static_cast<int32_t>(painter->GetBorderRight() * zoomX),
                             static_cast<int32_t>(painter->GetBorderBottom() * zoomY));
    } else {
        m_editor->SetMargins(kMargin, kMargin, kMargin, kMargin);
    }
}

QPoint CViewGraph::ToDevice(const GrPoint& terminal) const
{
    GrPoint device;
    m_context.ToDevicePoint(terminal, device);
    return {device.x, device.y};
}

QRect CViewGraph::displayDeviceRect() const
{
    GrRect device;
    m_context.ToDeviceRect(GrRect(0, 0, m_context.GetDisplayWidth() - 1, m_context.GetDisplayHeight() - 1), device);
    return toQRect(device);
}

// ---- painting -----------------------------------------------------------------------------

void CViewGraph::repaintAll()
{
    // A paint event by itself copies the backing as it stands; marking the window stale is what
    // makes the block be drawn again.
    m_stale = QRegion(rect());
    update();
}

QImage CViewGraph::GrabWindow()
{
    // Painted into the backing directly: a window that others cover gets no paint event.
    CurrentProjectScope current(GetProject());
    updateBacking(QRegion(rect()));
    return m_backing.copy();
}

void CViewGraph::updateBacking(const QRegion& region)
{
    // A new size means a new image with nothing of the old one in it, so the whole window becomes
    // stale. The size is raised to at least 1 by 1 because an empty QImage is null and cannot be
    // painted on.
    if (m_backing.size() != size()) {
        m_backing = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_backing.fill(Qt::lightGray);
        m_stale = QRegion(rect());
    }
    const QRegion redraw = m_stale.intersected(region);
    if (!redraw.isEmpty()) {
        // One rectangle round all stale parts is redrawn: strips at 0 to 9 and 90 to 99 give a
        // single paint of 0 to 99. It is taken off the stale region before painting, so anything
        // invalidated during the paint stays marked for the next one.
        const QRect area = redraw.boundingRect();
        m_stale -= area;
        paintRect(area);
    }
}

void CViewGraph::paintEvent(QPaintEvent* event)
{
    CurrentProjectScope current(GetProject());
    updateBacking(event->region());
    QPainter painter(this);
    for (const QRect& part : event->region())
        painter.drawImage(part, m_backing, part);
    // The caret goes on the widget, not on the backing, so the next copy of the backing wipes it
    // without any erasing.
    if (m_editor->IsEnteringText())
        PaintCaret(painter);
}

void CViewGraph::paintRect(const QRect& clip)
{
    // The layers are built from the bottom up: front or frame, then the terminal picture, then the
    // grid dots and the handles. The last two are inversions and need freshly drawn pixels beneath
    // them; on pixels already inverted they would vanish.
    if (!CheckBlock()) {
        QPainter(&m_backing).fillRect(clip, Qt::lightGray);
        return;
    }
    UpdateStyleBar();
    if (!m_editor->IsButtonDown())
        m_editor->UpdateDeferredScrollBars();
    int32_t token = 0;
    if (!m_context.Begin(token, true))
        return;
    // While this is set, invertRect and StretchScreen stay inside the clip and request no repaint,
    // since the caller copies the backing afterwards. It is reset at the end so that later
    // feedback schedules its own update.
    m_paintClip = clip;
    {
        // The painter lives in its own block because a QImage takes one active painter at a time,
        // and StretchScreen and invertRect each open another on the same backing.
        QPainter painter(&m_backing);
        painter.setClipRect(clip);
        if (IsFrontShown())
            drawFront(painter, clip);
        else
            drawDisplayFrame(painter);
    }
    // The clip in whole terminal pixels, one more up and left for objects reaching over.
    GrRect area;
    m_context.ToTerminalRect(GrRect(clip.left(), clip.top(), clip.right(), clip.bottom()), area);
    // A left edge at terminal column 5 becomes 4, while 0 stays 0, so the area does not gain a
    // negative edge here.
    area.Set(area.Left() > 0 ? area.Left() - 1 : area.Left(), area.Top() > 0 ? area.Top() - 1 : area.Top(),
             area.Right(), area.Bottom());
    // A clip that touches just the border needs no painting of objects; the front or frame already
    // drawn covers it.
    if (clip.intersects(displayDeviceRect())) {
        m_context.PaintRegion(area, false);
        m_context.BlitToWindow(&area);
    }
    invertGridDots(clip);
    // With the button down the handles are left out of the fresh picture, as the drag feedback is
    // being drawn then.
    if (!m_editor->IsButtonDown())
        m_editor->ToggleHandles();
    m_context.End(token, true);
    m_paintClip = QRect();
}

void CViewGraph::drawDisplayFrame(QPainter& painter)
{
    const QRect display = displayDeviceRect();
    // The frame runs one device pixel outside the display. The display's inside is not filled
    // here, because the blit that follows in paintRect covers it.
    const QRect frame = display.adjusted(-1, -1, 1, 1);
    // The bands of the window outside the frame.
    const QRegion outside = QRegion(rect()) - QRegion(frame);
    for (const QRect& band : outside)
        painter.fillRect(band, Qt::lightGray);
    // Filling between two inclusive corners gives a line exactly one device pixel thick, without
    // any pen rules for end points.
    const auto line = [&painter](int x1, int y1, int x2, int y2) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), Qt::black);
    };
    line(frame.left(), frame.top(), frame.right(), frame.top());
    line(frame.left(), frame.bottom(), frame.right(), frame.bottom());
    line(frame.left(), frame.top(), frame.left(), frame.bottom());
    line(frame.right(), frame.top(), frame.right(), frame.bottom());
    // The marks of the display's reference rows or columns.
    const int32_t height = m_context.GetDisplayHeight();
    const auto rowMark = [&](int32_t row, bool left) {
        const int32_t y = m_context.ToDeviceY(row);
        if (left)
            line(frame.left() - kMarkLength, y, frame.left() - 1, y);
        else
            line(frame.right() + 1, y, frame.right() + kMarkLength, y);
    };
    // A display 128 high gets marks on the right, 28 rows apart; one 240 high on both sides every
    // 60 rows; one 64 high below the frame every 40 columns. Other heights get none.
    if (height == 128) {
        for (int32_t row : {21, 49, 77, 105})
            rowMark(row, false);
    } else if (height == 240) {
        for (int32_t row : {60, 120, 180}) {
            rowMark(row, true);
            rowMark(row, false);
        }
    } else if (height == 64) {
        for (int32_t column : {40, 80, 120, 160, 200}) {
            const int32_t x = m_context.ToDeviceX(column);
            line(x, frame.bottom() + 1, x, frame.bottom() + kMarkLength);
        }
    }
}

void CViewGraph::drawFront(QPainter& painter, const QRect& clip)
{
    painter.fillRect(clip, Qt::lightGray);
    QPainterFrontCanvas canvas(painter);
    // paintRect comes here after IsFrontShown answered true, so the painter is not null. QRect's
    // right and bottom are the last pixels inside, and adding 1 passes the edges just past them: a
    // clip of 0 to 99 is passed as 0 and 100.
    frontPainter()->DrawFront(canvas, {clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1},
                              m_editor->GetScrollX(), m_editor->GetScrollY(), GetZoom());
}

QPoint CViewGraph::frontPoint(const QPoint& device) const
{
    // The front's places are terminal points, reaching beyond the display into the borders.
    const auto floorDivide = [](int32_t value, int32_t divisor) {
        // Plain division rounds toward zero and would put the first pixels left of the display on
        // column 0. Rounding down at zoom 2 gives -1 for -1 and -2 for -3, so border points stay
        // apart from display points.
        return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
    };
    const int32_t zoom = std::max(1, GetZoom());
    // No scroll term is needed, as the context's margins already include the scroll shift.
    return {floorDivide(device.x() - m_context.GetMarginLeft(), zoom),
            floorDivide(device.y() - m_context.GetMarginTop(), zoom)};
}

void CViewGraph::invertRect(const QRect& rect, bool grey)
{
    if (rect.isEmpty() || m_backing.isNull())
        return;
    // The same call made twice restores the pixels, which is how feedback is removed. With grey, a
    // channel of 255 becomes 128 and the second call turns it back into 255.
    QPainter painter(&m_backing);
    // During a paint, pixels outside the clip still carry their earlier inversion, and inverting
    // them again would erase it.
    if (m_paintClip.isValid())
        painter.setClipRect(m_paintClip);
    // (not source) xor destination: black inverts, grey flips all but the high bit.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.fillRect(rect, feedbackPen(grey));
    if (!m_paintClip.isValid())
        update(rect);
}

void CViewGraph::invertGridDots(const QRect& clip)
{
    const GridSettings& grid = GetGridSettings();
    if (!grid.IsActive() || grid.IsInvisible())
        return;
    const auto sx = static_cast<int32_t>(grid.GetSpacingX());
    const auto sy = static_cast<int32_t>(grid.GetSpacingY());
    GrRect area;
    m_context.ToTerminalRect(GrRect(clip.left(), clip.top(), clip.right(), clip.bottom()), area);
    const int32_t width = std::min(m_context.GetDisplayWidth(), area.Right() + 1);
    const int32_t height = std::min(m_context.GetDisplayHeight(), area.Bottom() + 1);
    // Starts at the multiple at or before the clip's edge, but not at column or row 0. With a
    // spacing of 8, an edge at 21 starts at 16 and an edge at 3 starts at 8. A dot that turns out
    // to lie before the clip becomes an empty rectangle, which invertRect ignores.
    const int32_t firstX = std::max(sx, (std::max(area.Left(), 0) / sx) * sx);
    const int32_t firstY = std::max(sy, (std::max(area.Top(), 0) / sy) * sy);
    for (int32_t x = firstX; x < width; x += sx) {
        for (int32_t y = firstY; y < height; y += sy) {
            GrRect device;
            m_context.ToDeviceRect(GrRect(x, y, x, y), device);
            // Cut to the clip, because the part of a dot outside it was not redrawn and would be
            // flipped off.
            invertRect(toQRect(device).intersected(clip), false);
        }
    }
}

// ---- the drawing context's window ----------------------------------------------------------

bool CViewGraph::BeginPainting()
{
    // The backing serves as the window here, and it is null until the first paint or grab has
    // created it.
    return !m_backing.isNull();
}

// Nothing is left open between calls: each drawing method creates and closes its own painter.
void CViewGraph::EndPainting() {}

void CViewGraph::StretchScreen(const DibBytes& screen, const GrRect& source, const GrRect& device)
{
    if (m_backing.isNull())
        return;
    const QRect target = toQRect(device);
    {
        QPainter painter(&m_backing);
        if (m_paintClip.isValid())
            painter.setClipRect(m_paintClip);
        DibPaint(painter, target, &screen, toQRect(source));
    }
    // Outside a paint nobody copies the backing to the screen afterwards, so the changed part is
    // announced here.
    if (!m_paintClip.isValid())
        update(target);
}

// ---- the controller's window ---------------------------------------------------------------

void CViewGraph::InvalidateDeviceRect(const GrRect& rect)
{
    const QRect area = toQRect(rect).intersected(this->rect());
    // Marking the area stale gets it redrawn into the backing; update alone would show the old
    // pixels again.
    m_stale += area;
    update(area);
}

void CViewGraph::ScrollWindow(int32_t dx, int32_t dy)
{
    if (m_backing.isNull())
        return;
    {
        // A separate copy is the source, so that overlapping source and target areas cannot
        // overwrite pixels still to be read. Inverted handles move along with the picture.
        const QImage moved = m_backing.copy();
        QPainter painter(&m_backing);
        painter.drawImage(QPoint(dx, dy), moved);
    }
    // What was waiting to be drawn moves along; what the move uncovered is drawn anew.
    m_stale.translate(dx, dy);
    m_stale += QRegion(rect()) - QRegion(rect().translated(dx, dy));
    MoveCaret(GetCaretRect().translated(dx, dy));
    update();
}

void CViewGraph::UpdateScrollBars(const ScrollBar& horizontal, const ScrollBar& vertical)
{
    ApplyScrollBars(*m_horizontal, horizontal, horizontal.page, *m_vertical, vertical, vertical.page);
}

void CViewGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_horizontal->setGeometry(0, height() - extent, width() - extent, extent);
    m_vertical->setGeometry(width() - extent, 0, extent, height() - extent);
    // The scroll bars are placed before this test, so they follow the window even when the rest is
    // skipped.
    if (m_sizeDepth >= kMaxSizeNesting || isMinimized())
        return;
    CurrentProjectScope current(GetProject());
    ++m_sizeDepth;
    // The view size is in whole terminal pixels: 643 device pixels at zoom 2 are 321. The lower
    // limit of 1 keeps a zoom of 0 from dividing.
    m_editor->SetViewSize(width() / std::max(1, GetZoom()), height() / std::max(1, GetZoom()));
    --m_sizeDepth;
    repaintAll();
}

void CViewGraph::PlaceCaret(const GrRect& rect)
{
    MoveCaret(toQRect(rect));
}

void CViewGraph::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The caret is drawn in paintEvent, so a focus change has to ask for its rectangle to be
    // painted again.
    update(GetCaretRect());
}

void CViewGraph::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(GetCaretRect());
}

bool CViewGraph::focusNextPrevChild(bool)
{
    // Tab is typed into a text, not a move to another control.
    return false;
}

void CViewGraph::InvertHandleSquare(const GrRect& square, bool filled, bool grey)
{
    if (filled)
        invertRect(toQRect(square), grey);
    else
        InvertFrame(square, grey);
}

void CViewGraph::InvertFrame(const GrRect& rect, bool grey)
{
    // A rubber band pulled up or to the left has its corners swapped. From here on each pixel of
    // the outline is inverted once, since a corner shared by two sides would flip back. A frame 5
    // wide and 4 high takes 5 pixels at the top, 5 at the bottom and 2 on each side, 14 in all; a
    // single row or column is drawn once.
    QRect frame = toQRect(rect).normalized();
    invertRect(QRect(frame.topLeft(), QPoint(frame.right(), frame.top())), grey);
    if (frame.height() > 1)
        invertRect(QRect(QPoint(frame.left(), frame.bottom()), frame.bottomRight()), grey);
    if (frame.height() > 2) {
        invertRect(QRect(QPoint(frame.left(), frame.top() + 1), QPoint(frame.left(), frame.bottom() - 1)), grey);
        if (frame.width() > 1)
            invertRect(QRect(QPoint(frame.right(), frame.top() + 1), QPoint(frame.right(), frame.bottom() - 1)),
                       grey);
    }
}

void CViewGraph::InvertLine(const GrPoint& from, const GrPoint& to, bool grey)
{
    if (m_backing.isNull())
        return;
    {
        QPainter painter(&m_backing);
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(feedbackPen(grey));
        painter.drawLine(from.x, from.y, to.x, to.y);
    }
    // The extra pixel on each side makes the update cover the line's end points whichever way it
    // runs.
    update(QRect(QPoint(from.x, from.y), QPoint(to.x, to.y)).normalized().adjusted(-1, -1, 1, 1));
}

void CViewGraph::UpdateWindow()
{
    // repaint runs paintEvent before it returns, where update would wait for the event loop.
    repaint();
}

bool CViewGraph::RunSeriesDialog(SeriesChoice& choice)
{
    CDiaCreateSeries dialog(this);
    // On cancel the caller's choice stays untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice.mode = dialog.GetMode();
    choice.direction = dialog.GetDirection();
    choice.count = static_cast<int32_t>(dialog.GetCount());
    return true;
}

// ---- dragging ------------------------------------------------------------------------------

void CViewGraph::PrepareDragBackground(int32_t dragMode)
{
    ColorScreen* screen = m_context.GetScreen();
    // The test relies on the drag modes from kDragMove to kDragDraw being consecutive. For other
    // modes no pictures are made here, and without a background DragUpdate does nothing.
    if (dragMode < GraphBlockEditor::kDragMove || dragMode > GraphBlockEditor::kDragDraw || !screen ||
        !screen->GetDib())
        return;
    const GrRect display(0, 0, m_context.GetDisplayWidth() - 1, m_context.GetDisplayHeight() - 1);
    // The controller leaves the objects it drags out of the painting.
    screen->Clear();
    m_context.PaintRegion(display, false);
    // Has to be copied before the dragged objects are drawn on the same screen below, or every
    // step would leave them visible at their old place.
    m_dragBackground = DibCopy(screen->GetDib());
    m_lastDrawnValid = false;
    // A move does not change shapes, so the objects are drawn once and their rectangle is then
    // shifted as pixels. Resizing and drawing change the shape at each step and need the
    // background alone.
    if (dragMode == GraphBlockEditor::kDragMove) {
        GrRect covered;
        if (DGrObject* active = m_editor->GetActiveObject()) {
            active->Draw(nullptr, 0);
            covered = GraphBlockEditor::NormalizedRect(*active);
        } else {
            m_editor->PaintObjects(display, true);
            m_editor->GetSelectionRect(covered);
        }
        m_dragSaved = DibCopy(screen->GetDib());
        m_dragRect = covered;
    }
    m_context.ResetDirty();
}

void CViewGraph::DragUpdate(const GrPoint& anchor, const GrPoint& point)
{
    ColorScreen* screen = m_context.GetScreen();
    if (!m_dragBackground || !screen || !screen->GetDib())
        return;
    // Each step starts from the picture without the dragged objects, which removes their previous
    // position from the screen.
    DibCopyBits(*screen->GetDib(), *m_dragBackground);
    const int32_t width = m_context.GetDisplayWidth();
    const int32_t height = m_context.GetDisplayHeight();
    GrRect drawn;
    if (m_editor->GetDragMode() == GraphBlockEditor::kDragMove && m_dragSaved) {
        // The offset is measured from the anchor, not from the last step, so nothing adds up. With
        // anchor (10, 10) and point (14, 7), a rectangle at (20, 30) is copied to (24, 27).
        const int32_t dx = point.x - anchor.x;
        const int32_t dy = point.y - anchor.y;
        DibBlit(*screen->GetDib(), m_dragRect.Left() + dx, m_dragRect.Top() + dy,
                m_dragRect.Right() - m_dragRect.Left() + 1, m_dragRect.Bottom() - m_dragRect.Top() + 1,
                *m_dragSaved, m_dragRect.Left(), m_dragRect.Top(), kCopyEveryPixel);
        drawn.Set(m_dragRect.Left() + dx, m_dragRect.Top() + dy, m_dragRect.Right() + dx, m_dragRect.Bottom() + dy);
    } else {
        drawDraggedObjects(anchor, point, drawn);
    }
    // Every edge is brought inside the display, so objects dragged fully past the left side, say
    // -12 to -3, give column 0 rather than a rectangle off the screen.
    drawn.Set(std::clamp(drawn.Left(), 0, width - 1), std::clamp(drawn.Top(), 0, height - 1),
              std::clamp(drawn.Right(), 0, width - 1), std::clamp(drawn.Bottom(), 0, height - 1));
    // The window needs both the new place and the one just left. m_lastDrawn keeps the new
    // rectangle alone, so the blitted area does not grow with each step.
    GrRect changed = drawn;
    if (m_lastDrawnValid)
        changed.Union(m_lastDrawn);
    m_lastDrawn = drawn;
    m_lastDrawnValid = true;
    m_context.BlitToWindow(&changed);
    GrRect device;
    m_context.ToDeviceRect(changed, device);
    // The blit covered the dots inside this rectangle, so they are inverted again there; those
    // outside are still in place and must not be touched.
    invertGridDots(toQRect(device));
}

void CViewGraph::drawDraggedObjects(const GrPoint& anchor, const GrPoint& point, GrRect& drawn)
{
    std::vector<DGrObject*> dragged;
    if (DGrObject* active = m_editor->GetActiveObject())
        dragged.push_back(active);
    else
        dragged.assign(m_editor->GetSelection().begin(), m_editor->GetSelection().end());
    const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    const int32_t code = m_editor->GetHitHandle();
    bool any = false;
    for (DGrObject* object : dragged) {
        GrPoint topLeft;
        GrPoint bottomRight;
        // The corners are saved because the object itself is reshaped for drawing; they are put
        // back at the end of the loop, so a step leaves the object's position as it was.
        object->GetCorners(topLeft, bottomRight);
        if (m_editor->GetDragMode() == GraphBlockEditor::kDragResize) {
            GrPoint handle;
            // An object without this handle is skipped and is missing from this step's picture.
            if (!findHandle(*object, code, handle))
                continue;
            GrPoint moved(handle.x + point.x - anchor.x, handle.y + point.y - anchor.y);
            const GridSettings& grid = GetGridSettings();
            // Codes 3 and 4 are not snapped across and codes 5 and 6 not snapped down; the others
            // snap both ways. A snap that lands on or past the display's edge goes back one
            // spacing: in a display 240 wide with a spacing of 16, 240 becomes 224.
            if ((code == 1 || code == 2 || code >= 5) && m_editor->SnapX(moved.x, shift) &&
                moved.x >= m_context.GetDisplayWidth())
                moved.x -= static_cast<int32_t>(grid.GetSpacingX());
            if (code <= 4 || code >= 7) {
                if (m_editor->SnapY(moved.y, shift) && moved.y >= m_context.GetDisplayHeight())
                    moved.y -= static_cast<int32_t>(grid.GetSpacingY());
            }
            object->ResizeByHandle(code, moved);
        } else {
            GrPoint end = point;
            m_editor->SnapPoint(end, shift);
            object->SetCorners(anchor, end);
        }
        object->Draw(nullptr, 0);
        const GrRect rect = GraphBlockEditor::NormalizedRect(*object);
        // The first rectangle replaces the caller's unset one, which would otherwise be drawn into
        // the union.
        if (any)
            drawn.Union(rect);
        else
            drawn = rect;
        any = true;
        object->SetCorners(topLeft, bottomRight);
    }
}

void CViewGraph::ReleaseDragBackground()
{
    m_dragBackground.reset();
    m_dragSaved.reset();
    // Without this the next drag would join its first rectangle with the last one of this drag.
    m_lastDrawnValid = false;
}

// ---- zoom and the frame --------------------------------------------------------------------

void CViewGraph::SetZoom(int32_t zoom)
{
    CurrentProjectScope current(GetProject());
    zoom = std::clamp(zoom, 1, kMaxZoom);
    GrRect selection;
    GrPoint centre;
    // The centre is taken before the zoom changes, while the view's size and scroll position still
    // belong to the old one.
    if (m_editor->GetSelectionRect(selection))
        centre.Set((selection.Left() + selection.Right()) / 2, (selection.Top() + selection.Bottom()) / 2);
    else
        centre.Set(m_editor->GetScrollX() + m_editor->GetViewWidth() / 2,
                   m_editor->GetScrollY() + m_editor->GetViewHeight() / 2);
    m_context.SetZoom(static_cast<uint32_t>(zoom), static_cast<uint32_t>(zoom));
    applyMargins();
    // Set here as well as in resizeEvent, because the frame may keep its size below and then no
    // resize event comes.
    m_editor->SetViewSize(width() / zoom, height() / zoom);
    FitFrameToDisplay(false);
    const auto origin = [](int32_t middle, int32_t view, int32_t display) {
        const int32_t start = middle - view / 2;
        // Centres the view but keeps it inside the display. With a display of 240 and a view of
        // 100, a middle of 200 gives 150, cut to 140, and a middle of 30 gives -20, raised to 0. A
        // view wider than the display starts at 0.
        return start < 0 || display < view ? 0 : std::min(start, display - view);
    };
    m_editor->ScrollTo(origin(centre.x, m_editor->GetViewWidth(), m_context.GetDisplayWidth()),
                       origin(centre.y, m_editor->GetViewHeight(), m_context.GetDisplayHeight()));
    applyMargins();
    repaintAll();
}

void CViewGraph::ZoomIn()
{
    // SetZoom clamps the value, so at the largest zoom this just lays out and repaints again.
    SetZoom(GetZoom() + 1);
}

void CViewGraph::ZoomOut()
{
    SetZoom(GetZoom() - 1);
}

void CViewGraph::FitFrameToDisplay(bool stepDown)
{
    CKDMdiChildWnd* frame = GetFrame();
    CMainFrame* mainFrame = GetMainFrame();
    // A maximised or minimised frame keeps its size, and the zoom is then not stepped down either.
    if (!frame || !mainFrame || frame->isMaximized() || frame->isMinimized())
        return;
    CurrentProjectScope current(GetProject());
    const QRect bounds = mainFrame->GetMdiArea()->viewport()->rect();
    // What the frame needs round this widget, such as borders and title, is measured from their
    // present sizes.
    const int32_t extraWidth = frame->width() - width();
    const int32_t extraHeight = frame->height() - height();
    const int32_t scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int32_t displayWidth = m_context.GetDisplayWidth();
    const int32_t displayHeight = m_context.GetDisplayHeight();
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    for (;;) {
        // The margins at origin 0: the context has them shifted by the scroll origin.
        const int32_t zoom = GetZoom();
        // Scrolling by 5 at zoom 2 has taken 10 device pixels off the sum, and they are added back
        // here so that the frame's size does not depend on the scroll position.
        const int32_t marginsX = m_context.GetMarginRight() + m_context.GetMarginLeft() +
                                 m_editor->GetScrollX() * zoom;
        const int32_t marginsY = m_context.GetMarginBottom() + m_context.GetMarginTop() +
                                 m_editor->GetScrollY() * zoom;
        // A display 240 wide at zoom 2 with margins of 20, 16 for the frame and a scroll bar of 17
        // needs 533.
        frameWidth = displayWidth * zoom + marginsX + extraWidth + scrollBar;
        frameHeight = displayHeight * zoom + marginsY + extraHeight + scrollBar;
        const bool tooWide = frameWidth > bounds.width();
        const bool tooHigh = frameHeight > bounds.height();
        frameWidth = std::min(frameWidth, bounds.width());
        frameHeight = std::min(frameHeight, bounds.height());
        // The sizes are already cut to the window area here, so the loop may end with a display
        // that does not fit: without stepDown after one pass, or at zoom 1.
        if (!(tooWide || tooHigh) || !stepDown || zoom <= 1)
            break;
        // The context is set directly, since SetZoom calls this method itself. The margins depend
        // on the zoom and must follow before the next pass measures them.
        m_context.SetZoom(static_cast<uint32_t>(zoom - 1), static_cast<uint32_t>(zoom - 1));
        applyMargins();
    }
    // The frame moves just when it would stick out to the right or below. In an area 800 wide, a
    // frame of 533 at 400 goes to 267.
    QPoint at = frame->pos();
    if (at.x() + frameWidth > bounds.width())
        at.setX(std::max(0, bounds.width() - frameWidth));
    if (at.y() + frameHeight > bounds.height())
        at.setY(std::max(0, bounds.height() - frameHeight));
    const QRect placed(at, QSize(frameWidth, frameHeight));
    // An unchanged placement is skipped, so it causes no further resize and repaint.
    if (placed != frame->geometry())
        frame->setGeometry(placed);
}

} // namespace td
