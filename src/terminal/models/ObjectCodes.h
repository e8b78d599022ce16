#pragma once
// Helpers of the object codes and IO type codes of the terminal format, shared by the
// root Terminal and the models that lay the codes out differently.

#include <cstdint>

namespace td {

class DBase;
class DBoolean;
class DIOValue;

// The "Filled" flag of a rectangle or ellipse, found among the object's fields; null
// when the object has none.
DBoolean* FindFilledField(DBase& object);

// The data type of an IO field as the four low bits of an IO type code: 1 unsigned
// 16-bit, 2 signed or preset 32-bit, 3 unsigned 32-bit, 7 BCD float, 8 float, else 0.
uint32_t EncodeIODatatype(const DIOValue& value);
// Sets the data type that the four low bits of a code carry; false, nothing set, for a
// code that carries none.
bool DecodeIODatatype(DIOValue& value, uint32_t code);

} // namespace td
