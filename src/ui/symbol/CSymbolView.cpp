/*
 * Edits one symbol of the project as a bitmap, working on a private copy that goes back through
 * SaveToProject. The pixels live in m_picture; mouse and keys lead to leftDown, moveTo, leftUp and
 * doubleClick, or their right-button counterparts, which draw into m_picture at once or just move
 * m_anchor and m_current while paintEvent shows the pending shape as an inverted band. PushUndo
 * has to run before a step changes the picture, and a floating selection stays out of it until
 * CommitSelection draws it in. Many entry points first open a CurrentProjectScope, so that lookups
 * work on this view's project.
 */
#include "ui/symbol/CSymbolView.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/panels/FrontFonts.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CPaletteBar.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/SymbolEditorOpenRequest.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/WaitCursor.h"
#include "ui/symbol/CDiaSymbEdResize.h"
#include "ui/symbol/CDiaSymbEdText.h"
#include "ui/symbol/SymbolListHints.h"
#include "widgets/DibPainting.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace td {

namespace {

constexpr uint32_t kSaveQuestion = 656;
constexpr uint32_t kSymbolViewTitle = 657;
constexpr uint32_t kHelpId = 381;
constexpr int32_t kSymbolAddedHint = 5;
constexpr int32_t kSymbolChangedHint = 6;
constexpr int32_t kSymbolDeletedHint = 7;
constexpr uint32_t kBackgroundOfColour = 15;
// A colour value from the palette bar that leaves the current colour as it is.
constexpr uint32_t kNoColour = 0xFFFF;

// The commands of the tools, in the order of SymbolTool.
constexpr uint32_t kToolCommands[] = {0,     30183, 30129, 30131, 30144, 30130, 30132, 30145,
                                      30133, 30142, 30134, 30143, 30135, 30141, 30146};

const TDisplay* currentDisplay()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetDisplay() : nullptr;
}

int32_t displayColourCount()
{
    const TDisplay* display = currentDisplay();
    return display ? display->GetColorCount() : 2;
}

bool isColourDisplay()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal && terminal->IsColorDisplay();
}

// The corners ordered into a rectangle whose right and bottom edges are excluded.
QRect ordered(const QPoint& a, const QPoint& b)
{
    // Corners (2,3) and (6,5) give columns 2 to 5 and rows 3 to 4, a width of 4 and a height of 2.
    // Two corners in one column give width 0, which drawShape takes as nothing to draw.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

// The points of the line from one end to the other, the last one left out (as the
// desktop's line drawing does, so that joined strokes set no pixel twice).
std::vector<QPoint> linePoints(QPoint from, const QPoint& to)
{
    std::vector<QPoint> points;
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    // The error term tells which axis is due for a step. From (0,0) to (3,1) it starts at 3 - 1 =
    // 2 and the loop yields (0,0), (1,0) and (2,1); equal ends yield no point at all.
    int error = dx + dy;
    while (from != to) {
        points.push_back(from);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            from.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            from.ry() += sy;
        }
    }
    return points;
}

// The cursors inside the picture, drawn here: a pen point for the pen, a dropper for the
// dropper and cross hairs for every other tool, each with its hot spot on the pixel.
QCursor makeCursor(SymbolTool tool)
{
    QPixmap picture(17, 17);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    QPoint hotSpot(8, 8);
    if (tool == SymbolTool::Pen) {
        painter.drawPolygon(QPolygon({QPoint(0, 16), QPoint(2, 10), QPoint(12, 0), QPoint(16, 4), QPoint(6, 14)}));
        hotSpot = QPoint(0, 16);
    } else if (tool == SymbolTool::Dropper) {
        painter.drawLine(0, 16, 9, 7);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRect(9, 1, 6, 6));
        hotSpot = QPoint(0, 16);
    } else {
        painter.drawLine(8, 0, 8, 16);
        painter.drawLine(0, 8, 16, 8);
    }
    painter.end();
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

const QCursor& toolCursor(SymbolTool tool)
{
    static const QCursor pen = makeCursor(SymbolTool::Pen);
    static const QCursor dropper = makeCursor(SymbolTool::Dropper);
    static const QCursor other = makeCursor(SymbolTool::None);
    return tool == SymbolTool::Pen ? pen : tool == SymbolTool::Dropper ? dropper : other;
}

QPainter::RenderHints noSmoothing()
{
    return {};
}

// The part of the picture on screen at the zoom that falls in the area (in magnified
// pixels, clipped to the magnified picture): each pixel zoom screen pixels square, and at
// zoom 3 spread over one more column and row (3 x width + 1 by 3 x height + 1), each screen
// pixel showing the picture pixel it falls in. Only the area is computed, so that a small
// repaint at a large zoom stays cheap.
QImage magnified(const QImage& picture, int zoom, QRect& area)
{
    if (picture.isNull())
        return picture;
    // At zoom 3 a picture 10 wide becomes 31 wide: screen columns 0 to 3 fall in pixel 0 and
    // columns 4 to 6 in pixel 1, so the first pixel is a column wider than the others.
    const int extra = zoom == 3 ? 1 : 0;
    const int width = zoom * picture.width() + extra;
    const int height = zoom * picture.height() + extra;
    area &= QRect(0, 0, width, height);
    if (zoom <= 1)
        return picture.copy(area);
    QImage screen(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            screen.setPixel(x, y, picture.pixel(int(int64_t(x + area.x()) * picture.width() / width),
                                                int(int64_t(y + area.y()) * picture.height() / height)));
    return screen;
}

// The pixels of the picture that the band's drawing on the transparent mask covered are
// inverted, as a band drawn with an inverting pen shows.
void invertCovered(QImage& picture, const QImage& mask)
{
    // The mask's alpha alone decides, so the colours the band was drawn with do not matter. The
    // exclusive or leaves the top byte, the picture's alpha, untouched and turns white 0xFFFFFF
    // into black.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(mask.pixel(x, y)) != 0)
                picture.setPixel(x, y, picture.pixel(x, y) ^ 0x00FFFFFFu);
}

// The focus frame: every other pixel of the rectangle's edge (right and bottom exclusive)
// inverted, on a checkerboard of the window's pixels, so that it shows over any colour.
void invertFocusFrame(QPainter& painter, const QRect& frame, const QPoint& scroll)
{
    if (frame.width() < 1 || frame.height() < 1)
        return;
    painter.save();
    // A white source combined by exclusive or inverts the pixel below. A second dot on the same
    // place would restore it, which is why the loops below take care to visit an edge pixel once.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const auto dot = [&](int x, int y) {
        // Taking the scroll offset off gives window coordinates, so the checkerboard stays fixed
        // to the window while the picture scrolls under it.
        if ((x - scroll.x() + y - scroll.y()) % 2 == 0)
            painter.fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    const int right = frame.x() + frame.width() - 1;
    const int bottom = frame.y() + frame.height() - 1;
    for (int x = frame.x(); x <= right; ++x) {
        dot(x, frame.y());
        if (bottom != frame.y())
            dot(x, bottom);
    }
    for (int y = frame.y() + 1; y < bottom; ++y) {
        dot(frame.x(), y);
        if (right != frame.x())
            dot(right, y);
    }
    painter.restore();
}

} // namespace

// Takes over the pending open request: the project's symbol is kept as a pointer for matching
// later hints, while the editing works on m_copy. A request without a symbol leaves the copy as
// constructed.
CSymbolView::CSymbolView() : m_foreground(1), m_background(0)
{
    const SymbolEditorOpenRequest request = TakeSymbolEditorOpenRequest();
    m_symbol = request.symbol;
    if (m_symbol)
        m_copy.Assign(*m_symbol);
    m_modified = request.modified;
    m_project = GetCurrentProject();
    m_font = CDiaSymbEdText::DefaultFont();
    ++SymbolEditorCount();
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive with no button held as well: the cursor shape and the open polyline's band
    // follow the pointer between clicks.
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

CSymbolView::~CSymbolView()
{
    --SymbolEditorCount();
}

void CSymbolView::Register()
{
    RegisterViewFactory(kViewSymbol, [](CKDWinDoc& document) -> QWidget* {
        // The constructor reads the current project, so the document's project has to be current
        // while it runs.
        CurrentProjectScope current(document.GetProject());
        return new CSymbolView;
    });
}

int CSymbolView::GetLivingCount()
{
    return SymbolEditorCount();
}

uint32_t CSymbolView::ToolCommand(SymbolTool tool)
{
    // The table is indexed by the tool's value, so a new SymbolTool needs its entry at the same
    // position; an entry of 0 stands for no command.
    return kToolCommands[size_t(tool)];
}

CKDMdiChildWnd* CSymbolView::frame() const
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* found = qobject_cast<CKDMdiChildWnd*>(parent))
            return found;
    }
    return nullptr;
}

QSize CSymbolView::displaySize() const
{
    const TDisplay* display = currentDisplay();
    return display ? QSize(display->GetWidth(), display->GetHeight()) : QSize(1, 1);
}

std::string CSymbolView::GetViewTitle() const
{
    CurrentProjectScope current(m_project);
    // The long name where the model shows long names, the name where no long name is set.
    return LoadResString(kSymbolViewTitle) + ": " + m_copy.GetDisplayName();
}

void CSymbolView::OnInitialUpdate()
{
    CurrentProjectScope current(m_project);
    fitFrameToDisplay();
    if (isColourDisplay()) {
        m_foreground.SetValue(m_project ? m_project->defaultObjectFgColor.GetValue() : 0);
        m_background.SetValue(kBackgroundOfColour);
    } else {
        m_foreground.SetValue(1);
        m_background.SetValue(m_project ? m_project->defaultObjectFgColor.GetValue() : 0);
    }
    if (CMainFrame* mainFrame = GetMainFrame()) {
        if (auto* widths = qobject_cast<QComboBox*>(mainFrame->GetBarControl(kPenWidthCombo))) {
            widths->setCurrentIndex(0);
            ReadPenWidth(ToAnsi(widths->currentText()));
        }
    }
    showColours();
    loadPicture();
    if (CKDMdiChildWnd* child = frame())
        child->SetFrameHelpId(kHelpId);
    const QSize display = displaySize();
    const int width = m_picture.width();
    const int height = m_picture.height();
    // A picture smaller than the display in both directions opens at the largest whole zoom at
    // which it still fits. A display of 320 by 240 and a picture of 100 by 60 give 3 and 4, so the
    // zoom is 3.
    if (width > 0 && height > 0 && width < display.width() && height < display.height())
        m_zoom = std::min(display.width() / width, display.height() / height);
    updateScrollSizes();
    viewport()->update();
}

void CSymbolView::fitFrameToDisplay()
{
    CKDMdiChildWnd* child = frame();
    if (!child || child->isMaximized() || child->isMinimized())
        return;
    const QSize display = displaySize();
    const QSize wanted(display.width() + 2 * kMargin, display.height() + 2 * kMargin);
    const QSize extra = child->size() - viewport()->size();
    child->resize(wanted + extra);
}

void CSymbolView::loadPicture()
{
    const DibBytes* dib = m_copy.GetDIB();
    const QImage image = dib ? DibToImage(*dib) : QImage();
    // One fixed 32-bit format lets the drawing code set pixels by colour and compare them
    // directly, whatever depth the stored bitmap has. A symbol without a usable bitmap leaves a
    // null picture, on which IsInPicture is false everywhere and presses do nothing.
    m_picture = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

// Has to run after a change of zoom, picture size or viewport size. The margin lies on both sides
// of the magnified picture; the bars move by one picture pixel, or five for a page, and their
// range is 0 when everything fits.
void CSymbolView::updateScrollSizes()
{
    const QSize total(m_zoom * m_picture.width() + 2 * kMargin, m_zoom * m_picture.height() + 2 * kMargin);
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, total.width() - client.width()));
    verticalScrollBar()->setRange(0, std::max(0, total.height() - client.height()));
    horizontalScrollBar()->setPageStep(5 * m_zoom);
    verticalScrollBar()->setPageStep(5 * m_zoom);
    horizontalScrollBar()->setSingleStep(m_zoom);
    verticalScrollBar()->setSingleStep(m_zoom);
}

void CSymbolView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollSizes();
    viewport()->update();
}

// Repaints everything instead of shifting the old contents, because paintEvent applies the scroll
// offset itself and the focus frame's pattern is tied to the window.
void CSymbolView::scrollContentsBy(int dx, int dy)
{
    (void)dx;
    (void)dy;
    viewport()->update();
}

QColor CSymbolView::colour(uint32_t index) const
{
    const TDisplay* display = currentDisplay();
    return QColor(QRgb(display ? display->GetPaletteColor(index) : 0));
}

QColor CSymbolView::rightColour() const
{
    return isColourDisplay() ? colour(m_background.GetValue()) : QColor(255, 255, 255);
}

// Compares squared distances in red, green and blue. With a palette of black, then white, grey 200
// is 3 x 200 x 200 = 120000 from black and 3 x 55 x 55 = 9075 from white, so index 1 wins. Of
// equally near entries the lowest index stays, as only a smaller distance replaces it.
uint32_t CSymbolView::NearestPaletteIndex(QRgb rgb)
{
    const TDisplay* display = currentDisplay();
    if (!display)
        return 0;
    uint32_t best = 0;
    int64_t bestDistance = -1;
    for (int32_t index = 0; index < display->GetColorCount(); ++index) {
        const QRgb entry = QRgb(display->GetPaletteColor(index));
        const int64_t r = qRed(rgb) - qRed(entry);
        const int64_t g = qGreen(rgb) - qGreen(entry);
        const int64_t b = qBlue(rgb) - qBlue(entry);
        const int64_t distance = r * r + g * g + b * b;
        if (bestDistance < 0 || distance < bestDistance) {
            best = uint32_t(index);
            bestDistance = distance;
        }
    }
    return best;
}

// --- coordinates --------------------------------------------------------------------------

QPoint CSymbolView::ClientToPicture(const QPoint& client) const
{
    // Undoes scrolling, margin and zoom in that order: at zoom 4 a point 9 pixels into the
    // magnified picture gives 9 / 4 = 2.
    const int x = (client.x() + horizontalScrollBar()->value() - kMargin) / m_zoom;
    const int y = (client.y() + verticalScrollBar()->value() - kMargin) / m_zoom;
    // The upper limit is the width itself, one past the last column, so that a drag can reach the
    // exclusive right or bottom edge and take in the last pixel. Code that sets single pixels must
    // therefore check for validity, as drawDot and floodFill do.
    return {std::clamp(x, 0, m_picture.width()), std::clamp(y, 0, m_picture.height())};
}

QPoint CSymbolView::PictureToClient(int x, int y) const
{
    return {x * m_zoom + kMargin + m_zoom / 2 - horizontalScrollBar()->value(),
            y * m_zoom + kMargin + m_zoom / 2 - verticalScrollBar()->value()};
}

bool CSymbolView::IsInPicture(const QPoint& client) const
{
    if (!viewport()->rect().contains(client))
        return false;
    const QPoint shifted = client + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return shifted.x() >= kMargin && shifted.y() >= kMargin && shifted.x() < m_zoom * m_picture.width() + kMargin &&
           shifted.y() < m_zoom * m_picture.height() + kMargin;
}

// --- drawing ------------------------------------------------------------------------------

void CSymbolView::drawDot(QImage& target, const QPoint& at, const QColor& colour, int width)
{
    // A dot of the pen's diameter: the pixels whose centres lie within half the width.
    const int reach = std::max(width, 1) / 2;
    // Width 1 gives the single pixel, width 2 a cross of five pixels and width 3 a full block of
    // nine, since the corner's 1 + 1 = 2 is within 1.5 x 1.5 = 2.25. Pixels off the target are
    // skipped.
    const double radius = std::max(width, 1) / 2.0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint pixel = at + QPoint(dx, dy);
            if (dx * dx + dy * dy <= radius * radius && target.valid(pixel))
                target.setPixel(pixel, colour.rgb());
        }
}

// Stamps the pen's dot on each point of the line. With width 1 the end pixel stays unset, so a
// caller that needs it adds a drawDot, as the pen does in moveTo; equal ends then draw nothing.
void CSymbolView::drawLine(QImage& target, const QPoint& from, const QPoint& to, const QColor& colour, int width)
{
    for (const QPoint& point : linePoints(from, to))
        drawDot(target, point, colour, width);
    // A wide pen covers both ends.
    if (width > 1)
        drawDot(target, to, colour, width);
}

// Serves both the final drawing into the picture and the band on paintEvent's mask. The colours
// are the real ones in either case, since the mask just counts covered pixels; a filled shape thus
// shows its whole inside inverted.
void CSymbolView::drawShape(QImage& target, SymbolTool tool, const QPoint& from, const QPoint& to)
{
    const QRect area = ordered(from, to);
    if (area.width() < 1 || area.height() < 1)
        return;
    QPainter painter(&target);
    painter.setRenderHints(noSmoothing());
    QPen pen(colour(m_foreground.GetValue()));
    // Qt takes pen width 0 as a line one pixel wide.
    pen.setWidth(m_penWidth > 1 ? m_penWidth : 0);
    painter.setPen(pen);
    const bool filled = tool == SymbolTool::FilledRectangle || tool == SymbolTool::FilledEllipse;
    painter.setBrush(filled ? QBrush(colour(m_background.GetValue())) : Qt::NoBrush);
    // The outline runs on the rectangle's outermost pixels.
    const QRect outline(area.topLeft(), QSize(area.width() - 1, area.height() - 1));
    switch (tool) {
    // With a one-pixel pen drawRect covers one column and one row more than the size it is given:
    // an area of 4 by 2 therefore needs an outline of 3 by 1.
    case SymbolTool::Rectangle:
    case SymbolTool::FilledRectangle: painter.drawRect(outline); break;
    case SymbolTool::Ellipse:
    case SymbolTool::FilledEllipse: painter.drawEllipse(outline); break;
    case SymbolTool::Arc:
        // From the end point at the middle height counter-clockwise to the start point: the
        // upper half for a drag to the right, the lower half for a drag to the left.
        painter.drawArc(outline, to.x() >= from.x() ? 0 : 180 * 16, 180 * 16);
        break;
    default: break;
    }
}

// Fills the connected area of the seed's colour, joined through edges and not through corners. The
// list of pending points replaces recursion, so a large area does not use up the call stack.
void CSymbolView::floodFill(const QPoint& seed, QRgb fill)
{
    if (!m_picture.valid(seed))
        return;
    const QRgb target = m_picture.pixel(seed);
    // Without this return filled pixels would still match the target colour and the loop would not
    // end.
    if (target == fill)
        return;
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint point = pending.back();
        pending.pop_back();
        // A point can be queued by several neighbours; once filled, or when off the picture, it is
        // dropped here.
        if (!m_picture.valid(point) || m_picture.pixel(point) != target)
            continue;
        m_picture.setPixel(point, fill);
        pending.insert(pending.end(), {point + QPoint(1, 0), point - QPoint(1, 0), point + QPoint(0, 1),
                                       point - QPoint(0, 1)});
    }
}

void CSymbolView::drawText()
{
    CDiaSymbEdText dialog(this);
    dialog.SetFont(m_font);
    CMainFrame* mainFrame = GetMainFrame();
    if (mainFrame)
        mainFrame->SuspendToolPalettes();
    const int result = dialog.exec();
    if (mainFrame)
        mainFrame->ResumeToolPalettes();
    // The button's release may go to the dialog and not reach leftUp, so the drag begun by
    // leftDown is ended here.
    m_leftDrag = false;
    if (result == QDialog::Accepted) {
        m_font = dialog.GetFont();
        QFont drawn = FontFromLogFont(m_font);
        // Smoothed edges would bring in mixed colours; without them the glyphs are drawn in the
        // foreground colour alone.
        drawn.setStyleStrategy(QFont::NoAntialias);
        QPainter painter(&m_picture);
        painter.setRenderHints(noSmoothing());
        painter.setFont(drawn);
        painter.setPen(colour(m_foreground.GetValue()));
        // The rectangle reaches past the picture from any anchor inside it, so the text is cut at
        // the picture's edge and not at the rectangle.
        painter.drawText(QRect(m_anchor, QSize(m_picture.width() + 1000, m_picture.height() + 1000)),
                         Qt::AlignLeft | Qt::AlignTop, FromAnsi(dialog.GetText()));
    }
    viewport()->update();
}

void CSymbolView::whiten(const QRect& area)
{
    QPainter painter(&m_picture);
    painter.fillRect(area, QColor(255, 255, 255));
}

// Paints in layers: grey ground, dotted display outline, picture with the inverted band, floating
// selection, pixel grid, focus frame and the picture's border. Band and selection go onto the
// screen alone; m_picture is not changed here.
void CSymbolView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(192, 192, 192));
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const QSize display = displaySize();
    const int z = m_zoom;
    QPen dotted(QColor(128, 128, 128));
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    painter.drawRect(kMargin - 1, kMargin - 1, z * display.width() + 1, z * display.height() + 1);
    // While a line or shape is dragged open, the pixels it would cover show inverted.
    QImage shown = m_picture;
    // A pen or brush moves m_anchor along with m_current, so its strokes raise no band. An open
    // polyline shows one between clicks too.
    if ((m_leftDrag && m_current != m_anchor) || m_polyInProgress) {
        QImage band(m_picture.size(), QImage::Format_ARGB32);
        band.fill(Qt::transparent);
        if (m_tool == SymbolTool::Line || m_tool == SymbolTool::PolyLine)
            drawLine(band, m_anchor, m_current, Qt::black, m_penWidth);
        else if (m_tool >= SymbolTool::Rectangle && m_tool <= SymbolTool::Arc)
            drawShape(band, m_tool, m_anchor, m_current);
        invertCovered(shown, band);
    }
    // Only what the repaint needs is magnified; the area is in the scrolled view's pixels.
    const QRect needed = event->rect().translated(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QRect area = needed.translated(-kMargin, -kMargin);
    const QImage part = magnified(shown, z, area);
    painter.drawImage(area.topLeft() + QPoint(kMargin, kMargin), part);
    // Drawn over the picture at its present place, while m_picture keeps what lies beneath until
    // CommitSelection.
    if (m_selectionFloating) {
        const QPoint at(z * m_selLeft + kMargin, z * m_selTop + kMargin);
        QRect floating = needed.translated(-at);
        const QImage lifted = magnified(m_selectionImage, z, floating);
        painter.drawImage(floating.topLeft() + at, lifted);
    }
    // From zoom 5 on a line marks the border between neighbouring pixels; the loops start at 1 as
    // the picture's border covers the outer sides.
    if (z > 4) {
        painter.setPen(Qt::black);
        for (int i = 1; i < shown.width(); ++i)
            painter.drawLine(i * z + kMargin, kMargin - 1, i * z + kMargin, z * shown.height() + kMargin - 1);
        for (int j = 1; j < shown.height(); ++j)
            painter.drawLine(kMargin, j * z + kMargin, z * shown.width() + kMargin - 1, j * z + kMargin);
    }
    if (m_selectionExists || m_selectionFloating || m_rubberBand)
        invertFocusFrame(painter,
                         QRect(QPoint(z * m_selLeft + kMargin, z * m_selTop + kMargin),
                               QPoint(z * m_selRight + kMargin, z * m_selBottom + kMargin)),
                         QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kMargin - 1, kMargin - 1, z * shown.width() + 1, z * shown.height() + 1);
}

// --- mouse and keys -----------------------------------------------------------------------

void CSymbolView::mousePressEvent(QMouseEvent* event)
{
    // The last pointer place is kept because the keys act on it: Space presses there and the arrow
    // keys move on from it.
    m_cursor = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        leftDown(m_cursor, event->modifiers().testFlag(Qt::ControlModifier));
    else if (event->button() == Qt::RightButton)
        rightDown(m_cursor);
}

void CSymbolView::mouseMoveEvent(QMouseEvent* event)
{
    m_cursor = event->position().toPoint();
    if (IsInPicture(m_cursor))
        viewport()->setCursor(toolCursor(m_tool));
    else
        viewport()->unsetCursor();
    moveTo(m_cursor);
}

void CSymbolView::mouseReleaseEvent(QMouseEvent* event)
{
    m_cursor = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        leftUp(m_cursor);
    else if (event->button() == Qt::RightButton)
        rightUp();
}

void CSymbolView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports the second press of a quick pair here and not in mousePressEvent. The first press
    // has already added its corner through leftDown, and this one ends the polyline.
    m_cursor = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        doubleClick(m_cursor);
}

// Sets the given colour to the palette entry nearest the picked pixel and shows it in the bar. The
// tool then falls back to Pointer, so the dropper works for one pick.
void CSymbolView::pickColour(DFColor& into)
{
    if (m_picture.valid(m_anchor))
        into.SetValue(NearestPaletteIndex(m_picture.pixel(m_anchor)));
    showColours();
    m_tool = SymbolTool::Pointer;
}

// The undo step comes before the first pixel. The dot makes a click without movement leave a mark,
// and the remembered colour serves the moves of a right-button stroke.
void CSymbolView::startStroke(const QColor& stroke)
{
    PushUndo();
    m_strokeColour = stroke;
    drawDot(m_picture, m_anchor, stroke, m_tool == SymbolTool::Pen ? 1 : m_penWidth);
}

void CSymbolView::leftDown(const QPoint& client, bool control)
{
    CurrentProjectScope current(m_project);
    if (m_rightDrag)
        rightUp();
    if (!IsInPicture(client))
        return;
    m_modified = true;
    const QPoint mapped = ClientToPicture(client);
    // In an open polyline m_anchor must stay on the last corner, from which the next segment is
    // drawn.
    if (m_polyInProgress)
        m_current = mapped;
    else
        m_anchor = m_current = mapped;
    m_leftDrag = true;
    const QColor fg = colour(m_foreground.GetValue());
    switch (m_tool) {
    case SymbolTool::Dropper: pickColour(m_foreground); break;
    case SymbolTool::Pen:
    case SymbolTool::Brush: startStroke(fg); break;
    case SymbolTool::Select:
        PushUndo();
        // Tells moveTo that m_previous still holds a point of an earlier drag.
        m_firstMove = true;
        if (m_selectionExists) {
            const QRect selected = GetSelection();
            // A press inside lifts the selection: m_grab keeps the pointer's offset from its
            // corner, and the place it leaves turns white. With Control held the place keeps its
            // pixels, which makes a copy. A selection that already floats is just grabbed again.
            if (selected.contains(m_anchor)) {
                m_grab = m_anchor - selected.topLeft();
                if (!m_selectionFloating && !control)
                    whiten(selected);
                m_selectionFloating = true;
            } else {
                // A press outside drops the selection where it stands; the following drag spans a
                // new one.
                CommitSelection();
            }
        }
        break;
    case SymbolTool::Line:
    case SymbolTool::Rectangle:
    case SymbolTool::FilledRectangle:
    case SymbolTool::Ellipse:
    case SymbolTool::FilledEllipse:
    case SymbolTool::Arc:
        PushUndo();
        m_firstMove = true;
        break;
    case SymbolTool::PolyLine:
        // For the polyline m_firstMove means that no corner is set yet. The undo step is pushed
        // just then, so one Undo takes back the whole polyline and not a single segment.
        if (m_firstMove) {
            PushUndo();
            m_firstMove = false;
            m_current = m_previous = m_anchor;
        }
        // The first press just sets the starting corner; a later one draws from the last corner to
        // the pressed point and makes that the new corner.
        if (m_polyInProgress)
            drawLine(m_picture, m_anchor, m_current, fg, m_penWidth);
        m_polyInProgress = true;
        m_anchor = m_current;
        break;
    case SymbolTool::Fill:
        m_leftDrag = false;
        PushUndo();
        floodFill(m_anchor, fg.rgb());
        break;
    case SymbolTool::Text:
        PushUndo();
        drawText();
        break;
    case SymbolTool::Pointer:
    case SymbolTool::None: break;
    }
    viewport()->update();
}

// Scrolls when a drag leaves the viewport and returns the point to go on with. A pointer at x = -7
// is held at 0, and the bar moves back by one picture pixel.
QPoint CSymbolView::autoScroll(const QPoint& client)
{
    const bool dragTool = m_tool == SymbolTool::Pen || m_tool == SymbolTool::Brush || m_tool == SymbolTool::Select ||
                          m_tool == SymbolTool::Line || (m_tool >= SymbolTool::Rectangle && m_tool <= SymbolTool::Arc);
    if (!(m_leftDrag && dragTool) && !m_polyInProgress && !(m_rightDrag && m_tool == SymbolTool::Pen))
        return client;
    const QSize area = viewport()->size();
    const QPoint edge(std::clamp(client.x(), 0, area.width()), std::clamp(client.y(), 0, area.height()));
    if (edge == client)
        return client;
    if (client.x() != edge.x())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + (client.x() < 0 ? -m_zoom : m_zoom));
    if (client.y() != edge.y())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + (client.y() < 0 ? -m_zoom : m_zoom));
    // The pointer is put back on the edge, so pushing on outward leaves the viewport again and
    // scrolls one step more.
    QCursor::setPos(viewport()->mapToGlobal(edge));
    viewport()->update();
    return edge;
}

void CSymbolView::moveTo(const QPoint& raw)
{
    CurrentProjectScope current(m_project);
    const QPoint client = autoScroll(raw);
    // Mapped after scrolling, since the conversion uses the bars' new values.
    const QPoint mapped = ClientToPicture(client);
    if (m_leftDrag || m_polyInProgress) {
        m_current = mapped;
        const QColor fg = colour(m_foreground.GetValue());
        switch (m_tool) {
        case SymbolTool::Pen:
            drawLine(m_picture, m_anchor, m_current, fg, 1);
            drawDot(m_picture, m_current, fg, 1);
            invalidatePictureRect(m_anchor, m_current);
            m_anchor = m_current;
            break;
        case SymbolTool::Brush:
            drawLine(m_picture, m_anchor, m_current, fg, m_penWidth);
            invalidatePictureRect(m_anchor, m_current);
            m_anchor = m_current;
            break;
        case SymbolTool::Select:
            if (m_firstMove) {
                m_previous = m_anchor;
                m_rubberBand = true;
                m_firstMove = false;
            }
            if (m_selectionFloating) {
                const QPoint oldTopLeft(m_selLeft, m_selTop);
                const QPoint oldBottomRight(m_selRight, m_selBottom);
                const int width = m_selRight - m_selLeft;
                const int height = m_selBottom - m_selTop;
                // The offset in m_grab holds the grabbed pixel under the pointer, and the clamp
                // keeps the selection inside. In a picture 100 wide, a selection 20 wide grabbed
                // at 5 with the pointer at 98 would start at 93 and is held at 80.
                m_selLeft = std::clamp(m_current.x() - m_grab.x(), 0, std::max(0, m_picture.width() - width));
                m_selTop = std::clamp(m_current.y() - m_grab.y(), 0, std::max(0, m_picture.height() - height));
                m_selRight = m_selLeft + width;
                m_selBottom = m_selTop + height;
                invalidateTwoRects(oldTopLeft, oldBottomRight, QPoint(m_selLeft, m_selTop), QPoint(m_selRight, m_selBottom));
            } else {
                spanSelection();
                invalidateTwoRects(m_anchor, m_previous, m_anchor, m_current);
            }
            m_previous = m_current;
            break;
        case SymbolTool::Line:
        case SymbolTool::PolyLine:
        case SymbolTool::Rectangle:
        case SymbolTool::FilledRectangle:
        case SymbolTool::Ellipse:
        case SymbolTool::FilledEllipse:
        case SymbolTool::Arc:
            // m_firstMove belongs to leftDown for the polyline, so a move must leave it alone.
            if (m_firstMove && m_tool != SymbolTool::PolyLine) {
                m_previous = m_anchor;
                m_firstMove = false;
            }
            // The band is drawn from the anchor: its old and its new place are repainted.
            invalidateTwoRects(m_anchor, m_previous, m_anchor, m_current);
            m_previous = m_current;
            break;
        default: m_previous = m_current; break;
        }
    } else if (m_rightDrag && (m_tool == SymbolTool::Pen || m_tool == SymbolTool::Brush)) {
        m_current = mapped;
        const int width = m_tool == SymbolTool::Pen ? 1 : m_penWidth;
        drawLine(m_picture, m_anchor, m_current, m_strokeColour, width);
        if (m_tool == SymbolTool::Pen)
            drawDot(m_picture, m_current, m_strokeColour, 1);
        invalidatePictureRect(m_anchor, m_current);
        m_anchor = m_current;
    }
}

// Turns two picture corners into viewport pixels, widened by margin picture pixels on each side
// for the pen's thickness. At zoom 4, unscrolled, corners (2,3) and (5,3) with margin 1 give x
// from 4 to 25 and y from 8 to 17, each plus kMargin.
QRect CSymbolView::pictureRectOnScreen(const QPoint& a, const QPoint& b, int margin) const
{
    const int sx = horizontalScrollBar()->value();
    const int sy = verticalScrollBar()->value();
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int right = std::max(a.x(), b.x());
    const int bottom = std::max(a.y(), b.y());
    // The area ends two screen pixels past the last corner's place (exclusive), so the
    // rectangle's inclusive right and bottom are one short of that.
    return QRect(QPoint(m_zoom * (left - margin) - sx + kMargin, m_zoom * (top - margin) - sy + kMargin),
                 QPoint(m_zoom * (right + margin) - sx + kMargin + 1, m_zoom * (bottom + margin) - sy + kMargin + 1));
}

void CSymbolView::invalidatePictureRect(const QPoint& a, const QPoint& b)
{
    viewport()->update(pictureRectOnScreen(a, b, m_tool == SymbolTool::Pen ? 1 : m_penWidth));
}

void CSymbolView::invalidateTwoRects(const QPoint& a1, const QPoint& b1, const QPoint& a2, const QPoint& b2)
{
    // The old place must be repainted along with the new one, or remains of the previous band
    // would stay on screen.
    viewport()->update(pictureRectOnScreen(a1, b1, m_penWidth).united(pictureRectOnScreen(a2, b2, m_penWidth)));
}

// Right and bottom are exclusive, so a drag from (2,2) to (5,4) selects 3 by 2 pixels.
void CSymbolView::spanSelection()
{
    m_selLeft = std::min(m_anchor.x(), m_current.x());
    m_selTop = std::min(m_anchor.y(), m_current.y());
    m_selRight = std::max(m_anchor.x(), m_current.x());
    m_selBottom = std::max(m_anchor.y(), m_current.y());
}

void CSymbolView::leftUp(const QPoint& client)
{
    CurrentProjectScope current(m_project);
    // A polyline stays open when the button is released; doubleClick ends it. Without a drag, as
    // after Undo, the release has nothing to finish.
    if (m_tool == SymbolTool::PolyLine || !m_leftDrag)
        return;
    if (IsInPicture(client))
        m_current = ClientToPicture(client);
    const QColor fg = colour(m_foreground.GetValue());
    switch (m_tool) {
    case SymbolTool::Select:
        m_rubberBand = false;
        if (m_selectionFloating) {
            m_selectionExists = true;
        } else if (m_current == m_anchor) {
            m_selectionExists = false;
        } else {
            spanSelection();
            // A drag along a single row or column covers no pixels and selects nothing.
            m_selectionExists = m_selRight > m_selLeft && m_selBottom > m_selTop;
            // The pixels are copied now but stay in the picture until leftDown lifts them.
            if (m_selectionExists)
                m_selectionImage = m_picture.copy(GetSelection());
        }
        break;
    case SymbolTool::Line: drawLine(m_picture, m_anchor, m_current, fg, m_penWidth); break;
    case SymbolTool::Rectangle:
    case SymbolTool::FilledRectangle:
    case SymbolTool::Ellipse:
    case SymbolTool::FilledEllipse:
    case SymbolTool::Arc: drawShape(m_picture, m_tool, m_anchor, m_current); break;
    default: break;
    }
    m_leftDrag = false;
    viewport()->update();
}

// Also reached with Return. Draws the last segment and sets m_firstMove again, so the next
// polyline starts with its own undo step.
void CSymbolView::doubleClick(const QPoint& client)
{
    CurrentProjectScope current(m_project);
    if (!m_polyInProgress)
        return;
    m_current = ClientToPicture(client);
    if (m_tool == SymbolTool::PolyLine)
        drawLine(m_picture, m_anchor, m_current, colour(m_foreground.GetValue()), m_penWidth);
    m_polyInProgress = false;
    m_leftDrag = false;
    m_firstMove = true;
    viewport()->update();
}

void CSymbolView::rightDown(const QPoint& client)
{
    CurrentProjectScope current(m_project);
    if (m_leftDrag || m_rightDrag || !IsInPicture(client))
        return;
    m_rightDrag = true;
    m_modified = true;
    m_anchor = m_current = ClientToPicture(client);
    switch (m_tool) {
    case SymbolTool::Dropper: pickColour(m_background); break;
    case SymbolTool::Pen:
    case SymbolTool::Brush:
        // A monochrome display strokes white from press to release.
        startStroke(rightColour());
        break;
    default: break;
    }
    viewport()->update();
}

void CSymbolView::rightUp()
{
    if (m_rightDrag && !m_leftDrag)
        m_rightDrag = false;
}

// Lets the keyboard stand in for the mouse: the arrows move the pointer and Space acts as the left
// button, held until its release. Both are handled before the Control test, so Control can refine
// the step or turn a lifted selection into a copy.
void CSymbolView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control)
        return;
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // At zoom 4 an arrow moves 40 screen pixels, which are 10 picture pixels, and with Control 4,
    // which is one.
    const int step = control ? m_zoom : 10 * m_zoom;
    switch (key) {
    case Qt::Key_Space:
        // A held key repeats its press; just the first one may start a drag.
        if (!m_spaceDown && !event->isAutoRepeat()) {
            m_spaceDown = true;
            leftDown(m_cursor, control);
        }
        return;
    case Qt::Key_Left: moveCursorBy(-step, 0); return;
    case Qt::Key_Right: moveCursorBy(step, 0); return;
    case Qt::Key_Up: moveCursorBy(0, -step); return;
    case Qt::Key_Down: moveCursorBy(0, step); return;
    default: break;
    }
    if (control) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Escape: Undo(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: doubleClick(m_cursor); break;
    case Qt::Key_Delete: deleteSelection(); break;
    default: QAbstractScrollArea::keyPressEvent(event); break;
    }
}

void CSymbolView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && m_spaceDown) {
        m_spaceDown = false;
        leftUp(m_cursor);
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

void CSymbolView::moveCursorBy(int dx, int dy)
{
    m_cursor += QPoint(dx, dy);
    QCursor::setPos(viewport()->mapToGlobal(m_cursor));
    moveTo(m_cursor);
}

// --- selection, undo, clipboard -----------------------------------------------------------

void CSymbolView::CommitSelection()
{
    if (!m_selectionExists)
        return;
    // For a selection that was not lifted this puts the same pixels back; a floating one becomes
    // part of the picture here. No undo step is pushed, as the press or paste that made the
    // selection has pushed one.
    QPainter painter(&m_picture);
    painter.drawImage(QPoint(m_selLeft, m_selTop), m_selectionImage);
    m_selectionExists = false;
    m_selectionFloating = false;
    viewport()->update();
}

void CSymbolView::deleteSelection()
{
    if (!m_selectionExists)
        return;
    m_selectionExists = false;
    m_selectionFloating = false;
    whiten(GetSelection());
    viewport()->update();
}

void CSymbolView::PushUndo()
{
    // Newest first: the oldest snapshots fall off the back until there is room for one more, so
    // the list holds at most kMaxUndo pictures.
    while (m_undo.size() >= kMaxUndo)
        m_undo.pop_back();
    m_undo.push_front({m_picture.copy()});
}

void CSymbolView::Undo()
{
    if (m_undo.empty())
        return;
    // The snapshot is a whole picture, so sizes changed by a rotation or resize come back as well,
    // and the scroll ranges are computed anew below.
    m_picture = std::move(m_undo.front().snapshot);
    m_undo.pop_front();
    // Pending drags are dropped too; a button or Space released afterwards finds nothing to
    // finish. The tool must be chosen again.
    m_selectionExists = m_selectionFloating = m_leftDrag = m_rightDrag = m_spaceDown = m_polyInProgress = false;
    m_rubberBand = false;
    m_tool = SymbolTool::None;
    updateScrollSizes();
    viewport()->update();
}

void CSymbolView::copySelection()
{
    if (m_selectionExists)
        QApplication::clipboard()->setImage(m_selectionImage);
}

void CSymbolView::cutSelection()
{
    PushUndo();
    if (!m_selectionExists)
        return;
    copySelection();
    m_selectionExists = false;
    m_selectionFloating = false;
    whiten(GetSelection());
    viewport()->update();
}

bool CSymbolView::canPaste() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

void CSymbolView::paste()
{
    // The old selection is drawn in before the snapshot, so Undo after a paste removes the pasted
    // part and keeps the earlier one.
    CommitSelection();
    PushUndo();
    const QImage image = QApplication::clipboard()->image();
    HDIB dib = image.isNull() ? HDIB() : ImageToDib(image.convertToFormat(QImage::Format_RGB32));
    DSymbol pasted;
    if (!dib || !pasted.FitBitmapToTerminal(dib.get()) || !pasted.GetDIB()) {
        viewport()->update();
        return;
    }
    // On a 256-colour display a 16-colour symbol stays at 16 colours, so a pasted picture of
    // another depth is brought to 16 as well.
    if (displayColourCount() == 256 && pasted.GetColorCount() != 16 && m_copy.GetColorCount() == 16)
        pasted.SetColorCount(DSymbol::kColors16);
    const QImage fitted = DibToImage(*pasted.GetDIB()).convertToFormat(QImage::Format_RGB32);
    m_selLeft = m_selTop = 0;
    m_selRight = std::min(fitted.width(), m_picture.width());
    m_selBottom = std::min(fitted.height(), m_picture.height());
    m_selectionImage = fitted.copy(0, 0, m_selRight, m_selBottom);
    m_selectionExists = m_selectionFloating = true;
    // Set directly: setTool would commit the floating selection at once.
    m_tool = SymbolTool::Select;
    viewport()->update();
}

// --- transforms ---------------------------------------------------------------------------

void CSymbolView::resizePicture(int width, int height)
{
    // Takes the nearest source pixel instead of blending, so no new colours appear. Proportions
    // are not kept.
    m_picture = m_picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .convertToFormat(QImage::Format_RGB32);
}

void CSymbolView::transform(uint32_t id)
{
    // A floating part has to be in the picture to be transformed with it, and the snapshot comes
    // after so that Undo keeps it.
    CommitSelection();
    PushUndo();
    m_modified = true;
    const QSize display = displaySize();
    // Holds a size between 1 and the display's: with a limit of 320, 400 becomes 320 and 0 becomes
    // 1.
    const auto within = [](int value, int most) { return value > most ? most : value == 0 ? 1 : value; };
    switch (id) {
    case kMirror: m_picture = m_picture.mirrored(true, false); break;
    case kFlip: m_picture = m_picture.mirrored(false, true); break;
    case kRotate: {
        // Width and height change places in the turn. A picture of 300 by 200 on a display of 320
        // by 240 turns into 200 by 300, and the height is then squeezed to 240.
        const int width = within(m_picture.height(), display.width());
        const int height = within(m_picture.width(), display.height());
        m_picture = m_picture.transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_RGB32);
        if (width != m_picture.width() || height != m_picture.height())
            resizePicture(width, height);
        break;
    }
    case kInvert: {
        WaitCursor wait;
        m_picture.invertPixels();
        break;
    }
    case kResize: {
        CDiaSymbEdResize dialog(this);
        dialog.newWidth = uint32_t(m_picture.width());
        dialog.newHeight = uint32_t(m_picture.height());
        CMainFrame* mainFrame = GetMainFrame();
        if (mainFrame)
            mainFrame->SuspendToolPalettes();
        const int result = dialog.exec();
        if (mainFrame)
            mainFrame->ResumeToolPalettes();
        if (result == QDialog::Accepted)
            resizePicture(within(int(dialog.newWidth), display.width()), within(int(dialog.newHeight), display.height()));
        break;
    }
    default: break;
    }
    updateScrollSizes();
    viewport()->update();
}

// --- commands and palette -----------------------------------------------------------------

void CSymbolView::setTool(SymbolTool tool)
{
    // Pointer is the tool that leaves a selection as it is; choosing another, Select included,
    // draws it in first.
    if (tool != SymbolTool::Pointer)
        CommitSelection();
    m_tool = tool;
    if (tool == SymbolTool::PolyLine)
        m_firstMove = true;
}

void CSymbolView::setZoom(int32_t zoom)
{
    if (m_picture.width() == 0 || m_picture.height() == 0)
        return;
    m_zoom = std::clamp(zoom, 1, kMaxZoom);
    updateScrollSizes();
    viewport()->update();
}

// The return value says whether the command belongs to this view, enabled whether it can be used
// now; enabled is left untouched when the answer is false.
bool CSymbolView::HandlesCommand(uint32_t id, bool& enabled) const
{
    CurrentProjectScope current(m_project);
    const bool hasPicture = m_picture.width() > 0 && m_picture.height() > 0;
    for (uint32_t command : kToolCommands) {
        if (command != 0 && command == id) {
            enabled = true;
            return true;
        }
    }
    switch (id) {
    case kMirror:
    case kFlip:
    case kRotate:
    case kResize:
    case kToolbox: enabled = true; return true;
    // Goes by the stored copy's colour count, not by the colours in the picture.
    case kInvert: enabled = m_copy.GetColorCount() == 2; return true;
    case kZoomIn: enabled = hasPicture && m_zoom < kMaxZoom; return true;
    case kZoomOut: enabled = hasPicture && m_zoom > 1; return true;
    case kUndo: enabled = !m_undo.empty(); return true;
    case kCut:
    case kCopy: enabled = m_selectionExists; return true;
    case kPaste: enabled = canPaste(); return true;
    case kForeground:
    case kBackground: enabled = displayColourCount() > 2; return true;
    default: return false;
    }
}

bool CSymbolView::IsCommandChecked(uint32_t id) const
{
    if (id == kToolbox) {
        CMainFrame* mainFrame = GetMainFrame();
        return mainFrame && mainFrame->GetPalette(CMainFrame::SymbolPalette)->isVisible();
    }
    // Tool buttons act as a group: the one whose command belongs to m_tool is checked. Id 0 is
    // ruled out since it is the table's entry for no command.
    return id != 0 && ToolCommand(m_tool) == id;
}

void CSymbolView::OnCommand(uint32_t id)
{
    CurrentProjectScope current(m_project);
    // Starts at 1 to pass over the entry without a command; the index found is the tool's value.
    for (size_t tool = 1; tool < std::size(kToolCommands); ++tool) {
        if (kToolCommands[tool] == id) {
            setTool(SymbolTool(tool));
            return;
        }
    }
    switch (id) {
    case kMirror:
    case kFlip:
    case kRotate:
    case kInvert:
    case kResize: transform(id); break;
    case kZoomIn: setZoom(m_zoom + 1); break;
    case kZoomOut: setZoom(m_zoom - 1); break;
    case kUndo: Undo(); break;
    case kCut: cutSelection(); break;
    case kCopy: copySelection(); break;
    case kPaste: paste(); break;
    case kToolbox:
        if (CMainFrame* mainFrame = GetMainFrame())
            mainFrame->ToggleEditorPalette(CMainFrame::SymbolPalette);
        break;
    default: break;
    }
}

void CSymbolView::ReadPenWidth(const std::string& text)
{
    const int width = QString::fromStdString(text).toInt();
    // toInt gives 0 for text that is no number, and the width in use is then kept.
    if (width > 0)
        m_penWidth = width;
}

void CSymbolView::OnPaletteCommand(uint32_t controlId, int value, const std::string& text)
{
    CurrentProjectScope current(m_project);
    switch (controlId) {
    case kPenWidthCombo: ReadPenWidth(text); break;
    case kForeground:
        if (uint32_t(value) != kNoColour)
            m_foreground.SetValue(uint32_t(value));
        break;
    case kBackground:
        if (uint32_t(value) != kNoColour)
            m_background.SetValue(uint32_t(value));
        break;
    case kUpdate: SaveToProject(); break;
    default: break;
    }
}

void CSymbolView::showColours()
{
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame)
        return;
    for (const auto& [id, shown] : {std::pair{kForeground, &m_foreground}, std::pair{kBackground, &m_background}}) {
        if (auto* button = dynamic_cast<CColorSelectButton*>(mainFrame->GetBarControl(id)))
            button->SetColor(*shown);
    }
}

void CSymbolView::SyncSymbolPalette()
{
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame)
        return;
    if (auto* widths = qobject_cast<QComboBox*>(mainFrame->GetBarControl(kPenWidthCombo))) {
        // When the width is not in the list, findText gives -1 and the combo shows no entry;
        // ReadPenWidth then finds no number and m_penWidth stays.
        widths->setCurrentIndex(widths->findText(QString::number(m_penWidth)));
        ReadPenWidth(ToAnsi(widths->currentText()));
    }
    showColours();
}

// --- saving and hints ---------------------------------------------------------------------

void CSymbolView::SaveToProject()
{
    CurrentProjectScope current(m_project);
    HDIB dib = m_picture.isNull() ? HDIB() : ImageToDib(m_picture);
    DSymbolContainer* library = GetSymbolContainer();
    if (!dib || !library)
        return;
    DSymbol* target = library->FindSymbol(m_copy.name.Get());
    int32_t hint = kSymbolChangedHint;
    if (!target) {
        // The symbol was renamed or deleted meanwhile: it comes back under the copy's name.
        target = library->AddSymbol(m_copy);
        hint = kSymbolAddedHint;
    }
    if (target && target->FitBitmapToTerminal(dib.get())) {
        // The blocks are fitted with the new picture in place, and before the other views hear of
        // it.
        if (DBlockContainer* blocks = GetBlockContainer())
            blocks->FitObjectsToScreen();
        UpdateAllViewsOfActiveDoc(this, hint, target);
        // Cleared only after the fit succeeded, so a failed save still counts as unsaved.
        m_modified = false;
    }
    SetActiveDocModified(true);
}

bool CSymbolView::QuerySaveOnClose()
{
    CurrentProjectScope current(m_project);
    // Draws a floating selection in first, so that a save contains it.
    CommitSelection();
    if (!m_modified)
        return true;
    const UserPrompt::Answer answer =
        GetUserPrompt().Ask(LoadResString(kSaveQuestion) + " " + OemToAnsi(m_copy.GetDisplayName()) + "?",
                            OemToAnsi(GetViewTitle()),
                            UserPrompt::Buttons::YesNoCancel, UserPrompt::Icon::Question, UserPrompt::Answer::Yes);
    // Cancel is the one answer that returns false; No drops the changes by simply not writing
    // them.
    if (answer == UserPrompt::Answer::Cancel)
        return false;
    if (answer == UserPrompt::Answer::Yes)
        SaveToProject();
    return true;
}

void CSymbolView::OnUpdate(CKDView* sender, int32_t hint, DBase* object)
{
    (void)sender;
    CurrentProjectScope current(m_project);
    switch (hint) {
    case kSymbolAddedHint:
    case kSymbolChangedHint:
    case kHintSymbolList:
        // Hints about other symbols are passed over; the pointers are compared here and not
        // followed.
        if (object != m_symbol || !m_symbol)
            return;
        CommitSelection();
        // The copy takes the project's symbol first, so that a later save keeps what was
        // changed elsewhere.
        if (DSymbolContainer* library = GetSymbolContainer())
            if (const DSymbol* stored = library->FindSymbol(m_copy.name.Get()))
                m_copy.Assign(*stored);
        loadPicture();
        updateScrollSizes();
        viewport()->update();
        break;
    case kSymbolDeletedHint:
        if (object != m_symbol || !m_symbol)
            return;
        // A deleted symbol leaves nothing to save, so QuerySaveOnClose must find no change and ask
        // nothing.
        m_modified = false;
        // The close is queued, so the view is not destroyed while it is still handling this
        // notification.
        if (CKDMdiChildWnd* child = frame())
            QMetaObject::invokeMethod(child, &QWidget::close, Qt::QueuedConnection);
        break;
    case kHintProjectReloaded:
        if (CKDMdiChildWnd* child = frame())
            QMetaObject::invokeMethod(child, &QWidget::close, Qt::QueuedConnection);
        break;
    default: break;
    }
}

} // namespace td
