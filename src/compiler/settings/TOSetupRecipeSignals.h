#pragma once
// The TOSetupRecipeSignals converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupRecipeSignals : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupRecipeSignals_Q700_600 : public TOSetupRecipeSignals {
public:
    using TOSetupRecipeSignals::TOSetupRecipeSignals;
};

class TOSetupRecipeSignals_Q100_600 : public TOSetupRecipeSignals_Q700_600 {
public:
    using TOSetupRecipeSignals_Q700_600::TOSetupRecipeSignals_Q700_600;
};

} // namespace td
