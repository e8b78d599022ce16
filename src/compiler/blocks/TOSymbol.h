#pragma once
// The TOSymbol converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOSymbol : public TObject {
public:
    using TObject::TObject;
};

class TOSymbol_Q700 : public TOSymbol {
public:
    using TOSymbol::TOSymbol;
};

class TOSymbol_Q300 : public TOSymbol_Q700 {
public:
    using TOSymbol_Q700::TOSymbol_Q700;
};

class TOSymbol_Q300_620 : public TOSymbol_Q300 {
public:
    using TOSymbol_Q300::TOSymbol_Q300;
};

class TOSymbol_Q700_200 : public TOSymbol_Q300 {
public:
    using TOSymbol_Q300::TOSymbol_Q300;
};

class TOSymbol_Q700_620 : public TOSymbol_Q700_200 {
public:
    using TOSymbol_Q700_200::TOSymbol_Q700_200;
};

} // namespace td
