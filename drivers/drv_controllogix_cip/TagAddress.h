#pragma once
// Tag addresses of the controllers reached over Ethernet: an optional station prefix ("1:", or
// an index register "I3:"), the tag name, an optional array index "[n]", an optional bit
// ".n", an optional index register and an optional data-type suffix after "," or "!".

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

inline constexpr std::int16_t kTagNoArrayIndex = -1;
inline constexpr std::uint8_t kTagNoBit = 255;
inline constexpr std::uint8_t kTagIndexStation = 0x80; // plus the index register number
inline constexpr std::size_t kTagNameLength = 34;
inline constexpr int kTagBitCode = 17; // "BI", set by a bit number without a suffix

struct TagAddress {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::int16_t arrayIndex = kTagNoArrayIndex;
    std::uint8_t station = 0;
    std::uint8_t bit = kTagNoBit;
    std::string name;

    bool HasBit() const { return bit != kTagNoBit; }
    bool HasArrayIndex() const { return arrayIndex != kTagNoArrayIndex; }
    // Every tag may serve as a digital signal; only a bit cannot be analog.
    bool IsDigital() const { return true; }
    bool IsAnalog() const { return !HasBit(); }
};

// False when the text is not a tag address. The text itself is never changed.
bool TagParse(std::string_view text, TagAddress& address);
// False for the empty address.
bool TagFormat(const TagAddress& address, std::string& text);

// Steps an array element (by elements, or by bits of 16-bit elements when a bit is given)
// or the bit of a scalar tag. False when the result leaves the element's index range or the
// tag's 32 bits.
bool TagAddOffset(TagAddress& address, std::int32_t offset);
// a - b: in bits when a names a bit, else in elements; -1 when b lacks what a has. False
// when a names neither an element nor a bit.
bool TagDistance(const TagAddress& a, const TagAddress& b, std::int32_t& distance);
// -1, 0 or 1 by station, tag name (case-sensitive), array index, bit.
int TagCompare(const TagAddress& a, const TagAddress& b);

// The tag addresses as the driver object's address operations use them.
struct TagAddressModel {
    using Address = TagAddress;
    // The longest address written back: a name of 34 characters with an index-register
    // station, element, bit, index register and ",ALARM".
    static constexpr short kMaxLength = 55;

    bool Parse(std::string_view text, TagAddress& address) const { return TagParse(text, address); }
    bool Format(const TagAddress& address, std::string& text) const { return TagFormat(address, text); }
    bool AddOffset(TagAddress& address, std::int32_t offset) const { return TagAddOffset(address, offset); }
    // Two tags without element or bit have no distance between them.
    bool Distance(const TagAddress& a, const TagAddress& b, std::int32_t& distance) const
    {
        return TagDistance(a, b, distance);
    }
    int Compare(const TagAddress& a, const TagAddress& b) const { return TagCompare(a, b); }
};

} // namespace td
