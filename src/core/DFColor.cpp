/*
 * Copies a colour field by its value and takes its upper limit from the terminal.
 */
#include "core/DFColor.h"

#include "core/TerminalSeam.h"

namespace td {

std::unique_ptr<DDataField> DFColor::Clone() const
{
    return std::make_unique<DFColor>(GetValue());
}

uint32_t DFColor::GetMaxColor() const
{
    return GetTerminalMaxColorIndex();
}

} // namespace td
