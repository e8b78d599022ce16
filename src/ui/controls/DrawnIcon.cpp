/*
 * Paints a small icon through a callback.
 */
#include "ui/controls/DrawnIcon.h"

#include <QPainter>
#include <QPixmap>

namespace td {

QIcon DrawnIcon(const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the icon takes the picture.
        QPainter painter(&picture);
        draw(painter);
    }
    return QIcon(picture);
}

} // namespace td
