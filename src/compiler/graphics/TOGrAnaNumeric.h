#pragma once
// The TOGrAnaNumeric converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAnaNumeric : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrAnaNumeric_Q700 : public TOGrAnaNumeric {
public:
    using TOGrAnaNumeric::TOGrAnaNumeric;
};

class TOGrAnaNumeric_Q300 : public TOGrAnaNumeric_Q700 {
public:
    using TOGrAnaNumeric_Q700::TOGrAnaNumeric_Q700;
};

} // namespace td
