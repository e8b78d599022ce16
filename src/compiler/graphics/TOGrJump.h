#pragma once
// The TOGrJump converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrJump : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrJump_Q700 : public TOGrJump {
public:
    using TOGrJump::TOGrJump;
};

class TOGrJump_Q300 : public TOGrJump_Q700 {
public:
    using TOGrJump_Q700::TOGrJump_Q700;
};

class TOGrJump_Q700_610 : public TOGrJump_Q700 {
public:
    using TOGrJump_Q700::TOGrJump_Q700;
};

class TOGrJump_Q300_610 : public TOGrJump_Q300 {
public:
    using TOGrJump_Q300::TOGrJump_Q300;
};

} // namespace td
