#pragma once
// Fills the type registry's factory slots of the graphic object classes built here, and
// tells which types are graphic objects.

#include <cstdint>

namespace td {

void RegisterGraphicTypes();

// The graphic object types a block (or a group) can hold: not 44 and not 48, the group
// member record.
bool IsGraphicObjectType(int32_t typeId);

} // namespace td
