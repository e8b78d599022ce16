#pragma once
// Sets the oldest generation's line pattern, and where asked its line width, for the life
// of a scope and restores both on every way out; widths above 255 draw as 255.

#include "render/LegacyRasterRenderer.h"

#include <algorithm>
#include <cstdint>

namespace td {

class LegacyStyleScope {
public:
    explicit LegacyStyleScope(uint8_t pattern) : LegacyStyleScope(pattern, LegacyLineWidth) {}
    LegacyStyleScope(uint8_t pattern, uint64_t width) : m_pattern(GetRasterPattern()), m_width(LegacyLineWidth)
    {
        SetRasterPattern(pattern);
        LegacyLineWidth = uint8_t(std::min<uint64_t>(width, 255));
    }
    ~LegacyStyleScope()
    {
        SetRasterPattern(m_pattern);
        LegacyLineWidth = m_width;
    }
    LegacyStyleScope(const LegacyStyleScope&) = delete;
    LegacyStyleScope& operator=(const LegacyStyleScope&) = delete;

private:
    uint8_t m_pattern;
    uint8_t m_width;
};

} // namespace td
