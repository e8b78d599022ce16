#pragma once
// The TOLogger converter: every model that supports its object type
// uses this one class.

#include "compiler/TObject.h"

namespace td {

class TOLogger : public TObject {
public:
    using TObject::TObject;
};

} // namespace td
