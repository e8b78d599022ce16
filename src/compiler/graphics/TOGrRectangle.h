#pragma once
// The TOGrRectangle converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrRectangle : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrRectangle_Q700 : public TOGrRectangle {
public:
    using TOGrRectangle::TOGrRectangle;
};

class TOGrRectangle_Q300 : public TOGrRectangle_Q700 {
public:
    using TOGrRectangle_Q700::TOGrRectangle_Q700;
};

} // namespace td
