#include "ui/shell/FramePlacement.h"

#include "platform/Numbers.h"

#include <QRect>
#include <QSize>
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

bool ApplyFramePlacement(QWidget& frame, const std::string& entry, QRect& normalGeometry, const QSize& minimum)
{
    if (entry.empty())
        return false;
    // Missing numbers read as 0.
    int value[9] = {};
    ScanC(entry.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d,%d", &value[0], &value[1], &value[2], &value[3], &value[4],
          &value[5], &value[6], &value[7], &value[8]);
    const QRect normal(QPoint(value[5], value[6]), QPoint(value[7] - 1, value[8] - 1));
    // A damaged entry, or one kept from a window that had shrunk to its title bar, would
    // leave a window nobody can work in.
    const bool usable = normal.isValid() && normal.width() >= minimum.width() && normal.height() >= minimum.height();
    // A window that opened maximised, as every window does once the user maximised one,
    // stays so: the stored place is where it goes when restored.
    if (frame.isMaximized()) {
        if (usable)
            normalGeometry = normal;
        return true;
    }
    if (usable)
        frame.setGeometry(normal);
    normalGeometry = frame.geometry();
    if (value[0] == kShowMaximized)
        frame.showMaximized();
    else
        frame.showNormal();
    return true;
}

} // namespace td
