/*
 * Judges a security-level field by passing its number to the shared check.
 */
#include "terminal/TFSecurityLevel.h"

#include "terminal/ModelChecks.h"

namespace td {

int32_t TFSecurityLevel::Check(const DDataField& field) const
{
    return CheckSecurityLevelValue(GetFieldNumber(field));
}

} // namespace td
