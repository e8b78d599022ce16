#pragma once
// Stand-in for the project's colour scheme until it is built: no project has a scheme
// unless a test installs a lookup.

#include <cstdint>
#include <functional>
#include <string_view>

namespace td {

// A lookup of (type id, field keyword) to a colour index; empty removes the scheme.
void SetStandInColorScheme(std::function<int32_t(int32_t, std::string_view)> lookup);

} // namespace td
