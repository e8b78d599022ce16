#pragma once
// What the network settings' messages (services, connections, accounts) share: each
// record goes out in a message of its own, and an upload reads fields that arrive empty as
// "leave the field as it is". A number beyond the range its field holds (or beyond 32 bits)
// would be kept cut: the field keeps its value too, and the receive says it left a setting
// out. A number the field's own checks refuse is stored as the terminal holds it: the project
// may hold it too (a clock server 0 beside clock synchronisation off), and its check
// reports it.

#include <cstdint>
#include <string>

namespace td {

class DBoolean;
class DDataField;
class DInteger;
class DIOValue;
class DUnsigned;
class TransferMessage;

// Sends the message and opens the next of the type with the following sequence number;
// status 38 when it was not acknowledged.
bool SendNetRecord(TransferMessage& message, int32_t type);

// A number field: non-zero is true, a number beyond 32 bits is left out. With emptyIsTrue
// an empty field sets true.
void ReadNetBoolean(TransferMessage& message, DBoolean& field, bool emptyIsTrue = false);
void ReadNetUnsigned(TransferMessage& message, DUnsigned& field);
void ReadNetInteger(TransferMessage& message, DInteger& field);
void ReadNetText(TransferMessage& message, DDataField& field);
// An address in the terminal's notation, stored in the project's.
void ReadNetIO(TransferMessage& message, DIOValue& io);

} // namespace td
