#pragma once
// Sets one renderer set's line width for the life of a scope and restores the previous
// width on every way out; widths above 255 draw as 255.

#include <algorithm>
#include <cstdint>

namespace td {

template <uint8_t (*Get)(), void (*Set)(uint8_t)>
class LineWidthScope {
public:
    explicit LineWidthScope(uint64_t width) : m_previous(Get()) { Set(uint8_t(std::min<uint64_t>(width, 255))); }
    ~LineWidthScope() { Set(m_previous); }
    LineWidthScope(const LineWidthScope&) = delete;
    LineWidthScope& operator=(const LineWidthScope&) = delete;

private:
    uint8_t m_previous;
};

} // namespace td
