#pragma once
// The TOGrKeyBox converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrKeyBox : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrKeyBox_Q600 : public TOGrKeyBox {
public:
    using TOGrKeyBox::TOGrKeyBox;
};

class TOGrKeyBox_Q900 : public TOGrKeyBox {
public:
    using TOGrKeyBox::TOGrKeyBox;
};

} // namespace td
