#pragma once
// The TOSetupModem converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupModem : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

class TOSetupModem_Q700_500 : public TOSetupModem {
public:
    using TOSetupModem::TOSetupModem;
};

} // namespace td
