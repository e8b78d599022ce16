#include "ui/shell/ResourceBitmaps.h"

#include "ui/shell/CommandPictures.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <iterator>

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
// pictures of the macro dialog's tree, 414 the pictures of the peripherals tree, 415 those
// of the multi-language set-up tree, 104 the picture beside the pages of the multi-language
// sheet, 106 the picture of the MELSEC I/O naming dialog.
constexpr uint32_t kLanguagesPicture = 104;
constexpr uint32_t kNameFilePicture = 106;
constexpr std::array kStrips{
    Strip{27, 2, 24, 16},  Strip{31, 19, kButtonImageWidth, kButtonImageHeight},
    Strip{103, 9, kButtonImageWidth, kButtonImageHeight},   Strip{155, 58, kButtonImageWidth, kButtonImageHeight},
    Strip{177, 18, kButtonImageWidth, kButtonImageHeight},  Strip{270, 4, kButtonImageWidth, kButtonImageHeight},
    Strip{382, 29, kButtonImageWidth, kButtonImageHeight},  Strip{387, 12, kButtonImageWidth, kButtonImageHeight},
    Strip{581, 7, kButtonImageWidth, kButtonImageHeight},   Strip{414, 21, 16, 16}, Strip{415, 4, 16, 16},
    Strip{619, 4, kButtonImageWidth, kButtonImageHeight},   Strip{623, 12, kButtonImageWidth, kButtonImageHeight},
    Strip{kLanguagesPicture, 1, 96, 192},  Strip{kNameFilePicture, 1, 64, 96},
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

// A terminal whose display speaks in three languages, over a sky.
void drawLanguagesPicture(QPainter& painter, const Strip& strip)
{
    QLinearGradient sky(0, 0, 0, strip.imageHeight);
    sky.setColorAt(0, QColor(30, 60, 140));
    sky.setColorAt(1, QColor(150, 190, 240));
    painter.fillRect(QRect(0, 0, strip.imageWidth, strip.imageHeight), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    // The speech bubbles, each with lines of text and a tail towards the display.
    const struct {
        QRect box;
        QColor colour;
        QPoint tail;
    } bubbles[] = {
        {{8, 14, 44, 26}, QColor(255, 255, 255), {30, 108}},
        {{44, 44, 44, 26}, QColor(255, 226, 110), {58, 108}},
        {{10, 72, 40, 22}, QColor(150, 230, 150), {40, 108}},
    };
    for (const auto& bubble : bubbles) {
        painter.setPen(QPen(QColor(40, 40, 60), 1));
        painter.setBrush(bubble.colour);
        const QPoint base = bubble.box.center() + QPoint(0, bubble.box.height() / 2 - 2);
        painter.drawPolygon(QPolygon({base - QPoint(5, 0), base + QPoint(5, 0),
                                      base + (bubble.tail - base) / 3}));
        painter.drawRoundedRect(bubble.box, 8, 8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 60, 90));
        for (int line = 0; line < 2; ++line)
            painter.drawRect(bubble.box.left() + 7, bubble.box.top() + 7 + line * 7, bubble.box.width() - 14 - line * 8, 3);
    }
    // The terminal: its case, display and keys.
    painter.setPen(QPen(QColor(50, 50, 50), 1));
    painter.setBrush(QColor(205, 205, 200));
    painter.drawRoundedRect(QRect(14, 104, 68, 80), 6, 6);
    painter.setBrush(QColor(20, 90, 100));
    painter.drawRect(QRect(20, 110, 56, 32));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 255, 230));
    for (int line = 0; line < 3; ++line)
        painter.drawRect(24, 115 + line * 8, 44 - line * 10, 3);
    painter.setBrush(QColor(90, 90, 100));
    for (int row = 0; row < 2; ++row) {
        for (int key = 0; key < 4; ++key)
            painter.drawRect(22 + key * 14, 150 + row * 14, 10, 9);
    }
}

// A name file whose lines go to the controller below it: a sheet with a folded corner and
// name lines, an arrow, and the controller's rack with its modules and lamps.
void drawNameFilePicture(QPainter& painter, const Strip& strip)
{
    painter.fillRect(QRect(0, 0, strip.imageWidth, strip.imageHeight), QColor(235, 240, 248));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 70), 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({{14, 6}, {42, 6}, {50, 14}, {50, 46}, {14, 46}}));
    painter.setBrush(QColor(200, 205, 215));
    painter.drawPolygon(QPolygon({{42, 6}, {42, 14}, {50, 14}}));
    // Each line: a name, then its address.
    for (int line = 0; line < 4; ++line) {
        const int y = 18 + line * 7;
        painter.fillRect(QRect(18, y, 14 - (line % 2) * 4, 3), QColor(30, 70, 160));
        painter.fillRect(QRect(36, y, 9, 3), QColor(170, 40, 40));
    }
    painter.setPen(QPen(QColor(40, 120, 40), 3));
    painter.drawLine(32, 50, 32, 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 120, 40));
    painter.drawPolygon(QPolygon({{25, 59}, {39, 59}, {32, 66}}));
    painter.setPen(QPen(QColor(50, 50, 50), 1));
    painter.setBrush(QColor(90, 95, 105));
    painter.drawRect(QRect(6, 68, 52, 24));
    for (int module = 0; module < 5; ++module) {
        painter.setBrush(QColor(215, 215, 205));
        painter.drawRect(QRect(9 + module * 10, 71, 8, 18));
        painter.setBrush(module % 2 ? QColor(60, 200, 60) : QColor(230, 160, 30));
        painter.drawEllipse(QRect(11 + module * 10, 74, 4, 4));
    }
}

// The peripherals tree's pictures: 0 to 7 the terminal functions (printer, no protocol,
// tools, controller, transparent mode, network, modem, keyboard network), 8 an expansion
// keyboard, 9 and 10 the RS-422 and RS-232C ports, 11 unused, 12 the expansion slots, 13
// and 14 the slots, 15 a Centronics port, 16 a card, 17 "Unused functions", 18 a driver,
// 19 and 20 the two phases of the blinking drop arrow.
constexpr uint32_t kPeripheralsStrip = 414;

void drawPort(QPainter& painter, const QColor& colour, int pins)
{
    painter.setPen(Qt::black);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygon({{1, 4}, {14, 4}, {12, 11}, {3, 11}}));
    painter.setBrush(Qt::black);
    for (int n = 0; n < pins; ++n)
        painter.drawRect(3 + n * 10 / std::max(pins - 1, 1), 7, 1, 1);
}

void drawArrow(QPainter& painter, int shift, const QColor& colour)
{
    painter.setPen(Qt::black);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygon({{1 + shift, 5}, {7 + shift, 5}, {7 + shift, 2}, {13 + shift, 8}, {7 + shift, 14},
                                  {7 + shift, 11}, {1 + shift, 11}}));
}

void drawPeripheralImage(QPainter& painter, int image)
{
    const QColor blue(70, 130, 200);
    const QColor yellow(240, 200, 60);
    const QColor grey(180, 180, 180);
    painter.setPen(Qt::black);
    painter.setBrush(grey);
    switch (image) {
    case 0: // printer
        painter.drawRect(2, 6, 11, 6);
        painter.setBrush(Qt::white);
        painter.drawRect(4, 1, 7, 5);
        painter.drawRect(4, 12, 7, 3);
        break;
    case 1: // no protocol: a plain data line
        painter.drawLine(1, 8, 14, 8);
        painter.drawText(QRect(0, 0, 16, 8), Qt::AlignCenter, "01");
        break;
    case 2: // tools: a small computer
        painter.setBrush(blue);
        painter.drawRect(2, 2, 11, 8);
        painter.setBrush(grey);
        painter.drawRect(4, 12, 7, 2);
        break;
    case 3: // controller
    case 18: // driver
        painter.setBrush(image == 3 ? blue : yellow);
        painter.drawRect(3, 2, 9, 12);
        for (int y = 4; y < 13; y += 3) {
            painter.drawLine(1, y, 3, y);
            painter.drawLine(12, y, 14, y);
        }
        break;
    case 4: // transparent mode: a line passed through
        painter.setBrush(Qt::white);
        painter.drawRect(5, 3, 5, 10);
        painter.setPen(QPen(blue, 2));
        painter.drawLine(0, 8, 15, 8);
        break;
    case 5: // network
        painter.setBrush(blue);
        for (const QPoint& at : {QPoint(1, 10), QPoint(6, 2), QPoint(11, 10)})
            painter.drawRect(QRect(at, QSize(4, 4)));
        painter.drawLine(3, 10, 8, 6);
        painter.drawLine(13, 10, 8, 6);
        break;
    case 6: // modem
        painter.drawRect(1, 7, 14, 6);
        painter.drawArc(QRect(3, 1, 10, 10), 30 * 16, 120 * 16);
        break;
    case 7: // keyboard network
    case 8: // expansion keyboard
        painter.setBrush(image == 7 ? yellow : Qt::white);
        painter.drawRect(1, 4, 14, 9);
        for (int x = 3; x < 13; x += 3) {
            painter.drawRect(x, 6, 1, 1);
            painter.drawRect(x, 9, 1, 1);
        }
        break;
    case 9: drawPort(painter, yellow, 4); break;
    case 10: drawPort(painter, blue, 3); break;
    case 12: // expansion slots
    case 13:
    case 14:
        painter.drawRect(1, 2, 14, 12);
        painter.setBrush(Qt::black);
        if (image != 14)
            painter.drawRect(3, 4, 10, 2);
        if (image != 13)
            painter.drawRect(3, 10, 10, 2);
        break;
    case 15: drawPort(painter, Qt::white, 6); break;
    case 16: // card
        painter.setBrush(QColor(40, 150, 60));
        painter.drawRect(1, 3, 14, 10);
        painter.setBrush(yellow);
        painter.drawRect(3, 13, 10, 2);
        break;
    case 17: // unused functions: an empty box
        painter.setBrush(Qt::white);
        painter.drawRect(2, 4, 12, 10);
        painter.drawLine(2, 4, 5, 1);
        painter.drawLine(14, 4, 11, 1);
        break;
    case 19: drawArrow(painter, 0, QColor(210, 50, 40)); break;
    case 20: drawArrow(painter, 2, yellow); break;
    default: break;
    }
}

void drawPeripheralImages(QPainter& painter, const Strip& strip)
{
    for (int i = 0; i < strip.images; ++i) {
        painter.save();
        painter.translate(i * strip.imageWidth, 0);
        drawPeripheralImage(painter, i);
        painter.restore();
    }
}

// The multi-language set-up tree's pictures: the user languages (the set-up's globe), a
// language (the languages' speech bubble), a character set (a letter) and a system
// language (a terminal showing a message).
constexpr uint32_t kLanguageTreeStrip = 415;
constexpr uint32_t kLanguageTreeCommands[] = {30251, 30211, 30146};

void drawSystemLanguage(QPainter& painter)
{
    painter.setPen(Qt::black);
    painter.setBrush(QColor(180, 180, 180));
    painter.drawRect(1, 2, 13, 11);
    painter.setBrush(QColor(120, 200, 120));
    painter.drawRect(3, 4, 9, 6);
    painter.setPen(QColor(30, 30, 30));
    painter.drawLine(4, 6, 10, 6);
    painter.drawLine(4, 8, 8, 8);
}

void drawLanguageTreeImages(QPainter& painter, const Strip& strip)
{
    for (int i = 0; i < strip.images; ++i) {
        painter.save();
        painter.translate(i * strip.imageWidth, 0);
        if (size_t(i) < std::size(kLanguageTreeCommands))
            DrawCommandPicture(painter, kLanguageTreeCommands[i], QSize(strip.imageWidth, strip.imageHeight));
        else
            drawSystemLanguage(painter);
        painter.restore();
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
        else if (id == kLanguagesPicture)
            drawLanguagesPicture(painter, strip);
        else if (id == kNameFilePicture)
            drawNameFilePicture(painter, strip);
        else if (id == kPeripheralsStrip)
            drawPeripheralImages(painter, strip);
        else if (id == kLanguageTreeStrip)
            drawLanguageTreeImages(painter, strip);
        else
            drawButtonImages(painter, strip, commands);
        return pixmap;
    }
    return {};
}

} // namespace td
