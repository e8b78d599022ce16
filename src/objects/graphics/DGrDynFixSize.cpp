/*
 * Hands the stored width and height to EnumerateSizeFields, which serves them by index.
 */
#include "objects/graphics/DGrDynFixSize.h"

namespace td {

bool DGrDynFixSize::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrDynFixSize&>(object);
    return EnumerateSizeFields(self.m_xSize, self.m_ySize, n, ref);
}

} // namespace td
