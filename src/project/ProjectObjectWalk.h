#pragma once
// Whether an object still lives in a project: a walk from the project over its parts, the
// children of every container, attached functions, settings records and block key fields.
// The object is only compared, never read, until the walk has found it, so a pointer to an
// object deleted since it was taken is safe to ask about.

#include <cstdint>

namespace td {

class DBase;
class DProject;

// True when the walk meets object and the object met has the type id.
bool ProjectHoldsObject(const DProject& project, const DBase* object, int32_t typeId);

} // namespace td
