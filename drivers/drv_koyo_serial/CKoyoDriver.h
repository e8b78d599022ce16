#pragma once
// The driver object of the DirectNET driver: DirectLOGIC addresses in the names of the
// selected model, checked against its ranges, and the serial drivers' default station form
// with the model index beside the station.

#include "CSerialFormDriver.h"
#include "KoyoAddress.h"

namespace td {

class CKoyoDriver : public CSerialFormDriver<KoyoAddressModel> {
public:
    CKoyoDriver();

    short IsFunctionSupported(short function) override { return SerialFunctionSupported(function); }
    // Only the default station is read (1 when the text has none): the model stays the one
    // the host selected.
    short SetConfigurationTransactionString(const char* text) override;
};

} // namespace td
