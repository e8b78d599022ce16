#pragma once
// The TOGrOPC converter: every model that supports its object type
// uses this one class.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrOPC : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

} // namespace td
