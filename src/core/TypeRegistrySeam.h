#pragma once
// What the object model needs of the type registry. The registry (TypeRegistry.h)
// defines these.

#include <string>
#include <string_view>

namespace td {

class DBase;

// The section keyword of a type id; null when the id has no row.
const char* GetTypeKeyword(int typeId);
// The display name of a type id in the OEM code page; empty when the id has no row.
std::string GetTypeDisplayName(int typeId);
// A new, empty object of the type (owned by the caller); null when it cannot be made.
DBase* CreateObjectOfType(int typeId);
// The type id of a section keyword, compared without regard to case; 0 when unknown.
int GetTypeIdOfKeyword(std::string_view keyword);

} // namespace td
