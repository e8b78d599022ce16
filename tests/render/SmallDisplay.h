#pragma once
// Terminal models of both renderer generations with a small display of their own, so that
// whole screens can be compared pixel by pixel, made current through a project.

#include "render/ColorScreen.h"
#include "render/RasterPaintScope.h"
#include "support/MidpointEllipse.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TDisplay.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <functional>
#include <memory>
#include <string>

namespace td::test {

struct DisplayOf {
    int32_t width = 32;
    int32_t height = 16;
    int32_t colors = 16;
    bool dither = false;
};

template <class Model>
class SmallDisplayModel : public Model {
public:
    explicit SmallDisplayModel(const DisplayOf& of)
        : m_display(TDisplay::Layout {.kind = TDisplay::kGraphicDisplay,
                                      .characterColumns = of.width / 8,
                                      .characterRows = of.height / 8,
                                      .width = of.width,
                                      .height = of.height,
                                      .colorCount = of.colors,
                                      .greyDither = of.dither})
    {
    }
    TDisplay* GetDisplay() override { return &m_display; }

private:
    TDisplay m_display;
};

// A colour model (the Q700 generation) with that display, current for the life of the
// object.
class ColorModel : public ProjectWithTerminal {
public:
    explicit ColorModel(const DisplayOf& of = {})
        : ProjectWithTerminal(std::make_unique<SmallDisplayModel<TAVIRO70_420>>(of))
    {
    }
};

// A two-colour model (the Q300 generation).
class TwoColorModel : public ProjectWithTerminal {
public:
    explicit TwoColorModel(const DisplayOf& of = {.colors = 2})
        : ProjectWithTerminal(std::make_unique<SmallDisplayModel<TAVIRO30_420>>(of))
    {
    }
};

// A two-colour model of the oldest generation, drawn by the legacy renderer.
class LegacyModel : public ProjectWithTerminal {
public:
    explicit LegacyModel(const DisplayOf& of = {.colors = 2})
        : ProjectWithTerminal(std::make_unique<SmallDisplayModel<ZEV90_100>>(of))
    {
    }
};

// The pixels of the screen other than the background.
inline Points DrawnPoints(const ColorScreen& screen)
{
    Points points;
    for (int32_t y = 0; y < screen.GetHeight(); ++y)
        for (int32_t x = 0; x < screen.GetWidth(); ++x)
            if (screen.GetPixel(uint32_t(x), uint32_t(y)) != screen.GetBackground())
                points.insert({x, y});
    return points;
}

// The pixels a drawing leaves on the current model's screen.
inline Points DrawnBy(const std::function<void()>& draw)
{
    RasterPaintScope scope(1);
    draw();
    return DrawnPoints(scope.Screen());
}

// The screen as rows of characters: '.' for the background index, else the index as a
// hexadecimal digit (indices above 15 as '#').
template <class Screen>
std::string Picture(const Screen& screen, int32_t background)
{
    std::string picture;
    for (int32_t y = 0; y < screen.GetHeight(); ++y) {
        for (int32_t x = 0; x < screen.GetWidth(); ++x) {
            const uint32_t pixel = screen.GetPixel(uint32_t(x), uint32_t(y));
            picture += int32_t(pixel) == background ? '.' : pixel > 15 ? '#' : "0123456789ABCDEF"[pixel];
        }
        picture += '\n';
    }
    return picture;
}

} // namespace td::test
