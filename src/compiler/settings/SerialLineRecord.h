#pragma once
// The line parameters of a serial port as the terminal's records carry them: the baud rate
// as text (115200 as "115"), the parity code, the stop bits and the data bits, each field
// ended by the field separator.

#include <cstdint>
#include <functional>

namespace td {

class DEnumerated;
class DUnsigned;
class DUnsignedLong;
class Terminal;
class TransferMessage;

struct SerialLineFields {
    DUnsignedLong& baudrate;
    DEnumerated& parity;
    DUnsigned& stopBits;
    DUnsigned& dataBits;
};

// Appends the four fields with the parity's code, stopping at the first that does not fit;
// true when all four were appended.
bool WriteSerialLine(TransferMessage& message, Terminal* terminal, const SerialLineFields& line, int32_t parityCode);
// Reads the four fields back; parityFromCode sets the parity from its code. A field that was
// empty or missing leaves its setting unchanged.
void ReadSerialLine(TransferMessage& message, Terminal* terminal, const SerialLineFields& line,
                    const std::function<void(int32_t)>& parityFromCode);

} // namespace td
