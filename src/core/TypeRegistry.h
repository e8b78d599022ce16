#pragma once
// The type registry: every project object type's id, its section keyword in project
// files, the string id of its display name and the factory of an empty object. The
// classes of most types are built in other folders; each fills its type's factory slot
// with TypeRegistry::SetFactory when the program starts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace td {

class DBase;

// Creates a new, empty object owned by the caller; null when it cannot.
using ObjectFactory = DBase* (*)();

struct TypeRegistryEntry {
    int32_t typeId;
    const char* keyword;
    uint32_t displayNameId;  // 0: no display name
};

class TypeRegistry {
public:
    // Every row, in table order.
    static std::span<const TypeRegistryEntry> GetEntries();
    static const TypeRegistryEntry* FindEntry(int32_t typeId);
    // Fills the factory slot of a type and returns the previous factory (null for none).
    // Ids without a row and ids whose type is never created keep no factory.
    static ObjectFactory SetFactory(int32_t typeId, ObjectFactory factory);
    static ObjectFactory GetFactory(int32_t typeId);
};

// The type id of the first row whose keyword equals keyword without regard to case; 0
// when none does.
int32_t TypeIdFromKeyword(std::string_view keyword);
// The keyword of a type id; null when the id has no row.
const char* KeywordFromTypeId(int32_t typeId);
// The display name of a type id; "Undefined" and false for an id without a row.
bool TypeDisplayNameFromId(int32_t typeId, std::string& name);

// CreateObjectOfType is declared in TypeRegistrySeam.h.

} // namespace td
