#pragma once
// The TOSetupCardXBC128E converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupCardXBC128E : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupCardXBC128E_Q700_200 : public TOSetupCardXBC128E {
public:
    using TOSetupCardXBC128E::TOSetupCardXBC128E;
};

} // namespace td
