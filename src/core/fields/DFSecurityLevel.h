#pragma once
// The security level an operator needs to see or change something. Whether levels exist
// and which are allowed is the current terminal's security-level descriptor's matter.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFSecurityLevel : public DUnsigned {
public:
    using DUnsigned::DUnsigned;

    const char* GetKeyword() const override { return "SecurityLevel"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::SecurityLevel || DUnsigned::IsFieldKind(kind);
    }
    // True when the current terminal has a security-level descriptor.
    bool IsSupported() const override;
    // The descriptor's verdict on the value, through the validation codes (the last
    // validation message tells why a value is refused); false without a descriptor.
    bool IsInRange(uint32_t value) const override;
};

} // namespace td
