#pragma once
// The baud rate of a serial line. The owner's checks decide which rates are accepted
// (IsInRange); the choices offered are the nine rates 600 to 115200, each with its text
// only when it is accepted (an empty text otherwise).

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFBaudrate : public DUnsignedLong {
public:
    DFBaudrate() = default;

    const char* GetKeyword() const override { return "Baudrate"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Baudrate || DUnsignedLong::IsFieldKind(kind);
    }
    const char* GetChoiceText(int n) const override;
    int GetChoiceCount() const override;
    // Replaces a rate that is not accepted by the first accepted of 57600, 38400 and
    // 19200, else 9600; true when the value changed.
    bool EnsureSupported();
};

} // namespace td
