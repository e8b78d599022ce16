#pragma once
// How a screen object opens its property sheet from below the user interface. The user
// interface registers one launcher per object type id at program start; an object's
// EditProperties runs the launcher of its type. With none registered nothing opens.

#include <cstdint>
#include <functional>

namespace td {

class DBase;

// Runs the sheet of the object; creating says the object is not placed in its block yet.
// True exactly when the user left the sheet with OK.
using ObjectSheetLauncher = std::function<bool(DBase& object, bool creating)>;

// Registers the launcher of the type id; an empty launcher removes it. Returns the
// previous one.
ObjectSheetLauncher RegisterObjectSheet(int32_t typeId, ObjectSheetLauncher launcher);

// Runs the launcher of the object's type id; false when none is registered.
bool RunRegisteredObjectSheet(DBase& object, bool creating);

} // namespace td
