#pragma once
// The TOGrAnaVU converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAnaVU : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrAnaVU_Q700 : public TOGrAnaVU {
public:
    using TOGrAnaVU::TOGrAnaVU;
};

class TOGrAnaVU_Q300 : public TOGrAnaVU_Q700 {
public:
    using TOGrAnaVU_Q700::TOGrAnaVU_Q700;
};

} // namespace td
