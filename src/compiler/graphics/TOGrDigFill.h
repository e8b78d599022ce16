#pragma once
// The TOGrDigFill converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrDigFill : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrDigFill_Q700 : public TOGrDigFill {
public:
    using TOGrDigFill::TOGrDigFill;
};

class TOGrDigFill_Q300 : public TOGrDigFill_Q700 {
public:
    using TOGrDigFill_Q700::TOGrDigFill_Q700;
};

} // namespace td
