/*
 * Ties security levels to the terminal: where it has none, the field is unsupported and every
 * value is out of range.
 */
#include "core/DFSecurityLevel.h"

#include "core/TerminalSeam.h"
#include "core/Validation.h"

namespace td {

bool DFSecurityLevel::IsSupported() const
{
    return TerminalHasSecurityLevels();
}

bool DFSecurityLevel::IsInRange(uint32_t value) const
{
    if (!TerminalHasSecurityLevels())
        return false;
    const DFSecurityLevel candidate(value);
    return CheckValidationCode(CheckSecurityLevelOnTerminal(candidate));
}

} // namespace td
