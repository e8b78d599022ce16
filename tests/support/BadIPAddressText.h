#pragma once
// The message an IP address edit shows when the user leaves it holding no valid address.

namespace td::test {

inline constexpr char kBadIP[] = "Bad IP address";

} // namespace td::test
