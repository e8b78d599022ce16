#include "render/FitRect.h"

#include <algorithm>

namespace td {

GrRect FitRect(int32_t w, int32_t h, int32_t W, int32_t H)
{
    // A picture one pixel wide or high arrives here as 0: without this the proportion below
    // would divide by zero.
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return GrRect(0, 0, 0, 0);
    int32_t width = 0, height = 0;
    if (w < h) {
        height = std::min(h, H);
        width = int32_t(int64_t(w) * height / h);
    } else {
        width = std::min(w, W);
        height = int32_t(int64_t(h) * width / w);
    }
    const int32_t left = (W - width) / 2;
    const int32_t top = (H - height) / 2;
    return GrRect(left, top, left + width, top + height);
}

} // namespace td
