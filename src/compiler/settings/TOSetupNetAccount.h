#pragma once
// The TOSetupNetAccount converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOSetupNetAccount : public TObject {
public:
    using TObject::TObject;
};

class TOSetupNetAccount_Q900_500 : public TOSetupNetAccount {
public:
    using TOSetupNetAccount::TOSetupNetAccount;
};

} // namespace td
