/*
 * Converts between the decimal text in m_text and a packed colour with one byte per channel; both
 * directions ignore the bits above each byte.
 */
#include "core/fields/DFRgb.h"

#include "platform/Numbers.h"

namespace td {

uint32_t DFRgb::GetRgb() const
{
    int red = 0;
    int green = 0;
    int blue = 0;
    ScanC(m_text.c_str(), "%d,%d,%d", &red, &green, &blue);
    return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
}

void DFRgb::SetRgb(uint32_t color)
{
    m_text = FormatC("%d,%d,%d", int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace td
