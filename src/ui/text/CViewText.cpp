/*
 * Edits a text block in a window, turning keys, mouse, commands and clipboard contents into
 * changes of the block. The view deals in pixels and the window, while m_cursor holds the caret
 * cell, the selection and the first cell shown; input is converted to rows and columns before it
 * goes to the cursor. Drawing goes into a kept picture, m_backing, and m_stale records which parts
 * of it are out of date; a paint event renews those and copies the picture to the window. Edits
 * run between beginEdit and afterEdit, which carry the block's modified bit to the document.
 */
#include "ui/text/CViewText.h"

#include "core/ProjectAccessors.h"
#include "core/fields/DIOValue.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/OwnTextsScope.h"
#include "objects/text/DTxEndOfBlock.h"
#include "objects/text/DTxObject.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "render/CTextFont.h"
#include "render/front/TerminalPainter.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/panels/DialogFrontEditActions.h"
#include "ui/panels/QPainterFrontCanvas.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ClipboardLibraryTexts.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/WaitCursor.h"
#include "ui/text/TextLineBreak.h"
#include "widgets/DibPainting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <tuple>
#include <vector>

namespace td {

namespace {

constexpr uint32_t kTitleFormat = 568;
constexpr int32_t kMultipleChoiceType = 68;
constexpr int32_t kTextPieceLength = 199;
// A fallback cell while the terminal has no text font.
constexpr int32_t kDefaultCellWidth = 8;
constexpr int32_t kDefaultCellHeight = 8;
// A pointer that left the window during a drag keeps the drag going at this pace.
constexpr int kDragRepeatMs = 50;

// The quotient loses its fraction toward zero, so -5 / 8 gives 0 and not -1: a point less than one
// cell before the origin still counts as the first cell. A zero divisor gives 0.
int32_t divideTowardZero(int32_t a, int32_t b)
{
    return b == 0 ? 0 : a / b;
}

// The display point under a point of the view when the front is drawn from the view's
// top-left corner: the front's keys, LEDs and strips lie in display pixels, counted from
// the display's top-left pixel, so the borders come off.
QPoint frontDisplayPoint(const TerminalPainter& painter, const QPoint& point, int32_t zoom)
{
    // With zoom 2 and a left border of 30, x = 100 becomes 100 / 2 - 30 = 20. A point on the
    // border itself comes out negative.
    const int32_t scale = std::max(zoom, 1);
    return {point.x() / scale - static_cast<int32_t>(painter.GetBorderLeft()),
            point.y() / scale - static_cast<int32_t>(painter.GetBorderTop())};
}

// The create command of a text object type and the converter its model must have.
struct CreateCommand {
    uint32_t id;
    int32_t typeId;
    // Null where no converter is asked for; such a command then depends only on there being a
    // terminal and on the caret's cell accepting an object.
    TObject* (Terminal::*converter)();
};

const CreateCommand kCreateCommands[] = {
    {CViewText::kCreateNumeric, 62, nullptr},
    {CViewText::kCreateBarGraph, 63, &Terminal::GetTOTxAnaBar},
    {CViewText::kCreateDigitalText, 65, nullptr},
    {CViewText::kCreateJump, 67, &Terminal::GetTOTxJump},
    {CViewText::kCreateMultipleChoice, kMultipleChoiceType, &Terminal::GetTOTxMultipleChoice},
    {CViewText::kCreateDateTime, 64, &Terminal::GetTOTxDateTime},
    {CViewText::kCreateText, 71, &Terminal::GetTOTxText},
    {CViewText::kCreateMessage, 104, &Terminal::GetTOTxLibText},
};

const CreateCommand* findCreateCommand(uint32_t id)
{
    // A null result is not an error: it tells the callers that the id is no create command and to
    // look among their other commands.
    for (const CreateCommand& command : kCreateCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

// Makes each text of a block of pasted text a text of the library, the same in every
// language, as a typed text becomes one.
void storePastedTexts(DTextBlock& block, DProject& project)
{
    if (!project.GetLangTool().IsMultiLanguageActive())
        return;
    const bool unicode = project.IsUnicodeTextMode();
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        DMultiLangString* text = nullptr;
        if (auto* string = dynamic_cast<DTxStaticString*>(child))
            text = &string->GetTextField();
        else if (auto* character = dynamic_cast<DTxStaticChar*>(child))
            text = &character->GetTextField();
        // Objects without static text, and texts that already have a library index, are left
        // alone; only index 0 is stored.
        if (!text || text->GetValue().GetLibraryIndex() != 0)
            continue;
        // The text is written back unchanged; the call is made for the library entry and the other
        // languages, not for the wording.
        if (unicode)
            text->SetWideText(text->GetWideText(), false);
        else
            text->SetTextString(text->GetCurrentText(), false);
    }
}

// What a re-layout of a block can change: each object's type, cell and width, and the text
// of static text.
using TextBlockLayoutPrint = std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, std::string>>;

TextBlockLayoutPrint textBlockLayoutPrint(DTextBlock& block)
{
    // Two prints are equal only when the same kinds of object stand in the same order with the
    // same cells, widths and texts, so comparing one taken before with one taken after tells
    // whether anything moved.
    TextBlockLayoutPrint print;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        const auto* object = dynamic_cast<const DTxObject*>(child);
        if (!object)
            continue;
        print.emplace_back(object->GetTypeId(), object->GetRow(), object->GetColumn(), object->GetWidth(),
                           object->IsStaticText() ? object->GetCellText(std::string::npos) : std::string());
    }
    return print;
}

} // namespace

CViewText::CViewText(CKDWinDoc& document, QWidget* parent) : CViewBlockEditor(document, false, parent)
{
    CurrentProjectScope current(document.GetProject());
    // The scroll bar callbacks and the opening of a block below go through the cursor, so it has
    // to exist first.
    m_cursor = std::make_unique<TextBlockCursor>(*this);
    using Action = TextBlockCursor::ScrollAction;
    m_horizontal = CreateScrollBar<Action>(
        Qt::Horizontal, [this](Action step, int at) { m_cursor->OnScrollBar(false, step, at); },
        [this] { return m_cursor->GetFirstColumn(); });
    m_vertical = CreateScrollBar<Action>(
        Qt::Vertical, [this](Action step, int at) { m_cursor->OnScrollBar(true, step, at); },
        [this] { return m_cursor->GetFirstRow(); });
    // The key is one left behind for this kind of view; without it the view starts with no block,
    // which the methods below have to allow for.
    if (const std::optional<int32_t> key = TakePendingOpenKey(kViewTextBlockEditor))
        OpenBlock(*key, false);
}

CViewText::~CViewText() = default;

void CViewText::Register()
{
    RegisterViewFactory(kViewTextBlockEditor, [](CKDWinDoc& document) -> QWidget* { return new CViewText(document); });
}

// ---- block and metrics --------------------------------------------------------------------

std::string CViewText::GetTitle()
{
    if (!m_block)
        return {};
    return FormatC(LoadResString(kTitleFormat).c_str(), static_cast<int>(m_block->GetNo()),
                   m_block->name.Get().c_str());
}

void CViewText::SetBlock(DBlock* block)
{
    // A block of another type gives null here, and the view then behaves as one without a block.
    // The cursor is given the same pointer so that the two never disagree.
    m_block = dynamic_cast<DTextBlock*>(block);
    m_cursor->SetBlock(m_block);
    if (m_block)
        loadFontMetrics();
    repaintAll();
}

DBlock* CViewText::GetBlock() const
{
    return m_block;
}

int32_t CViewText::displayKind() const
{
    Terminal* terminal = GetProject() ? GetProject()->GetTerminal() : nullptr;
    TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    // Without a terminal or display the kind counts as graphic, which lets "#" through in typed
    // and pasted text.
    return display ? display->GetDisplayKind() : TDisplay::kGraphicDisplay;
}

void CViewText::loadFontMetrics()
{
    DProject* project = GetProject();
    Terminal* terminal = project ? project->GetTerminal() : nullptr;
    // Cleared first, so that a missing terminal or block leaves the fallback cell in force instead
    // of a font from before.
    m_font = nullptr;
    if (terminal && m_block) {
        int32_t unicodeFont = -1;
        const int32_t charSet = project->GetLangTool().GetEditCharSet(unicodeFont);
        m_font = terminal->GetPreviewTextFont(m_block->screenSize.GetValue(), 0, charSet);
    }
    // The caret's size and place and every cell's position follow from the font, so both the caret
    // and the whole picture are renewed.
    RebuildCaret(m_overwriteCaret);
    repaintAll();
}

int32_t CViewText::CellWidth() const
{
    if (!m_font)
        return kDefaultCellWidth * m_zoom;
    // The font's own zoom and the view's zoom multiply: a cell 8 wide with spacing 1, font zoom 2
    // and view zoom 2 takes 2 * 9 * 2 = 36 pixels.
    return m_font->GetZoom() * (m_font->GetCellWidth() + m_font->GetHorizontalSpacing()) * m_zoom;
}

int32_t CViewText::CellHeight() const
{
    if (!m_font)
        return kDefaultCellHeight * m_zoom;
    return m_font->GetZoom() * (m_font->GetCellHeight() + m_font->GetVerticalSpacing()) * m_zoom;
}

bool CViewText::IsFrontShownAround() const
{
    // Callers use the project, the block and the front painter without testing them again when
    // this is true. Blocks of report size never get a front around them.
    return GetProject() && GetProject()->showTerminalAround.GetValue() && m_block &&
           m_block->screenSize.GetValue() != DFScreenSize::kReport && GetFrontPainter();
}

// ---- coordinates --------------------------------------------------------------------------

int32_t CViewText::ColumnToX(int32_t column) const
{
    const int32_t first = m_cursor->GetFirstColumn();
    if (IsFrontShownAround()) {
        // The border is cut to whole pixels before the zoom is applied. The other conversions do
        // it in the same order; otherwise cells, clicks and the front would drift apart.
        const auto frontLeft = static_cast<int32_t>(GetFrontPainter()->GetBorderLeft());
        return frontLeft * m_zoom + CellWidth() * (column - first);
    }
    // The margin is added even when the view is scrolled, so the first column shown starts at the
    // same x whatever its number.
    return kLeftMargin + CellWidth() * (column - first);
}

int32_t CViewText::RowToY(int32_t row) const
{
    const int32_t frontTop = IsFrontShownAround() ? static_cast<int32_t>(GetFrontPainter()->GetBorderTop()) : 0;
    return frontTop * m_zoom + CellHeight() * (row - m_cursor->GetFirstRow());
}

int32_t CViewText::XToColumn(int32_t x) const
{
    const int32_t origin =
        IsFrontShownAround() ? m_zoom * static_cast<int32_t>(GetFrontPainter()->GetBorderLeft()) : kLeftMargin;
    // With cells 8 wide and column 5 shown first, a point 20 pixels right of the origin gives 20 /
    // 8 = 2, so column 7. Left of the origin the quotient is 0 for less than a cell, which is why
    // the margin needs the step below.
    int32_t column = divideTowardZero(x - origin, CellWidth()) + m_cursor->GetFirstColumn();
    // A point in the left margin belongs to the column before the first one shown.
    if (x < kLeftMargin && column > 0)
        --column;
    return column;
}

int32_t CViewText::YToRow(int32_t y) const
{
    const int32_t frontTop = IsFrontShownAround() ? static_cast<int32_t>(GetFrontPainter()->GetBorderTop()) : 0;
    // With cells 16 high and row 10 shown first, 40 pixels below the top gives row 12 and 40 above
    // it row 8. The result can be negative near the block's start, so painting limits it to 0.
    return divideTowardZero(y - m_zoom * frontTop, CellHeight()) + m_cursor->GetFirstRow();
}

QRect CViewText::clientRect() const
{
    // The scroll bars are laid out inside the view's own rectangle, so their strips have to come
    // off while they show.
    QRect client = rect();
    if (m_vertical->isVisible())
        client.setRight(client.right() - m_vertical->width());
    if (m_horizontal->isVisible())
        client.setBottom(client.bottom() - m_horizontal->height());
    return client;
}

QRect CViewText::GetTextArea() const
{
    if (IsFrontShownAround()) {
        Terminal* terminal = GetProject()->GetTerminal();
        TDisplay* display = terminal->GetDisplay();
        const auto left = static_cast<int32_t>(GetFrontPainter()->GetBorderLeft());
        const auto top = static_cast<int32_t>(GetFrontPainter()->GetBorderTop());
        // Without a display the area is empty, so no point lies in it and clicks are ignored.
        const int32_t width = display ? display->GetWidth() : 0;
        const int32_t height = display ? display->GetHeight() : 0;
        return QRect(left * m_zoom, top * m_zoom, width * m_zoom, height * m_zoom);
    }
    QRect area = clientRect();
    // The margin strip is kept free only while column 0 is the first one shown. Once the view is
    // scrolled sideways the strip belongs to the text area, which matches drawMargins leaving it
    // undrawn then.
    if (m_cursor->GetFirstColumn() == 0)
        area.setLeft(kLeftMargin);
    return area;
}

QRect CViewText::cellRect(int32_t top, int32_t left, int32_t bottom, int32_t right) const
{
    // Both corners are inclusive, hence the - 1 on the start of the next cell. Columns 2 to 4 of 8
    // pixels run from 16 to 39 past the origin, 24 pixels for three cells.
    return QRect(QPoint(ColumnToX(left), RowToY(top)), QPoint(ColumnToX(right + 1) - 1, RowToY(bottom + 1) - 1));
}

// ---- drawing ------------------------------------------------------------------------------

void CViewText::repaintAll()
{
    // Both steps are needed: update() alone would only copy the old picture to the window again,
    // and the stale region alone would wait for the next paint event.
    m_stale = QRegion(rect());
    update();
}

void CViewText::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void CViewText::relayout()
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each bar stops short by the other's thickness while that one shows, so they do not overlap
    // in the corner.
    m_vertical->setGeometry(width() - extent, 0, extent, height() - (m_horizontal->isVisible() ? extent : 0));
    m_horizontal->setGeometry(0, height() - extent, width() - (m_vertical->isVisible() ? extent : 0), extent);
    // The picture is at least 1 x 1, because a painter cannot draw on an empty image.
    m_backing = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_backing.fill(palette().color(QPalette::Window));
    repaintAll();
    if (!m_block)
        return;
    CurrentProjectScope current(GetProject());
    const QRect area = GetTextArea();
    const int32_t columnsWidth = IsFrontShownAround() ? area.width() : clientRect().width() - kLeftMargin;
    // Only whole cells count: a height of 100 with cells of 16 gives 6 rows. This step needs the
    // bars placed and the area known, so it comes last.
    m_cursor->SetAreaSize(area.height() / CellHeight(), columnsWidth / CellWidth());
}

void CViewText::paintEvent(QPaintEvent* event)
{
    CurrentProjectScope current(GetProject());
    if (m_backing.size() != size()) {
        // A new image holds undefined pixels, so all of it has to be marked stale.
        m_backing = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_stale = QRegion(rect());
    }
    if (!CheckBlock())
        return;
    // Stale parts outside the exposed region stay recorded and are drawn when a later event
    // reaches them.
    const QRegion redraw = m_stale.intersected(event->region());
    if (!redraw.isEmpty()) {
        paintRect(redraw.boundingRect());
        // The whole bounding rectangle was drawn, which may be more than the region asked for, so
        // the same rectangle is taken off the stale region.
        m_stale -= redraw.boundingRect();
    }
    QPainter painter(this);
    for (const QRect& part : event->region())
        painter.drawImage(part, m_backing, part);
    // The caret is painted on the window only and never into the kept picture, so moving it does
    // not require any cells to be drawn again.
    PaintCaret(painter);
}

void CViewText::paintRect(const QRect& rect)
{
    const bool front = IsFrontShownAround();
    // Points above or left of the block give negative cells, which are limited to 0 before the
    // block is asked for them.
    int32_t top = std::max(YToRow(rect.top()), 0);
    int32_t left = std::max(XToColumn(rect.left()), 0);
    int32_t bottom = std::max(YToRow(rect.bottom()), 0);
    int32_t right = std::max(XToColumn(rect.right()), 0);
    {
        // This painter has to end with the inner scope: DrawText and DrawGuideLines open painters
        // of their own on the same image, and Qt allows only one at a time.
        QPainter painter(&m_backing);
        painter.setClipRect(rect);
        painter.fillRect(rect, GetBlockBgColor());
        TerminalPainter* frontPainter = front ? this->GetFrontPainter() : nullptr;
        if (!frontPainter || !frontPainter->HasFront())
            drawMargins(painter);
        if (frontPainter) {
            QPainterFrontCanvas canvas(painter);
            // Right and bottom get + 1 because a QRect includes its last pixel, while this
            // rectangle ends past it.
            frontPainter->DrawFront(canvas, {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}, 0, 0, m_zoom);
        }
    }
    if (front) {
        TDisplay* display = GetProject()->GetTerminal()->GetDisplay();
        top = std::max(top, m_cursor->GetFirstRow());
        left = std::max(left, m_cursor->GetFirstColumn());
        if (display) {
            // The front leaves room for one display of text only: starting at row 4 with 8 text
            // rows, the last row drawn is at most 11.
            bottom = std::min(bottom, top + display->GetTextRows() - 1);
            right = std::min(right, left + display->GetTextColumns() - 1);
        }
    }
    // The guide lines are taken off and put back over the cells drawn, which may reach
    // past the rectangle.
    m_guideClip = cellRect(top, left, bottom, right).united(rect).intersected(GetTextArea());
    m_cursor->PaintCells(top, left, bottom, right);
    // An invalid rectangle makes DrawGuideLines use the whole text area again for calls from
    // outside a paint.
    m_guideClip = QRect();
}

void CViewText::drawMargins(QPainter& painter)
{
    if (!m_block)
        return;
    const int32_t x0 = ColumnToX(0);
    const int32_t firstRow = m_cursor->GetFirstRow();
    const int32_t lastRow = firstRow + m_cursor->GetVisibleRows();
    TDisplay* display = GetProject()->GetTerminal() ? GetProject()->GetTerminal()->GetDisplay() : nullptr;
    const int32_t textRows = display ? display->GetTextRows() : 0;
    const int32_t width = m_block->GetWidth();
    // Marks where each display page begins: with 8 text rows, rows 8 and 16 get a tick. Row 0 gets
    // none because the loop starts at 1. Width 0 or an unknown row count means no ticks at all.
    auto tickRows = [&](auto draw) {
        if (width == 0 || textRows <= 0)
            return;
        for (int32_t row = std::max(firstRow, 1); row <= lastRow; ++row) {
            if (row % textRows == 0)
                draw(RowToY(row));
        }
    };
    painter.setPen(Qt::black);
    if (m_cursor->GetFirstColumn() == 0) {
        // From the text outwards come three pixels of block background with a black line in the
        // middle one, then grey to the window's edge.
        painter.fillRect(QRect(QPoint(x0 - 3, 0), QPoint(x0 - 1, height())), GetBlockBgColor());
        painter.fillRect(QRect(QPoint(0, 0), QPoint(x0 - 4, height())), Qt::lightGray);
        painter.drawLine(x0 - 2, 0, x0 - 2, height());
        tickRows([&](int32_t y) { painter.drawLine(x0 - 2, y, 0, y); });
    }
    // A block of width 0 has no right edge, so neither the line nor the grey area beyond it is
    // drawn.
    if (width != 0) {
        const int32_t xw = ColumnToX(width);
        painter.drawLine(xw, 0, xw, height());
        painter.fillRect(QRect(QPoint(xw + 2, 0), QPoint(this->width(), height())), Qt::lightGray);
        tickRows([&](int32_t y) { painter.drawLine(xw + 2, y, this->width(), y); });
    }
}

void CViewText::DrawText(int32_t row, int32_t column, const std::string& text, bool selected)
{
    if (text.empty() || m_backing.isNull())
        return;
    std::string shown = text;
    // Line breaks show as blanks where the model keeps no row width.
    if (m_block && !m_block->blockWidth.IsSupported() && m_block->GetWidth() == 0)
        std::replace(shown.begin(), shown.end(), kLineBreak, ' ');
    QColor foreground = GetBlockFgColor();
    QColor background = GetBlockBgColor();
    if (selected)
        std::swap(foreground, background);
    // Each byte of the text takes one cell, so the length of the string gives the width of the
    // rectangle.
    const QRect cells = cellRect(row, column, row, column + static_cast<int32_t>(shown.size()) - 1);
    QPainter painter(&m_backing);
    painter.setClipRect(GetTextArea());
    painter.fillRect(cells, background);
    // Without a font the cells still get their background, which wipes out whatever was there
    // before.
    if (!m_font)
        return;
    HDIB dib = DibCreate(cells.width(), cells.height(), 8);
    if (!dib)
        return;
    // Entry 0 is the background and entry 1 the foreground, the two indices given to the font's
    // DrawText below. The mask takes off the alpha byte that a QRgb carries.
    DibSetColorTable(*dib, {background.rgb() & 0xFFFFFFu, foreground.rgb() & 0xFFFFFFu});
    m_font->DrawText(*dib, 0, 0, shown, 1, 0, m_zoom);
    painter.drawImage(cells.topLeft(), DibToImage(*dib));
}

void CViewText::DrawGuideLines()
{
    if (!m_block || !m_block->HasFreeRows() || m_backing.isNull())
        return;
    TDisplay* display = GetProject()->GetTerminal() ? GetProject()->GetTerminal()->GetDisplay() : nullptr;
    if (!display)
        return;
    const bool textSizes = display->IsTextDisplay();
    if (textSizes && m_block->screenSize.GetValue() == DFScreenSize::kReport)
        return;
    // On a text display the page size comes from the block's own screen size; on others it is the
    // display's.
    const int32_t columns = textSizes ? m_block->screenSize.GetColumns() : display->GetTextColumns();
    const int32_t rows = textSizes ? m_block->screenSize.GetRows() : display->GetTextRows();
    // The row count is a divisor below, so zero has to leave here.
    if (rows <= 0)
        return;
    const QRect area = GetTextArea();
    QPainter painter(&m_backing);
    // While a rectangle is being painted only its part of the lines is inverted; inverting lines
    // outside it would wipe them out there.
    painter.setClipRect(m_guideClip.isValid() ? m_guideClip : area);
    // Inverting lines: a second drawing gives the pixels back.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(Qt::black);
    const int32_t xc = ColumnToX(columns);
    if (!IsFrontShownAround())
        painter.drawLine(xc, 0, xc, height());
    const int32_t firstRow = m_cursor->GetFirstRow();
    // The last page boundary at or before the first row shown: with pages of 8 and first row 19 it
    // is 16. Row 0, the block's own top, gets no line, so the loop then begins at the next page.
    int32_t row = rows * (firstRow / rows);
    if (row == 0)
        row = rows;
    for (; RowToY(row) < height(); row += rows) {
        const int32_t y = RowToY(row);
        // Boundaries above the text area fail this test. The line starts one pixel left of the
        // vertical one, since a pixel inverted by both would look as if it had no line.
        if (area.contains(xc - 1, y))
            painter.drawLine(xc - 1, y, ColumnToX(0), y);
    }
}

void CViewText::InvalidateCells(int32_t top, int32_t left, int32_t bottom, int32_t right)
{
    // Cells outside the window are cut off here; scrolling them into view has to mark them stale
    // by itself.
    const QRect area = cellRect(top, left, bottom, right).intersected(rect());
    m_stale += area;
    update(area);
}

void CViewText::ScrollCells(int32_t top, int32_t left, int32_t bottom, int32_t right, int32_t rows, int32_t columns)
{
    const QRect area = cellRect(top, left, bottom, right).intersected(GetTextArea());
    const int dx = columns * CellWidth();
    const int dy = rows * CellHeight();
    // Drawn a second time, the lines vanish before the pixels move and are put back at their
    // proper places afterwards. Without this the move would carry copies of them along.
    DrawGuideLines();
    {
        // The source is copied out first, because the area moved and the area written overlap in
        // the same image.
        const QImage moved = m_backing.copy(area);
        QPainter painter(&m_backing);
        painter.setClipRect(area);
        painter.drawImage(area.topLeft() + QPoint(dx, dy), moved);
    }
    DrawGuideLines();
    // What the move uncovered is drawn again from the block.
    m_stale += QRegion(area) - QRegion(area.translated(dx, dy));
    update(area);
}

void CViewText::UpdateWindow()
{
    // Unlike update(), repaint() paints before it returns.
    repaint();
}

QImage CViewText::GrabCells()
{
    // Brings the stale parts up to date before the copy is taken. The result shows no caret, as
    // that is not part of the kept picture.
    repaint();
    return m_backing.copy();
}

// ---- caret --------------------------------------------------------------------------------

void CViewText::PlaceCaret(int32_t row, int32_t column)
{
    m_caretRow = row;
    m_caretColumn = column;
    updateCaretRect();
    showCaretPosition();
}

void CViewText::showCaretPosition()
{
    if (CMainFrame* frame = GetMainFrame()) {
        // Rows and columns count from 0 inside the view and from 1 in the status bar.
        frame->SetMessageText(QString("%1, %2").arg(m_caretRow + 1).arg(m_caretColumn + 1));
        frame->GetStatusBar()->SetOverwrite(m_overwriteCaret);
    }
}

void CViewText::RebuildCaret(bool overwrite)
{
    m_overwriteCaret = overwrite;
    updateCaretRect();
    showCaretPosition();
}

void CViewText::updateCaretRect()
{
    const int32_t scale = m_font ? m_font->GetZoom() : 1;
    const int32_t charWidth = m_font ? m_font->GetCellWidth() : kDefaultCellWidth;
    const int32_t charHeight = m_font ? m_font->GetCellHeight() : kDefaultCellHeight;
    // Overwriting shows a block as wide as the character, inserting a bar of 2 pixels times the
    // zoom. The font's spacing is left out, so the caret can be narrower than its cell.
    const int32_t width = m_overwriteCaret ? scale * charWidth * m_zoom : 2 * m_zoom;
    const int32_t height = scale * charHeight * m_zoom;
    const bool visible = m_caretRow >= m_cursor->GetFirstRow() &&
                         m_caretRow < m_cursor->GetFirstRow() + m_cursor->GetVisibleRows() &&
                         m_caretColumn >= m_cursor->GetFirstColumn() &&
                         m_caretColumn < m_cursor->GetFirstColumn() + m_cursor->GetVisibleColumns();
    // A caret outside the cells shown is parked far off the window instead of being hidden, so
    // hiding and showing it stays a separate matter.
    const QPoint at = visible ? QPoint(ColumnToX(m_caretColumn), RowToY(m_caretRow)) : QPoint(-1000, -1000);
    MoveCaret(QRect(at, QSize(width, height)));
}

void CViewText::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    updateCaretRect();
}

bool CViewText::focusNextPrevChild(bool)
{
    // Tab is a key of the editor, not a move to another control.
    return false;
}

// ---- scroll bars --------------------------------------------------------------------------

void CViewText::UpdateScrollBars(const ScrollBar& horizontal, const ScrollBar& vertical)
{
    // Both values have to be read before ApplyScrollBars changes the visibility. The new layout
    // hands the cursor another area size, so it is left to the event loop rather than run inside
    // this call.
    const bool shownBefore = m_horizontal->isVisible() || m_vertical->isVisible();
    const bool changed = m_horizontal->isVisible() != horizontal.visible || m_vertical->isVisible() != vertical.visible;
    ApplyScrollBars(*m_horizontal, horizontal, m_cursor->GetVisibleColumns(), *m_vertical, vertical,
                    m_cursor->GetVisibleRows());
    // A bar that came or went changes the cells the window holds.
    if (changed && (shownBefore || horizontal.visible || vertical.visible))
        QTimer::singleShot(0, this, &CViewText::relayout);
}

// ---- keys and characters ------------------------------------------------------------------

void CViewText::keyPressEvent(QKeyEvent* event)
{
    CurrentProjectScope current(GetProject());
    if (!CheckBlock())
        return;
    beginEdit();
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    TextBlockCursor& cursor = *m_cursor;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Where the block has a width, or the project several languages, Enter also takes the
        // caret to the start of the next row. Elsewhere, or with Ctrl, it only types the line
        // break.
        if (!ctrl && (m_block->GetWidth() != 0 || GetProject()->IsMultiLanguageOn())) {
            cursor.TypeChar(kLineBreak);
            cursor.MoveDown(false);
            cursor.MoveTo(cursor.GetRow(), 0, false);
        } else {
            cursor.TypeChar(kLineBreak);
        }
        break;
    case Qt::Key_Home: ctrl ? cursor.Top(shift) : cursor.Home(shift); break;
    case Qt::Key_End: ctrl ? cursor.EndOfBlock(shift) : cursor.End(shift); break;
    case Qt::Key_PageUp:
        if (!ctrl)
            cursor.PageUp(shift);
        break;
    case Qt::Key_PageDown:
        if (!ctrl)
            cursor.PageDown(shift);
        break;
    case Qt::Key_Left:
        if (!ctrl)
            cursor.MoveLeft(shift);
        break;
    case Qt::Key_Right:
        if (!ctrl)
            cursor.MoveRight(shift);
        break;
    case Qt::Key_Up:
        if (!ctrl)
            cursor.MoveUp(shift);
        break;
    case Qt::Key_Down:
        if (!ctrl)
            cursor.MoveDown(shift);
        break;
    case Qt::Key_Insert:
        if (!ctrl)
            cursor.ToggleOverwrite();
        break;
    case Qt::Key_Delete:
        if (!ctrl)
            cursor.DeleteAtCursor();
        break;
    case Qt::Key_F4:
        if (!ctrl)
            cursor.EditObjectAt(cursor.GetRow(), cursor.GetColumn());
        break;
    case Qt::Key_F11:
        if (ctrl) {
            // A re-layout that changed the objects is an edit the project has to save.
            const TextBlockLayoutPrint before = textBlockLayoutPrint(*m_block);
            m_block->AdjustAllText(true);
            if (textBlockLayoutPrint(*m_block) != before)
                m_block->SetModified(true);
            repaintAll();
        }
        break;
    case Qt::Key_F12:
        if (ctrl)
            CompareWithOtherProjects();
        break;
    case Qt::Key_Backspace:
        // At the very first cell there is nothing before the caret to delete.
        if (cursor.GetRow() != 0 || cursor.GetColumn() != 0)
            cursor.Backspace();
        break;
    default:
        // One key press can yield several bytes after conversion, and each is typed as a character
        // of its own. Keys without text, such as Shift alone, do nothing here.
        if (!ctrl && !event->text().isEmpty()) {
            for (char c : Utf8ToOem(event->text().toStdString()))
                typeCharacter(c);
        }
        break;
    }
    // Runs after plain caret moves too; these leave the modified bit clear, so the document is not
    // marked.
    afterEdit();
}

void CViewText::typeCharacter(char c)
{
    if (c == '#' && displayKind() != TDisplay::kGraphicDisplay)
        return;
    // Line breaks are refused here because the Enter key types them directly through the cursor,
    // with its own handling of rows.
    if (c == '\n' || c == kLineBreak || !DTextBlock::IsTextChar(c))
        return;
    m_cursor->TypeChar(c);
}

void CViewText::beginEdit()
{
    // The block's bit stays set from reading and earlier edits: cleared here, it tells
    // afterEdit whether this edit changed the block (nothing else reads a text block's bit).
    m_block->SetModified(false);
}

void CViewText::afterEdit()
{
    // The document's flag is only ever set here, so an edit that changes nothing does not undo the
    // record of an earlier one.
    if (m_block && m_block->IsModified())
        GetDocument().SetModifiedFlag(true);
}

// ---- mouse --------------------------------------------------------------------------------

void CViewText::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Presses on the margin, the grey area or the front are ignored, so no drag can start there.
    if (event->button() != Qt::LeftButton || !GetTextArea().contains(at))
        return;
    CurrentProjectScope current(GetProject());
    if (!CheckBlock())
        return;
    setFocus(Qt::MouseFocusReason);
    m_cursor->OnMouseDown(YToRow(at.y()), XToColumn(at.x()), event->modifiers().testFlag(Qt::ShiftModifier));
}

void CViewText::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    setCursor(GetTextArea().contains(at) ? Qt::IBeamCursor : Qt::ArrowCursor);
    CurrentProjectScope current(GetProject());
    if (!m_block)
        return;
    if ((event->buttons() & Qt::LeftButton) && m_cursor->IsDragging()) {
        m_cursor->OnMouseMove(YToRow(at.y()), XToColumn(at.x()));
        // Outside the window the drag keeps scrolling while the button stays down.
        if (!rect().contains(at)) {
            // The timer feeds a made-up move event back into this method, which starts the next
            // timer while the pointer is still outside. The chain ends when the drag is over, the
            // button is up or the pointer is back inside; if the view is destroyed, Qt drops the
            // timer with it.
            QTimer::singleShot(kDragRepeatMs, this, [this] {
                if (!m_cursor->IsDragging() || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
                    return;
                const QPointF local = mapFromGlobal(QCursor::pos());
                QMouseEvent again(QEvent::MouseMove, local, QCursor::pos(), Qt::NoButton, Qt::LeftButton,
                                  QGuiApplication::keyboardModifiers());
                mouseMoveEvent(&again);
            });
        }
    }
}

void CViewText::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_block)
        return;
    CurrentProjectScope current(GetProject());
    const QPoint at = event->position().toPoint();
    // There is no test against the text area, unlike on the press: a drag may end anywhere, and
    // the cursor has to learn that it is over.
    m_cursor->OnMouseUp(YToRow(at.y()), XToColumn(at.x()));
}

void CViewText::mouseDoubleClickEvent(QMouseEvent* event)
{
    CurrentProjectScope current(GetProject());
    if (!CheckBlock())
        return;
    const QPoint at = event->position().toPoint();
    if (GetTextArea().contains(at)) {
        beginEdit();
        m_cursor->EditObjectAt(YToRow(at.y()), XToColumn(at.x()));
        afterEdit();
        return;
    }
    // Outside the text area a double click goes to the front, if shown, in display pixels rather
    // than cells.
    if (TerminalPainter* painter = IsFrontShownAround() ? GetFrontPainter() : nullptr) {
        DialogFrontEditActions actions(this);
        const QPoint onDisplay = frontDisplayPoint(*painter, at, m_zoom);
        if (painter->EditAtPoint(actions, m_block, onDisplay.x(), onDisplay.y()))
            repaintAll();
    }
}

// ---- tips and selection -------------------------------------------------------------------

bool CViewText::GetToolTipText(const QPoint& point, std::string& text, const DBase*& object)
{
    if (!m_block)
        return false;
    CurrentProjectScope current(GetProject());
    if (!GetTextArea().contains(point)) {
        TerminalPainter* painter = IsFrontShownAround() ? GetFrontPainter() : nullptr;
        if (!painter)
            return false;
        const QPoint onDisplay = frontDisplayPoint(*painter, point, m_zoom);
        uintptr_t identity = 0;
        // Outside the text the front describes what lies under the point, and the tip is then
        // attributed to the block as a whole.
        if (!painter->DescribeAtPoint(m_block, onDisplay.x(), onDisplay.y(), text, identity))
            return false;
        object = m_block;
        return !text.empty();
    }
    DTxObject* covering = m_block->FindCovering(YToRow(point.y()), XToColumn(point.x()));
    // Plain text and the end mark get no tip, as the cell itself already shows all there is.
    if (!covering || covering->IsStaticText() || covering->IsEndOfBlock())
        return false;
    // The object's kind (an OEM text, as the project holds texts), then the signals it shows.
    covering->GetTypeDisplayName(text);
    text = OemToAnsi(text);
    // The levels run until no enumerator is returned, and the fields of a level until the
    // enumerator gives false. Only signal fields with a description add to the text: a kind "Jump"
    // with a signal "M10" reads "Jump M10".
    for (int32_t level = 0; FieldEnumerator fields = covering->GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; fields(*covering, n, &ref); ++n) {
            auto* io = dynamic_cast<DIOValue*>(ref.field);
            const std::string signal = io ? io->GetDescription() : std::string();
            if (!signal.empty())
                text += " " + signal;
        }
    }
    object = covering;
    return !text.empty();
}

bool CViewText::ApplyToSelection(CRefIOTable& table)
{
    // True means that the walk was not stopped, so having no selection counts as success.
    if (!m_block || !m_cursor->HasSelection())
        return true;
    const DTextBlock::Cell start = m_cursor->GetSelectionStart();
    const DTextBlock::Cell end = m_cursor->GetSelectionEnd();
    // Compares cells in reading order. The start belongs to the selection and the end does not:
    // from (1, 5) to (2, 3), an object at (1, 5) or (2, 2) is taken and one at (2, 3) is not. An
    // object's first cell decides, even if it reaches into the selection.
    auto before = [](int32_t r1, int32_t c1, int32_t r2, int32_t c2) { return r1 < r2 || (r1 == r2 && c1 < c2); };
    DContainer::Position position;
    for (DBase* child = m_block->GetFirst(position); child; child = m_block->GetNext(position)) {
        auto* object = dynamic_cast<DTxObject*>(child);
        if (!object || before(object->GetRow(), object->GetColumn(), start.row, start.col) ||
            !before(object->GetRow(), object->GetColumn(), end.row, end.col))
            continue;
        // The first refusal ends the walk; references gathered up to then stay in the table.
        if (!object->CollectIOReferences(table))
            return false;
    }
    return true;
}

// ---- hints and frame ----------------------------------------------------------------------

void CViewText::OnInitialUpdate()
{
    CViewBlockEditor::OnInitialUpdate();
    CurrentProjectScope current(GetProject());
    Terminal* terminal = GetProject() ? GetProject()->GetTerminal() : nullptr;
    TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    // A display of 320 pixels or more in either direction starts at zoom 1, smaller ones and a
    // missing display at 2. The zoom comes first because the frame size below is computed from it.
    setZoom(display && (display->GetWidth() >= 320 || display->GetHeight() >= 320) ? 1 : 2);
    setFocus();
    FitFrame();
    loadFontMetrics();
    m_cursor->UpdateScrollBars();
}

void CViewText::setZoom(int32_t zoom)
{
    // Values out of range are limited here, so callers may simply add or subtract 1. The frame is
    // not resized; callers that want that call FitFrame afterwards.
    m_zoom = std::clamp(zoom, 1, kMaxZoom);
    updateCaretRect();
    repaintAll();
}

void CViewText::OnUpdate(CKDView* sender, int32_t hint, DBase* object)
{
    if (!CheckBlock())
        return;
    CurrentProjectScope current(GetProject());
    // Cases that break go on to renew the frame title and inform the base class; those that return
    // have done all there is to do.
    switch (hint) {
    case kHintRepaint21:
    case kHintRefit: FitFrame(); break;
    case kHintToolbox:
        if (CMainFrame* frame = GetMainFrame())
            frame->UpdateToolPalettes();
        break;
    case kHintFontChanged: loadFontMetrics(); return;
    case kHintEditObject:
        // Only the view whose block holds the object reacts; the others ignore the hint. The caret
        // goes to the object first, so that it is in place when the object's editing begins.
        if (auto* text = dynamic_cast<DTxObject*>(object); text && text->GetParent() == m_block) {
            m_cursor->MoveTo(text->GetRow(), text->GetColumn(), false);
            beginEdit();
            m_cursor->EditObjectAt(text->GetRow(), text->GetColumn());
            afterEdit();
        }
        return;
    case kHintBlocksChanged: loadFontMetrics(); break;
    // The texts change with the language index shown: the kept picture is painted anew.
    case kHintRepaint27: repaintAll(); break;
    default: break;
    }
    if (CKDMdiChildWnd* frame = GetFrame())
        frame->OnUpdateFrameTitle();
    CViewBlockEditor::OnUpdate(sender, hint, object);
}

void CViewText::FitFrame()
{
    CKDMdiChildWnd* frame = GetFrame();
    CMainFrame* mainFrame = GetMainFrame();
    // A maximized or minimized frame keeps its size, as setting a geometry would take it out of
    // that state.
    if (!frame || !mainFrame || !m_block || frame->isMaximized() || frame->isMinimized())
        return;
    CurrentProjectScope current(GetProject());
    const QRect bounds = mainFrame->GetMdiArea()->viewport()->rect();
    // The difference between frame and view is what borders and title take up; it is added to the
    // size wanted for the contents.
    const int32_t extraWidth = frame->width() - width();
    const int32_t extraHeight = frame->height() - height();
    const int32_t scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    if (IsFrontShownAround()) {
        TerminalPainter* painter = GetFrontPainter();
        TDisplay* display = GetProject()->GetTerminal()->GetDisplay();
        const auto border = [](double value) { return static_cast<int32_t>(value); };
        // With a display 240 wide, borders of 20 on either side and zoom 2, the contents need (240
        // + 40) * 2 = 560 pixels, plus the frame's own share and a scroll bar.
        frameWidth = (display->GetWidth() + border(painter->GetBorderLeft()) + border(painter->GetBorderRight())) *
                         m_zoom + extraWidth + scrollBar;
        frameHeight = (display->GetHeight() + border(painter->GetBorderTop()) + border(painter->GetBorderBottom())) *
                          m_zoom + extraHeight;
    } else {
        // Zero columns stands for a block without a fixed width; it gets nearly the full width of
        // the main window's area instead of a computed one.
        int32_t columns = 0;
        if (m_block->screenSize.IsSupported() && m_block->screenSize.GetValue() != DFScreenSize::kReport)
            columns = m_block->screenSize.GetColumns();
        else if (m_block->GetWidth() != 0)
            columns = m_block->GetWidth();
        frameWidth = columns != 0 ? columns * CellWidth() + 2 * kLeftMargin + extraWidth + scrollBar
                                  : bounds.width() - extraWidth;
        frameHeight = bounds.height() - extraHeight;
    }
    frameWidth = std::min(frameWidth, bounds.width());
    QPoint at = frame->pos();
    // The frame is pushed left and up until it fits, then held at 0, so that one larger than the
    // area still shows its top left corner.
    if (at.x() + frameWidth > bounds.width())
        at.setX(bounds.width() - frameWidth);
    if (at.y() + frameHeight > bounds.height())
        at.setY(bounds.height() - frameHeight);
    at.setX(std::max(at.x(), 0));
    at.setY(std::max(at.y(), 0));
    frame->setGeometry(QRect(at, QSize(frameWidth, frameHeight)));
    repaintAll();
}

void CViewText::OnFrameActivate()
{
    if (!m_block)
        return;
    // The status bar and the colour buttons belong to the main frame and serve whichever view is
    // active, so each view writes its own values when its turn comes.
    showCaretPosition();
    CMainFrame* frame = GetMainFrame();
    for (uint32_t id : {uint32_t(kBackgroundColour), uint32_t(kForegroundColour)}) {
        if (auto* button = frame ? dynamic_cast<CColorSelectButton*>(frame->GetBarControl(id)) : nullptr)
            button->SetColor(id == kBackgroundColour ? static_cast<const DFColor&>(m_block->bgColor)
                                                     : static_cast<const DFColor&>(m_block->fgColor));
    }
}

// ---- commands -----------------------------------------------------------------------------

bool CViewText::canInsert() const
{
    // The question can come from outside any event of this view, so the current project is set
    // here before the cursor looks at the block.
    CurrentProjectScope current(GetProject());
    return m_block && m_cursor->CanInsertHere();
}

bool CViewText::HandlesCommand(uint32_t id, bool& enabled) const
{
    Terminal* terminal = GetProject() ? GetProject()->GetTerminal() : nullptr;
    if (const CreateCommand* command = findCreateCommand(id)) {
        // The result says whether the id is known and the flag whether it can be used now. The
        // converter is fetched through the member pointer only to see whether the terminal has one
        // for this object type.
        enabled = terminal && (!command->converter || (terminal->*command->converter)()) && canInsert();
        return true;
    }
    const bool selection = m_block && m_cursor->HasSelection();
    switch (id) {
    case kEditPaste: {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // A selection is enough even where nothing could be inserted at the caret, because pasting
        // replaces it. The clipboard has to hold a text block or plain text.
        enabled = (selection || canInsert()) &&
                  (ClipboardHasObjectsOfType(DTextBlock::kTypeId) || (data && data->hasText()));
        return true;
    }
    case kEditCopy:
    case kEditCut: enabled = selection; return true;
    case kEditClear: enabled = selection; return true;
    case kZoomIn: enabled = m_zoom < kMaxZoom; return true;
    case kZoomOut: enabled = m_zoom > 1; return true;
    case kToolbox: enabled = true; return true;
    case kForegroundColour:
    case kBackgroundColour: {
        TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
        // With two colours or fewer there is nothing to choose, so the colour commands are
        // disabled.
        enabled = display && display->GetColorCount() > 2;
        return true;
    }
    default: return CViewBlockEditor::HandlesCommand(id, enabled);
    }
}

bool CViewText::IsCommandChecked(uint32_t id) const
{
    const CMainFrame* frame = GetMainFrame();
    return id == kToolbox && frame && frame->GetPalette(CMainFrame::TextPalette)->isVisible();
}

void CViewText::OnCommand(uint32_t id)
{
    CurrentProjectScope current(GetProject());
    if (!CheckBlock())
        return;
    beginEdit();
    if (const CreateCommand* command = findCreateCommand(id)) {
        // This path returns before the common afterEdit below, which is why createObject calls it
        // itself.
        createObject(command->typeId);
        return;
    }
    switch (id) {
    case kEditPaste: paste(); break;
    case kEditCopy: copy(false); break;
    case kEditCut: copy(true); break;
    case kEditClear: m_cursor->DeleteAtCursor(); break;
    case kZoomIn:
    case kZoomOut:
        // The frame is fitted after the new zoom is set, since its size is computed from the
        // zoomed cells.
        setZoom(m_zoom + (id == kZoomIn ? 1 : -1));
        FitFrame();
        break;
    case kToolbox:
        if (CMainFrame* frame = GetMainFrame())
            frame->ToggleEditorPalette(CMainFrame::TextPalette);
        break;
    default: CViewBlockEditor::OnCommand(id); break;
    }
    afterEdit();
}

void CViewText::createObject(int32_t typeId)
{
    m_cursor->CreateObject(typeId);
    afterEdit();
}

void CViewText::OnPaletteCommand(uint32_t controlId, int value, const std::string&)
{
    CurrentProjectScope current(GetProject());
    if (!CheckBlock())
        return;
    beginEdit();
    if (controlId == kToolboxChar) {
        const char c = static_cast<char>(value);
        // Characters picked from the toolbox pass the same filter as typed ones, so the palette
        // cannot enter what the keyboard may not.
        typeCharacter(c);
    } else if (controlId == kForegroundColour || controlId == kBackgroundColour) {
        setBlockColour(controlId == kForegroundColour, value);
    }
    afterEdit();
}

void CViewText::setBlockColour(bool foreground, int value)
{
    DFColor& colour = foreground ? static_cast<DFColor&>(m_block->fgColor) : static_cast<DFColor&>(m_block->bgColor);
    colour.SetValue(static_cast<uint32_t>(value));
    // Set by hand so that afterEdit in the caller finds the change and marks the document.
    m_block->SetModified(true);
    m_block->ComputeSize();
    repaintAll();
}

// ---- clipboard ----------------------------------------------------------------------------

QString CViewText::SelectionText()
{
    std::unique_ptr<DTextBlock> copied = m_cursor->CopySelection();
    if (!copied)
        return {};
    // Rows from 0 on while the row starts before the copy's last object (its end mark).
    DTxObject* last = nullptr;
    DContainer::Position position;
    for (DBase* child = copied->GetFirst(position); child; child = copied->GetNext(position)) {
        if (auto* object = dynamic_cast<DTxObject*>(child))
            last = object;
    }
    // The end mark's row counts only if something stands before the mark: at (2, 5) there are 3
    // rows, at (2, 0) only 2.
    const int32_t rowCount = last ? last->GetRow() + (last->GetColumn() > 0 ? 1 : 0) : 0;
    std::vector<std::string> rows = copied->RenderRows(kCopiedColumns);
    // Brings the rendered rows to exactly that count, cutting surplus ones or adding empty ones.
    rows.resize(static_cast<size_t>(rowCount));
    std::string text;
    for (const std::string& row : rows)
        text += row + "\r\n";
    return QString::fromStdString(OemToUtf8(text));
}

void CViewText::copy(bool cut)
{
    const ClipboardLibraryTexts texts(GetProject(), ClipboardLibraryTexts::Copies::OwnTexts);
    // The text has to be made before Cut removes the selection. It waits in a member for
    // StoreClipboardObjects to add it to the objects, and is cleared afterwards so that a later
    // store does not carry old text along.
    m_copyText = SelectionText();
    if (cut)
        m_cursor->Cut();
    else
        m_cursor->Copy();
    m_copyText.reset();
}

bool CViewText::StoreClipboardObjects(const std::string& bytes)
{
    const QString format = GetObjectClipboardFormat();
    if (format.isEmpty())
        return false;
    auto* data = new QMimeData;
    // Objects and plain text go into one data object, because each setMimeData call replaces the
    // clipboard's whole contents. The clipboard takes ownership of it.
    data->setData(format, QByteArray(bytes.data(), qsizetype(bytes.size())));
    if (m_copyText)
        data->setText(*m_copyText);
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

std::string CViewText::GetClipboardObjects()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString format = GetObjectClipboardFormat();
    // No clipboard data, no registered format and no objects of that format all give an empty
    // string, so callers cannot tell them apart.
    if (!data || format.isEmpty() || !data->hasFormat(format))
        return {};
    const QByteArray bytes = data->data(format);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

void CViewText::paste()
{
    const ClipboardLibraryTexts texts(GetProject(), ClipboardLibraryTexts::Copies::OwnTexts);
    WaitCursor wait;
    HideCaret();
    // Objects are preferred to text: a copy made in this view offers both, and the text alone
    // would lose everything but the characters.
    if (ClipboardHasObjectsOfType(DTextBlock::kTypeId)) {
        m_cursor->PasteObjects();
    } else if (const QMimeData* data = QGuiApplication::clipboard()->mimeData(); data && data->hasText()) {
        pasteText(Utf8ToOem(data->text().toStdString()));
    }
    ShowCaret();
    // The pasted text can change the block's extent, so the bars are worked out again at the end.
    m_cursor->UpdateScrollBars();
}

void CViewText::pasteText(const std::string& oem)
{
    // The text as the block takes it: line breaks from CR LF, refused characters as "?".
    std::string text;
    for (size_t i = 0; i < oem.size(); ++i) {
        char c = oem[i];
        // Only the pair counts as one line break, and the index skips its second half: "A", CR,
        // LF, "B" becomes "A", the break, "B".
        if (c == '\r' && i + 1 < oem.size() && oem[i + 1] == '\n') {
            text += kLineBreak;
            ++i;
            continue;
        }
        if ((c == '#' && displayKind() != TDisplay::kGraphicDisplay) || !DTextBlock::IsTextChar(c))
            c = '?';
        text += c;
    }
    // The text in a block of its own, for its size and to be pasted as a block: it ends with
    // the end-of-block mark on the cell after the text, so that the paste makes room for all
    // of it. In a multi-language project a line break only starts the next row, as Enter does.
    const bool multiLanguage = GetProject()->IsMultiLanguageOn();
    DTextBlock scratch;
    // The scratch block gets the target's width, so the text wraps there as it will in the target.
    scratch.blockWidth.SetValue(m_block->blockWidth.GetValue());
    int32_t row = 0;
    int32_t column = 0;
    {
        // Laid out character by character, the texts stay texts of their own until whole.
        NewTextsScope whole;
        // The pieces only divide the walk; row and column carry on from one piece to the next, so
        // the split leaves no trace in the result.
        for (size_t start = 0; start < text.size(); start += kTextPieceLength) {
            for (char c : text.substr(start, kTextPieceLength)) {
                if (multiLanguage && c == kLineBreak) {
                    ++row;
                    column = 0;
                } else {
                    // Row and column move on with each character inserted. In a project with
                    // several languages "AB", a break and "C" puts C at (1, 0) and leaves the end
                    // at (1, 1), where the mark below goes.
                    scratch.InsertChar(row, column, c);
                }
            }
        }
        // Joins the single characters into whole texts. This has to come before storePastedTexts,
        // which would otherwise make a library text of every character.
        scratch.AdjustAllText(true);
    }
    // Added after the layout, the mark stands last in the block and counts toward the size
    // computed below.
    scratch.AddTail(new DTxEndOfBlock(row, column));
    storePastedTexts(scratch, *GetProject());
    scratch.ComputeSize();
    // The block-size question with that size, then the selection replaced by the text.
    m_cursor->InsertBlock(scratch);
}

} // namespace td
