#pragma once
// The check of a list of e-mail recipients that blocks and alarms share: comma-separated
// numbers of the addresses of the project's mail client.

#include <cstdint>
#include <string>

namespace td {

// 0 when every number of the list names an address of the project's mail client (an
// empty list names none), else 1075 "Reference to undefined email address".
int32_t CheckMailToNumbers(const std::string& mailTo);

} // namespace td
