/*
 * Writes one field per call, sending a lone separator where the value equals the caller's fresh
 * value, so that the field still holds its place in the record.
 */
#include "compiler/graphics/DefaultEmptyFields.h"

#include "transfer/TransferMessage.h"

namespace td {

bool AddShortOrEmpty(TransferMessage& message, int32_t value, int32_t fresh)
{
    return value == fresh ? message.AddSeparator() : message.AddShort(value);
}

bool AddWordOrEmpty(TransferMessage& message, uint32_t value, uint32_t fresh)
{
    return value == fresh ? message.AddSeparator() : message.AddWord(value);
}

bool AddStringOrEmpty(TransferMessage& message, const std::string& value, const std::string& fresh)
{
    return value == fresh ? message.AddSeparator() : message.AddString(value);
}

bool AddEmptyFields(TransferMessage& message, int32_t count)
{
    // Stops at the first refusal; separators added before it stay in the message.
    for (int32_t i = 0; i < count; ++i) {
        if (!message.AddSeparator())
            return false;
    }
    return true;
}

} // namespace td
