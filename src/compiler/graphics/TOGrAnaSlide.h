#pragma once
// The TOGrAnaSlide converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAnaSlide : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrAnaSlide_110 : public TOGrAnaSlide {
public:
    using TOGrAnaSlide::TOGrAnaSlide;
};

class TOGrAnaSlide_Q700 : public TOGrAnaSlide_110 {
public:
    using TOGrAnaSlide_110::TOGrAnaSlide_110;
};

class TOGrAnaSlide_Q300 : public TOGrAnaSlide_Q700 {
public:
    using TOGrAnaSlide_Q700::TOGrAnaSlide_Q700;
};

} // namespace td
