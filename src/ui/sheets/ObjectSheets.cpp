#include "ui/sheets/ObjectSheets.h"

namespace td {

void RegisterObjectSheets()
{
    // Each family of object sheets adds its registrations here
    // (RegisterObjectSheet(type id, &RunObjectSheet<sheet>)); until one does, an object's
    // EditProperties opens nothing.
}

} // namespace td
