#pragma once
// The TOGrLine converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrLine : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrLine_Q700 : public TOGrLine {
public:
    using TOGrLine::TOGrLine;
};

class TOGrLine_Q300 : public TOGrLine_Q700 {
public:
    using TOGrLine_Q700::TOGrLine_Q700;
};

} // namespace td
