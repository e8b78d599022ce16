#pragma once
// What the colour walker needs of the project's colour scheme: whether the project has
// one and which colour it gives a colour field of a type. The project's colour scheme
// (project/ColorSchemeFile.cpp) defines these.

#include <cstdint>
#include <optional>
#include <string_view>

namespace td {

class DProject;

bool HasColorScheme(const DProject& project);
// The scheme's colour for the field keyword of a type (element: the index of an indexed
// field); empty when the scheme names no such field (or the project has no scheme).
std::optional<uint32_t> GetSchemeColor(const DProject& project, int32_t typeId, std::string_view keyword,
                                       int32_t element = 0);

} // namespace td
