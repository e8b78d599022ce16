#pragma once
// The rows of the older format's "Setup" section that set the system signals, index
// registers, country, clock and terminal options. Numbers go in unchanged, without range
// tests; address texts are taken as the fields' texts.

#include <cstdint>
#include <string>

namespace td {

class DSetup;

// Empties the clock's controller register, as every older section's reading starts.
void ClearLegacyClockRegister(DSetup& setup);
// Applies the row id to the value; rows of other members are left alone.
void ApplyLegacyRecordKey(DSetup& setup, int32_t id, const std::string& value);

} // namespace td
