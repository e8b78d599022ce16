#pragma once
// The TOSetupTranspCfg converter: every model that supports its object type
// uses this one class.

#include "compiler/TOSetupObject.h"

namespace td {

class TOSetupTranspCfg : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

} // namespace td
