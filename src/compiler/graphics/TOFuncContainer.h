#pragma once
// The TOFuncContainer converter: puts an object's attached functions, each through the
// converter of its type, numbered with the function number the object was given.

#include "compiler/TObject.h"

namespace td {

class TOFuncContainer : public TObject {
public:
    using TObject::TObject;

    // Gives the container and every function the project's current function number and
    // puts each function; false when any failed (every function is attempted).
    int32_t Put(TransferMessage& message, DBase& object) override;
    // The functions are read by the record of the object that carries them.
    int32_t Get(TransferMessage&, DBase&) override { return 1; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
