#pragma once
// What the object model needs of the terminal's converters: the converter of a type id
// on the current terminal and the three operations the object protocol calls on it.
// The terminal and compiler implement these; until then ConverterStandIn.cpp answers
// with the converters tests install.

#include <cstdint>

namespace td {

class DBase;
class TObject;
class TransferMessage;

// The current terminal's converter for a type id; null when there is none (or no terminal).
TObject* GetConverterForType(int typeId);
// TObject::Put: writes the object into the message for a download.
bool PutWithConverter(TObject& converter, TransferMessage& message, DBase& object);
// TObject::Get: reads the object back during an upload; false stops the upload.
bool GetWithConverter(TObject& converter, TransferMessage& message, DBase& object);
// TObject::GetCompiledSize: bytes the object takes in the terminal.
int32_t GetCompiledSizeWithConverter(TObject& converter, DBase& object);

} // namespace td
