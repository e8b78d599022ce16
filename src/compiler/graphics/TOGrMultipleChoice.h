#pragma once
// The TOGrMultipleChoice converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrMultipleChoice : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrMultipleChoice_Q700 : public TOGrMultipleChoice {
public:
    using TOGrMultipleChoice::TOGrMultipleChoice;
};

class TOGrMultipleChoice_Q300 : public TOGrMultipleChoice_Q700 {
public:
    using TOGrMultipleChoice_Q700::TOGrMultipleChoice_Q700;
};

class TOGrMultipleChoice_Q700_610 : public TOGrMultipleChoice_Q700 {
public:
    using TOGrMultipleChoice_Q700::TOGrMultipleChoice_Q700;
};

class TOGrMultipleChoice_Q300_610 : public TOGrMultipleChoice_Q300 {
public:
    using TOGrMultipleChoice_Q300::TOGrMultipleChoice_Q300;
};

} // namespace td
