// The previews of the drawing primitives and the fill points: the oldest generation draws
// through its own renderer in the object's pattern, the colour models with the object's
// colour through the colour renderer set, the two-colour models with the pattern code as
// style through the two-colour set. Each preview sets its renderer's line width (and the
// oldest its pattern) for its drawing and restores it.

#include "compiler/graphics/ShapeRecord.h"
#include "compiler/graphics/TOGrAnaFill.h"
#include "compiler/graphics/TOGrArc.h"
#include "compiler/graphics/TOGrDigFill.h"
#include "compiler/graphics/TOGrEllipse.h"
#include "compiler/graphics/TOGrLine.h"
#include "compiler/graphics/TOGrRectangle.h"
#include "objects/graphics/DGrAnaFill.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "render/LegacyRasterRenderer.h"
#include "render/LegacyStyleScope.h"
#include "render/LineWidthScope.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"

#include <algorithm>

namespace td {

namespace {

using ColorLineWidth = LineWidthScope<&RasterQ700::GetLineWidth, &RasterQ700::SetLineWidth>;
using PatternLineWidth = LineWidthScope<&RasterQ300::GetLineWidth, &RasterQ300::SetLineWidth>;

uint32_t colourOf(DGrPrimitive& object) { return object.FgColor().GetValue(); }
// PatternToCode yields only 1 for dashed and 0 for everything else, so the narrowing loses
// nothing, and a test against 0 asks whether the pattern is dashed.
uint8_t patternOf(DGrPrimitive& object) { return uint8_t(PatternToCode(object.Pattern().GetValue())); }

namespace Legacy = LegacyRasterRenderer;

// The oldest generation's style of a primitive: its pattern code and line width.
struct PrimitiveStyle : LegacyStyleScope {
    // The base class holds the style for as long as this object lives, so a Paint method keeps it
    // as a named local. The drawing calls after it take no style of their own and depend on it
    // being in place.
    explicit PrimitiveStyle(DGrPrimitive& object) : LegacyStyleScope(patternOf(object), object.LineWidth().GetValue())
    {
    }
};

// The ellipse inscribed in the object's rectangle: centre, vertical semi-axis and the
// ratio of the vertical to the horizontal one.
struct Outline {
    // A rectangle 40 wide and 20 high gives r = 10 and ratio = 10 / 20 = 0.5. Unlike
    // InscribedEllipse, r does not grow with the line width, because the line width is set on the
    // renderer instead.
    int32_t cx;
    int32_t cy;
    int32_t r;
    // Must stay declared after r: members are initialised in declaration order and this one is
    // computed from r. RadiusOf returns at least 1, so the division is finite even for a rectangle
    // without width.
    double ratio;

    explicit Outline(DGrPrimitive& object)
        : cx((object.GetX() + object.GetRight()) / 2),
          cy((object.GetY() + object.GetBottom()) / 2),
          r(RadiusOf(object.GetYSize())),
          ratio(double(r) / RadiusOf(object.GetXSize()))
    {
    }
};

// Hands the two ends of the line to draw, which is called once and before this returns, so a
// lambda may capture the caller's locals by reference.
template <class Draw>
void drawLineOf(DGrLine& line, Draw draw)
{
    GrPoint start, end;
    // The ends come from GetCorners and not from the rectangle's edges, which alone would not tell
    // which of the two diagonals the line follows.
    line.GetCorners(start, end);
    draw(start, end);
}

// The four short diagonal strokes around a fill's seed point.
template <class Stroke>
void strokesAround(int32_t x, int32_t y, Stroke stroke)
{
    // For a seed at (10, 10) the strokes run (9, 9) to (8, 8), (9, 11) to (8, 12), (11, 9) to (12,
    // 8) and (11, 11) to (12, 12). The seed pixel itself is not touched; a caller that wants it
    // marked draws it separately.
    for (const int32_t sx : {-1, 1})
        for (const int32_t sy : {-1, 1})
            stroke(x + sx, y + sy, x + 2 * sx, y + 2 * sy);
}

// The seed point in colour 0 and the strokes around it, one pixel wide.
void markSeedInColour(int32_t x, int32_t y)
{
    // The fill's own settings play no part here: the marker has a fixed width, and the previous
    // width returns when the scope ends.
    const ColorLineWidth scope(1);
    RasterPutPixelColor(x, y, 0);
    strokesAround(x, y, [](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        RasterQ700::DrawLine(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), 0);
    });
}

} // namespace

void TOGrRectangle::Paint(DBase& object)
{
    auto& rectangle = static_cast<DGrRectangle&>(object);
    // Has to come before the drawing calls below, which receive only coordinates and take pattern
    // and line width from this scope.
    const PrimitiveStyle style(rectangle);
    const int32_t x1 = rectangle.GetX(), y1 = rectangle.GetY(), x2 = rectangle.GetRight(), y2 = rectangle.GetBottom();
    if (rectangle.IsFilled())
        Legacy::FillRect(x1, y1, x2, y2);
    else
        Legacy::DrawRect(x1, y1, x2, y2);
}

void TOGrEllipse::Paint(DBase& object)
{
    auto& ellipse = static_cast<DGrEllipse&>(object);
    const PrimitiveStyle style(ellipse);
    const Outline outline(ellipse);
    if (ellipse.IsFilled())
        Legacy::FillEllipse(outline.cx, outline.cy, outline.r, outline.ratio);
    else
        Legacy::DrawEllipse(outline.cx, outline.cy, outline.r, outline.ratio);
}

void TOGrLine::Paint(DBase& object)
{
    auto& line = static_cast<DGrLine&>(object);
    const PrimitiveStyle style(line);
    drawLineOf(line, [](const GrPoint& a, const GrPoint& b) { Legacy::DrawLine(a.x, a.y, b.x, b.y); });
}

void TOGrArc::Paint(DBase& object)
{
    auto& arc = static_cast<DGrArc&>(object);
    const PrimitiveStyle style(arc);
    const Outline outline(arc);
    // The angles are cut to whole numbers before they reach the renderer, and the ratio turns the
    // circle of radius r into the ellipse of the rectangle.
    Legacy::DrawArc(outline.cx, outline.cy, outline.r, int32_t(arc.StartAngle().GetValue()),
                    int32_t(arc.EndAngle().GetValue()), outline.ratio);
}

void TOGrDigFill::Paint(DBase& object)
{
    // Code 0 and width 1 are fixed values, not read from the fill. Only the strokes are drawn, so
    // the pixel at the seed keeps what was there.
    const LegacyStyleScope style(0, 1);
    auto& fill = static_cast<DGrDigFill&>(object);
    strokesAround(fill.GetX(), fill.GetY(), Legacy::DrawLine);
}

void TOGrAnaFill::Paint(DBase& object)
{
    auto& fill = static_cast<DGrAnaFill&>(object);
    // Draws through the colour renderer set and leaves the legacy style alone, so no
    // LegacyStyleScope is needed, unlike in TOGrDigFill::Paint.
    markSeedInColour(fill.GetX(), fill.GetY());
}

void TOGrRectangle_Q700::Paint(DBase& object)
{
    auto& rectangle = static_cast<DGrRectangle&>(object);
    // DrawBevelFrame takes its width as an argument, capped here at 255, so a line width of 300
    // arrives as 255. The scope on the next line receives the uncapped value.
    const int32_t width = int32_t(std::min<uint64_t>(rectangle.LineWidth().GetValue(), 255));
    const ColorLineWidth scope(rectangle.LineWidth().GetValue());
    const int32_t x1 = rectangle.GetX(), y1 = rectangle.GetY(), x2 = rectangle.GetRight(), y2 = rectangle.GetBottom();
    const int32_t frame = rectangle.Frame().GetValue();
    // A frame takes precedence over the plain cases, and the filled state is passed along with it.
    // Value 1 sets the last argument to true; any other value except 0 sets it to false.
    if (frame != 0)
        RasterQ700::DrawBevelFrame(x1, y1, x2, y2, colourOf(rectangle), rectangle.IsFilled(), width, frame == 1);
    else if (rectangle.IsFilled())
        RasterFillRectColor(x1, y1, x2, y2, colourOf(rectangle));
    else
        RasterQ700::DrawRect(x1, y1, x2, y2, colourOf(rectangle));
}

void TOGrRectangle_Q300::Paint(DBase& object)
{
    auto& rectangle = static_cast<DGrRectangle&>(object);
    const PatternLineWidth scope(rectangle.LineWidth().GetValue());
    const int32_t x1 = rectangle.GetX(), y1 = rectangle.GetY(), x2 = rectangle.GetRight(), y2 = rectangle.GetBottom();
    // The fill takes the pattern only as a yes or no, true for dashed, while the outline takes the
    // code itself. The same split applies to the ellipse of this model.
    if (rectangle.IsFilled())
        RasterQ300::FillRect(x1, y1, x2, y2, patternOf(rectangle) != 0);
    else
        RasterQ300::DrawRect(x1, y1, x2, y2, patternOf(rectangle));
}

void TOGrEllipse_Q700::Paint(DBase& object)
{
    auto& ellipse = static_cast<DGrEllipse&>(object);
    const ColorLineWidth scope(ellipse.LineWidth().GetValue());
    const Outline outline(ellipse);
    if (ellipse.IsFilled())
        RasterQ700::FillEllipse(outline.cx, outline.cy, outline.r, colourOf(ellipse), outline.ratio);
    // Runs for a filled ellipse too, so the outline is laid over the fill in the same colour. The
    // other Paint methods for closed shapes draw either the fill or the outline.
    RasterQ700::DrawEllipse(outline.cx, outline.cy, outline.r, colourOf(ellipse), outline.ratio);
}

void TOGrEllipse_Q300::Paint(DBase& object)
{
    auto& ellipse = static_cast<DGrEllipse&>(object);
    const PatternLineWidth scope(ellipse.LineWidth().GetValue());
    const Outline outline(ellipse);
    if (ellipse.IsFilled())
        RasterQ300::FillEllipse(outline.cx, outline.cy, outline.r, outline.ratio, patternOf(ellipse) != 0);
    else
        RasterQ300::DrawEllipse(outline.cx, outline.cy, outline.r, outline.ratio, patternOf(ellipse));
}

void TOGrLine_Q700::Paint(DBase& object)
{
    auto& line = static_cast<DGrLine&>(object);
    const ColorLineWidth scope(line.LineWidth().GetValue());
    drawLineOf(line, [&](const GrPoint& a, const GrPoint& b) {
        // This renderer takes 16-bit coordinates, so the ends have to lie between -32768 and 32767
        // to arrive unchanged.
        RasterQ700::DrawLine(int16_t(a.x), int16_t(a.y), int16_t(b.x), int16_t(b.y), colourOf(line));
    });
}

void TOGrLine_Q300::Paint(DBase& object)
{
    auto& line = static_cast<DGrLine&>(object);
    const PatternLineWidth scope(line.LineWidth().GetValue());
    drawLineOf(line, [&](const GrPoint& a, const GrPoint& b) { RasterQ300::DrawLine(a.x, a.y, b.x, b.y, patternOf(line)); });
}

void TOGrArc_Q700::Paint(DBase& object)
{
    auto& arc = static_cast<DGrArc&>(object);
    const ColorLineWidth scope(arc.LineWidth().GetValue());
    const Outline outline(arc);
    RasterQ700::DrawArc(outline.cx, outline.cy, outline.r, int32_t(arc.StartAngle().GetValue()),
                        int32_t(arc.EndAngle().GetValue()), colourOf(arc), outline.ratio);
}

void TOGrArc_Q300::Paint(DBase& object)
{
    auto& arc = static_cast<DGrArc&>(object);
    const PatternLineWidth scope(arc.LineWidth().GetValue());
    const Outline outline(arc);
    RasterQ300::DrawArc(outline.cx, outline.cy, uint8_t(outline.r), int32_t(arc.StartAngle().GetValue()),
                        int32_t(arc.EndAngle().GetValue()), outline.ratio, patternOf(arc));
}

void TOGrDigFill_Q700::Paint(DBase& object)
{
    auto& fill = static_cast<DGrDigFill&>(object);
    markSeedInColour(fill.GetX(), fill.GetY());
}

void TOGrDigFill_Q300::Paint(DBase& object)
{
    // The strokes are drawn with code 0 and one pixel wide whatever the fill holds; the seed pixel
    // is left as it is, unlike on the colour models.
    const PatternLineWidth scope(1);
    auto& fill = static_cast<DGrDigFill&>(object);
    strokesAround(fill.GetX(), fill.GetY(),
                  [](int32_t x1, int32_t y1, int32_t x2, int32_t y2) { RasterQ300::DrawLine(x1, y1, x2, y2, 0); });
}

} // namespace td
