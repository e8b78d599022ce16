/*
 * Draws a list of colour entries with a swatch at the right end of each row. The delegate asks the
 * list for the scheme and the swatch rectangle at every paint, so it holds no colours itself, and
 * the list announces when it gains the focus.
 */
#include "ui/project/CColorFieldListBox.h"

#include "project/DColorScheme.h"
#include "ui/controls/CColorSelect.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace td {

namespace {

class SwatchDelegate : public QStyledItemDelegate {
public:
    explicit SwatchDelegate(CColorFieldListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base paints background and text first; the swatch would be covered otherwise.
        QStyledItemDelegate::paint(painter, option, index);
        const DColorScheme* scheme = m_list->GetScheme();
        const QColor colour = scheme ? DisplayColor(scheme->GetColor(index.data(Qt::UserRole).toInt())) : Qt::white;
        const QRect swatch = m_list->SwatchRect(option.rect);
        painter->fillRect(swatch, colour);
        painter->setPen(Qt::black);
        // A one-pixel pen draws past the rectangle's width and height by one, so both are reduced.
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    }

private:
    CColorFieldListBox* m_list;
};

} // namespace

CColorFieldListBox::CColorFieldListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new SwatchDelegate(this));
}

void CColorFieldListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    emit focusGained();
}

QRect CColorFieldListBox::SwatchRect(const QRect& row) const
{
    // A row 18 high and ending at x 199 gets a 16x16 swatch from x 183 to 198, leaving one pixel
    // free on each side but the left.
    const int side = row.height() - 2;
    return QRect(row.right() - side, row.top() + 1, side, side);
}

} // namespace td
