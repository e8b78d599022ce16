/*
 * Lists the stored sizes and asks the current terminal whether they can be used.
 */
#include "objects/graphics/DGrDynResize.h"

#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"

namespace td {

bool DGrDynResize::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrDynResize&>(object);
    return EnumerateSizeFields(self.m_xSize, self.m_ySize, n, ref);
}

bool DGrDynResize::HasFixedSize() const
{
    Terminal* terminal = GetCurrentTerminal();
    // Without a current terminal the size counts as fixed.
    return !terminal || !terminal->SupportsSymbolScaling();
}

} // namespace td
