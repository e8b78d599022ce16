/*
 * Answers port questions by the selected protocol and converts configuration addresses between
 * text and their stored bytes. Parsing uses the incoming options and formatting the current ones.
 */
#include "CModbusDriver.h"

#include "LdInterface.h"

namespace td {

short CModbusDriver::CanRunWithResources(short count, short* resources)
{
    for (short i = 0; i < count; ++i) {
        const short port = resources[i];
        // One usable port in the list is enough. With TCP selected, ports 1 and 11 give 1 because
        // of the 11; port 1 alone gives 0, as does an empty list.
        if (IsTcpSelected() ? port == kLdEthernetPort : port == kLdSerialPort1 || port == kLdSerialPort2)
            return 1;
    }
    return 0;
}

short CModbusDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                             char* parity)
{
    *portKind = IsTcpSelected() ? kLdEthernetPort : 1;
    *baud = 9600;
    *dataBits = 8;
    *stopBits = 1;
    *parity = 'N';
    return 1;
}

short CModbusDriver::ParseConfigAddress(const std::string& text, std::span<unsigned char> field)
{
    ModbusAddressModel model{m_form, IncomingOptions()};
    // Changed in this local model only, so that entry 0 parses; the driver's own options keep
    // their numbering.
    model.options.oneBased = false;
    ModbusAddress address;
    if (!model.Parse(text, address))
        return InvalidIO();
    ModbusStoreAddress(address, field);
    return 1;
}

short CModbusDriver::FormatConfigAddress(std::span<const unsigned char> field, std::string& text)
{
    const ModbusAddress address = ModbusLoadAddress(field);
    // An empty address is a valid value and becomes empty text, not an error.
    if (address.IsEmpty()) {
        text.clear();
        return 1;
    }
    return AddressModel().Format(address, text) ? 1 : InvalidIO();
}

} // namespace td
