#pragma once
// The TOSetupIndex converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupIndex : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupIndex_Q700 : public TOSetupIndex {
public:
    using TOSetupIndex::TOSetupIndex;
};

} // namespace td
