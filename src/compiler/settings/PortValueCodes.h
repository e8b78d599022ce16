#pragma once
// The codes of enumerated serial-port settings in the terminal's port records. Settings
// count their choices from 1 (1 is the first choice); each ...ToCode gives the code of a
// value, each ...FromCode sets a field from a code and returns the value set. Parity
// values are 1 None, 2 Odd, 3 Even; the three-value codes serve a port choice of 1 None,
// 2 RS-232, 3 RS-422; the nine-value codes a choice of nine (a network station role).

#include <cstdint>

namespace td {

class DEnumerated;

// Odd 2, Even 1, anything else 0.
int32_t ParityToCode(int32_t value);
// 1 sets Even, 2 Odd, anything else None.
int32_t ParityFromCode(int32_t code, DEnumerated& field);
// Values 2 to 9 give 1 to 8; anything else 0.
int32_t NineValueToCode(int32_t value);
// Codes 1 to 8 set 2 to 9; anything else 1.
int32_t NineValueFromCode(int32_t code, DEnumerated& field);
// 2 gives 1, 3 gives 0, anything else 255.
int32_t ThreeValueToCode(int32_t value);
// 0 sets 3, 1 sets 2, anything else 1.
int32_t ThreeValueFromCode(int32_t code, DEnumerated& field);

} // namespace td
