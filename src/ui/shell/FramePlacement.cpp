#include "ui/shell/FramePlacement.h"

#include "platform/Numbers.h"

#include <QRect>
#include <QWidget>

namespace td {

namespace {

constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;

} // namespace

std::string FormatFramePlacement(const QWidget& frame, const QRect& normal)
{
    const int show = frame.isMinimized() ? kShowMinimized : frame.isMaximized() ? kShowMaximized : kShowNormal;
    return FormatC("%d,%d,%d,%d,%d,%d,%d,%d,%d", show, -1, -1, -1, -1, normal.left(), normal.top(),
                   normal.left() + normal.width(), normal.top() + normal.height());
}

} // namespace td
