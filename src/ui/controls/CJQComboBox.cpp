/*
 * Measures the item texts each time the list opens and widens the list to the longest, or to the
 * box if that is wider.
 */
#include "ui/controls/CJQComboBox.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace td {

CJQComboBox::CJQComboBox(QWidget* parent) : QComboBox(parent) {}

int CJQComboBox::GetDroppedWidth() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // A widest text of 150 with a frame of 1 gives 154; an empty box gives 4.
    return widest + 2 * edge + 2;
}

void CJQComboBox::showPopup()
{
    view()->setMinimumWidth(std::max(GetDroppedWidth(), width()));
    QComboBox::showPopup();
}

} // namespace td
