#pragma once
// The PiC addresses as the Ethernet driver uses them: any parsed address is valid, an index
// steps within 0 to 65535, distances are absolute and addresses order by node, kind and
// index (the area is not compared).

#include "LdAddressText.h"
#include "PicAddress.h"

#include <cstdint>
#include <cstdlib>

namespace td {

struct PicEthernetAddressModel {
    using Address = PicAddress;
    static constexpr short kMaxLength = kPicMaxLength;
    static constexpr bool kEmptyIsNoOperand = true;

    bool Parse(std::string_view text, PicAddress& address) const { return PicParse(text, address); }
    bool Format(const PicAddress& address, std::string& text) const { return PicFormat(address, text); }
    bool AddOffset(PicAddress& address, std::int32_t offset) const { return PicAddOffset(address, offset, 0, 0xFFFF); }
    bool Distance(const PicAddress& a, const PicAddress& b, std::int32_t& distance) const
    {
        distance = std::abs(std::int32_t{a.number} - std::int32_t{b.number});
        return true;
    }
    int Compare(const PicAddress& a, const PicAddress& b) const
    {
        return LdCompareInOrder({a.node, a.kind, a.number}, {b.node, b.kind, b.number});
    }
};

} // namespace td
