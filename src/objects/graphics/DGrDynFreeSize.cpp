/*
 * Passes the start position to the base and lists the two size fields by index.
 */
#include "objects/graphics/DGrDynFreeSize.h"

namespace td {

DGrDynFreeSize::DGrDynFreeSize(int32_t x, int32_t y)
    : OwnFieldList(x, y)
{
}

bool DGrDynFreeSize::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrDynFreeSize&>(object);
    return EnumerateSizeFields(self.m_xSize, self.m_ySize, n, ref);
}

} // namespace td
