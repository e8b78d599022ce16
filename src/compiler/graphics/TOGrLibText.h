#pragma once
// The TOGrLibText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrLibText : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrLibText_Q300_400 : public TOGrLibText {
public:
    using TOGrLibText::TOGrLibText;
};

class TOGrLibText_Q700_120z : public TOGrLibText {
public:
    using TOGrLibText::TOGrLibText;
};

class TOGrLibText_Q300_610 : public TOGrLibText_Q300_400 {
public:
    using TOGrLibText_Q300_400::TOGrLibText_Q300_400;
};

class TOGrLibText_Q700_400 : public TOGrLibText_Q700_120z {
public:
    using TOGrLibText_Q700_120z::TOGrLibText_Q700_120z;
};

class TOGrLibText_Q700_610 : public TOGrLibText_Q700_400 {
public:
    using TOGrLibText_Q700_400::TOGrLibText_Q700_400;
};

} // namespace td
