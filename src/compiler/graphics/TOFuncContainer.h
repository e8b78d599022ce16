#pragma once
// The TOFuncContainer converter: every model that supports its object type
// uses this one class.

#include "compiler/TObject.h"

namespace td {

class TOFuncContainer : public TObject {
public:
    using TObject::TObject;
};

} // namespace td
