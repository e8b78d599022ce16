#include "ui/shell/ResourceBitmaps.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <array>

namespace td {

namespace {

struct Strip {
    uint32_t id;
    int images;
    int imageWidth;
    int imageHeight;
};

// Bitmaps 155, 177, 270, 382, 387 are the palettes' strips, 619 and 623 the tool bar
// resources of the controller bar and the align palette, 31 and 103 the standard and
// language bars' strips, 27 the two states of the tag-server pane.
constexpr std::array kStrips{
    Strip{27, 2, 24, 16},  Strip{31, 19, kButtonImageWidth, kButtonImageHeight},
    Strip{103, 9, kButtonImageWidth, kButtonImageHeight},   Strip{155, 58, kButtonImageWidth, kButtonImageHeight},
    Strip{177, 18, kButtonImageWidth, kButtonImageHeight},  Strip{270, 4, kButtonImageWidth, kButtonImageHeight},
    Strip{382, 29, kButtonImageWidth, kButtonImageHeight},  Strip{387, 12, kButtonImageWidth, kButtonImageHeight},
    Strip{619, 4, kButtonImageWidth, kButtonImageHeight},   Strip{623, 12, kButtonImageWidth, kButtonImageHeight},
};

void drawTagServerImages(QPainter& painter, const Strip& strip)
{
    for (int i = 0; i < strip.images; ++i) {
        const QRect box(i * strip.imageWidth + 4, 2, strip.imageWidth - 8, strip.imageHeight - 4);
        painter.setPen(Qt::black);
        painter.setBrush(i == 0 ? QColor(0, 160, 0) : QColor(200, 0, 0));
        painter.drawEllipse(box);
    }
}

// Each button image is a tinted tile with its number, so that buttons can be told apart.
void drawButtonImages(QPainter& painter, const Strip& strip)
{
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    for (int i = 0; i < strip.images; ++i) {
        const QRect box(i * strip.imageWidth + 1, 1, strip.imageWidth - 2, strip.imageHeight - 2);
        painter.setPen(Qt::black);
        painter.setBrush(QColor::fromHsv(int((strip.id * 37 + uint32_t(i) * 29) % 360), 90, 235));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(box, Qt::AlignCenter, QString::number(i + 1));
    }
}

} // namespace

QPixmap LoadResourceBitmap(uint32_t id)
{
    for (const Strip& strip : kStrips) {
        if (strip.id != id)
            continue;
        QPixmap pixmap(strip.images * strip.imageWidth, strip.imageHeight);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        if (id == 27)
            drawTagServerImages(painter, strip);
        else
            drawButtonImages(painter, strip);
        return pixmap;
    }
    return {};
}

} // namespace td
