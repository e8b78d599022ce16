#pragma once
// The TOGrMultiSymbol converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrMultiSymbol : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrMultiSymbol_Q700 : public TOGrMultiSymbol {
public:
    using TOGrMultiSymbol::TOGrMultiSymbol;
};

class TOGrMultiSymbol_Q300 : public TOGrMultiSymbol_Q700 {
public:
    using TOGrMultiSymbol_Q700::TOGrMultiSymbol_Q700;
};

class TOGrMultiSymbol_Q700_620 : public TOGrMultiSymbol_Q700 {
public:
    using TOGrMultiSymbol_Q700::TOGrMultiSymbol_Q700;
};

} // namespace td
