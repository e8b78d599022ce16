#pragma once
// The TOGrAscii converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAscii : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrAscii_Q700 : public TOGrAscii {
public:
    using TOGrAscii::TOGrAscii;
};

class TOGrAscii_Q300 : public TOGrAscii_Q700 {
public:
    using TOGrAscii_Q700::TOGrAscii_Q700;
};

class TOGrAscii_Q700_610 : public TOGrAscii_Q700 {
public:
    using TOGrAscii_Q700::TOGrAscii_Q700;
};

class TOGrAscii_Q300_610 : public TOGrAscii_Q300 {
public:
    using TOGrAscii_Q300::TOGrAscii_Q300;
};

} // namespace td
