#pragma once
// The TOSetupDataBuffert converter: every model that supports its object type
// uses this one class.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class TOSetupDataBuffert : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
};

} // namespace td
