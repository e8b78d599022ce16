#pragma once
// The rows of the older format's "Setup" section that set the system signals, index
// registers, country, clock, online settings, terminal options and the three function
// ports. Numbers go in unchanged, without range tests; address texts are taken as the
// fields' texts.

#include <cstdint>
#include <string>

namespace td {

class DPLCPort;
class DSetup;

// Empties the clock's controller register, as every older section's reading starts.
void ClearLegacyClockRegister(DSetup& setup);
// Applies the row id to the value; rows of other members are left alone.
void ApplyLegacyRecordKey(DSetup& setup, int32_t id, const std::string& value);
// Applies a row of the printer/transparent/no-protocol port or the network port at once;
// rows of other members are left alone.
void ApplyLegacyPortKey(DSetup& setup, int32_t id, const std::string& value);

// The controller port's line while a section is read: its rows change a copy that the
// section's end writes back, so their order within the section does not matter. "UseAJ71"
// goes in at once.
class LegacyControllerPort {
public:
    explicit LegacyControllerPort(DSetup& setup);
    // Applies the row id to the value; rows of other members are left alone.
    void Apply(int32_t id, const std::string& value);
    void WriteBack();

private:
    DPLCPort* m_port = nullptr;
    int32_t m_portValue = 0;
    uint32_t m_baudrate = 0;
    int32_t m_parity = 0;
    uint32_t m_stopBits = 0;
    uint32_t m_dataBits = 0;
    uint32_t m_station = 0;
};

} // namespace td
