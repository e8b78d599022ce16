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

    // The address mode takes the selected model when the driver is made and each time the
    // host asks the serial defaults; a model selected in between is read with the names of
    // the mode before it.
    short Init() override;
    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                  char* parity) override;

    short IsFunctionSupported(short function) override { return SerialFunctionSupported(function); }
    // Only the default station is read (1 when the text has none): the model stays the one
    // the host selected.
    short SetConfigurationTransactionString(const char* text) override;

protected:
    KoyoAddressModel AddressModel() const override { return {SelectedModelName(), m_dl305Names}; }

private:
    void TakeModelIntoAddressMode();

    bool m_dl305Names = false;
};

} // namespace td
