#pragma once
// The TOGrDynFontFreeSize converter: every model that supports its object type
// uses this one class.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrDynFontFreeSize : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

} // namespace td
