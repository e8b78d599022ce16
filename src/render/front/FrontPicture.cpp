// The front pictures. No picture files come with the program, so each front's picture is
// drawn here from its borders, its display and its layout.

#include "render/front/TerminalPainter.h"

#include "core/ProjectAccessors.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {

// Paints a front into an 8-bit bitmap with a palette of three colours, in layers: grey panel,
// black display, then the outlines of keys, LEDs and text strips. Later layers overwrite earlier
// ones, so the order matters. Element rectangles are in display coordinates, and outline shifts
// them by the borders and scales them by the picture's density. The enumerators are indexes into
// the colour table and must keep its order.
enum PictureColor : uint32_t { kDisplayBlack = 0, kPanelGrey = 1, kOutline = 2 };

// Right and bottom edges are drawn too, so a rectangle covers one pixel more than its scaled width
// and height.
void outline(DibBytes& dib, const FrontRect& rect, double dx, double dy, int32_t density)
{
    // The shift comes before the scaling: a left edge of -30 with a border of 62 at density 4
    // lands on pixel 128. Negative coordinates are thus elements in the border.
    const auto at = [&](double v, double shift) { return static_cast<int32_t>(std::lround((v + shift) * density)); };
    const int32_t left = at(rect.left, dx);
    const int32_t top = at(rect.top, dy);
    const int32_t right = at(rect.right, dx);
    const int32_t bottom = at(rect.bottom, dy);
    for (int32_t x = left; x <= right; ++x) {
        DibSetPixel(dib, static_cast<uint32_t>(x), static_cast<uint32_t>(top), kOutline);
        DibSetPixel(dib, static_cast<uint32_t>(x), static_cast<uint32_t>(bottom), kOutline);
    }
    for (int32_t y = top; y <= bottom; ++y) {
        DibSetPixel(dib, static_cast<uint32_t>(left), static_cast<uint32_t>(y), kOutline);
        DibSetPixel(dib, static_cast<uint32_t>(right), static_cast<uint32_t>(y), kOutline);
    }
}

} // namespace

HDIB TerminalPainter::LoadFrontBitmapResource(const FrontPicture& picture, int32_t& width, int32_t& height) const
{
    const int32_t density = picture.density;
    // A picture without a size of its own takes it from the display and its borders. One with a
    // size has no display, and the zero display size then makes the fill loop below do nothing.
    const bool hasDisplay = picture.width == 0 && picture.height == 0;
    const int32_t displayWidth = hasDisplay ? GetDisplayWidth() : 0;
    const int32_t displayHeight = hasDisplay ? GetDisplayHeight() : 0;
    const double bl = GetBorderLeft();
    const double bt = GetBorderTop();
    // Borders of 43 and 45 around a display 120 wide give 208, which is 832 bitmap pixels at
    // density 4. Fractions of the sum are cut off.
    const auto frontWidth = hasDisplay ? static_cast<int32_t>(bl + displayWidth + GetBorderRight()) : picture.width;
    const auto frontHeight = hasDisplay ? static_cast<int32_t>(bt + displayHeight + GetBorderBottom()) : picture.height;
    HDIB dib = DibCreate(frontWidth * density, frontHeight * density, 8);
    // On failure width and height keep the caller's values.
    if (!dib)
        return nullptr;
    DibSetColorTable(*dib, {0x000000, 0xC0C0C0, 0x404040});
    DibFill(*dib, kPanelGrey);
    // The border is cut to a whole display pixel before scaling, so the black area starts on a
    // multiple of the density.
    for (int32_t y = 0; y < displayHeight * density; ++y) {
        for (int32_t x = 0; x < displayWidth * density; ++x)
            DibSetPixel(*dib, static_cast<uint32_t>(x + static_cast<int32_t>(bl) * density),
                        static_cast<uint32_t>(y + static_cast<int32_t>(bt) * density), kDisplayBlack);
    }
    for (const ObjectList* list : {&m_keys, &m_leds, &m_textStrips}) {
        for (const auto& element : *list)
            outline(*dib, element->rect, bl, bt, density);
    }
    // The size handed back is in bitmap pixels, with the density already multiplied in.
    width = DibWidth(*dib);
    height = DibHeight(*dib);
    return dib;
}

} // namespace td
