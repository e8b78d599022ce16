#pragma once
// What the colour walker needs of the project's colour scheme: whether the project has
// one and which colour it gives a colour field of a type. The colour scheme defines these;
// until it lands ColorSchemeStandIn.cpp answers.

#include <cstdint>
#include <string_view>

namespace td {

class DProject;

// The scheme's answer for a field it gives no colour.
inline constexpr int32_t kNoSchemeColor = 68;

bool HasColorScheme(const DProject& project);
// The colour index for the field keyword of a type; kNoSchemeColor when none.
int32_t GetSchemeColor(const DProject& project, int32_t typeId, std::string_view keyword);

} // namespace td
