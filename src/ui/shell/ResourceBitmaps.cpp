#include "ui/shell/ResourceBitmaps.h"

#include "ui/shell/CommandPictures.h"

#include <QColor>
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
// language bars' strips, 27 the two states of the tag-server pane, 581 the macro and step
// pictures of the macro dialog's tree.
constexpr std::array kStrips{
    Strip{27, 2, 24, 16},  Strip{31, 19, kButtonImageWidth, kButtonImageHeight},
    Strip{103, 9, kButtonImageWidth, kButtonImageHeight},   Strip{155, 58, kButtonImageWidth, kButtonImageHeight},
    Strip{177, 18, kButtonImageWidth, kButtonImageHeight},  Strip{270, 4, kButtonImageWidth, kButtonImageHeight},
    Strip{382, 29, kButtonImageWidth, kButtonImageHeight},  Strip{387, 12, kButtonImageWidth, kButtonImageHeight},
    Strip{581, 7, kButtonImageWidth, kButtonImageHeight},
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

// The language bar's strip ends in the other state of its two switches: image 7 shows the
// language index on (its button's own image 1 shows it off), image 8 the reuse of indexes
// off (image 2 shows it on).
constexpr uint32_t kLanguageStrip = 103;
constexpr int kLanguageIndexOn = 7;
constexpr int kReuseIndexOn = 2;
constexpr uint32_t kLanguageStates[] = {30196, 30284};

// Image n shows the picture of the n-th command.
void drawButtonImages(QPainter& painter, const Strip& strip, const std::vector<uint32_t>& commands)
{
    for (int i = 0; i < strip.images; ++i) {
        uint32_t id = size_t(i) < commands.size() ? commands[size_t(i)] : 0;
        if (strip.id == kLanguageStrip && i >= int(commands.size()) && size_t(i - int(commands.size())) < 2)
            id = kLanguageStates[i - int(commands.size())];
        const bool marked = strip.id == kLanguageStrip && (i == kLanguageIndexOn || i == kReuseIndexOn);
        painter.save();
        painter.translate(i * strip.imageWidth, 0);
        DrawCommandPicture(painter, id, QSize(strip.imageWidth, strip.imageHeight), marked);
        painter.restore();
    }
}

} // namespace

QPixmap LoadResourceBitmap(uint32_t id, const std::vector<uint32_t>& commands)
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
            drawButtonImages(painter, strip, commands);
        return pixmap;
    }
    return {};
}

} // namespace td
