#pragma once
// The property sheet of the analog numeric: "General", "Font" where the terminal supports
// it, "Access" with the input range, and "Dynamics" where the terminal supports it.

#include "objects/graphics/DGrAnaNumeric.h"
#include "ui/sheets/AnalogObjectSheet.h"

namespace td {

class DiaGrAnaNumeric : public AnalogObjectSheet<DGrAnaNumeric> {
public:
    static constexpr uint32_t kTitle = 14680;

    explicit DiaGrAnaNumeric(DGrAnaNumeric& object);

protected:
    // The scaling group with the general page's edits and the access page's input range,
    // which the driver's range of a chosen data type fills; the general page is given the
    // access page for its calculator.
    void InitBinder() override;
};

} // namespace td
