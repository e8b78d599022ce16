#pragma once
// An IPv4 address in dotted form ("192.168.0.1").

#include "core/DDataField.h"

#include <string_view>

namespace td {

class DFTCPIPAddress : public DString {
public:
    // Four groups of one to three decimal digits, each below 256, separated by single
    // dots, and nothing else.
    virtual bool IsValidAddress(std::string_view text) const;
};

} // namespace td
