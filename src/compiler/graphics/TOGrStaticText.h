#pragma once
// The TOGrStaticText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrStaticText : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrStaticText_Q700 : public TOGrStaticText {
public:
    using TOGrStaticText::TOGrStaticText;
};

class TOGrStaticText_Q300 : public TOGrStaticText_Q700 {
public:
    using TOGrStaticText_Q700::TOGrStaticText_Q700;
};

class TOGrStaticText_Q700_610 : public TOGrStaticText_Q700 {
public:
    using TOGrStaticText_Q700::TOGrStaticText_Q700;
};

class TOGrStaticText_Q300_610 : public TOGrStaticText_Q300 {
public:
    using TOGrStaticText_Q300::TOGrStaticText_Q300;
};

} // namespace td
