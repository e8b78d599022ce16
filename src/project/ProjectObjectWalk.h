#pragma once
// The walk over what project objects hold: the children of every container, attached
// functions, settings records and the local keys and key fields of blocks. It tells
// whether an object still lives in a project (the object is only compared, never read,
// until the walk has found it, so a pointer to an object deleted since it was taken is
// safe to ask about) and reaches every object below one.

#include <cstdint>
#include <functional>

namespace td {

class DBase;
class DProject;

// True when the walk meets object and the object met has the type id.
bool ProjectHoldsObject(const DProject& project, const DBase* object, int32_t typeId);
// Calls visit for object and for everything the walk meets below it (children, attached
// functions, settings records, key fields), parents before their children.
void ForEachHeldObject(DBase& object, const std::function<void(DBase&)>& visit);

} // namespace td
