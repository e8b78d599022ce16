#pragma once
// A terminal model with a touch screen: its objects include touch keys.

namespace td::test {

inline constexpr const char* kTouchModel = "TAVIRO71_420";

} // namespace td::test
