#pragma once
// Writers of the records that send a field equal to a new object's value as an empty
// field (the separator alone): touch keys, OBC objects and system monitors. Each answers
// false when the message is full.

#include <cstdint>
#include <string>

namespace td {

class TransferMessage;

bool AddShortOrEmpty(TransferMessage& message, int32_t value, int32_t fresh);
bool AddWordOrEmpty(TransferMessage& message, uint32_t value, uint32_t fresh);
bool AddStringOrEmpty(TransferMessage& message, const std::string& value, const std::string& fresh);
// Fields the record always leaves empty.
bool AddEmptyFields(TransferMessage& message, int32_t count);

} // namespace td
