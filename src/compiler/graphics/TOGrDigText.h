#pragma once
// The TOGrDigText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrDigText : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrDigText_Q700 : public TOGrDigText {
public:
    using TOGrDigText::TOGrDigText;
};

class TOGrDigText_Q300 : public TOGrDigText_Q700 {
public:
    using TOGrDigText_Q700::TOGrDigText_Q700;
};

class TOGrDigText_Q700_610 : public TOGrDigText_Q700 {
public:
    using TOGrDigText_Q700::TOGrDigText_Q700;
};

class TOGrDigText_Q300_610 : public TOGrDigText_Q300 {
public:
    using TOGrDigText_Q300::TOGrDigText_Q300;
};

} // namespace td
