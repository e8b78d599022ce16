#pragma once
// The driver object of the serial drivers' common form: addresses of the driver's model
// checked against the ranges of the selected PLC model, and the two-page sheet with the
// default station. The final driver adds its tables and its own port answers.
//
// Besides what CLdAddressDriver asks of it, the model is made from the selected model's name
// (Model{name}) and answers bool InModelRange(const Address&) for a non-empty address.

#include "CLdAddressDriver.h"
#include "SerialFormSheet.h"

namespace td {

// The text of an address outside the ranges of the selected model.
inline constexpr char kSerialRangeText[] = "Invalid address or station";

// The functions of the serial drivers that take the terminal's function 4 besides 1 and 3.
inline short SerialFunctionSupported(short function)
{
    return function == 1 || function == 3 || function == 4;
}

template <class Model, class Base = CLdAddressDriver<Model>>
class CSerialFormDriver : public Base {
public:
    using Address = typename Model::Address;

    // The record's description and the settings page (see SerialSettings) outlive the driver.
    CSerialFormDriver(const LdConfigDescription& config, const LdSpinStation& settings)
        : Base(&config), m_station(&settings)
    {
    }
    // A settings page of whole-number fields in place of the station page.
    CSerialFormDriver(const LdConfigDescription& config, std::span<const LdNumberField> settings)
        : Base(&config), m_fields(settings)
    {
    }

    // The two-page sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override
    {
        const auto ports = LdPortsOf(portCount, portIds, portNames);
        if (m_station)
            return SerialFormConfigure(this->Config(), ports, *m_station);
        return SerialFormConfigure(this->Config(), ports, m_fields);
    }

protected:
    Model AddressModel() const override { return Model{this->SelectedModelName()}; }

    // A parsed address outside the model's ranges: -6 "Invalid address or station".
    short CheckAddress(const Address& address) override
    {
        if (!address.IsEmpty() && !AddressModel().InModelRange(address))
            return LdSetErrorText(LD_ERR_VALIDATION, kSerialRangeText);
        return 1;
    }

private:
    const LdSpinStation* m_station = nullptr;
    std::span<const LdNumberField> m_fields;
};

} // namespace td
