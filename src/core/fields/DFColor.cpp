/*
 * Copies a colour index into a new field and asks the current terminal for the highest index, 0
 * without one.
 */
#include "core/fields/DFColor.h"

#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"

namespace td {

std::unique_ptr<DDataField> DFColor::Clone() const
{
    return std::make_unique<DFColor>(GetValue());
}

uint32_t DFColor::GetMaxColor() const
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? static_cast<uint32_t>(terminal->GetMaxColorIndex()) : 0;
}

} // namespace td
