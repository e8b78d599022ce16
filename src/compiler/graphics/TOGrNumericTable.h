#pragma once
// The TOGrNumericTable converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrNumericTable : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
};

class TOGrNumericTable_Q600 : public TOGrNumericTable {
public:
    using TOGrNumericTable::TOGrNumericTable;
};

} // namespace td
