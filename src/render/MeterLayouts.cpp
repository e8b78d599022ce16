#include "render/MeterLayouts.h"

#include "render/LabelFontFit.h"
#include "render/LegacyLayouts.h"
#include "render/RasterQ700.h"
#include "render/ScaleLabelLength.h"

namespace td {

namespace {

constexpr int32_t kVuFrameInset = 5;
constexpr int32_t kLegacyCell = 5;

} // namespace

int32_t VuRadius(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<float>(a - b) * 0.88235295f);
}

void RasterQ700::VuLayout(const VuLayoutInput& input, LayoutBox& window, uint32_t& font)
{
    LayoutBox box = input.box;
    if (input.frame) {
        box.x1 += kVuFrameInset;
        box.y1 += kVuFrameInset;
        box.x2 -= kVuFrameInset;
        box.y2 -= kVuFrameInset;
    }
    const int32_t labelLength = MaxScaleLabelLength(input.min, input.max, input.labelStep);
    const int32_t widest = MaxScaleLabelLength(input.min, input.max, 0);
    FitLabelFont(input.box.x2 - input.box.x1, &RasterQ700::GetFontCell, font, [&](int32_t cw, int32_t ch) {
        const int32_t inset = static_cast<uint8_t>(widest * cw / 2 + 5);
        window = {box.x1 + inset, box.y1 + 3 * ch / 2 + 4, box.x2 - inset, (box.y1 - box.y2) * 20 / 100 + box.y2};
        if (input.labelStep == 0)
            return false;
        const float steps = (input.max - input.min) / input.labelStep;
        return static_cast<float>(labelLength * cw) > static_cast<float>(window.x2 - window.x1) / steps;
    });
}

void LegacyRasterRenderer::VuLayout(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& wx1, int32_t& wy1,
                                    int32_t& wx2, int32_t& wy2, bool framed, double minimum, double maximum)
{
    const int32_t half = static_cast<uint8_t>(LabelWidth(minimum, maximum, 0) * kLegacyCell / 2 + 4);
    const int32_t frameRoom = framed ? 2 : 0;
    wx1 = x1 + half + frameRoom;
    wx2 = x2 - half - frameRoom;
    y1 += frameRoom;
    y2 -= frameRoom;
    wy1 = y1 + 11;
    wy2 = y2 + (y1 - y2) * 20 / 100;
}

} // namespace td
