#pragma once
// The TOEvent converter: every model that supports its object type
// uses this one class.

#include "compiler/TObject.h"

namespace td {

class TOEvent : public TObject {
public:
    using TObject::TObject;
};

} // namespace td
