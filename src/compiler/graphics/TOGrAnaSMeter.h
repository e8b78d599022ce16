#pragma once
// The TOGrAnaSMeter converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAnaSMeter : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrAnaSMeter_Q700 : public TOGrAnaSMeter {
public:
    using TOGrAnaSMeter::TOGrAnaSMeter;
};

class TOGrAnaSMeter_Q300 : public TOGrAnaSMeter_Q700 {
public:
    using TOGrAnaSMeter_Q700::TOGrAnaSMeter_Q700;
};

class TOGrAnaSMeter_Q700_600 : public TOGrAnaSMeter_Q700 {
public:
    using TOGrAnaSMeter_Q700::TOGrAnaSMeter_Q700;
};

class TOGrAnaSMeter_TAVIRO41_420 : public TOGrAnaSMeter_Q700_600 {
public:
    using TOGrAnaSMeter_Q700_600::TOGrAnaSMeter_Q700_600;
};

} // namespace td
