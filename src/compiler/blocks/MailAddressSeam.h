#pragma once
// What the block converters need of the network settings, which are not built here yet:
// the e-mail addresses of the project's mail client service. Answered by
// standins/MailAddressStandIn.cpp until the network settings define it.

#include <cstdint>
#include <vector>

namespace td {

// The numbers (from 1) of the mail client service's addresses that are not empty; none
// when the project has no such service.
std::vector<int32_t> GetSmtpClientAddressNumbers();

} // namespace td
