#pragma once
// The TOGrAnaFill converter: every model that supports its object type
// uses this one class.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAnaFill : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

} // namespace td
