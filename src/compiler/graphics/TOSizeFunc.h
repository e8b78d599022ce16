#pragma once
// The TOSizeFunc converter: a size function as a "SZ" record inside the record of the object
// that carries it, and back.

#include "compiler/TObject.h"

namespace td {

class DEnumerated;
class DSizeFunc;

class TOSizeFunc : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "SZ"; }

    // Writes the record; 0 at the first field that does not fit.
    virtual int32_t Write(TransferMessage& message, DSizeFunc& function);
    // Reads the record after its code; 0 for a number its field cannot hold.
    virtual int32_t Read(TransferMessage& message, DSizeFunc& function);
    // The origin's code in the record: upper left 1, upper right 2, lower right 3, else 0.
    virtual int32_t OriginToCode(int32_t origin) const;
    // Stores the origin of a code (1 upper left, 2 upper right, 3 lower right, else lower
    // left) and returns it.
    virtual int32_t OriginFromCode(int32_t code, DEnumerated& origin) const;

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
