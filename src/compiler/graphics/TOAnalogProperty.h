#pragma once
// The TOAnalogProperty converter: an analog property as a "AP" record inside the record of the object
// that carries it, and back.

#include "compiler/TObject.h"

namespace td {

class DAnaProp;

class TOAnalogProperty : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "AP"; }

    // Writes the record; 0 at the first field that does not fit.
    virtual int32_t Write(TransferMessage& message, DAnaProp& function);
    // Reads the record after its code; 0 for a number its field cannot hold.
    virtual int32_t Read(TransferMessage& message, DAnaProp& function);

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
