/*
 * Gives the serial form base class its configuration layout, line defaults and station limits.
 * Address naming depends on a flag latched from the selected model, which AddressModel hands on
 * together with the current model name. Loading a configuration text passes only the station entry
 * to the base class.
 */
#include "CKoyoDriver.h"

#include "SerialStationConfig.h"

#include <string_view>

namespace td {

namespace {

constexpr std::size_t kProtocolOffset = kSerialStationBlockSize;
// Zero-based position of the DL 305 in the driver table's model list; both must change together.
constexpr short kDl305Model = 1;

constexpr LdConfigKeyEntry kKeys[] = {
    kSerialStationKeys[0],
    {LdConfigModel, "Prot=", kProtocolOffset, 1},
};

void koyoDefaults(LdConfigBlock& block)
{
    block.SetU16(kSerialStationOffset, 1);
}

int koyoPort(LdSerialCommPar& par)
{
    par = {9600, 'O', 1, 8};
    return 0;
}

constexpr LdConfigDescription kConfig = {kKeys, kProtocolOffset + 1, koyoDefaults, koyoPort};

bool stationAllowed(int station)
{
    return station >= 1 && station <= 90;
}

constexpr LdSpinStation kSettings =
    SerialSettings(1, 90, stationAllowed, "Please enter an integer between 1 and 90.");

} // namespace

CKoyoDriver::CKoyoDriver() : CSerialFormDriver(kConfig, kSettings) {}

void CKoyoDriver::TakeModelIntoAddressMode()
{
    m_dl305Names = SelectedModelIndex() == kDl305Model;
}

short CKoyoDriver::Init()
{
    const short result = CSerialFormDriver::Init();
    TakeModelIntoAddressMode();
    return result;
}

short CKoyoDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits, char* parity)
{
    TakeModelIntoAddressMode();
    return CSerialFormDriver::GetDefaultSerialCommPar(portKind, baud, dataBits, stopBits, parity);
}

short CKoyoDriver::SetConfigurationTransactionString(const char* text)
{
    // Null goes straight on, since a string_view must not be built from it.
    if (text == nullptr)
        return CSerialFormDriver::SetConfigurationTransactionString(text);
    const std::string_view all = text;
    const std::string_view key = kSerialStationKeys[0].key;
    const std::size_t at = all.find(key);
    // Without a closing line feed, find returns npos and substr cuts the oversized count to the
    // rest of the text.
    const std::string station = at == std::string_view::npos ? "" : std::string(all.substr(at, all.find('\n', at) - at));
    return CSerialFormDriver::SetConfigurationTransactionString(station.c_str());
}

} // namespace td
