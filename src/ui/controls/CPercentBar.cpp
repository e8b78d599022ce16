/*
 * Paints a progress bar whose text changes colour exactly where the filled part ends. SetPos
 * stores the position and asks for a repaint; paintEvent and GetText both work from the clamped
 * position, so bar and number agree.
 */
#include "ui/controls/CPercentBar.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace td {

QColor CPercentBar::DefaultBarColor()
{
    // The static is set on the first call, so later palette changes do not alter the default.
    static const QColor color = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    return color;
}

CPercentBar::CPercentBar(QWidget* parent, int maximum, QColor bar, QColor background)
    : QWidget(parent), m_maximum(maximum), m_bar(bar), m_background(background)
{
    setMinimumHeight(fontMetrics().height() + 4);
}

void CPercentBar::SetPos(int position)
{
    // Only the upper end is limited here; a negative position is stored as it is and shown as 0.
    position = std::min(position, m_maximum);
    if (position == m_position)
        return;
    m_position = position;
    update();
}

QString CPercentBar::GetText() const
{
    // The product is formed in 64 bits, as a position of 30,000,000 times 100 would overflow an
    // int. Division cuts off: 2 of 3 gives " 66%".
    return QString::asprintf("%3d%%", int(int64_t(shown()) * 100 / divisor()));
}

void CPercentBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect inside = rect();
    painter.setPen(Qt::black);
    painter.drawRect(inside.adjusted(0, 0, -1, -1));
    inside.adjust(1, 1, -1, -1);

    // In a widget 102 wide the inside covers 1 to 100; at 25 of 100 the split is 26, so 1 to 25
    // are filled and 26 to 100 are not.
    const int split = inside.left() + int(int64_t(shown()) * inside.width() / divisor());
    const QString text = GetText();
    const QSize textSize = painter.fontMetrics().size(Qt::TextSingleLine, text);
    const QRect textRect(inside.left() + (inside.width() - textSize.width()) / 2 + 1,
                         inside.top() + (inside.height() - textSize.height()) / 2 + 1, textSize.width(),
                         textSize.height());

    // The part right of the split: bar colour text on the background.
    const QRect right(split, inside.top(), inside.right() - split + 1, inside.height());
    painter.setClipRect(right);
    painter.fillRect(right, m_background);
    painter.setPen(m_bar);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
    // The part left of it with the colours swapped.
    const QRect left(inside.left(), inside.top(), split - inside.left(), inside.height());
    painter.setClipRect(left);
    painter.fillRect(left, m_bar);
    painter.setPen(m_background);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace td
