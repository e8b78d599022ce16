#pragma once
// The TOGrDiagram converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrDiagram : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrDiagram_Q700 : public TOGrDiagram {
public:
    using TOGrDiagram::TOGrDiagram;
};

class TOGrDiagram_Q300 : public TOGrDiagram_Q700 {
public:
    using TOGrDiagram_Q700::TOGrDiagram_Q700;
};

class TOGrDiagram_Q900 : public TOGrDiagram_Q700 {
public:
    using TOGrDiagram_Q700::TOGrDiagram_Q700;
};

class TOGrDiagram_Q700_400 : public TOGrDiagram_Q900 {
public:
    using TOGrDiagram_Q900::TOGrDiagram_Q900;
};

class TOGrDiagram_Q910_400 : public TOGrDiagram_Q700_400 {
public:
    using TOGrDiagram_Q700_400::TOGrDiagram_Q700_400;
};

} // namespace td
