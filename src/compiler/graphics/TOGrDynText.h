#pragma once
// The TOGrDynText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrDynText : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrDynText_Q700 : public TOGrDynText {
public:
    using TOGrDynText::TOGrDynText;
};

class TOGrDynText_Q300 : public TOGrDynText_Q700 {
public:
    using TOGrDynText_Q700::TOGrDynText_Q700;
};

} // namespace td
