#pragma once
// The TOGrStaticSymbol converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrStaticSymbol : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrStaticSymbol_Q700 : public TOGrStaticSymbol {
public:
    using TOGrStaticSymbol::TOGrStaticSymbol;
};

} // namespace td
