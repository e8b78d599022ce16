#pragma once
// The TOGrClockDigital converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrClockDigital : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrClockDigital_Q700 : public TOGrClockDigital {
public:
    using TOGrClockDigital::TOGrClockDigital;
};

class TOGrClockDigital_Q300 : public TOGrClockDigital_Q700 {
public:
    using TOGrClockDigital_Q700::TOGrClockDigital_Q700;
};

} // namespace td
