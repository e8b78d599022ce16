#pragma once
// The base of the converters of objects of text blocks. A text object is written and read
// at its row and column in the block; the families write the record at a place.

#include "compiler/TObject.h"

namespace td {

class TOTxObject : public TObject {
public:
    using TObject::TObject;

    // Writes the object at its row and column; 0 for an object that is not a text object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads the object and, only when that succeeds, moves it to the row and column read.
    int32_t Get(TransferMessage& message, DBase& object) override;

    // The record of the object at a row and column; non-zero on success.
    virtual int32_t PutAt(TransferMessage& message, DBase& object, int32_t row, int32_t column);
    virtual int32_t GetAt(TransferMessage& message, DBase& object, int32_t& row, int32_t& column);
};

} // namespace td
