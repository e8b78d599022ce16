#pragma once
// The TOTxStaticString converter: every model that supports its object type
// uses this one class. A static string is a run of fixed text placed as one object.

#include "compiler/blocks/TOTxObject.h"

namespace td {

class TOTxStaticString : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    const char* GetTypeCode() override { return "ST"; }
    // Two coordinates, the text and the object overhead; 0 where the model does not count
    // object sizes.
    int32_t GetCompiledSize(DBase& object) override;
    bool IsRecordBuilt() const override { return true; }

    // A new static string keeps its text.
    virtual void SetDefaults(DBase&) {}
    // Row, column, text.
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    // The row and column that were sent (a number beyond its field refuses the object) and the
    // text when one was sent.
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;
};

} // namespace td
