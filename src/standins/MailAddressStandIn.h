#pragma once
// Stand-in for the mail client's addresses (compiler/blocks/MailAddressSeam.h): without a
// scope the project has no mail client service, so no address is defined. Delete this file
// and MailAddressStandIn.cpp when the network settings define the seam's function.

#include "compiler/blocks/MailAddressSeam.h"

namespace td {

// Puts the numbers of the defined addresses in place for its lifetime.
class MailAddressesScope {
public:
    explicit MailAddressesScope(std::vector<int32_t> numbers);
    ~MailAddressesScope();
    MailAddressesScope(const MailAddressesScope&) = delete;
    MailAddressesScope& operator=(const MailAddressesScope&) = delete;

private:
    std::vector<int32_t> m_previous;
};

} // namespace td
