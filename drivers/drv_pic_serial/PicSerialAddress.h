#pragma once
// The PiC addresses as the serial driver uses them: an address is valid when the selected
// model has a row for its kind and its index lies in that row's range; steps keep the index
// to 16 bits, distances are signed and addresses order by kind, index and node.

#include "PicAddress.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

struct PicSerialAddressModel {
    using Address = PicAddress;
    static constexpr short kMaxLength = kPicMaxLength;
    static constexpr bool kEmptyIsNoOperand = true;
    // A text that does not parse fails every address operation without a new error code.
    static constexpr bool kParseFailureKeepsError = true;

    std::string model; // the selected PLC model, whose ranges apply

    bool Parse(std::string_view text, PicAddress& address) const { return PicParse(text, address); }
    bool Format(const PicAddress& address, std::string& text) const { return PicFormat(address, text); }
    // The index plus the offset, unchecked (index 0 names no signal). False when the sum
    // leaves 16 bits and would wrap round onto an index the range of its kind takes.
    bool AddOffset(PicAddress& address, std::int32_t offset) const;
    // a - b, signed.
    bool Distance(const PicAddress& a, const PicAddress& b, std::int32_t& distance) const;
    int Compare(const PicAddress& a, const PicAddress& b) const;

    // Whether the model has a row for the kind and the index lies in it.
    bool InModelRange(const PicAddress& address) const;
};

} // namespace td
