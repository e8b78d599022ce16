/*
 * Lays out, paints and edits the items of one catalogue, which the bar owns and SetCat hands over.
 * CalcRows derives columns, margin and scroll range from the view mode and the size, and
 * GetItemRect turns them into the rectangles that painting, hit tests and the label editors share;
 * so it must run after each change of item count, mode or size. Edits by command, drop or label go
 * through change(), which copies the catalogue, alters it, saves it by way of the bar and undoes
 * it if the save fails. A label edit belongs to m_selection, so it is ended before the catalogue,
 * the selection or the layout moves.
 */
#include "CCatWnd.h"

#include "CCatManager.h"
#include "ClipboardFormats.h"
#include "CommandHost.h"
#include "Edges.h"
#include "ObjectArchive.h"
#include "platform/BinaryArchive.h"
#include "platform/CodePage.h"
#include "widgets/DibPainting.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace td::catalogue {

CCatWnd::CCatWnd(CCatManager& bar, CCatAttributes& attributes)
    : QWidget(&bar), m_bar(bar), m_attributes(attributes), m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    m_font = QFont(attributes.windowFontName);
    m_font.setPointSizeF(attributes.windowFontSize / 10.0);
    setFont(m_font);
    m_multiLineEditor = new CCatEditLabel(*this, true, IDC_CATALOGUE_MULTI_LINE_EDITOR);
    m_singleLineEditor = new CCatEditLabel(*this, false, IDC_CATALOGUE_SINGLE_LINE_EDITOR);
    m_lineHeight = QFontMetrics(m_font).height();
    // A row of the names view is one text line with 2 pixels above and below, whatever height the
    // attributes gave.
    m_attributes.cellSizes[2].setHeight(m_lineHeight + 4);
    // The height an icon box and its label need together. An icon of 32, a margin of 2, a gap of 2
    // and two lines of 15 give 32 + 4 + 6 + 30 + 4 = 76.
    const int least = attributes.iconSize + 2 * attributes.iconMargin + 3 * attributes.iconLabelGap +
                      attributes.labelLines * m_lineHeight + 4;
    // These two modes show the icon above the label; a larger height from the attributes is kept.
    for (const int mode : {0, 3})
        m_attributes.cellSizes[size_t(mode)].setHeight(std::max(m_attributes.cellSizes[size_t(mode)].height(), least));
    m_viewMode = attributes.initialView;
    m_scrollBar->hide();
    // Scrolling moves the items but not the editor over them, so the edit is ended first.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this] {
        CancelLabelEdit();
        update();
    });
}

CCatWnd::~CCatWnd() = default;

void CCatWnd::SetCat(CCatalogue* catalogue)
{
    // Must come before m_catalogue changes: ending the edit writes the typed text to the selected
    // item of the catalogue still shown.
    CancelLabelEdit();
    m_catalogue = catalogue;
    CalcRows();
    // The selection and the scroll position belong to the old catalogue, and both are reset even
    // when the same one is set again.
    m_selection = -1;
    m_scrollBar->setValue(0);
    update();
}

// The mode is also the index into cellSizes: 0 and 1 are grids, 2 shows labels alone and 3 is one
// column of icons with labels. It must lie in that range, as it is not checked here.
void CCatWnd::SetViewMode(int mode)
{
    CancelLabelEdit();
    m_viewMode = mode;
    CalcRows();
    update();
}

int CCatWnd::ScrollPosition() const { return m_scrollBar->value(); }

int CCatWnd::ClientWidth() const { return width() - (m_scrollBar->isVisible() ? m_scrollBar->width() : 0); }

QSize CCatWnd::cellSize() const
{
    QSize size = m_attributes.cellSizes[size_t(m_viewMode)];
    // A width of 0 or less in the attributes means a cell as wide as the client area. The minimum
    // of 1 keeps the divisions by the cell width valid.
    if (size.width() <= 0)
        size.setWidth(std::max(1, ClientWidth()));
    return size;
}

// With 7 items in cells of 60 by 76 and a client area 200 wide and 150 high, there are 3 columns,
// a margin of 10 and 3 rows; the total of 228 gives a scroll range of 0 to 78. A scroll bar 16
// wide then leaves 184, so the second pass keeps 3 columns but makes the margin 2.
void CCatWnd::CalcRows()
{
    const int count = m_catalogue ? m_catalogue->GetSize() : 0;
    // Twice: the scroll bar, once shown, narrows the client area.
    for (int pass = 0; pass < 2; ++pass) {
        const QSize cell = cellSize();
        const int client = ClientWidth();
        const bool grid = m_viewMode == 0 || m_viewMode == 1;
        // At least one column, even if the cell is wider than the window, because GetItemRect
        // divides by this number.
        m_columns = grid ? std::max(1, client / cell.width()) : 1;
        m_leftMargin = grid && cell.width() < client ? (client % cell.width()) >> 1 : 0;
        // Rounds up, so a last row that is partly filled counts in full; no items give 0 rows.
        const int rows = (count + m_columns - 1) / m_columns;
        const int total = rows * cell.height();
        m_scrollBar->setRange(0, std::max(0, total - height()));
        m_scrollBar->setPageStep(std::max(1, height()));
        m_scrollBar->setSingleStep(cell.height());
        const bool needed = total > height();
        // Once the scroll bar's visibility fits the result, the numbers above are final.
        if (needed == m_scrollBar->isVisible())
            break;
        m_scrollBar->setVisible(needed);
    }
    const int barWidth = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
}

// The rectangle is in window coordinates, with the scroll position already taken off, so items
// scrolled out have a negative top or one beyond the height. The index is not checked.
QRect CCatWnd::GetItemRect(int index, Part part) const
{
    const QSize cell = cellSize();
    const int row = index / m_columns;
    const int column = index % m_columns;
    QRect rect(column * cell.width() + m_leftMargin, row * cell.height() - ScrollPosition(), cell.width(), cell.height());
    // The list modes span the whole width, so a click beside a short name still falls on its row.
    if (m_viewMode >= 2) {
        rect.setLeft(0);
        rect.setWidth(ClientWidth());
    }
    if (part == CellPart)
        return rect;
    const int box = m_attributes.iconSize + 2 * m_attributes.iconMargin;
    const int labelHeight = m_viewMode == 2 ? m_lineHeight + 4 : m_attributes.labelLines * m_lineHeight + 4;
    // Centres the parts shown in the cell. With a cell of 76, a box of 36, a gap of 2 and a label
    // of 34, 4 pixels are left: the box starts at 2 and the label at 2 + 36 + 2 = 40.
    int offset = m_viewMode == 1   ? (cell.height() - box) >> 1
               : m_viewMode == 2 ? (cell.height() - labelHeight) >> 1
                                 : (cell.height() - box - m_attributes.iconLabelGap - labelHeight) >> 1;
    // A cell too low for its parts lets them run over the bottom, not the top.
    offset = std::max(0, offset);
    if (part == IconPart) {
        // Computed from left and width, because QRect's right edge is one pixel less than their
        // sum: left 10 and width 60 give 40. PaintItemIcon and PaintItemLabel do the same.
        const int centre = (rect.left() + rect.left() + rect.width()) / 2;
        return QRect(centre - box / 2, rect.top() + offset, box, box);
    }
    const int top = m_viewMode == 2 ? rect.top() + offset : rect.top() + offset + box + m_attributes.iconLabelGap;
    return QRect(rect.left(), top, rect.width(), labelHeight);
}

int CCatWnd::HitTest(QPoint point, Part part) const
{
    if (!m_catalogue)
        return -1;
    for (int i = 0; i < m_catalogue->GetSize(); ++i)
        if (GetItemRect(i, part).contains(point))
            return i;
    return -1;
}

// Gives the place to insert at, not the item hit: 0 is before the first item and the item count is
// after the last.
int CCatWnd::HitTest2(QPoint point) const
{
    const int count = m_catalogue ? m_catalogue->GetSize() : 0;
    const QSize cell = cellSize();
    const int y = point.y() + ScrollPosition();
    // Half a cell is added so that the nearer gap wins. With cells 60 wide and a margin of 10, x =
    // 100 gives (100 + 30 - 10) / 60 = 2, before the third item of the row; in a list with rows of
    // 20, y = 45 gives 55 / 20 = 2.
    const int position = m_viewMode <= 1
                             ? (y / cell.height()) * m_columns + (point.x() + cell.width() / 2 - m_leftMargin) / cell.width()
                             : (y + cell.height() / 2) / cell.height();
    return std::min(position, count);
}

// What can be clicked depends on the mode: the label in mode 2, the icon in mode 1, either of them
// in the others. The rest of a cell counts as empty.
int CCatWnd::hitItem(QPoint point) const
{
    const int onIcon = m_viewMode != 2 ? HitTest(point, IconPart) : -1;
    return onIcon >= 0 || m_viewMode == 1 ? onIcon : HitTest(point, LabelPart);
}

// The index -1 asks for the active catalogue together with the lock of all.
bool CCatWnd::isLocked() const { return m_bar.IsLocked(-1); }

// An index that is out of range clears the selection, which is how a click on an empty place
// deselects.
void CCatWnd::SelectItem(int index)
{
    if (!m_catalogue || index >= m_catalogue->GetSize())
        index = -1;
    m_selection = index;
    if (index >= 0) {
        const QRect cell = GetItemRect(index, CellPart);
        const int position = ScrollPosition();
        // A cell 76 high with its top at 120 in a window of 150 needs 46 more pixels of scrolling.
        // Both tests use the position from before, so for a cell that sticks out on both sides the
        // second one wins and shows its top.
        if (cell.top() + cell.height() > height())
            scrollTo(position + cell.top() + cell.height() - height());
        if (cell.top() < 0)
            scrollTo(position + cell.top());
    }
    update();
}

void CCatWnd::scrollTo(int position)
{
    // Clamped to the range from CalcRows, so that must already count an item just added.
    m_scrollBar->setValue(std::clamp(position, m_scrollBar->minimum(), m_scrollBar->maximum()));
}

// --- Painting -------------------------------------------------------------------------------

void CCatWnd::paintEvent(QPaintEvent*)
{
    if (!m_catalogue)
        return;
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(m_attributes.background);
    {
        // The inner block ends this painter before the finished image is copied to the window.
        QPainter painter(&image);
        painter.setFont(m_font);
        for (int i = 0; i < m_catalogue->GetSize(); ++i)
            PaintItem(painter, i);
    }
    QPainter(this).drawImage(0, 0, image);
}

void CCatWnd::PaintItem(QPainter& painter, int index)
{
    // Items scrolled out of sight cost no painting.
    if (!GetItemRect(index, CellPart).intersects(QRect(0, 0, ClientWidth(), height())))
        return;
    PaintItemFrame(painter, index);
    PaintItemIcon(painter, index);
    PaintItemLabel(painter, index);
}

void CCatWnd::PaintItemFrame(QPainter& painter, int index)
{
    if (m_viewMode == 2)
        return;
    QRect box = GetItemRect(index, IconPart);
    // The selection is drawn just while the window has the focus; focusOutEvent repaints for that
    // reason.
    if (index == m_selection && hasFocus()) {
        painter.fillRect(box, m_attributes.highlight);
        return;
    }
    const int margin = m_attributes.iconMargin;
    if (margin <= 0)
        return;
    painter.fillRect(box, m_attributes.face);
    // The inner edge has its colours swapped and so looks sunken, inside the raised outer one. A
    // margin of 2 puts it 1 pixel in from the box.
    Draw3dRect(painter, box.adjusted(margin - 1, margin - 1, 1 - margin, 1 - margin), m_attributes.shadow, m_attributes.light);
    Draw3dRect(painter, box, m_attributes.light, m_attributes.shadow);
}

void CCatWnd::PaintItemIcon(QPainter& painter, int index)
{
    if (m_viewMode == 2)
        return;
    const QRect box = GetItemRect(index, IconPart);
    const int half = m_attributes.iconSize / 2;
    const QPoint centre((box.left() + box.left() + box.width()) / 2, (box.top() + box.top() + box.height()) / 2);
    m_catalogue->GetAt(index)->Paint(painter, centre - QPoint(half, half), m_attributes.iconSize);
}

void CCatWnd::PaintItemLabel(QPainter& painter, int index)
{
    if (m_viewMode == 1)
        return;
    const QRect rect = GetItemRect(index, LabelPart);
    if (index == m_selection && hasFocus()) {
        painter.fillRect(rect, m_attributes.highlight);
        painter.setPen(m_attributes.highlightText);
    } else {
        painter.setPen(m_attributes.text);
    }
    const QFontMetrics metrics(m_font);
    // Labels are stored in the ANSI code page and are converted for display; EndLabelEdit converts
    // the other way.
    const QString label = QString::fromStdString(AnsiToUtf8(m_catalogue->GetAt(index)->GetLabel()));
    const int lines = m_viewMode == 2 ? 1 : m_attributes.labelLines;
    int start = 0;
    // Each pass goes on where the last one stopped. The line count bounds the loop even if the
    // width is too small for one character and start stays where it is.
    for (int i = 0; i < lines && start < label.size(); ++i) {
        int next = start;
        // The 4 pixels taken off leave 2 free on each side.
        const QString line = FormatTextLine(metrics, label, start, rect.width() - 4, i == lines - 1, next);
        const int y = rect.top() + m_lineHeight * i + 2 + metrics.ascent();
        const int centre = (rect.left() + rect.left() + rect.width()) / 2 - 1;
        const int x = m_viewMode == 2 ? rect.left() + 2 : centre - metrics.horizontalAdvance(line) / 2;
        painter.drawText(x, y, line);
        start = next;
    }
}

// Returns the text of one line and sets next to where the following line begins. A line ends at a
// carriage return, at the last blank that fits or, without a blank, before the first character
// that does not fit. The last line gets dots when it is cut.
QString CCatWnd::FormatTextLine(const QFontMetrics& metrics, const QString& label, int start, int width, bool last,
                                int& next) const
{
    const int end = label.indexOf(QLatin1Char('\r'), start);
    const QString line = label.mid(start, end < 0 ? -1 : end - start);
    next = start;
    if (metrics.horizontalAdvance(line) <= width) {
        next += int(line.size());
        // A line that fits also takes its line break with it, so the next line does not start with
        // one.
        if (label.mid(next, 2) == QStringLiteral("\r\n"))
            next += 2;
        return line;
    }
    const QString ellipsis = QStringLiteral("...");
    // Room for the dots is reserved before the cut is searched.
    if (last)
        width -= metrics.horizontalAdvance(ellipsis);
    int blank = 0;
    int cut = int(line.size());
    for (int n = 1; n <= line.size(); ++n) {
        // A blank in first place is no break, as it would give an empty line. If "red apple tart"
        // overflows at its 12th character, it is cut at the blank at 9: "red apple" is returned,
        // and the next line starts with that blank.
        if (line[n - 1] == QLatin1Char(' ') && n - 1 > 0)
            blank = n - 1;
        if (metrics.horizontalAdvance(line.left(n)) > width) {
            cut = blank > 0 ? blank : n - 1;
            break;
        }
    }
    next += cut;
    return last ? line.left(cut) + ellipsis : line.left(cut);
}

// --- Commands -------------------------------------------------------------------------------

bool CCatWnd::OnCmdMsg(uint32_t id, CCmdUI* update)
{
    // The plain commands below use m_selection and m_catalogue unchecked and rely on the update
    // having been asked first, as the bar's SendCommand does.
    const bool selected = m_catalogue && m_selection >= 0;
    switch (id) {
    case ID_CAT_COPY:
        if (update)
            update->Enable(selected);
        else
            copy();
        return true;
    case ID_CAT_PASTE:
        if (update && update->IsHostRequest()) {
            // The host's paste of its own data, at the end of the catalogue and whatever the
            // locks; without data it only asks whether the catalogue takes changes.
            if (!update->m_pHostTarget) {
                update->m_nIndex = m_catalogue && !isLocked() ? 1 : 0;
            } else if (m_catalogue) {
                if (const std::unique_ptr<QMimeData> data = update->m_pHostTarget->GetData())
                    DoPasteItem(*data, m_catalogue->GetSize());
            }
        } else if (update) {
            const QMimeData* data = QApplication::clipboard()->mimeData();
            // An empty answer from the clipboard leaves the command enabled; paste then finds no
            // data and does nothing.
            update->Enable(m_catalogue && !isLocked() &&
                           (!data || (m_bar.CanPaste(*data) &&
                                      (data->hasFormat(kCatalogueObjectFormat) || data->hasText() || data->hasImage()))));
        } else {
            paste();
        }
        return true;
    case ID_CAT_REMOVE:
        if (update)
            update->Enable(!isLocked() && selected);
        else
            remove();
        return true;
    case ID_CAT_VIEW_ICONS_AND_NAMES:
    case ID_CAT_VIEW_ICONS:
    case ID_CAT_VIEW_NAMES:
    case ID_CAT_VIEW_COLUMN: {
        // The four view ids must be consecutive and in the order of the view modes.
        const int mode = int(id - ID_CAT_VIEW_ICONS_AND_NAMES);
        if (update) {
            update->Enable(true);
            update->SetCheck(m_viewMode == mode ? 1 : 0);
        } else {
            SetViewMode(mode);
        }
        return true;
    }
    case ID_CAT_CHANGE_ICON:
        if (update)
            update->Enable(!isLocked() && selected);
        else
            changeIcon();
        return true;
    case ID_CAT_EDIT_ICON:
        if (update)
            update->Enable(!isLocked() && selected && m_bar.CanEditIcon());
        else
            editIcon();
        return true;
    default:
        return false;
    }
}

// Unlike the bar's changeWithUndo, this also saves a catalogue without a path, so the user is
// asked for a file. False means that the change was declined, with nothing saved, or that the save
// failed and Undo ran. Undo calls SetCat, so m_catalogue is then another object and the selection
// is gone. m_catalogue must not be null.
template <class Change>
bool CCatWnd::change(Change change)
{
    m_bar.PrepareForUndo();
    if (!change(*m_catalogue))
        return false;
    if (m_bar.Save(-1) != 0) {
        m_bar.Undo();
        return false;
    }
    return true;
}

void CCatWnd::copy()
{
    auto data = std::make_unique<QMimeData>();
    if (DoCacheData(*data, m_selection))
        QApplication::clipboard()->setMimeData(data.release());
}

void CCatWnd::paste()
{
    // Pasting appends, whatever is selected; a drop picks its own place.
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        DoPasteItem(*data, m_catalogue->GetSize());
}

void CCatWnd::remove()
{
    // Copied first, because a failed save resets m_selection through Undo.
    const int index = m_selection;
    if (change([index](CCatalogue& catalogue) {
            catalogue.RemoveAt(index);
            return true;
        })) {
        CalcRows();
        m_selection = -1;
    }
    update();
}

void CCatWnd::changeIcon()
{
    const int index = m_selection;
    const int size = m_attributes.iconSize;
    // A result other than 0 makes the change false, so nothing is saved.
    change([index, size](CCatalogue& catalogue) { return catalogue.ChangeIcon(index, size) == 0; });
    update();
}

void CCatWnd::editIcon()
{
    const int index = m_selection;
    const int size = m_attributes.iconSize;
    // The bar decides how icons are edited; the base CCatManager returns false, which ends the
    // change without a save.
    change([this, index, size](CCatalogue& catalogue) { return m_bar.EditIcon(catalogue, index, size); });
    update();
}

// Called by the label editor once it is hidden. The text goes to the item at m_selection, so the
// selection must not have moved since StartLabelEdit. Blanks at both ends are removed, and an
// unchanged label is saved as well.
void CCatWnd::EndLabelEdit(const QString& text, bool cancelled)
{
    if (cancelled || !m_catalogue || m_selection < 0)
        return;
    const int index = m_selection;
    const std::string label = Utf8ToAnsi(text.trimmed().toStdString());
    change([index, &label](CCatalogue& catalogue) {
        catalogue.GetAt(index)->SetLabel(label);
        return true;
    });
    update();
}

// --- Clipboard and drag and drop ------------------------------------------------------------

bool CCatWnd::DoCacheData(QMimeData& data, int index)
{
    // The selection is passed in as it is, so -1 arrives here and gives false.
    if (!m_catalogue || index < 0 || index >= m_catalogue->GetSize())
        return false;
    const CCatalogueOb& item = *m_catalogue->GetAt(index);
    item.CacheSelf(data);
    item.RestoreData(data);
    return true;
}

namespace {

// Whether the item keeps the format as it came: not the text and the picture, which it
// keeps as the standard text and bitmap formats, nor the picture's other forms.
bool keptAsItCame(const QString& format)
{
    // For example, "text/plain;charset=utf-8" and "image/png" are left out, while "text/html" is
    // kept.
    return format != QLatin1String("text/plain") && !format.startsWith(QLatin1String("text/plain;")) &&
           format != QLatin1String("application/x-qt-image") && !format.startsWith(QLatin1String("image/"));
}

// Gives the item every other format of the data byte for byte under its name, so that
// copying the item offers the same data again (a designer's objects beside their picture).
void keepOtherFormats(CCatalogueOb& item, const QMimeData& data)
{
    for (const QString& format : data.formats()) {
        if (!keptAsItCame(format))
            continue;
        const QByteArray bytes = data.data(format);
        item.CopyGlobalData(RegisterClipboardFormat(format.toStdString()),
                            std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
}

// The item of the data's first usable format: its own form, text or a bitmap, with the
// data's other formats; null when the data has none of them or its own form is damaged.
std::unique_ptr<CCatalogueOb> itemFromData(const QMimeData& data, const CCatAttributes& attributes)
{
    // The item's own form comes first, as it restores the whole item; text is preferred to a
    // picture when both are there.
    if (data.hasFormat(kCatalogueObjectFormat)) {
        const QByteArray bytes = data.data(kCatalogueObjectFormat);
        try {
            BinaryArchive stored(std::string(bytes.constData(), size_t(bytes.size())));
            ObjectArchive archive(stored);
            CCatalogueOb* item = nullptr;
            archive >> item;
            return std::unique_ptr<CCatalogueOb>(item);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    auto item = std::make_unique<CCatalogueOb>();
    if (data.hasText()) {
        const std::string text = Utf8ToAnsi(data.text().toStdString());
        // The label stops at the first NUL, and without one the whole text is used.
        std::string label = text.substr(0, text.find('\0'));
        // A tab or another control character becomes a blank, so "a\tb" gives "a b". Line breaks
        // stay, since FormatTextLine splits the label at them.
        for (char& c : label)
            if (static_cast<unsigned char>(c) < 32 && c != '\r' && c != '\n')
                c = ' ';
        item->SetLabel(label);
        item->SetIcon(LoadCatalogueIcon(attributes.textItemIconId, attributes.iconSize));
        std::vector<uint8_t> bytes(text.begin(), text.end());
        // Text in the CF_TEXT format ends with a NUL.
        bytes.push_back(0);
        item->CopyGlobalData(CF_TEXT, bytes);
        keepOtherFormats(*item, data);
        return item;
    }
    if (data.hasImage()) {
        const HDIB dib = ImageToDib(qvariant_cast<QImage>(data.imageData()));
        CDib image;
        if (!dib || !image.Init(*dib))
            return nullptr;
        item->SetLabel("Bitmap");
        // A bitmap larger than the icon is stretched into it whole and opaque: without a
        // mask of its own it would be all transparent and show nothing.
        const int size = attributes.iconSize;
        const QImage picture = DibToImage(*dib);
        if (picture.width() > size || picture.height() > size)
            item->SetIcon(picture.convertToFormat(QImage::Format_ARGB32)
                              .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            item->SetIcon(image, nullptr, size);
        // The picture is stored at its full size, so copying the item gives back more than the
        // icon.
        item->CopyGlobalData(CF_DIB, *dib);
        keepOtherFormats(*item, data);
        return item;
    }
    return nullptr;
}

} // namespace

// The index is the place to insert at, up to the item count. True means that the data yielded an
// item, even if the save was then refused and the change undone.
bool CCatWnd::DoPasteItem(const QMimeData& data, int index)
{
    std::unique_ptr<CCatalogueOb> item = itemFromData(data, m_attributes);
    if (!item || !m_catalogue)
        return false;
    if (change([index, &item](CCatalogue& catalogue) {
            // The item is moved into the catalogue, so the pointer is empty from here on.
            catalogue.InsertAt(index, std::move(item));
            return true;
        })) {
        // The new item counts in the rows before SelectItem scrolls to it.
        CalcRows();
        SelectItem(index);
    }
    update();
    return true;
}

Qt::DropAction CCatWnd::DoStartDrag(int index)
{
    auto data = std::make_unique<QMimeData>();
    if (!DoCacheData(*data, index))
        return Qt::IgnoreAction;
    auto* drag = new QDrag(this);
    drag->setPixmap(QPixmap::fromImage(m_catalogue->GetAt(index)->GetIcon()));
    drag->setMimeData(data.release());
    // Marks the drag as this window's own. The drop arrives while exec is still running, and
    // OnDragOver and OnDrop then choose a move over a copy; it must be reset afterwards, or a
    // later drag from elsewhere would look like a move.
    m_dragSource = index;
    const Qt::DropAction effect = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    m_dragSource = -1;
    return effect;
}

// Serves as the test for both hovering and dropping. The format is not looked at beyond CanPaste,
// so data that yields no item is turned down at the drop.
Qt::DropAction CCatWnd::OnDragOver(const QMimeData& data, QPoint)
{
    if (!m_catalogue || !m_bar.CanPaste(data) || isLocked())
        return Qt::IgnoreAction;
    return m_dragSource < 0 ? Qt::CopyAction : Qt::MoveAction;
}

// dropEvent has already checked through OnDragOver that there is a catalogue and that it is not
// locked.
bool CCatWnd::OnDrop(const QMimeData& data, Qt::DropAction, QPoint point)
{
    int position = HitTest2(point);
    if (position < 0)
        position = m_catalogue->GetSize();
    if (m_dragSource < 0)
        return DoPasteItem(data, position);
    return MoveItem(m_dragSource, position);
}

// The position is counted with the item still in its old place.
bool CCatWnd::MoveItem(int from, int position)
{
    if (!m_catalogue)
        return false;
    if (change([position, from](CCatalogue& catalogue) {
            catalogue.Move(position, from);
            return true;
        })) {
        CalcRows();
        // Taking the item out moves those behind it up by one: item 1 moved to position 4 ends at
        // 3, while item 3 moved to position 1 ends at 1.
        SelectItem(from < position ? position - 1 : position);
    }
    update();
    return true;
}

void CCatWnd::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void CCatWnd::dragMoveEvent(QDragMoveEvent* event)
{
    const Qt::DropAction effect = OnDragOver(*event->mimeData(), event->position().toPoint());
    if (effect == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(effect);
    event->accept();
}


void CCatWnd::dropEvent(QDropEvent* event)
{
    // Asked again, because the lock or the catalogue may differ from the last move.
    const Qt::DropAction effect = OnDragOver(*event->mimeData(), event->position().toPoint());
    if (effect == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(effect);
    if (OnDrop(*event->mimeData(), effect, event->position().toPoint()))
        event->accept();
}

// --- Label editing --------------------------------------------------------------------------

CCatEditLabel* CCatWnd::ActiveEditor() const
{
    // Visibility is the one sign of a running edit; the editor hides itself when the edit ends.
    if (m_multiLineEditor->isVisible())
        return m_multiLineEditor;
    return m_singleLineEditor->isVisible() ? m_singleLineEditor : nullptr;
}

// The index must be the selected item, since EndLabelEdit writes to m_selection; a click has
// selected it by then.
void CCatWnd::StartLabelEdit(int index)
{
    if (!m_catalogue || index < 0 || index >= m_catalogue->GetSize())
        return;
    CCatEditLabel& editor = m_viewMode == 2 ? *m_singleLineEditor : *m_multiLineEditor;
    editor.setGeometry(GetItemRect(index, LabelPart));
    editor.raise();
    editor.show();
    editor.SetText(QString::fromStdString(AnsiToUtf8(m_catalogue->GetAt(index)->GetLabel())));
    // The editors are reused, so an Escape from the last edit would otherwise discard this one
    // too.
    editor.cancelled = false;
    editor.setFocus(Qt::OtherFocusReason);
}

// Ends the edit by moving the focus to the window. Despite the name the typed text is accepted:
// cancelled is still false when the editor loses the focus, so EndLabelEdit stores it.
void CCatWnd::CancelLabelEdit()
{
    if (ActiveEditor())
        setFocus(Qt::OtherFocusReason);
}

// --- Mouse, focus, size ---------------------------------------------------------------------

void CCatWnd::mousePressEvent(QMouseEvent* event)
{
    // Taking the focus ends a running label edit while m_selection still names the item being
    // edited.
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    const int hit = hitItem(point);
    // Worked out before SelectItem, which may scroll and so shift the rectangles under the point.
    const bool onLabel = hit >= 0 && (m_viewMode == 2 || (m_viewMode != 1 && HitTest(point, IconPart) != hit));
    const int previous = m_selection;
    SelectItem(hit);
    m_pressedItem = -1;
    // Also where no item is: the menu offers pasting and the catalogue commands there.
    if (event->button() == Qt::RightButton) {
        if (auto menu = LoadCatalogueMenu(m_attributes.itemMenuId, this))
            m_bar.TrackMenu(*menu, event->globalPosition().toPoint());
        return;
    }
    if (hit < 0 || event->button() != Qt::LeftButton)
        return;
    m_pressedItem = hit;
    m_pressPoint = point;
    // Needs the item to have been selected before this press: the first click on a label selects,
    // the next one renames.
    m_pressedOnSelectedLabel = !isLocked() && previous == hit && onLabel;
}

void CCatWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressedItem < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    // Small movements during a click do not count as a drag.
    if ((event->position().toPoint() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the drag, so that it starts once and the release after it does not open the
    // label editor.
    const int index = std::exchange(m_pressedItem, -1);
    DoStartDrag(index);
}

void CCatWnd::mouseReleaseEvent(QMouseEvent*)
{
    // A click without a drag on the label of the item already selected renames it.
    const int index = std::exchange(m_pressedItem, -1);
    if (index >= 0 && m_pressedOnSelectedLabel)
        StartLabelEdit(index);
}

void CCatWnd::focusOutEvent(QFocusEvent*) { update(); }

// The scroll bar handles the wheel, and its valueChanged then repaints the window.
void CCatWnd::wheelEvent(QWheelEvent* event) { QApplication::sendEvent(m_scrollBar, event); }

void CCatWnd::resizeEvent(QResizeEvent*)
{
    // Ended before the rows are computed again, as the editor would stay at the item's old place.
    CancelLabelEdit();
    CalcRows();
    update();
}

// The bar moves the window when another catalogue becomes active, which ends an edit too.
void CCatWnd::moveEvent(QMoveEvent*) { CancelLabelEdit(); }

void CCatWnd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        // The colours are read again from the new palette before the repaint.
        m_attributes.ReadSystemColours(*this);
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace td::catalogue
