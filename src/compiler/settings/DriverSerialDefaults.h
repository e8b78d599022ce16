#pragma once
// The serial line a controller's driver proposes, as the port converters take it for
// their defaults.

#include <cstdint>

namespace td {

struct DriverSerialDefaults {
    int32_t portKind = 0;
    int32_t baudrate = 9600;
    int32_t dataBits = 8;
    int32_t stopBits = 1;
    char parity = 'N';
};

// What the driver of the controller proposes; 9600 baud, 8 data bits, 1 stop bit and
// parity "N" (port kind 0) when the project has no driver for it or controller is 0.
DriverSerialDefaults GetDriverSerialDefaults(int32_t controller);
// The parity value of a driver's letter: "E" Even (3), "O" Odd (2), anything else None (1).
int32_t ParityOfDriverLetter(char letter);

} // namespace td
