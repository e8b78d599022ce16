#pragma once
// What the object protocol asks of the converter of an object's type: writing the object
// into a transfer message, reading it back, and its size in the terminal. The converter
// root (compiler/TObject.h) implements it and the compiler defines the look-up, so that the
// objects below the compiler reach their converter without knowing its families.

#include <cstdint>

namespace td {

class DBase;
class TransferMessage;

class ObjectConverter {
public:
    virtual ~ObjectConverter() = default;
    // 0 on failure.
    virtual int32_t Put(TransferMessage& message, DBase& object) = 0;
    virtual int32_t Get(TransferMessage& message, DBase& object) = 0;
    virtual int32_t GetCompiledSize(DBase& object) = 0;
};

// The current terminal's converter of a project object type; null without a current
// terminal or when the model does not support the type.
ObjectConverter* GetConverterForType(int32_t typeId);

} // namespace td
