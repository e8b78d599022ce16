/*
 * Draws a flat tree widget as a report list and puts a filter between the user's input and the
 * selection. Mouse and key handlers run through userInput, which compares the state before and
 * after, lets the parent refuse, and marks an accepted change as pending. The event wrappers count
 * their nesting, and the outermost one sends the notice once the view has finished. The selection
 * queries share one snapshot function, which answers the old state while the parent is being
 * asked.
 */
#include "widgets/CJQListCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace td {

namespace {

const QString kEllipsis = QStringLiteral("...");

// Rows as high as the text with its leading and 4 pixels, in the list's own font.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A row without a size hint yields a height of -1, so the text height wins: 15 pixels of font
    // height and no leading give 19, while a row asking for 40 gets 40.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QFontMetrics metrics(static_cast<const QWidget*>(parent())->font());
        const int line = metrics.height() + std::max(0, metrics.leading()) + 4;
        // A row that asks for more room (a message wrapped onto several lines) gets it.
        const int asked = index.data(Qt::SizeHintRole).toSize().height();
        return {QStyledItemDelegate::sizeHint(option, index).width(), std::max(line, asked)};
    }
};

} // namespace

CJQListCtrl::CJQListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // The view measures one row and gives every row that height, so a list with rows of different
    // heights has to turn this off.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new RowHeightDelegate(this));
    // The columns keep the widths they are given, also below the style's least section
    // width; a list whose one text column fills its width asks for that itself.
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
}

CJQListCtrl::SelectionState CJQListCtrl::state() const
{
    if (m_asked)
        return *m_asked;
    SelectionState state;
    for (const QModelIndex& row : selectionModel()->selectedRows())
        state.rows.push_back(row.row());
    // Selected rows come in no fixed order; once sorted, equal selections compare equal and the
    // queries answer in list order.
    std::sort(state.rows.begin(), state.rows.end());
    state.current = currentIndex().isValid() ? currentIndex().row() : -1;
    return state;
}

void CJQListCtrl::restore(const SelectionState& state)
{
    // Only column 0 is named here; the Rows flag below extends each entry to the full row.
    QItemSelection selection;
    for (int row : state.rows)
        selection.select(model()->index(row, 0), model()->index(row, 0));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the focus without touching the selection just set, so a current row outside
    // the selection comes back too, such as rows 2 and 5 with row 3 current.
    selectionModel()->setCurrentIndex(state.current >= 0 ? model()->index(state.current, 0) : QModelIndex(),
                                      QItemSelectionModel::NoUpdate);
}

template <typename Handler>
void CJQListCtrl::userInput(Handler&& handler)
{
    const SelectionState before = state();
    // The view changes its selection first and the parent is asked afterwards: a click from row 2
    // to row 4 gives {2} before and {4} after. The current row counts too, so Ctrl with an arrow
    // key, which moves only the focus, is also put to the parent.
    handler();
    if (state() == before)
        return;
    // The parent judges the change on the rows as they were: the operations answer from
    // the state before it while it is asked.
    bool refuse = false;
    m_asked = &before;
    emit selectionChanging(&refuse);
    m_asked = nullptr;
    if (refuse)
        restore(before);
    else
        m_pending = true;
}

bool CJQListCtrl::afterEvent(bool result)
{
    if (--m_eventDepth == 0 && m_pending) {
        // The mark is cleared before the signal, as a handler may cause further events that would
        // otherwise send it again.
        m_pending = false;
        emit selectionChanged();
    }
    return result;
}

bool CJQListCtrl::event(QEvent* event)
{
    // Key presses pass through here and mouse input through viewportEvent, so both must share the
    // depth counter.
    ++m_eventDepth;
    return afterEvent(QTreeWidget::event(event));
}

bool CJQListCtrl::viewportEvent(QEvent* event)
{
    ++m_eventDepth;
    return afterEvent(QTreeWidget::viewportEvent(event));
}

void CJQListCtrl::mousePressEvent(QMouseEvent* event)
{
    userInput([&] { QTreeWidget::mousePressEvent(event); });
}

void CJQListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    userInput([&] { QTreeWidget::mouseMoveEvent(event); });
}

void CJQListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // A release can change the selection as well: pressing on one of several selected rows keeps
    // them all until the button comes up.
    userInput([&] { QTreeWidget::mouseReleaseEvent(event); });
}

void CJQListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    userInput([&] { QTreeWidget::mouseDoubleClickEvent(event); });
}

void CJQListCtrl::keyPressEvent(QKeyEvent* event)
{
    userInput([&] { QTreeWidget::keyPressEvent(event); });
}

int CJQListCtrl::SelectSingle(int index)
{
    if (index < -1 || index >= CountItems())
        return -1;
    restore(index >= 0 ? SelectionState{{index}, index} : SelectionState{});
    return index;
}

int CJQListCtrl::GetSingleSelection() const
{
    const QList<int> rows = state().rows;
    return rows.size() == 1 ? rows.front() : -1;
}

int CJQListCtrl::GetFirstSelected() const
{
    const QList<int> rows = state().rows;
    return rows.isEmpty() ? -1 : rows.front();
}

std::vector<int> CJQListCtrl::GetSelectedItems(int max) const
{
    const QList<int> rows = state().rows;
    // The clamp keeps the end inside the list: with 3 rows selected, a max of 5 answers all 3 and
    // a max of -1 none.
    return {rows.begin(), rows.begin() + std::clamp<qsizetype>(max, 0, rows.size())};
}

int CJQListCtrl::CountSelected() const
{
    return static_cast<int>(state().rows.size());
}

QString CJQListCtrl::GetSelectedRowsText() const
{
    QString text;
    for (const int row : GetSelectedItems(CountItems())) {
        const QTreeWidgetItem* item = topLevelItem(row);
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column)
            cells << item->text(column);
        text += cells.join('\t') + "\r\n";
    }
    return text;
}

int CJQListCtrl::SelectItems(const std::vector<int>& indices)
{
    int selected = 0;
    for (int index : indices) {
        // A negative index would mean every row to SelectItem, so it is skipped; {0, -1, 99} on 10
        // rows answers 1.
        if (index >= 0)
            selected += SelectItem(index, true);
    }
    return selected;
}

int CJQListCtrl::SelectItem(int index, bool on)
{
    if (index < 0) {
        if (on)
            selectAll();
        else
            selectionModel()->clearSelection();
        return 1;
    }
    if (index >= CountItems())
        return 0;
    selectionModel()->select(model()->index(index, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return 1;
}

int CJQListCtrl::SetCurrentColumn(int column)
{
    // Only a real change repaints. The column is not checked against the column count, and one
    // past the last shades nothing.
    if (column >= 0 && column != m_currentColumn) {
        m_currentColumn = column;
        viewport()->update();
    }
    return m_currentColumn;
}

void CJQListCtrl::SetGridLines(bool on)
{
    m_gridLines = on;
    viewport()->update();
}

void CJQListCtrl::WidenColumnsToTexts()
{
    for (int column = 0; column < columnCount(); ++column) {
        const int wanted = std::max(header()->sectionSizeHint(column), sizeHintForColumn(column));
        if (header()->sectionSize(column) < wanted)
            header()->resizeSection(column, wanted);
    }
}

QString CJQListCtrl::FitTextWithEllipsis(const QFontMetrics& metrics, const QString& text, int width)
{
    // The 4 pixels cover the 2 pixel indent at the left in DrawCellText and as much at the right.
    const int usable = width - 4;
    if (metrics.horizontalAdvance(text) <= usable)
        return text;
    const int room = usable - metrics.horizontalAdvance(kEllipsis);
    // Where not even the ellipsis fits the text stays whole and drawing clips it; where only
    // the ellipsis fits, it stands alone.
    if (room < 0)
        return text;
    // The longest start that fits, found by halving: a longer start is never narrower.
    qsizetype fits = 0;
    // The whole text is already known to be too long and the empty start to fit, and the loop
    // keeps both bounds true. With 7 pixels a character, 9 for the dots and a width of 50, the
    // room is 37: for 10 characters the middles 5, 7 and 6 leave 5 characters, or 35 pixels.
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        (metrics.horizontalAdvance(text.left(middle)) <= room ? fits : tooLong) = middle;
    }
    // A start never ends in the first half of a surrogate pair.
    if (fits > 0 && text[fits - 1].isHighSurrogate())
        --fits;
    return text.left(fits) + kEllipsis;
}

void CJQListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = selectionModel()->isSelected(index);
    const QPalette& colours = palette();
    const QColor background = colours.color(selected ? QPalette::Highlight : QPalette::Base);
    const QColor currentBackground = colours.color(selected ? QPalette::Highlight : QPalette::Midlight);
    const QHeaderView* columns = header();
    const QRect row(columns->sectionViewportPosition(0), option.rect.top(), columns->length(), option.rect.height());

    painter->save();
    // The background runs on to the viewport's right edge, past the last column, while the focus
    // frame below covers just the columns.
    painter->fillRect(QRect(row.left(), row.top(), viewport()->width() - row.left(), row.height()), background);
    painter->setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(font());
    for (int column = 0; column < columnCount(); ++column) {
        QRect cell(columns->sectionViewportPosition(column), row.top(), columns->sectionSize(column), row.height());
        if (columns->isSectionHidden(column) || cell.width() <= 0)
            continue;
        const QModelIndex item = index.sibling(index.row(), column);
        if (m_gridLines) {
            // Along the bottom edge and up the right edge, under the cell's own drawing.
            painter->save();
            painter->setPen(colours.color(QPalette::Midlight));
            painter->drawLine(cell.bottomLeft(), cell.bottomRight());
            painter->drawLine(cell.bottomRight(), cell.topRight());
            painter->restore();
            // Shrinks the cell so that the image, shading and text that follow stay off the lines.
            cell.adjust(0, 0, -1, -1);
        }
        if (column == 0) {
            const QIcon icon = item.data(Qt::DecorationRole).value<QIcon>();
            if (!icon.isNull()) {
                const QRect image(cell.left(), cell.top(), iconSize().isValid() ? iconSize().width() : 16,
                                  cell.height());
                icon.paint(painter, image, Qt::AlignLeft | Qt::AlignVCenter);
                // A selected row's image is blended a quarter into the highlight.
                if (selected)
                    painter->fillRect(image, QColor(background.red(), background.green(), background.blue(), 64));
                cell.setLeft(image.right() + 1);
            }
        }
        if (column == m_currentColumn)
            painter->fillRect(cell, currentBackground);
        // The saved state confines the clip to this cell; without the restore, intersecting it
        // with the next cell would leave nothing to draw on.
        painter->save();
        painter->setClipRect(cell, Qt::IntersectClip);
        DrawCellText(*painter, cell, item);
        painter->restore();
    }
    if (hasFocus() && currentIndex().row() == index.row()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = row;
        focus.backgroundColor = background;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
    painter->restore();
}

void CJQListCtrl::DrawCellText(QPainter& painter, const QRect& cell, const QModelIndex& item) const
{
    const QString text = item.data(Qt::DisplayRole).toString();
    // A list that wraps its texts shows each whole on as many lines as its row holds.
    if (wordWrap()) {
        painter.drawText(cell.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return;
    }
    painter.drawText(cell.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     FitTextWithEllipsis(QFontMetrics(font()), text, cell.width()));
}

int ListSelection::Refresh()
{
    m_rows = m_list.GetSelectedItems(m_list.CountSelected());
    return GetCount();
}

int ListSelection::Restore()
{
    // Empty needs its own case, since SelectItems with no rows would leave the present selection
    // standing. Saved rows are added to that selection, and ones past the end of the list are
    // skipped.
    if (m_rows.empty())
        m_list.SelectItem(-1, false);
    else
        m_list.SelectItems(m_rows);
    return GetCount();
}

int ListSelection::GetAt(int n) const
{
    return n >= 0 && n < GetCount() ? m_rows[static_cast<size_t>(n)] : -1;
}

} // namespace td
