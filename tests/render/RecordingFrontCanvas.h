/*
 * Stands in for a real drawing surface, so that tests can check what front code draws without a
 * window or printer. Drawing calls append their arguments to public lists, in call order, and
 * tests read those lists afterwards. Selecting a brush or font only changes the current one, which
 * is copied into the next rectangle or text, so the order of selecting and drawing counts. Text
 * sizes come from fixed numbers and do not depend on installed fonts. A second canvas passes each
 * call to another one, for code that makes and destroys its own canvas while the recording has to
 * survive.
 */
#pragma once
// A front canvas that records what is drawn, with fixed font metrics: every character is
// charWidth pixels wide and a line is the metrics' height.

#include "render/front/FrontCanvas.h"

#include <string>
#include <utility>
#include <vector>

namespace td::test {

class RecordingFrontCanvas : public FrontCanvas {
public:
    // One drawn text with the font that was selected at that moment; a later change of font does
    // not alter it.
    struct Text {
        int32_t x = 0;
        int32_t y = 0;
        Align align = Align::Left;
        DeviceRect clip;
        std::string text;
        LogFont font;
    };

    explicit RecordingFrontCanvas(int32_t pixelsPerInch = 96) : m_ppi(pixelsPerInch) {}

    // Public and changeable, as are the metrics, so a test can make text wider or taller before it
    // draws.
    int32_t charWidth = 10;
    Metrics metrics{12, 2, 1, 10};

    std::vector<DeviceRect> rectangles;
    std::vector<DeviceRect> exclusions;
    std::vector<Text> texts;
    // The three bitmap lists grow together: the same index gives one bitmap's destination, source
    // and width.
    std::vector<DeviceRect> dibDestinations;
    std::vector<DeviceRect> dibSources;
    std::vector<int32_t> dibWidths;
    // Runs parallel to rectangles: entry i is the brush that filled rectangle i.
    std::vector<uint32_t> brushColors;  // the brush of each rectangle, 0xFF000000 for stock brushes
    std::vector<std::pair<Point, Point>> lines;
    std::vector<std::vector<Point>> polygons;
    std::vector<Mapping> mappings;
    std::vector<DeviceRect> clips;
    // Saves less restores. Drawing that pairs them leaves 0; a negative value means a restore too
    // many.
    int32_t depth = 0;

    int32_t GetPixelsPerInchY() const override { return m_ppi; }
    void Save() override { ++depth; }
    // Only the count goes back. The brush and font selected since the save stay current here, so a
    // test must not expect them to be restored.
    void Restore() override { --depth; }
    void ExcludeClip(const DeviceRect& rect) override { exclusions.push_back(rect); }
    void IntersectClip(const DeviceRect& rect) override { clips.push_back(rect); }
    void SetMapping(const Mapping& mapping) override { mappings.push_back(mapping); }
    // Pens, the drawing mode and the background and text colours are dropped, so lines and
    // polygons are recorded by their points alone.
    void SelectStockPen(StockPen) override {}
    void SelectPen(uint32_t, int32_t) override {}
    void SetNotXorMode(bool) override {}
    void Line(Point from, Point to) override { lines.emplace_back(from, to); }
    void Polygon(const std::vector<Point>& points) override { polygons.push_back(points); }
    void SetBackgroundColor(uint32_t) override {}
    // All stock brushes get this one mark, whose top byte keeps it apart from a plain 24-bit
    // colour. Which stock brush it was is not recorded.
    void SelectStockBrush(StockBrush) override { m_brush = 0xFF000000; }
    void SelectSolidPen(uint32_t) override {}
    void SelectSolidBrush(uint32_t rgb) override { m_brush = rgb; }
    void Rectangle(const DeviceRect& rect) override
    {
        rectangles.push_back(rect);
        brushColors.push_back(m_brush);
    }
    void SelectFont(const LogFont& font) override { m_font = font; }
    Metrics GetMetrics() const override { return metrics; }
    int32_t GetTextExtent(std::string_view text) const override
    {
        // Counts bytes, not displayed characters: "ping" is 4 x 10 = 40 wide, and a character
        // stored in two bytes would count twice. Empty text is 0 wide.
        return static_cast<int32_t>(text.size()) * charWidth;
    }
    void SetTextColor(uint32_t) override {}
    void TextOut(int32_t x, int32_t y, Align align, const DeviceRect& clip, std::string_view text) override
    {
        // The text is copied because a view may point to a string that is gone by the time the
        // test looks.
        texts.push_back({x, y, align, clip, std::string(text), m_font});
    }
    void PaintDib(const DeviceRect& destination, const DibBytes& dib, const DeviceRect& source) override
    {
        dibDestinations.push_back(destination);
        dibSources.push_back(source);
        // Only the bitmap's width is kept, not its pixels.
        dibWidths.push_back(DibWidth(dib));
    }

private:
    int32_t m_ppi;
    // A rectangle drawn before any brush is selected records 0, the same as a solid black brush.
    uint32_t m_brush = 0;
    LogFont m_font;
};

// Hands every call on to a canvas that outlives it (print canvases are made per print).
class ForwardingFrontCanvas : public FrontCanvas {
public:
    // The target is neither copied nor owned. It must outlive this canvas, and destroying this one
    // leaves the recordings in place.
    explicit ForwardingFrontCanvas(FrontCanvas& target) : m_target(target) {}

    int32_t GetPixelsPerInchY() const override { return m_target.GetPixelsPerInchY(); }
    // Saves and restores reach the target's own count, so several canvases made one after another
    // on the same target add up in it.
    void Save() override { m_target.Save(); }
    void Restore() override { m_target.Restore(); }
    void ExcludeClip(const DeviceRect& rect) override { m_target.ExcludeClip(rect); }
    void IntersectClip(const DeviceRect& rect) override { m_target.IntersectClip(rect); }
    void SetMapping(const Mapping& mapping) override { m_target.SetMapping(mapping); }
    void SelectStockPen(StockPen pen) override { m_target.SelectStockPen(pen); }
    void SelectPen(uint32_t rgb, int32_t width) override { m_target.SelectPen(rgb, width); }
    void SetNotXorMode(bool on) override { m_target.SetNotXorMode(on); }
    void Line(Point from, Point to) override { m_target.Line(from, to); }
    void Polygon(const std::vector<Point>& points) override { m_target.Polygon(points); }
    void SetBackgroundColor(uint32_t rgb) override { m_target.SetBackgroundColor(rgb); }
    void SelectStockBrush(StockBrush brush) override { m_target.SelectStockBrush(brush); }
    void SelectSolidPen(uint32_t rgb) override { m_target.SelectSolidPen(rgb); }
    void SelectSolidBrush(uint32_t rgb) override { m_target.SelectSolidBrush(rgb); }
    void Rectangle(const DeviceRect& rect) override { m_target.Rectangle(rect); }
    void SelectFont(const LogFont& font) override { m_target.SelectFont(font); }
    // Measurements come from the target as well, so layout through this canvas matches layout on
    // the recording one.
    Metrics GetMetrics() const override { return m_target.GetMetrics(); }
    int32_t GetTextExtent(std::string_view text) const override { return m_target.GetTextExtent(text); }
    void SetTextColor(uint32_t rgb) override { m_target.SetTextColor(rgb); }
    void TextOut(int32_t x, int32_t y, Align align, const DeviceRect& clip, std::string_view text) override
    {
        m_target.TextOut(x, y, align, clip, text);
    }
    void PaintDib(const DeviceRect& destination, const DibBytes& dib, const DeviceRect& source) override
    {
        m_target.PaintDib(destination, dib, source);
    }

private:
    FrontCanvas& m_target;
};

} // namespace td::test
