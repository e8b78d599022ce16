#pragma once
// The TOGrClockAnalog converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrClockAnalog : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrClockAnalog_Q700 : public TOGrClockAnalog {
public:
    using TOGrClockAnalog::TOGrClockAnalog;
};

class TOGrClockAnalog_Q300 : public TOGrClockAnalog_Q700 {
public:
    using TOGrClockAnalog_Q700::TOGrClockAnalog_Q700;
};

} // namespace td
