#pragma once
// The TOGrEllipse converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrEllipse : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrEllipse_Q700 : public TOGrEllipse {
public:
    using TOGrEllipse::TOGrEllipse;
};

class TOGrEllipse_Q300 : public TOGrEllipse_Q700 {
public:
    using TOGrEllipse_Q700::TOGrEllipse_Q700;
};

} // namespace td
