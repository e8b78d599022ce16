// The previews of trends and diagrams on the later generations: the curve area laid out
// by the model's drawing set, then the chart drawn with the object's ranges, steps, time
// scales, frame and colours.

#include "compiler/graphics/LayoutBoxOf.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/ShapeRecord.h"
#include "compiler/graphics/TOGrDiagram.h"
#include "compiler/graphics/TOGrTrend.h"
#include "core/TimeText.h"
#include "objects/graphics/DGrDiagram.h"
#include "objects/graphics/DGrTrend.h"
#include "render/TrendCharts.h"
#include "render/TrendPreview.h"
#include "terminal/Terminal.h"

#include <algorithm>

namespace td {

namespace {

// Clamps in 64 bits before narrowing, because a negative time would otherwise wrap to a huge span.
// So -5 becomes 0, and 5000000000 becomes 4294967295.
uint32_t secondsOf(const DDataField& time)
{
    return uint32_t(std::clamp<int64_t>(TimeTextToSeconds(time), 0, UINT32_MAX));
}

// The order of the four edges matters, as the box is filled by position: left, top, right, bottom.
LayoutBox areaOf(const GrRect& area)
{
    return {area.Left(), area.Top(), area.Right(), area.Bottom()};
}

// A model counts as a touch model when its terminal has a touch key converter; trendChart passes
// the answer on as the chart's reserve setting.
bool touchModel(TObject& converter)
{
    return converter.GetTerminal()->GetTOGrTouchKey() != nullptr;
}

// The trend's chart through the converter's layout.
TrendChart trendChart(TOGrTrend_Q700& converter, DGrTrend& trend)
{
    // The layout returns the curve area and also sets the label font through this variable. It has
    // to run before the chart is built, since the chart takes both results.
    uint32_t font = 0;
    const GrRect area = converter.LayoutCurveArea(trend, GrRect(trend.GetX(), trend.GetY(), trend.GetRight(),
                                                                 trend.GetBottom()),
                                                  font);
    // The ranges and steps are narrowed to float for drawing. The time fields go through
    // secondsOf, so the chart gets its span and intervals as whole seconds.
    TrendChart chart {.box = LayoutBoxOf(trend),
                      .area = areaOf(area),
                      .min = float(trend.minValue.GetValue()),
                      .max = float(trend.maxValue.GetValue()),
                      .tickStep = float(trend.scaleTic.GetValue()),
                      .labelStep = float(trend.scaleDiv.GetValue()),
                      .sides = TOGrTrend::EncodeYScale(trend.yScale.GetValue()),
                      .span = secondsOf(trend.xTimeRange),
                      .labelInterval = secondsOf(trend.timeScaleDiv),
                      .tickInterval = secondsOf(trend.timeScaleTic),
                      .timeAxis = true,
                      .frame = trend.frame.GetValue(),
                      .font = font,
                      .objectColour = uint32_t(trend.bgColor.GetValue()),
                      .scaleColour = uint32_t(trend.scaleColor.GetValue()),
                      .gridColour = uint32_t(trend.gridColor.GetValue()),
                      .grid = trend.grid.GetValue(),
                      .reserve = touchModel(converter)};
    // Stops at the shorter of the two lists: with eight pens and four plot colours only the first
    // four pens are set, and the others keep the chart's initial value.
    for (size_t pen = 0; pen < chart.pens.size() && pen < trend.plotColor.size(); ++pen)
        chart.pens[pen] = uint32_t(trend.plotColor[pen].GetValue());
    return chart;
}

// Gathers what the drawing sets need for a diagram. Unlike a trend, both axes carry plain numeric
// ranges and steps, so there is no time conversion and no list of pens.
DiagramChart diagramChart(TOGrDiagram_Q700& converter, DGrDiagram& diagram)
{
    uint32_t font = 0;
    // Called on the converter passed in, so the model that paints also decides the curve area and
    // the font.
    const GrRect area = converter.LayoutCurveArea(
        diagram, GrRect(diagram.GetX(), diagram.GetY(), diagram.GetRight(), diagram.GetBottom()), font);
    return {.box = LayoutBoxOf(diagram),
            .area = areaOf(area),
            .yMin = float(diagram.yMinValue.GetValue()),
            .yMax = float(diagram.yMaxValue.GetValue()),
            .yLabel = float(diagram.yScaleDiv.GetValue()),
            .yTick = float(diagram.yScaleTic.GetValue()),
            .xMin = float(diagram.xMinValue.GetValue()),
            .xMax = float(diagram.xMaxValue.GetValue()),
            .xLabel = float(diagram.xScaleDiv.GetValue()),
            .xTick = float(diagram.xScaleTic.GetValue()),
            .frame = diagram.frame.GetValue(),
            .font = font,
            .objectColour = uint32_t(diagram.bgColor.GetValue()),
            .scaleColour = uint32_t(diagram.scaleColor.GetValue()),
            .gridColour = uint32_t(diagram.gridColor.GetValue()),
            .grid = diagram.grid.GetValue()};
}

// Draws the trend's chart, then keeps the label font its layout chose in the trend's font
// field: the terminal lays the trend out with the font it is sent, that of the last preview.
void paintTrend(TOGrTrend_Q700& converter, DBase& object, void (*draw)(const TrendChart&))
{
    auto* trend = dynamic_cast<DGrTrend*>(&object);
    if (!trend)
        return;
    // The chart is a copy of the trend's values, so the object can be changed after drawing
    // without affecting the picture.
    const TrendChart chart = trendChart(converter, *trend);
    draw(chart);
    // Painting therefore changes the object: a trend previewed on another model may leave with
    // another font than it came with.
    ApplyFontIndex(*converter.GetTerminal(), *trend, chart.font);
}

} // namespace

// The three trend previews differ only in the drawing function they pass; layout, chart and font
// handling stay in paintTrend.
void TOGrTrend_Q700::Paint(DBase& object)
{
    paintTrend(*this, object, &TrendPreview::DrawTrendPreview);
}

void TOGrTrend_Q300::Paint(DBase& object)
{
    paintTrend(*this, object, &RasterQ300::DrawTrend);
}

void TOGrTrend_Q700_200::Paint(DBase& object)
{
    paintTrend(*this, object, &RasterQ700::DrawTrend);
}

// Draws straight from the chart and, unlike the trend previews, does not store the chosen font in
// the object afterwards.
void TOGrDiagram_Q700::Paint(DBase& object)
{
    if (auto* diagram = dynamic_cast<DGrDiagram*>(&object))
        RasterQ700::DrawDiagram(diagramChart(*this, *diagram));
}

// Same chart as for the _Q700 diagram, drawn by the other raster set.
void TOGrDiagram_Q300::Paint(DBase& object)
{
    if (auto* diagram = dynamic_cast<DGrDiagram*>(&object))
        RasterQ300::DrawDiagram(diagramChart(*this, *diagram));
}

} // namespace td
