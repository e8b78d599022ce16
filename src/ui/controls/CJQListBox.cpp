/*
 * Draws list rows through its own delegate, which asks the list for each row whether it is marked.
 * SetMarked changes the marks and repaints, and removing rows drops theirs. The values per key are
 * a separate store that neither the rows nor the marks touch.
 */
#include "ui/controls/CJQListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace td {

namespace {

// Marked rows in red, selected rows on the highlight in white (marked ones stay red).
class MarkedRowDelegate : public QStyledItemDelegate {
public:
    // The list is also the delegate's parent and deletes it, so the reference stays valid as long
    // as the delegate lives.
    explicit MarkedRowDelegate(CJQListBox* list) : QStyledItemDelegate(list), m_list(*list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool marked = m_list.FindMarked(index.row()) >= 0;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& colours = option.palette;
        painter->save();
        painter->fillRect(option.rect, colours.color(selected ? QPalette::Highlight : QPalette::Base));
        // The mark is tested first, so it wins over the selection's white.
        painter->setPen(marked ? QColor(255, 0, 0) : selected ? QColor(255, 255, 255) : colours.color(QPalette::Text));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty())
            painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        painter->restore();
    }

private:
    const CJQListBox& m_list;
};

} // namespace

CJQListBox::CJQListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new MarkedRowDelegate(this));
    // With rows 2, 5 and 7 marked, removing rows 5 to 6 leaves the marks 2 and 7.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        std::erase_if(m_marked, [first, last](int row) { return row >= first && row <= last; });
    });
}

void CJQListBox::SetMarked(int index, bool on)
{
    if (index < 0 || index >= count())
        return;
    const auto found = std::find(m_marked.begin(), m_marked.end(), index);
    if (!on && found != m_marked.end())
        m_marked.erase(found);
    else if (on && found == m_marked.end())
        m_marked.push_back(index);
    else
        return;
    // Marks are not part of the model, so no change signal would redraw the row. A call that
    // changes nothing has returned before this.
    viewport()->update();
}

int CJQListBox::FindMarked(int index) const
{
    const auto found = std::find(m_marked.begin(), m_marked.end(), index);
    // The position follows the order of marking: after marking 4 and then 1, row 1 gives 1.
    // Unmarking 4 moves it to 0.
    return found == m_marked.end() ? -1 : static_cast<int>(found - m_marked.begin());
}

uint32_t CJQListBox::GetItemValue(int key) const
{
    // A lookup with find adds no entry for an unknown key; a stored 0 reads the same as none.
    const auto found = m_values.find(key);
    return found == m_values.end() ? 0 : found->second;
}

} // namespace td
