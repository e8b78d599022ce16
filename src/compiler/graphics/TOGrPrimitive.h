#pragma once
// The TOGrPrimitive converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrPrimitive : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrPrimitive_Q700 : public TOGrPrimitive {
public:
    using TOGrPrimitive::TOGrPrimitive;
};

class TOGrPrimitive_Q300 : public TOGrPrimitive_Q700 {
public:
    using TOGrPrimitive_Q700::TOGrPrimitive_Q700;
};

} // namespace td
