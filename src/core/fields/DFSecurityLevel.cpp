#include "core/fields/DFSecurityLevel.h"

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "terminal/TFSecurityLevel.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// The current terminal's security-level descriptor; null without a terminal or when the
// model has none.
TFSecurityLevel* securityLevelDescriptor()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetSecurityLevelField() : nullptr;
}

} // namespace

bool DFSecurityLevel::IsSupported() const
{
    return securityLevelDescriptor() != nullptr;
}

bool DFSecurityLevel::IsInRange(uint32_t value) const
{
    const TFSecurityLevel* descriptor = securityLevelDescriptor();
    if (!descriptor)
        return false;
    const DFSecurityLevel candidate(value);
    return CheckValidationCode(descriptor->Check(candidate));
}

} // namespace td
