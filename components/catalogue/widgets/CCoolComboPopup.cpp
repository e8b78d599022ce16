/*
 * Runs a popup grid of cells from its opening to its close-up notification. Create takes in the
 * options and checks them, then ArrangeMenuItems computes the rectangles that painting, tool tips
 * and hit testing share. Pointer moves and arrow keys both end in ChangeSelection, which sets
 * current, the entry under the pointer or key walk. A click or Enter goes to EndSelection, which
 * makes current the chosen entry and sends one outcome. Tearing off keeps the same object but
 * changes its window type, and from then on a choice no longer closes it.
 */
#include "CCoolComboPopup.h"

#include "../Resources.h"
#include "CCoolTestCmdUI.h"
#include "CommandHost.h"
#include "DrawDisabledImage.h"
#include "Edges.h"
#include "SysColour.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

namespace td::catalogue {

// The popup must be created with new, because closing it deletes it. Initialise is virtual, but
// called from here it runs this class's version, not an override in a derived class.
CCoolComboPopup::CCoolComboPopup() : QWidget(nullptr, Qt::Popup)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, moves would arrive only while a button is down and hovering would not
    // change the selection.
    setMouseTracking(true);
    Initialise();
}

CCoolComboPopup::~CCoolComboPopup() = default;

void CCoolComboPopup::Initialise()
{
    cells = columns = rows = 0;
    margin = QSize(SM_CXEDGE, SM_CYEDGE);
    current = chosen = CELL_NONE;
    showStrip = draggingStrip = false;
    converting = ended = tornOff = false;
    popupFont = QApplication::font();
    tearOffTip = "Drag to make this menu float";
    showMenuText = showPrompts = true;
    textGap = 4;
    openAbove = true;
}

// The order matters: the images may replace the cell count, so the initial selection is checked
// after them, and the cells are measured once images and menu texts are both in place.
bool CCoolComboPopup::Create(const Options& options)
{
    parentWindow = options.parent;
    showStrip = options.tearOff;
    columns = options.columns;
    cells = options.cells;
    identifier = options.id;
    openAbove = options.openAbove;
    if (!options.commands.empty()) {
        // A cell without a command holds -1, while a 0 in the list makes a separator. Commands
        // beyond the cell count are dropped: 6 commands for 4 cells keep the first 4.
        commandIds.assign(size_t(std::max(cells, 0)), -1);
        for (size_t i = 0; i < commandIds.size() && i < options.commands.size(); ++i)
            commandIds[i] = int(options.commands[i]);
        GetMenuText();
    }
    if (options.initial != CELL_NONE)
        chosen = options.initial;
    defaultText = options.defaultText;
    customTexts = options.custom;
    if (options.images && options.images->GetImageCount() > 0)
        SetCellImages(options.images);
    // An initial selection that names no entry of this popup shows none.
    const bool badDefault = chosen == CELL_DEFAULT && defaultText.isEmpty();
    // With two custom entries, CELL_CUSTOM_BASE and CELL_CUSTOM_BASE + 1 pass and CELL_CUSTOM_BASE
    // + 2 is refused.
    const bool badCustom = chosen >= CELL_CUSTOM_BASE && chosen - CELL_CUSTOM_BASE >= customTexts.size();
    const bool badCell = chosen >= cells && chosen < CELL_CUSTOM_BASE;
    if (badDefault || badCustom || badCell || chosen < CELL_INDETERMINATE)
        chosen = CELL_NONE;
    cellTips = options.tips;
    caption = options.caption;
    // The 2 extra pixels leave one on each side for the edge that DrawCell draws around the
    // contents: 16 x 16 becomes 18 x 18.
    cellSize = MeasureCellContents() + QSize(2, 2);

    if (parentWindow) {
        // The parent may go before the popup does; clearing the pointer keeps ArrangeMenuItems and
        // OnSelEndOK from using a dead widget.
        connect(parentWindow, &QObject::destroyed, this, [this] { parentWindow = nullptr; });
    }
    setWindowTitle(caption);
    // Only the position counts here: ArrangeMenuItems reads it back from the geometry and sets the
    // real size.
    setGeometry(QRect(options.pt, QSize(1, 1)));
    ArrangeMenuItems();
    show();
    OnDropDown();
    return true;
}

// A list with images also sets the number of cells, overriding the count given to Create; a null
// or empty one only removes the images. Neither measures nor arranges the cells anew.
void CCoolComboPopup::SetCellImages(const CImageList* images)
{
    cellImages.DeleteImageList();
    if (!images || images->GetImageCount() == 0)
        return;
    cellImages = *images;
    cells = images->GetImageCount();
}

// All cells share one size, so the widest menu text decides. With a 16 pixel image, a text of 80
// and a gap of 4, the width is 100. Cells without a command are left out.
QSize CCoolComboPopup::MeasureCellContents()
{
    QSize size = cellImages.GetImageCount() > 0 ? cellImages.GetImageSize() : QSize(16, 16);
    if (commandIds.empty() || !showMenuText)
        return size;
    const QFontMetrics metrics(popupFont);
    const int imageWidth = size.width();
    for (int i = 0; i < cells; ++i) {
        if (!HasValidCommandID(i))
            continue;
        // The tab before an accelerator is expanded, so its room is measured too; the two spaces
        // add some padding.
        const int text = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, menuTexts.value(i) + "  ").width();
        size.setWidth(std::max(size.width(), text + imageWidth + textGap));
    }
    return size;
}

// Height of one text row, used for the default entry and for each custom entry: a font height of
// 13 and a margin of 2 give 13 + 1 + 8 = 22.
int CCoolComboPopup::TextHeight() const
{
    return QFontMetrics(popupFont).size(Qt::TextSingleLine, "M").height() + 1 + 4 * margin.height();
}

// Stacks strip, default entry, grid, separator and custom entries from top to bottom, then sizes
// and places the window. It starts from the window's present position, so that must be set
// beforehand, and it must run again whenever one of these parts comes or goes.
void CCoolComboPopup::ArrangeMenuItems()
{
    const int mx = margin.width();
    const int my = margin.height();
    const int cw = cellSize.width();
    const int ch = cellSize.height();
    const int t = TextHeight();
    // A popup without columns takes one column: the rows would divide by zero.
    const int cols = std::max(columns, 1);
    // A partly filled last row counts as a row: 10 cells in 4 columns give 2 + 1 = 3.
    rows = cells / cols + (cells % cols ? 1 : 0);
    // The second point is inclusive, hence the - 1. The width is exactly that of the columns, but
    // the height is one vertical margin more than that of the rows.
    gridRect = QRect(QPoint(3 * mx, my + 1), QPoint(cols * cw + 3 * mx - 1, rows * ch + 1 + 2 * my - 1));
    if (showStrip) {
        const int h = SM_CYSMCAPTION / 2 - 1;
        stripRect = QRect(QPoint(gridRect.left(), my), QPoint(gridRect.right(), my + h - 1));
        gridRect.translate(0, h + my);
    } else {
        stripRect = QRect();
    }
    if (!defaultText.isEmpty()) {
        // Without a strip its rectangle is null and its height 0, so the same sum serves both
        // cases.
        const int top = stripRect.height() + 1 + 2 * my;
        defaultRect = QRect(gridRect.left(), top, gridRect.width(), 1 + t);
        gridRect.translate(0, defaultRect.height() + 2 * my);
    } else {
        defaultRect = QRect();
    }
    // QRect::bottom() is one less than top plus height, so the sum is written out to get the first
    // line below the grid.
    const int gridBottom = gridRect.top() + gridRect.height();
    int width = gridRect.width() + 2 * gridRect.left();
    int height = gridBottom;
    if (!customTexts.isEmpty()) {
        separatorRect = QRect(gridRect.left(), gridBottom + my, gridRect.width(), 2);
        height += 2 + my;
        customRect = QRect(gridRect.left(), separatorRect.top() + 2 + my, gridRect.width(), int(customTexts.size()) * t);
        height += customRect.height() + 2 * my;
    } else {
        separatorRect = customRect = QRect();
    }

    // Fit the screen's available area; without room below, open above the parent.
    QPoint at = geometry().topLeft();
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // Exclusive edges again, as QRect::right() and bottom() would be one pixel short.
        const int right = area.x() + area.width();
        const int bottom = area.y() + area.height();
        // With the area ending at 1920, a popup at 1850 that is 100 wide moves 30 to the left, to
        // 1820. The left edge is checked afterwards and so wins when the popup is wider than the
        // area.
        if (at.x() + width > right)
            at.rx() -= at.x() + width - right;
        if (at.x() < area.x())
            at.setX(area.x());
        if (at.y() + height > bottom) {
            // Above the parent, one pixel is left between the two; otherwise the popup is pushed
            // up until it ends at the area's bottom.
            if (openAbove && parentWindow)
                at.setY(parentWindow->mapToGlobal(QPoint(0, 0)).y() - 1 - height);
            else
                at.setY(bottom - height);
        }
    }
    setGeometry(QRect(at, QSize(width, height)));
    update();
}

// Maps an entry to its rectangle in window coordinates. In 4 columns, cell 6 lies in column 6 % 4
// = 2 and row 6 / 4 = 1. False means that there is no such entry, and rect is then not to be used.
bool CCoolComboPopup::GetCellRect(int cell, QRect& rect) const
{
    if (cell >= 0 && cell < cells) {
        const int cols = std::max(columns, 1);
        rect = QRect(gridRect.left() + (cell % cols) * cellSize.width(), gridRect.top() + (cell / cols) * cellSize.height(),
                     cellSize.width(), cellSize.height());
        return true;
    }
    if (cell == CELL_DEFAULT) {
        rect = defaultRect;
        return !defaultText.isEmpty();
    }
    const int k = cell - CELL_CUSTOM_BASE;
    // This also returns when there are no custom entries, which keeps the division below from
    // dividing by zero.
    if (k < 0 || k >= customTexts.size())
        return false;
    const int sliceHeight = customRect.height() / int(customTexts.size());
    rect = QRect(customRect.left(), customRect.top() + k * sliceHeight, customRect.width(), sliceHeight);
    return true;
}

// The special entries are returned unchanged, here and in ColNumber, so the key handler can tell
// them from grid cells. Without columns the answer is -1 instead of a division by zero.
int CCoolComboPopup::RowNumber(int cell) const
{
    if (cell == CELL_NONE || cell == CELL_DEFAULT || cell >= CELL_CUSTOM_BASE)
        return cell;
    return columns > 0 ? cell / columns : -1;
}

int CCoolComboPopup::ColNumber(int cell) const
{
    if (cell == CELL_NONE || cell == CELL_DEFAULT || cell >= CELL_CUSTOM_BASE)
        return cell;
    return columns > 0 ? cell % columns : -1;
}

// Turns a row and column back into an entry, or -1 where there is none. The empty places of the
// last row count as none: with 10 cells in 4 columns, row 2 column 1 is cell 9, but row 2 column 2
// would be 10 and gives -1.
int CCoolComboPopup::CellNumber(int row, int col) const
{
    if (row == -1 || col == -1)
        return -1;
    if (row == CELL_DEFAULT || col == CELL_DEFAULT)
        return row;
    if (row >= CELL_CUSTOM_BASE)
        return row - CELL_CUSTOM_BASE < customTexts.size() ? row : -1;
    if (row >= 0 && row < rows && col >= 0 && col < columns && row * columns + col < cells)
        return row * columns + col;
    return -1;
}

int CCoolComboPopup::HitTest(QPoint point) const
{
    if (!defaultText.isEmpty() && defaultRect.contains(point))
        return CELL_DEFAULT;
    // The grid's rectangle reaches a margin below its last row; a point there yields a row equal
    // to rows, which CellNumber refuses.
    if (gridRect.contains(point)) {
        const int cell = CellNumber((point.y() - gridRect.top()) / cellSize.height(),
                                    (point.x() - gridRect.left()) / cellSize.width());
        return cell < 0 ? CELL_NONE : cell;
    }
    for (int k = 0; k < customTexts.size(); ++k) {
        QRect rect;
        if (GetCellRect(CELL_CUSTOM_BASE + k, rect) && rect.contains(point))
            return CELL_CUSTOM_BASE + k;
    }
    return CELL_NONE;
}

// The size is checked against commandIds and not cells, because SetCellImages can change cells
// after the ids were stored.
bool CCoolComboPopup::HasValidCommandID(int cell) const
{
    return !commandIds.empty() && cell >= 0 && cell < int(commandIds.size()) && commandIds[size_t(cell)] != -1 &&
           commandIds[size_t(cell)] != 0;
}

bool CCoolComboPopup::IsSeparator(int cell) const
{
    return !commandIds.empty() && cell >= 0 && cell < int(commandIds.size()) && commandIds[size_t(cell)] == 0;
}

// A separator can't be chosen and a cell without a command always can. For other cells the host is
// asked at each call, so the state is as fresh as the last paint or choice.
bool CCoolComboPopup::ButtonEnabled(int cell) const
{
    if (IsSeparator(cell))
        return false;
    if (!HasValidCommandID(cell))
        return true;
    return CommandEnabled(uint32_t(commandIds[size_t(cell)]));
}

bool CCoolComboPopup::CommandEnabled(uint32_t id)
{
    CommandHost* host = CommandHost::Current();
    if (!host)
        return false;
    CCoolTestCmdUI probe(id);
    // Both are needed: a command that the host does not handle counts as disabled, whatever the
    // probe holds.
    return host->UpdateCommandUI(probe) && probe.enabled;
}

void CCoolComboPopup::SetPromptText(const QString& prompt)
{
    if (CommandHost* host = CommandHost::Current())
        host->SetMessageText(prompt);
}

void CCoolComboPopup::ClearPromptText()
{
    if (CommandHost* host = CommandHost::Current())
        host->SetMessageText(host->IdleText());
}

// Fills menuTexts and prompts with one entry per command slot, empty for separators and unused
// cells, so that a cell number indexes both lists.
void CCoolComboPopup::GetMenuText()
{
    CommandHost* host = CommandHost::Current();
    const std::vector<Accelerator> accelerators = host ? host->Accelerators() : std::vector<Accelerator>();
    menuTexts.clear();
    prompts.clear();
    for (int i = 0; i < int(commandIds.size()); ++i) {
        QString menu;
        QString prompt;
        if (HasValidCommandID(i)) {
            const uint32_t id = uint32_t(commandIds[size_t(i)]);
            const QString text = LoadStringResource(id);
            const qsizetype newline = text.indexOf('\n');
            // The part before the newline is the prompt and the part after it the menu text:
            // "Opens a file\nOpen" shows Open. Without a newline the whole string is menu text and
            // the prompt stays empty; with a leading newline both get the whole string.
            if (newline >= 1) {
                prompt = text.left(newline);
                menu = text.mid(newline + 1);
            } else {
                prompt = newline == 0 ? text : QString();
                menu = text;
            }
            for (const Accelerator& accelerator : accelerators) {
                if (accelerator.command != id)
                    continue;
                // The tab separates label and accelerator for DrawMenuText. A virtual key O with
                // FCONTROL turns "Open" into "Open\tCtrl+O". Each further accelerator of the
                // command is appended after another tab.
                menu += '\t';
                if (accelerator.flags & Accelerator::FALT)
                    menu += "Alt+";
                if (accelerator.flags & Accelerator::FCONTROL)
                    menu += "Ctrl+";
                if (accelerator.flags & Accelerator::FSHIFT)
                    menu += "Shift+";
                if (accelerator.flags & Accelerator::FVIRTKEY)
                    menu += QKeySequence(accelerator.key).toString(QKeySequence::NativeText);
                else
                    menu += QChar(accelerator.key);
            }
        }
        menuTexts.append(menu);
        prompts.append(prompt);
    }
}

LRESULT CCoolComboPopup::SendMessageToParent(int code, intptr_t value)
{
    // The record lives on the stack for this call only, so a receiver must not keep a pointer to
    // it.
    COOLCOMBOHDR record;
    record.hdr = {this, identifier, code};
    record.pSender = this;
    record.nValue = value;
    return SendNotify(this, record.hdr);
}

void CCoolComboPopup::OnDropDown()
{
    SendMessageToParent(CCN_DROPDOWN, 0);
}

void CCoolComboPopup::OnCloseUp()
{
    SendMessageToParent(CCN_CLOSEUP, 0);
}

void CCoolComboPopup::OnDefaultSel()
{
    SendMessageToParent(CCN_DEFAULTSEL, 0);
}

void CCoolComboPopup::OnCustomSel(int k)
{
    SendMessageToParent(CCN_CUSTOMSEL, k);
}

// A cell with a command goes to the host as that command, and the parent gets no CCN_SELENDOK for
// it. A disabled cell sends nothing at all.
void CCoolComboPopup::OnSelEndOK(int cell)
{
    if (!ButtonEnabled(cell))
        return;
    if (HasValidCommandID(cell)) {
        if (CommandHost* host = CommandHost::Current())
            host->SendCommand(uint32_t(commandIds[size_t(cell)]), parentWindow);
        return;
    }
    SendMessageToParent(CCN_SELENDOK, cell);
}

void CCoolComboPopup::OnSelEndCancel()
{
    SendMessageToParent(CCN_SELENDCANCEL, 0);
}

void CCoolComboPopup::OnSelChange(int cell)
{
    SendMessageToParent(CCN_SELCHANGE, cell);
}

void CCoolComboPopup::ChangeSelection(int cell)
{
    // Pointer moves within one cell end here, so neither repaints nor notifications are repeated.
    if (cell == current)
        return;
    current = cell;
    update();
    if (!commandIds.empty() && showPrompts) {
        if (HasValidCommandID(cell))
            SetPromptText(prompts.value(cell));
        else
            ClearPromptText();
    }
    // Only grid cells are reported; moving to the default entry, a custom entry or no entry
    // changes the display without a CCN_SELCHANGE.
    if (cell >= 0 && cell < cells)
        OnSelChange(cell);
}

// Moves the chosen mark without notifying the parent.
void CCoolComboPopup::SetInitialSelection(int cell)
{
    if (cell != chosen) {
        chosen = cell;
        update();
    }
}

// A popup ends only once, whereas a torn-off window comes through here for each choice and stays
// open.
void CCoolComboPopup::EndSelection(int code)
{
    if (!tornOff && ended)
        return;
    // Set before any notification goes out, so that a handler that closes the popup does not cause
    // a second outcome from closeEvent.
    ended = true;
    // Confirming while no entry is current counts as a cancel.
    if (code == CCN_SELENDCANCEL || current == CELL_NONE) {
        OnSelEndCancel();
    } else {
        // The mark moves first, so a handler that asks GetChosen already gets the new entry.
        SetInitialSelection(current);
        if (current == CELL_DEFAULT)
            OnDefaultSel();
        else if (current < CELL_CUSTOM_BASE)
            OnSelEndOK(current);
        else
            OnCustomSel(current - CELL_CUSTOM_BASE);
    }
    if (!tornOff)
        close();
}

void CCoolComboPopup::ConvertToTearOff()
{
    const QPoint at = geometry().topLeft();
    // While this is set, closeEvent sends neither cancel nor close-up, as the popup is only
    // changing its window type.
    converting = true;
    hide();
    showStrip = false;
    tornOff = true;
    // Changing the flags hides the widget in Qt, so show() is needed again below.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(caption);
    // The position has to be restored before ArrangeMenuItems, which starts from it; the arranging
    // then closes the gap left by the strip.
    move(at);
    ArrangeMenuItems();
    show();
    // The user drags the floating window on while the button is still down.
    if (windowHandle())
        windowHandle()->startSystemMove();
    // The release that ends the drag then counts as one without a press and chooses nothing.
    sawPress = false;
    converting = false;
    SendMessageToParent(CCN_TEAROFF, 0);
}

bool CCoolComboPopup::event(QEvent* event)
{
    // Only tool tips are handled here. An entry without a text hides a tip that may still show
    // from the entry before.
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QString tip;
    const int cell = HitTest(help->pos());
    if (showStrip && stripRect.contains(help->pos()))
        tip = tearOffTip;
    else if (cell == CELL_DEFAULT)
        tip = defaultText;
    else if (cell >= CELL_CUSTOM_BASE)
        tip = customTexts.value(cell - CELL_CUSTOM_BASE);
    else if (cell >= 0)
        tip = cellTips.value(cell);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

void CCoolComboPopup::DrawCell(QPainter& painter, int cell)
{
    QRect rect;
    if (cell == CELL_NONE || cell == CELL_INDETERMINATE || !GetCellRect(cell, rect))
        return;
    const bool isGrid = cell >= 0 && cell < cells;
    const bool enabled = !isGrid || ButtonEnabled(cell);
    // A disabled cell shows neither mark. An entry that is both chosen and current keeps the
    // sunken edge of the chosen one but loses its lighter background.
    const bool isChosen = cell == chosen && enabled;
    const bool isCurrent = cell == current && enabled;
    painter.fillRect(rect, SysColour(this, isChosen && !isCurrent ? COLOR_3DLIGHT : COLOR_BTNFACE));
    if (isChosen)
        DrawEdge(painter, rect, Edge::SunkenOuter, this);
    else if (isCurrent)
        DrawEdge(painter, rect, Edge::RaisedInner, this);
    if (isGrid) {
        DrawChildButtonFace(painter, cell, rect.adjusted(1, 1, -1, -1));
        return;
    }
    painter.setFont(popupFont);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine,
                     cell == CELL_DEFAULT ? defaultText : customTexts.value(cell - CELL_CUSTOM_BASE));
    if (cell == CELL_DEFAULT) {
        painter.setPen(SysColour(this, COLOR_BTNSHADOW));
        painter.setBrush(Qt::NoBrush);
        const QRect inner = rect.adjusted(margin.width() + 1, margin.height() + 1, -margin.width() - 1, -margin.height() - 1);
        // drawRect's outline extends one pixel beyond the given width and height, so one is taken
        // off each to stay within inner.
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
    }
}

void CCoolComboPopup::DrawChildButtonFace(QPainter& painter, int cell, const QRect& rect)
{
    if (IsSeparator(cell)) {
        DrawEdge(painter, QRect(rect.left(), rect.top() + rect.height() / 2, rect.width(), 2), Edge::EtchedTop, this);
        return;
    }
    const bool enabled = ButtonEnabled(cell);
    // There may be fewer images than cells; a cell past the last image shows its text alone,
    // starting further left.
    const bool imageDrawn = cell < cellImages.GetImageCount();
    const QSize imageSize = cellImages.GetImageSize();
    const QPoint at(rect.left() + 1, rect.top() + (rect.height() - imageSize.height()) / 2);
    if (imageDrawn) {
        if (enabled)
            cellImages.Draw(painter, cell, at);
        else
            DrawDisabledImage(painter, cellImages.GetImage(cell), at, this);
    }
    if (showMenuText && HasValidCommandID(cell)) {
        // With a 16 pixel image and a gap of 4, the text starts 1 + 16 + 4 = 21 pixels from the
        // left.
        const QRect textRect(QPoint(rect.left() + (imageDrawn ? 1 + imageSize.width() : 0) + textGap,
                                    imageDrawn ? at.y() : rect.top()),
                             rect.bottomRight());
        DrawMenuText(painter, menuTexts.value(cell), textRect, enabled);
    }
}

void CCoolComboPopup::DrawMenuText(QPainter& painter, const QString& text, const QRect& rect, bool enabled)
{
    const qsizetype tab = text.indexOf('\t');
    const QString label = tab < 0 ? text : text.left(tab);
    const QString accelerator = tab < 0 ? QString() : text.mid(tab + 1);
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs;
    const QPen pen = painter.pen();
    painter.setFont(popupFont);
    auto drawTexts = [&](const QRect& at) {
        painter.drawText(at, flags | Qt::AlignLeft, label);
        // The accelerator is aligned right in the same rectangle as the label, which lines up the
        // accelerators of a column.
        if (tab > 0)
            painter.drawText(at, flags | Qt::AlignRight, accelerator);
    };
    if (enabled) {
        painter.setPen(palette().color(QPalette::ButtonText));
        drawTexts(rect);
    } else {
        // The light copy, shifted by one pixel, goes first and the shadow copy over it, which
        // makes the text look engraved; the reverse order would cover the dark text.
        painter.setPen(SysColour(this, COLOR_BTNHIGHLIGHT));
        drawTexts(rect.translated(1, 1));
        painter.setPen(SysColour(this, COLOR_BTNSHADOW));
        drawTexts(rect);
    }
    painter.setPen(pen);
}

void CCoolComboPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background comes first and the window's edge last, so that no cell paints over the edge.
    painter.fillRect(rect(), SysColour(this, COLOR_BTNFACE));
    if (showStrip)
        painter.fillRect(stripRect, SysColour(this, COLOR_HIGHLIGHT));
    if (!defaultText.isEmpty())
        DrawCell(painter, CELL_DEFAULT);
    for (int i = 0; i < cells; ++i)
        DrawCell(painter, i);
    if (!customTexts.isEmpty()) {
        painter.fillRect(separatorRect.left(), separatorRect.top(), separatorRect.width(), 1, SysColour(this, COLOR_BTNSHADOW));
        painter.fillRect(separatorRect.left(), separatorRect.top() + 1, separatorRect.width(), 1,
                         SysColour(this, COLOR_BTNHIGHLIGHT));
        for (int k = 0; k < customTexts.size(); ++k)
            DrawCell(painter, CELL_CUSTOM_BASE + k);
    }
    DrawEdge(painter, rect(), Edge::Raised, this);
}

void CCoolComboPopup::mousePressEvent(QMouseEvent* event)
{
    sawPress = true;
    const QPoint point = event->position().toPoint();
    draggingStrip = showStrip && stripRect.contains(point);
    // An open Qt popup also receives presses outside itself, and such a press cancels it. A
    // torn-off window stays.
    if (!tornOff && !rect().contains(point))
        EndSelection(CCN_SELENDCANCEL);
}

void CCoolComboPopup::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The tear-off starts once the pointer leaves the strip with the button down, so a plain click
    // on the strip does not tear the popup off.
    if (draggingStrip && !stripRect.contains(point)) {
        draggingStrip = false;
        ConvertToTearOff();
        return;
    }
    ChangeSelection(HitTest(point));
}

void CCoolComboPopup::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of the click that opened the popup belongs to the combo.
    if (!sawPress)
        return;
    draggingStrip = false;
    EndSelection(rect().contains(event->position().toPoint()) ? CCN_SELENDOK : CCN_SELENDCANCEL);
}

// Works out a target from the current entry and hands it to ChangeSelection. The walk is a ring of
// default entry, grid and custom entries, passing over the parts that are absent.
void CCoolComboPopup::keyPressEvent(QKeyEvent* event)
{
    const int n = int(customTexts.size());
    const bool hasDefault = !defaultText.isEmpty();
    const int r = RowNumber(current);
    const int c = ColNumber(current);
    const bool custom = current >= CELL_CUSTOM_BASE;
    const int firstCustom = CELL_CUSTOM_BASE;
    const int lastCustom = CELL_CUSTOM_BASE + n - 1;
    // For 10 cells in 4 columns this is row 2, column 9 % 4 = 1, thus cell 9.
    const int lastCell = CellNumber(rows - 1, columns > 0 ? (cells - 1) % columns : 0);
    // Where a walk goes past the grid's end or the last custom entry.
    auto afterEnd = [&](int fallback) { return n > 0 && !custom ? firstCustom : hasDefault ? CELL_DEFAULT : fallback; };
    auto exists = [&](int row, int col) { return CellNumber(row, col) >= 0; };
    int target = current;
    switch (event->key()) {
    case Qt::Key_Down:
        if (custom)
            target = current < lastCustom ? current + 1 : hasDefault ? CELL_DEFAULT : CellNumber(0, 0);
        else if (r < 0)
            target = CellNumber(0, 0);
        else
            target = exists(r + 1, c) ? CellNumber(r + 1, c) : afterEnd(CellNumber(0, 0));
        break;
    case Qt::Key_Up:
        if (current == firstCustom && n > 0)
            target = CellNumber(rows - 1, 0);
        else if (custom)
            target = current - 1;
        else if (r < 0)
            target = n > 0 ? lastCustom : CellNumber(rows - 1, 0);
        else if (r == 0)
            target = hasDefault ? CELL_DEFAULT : n > 0 ? lastCustom : CellNumber(rows - 1, 0);
        else
            target = CellNumber(r - 1, c);
        break;
    case Qt::Key_Right:
        if (custom)
            target = current < lastCustom ? current + 1 : hasDefault ? CELL_DEFAULT : CellNumber(0, 0);
        else if (c < 0)
            target = CellNumber(0, 0);
        else if (c < columns - 1)
            target = exists(r, c + 1) ? CellNumber(r, c + 1) : afterEnd(CellNumber(r, 0));
        else
            target = exists(r + 1, 0) ? CellNumber(r + 1, 0) : afterEnd(CellNumber(0, 0));
        break;
    case Qt::Key_Left:
        if (current == firstCustom && n > 0)
            target = lastCell;
        else if (custom)
            target = current - 1;
        else if (c < 0)
            target = n > 0 ? lastCustom : lastCell;
        else if (c == 0)
            target = exists(r - 1, columns - 1) ? CellNumber(r - 1, columns - 1)
                     : hasDefault                ? CELL_DEFAULT
                     : n > 0                     ? lastCustom
                                                 : lastCell;
        else
            target = CellNumber(r, c - 1);
        break;
    case Qt::Key_Escape:
        EndSelection(CCN_SELENDCANCEL);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EndSelection(CCN_SELENDOK);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    ChangeSelection(target);
}

void CCoolComboPopup::closeEvent(QCloseEvent* event)
{
    // closedUp lets the close-up go out only once, even if the widget is closed again before it is
    // deleted.
    if (!converting && !closedUp) {
        closedUp = true;
        // Closed without a choice (focus lost, window closed): a cancel.
        if (!ended && !tornOff) {
            ended = true;
            OnSelEndCancel();
        }
        OnCloseUp();
        if (!commandIds.empty() && showPrompts)
            ClearPromptText();
    }
    QWidget::closeEvent(event);
}

} // namespace td::catalogue
