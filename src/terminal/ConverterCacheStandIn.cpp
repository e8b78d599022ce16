// Stand-in until the compiler's converters are built: no getter creates one yet, so a
// terminal never holds one to free. Delete this file when TObject defines
// FreeOwnedConverter.

#include "terminal/OwnedObjectsSeam.h"

#include <stdexcept>

namespace td {

void FreeOwnedConverter(TObject*)
{
    throw std::logic_error("no converters before the compiler is built");
}

} // namespace td
