#pragma once
// The driver object of the IAI actuator serial driver: actuator addresses checked against
// the ranges of the selected model, the serial drivers' default station form and the
// framework's port answers.

#include "CSerialFormDriver.h"
#include "IaiSerialAddress.h"

namespace td {

class CIaiSerialDriver : public CSerialFormDriver<IaiSerialAddressModel> {
public:
    CIaiSerialDriver();
};

} // namespace td
