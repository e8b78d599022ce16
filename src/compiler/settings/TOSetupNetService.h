#pragma once
// The TOSetupNetService converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOSetupNetService : public TObject {
public:
    using TObject::TObject;
};

class TOSetupNetService_Q900_500 : public TOSetupNetService {
public:
    using TOSetupNetService::TOSetupNetService;
};

} // namespace td
