/*
 * Draws the small pictures of tool bar and palette commands as vector shapes and wraps them into
 * icons. A table leads from a command number to a drawing function; DrawCommandPicture looks the
 * number up, scales the painter from a fixed grid to the wanted box and runs the function, which
 * thinks in grid units alone. The helpers work through the painter's state: pen, brush and font
 * set by one stay for the next shape, so the order of calls decides both colours and what covers
 * what. CommandIcon puts the desktop theme's icon before a picture already drawn.
 */
#include "ui/shell/CommandPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace td {

namespace {

// The pictures are drawn on a grid of 16 by 15 units and scaled to the box.
constexpr qreal kGridWidth = 16;
constexpr qreal kGridHeight = 15;

const QColor kInk(30, 30, 30);
const QColor kFill(70, 130, 200);
const QColor kPaper(255, 255, 255);
const QColor kRed(210, 50, 40);
const QColor kGreen(40, 150, 60);
const QColor kYellow(240, 200, 60);
const QColor kGrey(150, 150, 150);

using Draw = void (*)(QPainter&);

// Clears the brush as well, so shapes drawn afterwards are hollow until filled is called.
void outline(QPainter& p, const QColor& colour = kInk, qreal width = 1)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// Passing the same colour twice gives a shape without a visible edge, half a unit larger all round
// than its coordinates.
void filled(QPainter& p, const QColor& fill, const QColor& colour = kInk)
{
    p.setPen(QPen(colour, 1));
    p.setBrush(fill);
}

// Font size is in grid units and grows with the painter's scale: 7 becomes 14 pixels in a box of
// 32 by 30. Pen and font stay changed afterwards, the brush does not.
void label(QPainter& p, const QRectF& box, const QString& text, int pixels = 7, const QColor& colour = kInk)
{
    QFont font = p.font();
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour = kInk)
{
    outline(p, colour, 1.2);
    p.drawLine(from, to);
    // The line runs back from the tip, so shortening it and turning it by 35 degrees to either
    // side gives the wings. For (1, 7.5) to (8, 7.5) its angle is 180; the wings lie at 215 and
    // 145 degrees and end near (5.1, 9.5) and (5.1, 5.5). The two points must differ, or there is
    // no direction to turn.
    const QLineF line(to, from);
    QLineF wing = line;
    wing.setLength(3.5);
    wing.setAngle(line.angle() + 35);
    p.drawLine(wing);
    wing.setAngle(line.angle() - 35);
    p.drawLine(wing);
}

// A field on the display: a white box with a dark frame.
void field(QPainter& p, const QRectF& box = QRectF(1.5, 3.5, 13, 8))
{
    filled(p, kPaper);
    p.drawRect(box);
}

void page(QPainter& p)
{
    filled(p, kPaper);
    // The fourth side is cut from (10, 1.5) to (12.5, 4), which gives the sheet its missing
    // corner.
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {10, 1.5}, {12.5, 4}, {12.5, 13.5}, {3.5, 13.5}}));
}

void rect3d(QPainter& p, bool raised, bool fill)
{
    const QRectF box(1.5, 2.5, 13, 10);
    p.fillRect(box, fill ? kFill : kPaper);
    // Light falls from the upper left: a raised box has its left and top edges white and the other
    // two dark, a sunken one the reverse.
    outline(p, raised ? kPaper : kInk, 1.5);
    p.drawPolyline(QPolygonF({box.bottomLeft(), box.topLeft(), box.topRight()}));
    outline(p, raised ? kInk : kPaper, 1.5);
    p.drawPolyline(QPolygonF({box.topRight(), box.bottomRight(), box.bottomLeft()}));
    // The grey frame lies one unit outside the box, at 0.5 to 15.5 across, and keeps the white
    // edges visible on a light background.
    outline(p, kGrey);
    p.drawRect(box.adjusted(-1, -1, 1, 1));
}

void pointer(QPainter& p)
{
    filled(p, kPaper);
    p.drawPolygon(QPolygonF({{4, 1}, {4, 12}, {6.5, 9.5}, {8.5, 14}, {10, 13.3}, {8, 9}, {11.5, 9}}));
}

void line(QPainter& p)
{
    outline(p, kInk, 1.5);
    p.drawLine(QPointF(2, 13), QPointF(14, 2));
}

void polyLine(QPainter& p)
{
    outline(p, kInk, 1.5);
    p.drawPolyline(QPolygonF({{1.5, 12}, {5, 3}, {9, 10}, {14.5, 2.5}}));
}

void arc(QPainter& p)
{
    outline(p, kInk, 1.5);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // one goes from 20 to 160 degrees over the top. Its ellipse reaches down to 21, below the
    // grid, but the drawn part ends near 8.9.
    p.drawArc(QRectF(2, 3, 12, 18), 20 * 16, 140 * 16);
}

void rectangle(QPainter& p)
{
    outline(p, kInk, 1.2);
    p.drawRect(QRectF(2, 3, 12, 9));
}

void filledRectangle(QPainter& p)
{
    filled(p, kFill);
    p.drawRect(QRectF(2, 3, 12, 9));
}

void ellipse(QPainter& p)
{
    outline(p, kInk, 1.2);
    p.drawEllipse(QRectF(1.5, 3, 13, 9));
}

void filledEllipse(QPainter& p)
{
    filled(p, kFill);
    p.drawEllipse(QRectF(1.5, 3, 13, 9));
}

void blockSelect(QPainter& p)
{
    // Sets the pen directly, since outline offers solid lines only.
    p.setPen(QPen(kInk, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 2.5, 13, 10));
}

void createSymbol(QPainter& p)
{
    // The dashed frame comes first; filled then replaces its pen and brush for the disc.
    blockSelect(p);
    filled(p, kYellow);
    p.drawEllipse(QRectF(4.5, 5, 5, 5));
}

// A small picture: a mountain under the sun in a frame.
void staticSymbol(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(1.5, 2.5, 13, 10));
    filled(p, kGreen, kGreen);
    p.drawPolygon(QPolygonF({{2, 12}, {6, 6}, {9, 10}, {11, 8}, {14, 12}}));
    filled(p, kYellow, kYellow);
    p.drawEllipse(QRectF(10, 3.5, 3, 3));
}

void staticText(QPainter& p) { label(p, QRectF(0, 0, 16, 15), "Ab", 9); }

void digitalText(QPainter& p)
{
    field(p);
    label(p, QRectF(1.5, 3.5, 13, 8), "ON", 7, kGreen);
}

// A lamp, one half lit.
void digitalSymbol(QPainter& p)
{
    filled(p, kPaper);
    p.drawEllipse(QRectF(2.5, 1.5, 11, 11));
    filled(p, kYellow);
    // The chord starts at twelve o'clock and runs 180 degrees counter-clockwise, so the left half
    // is the lit one.
    p.drawChord(QRectF(2.5, 1.5, 11, 11), 90 * 16, 180 * 16);
    outline(p);
    p.drawLine(QPointF(6, 14), QPointF(10, 14));
}

void digitalFill(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(1.5, 2.5, 13, 10));
    // The pattern starts half a unit inside the frame's path, at 2 instead of 1.5, so that it does
    // not cover the frame's line.
    p.fillRect(QRectF(2, 3, 12, 9), QBrush(kGreen, Qt::Dense4Pattern));
}

void jump(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(8.5, 2.5, 6, 10));
    arrow(p, QPointF(1, 7.5), QPointF(8, 7.5), kRed);
}

void analogNumeric(QPainter& p)
{
    field(p);
    label(p, QRectF(1.5, 3.5, 13, 8), "1.5", 7, kFill);
}

void barGraph(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(5.5, 1.5, 5, 12));
    // The tube's inside runs from 2 to 13; filling 7 to 13 shows 6 of its 11 units.
    p.fillRect(QRectF(6, 7, 4, 6), kFill);
}

void axes(QPainter& p)
{
    outline(p);
    // One open line down and to the right draws both axes, with the corner at (1.5, 13.5).
    p.drawPolyline(QPolygonF({{1.5, 1.5}, {1.5, 13.5}, {14.5, 13.5}}));
}

void diagram(QPainter& p)
{
    axes(p);
    filled(p, kFill);
    // Top and height of each bar add up to 13.5, the horizontal axis: 8.5 + 5, 4.5 + 9 and 6.5 +
    // 7. A changed height needs a changed top.
    p.drawRect(QRectF(3.5, 8.5, 2, 5));
    p.drawRect(QRectF(7.5, 4.5, 2, 9));
    p.drawRect(QRectF(11.5, 6.5, 2, 7));
}

void trend(QPainter& p)
{
    axes(p);
    outline(p, kRed, 1.2);
    QPainterPath curve(QPointF(2, 10));
    // The curve only bends towards the two middle points, up first and then down; it starts at (2,
    // 10) and ends at (14.5, 4).
    curve.cubicTo(QPointF(5, 2), QPointF(8, 14), QPointF(14.5, 4));
    p.drawPath(curve);
}

// A dial with its scale and needle; vu: the half dial of a VU meter.
void dial(QPainter& p, bool vu)
{
    // The half dial uses an ellipse 17 high, so that its centre (8, 12) lies low and the chord
    // from 20 to 160 degrees cuts off a flat cap. The needle starts at that centre, below the
    // cap's straight edge.
    const QRectF face = vu ? QRectF(1.5, 3.5, 13, 17) : QRectF(1.5, 1, 13, 13);
    filled(p, kPaper);
    if (vu)
        p.drawChord(face, 20 * 16, 140 * 16);
    else
        p.drawEllipse(face);
    outline(p, kRed, 1.2);
    const QPointF centre = face.center();
    p.drawLine(centre, vu ? QPointF(11, 5.5) : QPointF(11.5, 4));
}

void vuMeter(QPainter& p) { dial(p, true); }
void speedometer(QPainter& p) { dial(p, false); }

void asciiField(QPainter& p)
{
    field(p);
    label(p, QRectF(1.5, 3.5, 13, 8), "abc", 7, kFill);
}

void slide(QPainter& p)
{
    outline(p, kInk, 2);
    p.drawLine(QPointF(2, 7.5), QPointF(14, 7.5));
    filled(p, kFill);
    p.drawRect(QRectF(8.5, 3.5, 3, 8));
}

void alarmBanner(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(0.5, 4.5, 15, 6));
    filled(p, kRed, kRed);
    p.drawRect(QRectF(1.5, 5.5, 4, 4));
    // The sign is drawn in the paper colour on the red square, so it must follow the square.
    label(p, QRectF(1.5, 5.5, 4, 4), "!", 6, kPaper);
    outline(p);
    p.drawLine(QPointF(7, 7.5), QPointF(14, 7.5));
}

// A vessel filled to two thirds.
void analogFill(QPainter& p)
{
    filled(p, kPaper);
    p.drawRoundedRect(QRectF(3.5, 1.5, 9, 12), 2, 2);
    // The vessel's inside runs from 2 to 13; 7 of the 11 units are filled.
    p.fillRect(QRectF(4, 6, 8, 7), kFill);
}

void analogClock(QPainter& p)
{
    filled(p, kPaper);
    p.drawEllipse(QRectF(1.5, 1, 13, 13));
    outline(p, kInk, 1.2);
    p.drawLine(QPointF(8, 7.5), QPointF(8, 3));
    p.drawLine(QPointF(8, 7.5), QPointF(11, 9));
}

void digitalClock(QPainter& p)
{
    filled(p, kInk);
    p.drawRect(QRectF(0.5, 3.5, 15, 8));
    label(p, QRectF(0.5, 3.5, 15, 8), "8:30", 6, kGreen);
}

void multiSymbol(QPainter& p)
{
    // The sheets start at (1.5, 1.5), (4.5, 4) and (7.5, 6.5), each covering part of the one
    // before. The last is blue and ends at (15.5, 13.5), still on the grid.
    for (int n = 0; n < 3; ++n) {
        filled(p, n == 2 ? kFill : kPaper);
        p.drawRect(QRectF(1.5 + 3 * n, 1.5 + 2.5 * n, 8, 7));
    }
}

// A drop-down list: a field with its arrow button.
void multipleChoice(QPainter& p)
{
    field(p);
    filled(p, kGrey);
    // The button ends at 14.5, the same right edge as the field's default box; moving one means
    // moving the other.
    p.drawRect(QRectF(9.5, 3.5, 5, 8));
    filled(p, kInk);
    p.drawPolygon(QPolygonF({{10.5, 6.5}, {13.5, 6.5}, {12, 8.5}}));
}

void keyField(QPainter& p)
{
    filled(p, QColor(220, 220, 220));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 10), 2, 2);
    label(p, QRectF(2.5, 2.5, 11, 10), "F", 8);
}

void touchKey(QPainter& p)
{
    // The raised box is drawn without fill, and the lamp is set on top of it.
    rect3d(p, true, false);
    filled(p, kYellow);
    p.drawEllipse(QRectF(6, 5, 4, 4));
}

void message(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    outline(p);
    p.drawPolyline(QPolygonF({{1.5, 3.5}, {8, 9}, {14.5, 3.5}}));
}

void numericTable(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(1.5, 1.5, 13, 12));
    // Two lines each way divide the frame into three columns and three rows.
    for (qreal x : {6.0, 10.0})
        p.drawLine(QPointF(x, 1.5), QPointF(x, 13.5));
    for (qreal y : {5.5, 9.5})
        p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
}

void commandPrompt(QPainter& p)
{
    filled(p, kInk);
    p.drawRect(QRectF(1.5, 2.5, 13, 10));
    outline(p, kGreen, 1.2);
    p.drawPolyline(QPolygonF({{3.5, 5}, {6, 7.5}, {3.5, 10}}));
    p.drawLine(QPointF(7.5, 10.5), QPointF(11.5, 10.5));
}

void magnifier(QPainter& p, bool plus)
{
    outline(p, kInk, 1.2);
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    // The thick pen is for the handle only; the thin one is set again for the sign in the lens.
    outline(p, kInk, 2.5);
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    outline(p, kInk, 1.2);
    p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    // The minus is drawn in both cases, and the upright stroke turns it into a plus.
    if (plus)
        p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
}

void zoomIn(QPainter& p) { magnifier(p, true); }
void zoomOut(QPainter& p) { magnifier(p, false); }

void findText(QPainter& p)
{
    outline(p, kInk, 1.2);
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    outline(p, kInk, 2.5);
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
}

void twoSquares(QPainter& p, bool frontFilled)
{
    // The square drawn second covers the first, so the flag only chooses which of them is blue:
    // the front one for toFront, the rear one for toBack.
    filled(p, frontFilled ? kPaper : kFill);
    p.drawRect(QRectF(1.5, 1.5, 8, 8));
    filled(p, frontFilled ? kFill : kPaper);
    p.drawRect(QRectF(6.5, 5.5, 8, 8));
}

void toFront(QPainter& p) { twoSquares(p, true); }
void toBack(QPainter& p) { twoSquares(p, false); }

void grid(QPainter& p)
{
    outline(p, kInk, 1.5);
    // Gives 16 points at 2, 6, 10 and 14 both ways. The round cap from outline makes each a dot as
    // wide as the pen.
    for (int x = 2; x < 16; x += 4)
        for (int y = 2; y < 15; y += 4)
            p.drawPoint(QPointF(x, y));
}

// Two bars against a guide line: the align commands.
void alignBars(QPainter& p, const QLineF& guide, const QRectF& first, const QRectF& second)
{
    filled(p, kFill);
    p.drawRect(first);
    p.drawRect(second);
    // The guide comes last, so it stays visible where it touches the bars.
    outline(p, kRed, 1.2);
    p.drawLine(guide);
}

// Both bars share the side next to the guide: here the left edge 2.5, in alignRight the right
// edge, where 3.5 + 10 and 7.5 + 6 are both 13.5.
void alignLeft(QPainter& p) { alignBars(p, {1.5, 0.5, 1.5, 14.5}, {2.5, 2.5, 10, 4}, {2.5, 8.5, 6, 4}); }
void alignRight(QPainter& p) { alignBars(p, {14.5, 0.5, 14.5, 14.5}, {3.5, 2.5, 10, 4}, {7.5, 8.5, 6, 4}); }
void alignTop(QPainter& p) { alignBars(p, {0.5, 1.5, 15.5, 1.5}, {2.5, 2.5, 4, 10}, {8.5, 2.5, 4, 6}); }
void alignBottom(QPainter& p) { alignBars(p, {0.5, 13.5, 15.5, 13.5}, {2.5, 2.5, 4, 10}, {8.5, 6.5, 4, 6}); }
// The middles meet on the guide: 2.5 + 10 / 2 and 5.5 + 4 / 2 both give 7.5. horizontalCenter does
// the same across at 8.
void verticalCenter(QPainter& p) { alignBars(p, {0.5, 7.5, 15.5, 7.5}, {2.5, 2.5, 4, 10}, {8.5, 5.5, 4, 4}); }
void horizontalCenter(QPainter& p) { alignBars(p, {8, 0.5, 8, 14.5}, {2.5, 2.5, 11, 4}, {5, 8.5, 6, 4}); }
void sameWidth(QPainter& p) { alignBars(p, {1.5, 14, 14.5, 14}, {1.5, 1.5, 13, 4}, {1.5, 7.5, 13, 4}); }
void sameHeight(QPainter& p) { alignBars(p, {14.5, 1.5, 14.5, 13.5}, {1.5, 1.5, 4, 12}, {7.5, 1.5, 4, 12}); }

void sameSize(QPainter& p)
{
    filled(p, kFill);
    p.drawRect(QRectF(1.5, 1.5, 6, 6));
    p.drawRect(QRectF(8.5, 7.5, 6, 6));
}

void spaceVertical(QPainter& p)
{
    filled(p, kFill);
    // Tops are 4.5 apart and the bars 3 high, which leaves equal gaps of 1.5.
    for (qreal y : {1.5, 6.0, 10.5})
        p.drawRect(QRectF(4.5, y, 7, 3));
}

void spaceHorizontal(QPainter& p)
{
    filled(p, kFill);
    // A step of 5 with bars 3 wide leaves equal gaps of 2.
    for (qreal x : {1.5, 6.5, 11.5})
        p.drawRect(QRectF(x, 4.5, 3, 7));
}

// A block: a page with its title bar.
void block(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(1.5, 1.5, 13, 12));
    // The title bar fills the frame's inside from 2 to 14, so the frame's line stays whole.
    p.fillRect(QRectF(2, 2, 12, 3), kFill);
}

void addBlock(QPainter& p)
{
    block(p);
    outline(p, kGreen, 2);
    p.drawLine(QPointF(8, 7), QPointF(8, 12));
    p.drawLine(QPointF(5.5, 9.5), QPointF(10.5, 9.5));
}

void blockHeader(QPainter& p)
{
    block(p);
    outline(p, kInk);
    for (qreal y : {7.5, 10.5})
        p.drawLine(QPointF(3.5, y), QPointF(12.5, y));
}

// Something that leads to a block: what it starts from, then an arrow to the block.
void blockJump(QPainter& p, Draw from)
{
    // Save and restore end the scale and also drop the pen, brush and font that the starting
    // picture left behind.
    p.save();
    // Shrinks the whole 16 by 15 grid to 8 by 9 units in the upper left corner, clear of the block
    // that starts at 9.5.
    p.scale(0.5, 0.6);
    from(p);
    p.restore();
    filled(p, kPaper);
    p.drawRect(QRectF(9.5, 5.5, 6, 8));
    arrow(p, QPointF(5, 11), QPointF(9, 11), kRed);
}

void blockToBlock(QPainter& p) { blockJump(p, &block); }
void keyJump(QPainter& p) { blockJump(p, &keyField); }
void touchJump(QPainter& p) { blockJump(p, &touchKey); }

void deletion(QPainter& p)
{
    outline(p, kRed, 2.5);
    p.drawLine(QPointF(3, 2.5), QPointF(13, 12.5));
    p.drawLine(QPointF(13, 2.5), QPointF(3, 12.5));
}

void openBlock(QPainter& p)
{
    block(p);
    arrow(p, QPointF(5, 12), QPointF(11, 6), kGreen);
}

// A cog wheel.
void settings(QPainter& p)
{
    outline(p, kInk, 2.5);
    for (int n = 0; n < 4; ++n) {
        // Each stroke runs from one rim point through the hub to the opposite one, so four strokes
        // 45 degrees apart make eight teeth. For n = 0 it goes from (14.5, 7.5) to (1.5, 7.5).
        const QLineF spoke = QLineF::fromPolar(6.5, 45.0 * n).translated(8, 7.5);
        p.drawLine(QLineF(spoke.p2(), spoke.p1() - (spoke.p2() - spoke.p1())));
    }
    filled(p, kGrey);
    // The disc of radius 4 hides the middle of the strokes; only their ends, from 4 to 6.5, remain
    // as teeth.
    p.drawEllipse(QPointF(8, 7.5), 4, 4);
    filled(p, kPaper);
    p.drawEllipse(QPointF(8, 7.5), 1.5, 1.5);
}

void dateTime(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(1.5, 2.5, 10, 10));
    p.fillRect(QRectF(2, 3, 9, 2.5), kRed);
    filled(p, kPaper);
    // The clock is painted over the calendar's lower right corner and hides it.
    p.drawEllipse(QRectF(7.5, 6.5, 8, 8));
    outline(p);
    p.drawPolyline(QPolygonF({{11.5, 8}, {11.5, 10.5}, {13.5, 10.5}}));
}

void pencil(QPainter& p)
{
    filled(p, kYellow);
    p.drawPolygon(QPolygonF({{2, 14}, {3, 10}, {12, 1}, {15, 4}, {6, 13}}));
    outline(p);
    // Separates the sharpened point from the shaft, along the two polygon corners where the point
    // begins.
    p.drawLine(QPointF(3, 10), QPointF(6, 13));
}

void brush(QPainter& p)
{
    outline(p, QColor(140, 90, 40), 2.5);
    p.drawLine(QPointF(14, 1.5), QPointF(7.5, 8));
    filled(p, kFill);
    p.drawEllipse(QRectF(2, 7.5, 6.5, 6));
}

void dropper(QPainter& p)
{
    outline(p, kInk, 2.5);
    p.drawLine(QPointF(4, 12), QPointF(11, 5));
    filled(p, kInk);
    p.drawEllipse(QRectF(10, 1.5, 4.5, 4.5));
    filled(p, kFill, kFill);
    p.drawEllipse(QRectF(1.5, 12, 2.5, 2.5));
}

void letterA(QPainter& p) { label(p, QRectF(0, 0, 16, 15), "A", 11); }

void mirror(QPainter& p)
{
    outline(p, kRed);
    p.drawLine(QPointF(8, 0.5), QPointF(8, 14.5));
    filled(p, kFill);
    // The two triangles mirror each other about x = 8, so matching x values add up to 16: 1.5 and
    // 14.5, 6.5 and 9.5.
    p.drawPolygon(QPolygonF({{1.5, 12.5}, {6.5, 12.5}, {6.5, 3}}));
    filled(p, kPaper);
    p.drawPolygon(QPolygonF({{14.5, 12.5}, {9.5, 12.5}, {9.5, 3}}));
}

void flip(QPainter& p)
{
    outline(p, kRed);
    p.drawLine(QPointF(0.5, 7.5), QPointF(15.5, 7.5));
    filled(p, kFill);
    // The same about y = 7.5: matching y values add up to 15, as 1.5 and 13.5 do.
    p.drawPolygon(QPolygonF({{2, 1.5}, {2, 6.5}, {13, 6.5}}));
    filled(p, kPaper);
    p.drawPolygon(QPolygonF({{2, 13.5}, {2, 8.5}, {13, 8.5}}));
}

void rotate(QPainter& p)
{
    outline(p, kInk, 1.5);
    // A negative span runs clockwise: three quarters of a turn from the top, past right and
    // bottom, to the left. The arrow is laid over the arc's start at the top.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, -270 * 16);
    arrow(p, QPointF(5, 2.5), QPointF(8.5, 2.5));
}

void resizeImage(QPainter& p)
{
    outline(p, kGrey);
    p.drawRect(QRectF(1.5, 1.5, 7, 7));
    // The arrow begins inside the small square and ends near the grid's far corner, to suggest
    // growth.
    arrow(p, QPointF(5, 5), QPointF(14, 13.5));
}

void invert(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(1.5, 1.5, 13, 12));
    // Darkens the right half of the inside only, from 8 to 14, so the frame stays intact.
    p.fillRect(QRectF(8, 2, 6, 11), kInk);
}

// A tipped bucket pouring paint.
void bucket(QPainter& p)
{
    filled(p, kPaper);
    p.drawPolygon(QPolygonF({{2, 6}, {8, 1}, {13, 6}, {7.5, 11.5}}));
    filled(p, kFill, kFill);
    p.drawEllipse(QRectF(11.5, 8.5, 3.5, 5));
}

void newProject(QPainter& p)
{
    page(p);
    // Edge and fill share the colour, so the disc has no dark rim and reads as a glow at the
    // sheet's corner.
    filled(p, kYellow, kYellow);
    p.drawEllipse(QRectF(10, 0.5, 5, 5));
}

void openProject(QPainter& p)
{
    filled(p, kYellow);
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7, 5}, {12.5, 5}, {12.5, 13.5}, {1.5, 13.5}}));
    // The lighter front flap is drawn after the back and covers its lower part, which makes the
    // folder look open.
    filled(p, QColor(250, 225, 120));
    p.drawPolygon(QPolygonF({{1.5, 13.5}, {4, 7.5}, {15, 7.5}, {12.5, 13.5}}));
}

void saveDisk(QPainter& p)
{
    filled(p, kFill);
    p.drawRect(QRectF(1.5, 1.5, 13, 12));
    filled(p, kPaper);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    filled(p, kGrey);
    p.drawRect(QRectF(4.5, 9, 7, 4.5));
}

void scissors(QPainter& p)
{
    outline(p, kInk, 1.2);
    p.drawLine(QPointF(4, 1), QPointF(10.5, 10));
    p.drawLine(QPointF(12, 1), QPointF(5.5, 10));
    outline(p, kRed, 1.2);
    p.drawEllipse(QRectF(2, 9.5, 4.5, 4.5));
    p.drawEllipse(QRectF(9.5, 9.5, 4.5, 4.5));
}

void copyPages(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(1.5, 1.5, 8, 9));
    // The second sheet hides a part of the first because both are filled with paper colour.
    p.drawRect(QRectF(6.5, 4.5, 8, 9));
}

void pasteBoard(QPainter& p)
{
    filled(p, QColor(190, 140, 80));
    p.drawRect(QRectF(1.5, 2.5, 10, 11));
    filled(p, kGrey);
    p.drawRect(QRectF(4, 1, 5, 3));
    // The sheet goes on last, over the board's lower right corner.
    filled(p, kPaper);
    p.drawRect(QRectF(7.5, 6.5, 7, 8));
}

void undoArrow(QPainter& p)
{
    outline(p, kInk, 1.5);
    // Runs clockwise from the top for 200 degrees, past the lowest point by 20. The arrow then
    // leaves the arc's start towards the left.
    p.drawArc(QRectF(3.5, 3, 10, 9), 90 * 16, -200 * 16);
    arrow(p, QPointF(8.5, 3), QPointF(3, 3));
}

void printer(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    filled(p, kGrey);
    p.drawRect(QRectF(1.5, 6.5, 13, 5));
    // The lower sheet is painted over the grey body, so it seems to come out of it.
    filled(p, kPaper);
    p.drawRect(QRectF(4.5, 9.5, 7, 4));
}

void about(QPainter& p)
{
    filled(p, kFill, kFill);
    p.drawEllipse(QRectF(1.5, 1, 13, 13));
    label(p, QRectF(1.5, 1, 13, 13), "i", 10, kPaper);
}

void contextHelp(QPainter& p)
{
    pointer(p);
    // The question mark uses the free corner to the right of the pointer.
    label(p, QRectF(9, 0, 7, 9), "?", 9, kFill);
}

void projectTest(QPainter& p)
{
    page(p);
    outline(p, kGreen, 2);
    // The tick reaches past the sheet's right edge at 12.5 and ends at 14, so it stands out from
    // the page.
    p.drawPolyline(QPolygonF({{5, 8}, {7.5, 11}, {14, 3}}));
}

// The project travels to a terminal's display.
void transfer(QPainter& p)
{
    filled(p, kGrey);
    p.drawRect(QRectF(7.5, 2.5, 8, 10));
    filled(p, kGreen);
    p.drawRect(QRectF(9, 4, 5, 5));
    arrow(p, QPointF(0.5, 7.5), QPointF(6.5, 7.5), kRed);
}

void blockList(QPainter& p)
{
    filled(p, kPaper);
    p.drawRect(QRectF(1.5, 1.5, 13, 12));
    outline(p, kFill, 1.5);
    for (qreal y : {4.5, 7.5, 10.5})
        p.drawLine(QPointF(3.5, y), QPointF(12.5, y));
}

void bitmapEditor(QPainter& p)
{
    staticSymbol(p);
    // Without save and restore the smaller scale would also apply to what is drawn after this
    // picture, such as the mark in DrawCommandPicture.
    p.save();
    p.translate(6, 0);
    // The translation was set first and is therefore not scaled: the pencil's point (2, 14) lands
    // at (7.2, 8.4).
    p.scale(0.6, 0.6);
    pencil(p);
    p.restore();
}

// A controller: a module with its terminals and its number.
void controller(QPainter& p, const char* number, bool configure)
{
    filled(p, QColor(200, 200, 200));
    p.drawRect(QRectF(2.5, 1.5, 11, 12));
    outline(p);
    for (qreal x : {4.5, 7.0, 9.5, 12.0})
        p.drawLine(QPointF(x, 1.5), QPointF(x, 3.5));
    // Colour alone tells the two uses apart: red for configure, blue otherwise.
    label(p, QRectF(2.5, 4, 11, 9), number, 8, configure ? kRed : kFill);
}

void controller1(QPainter& p) { controller(p, "1", false); }
void controller2(QPainter& p) { controller(p, "2", false); }
void configure1(QPainter& p) { controller(p, "1", true); }
void configure2(QPainter& p) { controller(p, "2", true); }

// Languages: a speech bubble, with what is done to its texts.
void bubble(QPainter& p)
{
    filled(p, kPaper);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 9), 2, 2);
    // The tail is two open lines from the bubble's lower edge that meet at (3, 14); the edge
    // between them stays visible.
    p.drawLine(QPointF(4, 10.5), QPointF(3, 14));
    p.drawLine(QPointF(3, 14), QPointF(7, 10.5));
}

void editLanguages(QPainter& p)
{
    bubble(p);
    label(p, QRectF(1.5, 1.5, 13, 9), "Aa", 7);
}

void languageIndex(QPainter& p)
{
    bubble(p);
    label(p, QRectF(1.5, 1.5, 13, 9), "#", 8, kFill);
}

void reuseIndex(QPainter& p)
{
    bubble(p);
    outline(p, kGreen, 1.2);
    // The arc covers 300 degrees from 30 on, leaving a gap of 60 degrees at the right.
    p.drawArc(QRectF(4.5, 3, 7, 6), 30 * 16, 300 * 16);
}

void exportLanguages(QPainter& p)
{
    bubble(p);
    // Export and import use the same two points in opposite order, so the arrow leaves or enters
    // the bubble.
    arrow(p, QPointF(6, 6), QPointF(15, 6), kRed);
}

void importLanguages(QPainter& p)
{
    bubble(p);
    arrow(p, QPointF(15, 6), QPointF(6, 6), kGreen);
}

void languageSetup(QPainter& p)
{
    filled(p, QColor(120, 180, 230));
    p.drawEllipse(QRectF(1.5, 1, 13, 13));
    outline(p);
    // The narrow ellipse and the line across stand for a meridian and the equator of the globe.
    p.drawEllipse(QRectF(5, 1, 6, 13));
    p.drawLine(QPointF(1.5, 7.5), QPointF(14.5, 7.5));
}

void languageReference(QPainter& p)
{
    bubble(p);
    outline(p, kFill, 1.2);
    for (qreal y : {4.0, 7.0})
        p.drawLine(QPointF(4, y), QPointF(12, y));
}

const std::map<uint32_t, Draw>& pictures()
{
    // Built at the first call and kept for the rest of the run. Several numbers may share one
    // function, but a number must occur once: the map keeps the first entry and silently drops a
    // later one. Functions with extra parameters are wrapped in lambdas without captures, since
    // only those convert to the plain function pointer Draw.
    static const std::map<uint32_t, Draw> table{
        // standard tool bar
        {57600, &newProject}, {57601, &openProject}, {57603, &saveDisk}, {57635, &scissors}, {57634, &copyPages},
        {57637, &pasteBoard}, {30255, &findText}, {57643, &undoArrow}, {57607, &printer}, {57664, &about},
        {57669, &contextHelp}, {30064, &projectTest}, {30051, &transfer}, {30020, &blockList},
        {30019, &blockHeader}, {30017, &bitmapEditor}, {57632, &deletion},
        // controller and language tool bars
        {30175, &controller1}, {30176, &controller2}, {30300, &configure1}, {30301, &configure2},
        {30211, &editLanguages}, {30196, &languageIndex}, {30284, &reuseIndex}, {30212, &exportLanguages},
        {30249, &importLanguages}, {30251, &languageSetup}, {30254, &languageReference},
        // graphic palette and rectangle wizard
        {30027, &pointer}, {30028, &blockSelect}, {30029, &createSymbol}, {30052, [](QPainter& p) { rect3d(p, true, false); }},
        {30030, &line}, {30124, &polyLine}, {30033, &arc}, {30032, &rectangle}, {30066, &filledRectangle},
        {30031, &ellipse}, {30065, &filledEllipse}, {30034, &staticSymbol}, {30035, &staticText},
        {30036, &digitalText}, {30037, &digitalSymbol}, {30038, &digitalFill}, {30057, &jump},
        {30039, &analogNumeric}, {30040, &barGraph}, {30070, &diagram}, {30041, &vuMeter}, {30047, &asciiField},
        {30043, &slide}, {30042, &trend}, {30044, &speedometer}, {30071, &alarmBanner}, {30075, &analogFill},
        {30048, &analogClock}, {30049, &digitalClock}, {30045, &multiSymbol}, {30046, &multipleChoice},
        {30084, &keyField}, {30085, &touchKey}, {30109, &message}, {30148, &numericTable},
        {30185, &commandPrompt}, {30061, &zoomIn}, {30062, &zoomOut}, {30100, &toFront}, {30101, &toBack},
        {30074, &grid}, {30082, [](QPainter& p) { rect3d(p, true, false); }},
        {30076, [](QPainter& p) { rect3d(p, false, false); }}, {30083, [](QPainter& p) { rect3d(p, true, true); }},
        {30077, [](QPainter& p) { rect3d(p, false, true); }},
        // align palette
        {30088, &alignLeft}, {30089, &alignRight}, {30090, &alignTop}, {30091, &alignBottom},
        {30092, &verticalCenter}, {30093, &horizontalCenter}, {30095, &sameWidth}, {30096, &sameHeight},
        {30097, &sameSize}, {30098, &spaceVertical}, {30099, &spaceHorizontal},
        // block palette
        {30113, &pointer}, {30108, &addBlock}, {30112, &blockHeader}, {30114, &blockToBlock}, {30115, &keyJump},
        {30116, &touchJump}, {30118, &deletion}, {30119, &openBlock}, {30153, &settings},
        // text palette
        {30067, &digitalText}, {30024, &multipleChoice}, {30021, &analogNumeric}, {30022, &barGraph},
        {30026, &staticText}, {30023, &jump}, {30025, &dateTime}, {30111, &message},
        // symbol palette
        {30131, &pencil}, {30144, &brush}, {30183, &dropper}, {30132, &line}, {30133, &rectangle},
        {30134, &ellipse}, {30135, &arc}, {30142, &filledRectangle}, {30143, &filledEllipse}, {30145, &polyLine},
        {30146, &letterA}, {30136, &mirror}, {30137, &flip}, {30138, &rotate}, {30140, &resizeImage},
        {30139, &invert}, {30141, &bucket}, {30130, &blockSelect},
    };
    return table;
}

// The names of the standard commands in the desktop's icon theme.
const char* themeName(uint32_t id)
{
    // Returns null for a command without a theme name, which CommandIcon takes as the sign to use
    // the drawn picture alone.
    switch (id) {
    case 57600: return "document-new";
    case 57601: return "document-open";
    case 57603: return "document-save";
    case 57607: return "document-print";
    case 57635: return "edit-cut";
    case 57634: return "edit-copy";
    case 57637: return "edit-paste";
    case 57643: return "edit-undo";
    // Both delete commands, from the standard bar and the block palette, share one name.
    case 57632:
    case 30118: return "edit-delete";
    case 30255: return "edit-find";
    case 30061: return "zoom-in";
    case 30062: return "zoom-out";
    case 57664: return "help-about";
    case 57669: return "help-contextual";
    default: return nullptr;
    }
}

} // namespace

void DrawCommandPicture(QPainter& painter, uint32_t id, QSize size, bool marked)
{
    const auto found = pictures().find(id);
    // An unknown number leaves the painter and its box untouched, so the caller sees an empty
    // picture and no error.
    if (found == pictures().end())
        return;
    // The pictures change scale, pen, brush and font freely; save and restore keep that from the
    // caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Width and height scale apart, so a box of another shape stretches the picture: 24 by 24
    // gives factors 1.5 and 1.6. The grid constants are qreal, which keeps the division from being
    // cut to whole numbers.
    painter.scale(size.width() / kGridWidth, size.height() / kGridHeight);
    found->second(painter);
    if (marked) {
        // Drawn after the picture and still in grid units, so the green disc with its white rim
        // lies on top in the lower right corner at any size.
        filled(painter, kGreen, kPaper);
        painter.drawEllipse(QRectF(10.5, 9.5, 5, 5));
    }
    painter.restore();
}

QIcon CommandIcon(uint32_t id, const QPixmap& drawn)
{
    const char* name = themeName(id);
    // The drawn picture is passed along as the fallback, so a desktop theme that lacks the name
    // still yields an icon.
    return name ? QIcon::fromTheme(name, QIcon(drawn)) : QIcon(drawn);
}

} // namespace td
