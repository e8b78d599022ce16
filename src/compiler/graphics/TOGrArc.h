#pragma once
// The TOGrArc converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrArc : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrArc_Q700 : public TOGrArc {
public:
    using TOGrArc::TOGrArc;
};

class TOGrArc_Q300 : public TOGrArc_Q700 {
public:
    using TOGrArc_Q700::TOGrArc_Q700;
};

} // namespace td
