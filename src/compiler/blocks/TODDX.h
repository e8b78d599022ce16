#pragma once
// The TODDX converter: every model that supports its object type
// uses this one class.

#include "compiler/TObject.h"

namespace td {

class TODDX : public TObject {
public:
    using TObject::TObject;
};

} // namespace td
