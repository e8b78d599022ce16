#pragma once
// The TOMoveFunc converter: every model that supports its object type
// uses this one class.

#include "compiler/TObject.h"

namespace td {

class TOMoveFunc : public TObject {
public:
    using TObject::TObject;
};

} // namespace td
