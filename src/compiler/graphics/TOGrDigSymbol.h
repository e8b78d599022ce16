#pragma once
// The TOGrDigSymbol converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrDigSymbol : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrDigSymbol_Q700 : public TOGrDigSymbol {
public:
    using TOGrDigSymbol::TOGrDigSymbol;
};

} // namespace td
