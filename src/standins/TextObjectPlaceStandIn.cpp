// Stand-in for the place of text objects (TextObjectPlaceSeam.h): no project object is a
// text object yet, so no text object can be written or read. Delete this file when the
// text objects define GetTextObjectPlace and SetTextObjectPlace.

#include "compiler/blocks/TextObjectPlaceSeam.h"

namespace td {

bool GetTextObjectPlace(const DBase&, int32_t&, int32_t&)
{
    return false;
}

bool SetTextObjectPlace(DBase&, int32_t, int32_t)
{
    return false;
}

} // namespace td
