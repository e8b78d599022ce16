#pragma once
// Searches of text buffers for the first of a few given characters, or the first other
// than one: the project text passes every line, key and documentation text through them,
// so they compare sixteen bytes at a time where the processor can (eight elsewhere)
// instead of one.

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace td {

namespace bytesearch {

// Bit 7 of each byte of the result is set where word holds c, and possibly at higher
// bytes above such a byte; the lowest set bit is exact.
inline uint64_t BytesEqualTo(uint64_t word, unsigned char c)
{
    constexpr uint64_t kOnes = 0x0101010101010101u;
    constexpr uint64_t kHighBits = 0x8080808080808080u;
    const uint64_t x = word ^ (kOnes * c);
    return (x - kOnes) & ~x & kHighBits;
}

} // namespace bytesearch

// The first byte in [begin, end) that is one of Chars; end when there is none.
template <char... Chars>
const char* FindFirstOf(const char* begin, const char* end)
{
    static_assert(std::endian::native == std::endian::little);
    const char* p = begin;
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found = _mm_movemask_epi8((_mm_cmpeq_epi8(chunk, _mm_set1_epi8(Chars)) | ...));
        if (found != 0)
            return p + std::countr_zero(unsigned(found));
    }
#endif
    for (uint64_t word = 0; end - p >= 8; p += 8) {
        std::memcpy(&word, p, 8);
        const uint64_t found = (bytesearch::BytesEqualTo(word, static_cast<unsigned char>(Chars)) | ...);
        if (found != 0)
            return p + std::countr_zero(found) / 8;
    }
    while (p < end && ((*p != Chars) && ...))
        ++p;
    return p;
}

// The first byte in [begin, end) that is not c; end when there is none.
template <char C>
const char* FindFirstNot(const char* begin, const char* end)
{
    const char* p = begin;
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned others = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(C)))) & 0xFFFFu;
        if (others != 0)
            return p + std::countr_zero(others);
    }
#endif
    constexpr uint64_t kAllC = 0x0101010101010101u * static_cast<unsigned char>(C);
    for (uint64_t word = 0; end - p >= 8; p += 8) {
        std::memcpy(&word, p, 8);
        if (word != kAllC)
            return p + std::countr_zero(word ^ kAllC) / 8;
    }
    while (p < end && *p == C)
        ++p;
    return p;
}

} // namespace td
