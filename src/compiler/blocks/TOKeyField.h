#pragma once
// The TOKeyField converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOKeyField : public TObject {
public:
    using TObject::TObject;
};

class TOKeyField_Q200 : public TOKeyField {
public:
    using TOKeyField::TOKeyField;
};

class TOKeyField_Q100 : public TOKeyField_Q200 {
public:
    using TOKeyField_Q200::TOKeyField_Q200;
};

} // namespace td
